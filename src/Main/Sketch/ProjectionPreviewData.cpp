// The preview of a projection: each curve of the sketch, and each point that no curve uses, is swept along the sketch's
// normal and cut with the targets, and the edges and points of the cuts are drawn under the part.

#include "src/Main/Sketch/ProjectionPreviewData.h"

#include <algorithm>

#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxMultiBody.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Main/Geometry/Sketch3dProjectData.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Main/Scenes/RollUtil.h"

// The node is only a home for the preview's display list. It is created and destroyed by
// ProjectionPreviewData, which hangs it under the part's component node.
ZOB_DEFINE_TRANSIENT(ProjectionPreviewDisplayListNode);

namespace {

/// What the preview marks each point of a cut with is this much larger than a plain point.
constexpr float kPointScale = 4.0f;

/// By the reference of the node, which, unlike its address, is never that of another node.
using Registry = std::map<ZObRef<KVxSketchNode>, std::unique_ptr<ProjectionPreviewData>>;

// The one registry that the static methods share, built on the first call. It owns the previews:
// erasing an entry runs the preview's destructor, which takes its node out of the scene.
Registry& GetPreviewDataMap() {
  static Registry registry;
  return registry;
}

/// Lets go of the previews of nodes that were deleted without being terminated, as with their document.
void DropPreviewsOfDeletedNodes() {
  // A reference tests false once its node is gone. The preview is then destroyed as usual, because
  // Release looks at the component node and the preview node and not at the sketch node.
  std::erase_if(GetPreviewDataMap(), [](const auto& entry) { return !entry.first; });
}

// Asks for the part's own scene node first and falls back on the one its document gives. The
// result may be null, and the constructor then makes no preview node.
ZObRef<KQxComponentNode> ComponentNodeOf(const ZObRef<WNxPart>& part) {
  if (const auto node = SceneOf<KQxComponentNode>(part)) return node;
  return KQxSceneNodeUtil::GetCompNodeOf(ZPxSceneDoc::Of(part));
}

/// The path of the active document down to the component node; empty when the node is not at its top.
GJxScenePath PathToComponent(const ZObRef<KQxComponentNode>& component) {
  // With no active document, no root or no component the path is empty, and the constructor then
  // leaves out the step that makes the preview visible.
  const ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  const ZObRef<GJxGroupNode> root = active ? active->GetSceneRoot() : nullptr;
  if (!root || !component) return {};
  if (root == component) return {component};
  if (component->HasParent(root)) return {root, component};
  return {};
}

/// A wire of the geometry, in model space, for each kind that is projected; null for the others.
OQxBODY CurveWire(const WNxSketchOccGeom& geometry) {
  // The tagged curve holds a bare pointer to the shape, so the shape has to stay alive until the
  // wire is built. A failed build gives the same null body as a geometry without a curve.
  const auto shape = WNxICurve2(geometry).AllocOgmCurve3d();
  if (!shape) return {};
  const OQxTaggedCurve curve{shape.get(), 0};
  OQxBODY wire;
  if (!oqx::build_wire({&curve, 1}, wire).IsOk()) return {};
  return wire;
}

// ProjectGeometry asks this only after it has removed the old items, so a curve that becomes
// construction geometry loses its preview at its next update.
bool IsProjected(const WNxGeometry2& geometry) {
  using Kind = WNxGeometry::GeomEnum;
  const Kind kind = geometry.GetGeometryEnum();
  return kind != Kind::kHandle2 && kind != Kind::kArcHandle2 && !geometry.IsGeomFlagOn(WNxGeometry::kConstructionFlag);
}

/// The cut of the wire swept along `normal` with the target; null when it misses or fails, without telling the user.
OQxBODY Cut(const OQxBODY& wire, const OgmVector3d& normal, const ProjectionPreviewData::Target& target) {
  // An empty face list stands for the whole body, so it is replaced by all the faces of the body
  // here.
  const std::vector<OQxFACE> faces = target.faces.empty() ? oqx::get_all_faces(target.body) : target.faces;
  HBxResultSuspendUserMessages quiet;
  OQxBODY cut;
  // The sweep is given a copy, since ProjectGeometry cuts the same wire with each target in turn.
  if (!oqx::sweep_intersect(oqx::copy_body(wire), normal, faces, cut).IsOk()) return {};
  // A sweep can succeed and still yield nothing; with neither edges nor vertices it counts as a
  // miss.
  if (oqx::get_all_edges(cut).empty() && oqx::get_all_vertices(cut).empty()) return {};
  return cut;
}

/// A planar sheet of the work plane, ten times as large as the part around the origin.
OQxBODY ToolBodyOf(const WNxPlane& plane, const WNxPart& part, OQxPartition& partition) {
  // The two extra points make the box at least one unit long on each axis, so a flat or tiny part
  // still gets a sheet of some size. A part from (0, 0, 0) to (10, 4, 2) has its centre at (5, 2,
  // 1) and a reach of (50, 20, 10), so the tool box runs from (-45, -18, -9) to (55, 22, 11).
  BBox box = part.GetBounds();
  box.Extend(OgmPoint3d(0, 0, 0));
  box.Extend(OgmPoint3d(1, 1, 1));
  const OgmPoint3d centre = box.Center();
  const OgmVector3d reach = box.Diagonal() * 5;
  BBox tool(centre - reach, centre + reach);
  tool.Normalize();
  return WNxSketchUtil3d::GetToolBodyFromWorkPlane(plane.GetPlane(), tool, partition);
}

}  // namespace

