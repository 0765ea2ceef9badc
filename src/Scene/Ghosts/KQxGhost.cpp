#include "src/Scene/Ghosts/KQxGhost.h"

#include "host/Database/ZObDefine.h"
#include "host/Foundation/OZxDocument.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

ZOB_DEFINE_TRANSIENT(KQxGhostGroupNode);
ZOB_DEFINE_TRANSIENT(KQxGhostNode);
ZOB_DEFINE_TRANSIENT(KQxGhostBBoxNode);

namespace {

constexpr int32_t kLookPriority = GJxPrimitiveAttr::kHighlightPriority;

/// The look of a part document: its part's own colour, else the default of its rendering styles.
ZObRef<ZPxRenderingStyle> RenderingStyleOf(const ZPxSceneDoc& doc, const VYxPartNode* part) {
  if (part) {
    if (const auto attribute = part->FindAttribute<VYxPartDrawAttr>(); attribute && attribute->GetRenderingStyle()) {
      return attribute->GetRenderingStyle();
    }
  }
  const auto styles = NZxLocalStylesManager::Of(doc.GetZObDb());
  const auto collection = styles ? styles->FindCollection(NZxStylesManager::c_RenderingCollection) : nullptr;
  return collection ? ZObRef<ZPxRenderingStyle>::DynamicCast(collection->GetDefaultStyle()) : nullptr;
}

void Delete(const ZObRef<GJxSceneNode>& node) { ZOb::Delete(node); }

}  // namespace

// Nodes.

bool KQxGhostNode::Build() {
  if (m_created) return true;
  if (!m_graphics->IsInitialized()) return false;
  m_created = true;
  if (!RefreshGhostNode()) {
    m_created = false;
    return false;
  }
  BuildDisplayList(ListToBuild());
  return true;
}

void KQxGhostNode::BuildDisplayList(GJxDisplayList& list) {
  auto& bodies = static_cast<GJxBodyDisplayList&>(list);
  bodies.ClearAll();
  if (m_body && m_body->GetModelerBody()) bodies.AddBody(m_body->GetModelerBody());
  ApplyLook(bodies);
}

void KQxGhostNode::ApplyLook(GJxBodyDisplayList& list) const {
  if (m_graphics->IsEdgeColorSet()) list.SetEdgeColor(m_graphics->GetEdgesColor(), kLookPriority);
  list.SetFaceMaterial(m_graphics->GetMaterialStyle(), kLookPriority);
}

bool KQxGhostNode::RefreshGhostNode() {
  if (!m_created || !m_body) return false;
  if (IsDisplayListValid()) ApplyLook(GetBodyDisplayList());
  OgmMatrix3d transform = m_graphics->GetXform();
  if (m_body->GetType() != WNxBody::Type::kSolid && m_graphics->IsMirrored()) {
    transform = transform * OgmMatrix3d::mirroring({}, OgmVector3d::kZAxis);
  }
  m_matrix = transform * m_body->Matrix();
  return true;
}

void KQxGhostNode::Render(GJxRenderContext& context) {
  if (!m_created) return GJxBodyDLNode::Render(context);
  if (!m_graphics->IsVisible()) return;
  GJxGraphicsContext& graphics = context.Graphics();
  const GJxGraphicsContext::StyleScope faces(graphics, GJxRenderStyle::kFaces, m_graphics->AreFacesShown());
  const GJxGraphicsContext::StyleScope silhouettes(graphics, GJxRenderStyle::kSilhouettes,
                                                   m_graphics->AreSilhouettesShown());
  const GJxGraphicsContext::StyleScope edges(graphics, GJxRenderStyle::kEdges, m_graphics->AreEdgesShown());
  if (m_graphics->AreSilhouettesShown()) {
    const auto attributes = GetBodyDisplayList().Edges().GetAttributes();
    if (auto* const color = attributes ? attributes->Find<GJxColorMaterialPrimAttr>() : nullptr) {
      color->SetColor(m_graphics->GetSilhouettesColor());
    }
  }
  GJxBodyDLNode::Render(context);
}

bool KQxGhostBBoxNode::RefreshGhostBBoxNode() {
  if (!m_created || !m_graphics) return false;
  if (m_graphics->IsEdgeColorSet()) {
    SetEdgeColor(m_graphics->AreSilhouettesShown() ? m_graphics->GetSilhouettesColor() : m_graphics->GetEdgesColor());
  }
  SetFaceMaterial(m_graphics->GetMaterialStyle());
  SetMatrix(m_graphics->GetXform());
  return true;
}

void KQxGhostBBoxNode::Render(GJxRenderContext& context) {
  if (m_created && m_graphics && m_graphics->IsVisible()) GJxDisplayListNode::Render(context);
}

// Graphics.

KQxGhostGraphics::KQxGhostGraphics(uint32_t id, const ZObRef<KQxGhostGroupNode>& group, const WNxOccurrencePath& path,
                                   bool owned, BodyType bodyType)
    : m_group(group), m_path(path), m_bodyType(bodyType), m_id(id), m_owned(owned) {}

