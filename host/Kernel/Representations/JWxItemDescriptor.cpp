/*
 * Gathers components by recursion: an item's own come first, then each child's whole subtree in
 * child order, with repeats kept.
 */
#include "host/Kernel/Representations/JWxItemDescriptor.h"

std::vector<JWxComponent> JWxItemDescriptor::GetComponents(bool allLevels) const {
  std::vector<JWxComponent> components = m_components;
  if (!allLevels) return components;
  for (const auto& child : m_children) {
    const auto below = child.GetComponents(true);
    components.insert(components.end(), below.begin(), below.end());
  }
  return components;
}
