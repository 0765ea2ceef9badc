/*
 * Traces a direction vector back to what it was taken from and turns those sources into
 * selections: faces and edges of bodies, work features and sketch lines. The walk goes over the
 * vector's immediate dependencies and asks one classifier about each; the answer is to skip it, to
 * add it, or to give up on the whole vector. For an assembly, work features are looked up in the
 * occurrence they came from; otherwise the given scene path serves. Two separate queries tell
 * whether sketch geometry is driven from outside its sketch and whether an edge runs the way of
 * its chain.
 */
#include <algorithm>

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Geometry/WNxVectorConstraints.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Kernel/Sketch/WNxSketchReferences.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/Geometry/KQxBrepMatch.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

namespace {

using Selection = SmartPtr<ZPxSelection>;

/// The face or the edge of a body identifier, as the node that shows it has it.
Selection EntityOf(const ZObRef<WNxBrepId>& id, const ZObRef<KQxComponentNode>& componentNode,
                   const GJxScenePath& path) {
  const auto body = id->GetBody();
  if (!body) return nullptr;
  // Without a component node, or when it has no node for this body, the pick is made on the body
  // itself with the path unchanged. With a node, the path is extended by that node.
  const auto node = componentNode ? componentNode->GetBodyNode(body->GetNodeId()) : nullptr;
  // Only the face type is told apart here; an identifier of any other type is matched as an edge.
  const bool face = id->GetName().Type() == OQxEntityType::kFace;
  // TODO(OZxHoleCmd): a hole command may show the body through a path of its own.
  if (face) {
    const OQxFACE found = KQxBrepMatch::Face(id);
    if (!found) return nullptr;
    return node ? Selection(MakeSmart<VYxFaceSelection>(
                      VYxEntityPick::OnBodyNode(node, found, path + node).WithRay({}, -OgmVector3d::kZAxis)))
                : Selection(MakeSmart<VYxFaceSelection>(
                      VYxEntityPick::OnBody(body, found, path).WithRay({}, -OgmVector3d::kZAxis)));
  }
  const OQxEDGE found = KQxBrepMatch::Edge(id);
  if (!found) return nullptr;
  return node ? Selection(MakeSmart<VYxEdgeSelection>(VYxEntityPick::OnBodyNode(node, found, path + node)))
              : Selection(MakeSmart<VYxEdgeSelection>(VYxEntityPick::OnBody(body, found, path)));
}

/// A work feature of an occurrence that a direction of an assembly was taken from, directly or through a copy in the
/// assembly, as the occurrence shows it. Null when the copy has no single source.
template <class Copy>
Selection OriginalOf(const ZObRef<WNxGeometry3>& feature, const ZObRef<WNxVector3>& vector, ZPxSceneDoc* doc) {
  ZObRef<WNxGeometry3> source = feature;
  WNxOccurrencePath below = vector->GetOccurrence().GetPath();
  // A feature in the vector's own database counts as the assembly's copy, so the search steps back
  // to the copy's input and takes the occurrence from the copy. A feature in another database is
  // itself the source, and the vector's occurrence says where it sits.
  if (ZOb::DatabaseOf(feature) == ZOb::DatabaseOf(vector)) {
    const auto copies = WNxFragment::GetImmediateKindOfPredecessors<Copy>(feature);
    source = copies.size() == 1 ? copies.front()->template Input<WNxGeometry3>(0) : nullptr;
    below = feature->GetOccurrence().GetPath();
  }
  if (!source) return nullptr;
  // Seen from the occurrence that is being edited in place, if one is.
  ZPxSceneDoc* const editing = doc ? QHxDocUtil::GetEditingDocument(doc) : nullptr;
  WNxOccurrencePath occurrence = editing ? editing->GetEditContext()->GetOccurrencePath() : WNxOccurrencePath();
  // The order matters: the edited occurrence is the outer part of the path. With A/B being edited
  // and a feature below it in C, the result is A/B/C.
  occurrence.Append(below);
  NZxPath path(ZOb::DatabaseOf(source));
  occurrence.ConvertTo(path);
  const SmartPtr<NZxObject> object = MakeSmart<WNxNZxObject>(source);
  return SelectionCast<ZPxSelection>(HBxSelection::Generate(NZxPathedObject(path, object)));
}

/// A work feature as it is shown in the component at the end of `path`.
Selection WorkFeatureOf(const ZObRef<WNxGeometry3>& feature, const GJxScenePath& path) {
  auto selection = feature ? KQxWorkFeatureSelection::Make(feature, path) : nullptr;
  // A selection that finds no scene node has nothing on screen to stand for, so it is dropped as
  // null.
  return selection && selection->GetSceneNode() ? Selection(selection) : nullptr;
}

/// Nothing to add for `std::nullopt`; a null selection stops the walk.
std::optional<Selection> SourceOf(const ZObRef<WNxNode>& dependency, const ZObRef<KQxComponentNode>& componentNode,
                                  const GJxScenePath& path, const ZObRef<WNxVector3>& vector, ZPxSceneDoc* assembly) {
  if (dependency.IsKindOf<WNxFaceVectorId>() || dependency.IsKindOf<WNxFacePlaneId>() ||
      dependency.IsKindOf<WNxEdgeVectorId>()) {
    const auto id = ZObRef<WNxBrepId>::DynamicCast(dependency);
    // An identifier without a body ends the walk, while a body whose face or edge is no longer
    // matched only skips this dependency.
    if (!id->GetBody()) return Selection();
    auto entity = EntityOf(id, componentNode, path);
    return entity ? std::optional(entity) : std::nullopt;
  }
  if (const auto adapter = ZObRef<WNxPlaneToVectorAdapter>::DynamicCast(dependency)) {
    // The result is returned as it is, so a plane that yields no selection ends the walk. For a
    // work line, further down, the same outcome only skips the dependency.
    if (assembly) return OriginalOf<WNxPlaneCopyPlane>(adapter->GetPlane(), vector, assembly);
    return WorkFeatureOf(adapter->GetPlane(), path);
  }
  ZObRef<WNxLine3> line;
  if (const auto along = ZObRef<WNxLineVectorId>::DynamicCast(dependency)) line = along->GetRefLine();
  if (const auto adapter = ZObRef<WNxLineToVectorAdapter>::DynamicCast(dependency)) line = adapter->GetRefLine();
  if (line) {
    // A line is either a work feature, handled like the plane above, or a curve of a 3D sketch.
    // One that belongs to neither is skipped.
    if (line->IsWorkGeometry()) {
      auto feature = assembly ? OriginalOf<WNxLineCopyLine>(line, vector, assembly) : WorkFeatureOf(line, path);
      return feature ? std::optional(feature) : std::nullopt;
    }
    const auto sketch = line->GetSketch3d();
    if (!sketch) return std::nullopt;
    return Selection(MakeSmart<K3xCurveSelection>(sketch, line, path));
  }
  if (const auto sketched = ZObRef<WNxSketchLineVector>::DynamicCast(dependency)) {
    const WNxSketchOccGeom geometry = sketched->GetLine2();
    const auto sketch = geometry ? geometry.GetPlanarSketch() : nullptr;
    // The sketch must have a node in the scene. A line that is not in a planar sketch, or whose
    // sketch is not displayed, ends the walk.
    if (!sketch || !GJxDataUtil::GetSceneTagMap().GetScene<KVxSketchNode>(sketch)) return Selection();
    // A selection in a sketch goes by the path of its component, and finds the sketch's node itself.
    return Selection(MakeSmart<KVxCurveSelection>(sketch, geometry, path));
  }
  return std::nullopt;
}

}  // namespace

