#pragma once

#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/GJxDisplayListNode.h"

/// Adds the twelve triangles of the cube from the origin to (1, 1, 1).
inline ZObRef<GJxDisplayListMesh> AddCube(GJxDisplayList& list) {
  return GJxDisplayListBuilder::GenItemMesh(
      list, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
      {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7});
}
