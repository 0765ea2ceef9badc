#pragma once

#include "src/Request/WorkFeatures/Base/KQxCGRequest.h"

/// What the requests for work points, axes and planes share. A subclass computes its geometry in `Execute2` and hands
/// it to `PlacePoint`, `PlaceAxis` or `PlacePlane`; then it only has to make its `GetDefaultDirectedConstraint`.
class KQxCGFeatureRequest : public KQxCGRequest {
 public:
  ZObRef<WNxGeometry3> GetBuiltGeometry() const override { return m_built; }
  /// For an angle, an axis or a plane is selected as a direction.
  SmartPtr<ZPxSelection> GetWorkGeometrySelection(ZPxSceneDoc* doc, ConstraintType type) const override;

  /// Reads what `BeginRecord` wrote.
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  /// How the definitions differ in their last steps.
  struct Finishing {
    /// In a 3-D sketch, the geometry is a reference that the sketch cannot move.
    bool referenceInSketch3d = false;
    /// What an earlier definition nested under the feature goes back to the top of the browser. A composite request
    /// nests its own inputs instead.
    bool releasesChildren = true;
    /// A new feature stays out of an active 3-D sketch.
    bool outsideSketch3d = false;
  };

  KQxCGFeatureRequest(HBxStringResource identity, std::span<const KQxCGInputRole> roles, std::u16string_view editKey)
      : KQxCGRequest(identity, roles), m_editKey(editKey) {}

  /// A record with the common part, the edit information and the inputs that have roles.
  ZPxRecordWriter BeginRecord(ZPxSceneDoc* doc, std::u16string_view name) const;
  HBxResult ScriptEditInfo(std::u16string& line) const;
  HBxResult InitEditInfoFromTranscript(const std::u16string& line);

  void SetBuiltGeometry(const ZObRef<WNxGeometry3>& geometry) { m_built = geometry; }
  /// The geometry that is being redefined, or else a new one, with this value; null when there can be neither.
  template <class Geometry>
  ZObRef<Geometry> GetOrCreate(const ZObRef<WNxComponent>& component, const auto& value, auto set) {
    const auto edited = IsEditing() ? ZObRef<Geometry>::DynamicCast(GetEditInfo()->state) : nullptr;
    if (edited) ((*edited).*set)(value, WNxSpace::kOwner);
    m_built = IsEditing() || !component ? edited : component->GetFragment()->template New<Geometry>(value);
    return ZObRef<Geometry>::DynamicCast(m_built);
  }
  /// `CommitWorkGeometry` and then `FinishWorkGeometry`. Fails when nothing has been built.
  HBxResult Place(ZPxSceneDoc* doc, CGDirectedConstraintContext& context, const Finishing& finishing);
  /// For geometry on a scan picked as input 0, which has its directed constraint in an assembly and in a 3-D sketch
  /// too: the constraint, and then `FinishWorkGeometry`. Fails without a constraint.
  HBxResult PlaceOnScan(ZPxSceneDoc* doc, CGDirectedConstraintContext& context);
  /// Of the scan's component, as the edited component sees it; nothing when input 0 was not picked on that component.
  std::optional<WNxOccurrencePath> GetScanOccurrence(const ZPxSceneDoc* doc, const ZObRef<WNxNode>& scan) const;
  /// Drops the old definition or enters the new feature into the model, registers it, and shows it.
  void FinishWorkGeometry(ZPxSceneDoc* doc, const Finishing& finishing);
  /// Lets later records name what was built.
  virtual void RegisterBuilt() { RegisterMade({m_built}); }

  HBxResult _PreExecute(ZPxSceneDoc* doc) override;
  // TODO(KQxPartDeselUtil::CreateNewExcludablePostExecute): `_PostMemberExecute` gives a new feature that the browser
  // shows a column in the member table, under its label and as included.
  void EditResetGeometry(CGDirectedConstraintContext&) override { m_built->UnsetGeomFlag(WNxGeometry::kPinnedFlags); }
  void Reset3dSketchGeometry(ZPxSceneDoc* doc) override;

 private:
  virtual void MarkAsWorkFeature() = 0;
  virtual void BuildSceneNode(ZPxSceneDoc* doc) = 0;

  void EnterNewGeometry(ZPxSceneDoc* doc, const Finishing& finishing);

  std::u16string_view m_editKey;
  ZObRef<WNxGeometry3> m_built;
  /// What records called the redefined geometry before this request registered it anew.
  std::u16string m_editedName;
};

// The values in the contexts are in the space of the edited component.