bool KQxGeomUtil::MakeSelectionFromVector3(ZPxSceneDoc* doc, const ZObRef<WNxComponent>& component,
                                           const ZObRef<KQxComponentNode>& componentNode, const GJxScenePath& path,
                                           const ZObRef<WNxVector3>& vector, const ZObRef<WNxFragment>& fragment,
                                           SmartPtr<ZPxSelectionSet>& selections) {
  if (!vector || !fragment || !selections) return false;
  // A null document tells the classifier that this is no assembly, so work features are then made
  // directly on the given path.
  ZPxSceneDoc* const assembly = component.IsKindOf<WNxAssembly>() ? doc : nullptr;
  for (const auto& dependency : WNxFragment::GetImmediateDependencies(vector)) {
    const auto source = SourceOf(dependency, componentNode, path, vector, assembly);
    if (!source) continue;
    // An empty optional was skipped above; a null selection inside a filled one means failure.
    // Sources added before this point stay in the caller's set.
    if (!*source) return false;
    selections->Add(*source);
  }
  return !selections->IsEmpty();
}

bool KQxGeomUtil::IsProjectedGeometry(const ZObRef<WNxGeometry2>& geometry) {
  if (!geometry) return false;
  // Whatever drives sketch geometry from outside the sketch projects it there.
  if (WNxFragment::GetImmediateKindOfPredecessor<WNxReferenceId>(geometry)) return true;
  const auto dependents = WNxFragment::GetImmediateDependents(geometry);
  // The exact type is required, so geometry that feeds only a subclass of this identifier does not
  // count as projected.
  return std::ranges::any_of(dependents,
                             [](const ZObRef<WNxNode>& node) { return node.IsExactly<WNxReferenceSketchGeomId>(); });
}

// Compares vertices with the neighbouring edge instead of looking at geometry. Take a chain of A
// from 1 to 2 and B from 3 to 2: A ends at 2, which B touches, so A agrees; B starts at 3, which A
// does not touch, so B is reversed. An edge outside the chain counts as agreeing, an empty chain
// or null edge does not.
bool KQxGeomUtil::IsEdgeDirectionSameAsEdgeChain(const std::vector<OQxEDGE>& chain, const EdgeDirections& directions,
                                                 const OQxEDGE& edge) {
  if (chain.empty() || !edge) return false;
  // A single edge has no neighbour to compare with, so the recorded direction decides, and an edge
  // without a record counts as agreeing.
  if (chain.size() == 1) {
    const auto known = directions.find(edge);
    return known == directions.end() || known->second;
  }
  const auto at = std::ranges::find(chain, edge);
  if (at == chain.end()) return true;
  const auto touches = [](const OQxVERTEX& vertex, const OQxEDGE& other) {
    return vertex == oqx::get_start_vertex(other) || vertex == oqx::get_end_vertex(other);
  };
  // The first edge has no predecessor, so its end is tested against the second edge. That element
  // exists because shorter chains have returned already.
  if (at == chain.begin()) return touches(oqx::get_end_vertex(edge), chain[1]);
  return touches(oqx::get_start_vertex(edge), *std::prev(at));
}
