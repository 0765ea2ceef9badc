/*
 * Gives geometry its defining constraint and turns the result into a feature that the user can
 * see. Attach swaps one definition for another; the Finish overloads then go through Present,
 * which marks, draws, registers and arranges browser children as the target's role asks. Finish
 * hands its geometry back unchanged, so the null of a failed definition travels on to the caller.
 * The remaining functions tie curves and surfaces to picked edges, faces and sketch curves, detach
 * features from what holds them, and work out the rectangles that planes are drawn as.
 */
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssyConstrGroupForWorkFeature.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Request/WorkFeatures/Definitions/JTxDefining.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"

namespace JTxWorkGeomUtil {
namespace {

/// A face is picked on the finished part, where features may stand that are built on the geometry being redefined.
/// Its identifier must look at the body as it was before those.
void AnchorBeforeUsersOf(const ZObRef<WNxGeometry3>& geometry, const WNxNodes& inputs) {
  const auto users = ZObOfKind<WNxFeature>(WNxFragment::GetAllDependents(geometry).Entries());
  if (users.empty()) return;
  for (const auto& input : inputs) {
    // Identifiers are sought in everything an input depends on, because an input is often
    // intermediate geometry with the picked face further up.
    for (const auto& id : ZObOfKind<WNxBrepId>(WNxFragment::GetAllDependencies(input).Entries())) {
      for (const auto& user : users) id->AnchorBefore(user);
    }
  }
}

// Frees a feature from what held it. `definition` may be null, and then the pinned flags are still
// cleared and the feature is still marked as edited.
void Release(const ZObRef<WNxGeometry3>& feature, const ZObRef<WNxDirectedConstraint>& definition) {
  feature->UnsetGeomFlag(WNxGeometry::kPinnedFlags);
  if (definition) WNxFeatureUtil::DisconnectNodes({definition}, {feature});
  feature->MarkEdited();
}

// Brings a feature into the scene, the transcript and the browser, and returns its node. Callers
// must expect null, which is the normal answer for null geometry and for intermediates.
template <class Node, class Geometry>
ZObRef<Node> Present(const Target<Geometry>& target, const ZObRef<Geometry>& geometry, const WNxNodeSet& children,
                     uint32_t kindFlag, void (Geometry::*markAsWork)()) {
  if (!geometry || target.role == Role::kIntermediate) return nullptr;
  // A redefined feature keeps its marks and its visibility, so with `edited` set neither branch
  // below runs, even when the role is kConstruction.
  const bool hidden = !target.edited && target.role == Role::kConstruction;
  if (hidden) {
    geometry->SetGeomFlag(kindFlag);
    geometry->SetConstructionWorkFeature(true);
  } else if (!target.edited) {
    ((*geometry).*markAsWork)();
  }

  const ZObRef<Node> node = Node::BuildSceneNode(target.component, geometry, target.edited.IsLoaded());
  if (node) node->UpdateCache(Node::kPlacement);
  if (hidden) SetSceneNodeVisibilityAttr(node, geometry, false);

  RegisterMade(kFeatureSlot, geometry);
  // Children that the new definition no longer uses are released before the new list is set. If
  // the feature had A and B and is now built on B and C, A becomes unconsumed and B is left alone.
  for (const auto& child : WNxBrowserUtil::GetBrowserChildren(geometry)) {
    if (!children.Contains(child)) WNxFeatureUtil::SetUnconsumed(child);
  }
  KQxCGUtil::MakeBrowserChildren(geometry, children);
  return node;
}

}  // namespace

// Builds the new constraint beside the old one and keeps just one of them. On false the new
// constraint is deleted and the former definition stays connected; on true the former one is
// disconnected and the geometry is already computed.
bool Attach(const ZObRef<WNxGeometry3>& geometry, const WNxNodes& inputs,
            const std::function<ZObRef<WNxDirectedConstraint>()>& constrain) {
  // Has to be read before `constrain` connects a second definition to the same geometry, or the
  // old one could not be told from the new.
  const ZObRef<WNxDirectedConstraint> previous = geometry->GetDefiningConstraint();
  AnchorBeforeUsersOf(geometry, inputs);
  const ZObRef<WNxDirectedConstraint> constraint = constrain();
  // The kernel's words are about geometry that no longer computes; the caller has better ones.
  const HBxResultSuspendUserMessages quiet;
  WNxComputeContext context;
  // Wiring is checked first, so a wrongly connected constraint is never computed.
  if (constraint->CheckWiring().Failed() || constraint->Compute(context).Failed()) {
    ZOb::Delete(constraint);
    return false;
  }
  // Only now, so that the inputs which both definitions share are never without a user.
  Release(geometry, previous);
  return true;
}

ZObRef<WNxPoint3> Finish(const PointTarget& target, Point point, const WNxNodeSet& children) {
  Present<KQxWorkpointNode>(target, point, children, WNxGeometry::kWorkPointFlag, &WNxPoint3::MarkAsWorkPoint);
  return point;
}

ZObRef<WNxLine3> Finish(const AxisTarget& target, Line axis, const WNxNodeSet& children) {
  const auto node =
      Present<KQxWorkaxisNode>(target, axis, children, WNxGeometry::kWorkAxisFlag, &WNxLine3::MarkAsWorkAxis);
  // Asks the axis for its own mark instead of the target for its role, because a redefined axis
  // keeps its mark whatever role the target names. Hidden construction axes are not resized.
  if (node && !axis->IsConstructionWorkFeature()) node->AutoResize();
  return axis;
}

ZObRef<WNxPlane> Finish(const PlaneTarget& target, Plane plane, const WNxNodeSet& children,
                        const ExtentsRule& extents) {
  // The rule runs last because it needs the computed plane. It is not called for a null or
  // intermediate plane, which has no node; for a redefined one the rectangle is worked out afresh.
  if (const auto node =
          Present<KQxWorkplaneNode>(target, plane, children, WNxGeometry::kWorkPlaneFlag, &WNxPlane::MarkAsWorkPlane)) {
    const BBox rectangle = extents(plane->GetPlane());
    node->UpdateBox(rectangle.min, rectangle.max);
  }
  return plane;
}

// Objects made by one request share its id, so each needs a slot of its own, as a plane and its
// parameter have.
void RegisterMade(uint32_t slot, const ZObRefBase& object) {
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  transcript.RegisterRef(transcript.GetCurRefRequestId(), slot, object);
}

// The comparison is strict: with `build` 110254000, a transcript of build 110253999 counts as
// older and one of 110254000 does not. Outside a replay the answer is false.
bool IsReplayingOlderThan(uint32_t build) {
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  return transcript.IsReplaying() && transcript.GetReplayTranscriptBuildNumber() < build;
}

ZObRef<WNxCurve3> CreateCurveFromEdge(const ZObRef<WNxComponent>& part, const WNxPickedEdge& edge) {
  const auto curve = WNxCurveFactory(part->GetFragment(), edge.entity);
  // The factory gives the curve its shape; this identifier is what links it to the picked edge, so
  // that it can follow the model.
  if (curve) part->GetFragment()->New<WNxEdgeCurveId>(edge, curve);
  return curve;
}

ZObRef<WNxCurve3> CreateCurveFromSketchCurve(const ZObRef<WNxComponent>& part, const WNxSketchOccGeom& source) {
  const auto shape = WNxICurve2(source).AllocOgmCurve3d();
  // Null passes down the chain: without a shape there is no curve, and without a curve no link to
  // the sketch is made.
  const auto curve = shape ? WNxCurveFactory(part->GetFragment(), *shape) : nullptr;
  if (curve) part->GetFragment()->New<WNxSketchCurve>(source, curve);
  return curve;
}

ZObRef<WNxSurface> CreateSurfaceFromFace(const ZObRef<WNxComponent>& part, const WNxPickedFace& face) {
  const auto surface = WNxSurfaceFactory(part->GetFragment(), face.entity);
  if (surface) part->GetFragment()->New<WNxFaceSurfaceId>(face, surface);
  return surface;
}

void CreateAssyObjectsForWorkFeatures(const ZObRef<WNxGeometry3>& feature) {
  if (feature && feature->GetOwner().IsKindOf<WNxAssembly>()) {
    WNxGeomUtil::CreateAssyConstrGroupForWorkFeature(feature, {});
  }
}

bool DisconnectDirectConstraints(const ZObRef<WNxGeometry3>& feature, const ZObRef<WNxComponent>& component) {
  const bool inPart = component.IsKindOf<WNxPart>();
  if (!feature || !(inPart || component.IsKindOf<WNxAssembly>())) return false;
  if (!inPart) WNxGeomUtil::RemoveAssyConstrGroupForWorkFeature(feature);
  // What holds a feature in an assembly is its constraint group, removed above, so no definition
  // is handed over for disconnecting there.
  Release(feature, inPart ? feature->GetDefiningConstraint() : nullptr);
  return true;
}

bool IsFixedWorkFeature(const ZObRef<WNxGeometry3>& feature, Look look) {
  if (!feature) return false;
  if (look == Look::kAtDependents) return !WNxGeomUtil::GetAssyConstrGroupForWorkFeature(feature);
  // A feature with no dependencies at all also passes all_of and counts as fixed. A single
  // dependency that is not a WNxStopNode is enough to make it defined.
  return !feature.IsKindOf<WNxPoint3>() &&
         std::ranges::all_of(feature->Dependencies(), &ZObRefBase::IsKindOf<WNxStopNode>);
}

BBox ComputeWorkPlaneExtents(const ZObRef<WNxComponent>& component, const OgmPlane& plane) {
  const BBox box = KQxCGUtil::GetComponentBoundingBox(component);
  // A component without extent, such as an empty part, would give a rectangle of no size, so a
  // unit cube at the origin stands in for its box.
  return KQxCGUtil::BBoxToWorkPlane(box.Diagonal().isZeroLength() ? BBox({0, 0, 0}, {1, 1, 1}) : box, plane);
}

std::optional<BBox> GetWorkGeometryNodeBox(Plane plane) {
  const auto node = plane && plane->IsWorkGeometry() ? SceneOf<KQxWorkplaneNode>(plane) : nullptr;
  return node ? std::optional(node->BoundingBox()) : std::nullopt;
}

}  // namespace JTxWorkGeomUtil