struct PointRequestContext : CGDirectedConstraintContext {
  explicit PointRequestContext(const OgmPoint3d& point) : point(point) {}
  OgmPoint3d point;
};

struct AxisRequestContext : CGDirectedConstraintContext {
  explicit AxisRequestContext(const OgmLinearEnt3d& line) : line(line.getLine()) {}
  OgmLine3d line;
};

struct PlaneRequestContext : CGDirectedConstraintContext {
  explicit PlaneRequestContext(const OgmPlane& plane) : plane(plane) {}
  OgmPlane plane;
};

/// The base of the requests that build a point.
class KQxCGPointRequest : public KQxCGFeatureRequest {
 public:
  ZObRef<WNxPoint3> GetPoint() const { return ZObRef<WNxPoint3>::DynamicCast(GetBuiltGeometry()); }

 protected:
  explicit KQxCGPointRequest(HBxStringResource identity, std::span<const KQxCGInputRole> roles = {})
      : KQxCGFeatureRequest(identity, roles, u"Point") {}

  ZObRef<WNxPoint3> GetOrCreatePoint(const ZObRef<WNxComponent>& component, const OgmPoint3d& point);
  /// Fails without a point.
  HBxResult PlacePoint(ZPxSceneDoc* doc, const std::optional<OgmPoint3d>& point, const Finishing& finishing);

  EKind GetKind() const override { return kPointKind; }
  ZObRef<WNxDirectedConstraint> GetAdaptiveDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

 private:
  void MarkAsWorkFeature() override { GetPoint()->MarkAsWorkPoint(); }
  void BuildSceneNode(ZPxSceneDoc* doc) override;
};

/// The base of the requests that build a line.
class KQxCGAxisRequest : public KQxCGFeatureRequest {
 public:
  ZObRef<WNxLine3> GetAxis() const { return ZObRef<WNxLine3>::DynamicCast(GetBuiltGeometry()); }

 protected:
  explicit KQxCGAxisRequest(HBxStringResource identity, std::span<const KQxCGInputRole> roles = {})
      : KQxCGFeatureRequest(identity, roles, u"Axis") {}

  void SetAxis(const ZObRef<WNxLine3>& axis) { SetBuiltGeometry(axis); }
  ZObRef<WNxLine3> GetOrCreateAxis(const ZObRef<WNxComponent>& component, const OgmLinearEnt3d& line);
  HBxResult PlaceAxis(ZPxSceneDoc* doc, const OgmLinearEnt3d& line, const Finishing& finishing);

  EKind GetKind() const override { return kAxisKind; }
  ZObRef<WNxDirectedConstraint> GetAdaptiveDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  /// Also fits the axis to its component.
  void Cleanup(ZPxSceneDoc* doc) override;

 private:
  void MarkAsWorkFeature() override { GetAxis()->MarkAsWorkAxis(); }
  void BuildSceneNode(ZPxSceneDoc* doc) override;
};

/// The base of the requests that build a plane.
class KQxCGPlaneRequest : public KQxCGFeatureRequest {
 public:
  ZObRef<WNxPlane> GetPlane() const { return ZObRef<WNxPlane>::DynamicCast(GetBuiltGeometry()); }
  /// What the preview of a pending plane is to cover, in the space of input 0; nothing for a unit around its origin.
  virtual std::optional<BBox> GetPendingExtent(const OgmPlane& /*preview*/) const { return std::nullopt; }

 protected:
  explicit KQxCGPlaneRequest(HBxStringResource identity, std::span<const KQxCGInputRole> roles = {})
      : KQxCGFeatureRequest(identity, roles, u"Plane") {}

  ZObRef<WNxPlane> GetOrCreatePlane(const ZObRef<WNxComponent>& component, const OgmPlane& plane);
  /// Fails without a plane.
  HBxResult PlacePlane(ZPxSceneDoc* doc, const std::optional<OgmPlane>& plane, const Finishing& finishing);
  /// The rectangle that shows the plane, in the plane's coordinates; by default a little larger than the component.
  virtual BBox GetCorners(ZPxSceneDoc* doc) const;

  EKind GetKind() const override { return kPlaneKind; }
  ZObRef<WNxDirectedConstraint> GetAdaptiveDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  /// In an assembly, also fits the plane to what it is constrained to.
  void Cleanup(ZPxSceneDoc* doc) override;

 private:
  void MarkAsWorkFeature() override { GetPlane()->MarkAsWorkPlane(); }
  void BuildSceneNode(ZPxSceneDoc* doc) override;
};
