#pragma once

#include <map>

#include "host/Graphics/HWxColor.h"
#include "host/Graphics/HWxLineStyle.h"
#include "host/Scene/GJxScenePath.h"

class GJxSelection;

/// The occurrences of nodes whose graphics a renderer keeps from one frame to the next.
class GJxCompiledNodeList {
 public:
  /// `retained` draws the occurrence: the top of the path, or a node that is shown in its place.
  void Add(const GJxScenePath& path, const ZObRef<GJxSceneNode>& retained) { m_retained[path] = retained; }
  /// The retained node of an occurrence, or null.
  ZObRef<GJxSceneNode> Find(const GJxScenePath& path) const;
  /// The same; failing that, `node` if it is retained for an occurrence below `path` or beside its top.
  ZObRef<GJxSceneNode> FindCompiledNodeForPath(const GJxScenePath& path, const ZObRef<GJxSceneNode>& node) const;

 private:
  std::map<GJxScenePath, ZObRef<GJxSceneNode>> m_retained;
};

/// What a renderer that keeps its graphics attaches to a graphics context. Selections then draw nothing, but tell it
/// which faces and edges of those graphics to highlight.
class GJxGCAttachedObserverRenderingContext {
 public:
  enum EStyle : uint32_t {
    kFilled = 1,
    kLine = 2,
    kOutlined = 4,
    kWithoutDepthTest = 16,
  };

  struct Highlight {
    ZObRef<GJxSceneNode> retained;
    const GJxSelection* selection;
    /// Of the face or the edge.
    uint32_t entityId;
    uint32_t style;
    /// Without one, the renderer chooses.
    std::optional<HWxColor> color;
    HWxLineStyle lineStyle;
  };

  /// The list must outlive this.
  explicit GJxGCAttachedObserverRenderingContext(const GJxCompiledNodeList& nodes) : m_nodes(nodes) {}

  const GJxCompiledNodeList& GetCompiledNodeList() const { return m_nodes; }

  /// For the highlights that are added from here on.
  void SetLineStyle(const HWxLineStyle& style) { m_lineStyle = style; }
  void AddPassivatedID(const ZObRef<GJxSceneNode>& retained, const GJxSelection& selection, uint32_t entityId,
                       uint32_t style, std::optional<HWxColor> color = {}) {
    m_highlights.push_back({retained, &selection, entityId, style, color, m_lineStyle});
  }
  const std::vector<Highlight>& Highlights() const { return m_highlights; }

 private:
  const GJxCompiledNodeList& m_nodes;
  HWxLineStyle m_lineStyle;
  std::vector<Highlight> m_highlights;
};
