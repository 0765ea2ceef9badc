#pragma once

#include <array>
#include <optional>
#include <span>

#include "host/Foundation/Selection/ZPxSelection.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"
#include "host/Scene/GJxScenePath.h"
#include "src/Main/KQxMessages.h"

class KQxCGRequest;
class WNxAssyConstraint;
class WNxConstraint3;
class WNxPart;
class WNxReal;
class WNxSketch3d;

/// Carries what a request has computed to the step that constrains its geometry.
class CGDirectedConstraintContext {
 public:
  virtual ~CGDirectedConstraintContext() = default;
};

/// What a request is built on: geometry that exists, or an embedded request that will make it.
struct KQxCGInput {
  ZObRef<WNxGeometry3> geometry = {};
  SmartPtr<KQxCGRequest> request = {};
  /// Where it was picked. Without a path it lies in what is being edited.
  GJxScenePath path = {};

  explicit operator bool() const { return geometry || request; }
};

/// Whether an input is wanted as what it is, or as a direction: the normal of a plane, or that of a line.
enum class KQxCGSelectAs { kGeometry = 0, kDirection = 1 };

/// Describes one `KQxCGInput` of a class of request.
struct KQxCGInputRole {
  enum Kind { kPoint, kLine, kCurve, kPlane, kSurface };

  /// A record has it with "Str" appended; an older one, as it is.
  std::u16string_view key;
  Kind kind;
  KQxCGSelectAs selectAs = KQxCGSelectAs::kGeometry;
  /// What becomes of the input when it lies in another occurrence and the other inputs in the edited part.
  enum Conversion {
    /// A line or plane is copied into the part by a request of its own, as a pending work feature is.
    kCopied,
    /// Only a pending work feature of another occurrence is made in the part instead.
    kPendingOnly,
    kNever,
  };
  Conversion conversion = kCopied;
  /// Where the record calls the input's name otherwise than `key` with "Str" appended.
  std::u16string_view nameKey = {};
};

/// The base of the requests that build a work feature, or an input of one, from picks.
///
/// In a part the geometry gets a directed constraint. When the inputs lie in other occurrences, in an assembly, and in
/// a 3-D sketch, it is instead tied to each input by a constraint of that assembly or sketch.
///
/// A class that is built on other geometry gives the constructor its roles, and thereby has all that a composite
/// request needs: its inputs are converted, made, selected, recorded and cleaned up here.
class KQxCGRequest : public ZPxChangeRequest {
 public:
  static constexpr size_t kMaxInputs = 50;

  /// How the geometry is tied to an input in an assembly or a 3-D sketch.
  enum class ConstraintType : int32_t { Coincident = 0, Angle, Offset, Tangent, Symmetry, Project, None };

  /// The kinds of work feature, as design views know them.
  enum EKind : uint32_t { kOtherKind = 0, kPlaneKind = 8, kAxisKind = 16, kPointKind = 32 };

  /// What is being redefined.
  struct EditInfo {
    ZObRef<WNxState> state;
    /// What has defined it so far; null when no directed constraint has.
    ZObRef<WNxDirectedConstraint> constraint;
    ZObRef<WNxFeature> feature;
  };

  struct Equation {
    std::u16string text;
    double value = 0;
  };

  /// Null until the request has run.
  virtual ZObRef<WNxGeometry3> GetBuiltGeometry() const = 0;

  /// False for a request that only makes an input of another, which the user never sees.
  bool IsWorkfeatureRequest() const { return m_isWorkFeature; }
  void SetWorkfeatureRequest(bool isWorkFeature) { m_isWorkFeature = isWorkFeature; }

  /// Has the request redefine `state` instead of making new geometry.
  void SetEditFeature(const ZObRef<WNxState>& state, const ZObRef<WNxFeature>& feature = {});
  const std::optional<EditInfo>& GetEditInfo() const { return m_edit; }
  bool IsEditing() const { return m_edit.has_value(); }

  /// The node identifier of the feature on whose result the picks were made; 0 for the present model.
  uint32_t GetRolledToId() const { return m_rolledToId; }
  void SetRolledToId(uint32_t id) { m_rolledToId = id; }

  // Inputs, numbered from 0. A number of `kMaxInputs` or more is ignored: KQxCGRequestInputs.cpp.

  virtual size_t GetMaxNumConstraints() const { return m_roles.size(); }
  virtual bool IsCompositeRequest() const { return !m_roles.empty(); }
  void SetInput(size_t n, KQxCGInput input);
  void SetScenePath(size_t n, const GJxScenePath& path);
  /// For an input without a valid path, these give the active edit path. The second ends at the input's component.
  GJxScenePath GetScenePath(size_t n) const;
  GJxScenePath GetComponentPath(size_t n) const;
  /// Whether the input lies elsewhere than in the occurrence that is being edited.
  bool IsOutside(size_t n) const { return GetComponentPath(n) != GetActiveEditScenePath(); }
  /// From the space of the input's component to that of the edited one.
  OgmMatrix3d GetInputTransform(size_t n) const;
  virtual ZObRef<WNxGeometry3> GetNthRefGeometry(size_t n) const;
  virtual SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const;
  /// A selection of what the request has built.
  virtual SmartPtr<ZPxSelection> GetWorkGeometrySelection(ZPxSceneDoc*, ConstraintType) const { return nullptr; }

