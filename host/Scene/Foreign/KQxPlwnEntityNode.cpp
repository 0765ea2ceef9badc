/*
 * Shows the drawing of an underlay as a tree of display lists. The node follows its generator: a
 * change invalidates the node, and the next build walks the drawing's entities, giving each a list
 * with a proxy of its own and leaves for its geometry and text. Block references nest further
 * lists. Calls to the head of Extra let other code take part in setup, events, rebuilding and
 * teardown.
 */
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Underlays/OZxPlwnUnderlay.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Text/GJxTextStyleManager.h"

ZOB_DEFINE_TRANSIENT(KQxPlwnEntityNode);
ZOB_DEFINE(KQxPlwnTextStyleMgrAttribute);
ZOB_DEFINE(KQxPlwnNodeVisAttribute);

bool KQxPlwnNodeVisAttribute::Governs(const GJxSceneNode& node) const { return node.NodeType() == GJxSceneNode::kUnderlayNode; }

namespace {

// Pairs the generator's class with the function that makes its node, created in the owner's
// segment and added as its child.
const KQxSceneBuilder builder{
    WNxPlwnUnderlayGenerator::_GetMeta(), [](KQxComponentNode& owner, const auto& node) {
      owner.AddChild(ZObNew<KQxPlwnEntityNode>(owner.Segment(), ZObRef<WNxPlwnUnderlayGenerator>::DynamicCast(node)));
    }};

/// Null for a kind of geometry that drawings do not have.
ZObRef<GJxDisplayListItem> AddLeaf(GJxDisplayList& list, const OgmEntity3d& geometry) {
  if (const auto* const point = geometry.as<OgmPosition3d>()) return list.AddNew<GJxDisplayListPoint>(point->point3d());
  if (const auto* const line = geometry.as<OgmLineSeg3d>()) return list.AddNew<GJxDisplayListLine>(*line);
  if (const auto* const arc = geometry.as<OgmCircArc3d>()) {
    // A closed arc becomes a circle item and an open one an arc item; ellipses are split the same
    // way below.
    if (arc->isClosed()) return list.AddNew<GJxDisplayListCircle>(*arc);
    return list.AddNew<GJxDisplayListArc>(*arc);
  }
  if (const auto* const arc = geometry.as<OgmEllipArc3d>()) {
    if (arc->isClosed()) return list.AddNew<GJxDisplayListEllipse>(*arc);
    return list.AddNew<GJxDisplayListEllipArc>(*arc);
  }
  if (const auto* const spline = geometry.as<OgmNurbCurve3d>()) return list.AddNew<GJxDisplayListSpline3d>(*spline);
  const auto* const polyline = geometry.as<OgmPolyline3d>();
  return polyline ? list.AddNew<GJxDisplayListPolyLine>(polyline->controlPoints()) : nullptr;
}

// The whole-ellipse flag needs the closed ellipse to be the entity's single piece of geometry. One
// closed ellipse gets both flags; with a second piece beside it, the entity gets kGeometry alone.
uint32_t FlagsOf(const WNxPlwnEntity& entity) {
  if (entity.kind == WNxPlwnKind::kComplex || entity.kind == WNxPlwnKind::kComplexLeader) return 0;
  const auto* const ellipse =
      entity.geometry.size() == 1 && entity.geometry[0] ? entity.geometry[0]->as<OgmEllipArc3d>() : nullptr;
  return KQxPlwnEntityProxy::kGeometry | (ellipse && ellipse->isClosed() ? KQxPlwnEntityProxy::kWholeEllipse : 0u);
}

// Walks the entities recursively: AddEntities calls AddBlock for a block reference, and AddBlock
// calls AddEntities for the block's content. It keeps a reference to the drawing, which must
// outlive it.
class ListBuilder {
 public:
  explicit ListBuilder(const WNxPlwnDrawing& drawing) : m_drawing(drawing) {}

  void AddEntities(GJxDisplayList& parent, const std::vector<WNxPlwnEntity>& entities) {
    for (const WNxPlwnEntity& entity : entities) {
      GJxDisplayList& list = AddList(parent, entity.kind, new KQxPlwnEntityProxy(entity.handle, FlagsOf(entity)));
      if (entity.kind == WNxPlwnKind::kBlockReference) AddBlock(list, entity);
      for (const auto& geometry : entity.geometry) {
        // Leaves share the proxy of their entity's list, so they all stand for the same entity.
        if (const auto leaf = geometry ? AddLeaf(list, *geometry) : nullptr) leaf->SetModelProxy(list.GetModelProxy());
      }
      if (entity.text.empty()) continue;
      // The text starts where the entity's transform takes the origin and runs along its x axis: a
      // pure shift by (5,2,0) puts it at (5,2,0).
      list.AddNew<GJxDisplayListText>(entity.text, entity.transform * OgmPoint3d(), entity.transform.xAxis())
          ->SetModelProxy(list.GetModelProxy());
    }
  }

