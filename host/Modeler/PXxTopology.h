#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/Geometry/OgmNurbCurve3d.h"

struct PXxBodyData;

/// A handle of a vertex, an edge or a face of a T-spline body's cage. It keeps its body alive; a null one stands for
/// no entity. Handles are equal when they name the same entity of the same body.
class PXxENTITY {
 public:
  enum EType : int32_t { kNone = 0, kVertex = 1, kEdge = 2, kFace = 3 };

  PXxENTITY() = default;
  PXxENTITY(std::shared_ptr<const PXxBodyData> body, EType type, uint32_t index)
      : m_body(std::move(body)), m_type(type), m_index(index) {}

  EType GetEntityType() const { return m_body ? m_type : kNone; }
  uint32_t Index() const { return m_index; }
  explicit operator bool() const { return GetEntityType() != kNone; }
  /// Whether the body's symmetry maps the entity onto another one.
  bool IsSymmetric() const;

  friend bool operator==(const PXxENTITY& a, const PXxENTITY& b) {
    return a.GetEntityType() == b.GetEntityType() && (!a || (a.m_body == b.m_body && a.m_index == b.m_index));
  }

 protected:
  const PXxBodyData& Body() const { return *m_body; }
  const std::shared_ptr<const PXxBodyData>& BodyOf() const { return m_body; }

 private:
  std::shared_ptr<const PXxBodyData> m_body;
  EType m_type = kNone;
  uint32_t m_index = 0;
};

class PXxVERTEX : public PXxENTITY {
 public:
  PXxVERTEX() = default;
  explicit PXxVERTEX(const PXxENTITY& entity) : PXxENTITY(entity.GetEntityType() == kVertex ? entity : PXxENTITY()) {}

  /// On the smooth surface, or else the control point of the cage. The origin for a null vertex.
  OgmPoint3d get_position(bool onSurface) const;
};

class PXxEDGE : public PXxENTITY {
 public:
  PXxEDGE() = default;
  explicit PXxEDGE(const PXxENTITY& entity) : PXxENTITY(entity.GetEntityType() == kEdge ? entity : PXxENTITY()) {}

  PXxVERTEX GetStart() const;
  PXxVERTEX GetEnd() const;
  /// The curve of the edge on the smooth surface; none for a null edge.
  std::optional<OgmNurbCurve3d> GetCurve() const;
  /// Whether only one face borders the edge.
  bool is_on_border() const;
  bool is_creased() const;
  bool is_partial_creased() const;
};

class PXxFACE : public PXxENTITY {
 public:
  PXxFACE() = default;
  explicit PXxFACE(const PXxENTITY& entity) : PXxENTITY(entity.GetEntityType() == kFace ? entity : PXxENTITY()) {}

  /// Round the face, in order.
  std::vector<PXxEDGE> GetEdges() const;
  std::vector<PXxVERTEX> GetVertices() const;
};

/// A T-spline body, which a T-spline command builds vertex by vertex. The shape is fixed once the body is shared.
class PXxBODY {
 public:
  enum ECrease : uint8_t { kSmooth, kCreased, kPartiallyCreased };

  PXxBODY();

  /// `onSurface` is where the smooth surface passes the control point; by default, through it.
  PXxVERTEX AddVertex(const OgmPoint3d& controlPoint, std::optional<OgmPoint3d> onSurface = {});
  /// Without a curve the edge runs straight between the surface points of its ends.
  PXxEDGE AddEdge(const PXxVERTEX& start, const PXxVERTEX& end, ECrease crease = kSmooth,
                  std::optional<OgmNurbCurve3d> curve = {});
  /// The edges go round the face in order; each joins the last vertex to the next.
  PXxFACE AddFace(const std::vector<PXxEDGE>& edges);
  /// Names a set of edges, such as the side of a match-edge constraint.
  void AddEdgeSet(uint32_t set, std::vector<PXxEDGE> edges);
  /// The symmetry maps these two onto each other.
  void SetSymmetric(const PXxENTITY& a, const PXxENTITY& b);

  std::vector<PXxVERTEX> GetVertices() const;
  std::vector<PXxEDGE> GetEdges() const;
  std::vector<PXxFACE> GetFaces() const;
  /// The edges of the set in the order they were named; none for a set that was never named.
  std::vector<PXxEDGE> GetEdgesFromSet(uint32_t set) const;

 private:
  std::shared_ptr<PXxBodyData> m_data;
};

namespace pxx {
inline std::vector<PXxEDGE> GetEdgesFromSet(const PXxBODY& body, uint32_t set) { return body.GetEdgesFromSet(set); }
}  // namespace pxx
