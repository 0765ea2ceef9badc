#pragma once

#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"

class WNxLoop;

/// A curve of a planar sketch. In the constructors of this family, a plain reference to a curve serves as its
/// occurrence outside any block.
class KVxCurveSelection : public KVxSketchGeomSelection {
  ZPX_SELECTION(KVxSketchGeomSelection, 438, kSketchCurveSelectionName);

 public:
  KVxCurveSelection(const Sketch& sketch, const WNxSketchOccGeom& curve, const GJxScenePath& path,
                    const OgmPoint3d& pickPoint = {});
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  ZObRef<WNxCurve2> GetCurve() const { return ZObRef<WNxCurve2>::DynamicCast(GetGeometry()); }

  NZxPathedObject OnTarget() const override { return MakeOccurrenceTarget(); }
  EClass Classify() const override { return EClass::kCurve; }
  void SetTypes() override;
  /// The local space is that of the part or, inside a block, of the block's definition.
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType, KQxCurveExtent extent, KQxSpace space) const override;
  OQxBODY MakeBody() const override { return MakeCurveBody(); }
  /// In the part, where the instance shows it.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  void DrawDirectionArrow(HWxDrawTarget& target) const override;

 protected:
  explicit KVxCurveSelection(const OgmPoint3d& pickPoint) : KVxSketchGeomSelection(pickPoint) {}

  /// The curve in the coordinates of its sketch; null when it is gone or has no shape.
  std::unique_ptr<OgmCurve3d> FlatCurve() const;
  /// From those coordinates to the space that `MakeCurve` is asked for.
  std::unique_ptr<OgmCurve3d> Placed(KQxSpace space, std::unique_ptr<OgmCurve3d> flat) const;
};

/// An ellipse, and the axis of it that lies nearer the pick.
class KVxEllipseSelection : public KVxCurveSelection {
  ZPX_SELECTION(KVxCurveSelection, 442, kSketchEllipseSelectionName);

 public:
  using AxisType = WNxConstraint2Type::AxisType;

  using KVxCurveSelection::KVxCurveSelection;
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  AxisType GetSelectedAxis() const;
  /// Whether the axis is drawn, and tells selections apart.
  void ShowSelectedAxis(bool show) { m_showAxis = show; }

  bool IsEqual(const ZPxSelection& other) const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 private:
  bool m_showAxis = false;
};

/// The radius of an arc, or the diameter of a circle, through the pick.
class KVxArcRadiusSelection : public KVxCurveSelection {
  ZPX_SELECTION(KVxCurveSelection, 429, kSketchArcRadiusSelectionName);

 public:
  KVxArcRadiusSelection(const Sketch& sketch, const WNxSketchOccGeom& arc, const GJxScenePath& path,
                        const OgmPoint3d& pickPoint);

  void SetTypes() override;
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType, KQxCurveExtent, KQxSpace space) const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;
};

/// The axis of a circle or an arc, as a line.
class KVxCircleAxisSelection : public KVxCurveSelection {
  ZPX_SELECTION(KVxCurveSelection, 432, kSketchCircleAxisSelectionName);

 public:
  KVxCircleAxisSelection(const Sketch& sketch, const WNxSketchOccGeom& circle, const GJxScenePath& path,
                         const OgmPoint3d& pickPoint = {});

  void SetTypes() override { StoreTypes(EMainType::kCurve, ECurveSubType::kLine, GeomEnum::kLine3); }
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType, KQxCurveExtent, KQxSpace space) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  void DrawDirectionArrow(HWxDrawTarget& target) const override;
};

/// A curve that is taken as a direction, and shown by an arrow.
class KVxVectorSelection : public KVxCurveSelection {
  ZPX_SELECTION(KVxCurveSelection, 461, kSketchVectorSelectionName);

 public:
  struct Options {
    bool flipped;
    /// The arrow has an arc around it.
    bool showRotation;
  };

  bool IsFlipped() const { return m_options.flipped; }
  void Flip(bool flipped) { m_options.flipped = flipped; }
  bool IsRotationShown() const { return m_options.showRotation; }
  void ShowRotation(bool shown) { m_options.showRotation = shown; }
  bool IsMidPlane() const { return m_midPlane; }
  void MidPlane(bool midPlane) { m_midPlane = midPlane; }
  /// What a command has said the direction is; zero at first.
  const OgmVector3d& Vector() const { return m_vector; }
  void SetVector(const OgmVector3d& vector) { m_vector = vector; }
  /// The pick point that the selection was made with.
  const OgmPoint3d& GetRoot() const { return m_root; }

