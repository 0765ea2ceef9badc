/*
 * Finds the scene selection that stands for a piece of kernel geometry. MakeSelectionOfSource
 * follows copies back towards their source and at each step asks MakeSelectionFromMatchedGeom,
 * which goes from a mesh or B-rep identifier to the entity shown in the component. SurfaceOfNormal
 * goes the other way from a direction, to the face or plane that it is the normal of. The paths of
 * the results start from the component path that the caller passes in, and the two search
 * functions return null when nothing fits.
 */
#include "src/Request/WorkFeatures/Reading/KQxDefiningSelections.h"

#include "src/Main/Geometry/KQxGeomUtil.h"

#include <algorithm>

#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Selection/WNxNZxSketchOccPathObject.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

using Selection = SmartPtr<GJxSelection>;

/// Where to look for an entity, in order: its own body, and then the others from the last. While the part is rolled
/// back, those are the surrogate's.
std::vector<GJxScenePath> BodyPaths(const WNxBrepId& id, const GJxScenePath& component) {
  // The component path must end in a part node; otherwise there are no bodies to search.
  const auto part = ZObRef<VYxPartNode>::DynamicCast(component.Top());
  if (!part) return {};
  const auto shown = part->HasSurrogateNode() ? part->GetSurrogateNode() : part;
  const GJxScenePath shownPath = shown == part ? component : component + shown;

  std::vector<GJxScenePath> paths;
  for (const auto& body : shown->GetBodyNodes()) paths.push_back(shownPath + body);
  if (const auto body = id.GetBody()) {
    if (const auto rolled = shown->GetBodyNode(body->GetNodeId())) {
      paths.push_back(shownPath + rolled);
    } else if (const auto own = part->GetBodyNode(body->GetNodeId())) {
      // The shown part has no node for this body, so the part's own node is used, with a path that
      // does not go through the surrogate.
      paths.push_back(component + own);
    }
  }
  // The entity's own body was added last so that it now comes first. With bodies 1, 2, 3 and own
  // body 1, the list 1, 2, 3, 1 becomes 1, 3, 2, 1; the repeat costs one more failed match at
  // most.
  std::ranges::reverse(paths);
  return paths;
}

Selection SelectEntity(VYxEntityPick pick, const OQxENTITY& entity, bool asDirection) {
  if (const OQxFACE face(entity); face) {
    // An entity found by name was not picked on screen, so the average point of the face, or a
    // default point if there is none, and a fixed ray along -Z take the place of a real pick.
    pick = pick.WithPoint(oqx::average_point(face).value_or(OgmPoint3d())).WithRay({}, -OgmVector3d::kZAxis);
    const auto surface = MakeSmart<VYxFaceSelection>(pick);
    if (!asDirection) return surface;
    // A planar face gives its normal as the direction; a face of another shape is asked for its
    // axis.
    if (surface->IsPlanarFace()) return MakeSmart<VYxFaceNormalSelection>(pick);
    return MakeSmart<VYxAxisVectorSelection>(pick);
  }
  // Entities other than faces and edges give no selection.
  if (!OQxEDGE(entity)) return nullptr;
  const auto edge = MakeSmart<VYxEdgeSelection>(pick);
  if (!asDirection) return edge;
  // An edge with a linear representation gives its own direction, and other edges are treated as
  // having an axis.
  if (KQxCGSelectUtil::GetOgmRep<OgmLinearEnt3d>(edge)) return MakeSmart<VYxEdgeVectorSelection>(pick);
  return MakeSmart<VYxEdgeAxisVectorSelection>(pick);
}

/// The face of a mesh that a plane was fitted to, while the mesh body is shown in the component.
Selection MeshFaceOf(const WNxMeshFacePlaneId& id, const GJxScenePath& component) {
  const auto body = id.GetMeshBody();
  if (!body || !body->GetFragment()->GetContainer().IsKindOf<WNxPart>()) return nullptr;
  const auto node = GJxSceneTagMap::Get().GetScene<GJxMeshBodyNode>(body);
  if (!node) return nullptr;
  const BBox& box = id.GetBoundingBox();
  const auto plane = id.GetPlane();
  // Held in a local because the selection below is given a raw pointer to it, which has to be
  // valid during the call. It is null when the identifier has no plane.
  const auto surface = plane ? plane->GetSurface() : nullptr;
  return MakeSmart<KQxMeshFaceSelection>(node, id.GetMeshData(), surface.get(), component + node,
                                         box.Center(), OgmPoint3d(), -OgmVector3d::kZAxis, box);
}

