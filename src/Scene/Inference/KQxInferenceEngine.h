#pragma once

#include <array>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Utility/HBxResult.h"
#include "host/Utility/SmartPtr.h"
#include "src/Main/Geometry/KQxGeomUtil.h"

class GJxScenePath;
class GJxSelection;
class KQxCompInterfaceSelection;
class KQxComponentNode;
class KQxInferSelFactory;
class KQxMeshFaceNormalSelection;
class KQxPlwnEntityNodeSelectionBase;
class KQxWorkAxisVectorSelection;
class KQxWorkPlaneNormalSelection;
class KQxWorkaxisSelection;
class KQxWorkplaneSelection;
class KVxCircleAxisSelection;
class KVxCircleNormalSelection;
class KVxLineVectorSelection;
class KVxMidPointSelection;
class KVxPointSelection;
class KVxCurveSelection;
class KVxSketchGeomSelection;
class OQxEDGE;
class VYxAxisSelection;
class VYxAxisVectorSelection;
class VYxBodyNodeSelection;
class VYxCenterPointSelection;
class VYxEdgeAxisVectorSelection;
class VYxEdgeCenterPointSelection;
class VYxEdgeSelection;
class VYxEdgeVectorSelection;
class VYxFaceNormalSelection;
class VYxFaceSelection;
class WNxComponent;
class WNxComponentInstance;
class WNxPlwnUnderlayGenerator;
class WNxUnitManager;
class ZPxSceneDoc;
class ZPxSelection;
class ZPxSelectionFilter;
class ZPxSelectionSet;

/// The pick engine of the commands that make assembly constraints and joints. It holds the selection sets of up to
/// three picks, tells what the next pick may be, turns each pick into the point, axis, vector or normal that the
/// constraint needs, checks the picks again when an option changes, and prepares them for the request.
///
/// Picking reports no errors: what cannot be used is left as it was or removed from its set.
class KQxInferenceEngine {
 public:
  using ConstrType = WNxAssyTypes::WNxAssyConstrType;
  using GeomTypeHint = WNxAssyTypes::WNxAssyGeomTypeHint;
  using SetPtr = SmartPtr<ZPxSelectionSet>;
  using SelPtr = SmartPtr<GJxSelection>;
  /// The first pick, the second, and the third that an angle about a reference and a symmetry take.
  static constexpr size_t kSetCount = 3;

  /// The geometric kinds of a pick, one bit each, so that a filter is their union.
  enum EFilterType : uint32_t {
    kNoFilter = 0,
    kPointFilter = 0x1,
    kLineFilter = 0x2,
    kCircleFilter = 0x4,
    kPlaneFilter = 0x8,
    kCylinderFilter = 0x10000,
    kConeFilter = 0x20000,
    kSphereFilter = 0x40000,
    kTorusFilter = 0x80000,
    kSplineSurfaceFilter = 0x100000,
    /// Never a kind: lets the first two picks take component interfaces.
    kJoinletFilter = 0x200000,
    kOtherCurveFilter = 0x400000,
    kLoopFilter = 0x800000,
    /// Never a kind: the whole filter of constraint type 13.
    kType13Filter = 0x1000000,
  };
  /// Whether an axis that came from a circle is the axis (a line) or the circle.
  enum ESelectionFromType : int32_t { kAsSelf = 0, kAsSource = 1 };

  KQxInferenceEngine() : KQxInferenceEngine(nullptr) {}
  /// The document is not owned.
  explicit KQxInferenceEngine(ZPxSceneDoc* document);
  virtual ~KQxInferenceEngine();
  KQxInferenceEngine(const KQxInferenceEngine&) = delete;
  KQxInferenceEngine& operator=(const KQxInferenceEngine&) = delete;

  /// Takes the sets, the type and the component, and returns every option but the two joinlet flags to its default.
  void Reset(SetPtr first, SetPtr second, SetPtr third, ConstrType type, ZObRef<WNxComponent> component);

