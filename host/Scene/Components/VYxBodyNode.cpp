/*
 * Holds the shapes of a body for display, and answers for its edges, colour and opacity. Shapes
 * are fetched on demand: `GetModelerBodies` goes through `Activate`, which has the `Extra` chain
 * supply them, while `SetModelerBodies` stores them and moves the synchronizer along. Dropping the
 * graphics of an active node fetches them anew. A surrogate is given its shapes when made, and a
 * node that has a surrogate leaves drawing and bounds to it.
 */
#include "host/Scene/Components/VYxBodyNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/Outlines/VYxBodyOutline.h"

ZOB_DEFINE_TRANSIENT(VYxBodyNode);

namespace {
constexpr float kTranslucentAlpha = 0.4f;
}

bool VYxBodyNode::Extra::SetVisibility(VYxBodyNode& node, const ZObRef<WNxNode>&, bool visible, bool) {
  const auto attribute = KQxUserVisibilityAttr::FindVisibilityAttr(node);
  if (!attribute) return false;
  attribute->SetVisibility(visible);
  attribute->SetPriority(visible ? GJxVisibilityPriority::kUserShown : GJxVisibilityPriority::kUserHidden);
  node.Invalidate(false, kAttributesChanged);
  return true;
}

VYxBodyNode::VYxBodyNode(const ZObRef<VYxPartNode>& part, const ZObRef<WNxBody>& body, bool visible, SubType subType)
    : m_part(part), m_body(body), m_subType(subType) {
  PushAttribute(ZObNew<KQxUserVisibilityAttr>(Segment(), visible));
  // The visibility attribute is pushed before this, so the extras find it in place.
  Extra::Head().CtorInit(*this);
  Extra::Head().OpacityInit(*this);
  Initialize(body);
}

VYxBodyNode::VYxBodyNode(const ZObRef<VYxPartNode>& part, const VYxBodyNode& source, std::vector<OQxBODY> shapes,
                         SubType subType)
    : m_part(part),
      m_body(source.m_body),
      m_subType(subType),
      m_type(source.m_type),
      m_use(source.m_use),
      m_isSurrogate(true) {
  SetNodeId(source.GetNodeId());
  SetNodeIds(source.m_nodeIds, source.m_multiBody);
  // This marks the node active, so `Activate` does not ask the extras for the body's present
  // shapes.
  SetModelerBodies(std::move(shapes));
  PushAttribute(ZObNew<KQxUserVisibilityAttr>(Segment()));
  PushAttribute(ZObNew<KQxOpacityAttr>(Segment(), source.IsOpaque()));
}

VYxBodyNode::~VYxBodyNode() = default;

void VYxBodyNode::SetTypeAndUse(WNxBody::Type type, WNxBody::Use use) {
  m_type = type;
  m_use = use;
}

void VYxBodyNode::SetNodeIds(std::vector<uint32_t> ids, bool multiBody) {
  m_nodeIds = std::move(ids);
  m_multiBody = multiBody;
}

uint32_t VYxBodyNode::GetNodeId(const OQxBODY& shape) const {
  const auto& shapes = GetModelerBodies();
  // A shape that is not found gives `shapes.size()`, and a shape may lack an id: with 3 shapes and
  // 2 ids, index 2 also yields `kNoNodeId`.
  const size_t index = std::ranges::find(shapes, shape) - shapes.begin();
  return index < std::min(shapes.size(), m_nodeIds.size()) ? m_nodeIds[index] : WNxNode::kNoNodeId;
}

void VYxBodyNode::Activate() const {
  if (!m_active) Extra::Head().GetModelerBody(const_cast<VYxBodyNode&>(*this));
}

bool VYxBodyNode::ActivatedEntitiesAreOK() const {
  return std::ranges::all_of(m_faceEdges, [this](const auto& entry) {
    return entry.first && std::ranges::count(GetModelerBodies(), oqx::get_body(entry.first)) > 0;
  });
}

const std::vector<OQxBODY>& VYxBodyNode::GetModelerBodies() const {
  Activate();
  return m_shapes;
}

OQxBODY VYxBodyNode::GetModelerBody() const {
  for (const OQxBODY& shape : GetModelerBodies()) {
    if (shape) return shape;
  }
  return {};
}

void VYxBodyNode::SetModelerBodies(std::vector<OQxBODY> shapes) {
  m_shapes = std::move(shapes);
  m_active = true;
  // `GetModelerBody` calls `Activate`, so `m_active` must be true by now, or the extras would be
  // asked for shapes again from within. The synchronizer gets the first shape that is not null, or
  // null.
  m_synchronizer->SetBody(GetModelerBody());
}

