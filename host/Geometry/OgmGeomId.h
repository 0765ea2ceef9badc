#pragma once

#include <cstdint>

#include "host/Geometry/OgmPoint3d.h"

/// How a transcript finds a face, edge or vertex of a body again: its place in the body's order, the number of
/// its persistent name, the middle of its box, and its type. See ZPxEntityIds.h.
struct OgmGeomId {
  static constexpr std::int32_t kNoIndex = -1;

  std::int32_t index = kNoIndex;
  std::int32_t subIndex = 0;
  OgmPoint3d point;
  std::uint32_t flag = 0;

  constexpr bool IsValid() const { return index != kNoIndex; }
  constexpr bool operator==(const OgmGeomId&) const = default;
};

using _GeomId = OgmGeomId;

void ZObExchange(ZObStream& stream, OgmGeomId& id);