KQxGhostGraphics::~KQxGhostGraphics() {
  // Whoever deletes it, and whatever its state, it leaves its manager's set once and only here.
  if (m_group && m_group->GetManager()) {
    m_group->GetManager()->Forget(this);
  } else {
    RemoveGhostNodes(false);
  }
}

void KQxGhostGraphics::SetEdgesColor(const HWxColor& color) {
  if (m_edgeColorSet && m_edgeColor == color) return;
  m_edgeColor = color;
  m_edgeColorSet = true;
  m_dirty = true;
}

void KQxGhostGraphics::AddNode(const ZObRef<GJxSceneNode>& node) {
  m_nodes.push_back(node);
  m_group->AddChild(node);
}

void KQxGhostGraphics::RemoveGhostNodes(bool invalidate) {
  if (!m_initialized) return;
  const bool had = !m_nodes.empty();
  for (const auto& node : m_nodes) {
    if (m_group) m_group->RemoveChild(node);
    Delete(node);
  }
  m_nodes.clear();
  if (had && invalidate && m_group) m_group->Invalidate(true, GJxSceneNode::kItemsRemoved);
  m_initialized = false;
}

bool KQxGhostGraphics::Refresh() {
  if (!m_initialized && !Initialize(m_bodyType)) return false;
  if (!m_dirty) return true;
  bool refreshed = true;
  for (const auto& node : m_nodes) {
    if (const auto ghost = ZObRef<KQxGhostNode>::DynamicCast(node)) {
      refreshed &= ghost->RefreshGhostNode();
    } else if (const auto box = ZObRef<KQxGhostBBoxNode>::DynamicCast(node)) {
      refreshed &= box->RefreshGhostBBoxNode();
    }
    node->Invalidate(true, GJxSceneNode::kGeometryChanged);
  }
  m_dirty = false;
  return refreshed;
}

bool KQxGhostGraphics::Initialize(BodyType bodyType) {
  if (m_initialized) {
    if (bodyType == m_bodyType) return true;
    RemoveGhostNodes(false);
  }
  m_bodyType = bodyType;
  if (m_path.empty() || !m_group) return false;
  const EPJDxTargetStatus status = WNxOccurrence(m_path).TargetStatus();
  const bool loaded = status == EPJDxTargetStatus::kSelf || status == EPJDxTargetStatus::kLoaded;
  m_initialized = loaded ? InitializeLoaded() : InitializeUnloaded();
  return m_initialized;
}

bool KQxGhostGraphics::InitializeLoaded() {
  const auto component = m_path.GetComponent();
  const auto rep = PJDx::RepOf(component);
  ZPxSceneDoc* const doc = rep ? rep->SceneDoc() : nullptr;
  if (!doc) return false;
  m_documentType = rep->DocumentType();
  if (m_documentType != OZxDocument::kPart) return false;

  m_instanceNode = GJxSceneTagMap::Get().GetScene<ZJxComponentInstanceNode>(m_path.back());
  m_componentNode = m_instanceNode ? ZObRef<VYxPartNode>::DynamicCast(m_instanceNode->GetComponentNode()) : nullptr;
  if (!m_componentNode) return false;
  const auto style = RenderingStyleOf(*doc, m_componentNode.Get());
  if (!style) return false;
  m_material = style->GetRenderAttributes();
  if (!Path2Path(&m_scenePath, &m_transform)) return false;

  m_initialized = true;
  for (const auto& body : m_componentNode->GetBodyNodes()) {
    const auto shown = m_bodyType == kOwnBodies ? body : FindOverrideBodyNode(body);
    if (!shown || (!shown->IsActive() && !shown->IsVisible())) continue;
    const auto ghost = ZObNew<KQxGhostNode>(m_group->Segment(), this, shown);
    if (ghost->Build()) {
      AddNode(ghost);
    } else {
      Delete(ghost);
    }
  }
  return true;
}

bool KQxGhostGraphics::InitializeUnloaded() {
  if (!Path2Path(nullptr, &m_transform)) return false;
  const auto rep = m_path.back()->RefdRep();
  const PJDxDocument* const document = rep ? rep->Document() : nullptr;
  if (!document) return false;
  const BBox extent = document->LastSavedBBox();
  const auto box = ZObNew<KQxGhostBBoxNode>(ZOb::TransientSegment(), this);
  m_initialized = true;
  box->SetCreated(box->Create(extent, OgmMatrix3d()));
  if (!box->IsCreated() || !box->RefreshGhostBBoxNode()) {
    Delete(box);
    m_initialized = false;
    return false;
  }
  AddNode(box);
  return true;
}