  // The selection sets. An index past the third is ignored, and answers null.
  HBxResult SetSelectionSet(size_t index, SetPtr set);
  /// Empties the set, which stays.
  void RemoveSelectionSet(size_t index);
  /// The first selection of the set, when it is one in the scene.
  SelPtr GetFrontSelection(size_t index) const;
  ZPxSceneDoc* GetDocument() const { return m_document; }

  ConstrType GetConstraintType() const { return m_constraintType; }
  size_t GetCurrentSelectionIndex() const { return m_currentIndex; }
  void SetCurrentSelectionIndex(size_t index) { m_currentIndex = index; }
  KQxGeomUtil::EAngleSolution GetAngleSolution() const { return m_angleSolution; }
  KQxGeomUtil::MateDirection GetMateDirection() const { return m_mateDirection; }
  const std::u16string& GetModifier() const { return m_modifier; }
  const std::u16string& GetMinLimit() const { return m_minLimit; }
  const std::u16string& GetMaxLimit() const { return m_maxLimit; }
  bool GetUseNominal() const { return m_useNominal; }
  bool GetUseMinLimit() const { return m_useMinLimit; }
  bool GetUseMaxLimit() const { return m_useMaxLimit; }
  bool IsMateOpposedSolution() const { return m_mateOpposed; }
  bool IsTangentOutsideSolution() const { return m_tangentOutside; }
  bool IsInsertOpposedSolution() const { return m_insertOpposed; }
  bool IsSymmetryAlignedSolution() const { return m_symmetryAligned; }
  bool IsMotionForwardSolution() const { return m_motionForward; }
  /// Kept for the command; the engine does not read it.
  bool IsBiasAllowed() const { return m_biasAllowed; }
  void SetAllowBias(bool allowed) { m_biasAllowed = allowed; }
  bool GetLockRotation() const { return m_lockRotation; }
  /// Lets the first two picks take component interfaces, and makes `Reset` choose the angle about a reference.
  void SetEnablejoinletSelection(bool enabled) { m_joinletSelectionEnabled = enabled; }
  bool GetIsjoinlet() const { return m_isJoinlet; }
  void SetIsjoinlet(bool joinlet) { m_isJoinlet = joinlet; }

  // Each of these tells `OnConstraintChange` after it stored its value.
  void SetConstraintType(ConstrType type);
  void SetAngleSolution(KQxGeomUtil::EAngleSolution solution);
  void SetMateDirection(KQxGeomUtil::MateDirection direction);
  void SetInsertOpposedSolution(bool opposed);
  void SetSymmetryAlignedSolution(bool aligned);
  void SetTangentOutsideSolution(bool outside);
  void SetUseNominal(bool use);
  void SetUseMinLimit(bool use);
  void SetUseMaxLimit(bool use);
  void SetModifier(const std::u16string& modifier);
  void SetMinLimit(const std::u16string& limit);
  void SetMaxLimit(const std::u16string& limit);
  /// Also checks the picks again, since the rotation arrows they show depend on it.
  void SetMotionForwardSolution(bool forward);
  void SetLockRotation(bool lock, bool notify);
  /// With `checkSelections`, a mate becomes a flush only while both front picks are planes or nothing.
  void SetMateOpposedSolution(bool opposed, bool checkSelections, bool notify);

  /// Flips the vector that the set's front pick stands for.
  void FlipVectorSelection(size_t index, bool flipped);
  /// What the front pick says, else what was last asked.
  bool IsVectorSelectionFlipped(size_t index);
  /// Turns a face normal, a work-plane normal or a mesh face normal back into its face or plane. False, with the
  /// selection untouched, for any other.
  static bool ConvertVectorSelection(SelPtr& selection, bool* flipped);

  /// Rewrites the set of that index in place: each pick becomes what the constraint type calls for. Always success.
  HBxResult InferSelections(size_t index, SetPtr set);
  /// Adds the selection before or after the anchor; nothing when the anchor is not in the set.
  static void InsertSelection(const SetPtr& set, const SelPtr& anchor, const SelPtr& selection, bool before);

