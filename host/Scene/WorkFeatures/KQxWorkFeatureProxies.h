/*
 * Pairs a component with one piece of its geometry, so that a plane, an axis or a point can be
 * handled and drawn as a single object. The base class holds the pair and overrides drawing and
 * bounds; the derived classes differ only in the geometry type that their constructors accept and
 * their typed getters give back. Both references are set at construction, and nothing declared
 * here replaces them.
 */
#pragma once

#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"

/// Names a work feature of a component. It draws and measures what the feature's node shows, in that node's
/// coordinates.
class KQxWorkFeatureProxy : public GJxDLModelProxy {
 public:
  const ZObRef<WNxComponent>& GetComponent() const { return m_component; }
  const ZObRef<WNxGeometry3>& GetGeometry() const { return m_geometry; }
  /// These two are null for a feature that has no node.
  ZObRef<KQxWorkGeometryNode> GetSceneNode() const;
  ZObRef<GJxDisplayList> GetDisplayList() const;

  void Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) const override;
  BBox BoundingBox() const override;

 protected:
  // Protected, so that a proxy is made through a derived class, whose constructor fixes the type
  // of the geometry.
  KQxWorkFeatureProxy(const ZObRef<WNxComponent>& component, const ZObRef<WNxGeometry3>& geometry)
      : m_component(component), m_geometry(geometry) {}

 private:
  ZObRef<WNxComponent> m_component;
  ZObRef<WNxGeometry3> m_geometry;
};

class KQxWorkplaneProxy : public KQxWorkFeatureProxy {
 public:
  using Geometry = WNxPlane;

  KQxWorkplaneProxy(const ZObRef<WNxComponent>& component, const ZObRef<WNxPlane>& plane)
      : KQxWorkFeatureProxy(component, plane) {}
  // The base keeps the plane as general geometry, so its type has to be recovered by a cast.
  ZObRef<WNxPlane> GetWorkplane() const { return ZObRef<WNxPlane>::DynamicCast(GetGeometry()); }
};

class KQxWorkaxisProxy : public KQxWorkFeatureProxy {
 public:
  using Geometry = WNxLine3;

  KQxWorkaxisProxy(const ZObRef<WNxComponent>& component, const ZObRef<WNxLine3>& line)
      : KQxWorkFeatureProxy(component, line) {}
  ZObRef<WNxLine3> GetWorkaxis() const { return ZObRef<WNxLine3>::DynamicCast(GetGeometry()); }
};

class KQxWorkpointProxy : public KQxWorkFeatureProxy {
 public:
  using Geometry = WNxPoint3;

  KQxWorkpointProxy(const ZObRef<WNxComponent>& component, const ZObRef<WNxPoint3>& point)
      : KQxWorkFeatureProxy(component, point) {}
  ZObRef<WNxPoint3> GetWorkpoint() const { return ZObRef<WNxPoint3>::DynamicCast(GetGeometry()); }
};
