/*
 * Decides which attribute governs the last node of a scene path, and which attributes are written
 * to a file. `GJxResolveAttribute` walks the stacks along the path and asks each attribute of the
 * wanted kind for its `TargetDepth`, where 0 means that it does not reach the node. Priority and
 * depth then settle which one wins.
 */
#include "host/Scene/GJxAttribute.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/GJxSceneNode.h"

ZOB_DEFINE(GJxAttribute);
ZOB_DEFINE(GJxOccSpecAttribute);
ZOB_DEFINE(GJxAttributeStack);

namespace {

/// The number of nodes of `path` up to the end of `below`, which starts at or under `path[holder]`; 0 if it strays.
size_t DepthOfEnd(const GJxScenePath& below, const GJxScenePath& path, size_t holder) {
  // With a path R, A, B, C and the holder A at 1, both A, B and B alone end at depth 3, while C
  // alone strays and gives 0.
  const size_t start = below.Root() == path[holder] ? holder : holder + 1;
  const size_t end = start + below.Size();
  return end <= path.Size() && std::equal(below.begin(), below.end(), path.begin() + start) ? end : 0;
}

}  // namespace

size_t GJxAttribute::TargetDepth(const GJxScenePath& path, size_t holder) const {
  const bool isForeign = holder > 0 && m_docSpecific && ZOb::DatabaseOf(path[holder]) != ZOb::DatabaseOf(path.Root());
  return isForeign ? 0 : holder + 1;
}

bool GJxOccSpecAttribute::IsSaved() const {
  // One node that cannot persist keeps the whole attribute out of the file, but a target that is
  // merely unresolved does not.
  return GJxAttribute::IsSaved() && std::ranges::all_of(*m_path, [](const ZObRefBase& node) {
           return ZOb::CanPersist(node) || node.IsTargetUnresolved();
         });
}

size_t GJxOccSpecAttribute::TargetDepth(const GJxScenePath& path, size_t holder) const {
  const size_t depth = DepthOfEnd(m_path, path, holder);
  if (depth == 0 || GJxAttribute::TargetDepth(path, holder) == 0) return 0;
  const auto spares = [&](const GJxScenePath& exception) {
    // An empty exception would match at the holder itself and so spare everything the attribute
    // reaches.
    return !exception.IsEmpty() && DepthOfEnd(exception, path, holder) != 0;
  };
  return std::ranges::any_of(m_exceptions, spares) ? 0 : depth;
}

bool GJxAttributeStack::HasSavedAttributes() const {
  return std::ranges::any_of(GetAttributes(), [](const auto& attribute) { return attribute->IsSaved(); });
}

void GJxAttributeStack::Push(SmartPtr<GJxAttribute> attribute) {
  if (attribute) m_attributes.Add(std::move(attribute));
}

void GJxAttributeStack::Save(ZObStream& stream) const {
  Attributes saved = GetAttributes();
  std::erase_if(saved, [](const auto& attribute) { return !attribute->IsSaved(); });
  stream.Write(saved);
}

void GJxAttributeStack::Load(ZObStream& stream) {
  auto loaded = stream.Read<Attributes>();
  // Loops over the stack dereference its entries unchecked, so no null may get in here or through
  // `Push`.
  std::erase(loaded, nullptr);
  m_attributes.Assign(std::move(loaded));
}

GJxResolvedAttribute GJxResolveAttribute(const GJxScenePath& path, const ZObMetaType& kind, size_t minDepth) {
  GJxResolvedAttribute best;
  // From the leaf to the root, so that among equals the one met last wins.
  for (size_t holder = path.Size(); holder-- > 0;) {
    const GJxSceneNode* const node = path[holder].Get();
    if (!node || !node->GetAttributeStack()) continue;
    for (const auto& attribute : node->GetAttributeStack()->GetAttributes()) {
      if (!kind.IsMetaBaseOf(attribute->GetMeta())) continue;
      const size_t depth = attribute->TargetDepth(path, holder);
      if (depth < minDepth) continue;
      // On a path of three nodes, priority 0 at depth 3 beats priority 0 at depth 2, but priority
      // 1 at depth 1 beats both.
      if (!best.attribute ||
          std::pair(attribute->GetPriority(), depth) >= std::pair(best.attribute->GetPriority(), best.depth)) {
        best = {attribute.Get(), depth};
      }
    }
  }
  return best;
}
