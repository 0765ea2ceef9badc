#pragma once

#include "host/Modeler/oqxGeometry.h"
#include "src/Scene/Selections/Parts/VYxBodyNodeSelection.h"

struct KQxAxisGlyphOptions;
struct KQxVectorGlyphOptions;

/// How a direction on a body is taken and drawn.
struct VYxDirectionOptions {
  bool flipped = false;
  bool showRotation = false;
  /// The pick asks for a result that is symmetric.
  bool midPlane = false;
};

/// The base of the directions that are taken from a face or an edge. One is stored as that entity.
class VYxVectorSelectionBase : public VYxBodyNodeSelection {
  ZPX_SELECTION(VYxBodyNodeSelection, 388, kVectorSelectionBaseName);

 public:
  bool IsFlipped() const { return m_options.flipped; }
  void Flip(bool flipped) { m_options.flipped = flipped; }
  bool GetMidPlane() const { return m_options.midPlane; }
  void SetMidPlane(bool midPlane) { m_options.midPlane = midPlane; }
  bool IsRotationShown() const { return m_options.showRotation; }
  void ShowRotation(bool shown, bool reversed);
  bool IsRotationReversed() const { return m_rotationReversed; }
  void ReverseRotation(bool reversed) { m_rotationReversed = reversed; }

  bool HasVector() const { return m_vector.has_value(); }
  /// In the space of the body; zero until it is set.
  OgmVector3d Vector() const { return m_vector.value_or(OgmVector3d()); }
  void SetVector(const OgmVector3d& vector) { m_vector = vector; }

  EClass Classify() const override { return EClass::kVector; }
  NZxPathedObject OnTarget() const override;

 protected:
  VYxVectorSelectionBase(const VYxEntityPick& pick, const VYxDirectionOptions& options);

  /// `other` as a `T` if it is one, on the same entity and flipped alike; otherwise null.
  template <class T>
  const T* SameWay(const ZPxSelection& other) const {
    const T* const same = OnSameEntity<T>(other);
    return same && same->IsFlipped() == IsFlipped() ? same : nullptr;
  }

  KQxVectorGlyphOptions VectorGlyph() const;
  KQxAxisGlyphOptions AxisGlyph() const;
  /// The face, filled or outlined as the render styles ask.
  void DrawFace(GJxGraphicsContext& context) const;

 private:
  VYxDirectionOptions m_options;
  bool m_rotationReversed = false;
  std::optional<OgmVector3d> m_vector;
};

/// Along a straight edge.
class VYxEdgeVectorSelection : public VYxVectorSelectionBase {
  ZPX_SELECTION(VYxVectorSelectionBase, 364, kEdgeVectorSelectionName);

 public:
  explicit VYxEdgeVectorSelection(const VYxEntityPick& pick, const VYxDirectionOptions& options = {});

  bool IsEqual(const ZPxSelection& other) const override { return SameWay<VYxEdgeVectorSelection>(other); }
  void SetTypes() override { StoreTypes(EMainType::kVector, ECurveSubType::kEdgeVector, GeomEnum::kDirection); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  /// From the back of the arrow to its front; none for an edge that is not straight.
  std::optional<OgmLineSeg3d> Run() const;
};

/// The normal of a face at the pick point. Unless it is set, the vector is worked out when it is first drawn.
class VYxFaceNormalSelection : public VYxVectorSelectionBase {
  ZPX_SELECTION(VYxVectorSelectionBase, 372, kFaceNormalSelectionName);

 public:
  explicit VYxFaceNormalSelection(const VYxEntityPick& pick, const VYxDirectionOptions& options = {});

  bool IsEqual(const ZPxSelection& other) const override { return SameWay<VYxFaceNormalSelection>(other); }
  void SetTypes() override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// The axis of a cylinder, a cone or a torus.
class VYxAxisVectorSelection : public VYxVectorSelectionBase {
  ZPX_SELECTION(VYxVectorSelectionBase, 337, kAxisVectorSelectionName);

 public:
  explicit VYxAxisVectorSelection(const VYxEntityPick& pick, const VYxDirectionOptions& options = {});

  /// None until it is set; the face's own is drawn then.
  std::optional<OQxAxis> GetAxis() const;
  void SetAxis(const OgmPoint3d& point, const OgmVector3d& direction);

  bool IsEqual(const ZPxSelection& other) const override { return SameWay<VYxAxisVectorSelection>(other); }
  void SetTypes() override { StoreTypes(EMainType::kVector, ECurveSubType::kFaceNormal, GeomEnum::kDirection); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  std::optional<OgmPoint3d> m_axisPoint;
};

/// The axis of a round edge, or of a circle that several edges make up.
class VYxEdgeAxisVectorSelection : public VYxVectorSelectionBase {
  ZPX_SELECTION(VYxVectorSelectionBase, 357, kEdgeAxisVectorSelectionName);

 public:
  struct Circle {
    std::vector<OQxEDGE> edges;
    double radius = 0;
    /// Whether the edges go all the way round.
    bool closed = true;

    bool operator==(const Circle&) const = default;
  };

  explicit VYxEdgeAxisVectorSelection(const VYxEntityPick& pick, const VYxDirectionOptions& options = {});
  /// Such a selection has no axis until that is set.
  VYxEdgeAxisVectorSelection(const VYxEntityPick& pick, Circle circle, const VYxDirectionOptions& options = {});

  /// The circle that the slot point search found, when the selection stands for one rather than for its edge.
  const std::optional<Circle>& GetCircle() const { return m_circle; }
  void SetCircle(Circle circle) { m_circle = std::move(circle); }
  /// Through the centre, whether or not the selection is flipped.
  std::optional<OQxAxis> GetAxis() const;
  void SetAxis(const OgmPoint3d& center, const OgmVector3d& normal);
  /// Whether the normal of a single edge points against the side that the faces on the edge give it.
  bool IsNormalInverted() const;

  bool IsEqual(const ZPxSelection& other) const override;
  void SetTypes() override { StoreTypes(EMainType::kCurve, ECurveSubType::kCircle, GeomEnum::kCircle3); }
  /// For `kCircle` only.
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent, KQxSpace space) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  /// As `GetAxis`, but turning with a single edge and not with its curve.
  std::optional<OQxAxis> AxisOfEdge() const;

  std::optional<Circle> m_circle;
  std::optional<OgmPoint3d> m_center;
};