Selection Generate(const ZObRefBase& referent, SmartPtr<NZxObject> object, const GJxScenePath& component) {
  // The host path is created in the database of the referent, and the component path is then
  // converted into it.
  NZxPath path(ZOb::DatabaseOf(referent));
  component.ConvertTo(path);
  return SelectionCast<GJxSelection>(HBxSelection::Generate({path, std::move(object)}));
}

}  // namespace

Selection MakeSelectionFromMatchedGeom(const ZObRef<WNxGeometry3>& geometry, const GJxScenePath& component) {
  if (!geometry) return nullptr;
  // The identifier decides the route: once a mesh identifier is found, its result is final, even
  // if null, and no B-rep match is tried.
  if (const auto mesh = WNxFragment::GetImmediateKindOfPredecessor<WNxMeshFacePlaneId>(geometry)) {
    return MeshFaceOf(*mesh, component);
  }
  if (const auto edge = WNxFragment::GetImmediateKindOfPredecessor<WNxMeshEdgeLineId>(geometry)) {
    return KQxGeomUtil::MakeMeshEdgeSelection(edge, component);
  }
  const auto id = WNxFragment::GetImmediateKindOfPredecessor<WNxBrepId>(geometry);
  if (!id) return nullptr;
  for (const GJxScenePath& path : BodyPaths(*id, component)) {
    const auto node = ZObRef<VYxBodyNode>::DynamicCast(path.Top());
    // A node without a modeler body has nothing to match against; the search goes on with the next
    // path.
    if (!node || node->IsModelerBodyNull()) continue;
    // A name can match several entities; the first match in the first body that has one is taken.
    if (const auto matches = id->GetName().Match(node->GetModelerBody()); !matches.empty()) {
      return SelectEntity(VYxEntityPick::OnBodyNode(node, matches[0], path), matches[0],
                          geometry.IsKindOf<WNxVector3>());
    }
  }
  return nullptr;
}

Selection MakeSelectionOfSource(const ZObRef<WNxGeometry3>& geometry, const GJxScenePath& component) {
  // Taken from the geometry asked about, so that work geometry at the end of the walk is selected
  // as a direction if a vector led to it.
  const bool isVector = geometry.IsKindOf<WNxVector3>();
  for (auto source = geometry; source; source = WNxGeomUtil::FindReferenceGeometryForCopy(source)) {
    // Work geometry ends the walk, even when it is itself a copy of something else.
    if (source->IsWorkGeometry()) {
      return SelectionCast<GJxSelection>(KQxCGSelectUtil::MakeWorkGeometrySelection(
          source, component, isVector ? KQxCGSelectAs::kDirection : KQxCGSelectAs::kGeometry));
    }
    if (auto entity = MakeSelectionFromMatchedGeom(source, component)) return entity;
    // A curve brought in from a sketch is selected as the sketch's own curve, through its
    // occurrence.
    if (const auto copy = WNxFragment::GetImmediateKindOfPredecessor<WNxSketchCurve>(source)) {
      const WNxSketchOccGeom curve = copy->GetRefCurve2();
      return Generate(curve.GetGeometry(), MakeSmart<WNxNZxSketchOccPathObject>(curve), component);
    }
    if (source->GetSketch3d() && source.IsKindOf<WNxCurve3>()) {
      return Generate(source, MakeSmart<WNxNZxObject>(source), component);
    }
  }
  return nullptr;
}

// A selection that is not one of these three normals comes back unchanged, so the result can still
// be a direction, such as an axis.
Selection SurfaceOfNormal(const Selection& selection) {
  if (auto* const normal = SelectionCast<KQxMeshFaceNormalSelection>(selection.Get())) {
    return KQxInferenceEngine::MakeMeshFaceSelection(normal);
  }
  if (const auto* const face = SelectionCast<VYxFaceNormalSelection>(selection)) {
    // The pick is kept, and with it the entity and the path; only the ray is replaced by the fixed
    // one that SelectEntity uses.
    return MakeSmart<VYxFaceSelection>(face->GetPick().WithRay({}, -OgmVector3d::kZAxis));
  }
  if (const auto* const plane = SelectionCast<KQxWorkPlaneNormalSelection>(selection)) {
    return MakeSmart<KQxWorkplaneSelection>(plane->GetModelProxy(), plane->GetPath(), plane->ClosestPoint());
  }
  return selection;
}
