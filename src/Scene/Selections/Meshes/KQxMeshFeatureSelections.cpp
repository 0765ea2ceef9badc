/*
 * Lets a whole mesh feature or mesh folder be selected, from the browser or from the scene.
 * Neither selection keeps a list of body nodes: they are looked up through the scene tag map each
 * time something is drawn or boxed, so the result follows the present bodies. A feature yields its
 * own bodies and a folder those of its feature children, after which the same helpers draw, box
 * and judge deletion for both. GenerateFromTarget and OnTarget lead from a stored target to a
 * selection and back.
 */
#include "src/Scene/Selections/Meshes/KQxMeshFeatureSelections.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Selections/Features/VYxFeatureSelectionUtil.h"

namespace {

constexpr NZx::ObjectTypeEnum kMeshFeatureType = 0x5028A00;
constexpr NZx::ObjectTypeEnum kMeshFolderType = 0x5028B00;

// Constructed during static initialisation. It ties the type code that OnTarget writes for a
// feature to the function that turns such a target back into a selection.
const NZxSelectionGenerator featureGenerator{1, {kMeshFeatureType}, KQxMeshFeatureSelection::GenerateFromTarget};

// Adds to the list without clearing it, so a folder can gather several features in one. A null
// feature adds nothing, and a body with no node in the scene is left out, so there may be fewer
// nodes than bodies.
void AddBodyNodes(const ZObRef<WNxMeshFeature>& feature, ZObRefVect<GJxMeshBodyNode>& nodes) {
  if (!feature) return;
  for (const auto& body : feature->GetMeshBodies()) {
    if (const auto node = GJxSceneTagMap::Get().GetScene<GJxMeshBodyNode>(body)) nodes.push_back(node);
  }
}

/// The bodies' triangles, in the space of the selection's top document.
void DrawBodyNodes(const ZObRefVect<GJxMeshBodyNode>& nodes, GJxGraphicsContext& context, const OgmMatrix3d& net) {
  HWxDrawTarget& target = context.GetDrawTarget();
  // Paired with the Pop at the end, which keeps the matrix from reaching later drawing. The loop
  // passes over a node without a body by `continue`; a return there would leave the stack
  // unbalanced.
  target.Push();
  target.SetModelingMatrix(net);
  for (const auto& node : nodes) {
    const auto body = node->GetMeshBody();
    if (!body) continue;
    const OQxMeshData& mesh = body->GetMeshData();
    // Three corners for each facet with nothing shared, as a plain triangle list needs: two facets
    // with a common side give six points, not four.
    std::vector<OgmPoint3d> corners;
    corners.reserve(mesh.TriangleCount() * 3);
    for (uint32_t facet = 0; facet < mesh.TriangleCount(); ++facet) {
      for (const OgmPoint3d& corner : mesh.Triangle(facet)) corners.push_back(corner);
    }
    target.Draw({.kind = HWxPrimitive::kTriangles, .points = corners});
  }
  target.Pop();
}

BBox BoxOfBodyNodes(const ZObRefVect<GJxMeshBodyNode>& nodes, const OgmMatrix3d& net) {
  BBox box;
  for (const auto& node : nodes) {
    if (const auto body = node->GetMeshBody()) box.Extend(body->GetBoundingBox());
  }
  // The boxes are joined in the space of the nodes and transformed once. An empty box goes back
  // untouched, as it has no corners to carry over.
  return box.IsEmpty() ? box : box.Transformed(net);
}

/// Another document's objects go only while it is edited in place from the active one.
// TODO(ZPxSceneDoc::Is3DPrintDoc): never in a document for 3-D printing.
bool CanDeleteIn(const ZObRefBase& object) {
  const ZPxSceneDoc* const doc = QHxDocUtil::DocumentOf(object);
  // An object that belongs to no document may be deleted.
  return !doc || VYxFeatureSelectionUtil::IsWorkedOn(doc);
}

}  // namespace

// Features.

KQxMeshFeatureSelection::KQxMeshFeatureSelection(const ZObRef<WNxMeshFeature>& feature,
                                                 const QLxAbsPath& browserPath, const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(QHxDocUtil::DocumentOf(feature), browserPath), m_feature(feature) {
  // The base constructor for browser paths takes no pick point, so it is set afterwards; the scene
  // path constructor below hands it straight to the base.
  SetClosestPoint(pickPoint);
}

KQxMeshFeatureSelection::KQxMeshFeatureSelection(const ZObRef<WNxMeshFeature>& feature, const GJxScenePath& path,
                                                 const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(QHxDocUtil::DocumentOf(feature), path, pickPoint), m_feature(feature) {}

// Gives null when the target is no mesh feature, and also when the feature has no node in the
// scene.
SmartPtr<HBxSelection> KQxMeshFeatureSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto feature = ZObRef<WNxMeshFeature>::DynamicCast(target.Referent());
  const auto node = feature ? GJxSceneTagMap::Get().GetScene<GJxMeshFeatureNode>(feature) : nullptr;
  if (!node) return nullptr;
  GJxScenePath path(target.Path());
  // The path runs from the outside in, so the group must go on before the feature's node. Without
  // a parent group neither is pushed and the path stays as the target gave it.
  if (const auto group = node->GetParentMeshGroupNode()) {
    path.Push(group);
    path.Push(node);
  }
  return MakeSmart<KQxMeshFeatureSelection>(feature, path, OgmPoint3d());
}

NZxPathedObject KQxMeshFeatureSelection::OnTarget() const {
  // A target needs a scene path, so a selection for which none can be found gives an empty one.
  if (!m_feature || !GetHierPath(typeid(GJxScenePath))) return {};
  return MakeObjectTarget(m_feature, kMeshFeatureType);
}

ZObRefVect<GJxMeshBodyNode> KQxMeshFeatureSelection::GetMeshBodyNodes() const {
  ZObRefVect<GJxMeshBodyNode> nodes;
  AddBodyNodes(m_feature, nodes);
  return nodes;
}

const HBxHierPath* KQxMeshFeatureSelection::GetHierPath(const std::type_info& type) const {
  return GetEitherPath(type, m_feature);
}

bool KQxMeshFeatureSelection::CanDelete() const { return CanDeleteIn(m_feature); }

// Changes nothing on the feature itself: the caller receives a request that holds the feature and
// the new name.
HBxResult KQxMeshFeatureSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameDesignNodeRequest>(m_feature, name);
  return {};
}