// Nothing is projected here. The call only settles the targets and invalidates the sketch node,
// whose display then asks for the projection.
void ProjectionPreviewData::CreateProjectionPreviewData(ZPxSceneDoc& doc, KVxSketchNode& node,
                                                        const Sketch3dProjectData* data) {
  const auto part = ZObRef<WNxPart>::DynamicCast(doc.GetComponent());
  if (!part) return;
  DropPreviewsOfDeletedNodes();
  if (auto* const existing = GetProjectionPreviewData(node)) {
    // The existing preview keeps its node in the scene; only its targets are replaced.
    existing->InitializeProjectionTargets(data);
  } else {
    GetPreviewDataMap()[ZObRef<KVxSketchNode>(&node)] = std::make_unique<ProjectionPreviewData>(part, data);
  }
  node.Invalidate(false, GJxSceneNode::kGeometryChanged);
}

// Erasing the entry destroys the preview, and with it its node. A sketch node without a preview is
// left as it is.
void ProjectionPreviewData::DestroyProjectionPreviewData(const KVxSketchNode& node) {
  GetPreviewDataMap().erase(ZObRef<KVxSketchNode>(&node));
}

// Without a preview this does nothing, so a sketch's display can call it without asking first; the
// same holds for the incremental update.
void ProjectionPreviewData::ProjectionPreviewForAllSketchGeometry(KVxSketchNode& node) {
  if (auto* const preview = GetProjectionPreviewData(node)) preview->DoProjectionPreviewForAllSketchGeometry(node);
}

void ProjectionPreviewData::ProjectionPreviewIncrementalUpdate(KVxSketchNode& node,
                                                               const std::vector<WNxSketchOccGeom>& geometries) {
  if (auto* const preview = GetProjectionPreviewData(node)) {
    preview->DoProjectionPreviewIncrementalUpdate(node, geometries);
  }
}

// The registry keeps ownership. The pointer stays good while other entries come and go, but not
// past the erasing of its own.
ProjectionPreviewData* ProjectionPreviewData::GetProjectionPreviewData(const KVxSketchNode& node) {
  const auto found = GetPreviewDataMap().find(ZObRef<KVxSketchNode>(&node));
  return found == GetPreviewDataMap().end() ? nullptr : found->second.get();
}

// Without a component node there is no preview node either. The targets are still set, but
// ShouldShowPreview stays false and nothing is projected.
ProjectionPreviewData::ProjectionPreviewData(ZObRef<WNxPart> part, const Sketch3dProjectData* data)
    : m_part(part), m_componentNode(ComponentNodeOf(part)) {
  if (m_componentNode) {
    m_previewNode = ZObNew<ProjectionPreviewDisplayListNode>(m_componentNode->Segment());
    m_componentNode->AddChild(m_previewNode);
    const auto list = m_previewNode->GetDisplayList();
    list->PushAttribute(new GJxColorSchemeColorMaterialPrimAttr(ZPxColorScheme::kReferenceCurve));
    list->PushAttribute(new GJxColorSchemeLineStylePrimAttr({HWxLineStyle::kSolid, 1}, ZPxColorScheme::kThickLine));
    if (GJxScenePath path = PathToComponent(m_componentNode); !path.IsEmpty()) {
      // The path ends at the component so far; the preview node has to be its last element to be
      // the occurrence that is made visible.
      path.Push(m_previewNode);
      KQxSceneNodeUtil::MakeNodeOccurenceVisible(m_previewNode, path, {true, false, false, true});
    }
  }
  InitializeProjectionTargets(data);
}

