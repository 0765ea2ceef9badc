/*
 * Runs the steps that work points, axes and planes have in common, from the record to the finished
 * geometry. `PlacePoint`, `PlaceAxis` and `PlacePlane` set or make the geometry, wrap its value in
 * a context and call `Place`, which commits the constraint and then finishes. Finishing enters or
 * updates the geometry, registers it and, for a work feature, shows it. `m_built` is the shared
 * state: it has to be set before `Place` or `PlaceOnScan`, and steps such as `BuildSceneNode` and
 * `Cleanup` read it back.
 */
#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Request/WorkFeatures/Definitions/JTxWorkGeomUtil.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"

namespace {

template <class Node, class Geometry>
ZObRef<Node> Show(ZPxSceneDoc* doc, const ZObRef<Geometry>& geometry, bool existing) {
  // A redefined feature passes true for `existing`. There may be no node, and callers that go on
  // to use it have to allow for that, as the plane's does.
  const ZObRef<Node> node = Node::BuildSceneNode(doc->GetComponent(), geometry, existing);
  if (node) node->UpdateCache(Node::kPlacement);
  return node;
}

/// `Constraint` only marks the geometry as one that the assembly around its part places.
template <class Constraint, class Geometry>
ZObRef<WNxDirectedConstraint> MakeAdaptive(const ZObRef<Geometry>& geometry) {
  geometry->SetAdaptive(true);
  return geometry->GetFragment()->template New<Constraint>(geometry);
}

}  // namespace

SmartPtr<ZPxSelection> KQxCGFeatureRequest::GetWorkGeometrySelection(ZPxSceneDoc*, ConstraintType type) const {
  const auto as = type == ConstraintType::Angle ? KQxCGSelectAs::kDirection : KQxCGSelectAs::kGeometry;
  return KQxCGSelectUtil::MakeWorkGeometrySelection(m_built, GetActiveEditScenePath(), as);
}

HBxResult KQxCGFeatureRequest::_PreExecute(ZPxSceneDoc*) {
  // `RegisterBuilt` names the geometry anew, so the name used in earlier records has to be fetched
  // before execution; `ScriptEditInfo` writes this copy.
  if (IsEditing()) m_editedName = QHxUtil::GetTranscriptMgr().StringFromRef(GetEditInfo()->state);
  return {};
}

ZPxRecordWriter KQxCGFeatureRequest::BeginRecord(ZPxSceneDoc* doc, std::u16string_view name) const {
  return ZPxRecordWriter(doc, name).With([&](std::u16string& line) {
    HBX_TRY(ScriptParent(doc, line));
    HBX_TRY(ScriptEditInfo(line));
    return ScriptInputs(doc, line);
  });
}

HBxResult KQxCGFeatureRequest::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGRequest::InitFromTranscript(doc, line));
  HBX_TRY(InitEditInfoFromTranscript(line));
  return InitInputsFromTranscript(line);
}

HBxResult KQxCGFeatureRequest::ScriptEditInfo(std::u16string& line) const {
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  HBX_TRY(transcript.Put(line, u"Editing", IsEditing()));
  if (IsEditing()) HBX_TRY(transcript.Put(line, m_editKey, m_editedName));
  return transcript.Put(line, u"Workfeature", IsWorkfeatureRequest());
}

HBxResult KQxCGFeatureRequest::InitEditInfoFromTranscript(const std::u16string& line) {
  bool editing = false;
  bool isWorkFeature = true;
  ZPxRecordReader reader(line);
  HBX_TRY(reader.Get(u"Editing", editing).Get(u"Workfeature", isWorkFeature).Result());
  SetWorkfeatureRequest(isWorkFeature);
  // A record of a new feature has no entry under `m_editKey`, so reading on would look for
  // something that was not written.
  if (!editing) return {};
  ZObRefBase edited;
  HBX_TRY(reader.Get(m_editKey, edited).Result());
  SetEditFeature(ZObRef<WNxState>::DynamicCast(edited));
  return {};
}

void KQxCGFeatureRequest::Reset3dSketchGeometry(ZPxSceneDoc*) {
  if (IsEditing()) m_built->UnsetGeomFlag(WNxGeometry::kReferenceFlag);
}