// The stored types are those of a fitted point, although Draw and BoundingBox work on whole
// bodies; code that goes by the types alone sees a point.
void KQxMeshFeatureSelection::SetTypes() {
  StoreTypes(EMainType::kPoint, ECurveSubType::kFittedPoint, GeomEnum::kPoint3);
}

// A selection without a feature counts as unhealthy.
bool KQxMeshFeatureSelection::IsHealthy() const { return m_feature && m_feature->IsHealthy(); }

ZObVMeta* KQxMeshFeatureSelection::GetPatient() const { return m_feature.Get(); }

bool KQxMeshFeatureSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KQxMeshFeatureSelection>(&other);
  return same && same->GetDocument() == GetDocument() && same->m_feature == m_feature && GJxSelection::IsEqual(other);
}

bool KQxMeshFeatureSelection::IsComponentOf(const ZPxSelection& other) const { return IsInPart(other); }

void KQxMeshFeatureSelection::Draw(GJxGraphicsContext& context, bool) {
  if (m_feature) DrawBodyNodes(GetMeshBodyNodes(), context, NetXform());
}

// Without a feature the node list is empty, and so is the box.
BBox KQxMeshFeatureSelection::BoundingBox() const { return BoxOfBodyNodes(GetMeshBodyNodes(), NetXform()); }

// Folders.

KQxMeshFolderSelection::KQxMeshFolderSelection(const ZObRef<WNxMeshFolder>& folder, const QLxAbsPath& browserPath)
    : VYxPartSelectionBase(QHxDocUtil::DocumentOf(folder), browserPath), m_folder(folder) {}

KQxMeshFolderSelection::KQxMeshFolderSelection(const ZObRef<WNxMeshFolder>& folder, const GJxScenePath& path,
                                               const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(QHxDocUtil::DocumentOf(folder), path, pickPoint), m_folder(folder) {}

// Unlike a feature, a folder needs no node in the scene here, and the target's path is taken as it
// is with nothing pushed.
SmartPtr<HBxSelection> KQxMeshFolderSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto folder = ZObRef<WNxMeshFolder>::DynamicCast(target.Referent());
  if (!folder) return nullptr;
  return MakeSmart<KQxMeshFolderSelection>(folder, GJxScenePath(target.Path()), OgmPoint3d());
}

NZxPathedObject KQxMeshFolderSelection::OnTarget() const {
  if (!m_folder || !GetHierPath(typeid(GJxScenePath))) return {};
  return MakeObjectTarget(m_folder, kMeshFolderType);
}

ZObRefVect<GJxMeshBodyNode> KQxMeshFolderSelection::GetMeshBodyNodes() const {
  ZObRefVect<GJxMeshBodyNode> nodes;
  if (!m_folder) return nodes;
  // Children that are not mesh features become null in the cast and are ignored by AddBodyNodes.
  // Only direct children are looked at: a folder with two features of three bodies each gives up
  // to six nodes.
  for (const auto& child : m_folder->GetChildren()) AddBodyNodes(ZObRef<WNxMeshFeature>::DynamicCast(child), nodes);
  return nodes;
}

const HBxHierPath* KQxMeshFolderSelection::GetHierPath(const std::type_info& type) const {
  return GetEitherPath(type, m_folder);
}

bool KQxMeshFolderSelection::CanDelete() const { return CanDeleteIn(m_folder); }

HBxResult KQxMeshFolderSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameDesignNodeRequest>(m_folder, name);
  return {};
}

bool KQxMeshFolderSelection::IsHealthy() const { return m_folder && m_folder->IsHealthy(); }

ZObVMeta* KQxMeshFolderSelection::GetPatient() const { return m_folder.Get(); }

// Both must refer to the same folder in the same document; the bodies inside are not compared.
bool KQxMeshFolderSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KQxMeshFolderSelection>(&other);
  return same && same->GetDocument() == GetDocument() && same->m_folder == m_folder && GJxSelection::IsEqual(other);
}

bool KQxMeshFolderSelection::IsComponentOf(const ZPxSelection& other) const { return IsInPart(other); }

void KQxMeshFolderSelection::Draw(GJxGraphicsContext& context, bool) {
  if (m_folder) DrawBodyNodes(GetMeshBodyNodes(), context, NetXform());
}

// A folder without bodies in the scene has an empty box.
BBox KQxMeshFolderSelection::BoundingBox() const { return BoxOfBodyNodes(GetMeshBodyNodes(), NetXform()); }