// The copied item lists refer to the same display items in the same node, so projecting through a
// copy redraws the original's preview.
ProjectionPreviewData::ProjectionPreviewData(const ProjectionPreviewData& other)
    : m_part(other.m_part),
      m_componentNode(other.m_componentNode),
      m_previewNode(other.m_previewNode),
      m_targets(other.m_targets),
      m_items(other.m_items),
      m_ownsNode(false) {
  for (Target& target : m_targets) target.ownsBody = false;
}

ProjectionPreviewData& ProjectionPreviewData::operator=(const ProjectionPreviewData& other) {
  // Without this test, assigning a preview to itself would release its node, items and targets
  // before they were copied.
  if (this == &other) return *this;
  // This must come before the members are overwritten: Release needs the old node and the old
  // m_ownsNode to take the old node out of the scene.
  Release();
  m_part = other.m_part;
  m_componentNode = other.m_componentNode;
  m_previewNode = other.m_previewNode;
  m_targets = other.m_targets;
  m_items = other.m_items;
  m_ownsNode = false;
  for (Target& target : m_targets) target.ownsBody = false;
  return *this;
}

ProjectionPreviewData::~ProjectionPreviewData() { Release(); }

// Runs from the destructor and from assignment. The node leaves its parent before it is destroyed,
// and its reference is then cleared, so that a second call finds no node to remove.
void ProjectionPreviewData::Release() {
  if (m_ownsNode && m_previewNode) {
    if (m_componentNode) m_componentNode->RemoveChild(m_previewNode);
    m_previewNode->Destroy(true);
  }
  m_previewNode = nullptr;
  m_items.clear();
  ClearProjectionTargets();
}

ZObRefVect<GJxDisplayListItem> ProjectionPreviewData::GetItems(const WNxSketchOccGeom& geometry) const {
  const auto found = m_items.find(geometry);
  return found == m_items.end() ? ZObRefVect<GJxDisplayListItem>() : found->second;
}

// Builds one target for each body named by faces or quilts, then one for each work plane. The old
// targets go first, so null data leaves none.
void ProjectionPreviewData::InitializeProjectionTargets(const Sketch3dProjectData* data) {
  ClearProjectionTargets();
  if (!data) return;
  // The pointer leads into m_targets and is only good until the next push_back, so both loops use
  // it at once.
  const auto targetOf = [this](const OQxBODY& body) {
    const auto found = std::ranges::find(m_targets, body, &Target::body);
    return found == m_targets.end() ? nullptr : &*found;
  };
  for (const OQxFACE& face : data->GetFaces()) {
    if (!face) continue;
    const OQxBODY body = oqx::get_owner_entity(face);
    // Faces are grouped by body: faces 1 and 2 of body A and face 3 of body B give two targets, A
    // with two faces and B with one.
    if (Target* const target = targetOf(body)) {
      target->faces.push_back(face);
    } else {
      m_targets.push_back({body, {face}, false});
    }
  }
  // In a rolled-back part the bodies are looked up by node id in this map, and ids that it lacks
  // are skipped. Otherwise the quilts supply their bodies themselves.
  const BodyDataMap rolled = data->GetIsRolledBack() ? RollUtil::GetShapeBodyFromRolledPart(m_part) : BodyDataMap();
  for (const auto& reference : data->GetQuilts()) {
    if (!reference) continue;
    std::vector<OQxBODY> bodies;
    if (data->GetIsRolledBack()) {
      const auto multi = ZObRef<WNxMultiBody>::DynamicCast(reference);
      const std::vector<uint32_t> ids = multi ? multi->GetWrapperNodeIds() : std::vector{reference->GetNodeId()};
      for (const uint32_t id : ids) {
        if (const auto found = rolled.find(id); found != rolled.end()) bodies.push_back(found->second.body);
      }
    } else {
      bodies = reference->GetModelerBodies();
    }
    for (const OQxBODY& body : bodies) {
      if (!body) continue;
      if (Target* const target = targetOf(body)) {
        // The whole body takes in the faces picked before, so their list is emptied. This is why
        // quilts come after faces: in the other order, a face added to an empty list would narrow
        // the whole body down to that face.
        target->faces.clear();
      } else {
        m_targets.push_back({body, {}, false});
      }
    }
  }
  // The tool bodies are built in the partition of the first target, or in the active one when
  // there is no target yet or it has no partition.
  OQxPartition* const found = m_targets.empty() ? nullptr : oqx::PartitionOf(m_targets.front().body);
  OQxPartition& partition = found ? *found : OQxPartition::Active();
  for (const auto& plane : data->GetWorkplanes()) {
    if (!plane || !m_part) continue;
    if (const OQxBODY tool = ToolBodyOf(*plane, *m_part, partition)) m_targets.push_back({tool, {}, true});
  }
}