  /// The kinds that the pick going into the set of that index may be.
  virtual uint32_t GetFilterDefinition(size_t index) const;
  /// Makes the filter refuse what lies in the component of the assembly that the selection was picked in. False when
  /// there is no such component, or no service of the assembly library to ask.
  virtual bool AddFilterForPickedComponent(ZPxSelectionFilter* filter, SmartPtr<ZPxSelection> selection) const;
  /// False for mesh picks, whose points cannot be moved.
  static bool IsAllowChangeClosePoint(const SelPtr& selection);

  // Validity.
  /// Checks every held pick against the constraint type, turning each valid one into its right form.
  void RevalidateSelections();
  /// Whether the front picks pass the checks of that type. The checks may still set flags on the picks.
  bool AreSelectionsValidForConstraintType(ConstrType type);
  /// Whether the kernel accepts a constraint of this type between these picks, in order.
  static bool AreSelectionsValid(ConstrType type, const std::list<SmartPtr<ZPxSelection>>& selections);
  bool AreFrontSelectionsValid() const;

  // Preparing picks for a request. On success the selection is replaced by its prepared form.
  static bool PrepareSelectionForRequest(ConstrType type, bool solution, SelPtr& selection, GeomTypeHint hint,
                                         bool flipped, KQxGeomUtil::EAngleSolution angleSolution, bool slotPoint);
  /// The third selection takes part in the check only; its prepared form does not come back.
  static bool PrepareSelectionsForRequest(ConstrType type, bool solution, SelPtr& first, GeomTypeHint hint1,
                                          bool flipped1, SelPtr& second, GeomTypeHint hint2, bool flipped2,
                                          bool slotPoint1, bool slotPoint2, SelPtr third, GeomTypeHint hint3,
                                          bool flipped3, KQxGeomUtil::EAngleSolution angleSolution);
  /// The point, axis, edges and radius of the round end of a slot that the pick is an edge or a wall of, or of the
  /// slot's middle; `type` asks for one (1 the end, 2 the middle) and tells which it is. False for any other pick.
  static bool InferSlotFeaturePoint(const SelPtr& pick, int32_t& type, OgmPoint3d& point, OgmVector3d& vector,
                                    std::vector<OQxEDGE>& edges, double& value);
  /// Whether both picks lie on one drawing underlay: as entities of it, or as work geometry made from it.
  static bool AreSelectionsFromSamePlwnUnderlay(const SmartPtr<ZPxSelection>& first,
                                                const SmartPtr<ZPxSelection>& second);
  /// Null when the pick lies on no underlay.
  static ZObRef<WNxPlwnUnderlayGenerator> GetUnderlayOfSelection(const SmartPtr<ZPxSelection>& selection);

  // Default modifiers, in the document's units.
  static std::u16string DefaultMateModifier(const ZObRef<WNxUnitManager>& units);
  static std::u16string DefaultFlushModifier(const ZObRef<WNxUnitManager>& units) { return DefaultMateModifier(units); }
  static std::u16string DefaultInsertModifier(const ZObRef<WNxUnitManager>& units) {
    return DefaultMateModifier(units);
  }
  static std::u16string DefaultTangentModifier(const ZObRef<WNxUnitManager>& units) {
    return DefaultMateModifier(units);
  }
  static std::u16string DefaultSymmetryModifier(const ZObRef<WNxUnitManager>& units) {
    return DefaultMateModifier(units);
  }
  static std::u16string DefaultAngleModifier(const ZObRef<WNxUnitManager>& units);
  static std::u16string DefaultRtnRtnModifier(const ZObRef<WNxUnitManager>& units);
  static std::u16string DefaultRtnTrnModifier(const ZObRef<WNxUnitManager>& units);
  static std::u16string DefaultTrnTrnModifier(const ZObRef<WNxUnitManager>& units) {
    return DefaultRtnRtnModifier(units);
  }
  // TODO(KQxAtomicInterfaceReq): GetInterfaceRequest and MakeInterfaceData build the requests that make or edit a
  // component interface from the front pick.

