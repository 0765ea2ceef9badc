#pragma once

#include "host/Database/ZObRef.h"
#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmEntity3d.h"
#include "host/Graphics/HWxPrimitive.h"
#include "host/Modeler/OQxENTITY.h"

class GJxDisplayListItem;
class GJxGraphicsContext;
struct GJxPickHit;

/// A piece of the graphics of a light-weight scene as a pick has met it. Its points and its geometry are in the
/// coordinates of the node that drew it.
class GJxCachedRenderItem {
 public:
  /// The geometry type of a point of a sketch or of work geometry, past those of the modeller's entities.
  static constexpr OQxGeometryType kPointType{13};

  /// What a piece stands for.
  struct Subject {
    /// The identifier of a face or an edge, or the node id of sketch or work geometry.
    uint32_t objectId = 0;
    OQxGeometryType geomType = OQxGeometryType::kUnknown;
    OgmShared<OgmEntity3d> geometry;
  };

  /// A face or an edge knows its subject; anything else has none.
  explicit GJxCachedRenderItem(const GJxPickHit& hit);
  GJxCachedRenderItem(const GJxPickHit& hit, Subject subject);

  uint32_t ObjectId() const { return m_subject.objectId; }
  OQxGeometryType GeomType() const { return m_subject.geomType; }
  /// Null when it has none.
  std::unique_ptr<OgmEntity3d> BuildOgmRep() const { return m_subject.geometry ? m_subject.geometry->copy() : nullptr; }

  /// Whether both picks met the same piece of graphics.
  bool IsSameItem(const GJxCachedRenderItem& other) const {
    return m_item == other.m_item && ObjectId() == other.ObjectId() && GeomType() == other.GeomType();
  }

  const OgmMatrix3d& NetXform() const { return m_netXform; }
  const OgmPoint3d& IntersectPt() const { return m_intersectPoint; }
  /// Empty once the graphics are gone.
  BBox BoundingBox() const;

  /// From then on it is drawn as a marker at the intersection point.
  void SetMarkerStyle(GJxMarkerStyle::EMarkerStyle style) { m_markerStyle = style; }
  /// In its own place, and otherwise in the state that the target has.
  void Draw(GJxGraphicsContext& context) const;

 private:
  ZObRef<GJxDisplayListItem> m_item;
  Subject m_subject;
  OgmMatrix3d m_netXform;
  OgmPoint3d m_intersectPoint;
  std::optional<GJxMarkerStyle::EMarkerStyle> m_markerStyle;
};
