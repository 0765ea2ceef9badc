/*
 * Highlights a component shown from light-weight graphics with a wire box, and converts between
 * its scene path and its browser path. A pick in the scene takes the top of its path as the node;
 * a pick in the browser starts with an occurrence and finds the node when a scene path is asked
 * for. A missing path is made on request and kept. The box is built at the first draw, in the
 * node's coordinates, and later draws only place it anew.
 */
#include "src/Scene/Selections/Browser/GJxCachedGraphicsSceneNodeSelection.h"

#include "host/Browser/QLxDocManager.h"
#include "host/Browser/QLxEntry.h"
#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Cached/KqSmCachedGraphicsUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"
#include "host/Scene/Components/KqSmPathUtil.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"
#include "src/Main/Scenes/KQxPathUtil.h"

namespace {

/// Lets the library know the cached nodes of the host. Picking them needs nothing of it.
class GJxCachedGraphicsSceneNodeEx : public GJxCachedGraphicsSceneNode::Extra {
 public:
  bool IsKestrale() const override { return true; }
  void Select(GJxCachedGraphicsSceneNode*, GJxSelectionContextBase*) override {}
  void SetSelector(GJxCachedGraphicsSceneNode*) override {}
};

const GJxCachedGraphicsSceneNodeEx extension;

ZPxSceneDoc* DocumentOf(const QLxAbsPath& path) { return ZPxSceneDoc::Of(path.Arrangement()); }

ZPxSceneDoc* SceneDocOf(const ZObRef<WNxComponentInstance>& instance) {
  const auto rep = instance ? instance->RefdRep() : nullptr;
  return rep ? rep->SceneDoc() : nullptr;
}

}  // namespace

GJxCachedGraphicsSceneNodeSelection::GJxCachedGraphicsSceneNodeSelection(const GJxScenePath& path,
                                                                         const OgmPoint3d& pickPoint)
    : KQxDocSelection(path, pickPoint) {
  InitializeSceneNode();
}

GJxCachedGraphicsSceneNodeSelection::GJxCachedGraphicsSceneNodeSelection(const QLxAbsPath& browserPath,
                                                                         const PJDxPassiveOccPath& occurrence)
    : KQxDocSelection(browserPath), m_occurrence(occurrence) {}

GJxCachedGraphicsSceneNodeSelection::~GJxCachedGraphicsSceneNodeSelection() { ZOb::Delete(m_boxList); }

bool GJxCachedGraphicsSceneNodeSelection::InitializeSceneNode() {
  if (!GetPath().IsValid()) return false;
  m_node = GetPath().Top();
  return bool(m_node);
}

bool GJxCachedGraphicsSceneNodeSelection::InitializeSceneNode(const QLxAbsPath& browserPath,
                                                              const PJDxPassiveOccPath& occurrence) {
  if (m_node) return true;
  const ZPxSceneDoc* const doc = DocumentOf(browserPath);
  const auto sceneRoot = doc ? doc->GetSceneRoot() : nullptr;
  if (!sceneRoot) return false;
  // With no node id the host gives the node that stands for the whole occurrence.
  m_node = KqSmCachedGraphicsUtil::GetCachedGraphicsBodyNode(sceneRoot, occurrence, 0);
  // A selection that finds no node has nothing to stand for.
  return bool(m_node);
}

bool GJxCachedGraphicsSceneNodeSelection::BuildScenePathFromBrowserPath(const QLxAbsPath& browserPath,
                                                                        GJxScenePath* path) const {
  if (!DocumentOf(browserPath) || !path) return false;
  QLxAbsPath parent = browserPath;
  // The last browser entry is the component itself; in the scene path its place is taken by the
  // cached node pushed below.
  parent.Pop();
  const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
  *path = paths ? paths->ToScenePath(parent) : GJxScenePath();
  auto& self = const_cast<GJxCachedGraphicsSceneNodeSelection&>(*this);
  // On failure the output already holds the parent's path without a node, so callers must go by
  // the result.
  const bool found = self.InitializeSceneNode(browserPath, m_occurrence);
  if (found) path->Push(m_node);
  return found;
}

const HBxHierPath* GJxCachedGraphicsSceneNodeSelection::GetHierPath(const std::type_info& type) const {
  if (type == typeid(GJxScenePath)) {
    // Built into a local first, so that a failed search leaves the stored path as it was and the
    // next request tries again.
    if (!GetPath().IsValid()) {
      GJxScenePath built;
      if (!BuildScenePathFromBrowserPath(m_browserPath, &built)) return nullptr;
      SetPath(std::move(built));
    }
    return GJxSelection::GetHierPath(type);
  }
  if (type != typeid(QLxAbsPath)) return nullptr;
  // Worked out once and then kept; while the conversion gives nothing, it is tried again at each
  // request.
  if (!m_browserPath.IsValid()) {
    const ZPxSceneDoc* const doc = GetPath().IsEmpty() ? nullptr : ZPxSceneDoc::Of(GetPath().Root());
    if (!doc) return nullptr;
    // The browser knows the real occurrence that the cached node stands for.
    const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
    const WNxOccurrencePath occurrence = KqSmPathUtil::PathToPath(GetPath()).ActiveOccPath(doc->GetComponent());
    if (paths && !occurrence.empty()) m_browserPath = paths->ToBrowserPath(occurrence);
  }
  return m_browserPath.IsValid() ? &m_browserPath : nullptr;
}