  // Makers of derived selections. Each gives a new selection, or null when the source cannot give one.
  static SelPtr MakeFaceSelection(VYxFaceNormalSelection* normal);
  static SelPtr MakeAxisSelection(VYxFaceSelection* face);
  static SelPtr MakeCenterPointSelection(VYxFaceSelection* face);
  static SelPtr MakeEdgeCenterPointSelection(VYxEdgeSelection* edge);
  static SelPtr MakeEdgeSelection(VYxEdgeVectorSelection* vector);
  static SelPtr MakeEdgeSelectionFromEdgeAxisVector(VYxEdgeAxisVectorSelection* vector);
  static SelPtr MakeAxisSelectionFromAxisVector(VYxAxisVectorSelection* vector);
  static SelPtr MakeAxisSelectionFromEdgeAxisVector(VYxEdgeAxisVectorSelection* vector);
  static SelPtr MakeAxisVectorSelectionFromAxis(VYxAxisSelection* axis, bool flipped, bool showRotation);
  static SelPtr MakeAxisVectorSelectionFromEdgeAxisVector(VYxEdgeAxisVectorSelection* vector, bool flipped,
                                                          bool showRotation);
  /// On the round edge of the face nearest to its pick point.
  static SelPtr MakeEdgeAxisVectorSelectionFromFace(VYxBodyNodeSelection* face);
  /// A face of the body of an axis or an axis vector.
  static SelPtr MakeFaceSelectionFromBodyNode(VYxBodyNodeSelection* source);
  static SelPtr MakeFaceSelectionFromEdgeAxisVector(VYxEdgeAxisVectorSelection* vector);
  static SelPtr MakeSketchCurveSelection(KVxSketchGeomSelection* source);
  static SelPtr MakeSketchCenterPointSelection(KVxSketchGeomSelection* curve);
  static SelPtr MakeSketchMidpointSelection(KVxSketchGeomSelection* curve);
  /// The end of the curve nearer to the pick, the end on a tie.
  static SelPtr MakeSketchPointSelection(KVxSketchGeomSelection* curve);
  static SelPtr MakeSketchLineVectorSelection(KVxSketchGeomSelection* curve, bool flipped, bool showRotation);
  static SelPtr MakeSketchCircleAxisSelection(KVxSketchGeomSelection* curve);
  static SelPtr MakeSketchCircleNormalSelection(KVxSketchGeomSelection* curve, bool flipped, bool showRotation);
  static SelPtr MakeWorkAxisSelection(KQxWorkAxisVectorSelection* vector);
  static SelPtr MakeWorkAxisVectorSelection(KQxWorkaxisSelection* axis, bool flipped, bool showRotation);
  static SelPtr MakeWorkPlaneSelection(KQxWorkPlaneNormalSelection* normal);
  static SelPtr MakeWorkPlaneNormalSelection(KQxWorkplaneSelection* plane, bool flipped, bool showRotation);
  static SelPtr MakeMeshFaceSelection(KQxMeshFaceNormalSelection* normal);
  /// The picks of an entity of an underlay, each on the source's node, display item, path and pick point; null
  /// without a source.
  static SelPtr MakePlwnEntityNodeSelection(KQxPlwnEntityNodeSelectionBase* source);
  static SelPtr MakePlwnLinePointSelection(KQxPlwnEntityNodeSelectionBase* entity, uint32_t position);
  static SelPtr MakePlwnLineVectorSelection(KQxPlwnEntityNodeSelectionBase* entity, bool flipped, bool showRotation);
  static SelPtr MakePlwnEllipArcCenterPointSelection(KQxPlwnEntityNodeSelectionBase* source);
  static SelPtr MakePlwnEllipArcAxisSelection(KQxPlwnEntityNodeSelectionBase* source);
  /// From an entity or from its axis.
  static SelPtr MakePlwnEllipArcNormalSelection(KQxPlwnEntityNodeSelectionBase* source, bool flipped,
                                                bool showRotation);
  /// The interface picked in one occurrence, picked in `instance` instead.
  static SelPtr MakeCompInterfaceSelection(KQxCompInterfaceSelection* source,
                                           const ZObRef<WNxComponentInstance>& instance);
  /// The edge axis vector picked in one occurrence, on the same edge of `instance`, with its pick point, flip and, for
  /// a circle of the slot point search, its axis.
  static SelPtr MakeEdgeAxisVectorSelection(VYxEdgeAxisVectorSelection* source,
                                            const ZObRef<WNxComponentInstance>& instance);
  /// `source` carried into `instance`: from the top of the active document, the path runs through the instance's node
  /// where the source passed its first component instance. `parent` is the node below the last one of the path, when
  /// that is a component node. False when the source does not start at that top or passes no component instance.
  static bool MakeInstanceScenePath(const GJxScenePath& source, const ZObRef<WNxComponentInstance>& instance,
                                    GJxScenePath& result, ZObRef<KQxComponentNode>& parent);

