/*
 * Draws, compares, stores and rebuilds the selections of add-in graphics: a whole graphics node, a
 * custom body node, or a face, edge or vertex of such a body. OnTarget stores a selection under an
 * object type, and GenerateFromTarget uses that type to choose the class to rebuild, after
 * completing the stored path down to the node. Draw sets the net transform of the path on the draw
 * target, and the display lists then draw in the node's own coordinates. Boxes are likewise
 * gathered in node coordinates and transformed once, at the end.
 */
#include "src/Scene/Selections/CustomGraphics/GJxCustomGraphicsSelections.h"

#include "host/Graphics/HWxDrawTarget.h"
#include "host/Scene/ClientGraphics/GJxCustomGraphicsNodes.h"
#include "host/Scene/ClientGraphics/XVxNZxObject.h"
#include "host/Scene/Components/KQxClientFeatureNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Selections/Features/VYxFeatureSelectionUtil.h"
#include "src/Scene/Selections/KQxSelectionMessages.h"

namespace {

// These numbers link both directions of storage: the OnTarget methods write them, and the
// generator lists and GenerateFromTarget match against them. If one changes, targets stored under
// the old number no longer find their generator.
constexpr NZx::ObjectTypeEnum kGraphicsType = 0x3006100, kBodyType = 0x3015100, kFaceType = 0x3015400,
                              kEdgeType = 0x3015600, kVertexType = 0x301C400;

// Graphics nodes are rebuilt in documents of every kind, their bodies' faces, edges and vertices in all but the last.
const NZxSelectionGenerator graphicsGenerator{
    OZxDocument::kPart | OZxDocument::kAssembly | OZxDocument::kDrawing | OZxDocument::kPresentation,
    {kGraphicsType},
    GJxCustomGraphicsSelection::GenerateFromTarget};
const NZxSelectionGenerator entityGenerator{OZxDocument::kPart | OZxDocument::kAssembly | OZxDocument::kDrawing,
                                            {kEdgeType, kFaceType, kVertexType},
                                            GJxCustomGraphicsSelection::GenerateFromTarget};

/// The marker style in which the points of custom graphics are shown.
constexpr uint32_t kGraphicsMarkerStyle = 43000;
constexpr int32_t kPointMarker = GJxMarkerStyle::kSmallDot, kVertexMarker = GJxMarkerStyle::kLargeDot;
constexpr double kSamePointTolerance = 1e-8;

/// A stored path ends at the component; the graphics lie below it, and each of their nodes has one parent.
GJxScenePath CompletedDownTo(GJxScenePath path, const ZObRef<GJxSceneNode>& node) {
  // Collected from the node upwards. With a path that ends at C and a chain C, F, N, G, this holds
  // G, N, F.
  std::vector<ZObRef<GJxSceneNode>> below;
  // With a null node, or one that is already the top of the path, the loop does not run and the
  // path comes back as it was.
  for (auto at = node; at && at != path.Top();) {
    below.push_back(at);
    at = at->GetParents().empty() ? nullptr : ZObRef<GJxSceneNode>(at->GetParents().front());
    // The parents ran out before the path's top was met, so the node does not hang below it. The
    // path is returned unchanged rather than with a partial chain.
    if (!at) return path;
  }
  // Pushed in reverse, since a path runs from parent to child: G, N, F becomes C, F, N, G.
  for (auto at = below.rbegin(); at != below.rend(); ++at) path.Push(*at);
  return path;
}

/// A box in the node's coordinates, in those of the top document.
BBox InTopDocument(BBox box, const OgmMatrix3d& netXform) {
  // An empty box skips the transform and stays empty, so callers can still tell that there is
  // nothing to show.
  if (!box.IsEmpty()) GJxDataUtil::BBoxTransformBy(box, netXform);
  return box;
}

/// Whether an attribute brings what it is on to the front of the depth range.
bool StartsAtTheFront(const GJxPrimitiveAttr* attribute) {
  // A null attribute also ends here, since the cast of null gives null. Graphics without a depth
  // range therefore do not count as in front.
  const auto* const depth = dynamic_cast<const GJxDepthRangePrimAttr*>(attribute);
  if (!depth) return false;
  const HWxDepthRange range = depth->GetDepthRange();
  // A range of 0 to 0.1 qualifies. The full range of 0 to 1 does not, nor does one that starts
  // behind 0, such as 0.1 to 0.5.
  return range.front == 0.0 && range.back < 1.0;
}

// Draws a marker at the points of the list's point sets and passes over items of other kinds.
void DrawMarkers(const GJxDisplayList& list, GJxGraphicsContext& context) {
  HWxDrawTarget& target = context.GetDrawTarget();
  for (const auto& item : list.GetItemList()) {
    const auto points = ZObRef<GJxDisplayListPointSet>::DynamicCast(item);
    if (!points) continue;
    // Applied before the marker style is read, because the attributes of the point set may change
    // it. The style is put back before they are unapplied, so that they are undone from the state
    // they left.
    points->ApplyAttributes(target, context.GetPrimAttrCtx());
    const uint32_t style = target.GetMarkerStyle();
    if (style != kGraphicsMarkerStyle) target.SetMarkerStyle(kGraphicsMarkerStyle);
    for (const OgmPoint3d& point : points->GetIndexedPoints()) target.DrawMarker2D(point, kPointMarker, 1.0);
    if (style != kGraphicsMarkerStyle) target.SetMarkerStyle(style);
    points->UnApplyAttributes(target, context.GetPrimAttrCtx());
  }
}

}  // namespace

