#pragma once

#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"

/// What the selections of a point that lies on an edge share: they are drawn as a marker at their closest point.
class VYxEdgeMarkerSelection : public VYxEdgeSelectionBase {
 public:
  /// As a marker style, this asks for a dot in place of a marker.
  static constexpr auto kDotStyle = GJxMarkerStyle::kMidpoint;

  GJxMarkerStyle::EMarkerStyle GetMarkerStyle() const { return m_markerStyle; }
  void SetMarkerStyle(GJxMarkerStyle::EMarkerStyle style) override { m_markerStyle = style; }
  EClass Classify() const override { return EClass::kPoint; }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  using VYxEdgeSelectionBase::VYxEdgeSelectionBase;

 private:
  GJxMarkerStyle::EMarkerStyle m_markerStyle = GJxMarkerStyle::kLargeDot;
};

/// A vertex, held as one end of one of its edges.
class VYxVertexSelection : public VYxEdgeMarkerSelection {
  ZPX_SELECTION(VYxEdgeSelectionBase, 389, kVertexSelectionName);

 public:
  enum class EWhichVertex : uint32_t { kNeither = 0, kStart = 1, kEnd = 2 };

  /// An end of the picked edge.
  VYxVertexSelection(const VYxEntityPick& edgePick, EWhichVertex which);
  /// For a pick whose entity is the vertex itself.
  explicit VYxVertexSelection(const VYxEntityPick& vertexPick);

  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override { return MakeEntityTarget(Vertex()); }

  OQxVERTEX Vertex() const;
  /// Which end of `Edge` it is; neither for a vertex that was picked by itself.
  EWhichVertex WhichVertex() const { return m_origin == EOrigin::kVertex ? EWhichVertex::kNeither : m_end; }
  OQxENTITY GetEntity() const override { return Vertex(); }

  bool IsEqual(const ZPxSelection& other) const override;
  void SetTypes() override { StoreTypes(EMainType::kPoint, ECurveSubType::kVertex, GeomEnum::kPoint3); }
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  OgmPoint3d MakePoint(KQxSpace space) const override { return MakeRepresentedPoint(space); }
  OQxBODY MakeBody() const override { return MakePointBody(); }

 private:
  enum class EOrigin { kEndOfEdge, kVertex, kTarget };

  EWhichVertex m_end;
  EOrigin m_origin = EOrigin::kEndOfEdge;
};

/// The point at which an edge was picked.
class VYxEdgePointSelection : public VYxEdgeMarkerSelection {
  ZPX_SELECTION(VYxEdgeSelectionBase, 361);

 public:
  VYxEdgePointSelection(const VYxEntityPick& pick, GJxMarkerStyle::EMarkerStyle markerStyle);

  std::u16string GetTypeName() const override { return GetTypeNameString(m_typeName); }
  void SetTypeName(HBxResTypeBase name) { m_typeName = name; }
  /// Whether the edge is highlighted as well.
  void SetShowEdge(bool show) { m_showEdge = show; }

  bool IsEqual(const ZPxSelection& other) const override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override { return std::make_unique<OgmPosition3d>(ClosestPoint()); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  HBxResTypeBase m_typeName = kEdgePointSelectionName;
  bool m_showEdge = false;
};

/// The point at half the length of an edge.
class VYxEdgeMidpointSelection : public VYxEdgeMarkerSelection {
  ZPX_SELECTION(VYxEdgeSelectionBase, 360, kEdgeMidpointSelectionName);

 public:
  explicit VYxEdgeMidpointSelection(const VYxEntityPick& pick);

  NZxPathedObject OnTarget() const override {
    return MakeEntityTarget(Currency(), OQxNZxObject::EInferredType::kMidpoint);
  }
  bool IsEqual(const ZPxSelection& other) const override { return OnSameEntity<VYxEdgeMidpointSelection>(other); }
  void SetTypes() override { StoreTypes(EMainType::kPoint, ECurveSubType::kMidpoint, GeomEnum::kPoint3); }
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  OgmPoint3d MakePoint(KQxSpace space) const override { return MakeRepresentedPoint(space); }
  OQxBODY MakeBody() const override { return MakePointBody(); }
};