HBxResult KQxCGFeatureRequest::Place(ZPxSceneDoc* doc, CGDirectedConstraintContext& context,
                                     const Finishing& finishing) {
  // `m_built` is null when there was no component to hold new geometry, or when the state being
  // edited is not geometry of the wanted class.
  if (!m_built) return HBxError(kOperationFailed);
  // A failed commit returns here, before the old constraints are removed or anything is registered
  // or shown.
  HBX_TRY(CommitWorkGeometry(doc, context));
  FinishWorkGeometry(doc, finishing);
  return {};
}

HBxResult KQxCGFeatureRequest::PlaceOnScan(ZPxSceneDoc* doc, CGDirectedConstraintContext& context) {
  // A part cannot depend on the scan of another occurrence.
  const bool outOfReach = GetDesignPart(doc) && IsOutside(0);
  const auto constraint =
      outOfReach ? GetAdaptiveDirectedConstraint(doc, context) : GetDefaultDirectedConstraint(doc, context);
  // A sinker is refused like a missing constraint, before the geometry is entered into the model
  // or registered.
  if (!constraint || constraint->IsSinker()) return HBxError(kOperationFailed);
  FinishWorkGeometry(doc, {.referenceInSketch3d = true});
  return {};
}

std::optional<WNxOccurrencePath> KQxCGFeatureRequest::GetScanOccurrence(const ZPxSceneDoc* doc,
                                                                        const ZObRef<WNxNode>& scan) const {
  WNxOccurrencePath occurrence;
  KQxPathUtil::PathToPath(GetComponentPath(0), occurrence);
  occurrence.MakeRootRelativeTo(GetDesignComponent(doc));
  // An empty relative path means that the pick lies in the edited component itself. Otherwise the
  // component that the path leads to has to own the scan: if input 0 was picked on one part and
  // the scan belongs to another, the result is nothing.
  const auto component = occurrence.empty() ? GetDesignComponent(doc) : occurrence.GetComponent();
  return scan && scan->GetOwner() == component ? std::optional(occurrence) : std::nullopt;
}

void KQxCGFeatureRequest::FinishWorkGeometry(ZPxSceneDoc* doc, const Finishing& finishing) {
  if (IsEditing()) {
    RemoveEditedWorkGeometryConstraints();
    m_built->MarkEdited();
  } else {
    EnterNewGeometry(doc, finishing);
  }
  // Set for a redefined feature as well as for a new one, since `Reset3dSketchGeometry` clears the
  // flag when editing.
  if (finishing.referenceInSketch3d && GetActiveSketch3d(doc)) m_built->SetGeomFlag(WNxGeometry::kReferenceFlag);
  RecordInputNames();
  RegisterBuilt();
  // An embedded request stops here. Its geometry is constrained and registered, so that a record
  // can name it, but it gets no scene node and the browser's nesting stays as it was.
  if (!IsWorkfeatureRequest()) return;

  BuildSceneNode(doc);
  if (IsCompositeRequest()) {
    ConsumeInputWorkFeatures(doc);
  } else if (finishing.releasesChildren) {
    UnconsumeBrowserChildren();
  }
}

void KQxCGFeatureRequest::EnterNewGeometry(ZPxSceneDoc* doc, const Finishing& finishing) {
  // With `outsideSketch3d` the active sketch is treated as absent, so a work feature is reordered
  // to the roll point as if no sketch were active.
  const auto sketch = finishing.outsideSketch3d ? nullptr : GetActiveSketch3d(doc);
  // Embedded geometry is tied to the sketch too, but only a work feature is marked and added to it
  // below.
  if (sketch) m_built->SetSketch3d(sketch);
  if (!IsWorkfeatureRequest()) return;
  MarkAsWorkFeature();
  if (sketch) {
    sketch->AddGeometry(m_built).Ignore();
  } else {
    ReorderToRollPoint(doc);
  }
}

// Points.

ZObRef<WNxPoint3> KQxCGPointRequest::GetOrCreatePoint(const ZObRef<WNxComponent>& component, const OgmPoint3d& point) {
  return GetOrCreate<WNxPoint3>(component, point, &WNxPoint3::SetPoint);
}

HBxResult KQxCGPointRequest::PlacePoint(ZPxSceneDoc* doc, const std::optional<OgmPoint3d>& point,
                                        const Finishing& finishing) {
  if (!point) return HBxError(kOperationFailed);
  // The returned point is not checked, because `Place` fails by itself when nothing was built.
  GetOrCreatePoint(GetDesignComponent(doc), *point);
  PointRequestContext context(*point);
  return Place(doc, context, finishing);
}