// The graphics node.

GJxCustomGraphicsSelection::GJxCustomGraphicsSelection(const ZObRef<GJxCustomGraphicsGroupDLNode>& node,
                                                       const GJxScenePath& path, const OgmPoint3d& point)
    : GJxSelection(path, point), m_node(node) {}

// Returns null when the target holds no custom graphics object, when the graphics node is gone for
// a graphics target, or when the type is none of those handled here.
SmartPtr<HBxSelection> GJxCustomGraphicsSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const GJxScenePath path(target.Path());
  const auto* const graphics = target.XVxObj();
  if (!graphics) return nullptr;
  if (target.Type() == kGraphicsType) {
    const auto node = graphics->Object();
    if (!node) return nullptr;
    return MakeSmart<GJxCustomGraphicsSelection>(node, CompletedDownTo(path, node), OgmPoint3d());
  }
  // Only the extended object names a body node and an entry of it, which the three entity types
  // need.
  const auto* const body = dynamic_cast<const XVxNZxObjectEx*>(graphics);
  if (!body) return nullptr;
  const auto node = graphics->Object();
  const auto bodyNode = body->BodyRef();
  const auto entity = body->EntityRef();
  // The path is completed to the body node, one step further than for a graphics target.
  const GJxScenePath completed = CompletedDownTo(path, bodyNode);
  switch (target.Type()) {
    case kFaceType:
      return MakeSmart<GJxCustomBodyNodeFaceSelection>(node, bodyNode, entity, completed, OgmPoint3d());
    case kEdgeType:
      return MakeSmart<GJxCustomBodyNodeEdgeSelection>(node, bodyNode, entity, completed, OgmPoint3d());
    case kVertexType:
      // A stored target carries no picker's box, so a rebuilt vertex has an empty one.
      return MakeSmart<GJxCustomBodyNodeVertexSelection>(node, bodyNode, entity, completed, OgmPoint3d(), BBox());
    default:
      return nullptr;
  }
}

// Makes a target for the full path of a group and sends it through the registered generator, so
// the result is the same as for a stored selection. Groups for which no scene selection results
// are left out.
std::vector<SmartPtr<GJxSelection>> GJxCustomGraphicsSelection::GroupsBelow(const GJxScenePath& path,
                                                                            const ZObRef<KQxClientFeatureNode>& node) {
  std::vector<SmartPtr<GJxSelection>> selections;
  if (!node) return selections;
  for (const auto& graphics : node->GetChildrenOfKind<GJxCustomGraphicsNode>()) {
    for (const auto& group : graphics->GetChildrenOfKind<GJxCustomGraphicsGroupDLNode>()) {
      // The stored path is bound to the database of the group it leads to, and is filled by the
      // conversion below.
      NZxPath stored(ZOb::DatabaseOf(group));
      (path + node + graphics + group).ConvertTo(stored);
      const auto made =
          HBxSelection::Generate(NZxPathedObject(std::move(stored), MakeSmart<XVxNZxObject>(group, kGraphicsType)));
      if (auto* const shown = SelectionCast<GJxSelection>(made.Get())) selections.emplace_back(shown);
    }
  }
  return selections;
}

std::u16string GJxCustomGraphicsSelection::GetTypeName() const {
  if (m_node && !m_node->GetName().empty()) return m_node->GetName();
  return GetTypeNameString(kCustomGraphicsSelectionName);
}

bool GJxCustomGraphicsSelection::IsEqual(const ZPxSelection& other) const {
  // A selection whose node is gone is equal to nothing, not even to itself.
  return m_node && other.IsKindOf(SelectionTypeID()) && GJxSelection::IsEqual(other);
}

NZxPathedObject GJxCustomGraphicsSelection::MakeGraphicsTarget(const ZObRefBase& referent,
                                                               SmartPtr<NZxObject> object) const {
  // The database is read from the referent, so the test for a missing one has to come first.
  return referent ? MakeTarget(ZOb::DatabaseOf(referent), std::move(object)) : NZxPathedObject();
}

