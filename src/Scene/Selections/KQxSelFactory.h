#pragma once

#include "host/Utility/SmartPtr.h"

class GJxCachedRenderItem;
class GJxSelection;
class GJxSelectionContextBase;
class VYxCacheEdgeMidpointSelection;
class VYxCacheEdgeSelection;
class VYxCacheFaceSelection;
class VYxCacheVertexSelection;

/// Makes, from one picked selection, another that inference asks for. What it makes of a selection in a light-weight
/// scene is again one there, with copies of its own of the pick.
class KQxSelFactory {
 public:
  enum class SelType : uint32_t {
    /// The end of the picked edge nearest to the pick point.
    kVertex = 0,
    kEdgeMidpoint = 1,
    kEdgeVector = 2,
    kFaceNormal = 3,
    /// The plain face under what was picked on it.
    kFace = 4,
    kSketchLineVector = 5,
  };

  KQxSelFactory() = default;
  explicit KQxSelFactory(const GJxSelection* source) : m_source(source) {}

  /// Null when the source cannot give that kind.
  SmartPtr<GJxSelection> Infer(SelType type) const;

 private:
  const GJxSelection* m_source = nullptr;
};

/// Makes the selections of a pick in a light-weight scene from the piece of graphics that it met. Each takes the item
/// over, with a pick context of its own made from `pick`, whose path is the cached one.
class KQxSelCGFactory {
 public:
  static SmartPtr<VYxCacheEdgeSelection> CreateEdge(GJxCachedRenderItem item, const GJxSelectionContextBase& pick);
  static SmartPtr<VYxCacheEdgeMidpointSelection> CreateEdgeMidpoint(GJxCachedRenderItem item,
                                                                   const GJxSelectionContextBase& pick);
  static SmartPtr<VYxCacheFaceSelection> CreateFace(GJxCachedRenderItem item, const GJxSelectionContextBase& pick);
  static SmartPtr<VYxCacheVertexSelection> CreateVertex(bool atStart, GJxCachedRenderItem item,
                                                        const GJxSelectionContextBase& pick);
};