ZObRef<WNxDirectedConstraint> KQxCGPointRequest::GetAdaptiveDirectedConstraint(ZPxSceneDoc*,
                                                                               CGDirectedConstraintContext&) {
  return MakeAdaptive<WNxNonParametricPoint>(GetPoint());
}

void KQxCGPointRequest::BuildSceneNode(ZPxSceneDoc* doc) { Show<KQxWorkpointNode>(doc, GetPoint(), IsEditing()); }

// Axes.

ZObRef<WNxLine3> KQxCGAxisRequest::GetOrCreateAxis(const ZObRef<WNxComponent>& component, const OgmLinearEnt3d& line) {
  return GetOrCreate<WNxLine3>(component, line, &WNxLine3::SetLine3);
}

HBxResult KQxCGAxisRequest::PlaceAxis(ZPxSceneDoc* doc, const OgmLinearEnt3d& line, const Finishing& finishing) {
  GetOrCreateAxis(GetDesignComponent(doc), line);
  // The context keeps only an `OgmLine3d`, so a constraint made from it cannot read the ends of a
  // segment that was passed in.
  AxisRequestContext context(line);
  return Place(doc, context, finishing);
}

ZObRef<WNxDirectedConstraint> KQxCGAxisRequest::GetAdaptiveDirectedConstraint(ZPxSceneDoc*,
                                                                              CGDirectedConstraintContext&) {
  return MakeAdaptive<WNxNonParametricLine>(GetAxis());
}

void KQxCGAxisRequest::BuildSceneNode(ZPxSceneDoc* doc) { Show<KQxWorkaxisNode>(doc, GetAxis(), IsEditing()); }

void KQxCGAxisRequest::Cleanup(ZPxSceneDoc* doc) {
  const auto node = SceneOf<KQxWorkaxisNode>(GetAxis());
  // Base geometry keeps the size it has; other work axes are refitted before the base class cleans
  // up.
  if (node && IsWorkfeatureRequest() && !GetAxis()->IsBaseGeometry()) node->AutoResize();
  KQxCGRequest::Cleanup(doc);
}

// Planes.

ZObRef<WNxPlane> KQxCGPlaneRequest::GetOrCreatePlane(const ZObRef<WNxComponent>& component, const OgmPlane& plane) {
  return GetOrCreate<WNxPlane>(component, plane, &WNxPlane::SetPlane);
}

HBxResult KQxCGPlaneRequest::PlacePlane(ZPxSceneDoc* doc, const std::optional<OgmPlane>& plane,
                                        const Finishing& finishing) {
  if (!plane) return HBxError(kOperationFailed);
  GetOrCreatePlane(GetDesignComponent(doc), *plane);
  PlaneRequestContext context(*plane);
  return Place(doc, context, finishing);
}

ZObRef<WNxDirectedConstraint> KQxCGPlaneRequest::GetAdaptiveDirectedConstraint(ZPxSceneDoc*,
                                                                               CGDirectedConstraintContext&) {
  return MakeAdaptive<WNxDeferToParentPlaneConstraint>(GetPlane());
}

BBox KQxCGPlaneRequest::GetCorners(ZPxSceneDoc* doc) const {
  return JTxWorkGeomUtil::ComputeWorkPlaneExtents(GetDesignComponent(doc), GetPlane()->GetPlane());
}

void KQxCGPlaneRequest::BuildSceneNode(ZPxSceneDoc* doc) {
  const BBox corners = GetCorners(doc);
  if (const auto node = Show<KQxWorkplaneNode>(doc, GetPlane(), IsEditing())) {
    node->UpdateBox(corners.min, corners.max);
    SetupWorkGeomVisExceptionPath(doc, node, GetDesignComponent(doc), kPlaneKind);
  }
}

void KQxCGPlaneRequest::Cleanup(ZPxSceneDoc* doc) {
  const auto node = SceneOf<KQxWorkplaneNode>(GetPlane());
  if (node && IsWorkfeatureRequest() && GetDesignAssembly(doc)) {
    const BBox corners = KQxCGUtil::CalcAssemblyWorkPlaneBoundingBox(GetPlane());
    // A box without a diagonal, such as one whose corners are both (0, 0, 0), gives no size to
    // fit, so the rectangle that `BuildSceneNode` set stays.
    if (!corners.Diagonal().isZeroLength()) node->UpdateBox(corners.min, corners.max);
  }
  KQxCGRequest::Cleanup(doc);
}