 protected:
  /// The kind of a pick; none for a null one.
  static EFilterType GetSelectionType(const SelPtr& selection, ESelectionFromType mode);
  void SetNumberOfSelectionsToProcess(int32_t count) { m_selectionsToProcess = count; }
  /// `InferSlotFeaturePoint` for an edge of the component.
  static bool IsSlotFeaturePointInferred(const OQxEDGE& edge, const ZObRef<WNxComponent>& component, int32_t& type,
                                         OgmPoint3d& point, OgmVector3d& vector, std::vector<OQxEDGE>& edges,
                                         double& value);
  /// An angle about a reference and a symmetry take a third pick.
  bool IsThirdSelectionEnabled() const;

  // What a deriving command may veto or react to.
  virtual bool IsEdgeSelectionForInsertConstraintValid(size_t index, const SelPtr& selection) const;
  virtual bool IsWorkGeometrySelectionValid(size_t index, const SelPtr& selection) const;
  virtual bool IsPlwnSelectionValid(size_t index, const SelPtr& selection) const;
  virtual void InferFaceSelectionForInsertConstraint(size_t index, const SelPtr& pick, const SetPtr& set,
                                                     const KQxInferSelFactory* factory) const;
  /// Moves a picked component interface to the front of its set.
  virtual void InferCompInterfaceSelections(size_t index, const SelPtr& pick, const SetPtr& set);
  virtual void OnPreInferSelections(size_t index, const SetPtr& set);
  virtual void OnPostInferSelections(size_t index, const SetPtr& set);
  /// Called after a setting changed; its answer is not used.
  virtual bool OnConstraintChange(bool vectorFlipped);

  // The inference steps, one for each class that is picked.
  void InferFaceSelections(size_t index, const SelPtr& pick, const SetPtr& set);
  void InferEdgeSelections(size_t index, const SelPtr& pick, const SetPtr& set);
  void InferEdgeSelectionForInsertConstraint(size_t index, const SelPtr& pick, const SetPtr& set,
                                             const KQxInferSelFactory* factory);
  void InferSketchCurveSelections(size_t index, const SelPtr& pick, const SetPtr& set);
  void InferWorkPlaneSelections(size_t index, const SelPtr& pick, const SetPtr& set);
  void InferWorkAxisSelections(size_t index, const SelPtr& pick, const SetPtr& set);
  void InferWorkPointSelections(size_t index, const SelPtr& pick, const SetPtr& set);
  void InferLoopSelections(size_t index, const SelPtr& pick, const SetPtr& set);
  /// Lines, arcs, circles and ellipses of drawing underlays; any other entity is removed.
  void InferPlwnEntitySelections(size_t index, const SelPtr& pick, const SetPtr& set);

  /// Whether a part face or what stands for one is nominal for the engine's component.
  bool IsNominalGeometry(const SelPtr& selection) const;
  static bool IsCurvedGeometry(const SelPtr& selection);
  /// Whether there is another pick, and it is not curved.
  bool IsOtherSelectionUncurved(size_t index) const;

