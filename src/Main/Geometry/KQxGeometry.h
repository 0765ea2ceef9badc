#pragma once

#include "host/Geometry/OgmPlane.h"
#include "host/Utility/HBxString.h"
#include "src/Scene/Selections/KQxMeasureableSelection.h"

/// The analytic value of one selection. It keeps the selection's types as they were when it was set, and makes
/// geometry on demand. Without a measurable selection its tests are false and its makers give nothing.
class KQxGeometry {
 public:
  using EMainType = KQxMeasureableSelection::EMainType;
  using ESubType = KQxMeasureableSelection::ECurveSubType;

  /// Whether what can be a surface or a direction, such as the normal of a face, counts as a direction.
  enum class Vectors : bool { kAsSurfaces, kAsVectors };
  enum class EValue : uint32_t { kOwn = 0, kAllLoops = 1, kOuterLoop = 2 };
  /// Any other number up to 5 is a length as well.
  enum class EUnitKind : uint32_t { kLength = 0, kAngle = 1, kArea = 3, kVolume = 6, kMass = 7 };
  enum class Zeros : bool { kTrimmed, kAsDocument };

  KQxGeometry() = default;
  explicit KQxGeometry(const SmartPtr<GJxSelection>& selection, KQxSpace space = KQxSpace::kWorld,
                       Vectors vectors = Vectors::kAsSurfaces);

  void SetSelection(const SmartPtr<GJxSelection>& selection);
  const SmartPtr<KQxMeasureableSelection>& GetSelection() const { return m_selection; }
  EMainType GetMainType() const { return m_mainType; }
  ESubType GetSubType() const { return m_subType; }
  WNxGeometry::GeomEnum GetRdGeomType() const { return m_geomType; }
  bool Is2dCurve() const { return m_is2dCurve; }
  bool Is3dCurve() const { return m_is3dCurve; }
  /// What the selection is shown enlarged by, as in a drawing view.
  double GetScaleFactor() const { return m_selection ? m_selection->GetScaleFactor() : 1; }
  bool GetDecimals() const { return m_decimals; }
  void SetDecimals(bool decimals) { m_decimals = decimals; }

  /// Of this main type and, if any are given, of one of these sub types.
  bool Is(EMainType mainType, std::initializer_list<ESubType> subTypes = {}) const;
  bool IsPoint() const { return Is(EMainType::kPoint); }
  bool IsCurve() const { return Is(EMainType::kCurve); }
  bool IsSurface() const { return Is(EMainType::kSurface); }
  bool IsStraight() const { return Is(EMainType::kCurve, {ESubType::kWorkAxis, ESubType::kAxis, ESubType::kLine}); }
  bool IsPlanar() const { return Is(EMainType::kSurface, {ESubType::kWorkPlane, ESubType::kPlanarFace}); }
  /// A point, a straight curve or a plane.
  bool IsLinear() const { return IsPoint() || IsStraight() || IsPlanar(); }
  bool HasValidAngleTo(const KQxGeometry& other) const;
  /// A point is parallel to everything.
  bool IsParallelTo(const KQxGeometry& other) const;

  /// Where it was picked.
  OgmPoint3d GetSelectionPoint() const;
  OgmPoint3d MakePoint() const { return m_selection ? m_selection->MakePoint(m_space) : OgmPoint3d(); }
  std::unique_ptr<OgmCurve3d> MakeCurve(KQxCurveExtent extent) const;
  std::unique_ptr<OgmLine3d> MakeLine() const { return OgmCast<OgmLine3d>(MakeCurve(KQxCurveExtent::kFull)); }
  std::unique_ptr<OgmLineSeg3d> MakeLineSeg() const {
    return OgmCast<OgmLineSeg3d>(MakeCurve(KQxCurveExtent::kBounded));
  }
  /// For a face only the normal counts: the plane goes through the origin of its part.
  std::unique_ptr<OgmPlane> MakePlane() const;
  std::unique_ptr<OgmSurface> MakeSurface() const;
  /// By the main type. A direction comes as the position that has its coordinates.
  std::unique_ptr<OgmEntity3d> MakeOgmGeometry() const;
  double MakeValue(EValue which) const;

  /// Writes a value in the units of the document that is being edited. `text` stays as it is without one, and for an
  /// unknown kind. A negative precision is the document's.
  static void SetUnits(double value, EUnitKind kind, CString& text, int16_t precision, Zeros zeros);

 private:
  /// From the selection's own space to the one that was asked for.
  OgmMatrix3d ToSpace() const;
  /// Of a straight curve; the normal of a plane.
  std::optional<OgmVector3d> Direction() const;
  std::optional<OgmVector3d> MakeVector() const;

  SmartPtr<KQxMeasureableSelection> m_selection;
  EMainType m_mainType = EMainType::kNone;
  ESubType m_subType = ESubType::kNone;
  WNxGeometry::GeomEnum m_geomType = WNxGeometry::GeomEnum::kUnclassified;
  KQxSpace m_space = KQxSpace::kWorld;
  Vectors m_vectors = Vectors::kAsSurfaces;
  bool m_is2dCurve = false;
  bool m_is3dCurve = false;
  bool m_decimals = true;
};