  /// The component that the active document edits, which may be its own; empty without such a document.
  static GJxScenePath GetActiveEditScenePath();
  /// The document in whose window an occurrence is edited in place, if `doc` is either side of that; else null.
  static ZPxSceneDoc* IsIPECommand(ZPxSceneDoc* doc);
  /// Keeps a new work feature of a component that is edited in place visible, although its kind is hidden.
  static void SetupWorkGeomVisExceptionPath(ZPxSceneDoc* doc, const ZObRef<GJxSceneNode>& node,
                                            const ZObRef<WNxComponent>& component, EKind kind);

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  /// Reads what `ScriptParent` wrote.
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  /// The roles must outlive the request.
  explicit KQxCGRequest(HBxStringResource identity, std::span<const KQxCGInputRole> roles = {})
      : ZPxChangeRequest(identity), m_roles(roles) {}

  HBxResult _Execute(ZPxSceneDoc* doc) override;
  /// A subclass builds its geometry here, after calling this one, which makes and checks the inputs.
  virtual HBxResult Execute2(ZPxSceneDoc* doc);
  virtual bool IsValid(ZPxSceneDoc*) const { return true; }
  /// `value` is the parameter of the first constraint that was made in an assembly or a 3-D sketch, or null.
  virtual HBxResult ExecuteDimFormatOverrideReq(ZPxSceneDoc*, const ZObRef<WNxReal>& /*value*/) { return {}; }
  /// Also runs after a failure. This one deletes the hidden inputs, of which an assembly has no further need.
  virtual void Cleanup(ZPxSceneDoc* doc);
  virtual EKind GetKind() const { return kOtherKind; }

  static ZObRef<WNxComponent> GetDesignComponent(const ZPxSceneDoc* doc);
  static ZObRef<WNxPart> GetDesignPart(const ZPxSceneDoc* doc);
  static ZObRef<WNxAssembly> GetDesignAssembly(const ZPxSceneDoc* doc);
  /// Where the request makes its nodes; null in a document without a model.
  static ZObRef<WNxFragment> GetDesignFragment(const ZPxSceneDoc* doc);
  static ZObRef<WNxSketch3d> GetActiveSketch3d(const ZPxSceneDoc* doc);
  static bool IsInSolidEdit(const ZPxSceneDoc* doc);

  // Inputs.

  virtual void ConvertToWorkGeometryRequests();
  /// Afterwards each role has geometry of its kind.
  virtual HBxResult FireEmbeddedRequests(ZPxSceneDoc* doc);
  /// Null for an input that was given as geometry, as all are in a replay.
  const SmartPtr<KQxCGRequest>& GetEmbeddedRequest(size_t n) const { return m_slots.at(n).request; }
  template <class Geometry>
  ZObRef<Geometry> Input(size_t n) const {
    return ZObRef<Geometry>::DynamicCast(m_slots.at(n).geometry);
  }
  /// The values of the inputs that have roles, in the space of the edited component.
  OgmPoint3d GetInputPoint(size_t n) const;
  OgmLineSeg3d GetInputLine(size_t n) const;
  OgmPlane GetInputPlane(size_t n) const;
  std::unique_ptr<OgmCurve3d> GetInputCurve(size_t n) const;
  std::unique_ptr<OgmSurface> GetInputSurface(size_t n) const;
  /// A face, an edge or a vertex of the edited part, as an identifier takes it.
  template <class Entity>
  WNxPicked<Entity> Picked(const ZObRef<WNxBody>& body, const Entity& entity) const {
    return {body, entity, {}, m_rolledToId};
  }
  /// Makes the inputs that an embedded request has shown as work features children of this one.
  void ConsumeInputWorkFeatures(ZPxSceneDoc* doc) const;

  // Constraining: KQxCGRequestConstraints.cpp.