  // The checks of one pick. The replacement, when they leave one, takes the pick's place.
  bool IsMateSelectionValid(size_t index, SelPtr pick, SelPtr& replacement);
  bool IsAngleSelectionValid(size_t index, SelPtr pick, SelPtr& replacement);
  bool IsTangentSelectionValid(size_t index, SelPtr pick, SelPtr& replacement);
  bool IsInsertSelectionValid(size_t index, SelPtr pick, SelPtr& replacement);
  bool IsMotionSelectionValid(size_t index, SelPtr pick, SelPtr& replacement);
  bool IsConstraintType9SelectionValid(size_t index, SelPtr pick, SelPtr& replacement);
  bool IsSymmetrySelectionValid(size_t index, SelPtr pick, SelPtr& replacement);

 private:
  /// How a pick ends up: the candidates that inference places for it.
  enum class EPlacement { kMate, kSymmetry };
  using Check = bool (KQxInferenceEngine::*)(size_t, SelPtr, SelPtr&);
  struct Candidates;
  struct ArcForms;

  const SetPtr& Set(size_t index) const;
  /// The front pick of the other set: the second for the first, else the first.
  SelPtr OtherPick(size_t index) const;
  EFilterType OtherKind(size_t index, ESelectionFromType mode = kAsSelf) const;
  bool Flip(size_t index) const { return index < kSetCount && m_vectorFlipped[index]; }
  /// A rotation, a rotation-translation or a translation.
  bool IsMotion() const;
  /// Rotation arrows show on both picks of a rotation and on the first of a rotation-translation.
  bool ShowRotation(size_t index) const;
  /// The check of a type, or none for a type that has none.
  static std::optional<Check> CheckOf(ConstrType type);
  void ResetModifier();

  void PlacePair(const SetPtr& set, const SelPtr& pick, const SelPtr& first, const SelPtr& second) const;
  void PlaceCandidates(size_t index, const SetPtr& set, const SelPtr& pick, const Candidates& candidates,
                       EPlacement placement) const;
  void PlaceCandidate(size_t index, const SetPtr& set, const SelPtr& pick, const SelPtr& candidate,
                      EPlacement placement) const;
  /// Places the centre, axis or normals of an arc, circle or ellipse by the constraint type.
  void InferArc(size_t index, const SelPtr& pick, const SetPtr& set, const ArcForms& forms);
  void InferInsert(size_t index, const SelPtr& pick, const SetPtr& set, const KQxInferSelFactory* factory,
                   bool tryDefault) const;
  bool PlaceIfNew(size_t index, const SetPtr& set, const SelPtr& candidate) const;

  ConstrType m_constraintType = ConstrType::kMate;
  /// Below 1 there is no limit.
  int32_t m_selectionsToProcess = -1;
  size_t m_currentIndex = 0;
  std::array<SetPtr, kSetCount> m_sets;
  std::array<bool, kSetCount> m_vectorFlipped{};
  std::u16string m_modifier;
  bool m_useNominal = false;
  bool m_useMinLimit = false;
  std::u16string m_minLimit;
  bool m_useMaxLimit = false;
  std::u16string m_maxLimit;
  KQxGeomUtil::EAngleSolution m_angleSolution = KQxGeomUtil::kDirectedAngle;
  bool m_mateOpposed = false;
  bool m_tangentOutside = false;
  bool m_insertOpposed = false;
  bool m_symmetryAligned = false;
  bool m_motionForward = false;
  bool m_biasAllowed = false;
  bool m_joinletSelectionEnabled = true;
  bool m_isJoinlet = false;
  ZObRef<WNxComponent> m_component;
  ZPxSceneDoc* m_document = nullptr;
  KQxGeomUtil::MateDirection m_mateDirection = KQxGeomUtil::kNoMateDirection;
  bool m_lockRotation = false;
};
