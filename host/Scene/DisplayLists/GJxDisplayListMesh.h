#pragma once

#include "host/Graphics/HWxPrimitive.h"
#include "host/Scene/DisplayLists/GJxDisplayListItem.h"

/// Triangles, or lines, over a list of points.
class GJxDisplayListMesh : public GJxDisplayListItem {
  ZOB_CLASS(GJxDisplayListMesh, GJxDisplayListItem);

 public:
  /// How the points, in the order of the indices if there are any, are joined.
  enum EStyle : int32_t { kLines = 257, kLineStrip = 258, kTriangles = 259, kTriangleFan = 261 };

  struct Data {
    std::vector<OgmPoint3d> points;
    std::vector<uint32_t> indices;
    /// These three are empty or have one entry for each point; one colour may also stand for all.
    std::vector<OgmVector3d> normals;
    std::vector<HWxColor> colors;
    std::vector<HWxTexCoord2> texCoords;
    EStyle style = kTriangles;
  };

  /// Throws for an index that names no point.
  explicit GJxDisplayListMesh(Data data);

  const Data& GetData() const { return m_data; }
  const std::vector<OgmPoint3d>& GetPoints() const { return m_data.points; }
  /// A point on the mesh: the middle of its first triangle.
  std::optional<OgmPoint3d> GetAPoint() const;
  void SetStyle(EStyle style) { m_data.style = style; }
  void AddColor(const HWxColor& color) { m_data.colors.push_back(color); }
  void SetColors(std::vector<HWxColor> colors) { m_data.colors = std::move(colors); }
  void SetTexCoords(std::vector<HWxTexCoord2> texCoords) { m_data.texCoords = std::move(texCoords); }
  HWxPrimitive AsPrimitive() const;

  BBox BoundingBox() const override { return m_box; }

 private:
  void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) override;
  ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const override;

  Data m_data;
  BBox m_box;
};

class GJxDisplayListSphere : public GJxDisplayListMesh {
  ZOB_CLASS(GJxDisplayListSphere, GJxDisplayListMesh);

 public:
  /// `steps` is the number of facets along a quarter of a great circle.
  GJxDisplayListSphere(const OgmPoint3d& center, double radius, int steps);
};

/// Closed at both ends, which lie `start` and `end` along the axis from the origin.
class GJxDisplayListCylinder : public GJxDisplayListMesh {
  ZOB_CLASS(GJxDisplayListCylinder, GJxDisplayListMesh);

 public:
  GJxDisplayListCylinder(const OgmPoint3d& origin, const OgmVector3d& axis, double start, double end, double radius,
                         int facets);
};

/// Its apex and its base lie `apex` and `base` along the axis from the origin.
class GJxDisplayListCone : public GJxDisplayListMesh {
  ZOB_CLASS(GJxDisplayListCone, GJxDisplayListMesh);

 public:
  static constexpr int kDefaultFacets = 12;

  GJxDisplayListCone(const OgmPoint3d& origin, const OgmVector3d& axis, double apex, double base, double radius,
                     int facets = kDefaultFacets);
};