ZPxSceneDoc* GJxCachedGraphicsSceneNodeSelection::GetDocument() const {
  // A browser entry settles the answer: when its subject is no component instance, or has no
  // representation, the result is null and the cached node is not tried.
  if (m_browserPath.IsValid() && m_browserPath.Entry()) {
    const auto instance = ZObRef<WNxComponentInstance>::DynamicCast(m_browserPath.Entry()->Subject());
    return SceneDocOf(instance);
  }
  if (!m_node.IsKindOf<VYxCachedGraphicsBodyNode>()) return nullptr;
  const auto owner = ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(
      ZObRef<VYxCachedGraphicsBodyNode>::DynamicCast(m_node)->GetOwnerNode());
  return owner ? SceneDocOf(owner->GetPJDxInstance()) : nullptr;
}

bool GJxCachedGraphicsSceneNodeSelection::GetOccurrence(WNxOccurrencePath& occurrence) const {
  // Only the browser constructor sets the occurrence, so a selection made from a scene path gets
  // false here.
  if (!GetPath().IsValid() || m_occurrence.empty()) return false;
  return KQxCachedGraphicsUtil::GetOccurrencePath(ZObRef<ZJxAssmNode>::DynamicCast(GetPath().Root()), m_occurrence,
                                                  occurrence);
}

BBox GJxCachedGraphicsSceneNodeSelection::BoundingBox() const {
  // Read from the node once; an empty box counts as not read yet and is asked for again.
  if (m_node && m_displayBox.IsEmpty()) m_displayBox = m_node->BoundingBox();
  return m_displayBox;
}

bool GJxCachedGraphicsSceneNodeSelection::ConstructDisplayBox() {
  m_displayBox = m_node ? m_node->BoundingBox() : BBox();
  const bool empty = m_displayBox.IsEmpty();
  // For an empty box both corners are the same default point, so the twelve lines have no length.
  const OgmPoint3d lo = empty ? OgmPoint3d() : m_displayBox.min, hi = empty ? OgmPoint3d() : m_displayBox.max;
  // The new list is put in place before the old one is deleted, so the member never refers to a
  // deleted list.
  ZOb::Delete(std::exchange(m_boxList, ZObNew<GJxDisplayList>(ZOb::TransientSegment(ZOb::ETransacted::kYes))));
  if (!m_boxList) return false;
  // Each flag picks the low (0) or high (1) value of its axis: with lo (0, 0, 0) and hi (2, 3, 4),
  // corner(1, 0, 1) is (2, 0, 4).
  const auto corner = [&](int x, int y, int z) {
    return OgmPoint3d(x ? hi.x : lo.x, y ? hi.y : lo.y, z ? hi.z : lo.z);
  };
  // The face at the low z, that at the high z, and the four edges between them.
  constexpr int kEdges[12][6] = {{0, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 1, 0}, {1, 1, 0, 0, 1, 0}, {0, 1, 0, 0, 0, 0},
                                 {0, 0, 1, 1, 0, 1}, {1, 0, 1, 1, 1, 1}, {1, 1, 1, 0, 1, 1}, {0, 1, 1, 0, 0, 1},
                                 {0, 0, 0, 0, 0, 1}, {1, 0, 0, 1, 0, 1}, {0, 1, 0, 0, 1, 1}, {1, 1, 0, 1, 1, 1}};
  // A row holds the flags of a line's two ends: in a box from (0, 0, 0) to (2, 3, 4), the row {1,
  // 1, 0, 1, 1, 1} runs from (2, 3, 0) to (2, 3, 4).
  for (const auto& edge : kEdges) {
    m_boxList->Add(ZObNew<GJxDisplayListLine>(ZOb::SegmentOf(m_boxList), corner(edge[0], edge[1], edge[2]),
                                              corner(edge[3], edge[4], edge[5])),
                   0);
  }
  return true;
}

void GJxCachedGraphicsSceneNodeSelection::Draw(GJxGraphicsContext& context, bool) {
  // A browser pick has no node, and so draws nothing, until one has been looked up.
  if (!m_node) return;
  GJxPrimAttrCtx attributes = context.GetPrimAttrCtx();
  // Read at each draw, since the lines stay in the node's coordinates and only the transform moves
  // them.
  m_nodeMatrix = m_node->Matrix();
  if (!m_boxList && !ConstructDisplayBox()) return;
  m_boxList->SetTransform(m_nodeMatrix);
  m_boxList->OnDraw(context, attributes);
}