bool KQxGhostGraphics::Path2Path(GJxScenePath* scenePath, OgmMatrix3d* transform) const {
  if (m_path.empty()) return false;
  if (scenePath) scenePath->Clear();
  const GJxSceneTagMap& tags = GJxSceneTagMap::Get();
  const auto assembly = m_path.front()->GetAssembly();
  const auto top = assembly ? tags.GetScene<KQxComponentNode>(assembly) : nullptr;
  if (!top) return false;
  if (scenePath) scenePath->Push(top);
  if (transform) *transform = OgmMatrix3d();
  for (const auto& instance : m_path) {
    const auto node = tags.GetScene<ZJxComponentInstanceNode>(instance);
    if (!node) return false;
    if (scenePath) {
      // Through the patterns and elements that the instance lies in.
      scenePath->Append(node->RelativePath());
      if (const auto instanced = node->InstancedNode()) scenePath->Push(instanced);
    }
    if (transform) *transform = *transform * node->Matrix();
  }
  return true;
}

ZObRef<VYxBodyNode> KQxGhostGraphics::FindOverrideBodyNode(const ZObRef<VYxBodyNode>& body) const {
  // TODO(GJxEditTargetAttr): for bodies of the edit target, the first assembly on the path supplies the path of its
  // edit target, whose nodes are passed over; the host does not mark edit targets in the scene.
  for (const auto& node : m_scenePath) {
    const auto assembly = ZObRef<ZJxAssmNode>::DynamicCast(node);
    if (!assembly || !assembly->GetAttributeStack()) continue;
    for (const auto& attribute : assembly->FindAttributes<ZJxNodeOverrideAttribute>()) {
      const GJxScenePath& path = attribute->GetOccurrencePath();
      if (!path.IsValid() || path.Top() != body) continue;
      // Read from their ends, the path without the body agrees with the graphics' scene path.
      const GJxScenePath above = path.Trimmed(path.Size() - 1);
      const size_t shorter = std::min(above.Size(), m_scenePath.Size());
      bool agrees = true;
      for (size_t k = 1; k <= shorter && agrees; ++k) {
        agrees = above[above.Size() - k] == m_scenePath[m_scenePath.Size() - k];
      }
      if (!agrees) continue;
      const auto shown = ZObRef<VYxBodyNode>::DynamicCast(attribute->GetOverrideNode());
      return shown ? shown : body;
    }
  }
  return body;
}

// Manager.

bool KQxGhostMgr::Initialize() {
  if (m_initialized) return true;
  m_root = m_doc ? m_doc->GetSceneRoot() : nullptr;
  if (!m_root) return false;
  m_group = ZObNew<KQxGhostGroupNode>(ZOb::TransientSegment(), this, m_root);
  if (!m_group) return false;
  m_root->AddChild(m_group);
  KQxSceneNodeUtil::MakeNodeOccurenceVisible(m_group, {m_root, m_group},
                                             {.occurrence = true, .child = false, .transient = true});
  m_initialized = true;
  return true;
}

bool KQxGhostMgr::Destroy() {
  if (!m_initialized) return true;
  if (!m_graphics.empty()) {
    const auto graphics = std::move(m_graphics);
    m_graphics.clear();
    for (KQxGhostGraphics* const each : graphics) {
      each->RemoveGhostNodes(true);
      if (each->IsOwnedByManager()) Delete(each);
    }
    m_group->Invalidate(true, GJxSceneNode::kItemsRemoved);
  }
  KQxSceneNodeUtil::RemoveOccurenceVisibilityAttribute(m_group, KQxSceneNodeUtil::RootRefresh::kDirty);
  if (m_root) m_root->RemoveChild(m_group);
  ZOb::Delete(m_group);
  m_group = nullptr;
  m_initialized = false;
  return true;
}

KQxGhostGraphics* KQxGhostMgr::CreateGraphics(const WNxOccurrencePath& path, bool owned,
                                              KQxGhostGraphics::BodyType bodyType) {
  if (!m_initialized) return nullptr;
  auto* const graphics = new KQxGhostGraphics(m_nextId++, m_group, path, owned, bodyType);
  m_graphics.insert(graphics);
  return graphics;
}

bool KQxGhostMgr::RemoveGraphics(KQxGhostGraphics* graphics) {
  if (!graphics) return false;
  if (m_deleting) return true;
  if (!graphics->GetGroupNode() || graphics->GetGroupNode()->GetManager() != this || !m_graphics.contains(graphics)) {
    return false;
  }
  graphics->RemoveGhostNodes(true);
  m_graphics.erase(graphics);
  if (graphics->IsOwnedByManager()) Delete(graphics);
  return true;
}

void KQxGhostMgr::Forget(KQxGhostGraphics* graphics) {
  if (m_deleting || !m_graphics.contains(graphics)) return;
  graphics->RemoveGhostNodes(true);
  m_graphics.erase(graphics);
}

void KQxGhostMgr::Delete(KQxGhostGraphics* graphics) {
  m_deleting = true;
  delete graphics;
  m_deleting = false;
}

bool KQxGhostMgr::Invalidate(bool) {
  if (!m_initialized) return false;
  bool refreshed = true;
  for (KQxGhostGraphics* const graphics : m_graphics) refreshed &= graphics->Refresh();
  // Views redraw by themselves once the nodes they show have been invalidated.
  return refreshed;
}