NZxPathedObject GJxCustomGraphicsSelection::OnTarget() const {
  return MakeGraphicsTarget(m_node, MakeSmart<XVxNZxObject>(m_node, kGraphicsType));
}

void GJxCustomGraphicsSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  if (!m_node) return;
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  // OnDraw sets no net transform for the display list and relies on the scope above. The highlight
  // flag is passed as `markers`, so points get their markers only in a highlight.
  OnDraw(context, highlight);
}

void GJxCustomGraphicsSelection::OnDraw(GJxGraphicsContext& context, bool markers) {
  const GJxScenePath& path = GetPath();
  // The last two nodes of the path are the graphics node and its group. For C, F, N, G the holder
  // is F, whose visibility decides, and the text styles come from N.
  const GJxScenePath holder = path.Trimmed(2);
  if (!holder.IsEmpty() && !KQxUserVisibilityAttr::IsNodeUserVisible(holder.Top())) return;
  const auto graphics = path.Size() >= 2 ? ZObRef<GJxCustomGraphicsNode>::DynamicCast(path[path.Size() - 2]) : nullptr;
  const auto textStyles = graphics ? graphics->GetTextStyleManager() : nullptr;
  if (!m_node) return;
  GJxPrimAttrCtx& attributes = context.GetPrimAttrCtx();
  const GJxTextStyleManagerPrimAttr fonts(textStyles, GJxPrimitiveAttr::kDefaultPriority);
  // Pushed only when there is a style manager, and popped at the end under the same condition. A
  // return added between the two would leave the context with a pointer or entry for an attribute
  // that is gone.
  if (textStyles) attributes.Push(fonts);

  const auto list = m_node->GetDisplayList();
  list->Draw(context, attributes);
  if (IsShowingMarkers(markers, list)) DrawMarkers(*list, context);
  for (const auto& body : m_node->GetChildrenOfKind<GJxCustomBodyNode>()) {
    // A scope for one body, so that the outline style does not carry over to what is drawn next.
    const HWxStateScope state(context.GetDrawTarget());
    VYxFeatureSelectionUtil::SetOutlineStyle(context.GetDrawTarget(), NetXform());
    body->GetBodyDisplayList().DrawEdges(context);
  }
  if (textStyles) attributes.Pop();
}

bool GJxCustomGraphicsSelection::IsShowingMarkers(bool markers, const ZObRef<GJxDisplayList>& list) const {
  return markers && list && (list->GetFlags() & GJxDisplayListItem::kShowsMarkers);
}

bool GJxCustomGraphicsSelection::IsBurnThrough() const {
  if (!m_node) return false;
  const auto& items = m_node->GetDisplayList()->GetItemList();
  const auto bodies = m_node->GetChildrenOfKind<GJxCustomBodyNode>();
  // Items and bodies must all pass, and one without a depth range fails the whole. A node with
  // neither items nor bodies passes, as there is nothing to fail.
  return std::ranges::all_of(items,
                             [](const auto& item) {
                               return StartsAtTheFront(item->template FindAttribute<GJxDepthRangePrimAttr>());
                             }) &&
         std::ranges::all_of(bodies, [](const ZObRef<GJxCustomBodyNode>& body) {
           return StartsAtTheFront(
               body->FindAttribute(GJxCustomBodyNode::kBodyAttributes, GJxPrimitiveAttrType::kDepthRange));
         });
}

BBox GJxCustomGraphicsSelection::BoundingBox() const {
  if (!m_node) return {};
  BBox box = m_node->GetDisplayList()->BoundingBox();
  for (const auto& body : m_node->GetChildrenOfKind<GJxCustomBodyNode>()) {
    box.Extend(body->GetBodyDisplayList().GetBoundingBox());
  }
  return InTopDocument(box, NetXform());
}

// The custom body node.

GJxCustomBodyNodeSelection::GJxCustomBodyNodeSelection(const ZObRef<GJxCustomGraphicsGroupDLNode>& node,
                                                       const ZObRef<GJxCustomBodyNode>& body, const GJxScenePath& path,
                                                       const OgmPoint3d& point)
    : GJxCustomGraphicsSelection(node, path, point), m_body(body) {}

bool GJxCustomBodyNodeSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<GJxCustomBodyNodeSelection>(&other);
  // Calls the comparison of GJxSelection directly, past that of the graphics selection, so a
  // missing graphics node does not make two body selections unequal.
  return same && same->m_body == m_body && GJxSelection::IsEqual(other);
}