OQxENTITY VYxBodyNode::Activate(const OQxDualCurrency& entity) const {
  const auto& shapes = GetModelerBodies();
  // An entity that still lies in one of the shapes is returned as it is. Otherwise its type and id
  // are looked up shape by shape, and the first match wins.
  if (entity.IsActive() && std::ranges::count(shapes, oqx::get_body(entity.Entity()))) return entity.Entity();
  for (const OQxBODY& shape : shapes) {
    if (const OQxENTITY found = oqx::find_entity_by_id(shape, entity.Type(), entity.Id())) return found;
  }
  return {};
}

std::weak_ptr<const OQxDualCurrencySynchronizer> VYxBodyNode::DualCurrencySynchronizer() const {
  Activate();
  return m_synchronizer;
}

void VYxBodyNode::PopulateBodyDL() { BuildDisplayList(ListToBuild()); }

void VYxBodyNode::BuildDisplayList(GJxDisplayList& list) {
  // Both belong to the list being replaced, so they are emptied before the extras fill the new
  // one.
  m_faceEdges.clear();
  m_decalTextures.clear();
  Extra::Head().PopulateBodyDL(*this, static_cast<GJxBodyDisplayList&>(list));
}

void VYxBodyNode::DropGraphics() {
  GJxBodyDLNode::DropGraphics();
  if (m_outline) m_outline->Update();
  // A surrogate keeps its earlier shapes, as the extras would supply the body's present ones. An
  // inactive node fetches its shapes on first use.
  if (m_isSurrogate || !m_active) return;
  // At once, for the sake of the references that follow the synchronizer.
  m_active = false;
  Activate();
}

std::vector<OQxEDGE> VYxBodyNode::GetFaceEdges(const OQxDualCurrency& face) const {
  const auto item = GetBodyDL().GetEntityItem(face);
  const auto found = item ? m_faceEdges.find(OQxFACE(item->GetEntity())) : m_faceEdges.end();
  // Edges recorded as 1, 2, 3 come back as 3, 2, 1. A face without an item or without recorded
  // edges gives an empty vector.
  return found == m_faceEdges.end() ? std::vector<OQxEDGE>()
                                    : std::vector(found->second.rbegin(), found->second.rend());
}

void VYxBodyNode::DrawEdges(const OQxDualCurrency& face, GJxGraphicsContext& graphics) const {
  for (const OQxEDGE& edge : GetFaceEdges(face)) DrawEdge(edge, graphics);
}

VYxBodyOutline& VYxBodyNode::EnsureBodyOutline() {
  if (!m_outline) m_outline = std::make_unique<VYxBodyOutline>(m_body);
  return *m_outline;
}

bool VYxBodyNode::IsOpaque() const {
  const auto attribute = FindAttribute<KQxOpacityAttr>();
  // Without the attribute, only a construction surface is translucent.
  return attribute ? attribute->IsOpaque() : !IsConstructionSurface();
}

ZObRef<ZPxRenderingStyle> VYxBodyNode::GetColor() const {
  const auto attribute = FindAttribute<VYxPartDrawAttr>();
  return attribute ? attribute->GetRenderingStyle() : nullptr;
}

void VYxBodyNode::SetColor(const ZObRef<ZPxRenderingStyle>& style) {
  // A style changes the attribute in place, or pushes one of priority 1 if there is none; a null
  // style removes them all.
  if (const auto attribute = FindAttribute<VYxPartDrawAttr>(); attribute && style) {
    attribute->SetRenderingStyle(style);
  } else if (style) {
    EnsureAttributeStack().Push(ZObNew<VYxPartDrawAttr>(Segment(), style, 1));
  } else {
    EnsureAttributeStack().RemoveAll<VYxPartDrawAttr>();
  }
  Invalidate(false, kAttributesChanged);
}

void VYxBodyNode::SetSurrogateNode(const ZObRef<VYxBodyNode>& surrogate) {
  m_surrogate = surrogate;
  Invalidate(false, kItemsAdded);
}

void VYxBodyNode::SetSurrogateBodyDL(std::vector<OQxBODY> shapes) {
  // This must come first: a geometry change can make the node take its body's shapes again, which
  // would replace the ones given here.
  Invalidate(false, kGeometryChanged);
  SetModelerBodies(std::move(shapes));
}

BBox VYxBodyNode::BoundingBox(const GJxSceneContext* context) const {
  return m_surrogate ? m_surrogate->BoundingBox(context) : GJxBodyDLNode::BoundingBox(context);
}

void VYxBodyNode::Render(GJxRenderContext& context) {
  if (m_surrogate) return m_surrogate->Render(context);
  HWxDrawTarget& target = context.Graphics().GetDrawTarget();
  const HWxStateScope scope(target);
  if (!IsOpaque()) target.SetAlphaFactor(kTranslucentAlpha);
  GJxBodyDLNode::Render(context);
}