  /// Gives the built geometry its directed constraint, where it is to have one.
  HBxResult CommitWorkGeometry(ZPxSceneDoc* doc, CGDirectedConstraintContext& context);
  /// These make the constraint, or answer null. The second is for inputs that lie in other occurrences.
  virtual ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc*, CGDirectedConstraintContext&) {
    return nullptr;
  }
  virtual ZObRef<WNxDirectedConstraint> GetAdaptiveDirectedConstraint(ZPxSceneDoc*, CGDirectedConstraintContext&) {
    return nullptr;
  }
  /// Whether the geometry gets its directed constraint in a 3-D sketch too.
  virtual bool CreateDirectedConstraintForSketch3d() const { return false; }
  /// Before redefined geometry gets its default constraint, and when it gets none because of a 3-D sketch.
  virtual void EditResetGeometry(CGDirectedConstraintContext&) {}
  virtual void Reset3dSketchGeometry(ZPxSceneDoc*) {}

  virtual ConstraintType GetNthConstraintType(size_t /*n*/) const { return ConstraintType::Coincident; }
  virtual bool GetNthConstraintOrientation(size_t /*n*/) const { return false; }
  virtual double GetNthRefParam(size_t /*n*/, ZPxSceneDoc*) const { return 0; }
  /// Takes the place of `GetNthRefParam`, except for an adaptive feature.
  virtual std::optional<Equation> GetNthEquationAndValue(size_t /*n*/, ZPxSceneDoc*) const { return std::nullopt; }
  virtual SmartPtr<ZPxSelection> GetConstraintThirdSelection(ConstraintType) const { return nullptr; }

  /// Takes from redefined geometry what has held it so far.
  void RemoveEditedWorkGeometryConstraints() const;
  /// While a base solid is edited, moves the new feature into its collector. False when there is none.
  bool ReorderToRollPoint(ZPxSceneDoc* doc) const;
  void UnconsumeBrowserChildren() const;

  // Transcripts: KQxCGRequestTranscript.cpp.

  /// Writes where the inputs lie, unless a part is edited on its own.
  HBxResult ScriptParent(ZPxSceneDoc* doc, std::u16string& line) const;
  /// Writes the inputs that have roles, and first the records of their embedded requests.
  HBxResult ScriptInputs(ZPxSceneDoc* doc, std::u16string& line) const;
  HBxResult InitInputsFromTranscript(const std::u16string& line);
  /// Whether the path of an input may end at a work plane.
  virtual bool ScriptWorkGeomPathAllowed() const { return false; }
  /// Whether the record says how many paths it has; other records have three.
  virtual bool ScriptsInputCount() const { return false; }
  /// Keeps what a record calls each input, while it still exists.
  void RecordInputNames();
  void SetRefGeometryZObRefString(size_t n, std::u16string name);
  const std::u16string& GetRefGeometryZObRefString(size_t n) const { return m_slots.at(n).name; }
  /// Numbers the request, and registers the objects from slot 1 on.
  static void RegisterMade(std::initializer_list<ZObRefBase> objects);

  bool IsReplayed() const { return m_replayed; }
  bool IsReplayedInAssembly() const { return m_replayedInAssembly; }
  bool IsReplayedFromBefore(uint32_t build) const;
  const SmartPtr<ZPxSelection>& GetStoredSelection(size_t n) const { return m_slots.at(n).storedSelection; }

 private:
  struct Slot : KQxCGInput {
    SmartPtr<ZPxSelection> storedSelection;
    std::u16string name;
    /// In a replay: an embedded request made the geometry as a work feature of its own.
    bool replayedInline = false;
  };

  /// Shows the kind of feature that is being made again, if the active design view hides it.
  void RemoveVisibilityModifier() const;

  size_t CountOutsideInputs() const;
  bool HasMixedInputs() const;
  OgmMatrix3d GetGeometryTransform(size_t n) const;

  /// These give the parameter of the first constraint, or null.
  ZObRef<WNxReal> MakeDefiningConstraints(ZPxSceneDoc* doc);
  ZObRef<WNxReal> MakeAdaptiveConstraints(ZPxSceneDoc* doc);
  ZObRef<WNxReal> MakeAssemblyConstraints(ZPxSceneDoc* doc);
  ZObRef<WNxReal> MakeSketch3dConstraints(ZPxSceneDoc* doc, WNxSketch3d& sketch);
  ZObRef<WNxAssyConstraint> MakeAssemblyConstraint(ZPxSceneDoc* doc, size_t n, bool adaptive) const;
  ZObRef<WNxConstraint3> MakeSketch3dConstraint(WNxSketch3d& sketch, size_t n, double value) const;
  ZObRef<WNxConstraint3> MakeSketch3dDimension(ZPxSceneDoc* doc, WNxSketch3d& sketch, size_t n,
                                               const std::u16string& equation) const;

  size_t CountScriptedSelections(const ZPxSceneDoc* doc) const;
  HBxResult ScriptConstraintSelections(const ZPxSceneDoc* doc);
  HBxResult ScriptInputPath(size_t n, std::u16string& line) const;
  HBxResult InitInputPathFromTranscript(ZPxSceneDoc* doc, size_t n, const std::u16string& line);

  std::span<const KQxCGInputRole> m_roles;
  std::array<Slot, kMaxInputs> m_slots;
  std::optional<EditInfo> m_edit;
  uint32_t m_rolledToId = 0;
  bool m_isWorkFeature = true;
  bool m_replayed = false;
  bool m_replayedInAssembly = false;
  /// The selections of the inputs as arguments of a record, written before anything is built.
  std::u16string m_selectionText;
};