NZxPathedObject GJxCustomBodyNodeSelection::MakeBodyTarget(const ZObRef<GJxBodyDLEntity>& entity,
                                                           NZx::ObjectTypeEnum type) const {
  const auto node = GetCustomNode();
  // The body node is the referent here: the target is empty when the body is gone, but is still
  // made when only the graphics node is.
  return MakeGraphicsTarget(
      m_body, MakeSmart<XVxNZxObjectEx>(node ? node : ZObRef<GJxCustomGraphicsGroupDLNode>(), m_body, entity, type));
}

// kBodyType is in neither generator's list.
NZxPathedObject GJxCustomBodyNodeSelection::OnTarget() const { return MakeBodyTarget(nullptr, kBodyType); }

void GJxCustomBodyNodeSelection::DrawInBodyNode(GJxGraphicsContext& context,
                                                const std::function<void(GJxBodyDisplayList&)>& draw) const {
  if (!m_body) return;
  // The scope lasts while `draw` runs, so the callback works under the node's transform.
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  draw(m_body->GetBodyDisplayList());
}

void GJxCustomBodyNodeSelection::Draw(GJxGraphicsContext& context, bool) {
  DrawInBodyNode(context, [&](GJxBodyDisplayList& list) {
    VYxFeatureSelectionUtil::SetOutlineStyle(context.GetDrawTarget(), NetXform());
    list.DrawEdges(context);
  });
}

BBox GJxCustomBodyNodeSelection::BoundingBox() const {
  return m_body ? InTopDocument(m_body->GetBodyDisplayList().GetBoundingBox(), NetXform()) : BBox();
}

// The faces, edges and vertices of a custom body node.

GJxCustomBodyNodeEntitySelection::GJxCustomBodyNodeEntitySelection(const ZObRef<GJxCustomGraphicsGroupDLNode>& node,
                                                                   const ZObRef<GJxCustomBodyNode>& body,
                                                                   const ZObRef<GJxBodyDLEntity>& entity,
                                                                   const GJxScenePath& path, const OgmPoint3d& point)
    : GJxCustomBodyNodeSelection(node, body, path, point), m_entity(entity) {}

bool GJxCustomBodyNodeEntitySelection::IsEqual(const ZPxSelection& other) const {
  // This class has no selection type of its own, hence the plain dynamic_cast. The kind test on
  // the next line is what keeps a face from equalling an edge.
  const auto* const same = dynamic_cast<const GJxCustomBodyNodeEntitySelection*>(&other);
  return same && other.IsKindOf(GetSelectionType()) && same->m_entity == m_entity &&
         GJxCustomBodyNodeSelection::IsEqual(other);
}

BBox GJxCustomBodyNodeEntitySelection::BoundingBox() const {
  return m_entity ? InTopDocument(m_entity->BoundingBox(), NetXform()) : BBox();
}

NZx::ObjectTypeEnum GJxCustomBodyNodeEdgeSelection::EntityType() const { return kEdgeType; }

void GJxCustomBodyNodeEdgeSelection::Draw(GJxGraphicsContext& context, bool) {
  // Tested before drawing, because the callback dereferences the entity; DrawInBodyNode checks
  // only the body node.
  if (!GetEntity()) return;
  DrawInBodyNode(context, [&](GJxBodyDisplayList& list) {
    context.GetDrawTarget().SetLineStyle(KQxHighlightUtil::ThickLineStyle());
    list.DrawEdge(GetEntity()->GetEntity(), context);
  });
}

NZx::ObjectTypeEnum GJxCustomBodyNodeFaceSelection::EntityType() const { return kFaceType; }

void GJxCustomBodyNodeFaceSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!GetEntity()) return;
  DrawInBodyNode(context, [&](GJxBodyDisplayList& list) { list.DrawFace(GetEntity()->GetEntity(), context); });
}

NZx::ObjectTypeEnum GJxCustomBodyNodeVertexSelection::EntityType() const { return kVertexType; }

bool GJxCustomBodyNodeVertexSelection::IsEqual(const ZPxSelection& other) const {
  // The distance must be below the tolerance: points 5e-9 apart are the same, points 2e-8 apart
  // are not.
  return GJxCustomBodyNodeEntitySelection::IsEqual(other) &&
         ClosestPoint().distanceTo(other.ClosestPoint()) < kSamePointTolerance;
}

void GJxCustomBodyNodeVertexSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!GetEntity()) return;
  // The display list is not used. The marker goes at the picked point, under the body node's
  // transform.
  DrawInBodyNode(context, [&](GJxBodyDisplayList&) {
    context.UseDefaultMarkerStyles();
    context.GetDrawTarget().DrawMarker2D(ClosestPoint(), kVertexMarker, 1.0);
  });
}

// Takes the box given at construction instead of the entity's own, which the base class would use.
BBox GJxCustomBodyNodeVertexSelection::BoundingBox() const { return InTopDocument(m_box, NetXform()); }