void ProjectionPreviewData::ClearProjectionTargets() {
  // A body goes with its last handle: dropping the target lets a tool body go, and leaves one that a copy shares.
  m_targets.clear();
}

// Both projecting methods rely on this test: once it holds, they use the sketch and the preview
// node without checking them again.
bool ProjectionPreviewData::ShouldShowPreview(const KVxSketchNode& node) const {
  const auto sketch = node.GetSketch();
  return sketch && sketch->IsActive() && !m_targets.empty() && m_previewNode;
}

void ProjectionPreviewData::DoProjectionPreviewForAllSketchGeometry(KVxSketchNode& node) {
  if (!ShouldShowPreview(node)) return;
  // The list and the map are emptied together, as RemoveDisplayListItemsForGeom expects each item
  // in the map to be in the list.
  m_previewNode->GetDisplayList()->RemoveAll();
  m_items.clear();
  const std::vector<WNxSketchOccGeom> geometries = node.GetSketch()->GetAllSketchOccGeoms();
  if (geometries.empty()) {
    // Returning here skips DoProjectionPreview, so the emptied list has to be announced
    // separately.
    m_previewNode->Invalidate(false, GJxSceneNode::kGeometryChanged);
    return;
  }
  DoProjectionPreview(geometries, node.GetSketch()->GetNormal());
}

// Only the given geometries are cut again; the items of the others stay in the list.
void ProjectionPreviewData::DoProjectionPreviewIncrementalUpdate(KVxSketchNode& node,
                                                                 const std::vector<WNxSketchOccGeom>& geometries) {
  if (ShouldShowPreview(node)) DoProjectionPreview(geometries, node.GetSketch()->GetNormal());
}

void ProjectionPreviewData::DoProjectionPreview(const std::vector<WNxSketchOccGeom>& geometries,
                                                const OgmVector3d& normal) {
  const auto list = m_previewNode->GetDisplayList();
  for (const WNxSketchOccGeom& geometry : geometries) ProjectGeometry(geometry, normal, *list);
  m_previewNode->Invalidate(false, GJxSceneNode::kGeometryChanged);
}

void ProjectionPreviewData::RemoveDisplayListItemsForGeom(const WNxSketchOccGeom& geometry, GJxDisplayList& list) {
  const auto found = m_items.find(geometry);
  if (found == m_items.end()) return;
  // The items leave the list before the entry goes, since the entry holds the references by which
  // they are found.
  for (const auto& item : found->second) list.Remove(item);
  m_items.erase(found);
}

void ProjectionPreviewData::ProjectGeometry(const WNxSketchOccGeom& geometry, const OgmVector3d& normal,
                                            GJxDisplayList& list) {
  // This comes before the tests below, so that geometry which is gone or no longer projected also
  // loses its old items.
  RemoveDisplayListItemsForGeom(geometry, list);
  if (!geometry || !IsProjected(*geometry.GetGeometry())) return;
  OQxBODY curveWire, pointWire;
  if (geometry.GetGeometry().IsKindOf<WNxCurve2>()) {
    curveWire = CurveWire(geometry);
  } else if (const WNxIPoint2 point(geometry); point && point.GetAllCurveUses().empty()) {
    pointWire = oqx::create_sphere(point.GetPosition3d());
  }
  ZObRefVect<GJxDisplayListItem> items;
  for (const Target& target : m_targets) {
    const OQxBODY cut = curveWire ? Cut(curveWire, normal, target) : OQxBODY();
    for (const OQxEDGE& edge : cut ? oqx::get_all_edges(cut) : std::vector<OQxEDGE>()) {
      const auto shape = oqx::make_curve3d(edge);
      if (const auto item = shape ? GJxDisplayListBuilder::GenItem(list, *shape) : nullptr) items.push_back(item);
    }
  }
  for (const Target& target : m_targets) {
    const OQxBODY cut = pointWire ? Cut(pointWire, normal, target) : OQxBODY();
    for (const OQxVERTEX& vertex : cut ? oqx::get_all_vertices(cut) : std::vector<OQxVERTEX>()) {
      const auto item = GJxDisplayListBuilder::GenItemPoint(list, oqx::get_position(vertex), -1);
      item->SetScaleFactor(kPointScale);
      items.push_back(item);
    }
  }
  // Geometry that missed all targets gets no entry; GetItems then returns an empty list for it.
  if (!items.empty()) m_items[geometry] = std::move(items);
}
