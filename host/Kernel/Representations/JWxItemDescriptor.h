#pragma once

#include <vector>

#include "host/Kernel/Representations/JWxComponent.h"

/// How an item of a bill of materials takes part in it.
class JWxItemState {
 public:
  /// As the bill of materials numbers them.
  enum EType : uint32_t { kNormal = 0, kPart = 1, kAssembly = 2, kVirtual = 3 };

  explicit JWxItemState(EType type = kNormal) : m_type(type) {}

  EType Type() const { return m_type; }

 private:
  EType m_type;
};

/// An item of a bill of materials: the components that it counts, and the items below it.
class JWxItemDescriptor {
 public:
  explicit JWxItemDescriptor(std::vector<JWxComponent> components, JWxItemState state = JWxItemState(),
                             bool rolled = false, std::vector<JWxItemDescriptor> children = {})
      : m_components(std::move(components)), m_state(state), m_rolled(rolled), m_children(std::move(children)) {}

  /// Whether the item stands for several rows that were merged into it.
  bool IsRolled() const { return m_rolled; }
  const JWxItemState& GetState() const { return m_state; }
  /// Its own components, and with `allLevels` those of the items below it after them, depth first.
  std::vector<JWxComponent> GetComponents(bool allLevels) const;

 private:
  std::vector<JWxComponent> m_components;
  JWxItemState m_state;
  bool m_rolled;
  std::vector<JWxItemDescriptor> m_children;
};
