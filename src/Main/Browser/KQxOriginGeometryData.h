#pragma once

#include "host/Geometry/OgmPoint3d.h"
#include "host/Scene/GJxSceneNode.h"

/// How one feature of an origin is shown, so that it can be shown that way again.
class KQxOriginGeometryData {
 public:
  KQxOriginGeometryData() = default;
  KQxOriginGeometryData(const ZObRef<GJxSceneNode>& node, const OgmPoint3d& min, const OgmPoint3d& max, bool visible,
                        bool autoResizable)
      : m_node(node), m_min(min), m_max(max), m_visible(visible), m_autoResizable(autoResizable) {}

  const ZObRef<GJxSceneNode>& GetSceneNode() const { return m_node; }
  /// The corners of a plane or the ends of an axis, in the node's coordinates.
  const OgmPoint3d& GetMinPoint() const { return m_min; }
  const OgmPoint3d& GetMaxPoint() const { return m_max; }
  bool IsVisible() const { return m_visible; }
  bool IsAutoResizable() const { return m_autoResizable; }

 private:
  ZObRef<GJxSceneNode> m_node;
  OgmPoint3d m_min;
  OgmPoint3d m_max;
  bool m_visible = false;
  bool m_autoResizable = false;
};
