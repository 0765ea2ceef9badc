#pragma once

#include <span>

#include "host/Graphics/HWxPrimitive.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Scene/Selections/Parts/VYxBodyNodeSelection.h"

/// The base of the selections of a face and of what is derived from one. Unless a class says so it cannot be stored.
class VYxFaceSelectionBase : public VYxBodyNodeSelection {
  ZPX_SELECTION(VYxBodyNodeSelection, 376, kFaceSelectionBaseName);

 public:
  VYxEntityPick GetPick() const override;
  EClass Classify() const override { return EClass::kSurface; }
  /// The surface of the face.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;

  /// These three are in the space of the body. A planar face has its normal from the start; an axis or a centre is
  /// there once it has been set, or when the selection comes from a stored target.
  virtual std::optional<OgmVector3d> GetNormal() const { return m_normal; }
  virtual std::optional<OQxAxis> GetAxis() const { return m_axis; }
  virtual std::optional<OgmPoint3d> GetCenter() const { return m_center; }
  void SetNormal(const OgmVector3d& normal) { m_normal = normal; }
  void SetAxis(const OgmPoint3d& point, const OgmVector3d& direction) { m_axis = {point, direction}; }
  void SetCenter(const OgmPoint3d& center) { m_center = center; }
  /// Whether it has a normal.
  bool IsPlanarFace() const { return m_normal.has_value(); }

 protected:
  /// What a shaded highlight shows of its faces.
  struct Shading {
    bool fills = true;
    bool outlines = true;
    /// For the outlines; without one, that of sub-objects.
    std::optional<HWxColor> color;
  };

  explicit VYxFaceSelectionBase(const VYxEntityPick& pick);

  /// Sets the types of a surface of this shape.
  void SetSurfaceTypes(EGeomType shape);
  /// Sets the centre of a spherical face, or the axis of any other that has one.
  void TakeAxisOrCenterFromFace();
  /// Whether the face is cylindrical, conical or toroidal.
  bool IsFaceOfRevolution() const;
  /// The pick ray in the space of the body.
  OgmRay3d LocalRay() const;

  /// Draws faces in the current coordinates: as `shading` says in a shaded highlight, and otherwise their outlines.
  void DrawFaces(GJxGraphicsContext& context, std::span<const OQxDualCurrency> faces, const Shading& shading) const;
  /// Draws the face as the backdrop of what is derived from it.
  void DrawFaceAsBackdrop(GJxGraphicsContext& context) const;
  static bool IsShaded(const GJxGraphicsContext& context);

 private:
  OgmPoint3d m_rayOrigin;
  OgmVector3d m_rayDirection;
  std::optional<OgmVector3d> m_normal;
  std::optional<OQxAxis> m_axis;
  std::optional<OgmPoint3d> m_center;
};

/// A whole face.
class VYxFaceSelection : public VYxFaceSelectionBase {
  ZPX_SELECTION(VYxFaceSelectionBase, 375, kFaceSelectionName);

 public:
  enum class ELoops : bool { kAll, kOuter };

  explicit VYxFaceSelection(const VYxEntityPick& pick);

  /// Null when the face is gone.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override { return MakeEntityTarget(Currency()); }

  bool IsEqual(const ZPxSelection& other) const override;
  /// Only while its solid is being edited.
  bool CanDelete() const override;

  void SetTypes() override;
  /// The area.
  double MakeValue() const override;
  /// The length of the loops. The outer one of a face that has several, as a cylinder does, is 0.
  double MakeLoopValue(ELoops loops) const;
  /// A sheet.
  OQxBODY MakeBody() const override;
  /// The axis of a face of revolution as a wire edge, in world coordinates and in the scratch partition; otherwise
  /// null. A bounded one is as long as the box of the face.
  OQxEDGE MakeAxisLine(KQxCurveExtent extent) const;
  /// Where the pick ray meets the exact surface, in the space of the body. When it misses, use `ClosestPoint`.
  std::optional<OgmPoint3d> PrecisePoint() const;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Leaves the edges out of a shaded highlight.
  bool GetSkipEdgeHighlight() const { return m_skipEdgeHighlight; }
  void SetSkipEdgeHighlight(bool skip) { m_skipEdgeHighlight = skip; }
  /// Adds a marker at the closest point, which then takes part in equality.
  void SetMarkerStyle(GJxMarkerStyle::EMarkerStyle style) { m_markerStyle = style; }
  /// Highlights these faces of the body, if there are any, in place of its own.
  void SetDrawMatchedFaces(bool draw) { m_drawMatchedFaces = draw; }
  void SetMatchedFaces(std::vector<OQxFACE> faces) { m_matchedFaces = std::move(faces); }
  /// The edge colour is used only while the override is set.
  const HWxColor& GetEdgeColor() const { return m_edgeColor; }
  void SetEdgeColor(const HWxColor& color) { m_edgeColor = color; }
  bool IsSetOverrideColor() const { return m_overrideColor; }
  void SetOverrideColor(bool override) { m_overrideColor = override; }

 private:
  std::vector<OQxDualCurrency> FacesToDraw() const;
  HWxColor OutlineColor() const;
  void HandToRenderer(const GJxGraphicsContext& context, const Retained& retained) const;

  bool m_skipEdgeHighlight = false;
  bool m_drawMatchedFaces = false;
  bool m_overrideColor = false;
  std::optional<GJxMarkerStyle::EMarkerStyle> m_markerStyle;
  std::vector<OQxFACE> m_matchedFaces;
  HWxColor m_edgeColor;
};