  /// Picks of one class are told apart by their paths and points alone.
  bool IsEqual(const ZPxSelection& other) const override;
  uint32_t HashKey() const override { return GetSelectionType(); }

 protected:
  KVxVectorSelection(const Sketch& sketch, const WNxSketchOccGeom& curve, const GJxScenePath& path, Options options,
                     const OgmPoint3d& pickPoint)
      : KVxCurveSelection(sketch, curve, path, pickPoint), m_options(options), m_root(pickPoint) {}

  /// In the coordinates of the part.
  void DrawArrow(HWxDrawTarget& target, const OgmPoint3d& root, const OgmVector3d& direction) const;

 private:
  Options m_options;
  bool m_midPlane = false;
  OgmVector3d m_vector;
  OgmPoint3d m_root;
};

class KVxLineVectorSelection : public KVxVectorSelection {
  ZPX_SELECTION(KVxVectorSelection, 447, kSketchLineVectorSelectionName);

 public:
  KVxLineVectorSelection(const Sketch& sketch, const WNxSketchOccGeom& line, const GJxScenePath& path,
                         Options options = {}, const OgmPoint3d& pickPoint = {});

  ZObRef<WNxLine2> GetLine() const { return ZObRef<WNxLine2>::DynamicCast(GetGeometry()); }

  void SetTypes() override { StoreTypes(EMainType::kVector, ECurveSubType::kSketchLineVector, GeomEnum::kDirection); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

class KVxCircleNormalSelection : public KVxVectorSelection {
  ZPX_SELECTION(KVxVectorSelection, 433, kSketchCircleNormalSelectionName);

 public:
  KVxCircleNormalSelection(const Sketch& sketch, const WNxSketchOccGeom& circle, const GJxScenePath& path,
                           Options options = {}, const OgmPoint3d& pickPoint = {});

  ZObRef<WNxArc2> GetCircle() const { return ZObRef<WNxArc2>::DynamicCast(GetGeometry()); }

  void SetTypes() override { StoreTypes(EMainType::kVector, ECurveSubType::kSketchCircleNormal, GeomEnum::kDirection); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// A closed chain of curves, one of which was picked.
class KVxCurveChainSelection : public KVxCurveSelection {
 public:
  /// A curve, and the points, in the part, between which it is used.
  struct Link {
    WNxSketchOccGeom curve;
    OgmPoint3d start;
    OgmPoint3d end;

    bool operator==(const Link&) const = default;
  };
  using Links = std::vector<Link>;

  const Links& GetLinks() const { return m_links; }

  bool IsEqual(const ZPxSelection& other) const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  KVxCurveChainSelection(const Sketch& sketch, const WNxSketchOccGeom& picked, Links links, const GJxScenePath& path,
                         const OgmPoint3d& pickPoint)
      : KVxCurveSelection(sketch, picked, path, pickPoint), m_links(std::move(links)) {}

  /// Visits what is used of each curve, in the part.
  void ForEachStretch(const std::function<void(const OgmCurve3d&, OgmInterval)>& visit) const;

 private:
  Links m_links;
};

/// Measures as the length of the chain.
class KVxCurveLoopSelection : public KVxCurveChainSelection {
  ZPX_SELECTION(KVxCurveChainSelection, 436, kSketchCurveLoopSelectionName);

 public:
  KVxCurveLoopSelection(const Sketch& sketch, const WNxSketchOccGeom& picked, Links links, const GJxScenePath& path,
                        const OgmPoint3d& pickPoint = {});

  void SetTypes() override { SetMainType(EMainType::kLoop); }
  double MakeValue() const override;
};

/// Measures as the area inside the chain.
class KVxCurveAreaSelection : public KVxCurveChainSelection {
  ZPX_SELECTION(KVxCurveChainSelection, 435, kSketchCurveAreaSelectionName);

 public:
  /// `loop` runs along the same curves, and stays the caller's.
  KVxCurveAreaSelection(const Sketch& sketch, const WNxSketchOccGeom& picked, Links links, const ZObRef<WNxLoop>& loop,
                        const GJxScenePath& path, const OgmPoint3d& pickPoint = {});

  const ZObRef<WNxLoop>& GetLoop() const { return m_loop; }

  void SetTypes() override { SetMainType(EMainType::kArea); }
  /// Zero for a loop that bounds no region.
  double MakeValue() const override;

 private:
  ZObRef<WNxLoop> m_loop;
};
