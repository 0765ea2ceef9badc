/*
 * Holds one face or edge of a body as a modeller reference that may be passive, and looks it up
 * again through the body node when its geometry is needed. Reset lets go of the live entity and
 * Rebuild finds it again, both working through the originator when there is one. The bounding box
 * is filled in on demand and feeds the hash key, so the two have to change together. Equality,
 * stored targets and retained highlights build on the same reference, body key and path.
 */
#include "src/Scene/Selections/Parts/VYxBodyNodeSelection.h"

#include <bit>

#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxObserverRendering.h"
#include "host/Utility/HBxUtil.h"
#include "src/Scene/Selections/KQxCachedSelInterface.h"
#include "src/Scene/Selections/KQxSelInfoCollector.h"

namespace {

// This is the number in the ZPX_SELECTION line of VYxCacheEdgeSelection. The two must stay alike,
// or SetOriginator turns cached edges away.
constexpr uint32_t kCacheEdgeSelectionType = 344;
constexpr uint32_t kCacheFaceSelectionType = 345;

constexpr double kSamePointDistance = 1e-8;

// Adds up the raw bits of the three coordinates as six 32-bit words, word i shifted left by i so
// that swapped coordinates give different sums. On a little-endian machine (1, 0, 0) gives
// 0x3FF00000 << 1 = 0x7FE00000, while (0, 1, 0) gives 0x3FF00000 << 3, cut to 0xFF800000. Only
// bitwise equal points are sure to agree: 0.0 and -0.0 differ.
uint32_t Hash(const OgmPoint3d& point) {
  uint32_t hash = 0;
  int shift = 0;
  for (const uint32_t word : std::bit_cast<std::array<uint32_t, 6>>(point)) hash += word << shift++;
  return hash;
}

KQxSelBodyInfoCollector::Info BodyInfo(const VYxBodyNodeSelection& selection) {
  return KQxSelBodyInfoCollector::Create(selection)->GetInfo();
}

}  // namespace

VYxBodyNodeSelection::VYxBodyNodeSelection(const VYxEntityPick& pick)
    : VYxPartSelectionBase(pick.document, pick.path, pick.point),
      m_bodyNode(pick.bodyNode),
      m_bodyKey(pick.bodyKey),
      m_entity(pick.entity),
      m_geomType(pick.geomType),
      m_box(pick.box) {}

// Goes through the virtual getters, so a selection from a light-weight scene hands on its real
// path and document.
VYxEntityPick VYxBodyNodeSelection::GetPick() const {
  return {.document = GetDocument(),
          .bodyNode = GetBodyNode(),
          .bodyKey = m_bodyKey,
          .entity = m_entity,
          .geomType = m_geomType,
          .path = GetPath(),
          .point = ClosestPoint()};
}

const GJxBodyDisplayList* VYxBodyNodeSelection::BodyGraphics() const {
  const auto node = GetBodyNode();
  return node ? &node->GetBodyDisplayList() : nullptr;
}

ZObRef<GJxBodyDLEntity> VYxBodyNodeSelection::GetDLEntity() const {
  const auto* const graphics = BodyGraphics();
  return graphics ? graphics->GetEntityItem(m_entity) : nullptr;
}

VYxBodyNodeSelection::EGeomType VYxBodyNodeSelection::GetGeomType() const {
  // The type is kept once known; while it is kUnknown, each call asks the modeller again.
  if (m_geomType == EGeomType::kUnknown) m_geomType = oqx::get_geometry_type(ActiveEntity());
  return m_geomType;
}

const OQxENTITY& VYxBodyNodeSelection::ActiveEntity() const {
  if (!IsActive()) ActivateEntity();
  return m_entity.Entity();
}

void VYxBodyNodeSelection::ActivateEntity() const {
  const auto node = GetBodyNode();
  // A failed search leaves the old reference in place, so that a later call can try again.
  if (const OQxENTITY found = node ? node->Activate(m_entity) : OQxENTITY()) m_entity = found;
}

void VYxBodyNodeSelection::Reset() {
  PassivateEntity();
  // The originator does the rest of the reset. This selection keeps its old node and path until
  // Rebuild overwrites them.
  if (m_originator) return m_originator->Reset();
  if (!dynamic_cast<const KQxCachedSelInterface*>(this)) return;
  // These are found again from the cached path.
  m_bodyNode = nullptr;
  SetPath({});
  SetDocument(nullptr);
}

