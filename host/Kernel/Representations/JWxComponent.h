#pragma once

#include <optional>

#include "host/Kernel/Units/OZxUnitUtil.h"

/// A model as a bill of materials sees it.
class JWxComponent {
 public:
  explicit JWxComponent(const ZObRef<PJDxRep>& rep) : m_rep(rep) {}

  /// The model; null for a component that no document holds, such as a virtual one.
  const ZObRef<PJDxRep>& GetRep() const { return m_rep; }

  /// The mass, volume, area or density of all its solids, in its own units; none when it has no solid.
  std::optional<std::u16string> GetMassProperty(OZxUnitUtil::ValueKind kind, uint16_t precision) const;

 private:
  ZObRef<PJDxRep> m_rep;
};