 private:
  static GJxDisplayList& AddList(GJxDisplayList& parent, WNxPlwnKind kind, SmartPtr<GJxModelProxy> proxy) {
    GJxDisplayList& list = *parent.AddNew<GJxDisplayList>();
    list.SetItemID(static_cast<int32_t>(kind));
    list.SetModelProxy(std::move(proxy));
    return list;
  }

  void AddBlock(GJxDisplayList& reference, const WNxPlwnEntity& entity) {
    const auto block = m_drawing.blocks.find(entity.block);
    // The insertion fails for a block that is still being entered. If A holds B and B holds A, the
    // inner reference to A gets a list but no content. An unknown block name ends here too.
    if (block == m_drawing.blocks.end() || !m_openBlocks.insert(entity.block).second) return;
    GJxDisplayList& placed = AddList(reference, WNxPlwnKind::kNone, reference.GetModelProxy());
    // The transform goes on a nested list, not on the reference's own, which would also move the
    // geometry and text that AddEntities puts there, and the text has the transform applied
    // already.
    placed.SetTransform(entity.transform);
    AddEntities(AddList(placed, WNxPlwnKind::kBlockContent, new KQxPlwnEntityProxy(entity.block, 0)), block->second);
    // Once closed, the block can be entered again, so several references side by side each get its
    // content.
    m_openBlocks.erase(entity.block);
  }

  const WNxPlwnDrawing& m_drawing;
  /// A block that holds itself is not entered again.
  std::set<std::u16string> m_openBlocks;
};

}  // namespace

// The generator must not be null, as its visibility is read at once. The extras run after
// Initialize has been given the generator.
KQxPlwnEntityNode::KQxPlwnEntityNode(const ZObRef<WNxPlwnUnderlayGenerator>& generator, EPlwnNodeType type)
    : m_type(type) {
  PushAttribute(ZObNew<KQxUserVisibilityAttr>(Segment(), generator->IsVisible()));
  Initialize(generator);
  Extra::Head().InitializeData(*this);
  Extra::Head().SetUpAttributes(*this);
}

ZObRef<WNxPlwnUnderlayGenerator> KQxPlwnEntityNode::GetGenerator() const {
  return ZObRef<WNxPlwnUnderlayGenerator>::DynamicCast(Logical());
}

void KQxPlwnEntityNode::OnInitialize() {
  // The node draws itself anew after each compute of its underlay.
  NotifyOnEventTo(Logical(), ZObEventSet::After(ZObEvent::kChanged), *this);
  // Kept because Erased is handed just a notifier and has to tell the underlay's from others.
  m_generator = ZObSubject(Logical()).Notifier();
  Extra::Head().OnInitialize(*this);
}

void KQxPlwnEntityNode::OnTerminate() { Extra::Head().OnTerminate(*this); }

bool KQxPlwnEntityNode::OnEvent(const ZObEvent& event) {
  // Events of other subjects are left to the extras; one from the underlay itself marks the
  // geometry for rebuilding.
  if (event.SubjectRef() != Logical()) return Extra::Head().OnEvent(*this, event);
  Invalidate(false, kGeometryChanged);
  return true;
}

void KQxPlwnEntityNode::Erased(const ZObNotifier* gone) {
  // The extras are told of any loss, and before the node may destroy itself.
  Extra::Head().Erased(*this);
  // The node goes with its underlay, and not with another object that it follows.
  if (gone == m_generator) Destroy(true);
}

void KQxPlwnEntityNode::BuildDisplayList(GJxDisplayList& list) {
  list.RemoveAll();
  const auto generator = GetGenerator();
  // Without a generator or a source the list stays empty, and the extras are not told of a
  // rebuild.
  if (!generator || !generator->GetSourceId()) return;
  Extra::Head().UpdateCache(*this, kListRebuilt);
  // The leaves keep the drawing's coordinates; this one transform takes them to the owner's.
  list.SetTransform(generator->DrawingToOwner());
  const WNxPlwnDrawing& drawing = generator->GetSourceId()->GetDrawing();
  ListBuilder(drawing).AddEntities(list, drawing.entities);
  // Clipping works on the finished items, so it comes last, and it is skipped when no service is
  // there.
  if (auto* const service = GetStaticInterface<OZxPlwnUnderlay>()) service->ClipPlwnUnderlayDisplayItems(generator);
}