void VYxBodyNodeSelection::Rebuild() {
  // The node has to be taken over before ActivateEntity below, which searches in whatever
  // GetBodyNode returns.
  if (m_originator) {
    const auto pick = VYxEntityPick::OnBodyNode(m_originator->GetBodyNode(), m_entity, m_originator->GetPath());
    m_bodyNode = pick.bodyNode;
    SetPath(pick.path);
    SetDocument(pick.document);
  }
  ActivateEntity();
}

void VYxBodyNodeSelection::SetBoundingBox(const BBox& box) {
  m_box = box;
  // An empty box always goes with a key of 0, because HashKey works nothing out without a box.
  // That is why the two DefaultBox methods can fill an empty box without clearing the key.
  m_hashKey = 0;
}

void VYxBodyNodeSelection::DefaultBoxToEntity() {
  if (!m_box.IsEmpty()) return;
  // The display item keeps its box, which for a curved face is slow to find.
  const auto item = GetDLEntity();
  m_box = item ? item->BoundingBox() : oqx::get_entity_box(ActiveEntity());
}

void VYxBodyNodeSelection::DefaultBoxToPickPoint() {
  if (m_box.IsEmpty() && !ClosestPoint().isEqualTo(OgmPoint3d::kOrigin)) m_box = BBox(ClosestPoint());
}

void VYxBodyNodeSelection::SetOriginator(GJxSelection* originator) {
  // Anything else, null included, leaves the present originator as it is.
  if (originator && (originator->IsKindOf(kCacheFaceSelectionType) || originator->IsKindOf(kCacheEdgeSelectionType))) {
    m_originator = SelectionCast<VYxBodyNodeSelection>(originator);
  }
}

BBox VYxBodyNodeSelection::GetBodyBBox() const { return BodyInfo(*this).box; }

WNxBody::Type VYxBodyNodeSelection::GetBodyType() const { return BodyInfo(*this).type; }

WNxBody::Use VYxBodyNodeSelection::GetBodyUse() const { return BodyInfo(*this).use; }

bool VYxBodyNodeSelection::IsMultiBody() const { return BodyInfo(*this).isMultiBody; }

uint32_t VYxBodyNodeSelection::HashKey() const {
  // Read once, at the first call in the process. When the variable is defined, every key stays 0.
  static const bool isSwitchedOff = HBxUtil::IsEnvVarDefined(u"OldSelections");
  if (m_hashKey != 0 || isSwitchedOff || m_box.IsEmpty()) return m_hashKey;
  // The transformed box is used, so the same face in two differently placed components normally
  // gets two keys.
  const BBox box = BoundingBox();
  m_hashKey = static_cast<uint32_t>(m_entity.Type()) + (box.IsEmpty() ? 0 : Hash(box.min) + Hash(box.max));
  return m_hashKey;
}

bool VYxBodyNodeSelection::IsSameEntity(const VYxBodyNodeSelection& other) const {
  return m_bodyKey == other.m_bodyKey && m_entity == other.m_entity && GetComponent() == other.GetComponent();
}

bool VYxBodyNodeSelection::IsAtSamePoint(const VYxBodyNodeSelection& other) const {
  return ClosestPoint().distanceTo(other.ClosestPoint()) < kSamePointDistance;
}

NZxPathedObject VYxBodyNodeSelection::MakeEntityTarget(const OQxDualCurrency& entity,
                                                       OQxNZxObject::EInferredType inferred) const {
  const auto node = GetBodyNode();
  // Both the synchronizer and the database come from the node, so without one the target is empty.
  if (!node) return {};
  const OQxSynchronizedDualCurrency following(entity, node->DualCurrencySynchronizer());
  return MakeTarget(ZOb::DatabaseOf(node), MakeSmart<OQxNZxObject>(following, inferred));
}

std::optional<VYxBodyNodeSelection::Retained> VYxBodyNodeSelection::FindRetained(
    const GJxGraphicsContext& context) const {
  auto* const renderer = context.GetObserverRendering();
  // Without a renderer, or without a compiled node for this path, the caller has to draw by
  // itself. The result refers to the renderer and does not own it, so it must not be kept beyond
  // the renderer's life.
  if (!renderer) return std::nullopt;
  const auto node = renderer->GetCompiledNodeList().FindCompiledNodeForPath(GetPath(), GetBodyNode());
  return node ? std::optional(Retained{*renderer, node}) : std::nullopt;
}
