#pragma once

#include <array>
#include <memory>

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Geometry/OgmPoint2d.h"
#include "host/Modeler/oqxMeasure.h"

/// A named profile whose section properties are wanted: the first selection of a set, which is a
/// `KVxCurveAreaSelection`.
class KQxMomentLoopSet {
 public:
  /// What the command enters the set under, with the manager.
  static constexpr std::u16string_view kSelectionSetName = u"MomentLoopSelectionSet";

  KQxMomentLoopSet() = default;
  KQxMomentLoopSet(const KQxMomentLoopSet&) = delete;
  /// Takes the set out of the manager.
  ~KQxMomentLoopSet();

  const std::u16string& GetName() const { return m_name; }
  void SetName(std::u16string name) { m_name = std::move(name); }
  const SmartPtr<ZPxSelectionSet>& GetSelectionSet() const { return m_selections; }
  void SetSelectionSet(SmartPtr<ZPxSelectionSet> selections) { m_selections = std::move(selections); }
  void SetSelectionSetMgr(ZPxSelectionSetMgr* manager) { m_manager = manager; }

 private:
  SmartPtr<ZPxSelectionSet> m_selections;
  ZPxSelectionSetMgr* m_manager = nullptr;
  std::u16string m_name;
};

/// The section properties of some profiles, taken in the axes of the first one's sketch. Their texts are in the units
/// of the active document or, from the `GetDU` functions, in the dual unit; without that they are empty.
class KQxMomentData {
 public:
  enum class EDualUnit : int32_t { kNone, kInch, kFoot, kCentimeter, kMillimeter, kMeter, kMicron };
  using Texts = std::vector<std::u16string>;

  /// The relative error of levels 0 to 3; a level outside counts as the nearest. Results always meet the finest.
  static double GetAccuracy(int level);
  void SetDualUnit(EDualUnit unit) { m_dualUnit = unit; }

  KQxMomentLoopSet* AddLoopSet() { return m_loopSets.emplace_back(std::make_unique<KQxMomentLoopSet>()).get(); }
  /// Past the end these give null, and do nothing.
  KQxMomentLoopSet* GetLoopSet(size_t index) const {
    return index < m_loopSets.size() ? m_loopSets[index].get() : nullptr;
  }
  void RemoveLoopSet(size_t index);
  void ClearLoopSets();

  /// Without profiles, all results are zero.
  void Compute();

  const OQxRegionProperties& GetProperties() const { return m_region; }
  /// Where regions touch, they have none.
  double GetPerimeter() const { return m_perimeter; }
  const OgmPoint2d& GetProjCentroid() const { return m_projectedCentroid; }

  std::u16string GetAreaStr() const { return FormatValue(m_region.area, kArea, kPrimary); }
  std::u16string GetDUAreaStr() const { return FormatValue(m_region.area, kArea, kDual); }
  std::u16string GetPerimeterStr() const { return FormatValue(m_perimeter, kLength, kPrimary); }
  std::u16string GetDUPerimeterStr() const { return FormatValue(m_perimeter, kLength, kDual); }
  std::u16string GetPolarMomentStr() const { return FormatValue(m_region.polar, kMoment, kPrimary); }
  std::u16string GetDUPolarMomentStr() const { return FormatValue(m_region.polar, kMoment, kDual); }
  std::u16string GetCentroidPolarMomentStr() const { return FormatValue(CentroidPolarMoment(), kMoment, kPrimary); }
  std::u16string GetDUCentroidPolarMomentStr() const { return FormatValue(CentroidPolarMoment(), kMoment, kDual); }
  /// These are about the principal axes.
  std::u16string GetXMomentValueStr() const { return FormatValue(m_region.principalMoments[0], kMoment, kPrimary); }
  std::u16string GetDUXMomentValueStr() const { return FormatValue(m_region.principalMoments[0], kMoment, kDual); }
  std::u16string GetYMomentValueStr() const { return FormatValue(m_region.principalMoments[1], kMoment, kPrimary); }
  std::u16string GetDUYMomentValueStr() const { return FormatValue(m_region.principalMoments[1], kMoment, kDual); }
  std::u16string GetXRadOfGyraValueStr() const { return FormatValue(m_region.radiiOfGyration[0], kLength, kPrimary); }
  std::u16string GetDUXRadOfGyraValueStr() const { return FormatValue(m_region.radiiOfGyration[0], kLength, kDual); }
  std::u16string GetYRadOfGyraValueStr() const { return FormatValue(m_region.radiiOfGyration[1], kLength, kPrimary); }
  std::u16string GetDUYRadOfGyraValueStr() const { return FormatValue(m_region.radiiOfGyration[1], kLength, kDual); }
  std::u16string GetAngleStr() const { return FormatValue(m_region.principalAngle, kAngle, kPrimary); }
  /// The tensor by rows: Ixx, Ixy, Ixy, Iyy.
  Texts GetMomentStr() const { return FormatMoments(kPrimary); }
  Texts GetDUMomentStr() const { return FormatMoments(kDual); }
  Texts GetProjCentroidStr() const { return FormatCentroid(kPrimary); }
  Texts GetDUProjCentroidStr() const { return FormatCentroid(kDual); }

 private:
  /// The power of the length unit.
  enum Quantity { kAngle = 0, kLength = 1, kArea = 2, kMoment = 4 };
  enum Units { kPrimary, kDual };

  OgmMatrix3d FindSketchTransform() const;
  std::vector<OQxFACE> CollectProfileFaces() const;
  static double ComputePerimeter(const std::vector<OQxFACE>& faces);
  double CentroidPolarMoment() const { return m_region.principalMoments[0] + m_region.principalMoments[1]; }

  std::u16string FormatValue(double value, Quantity quantity, Units units) const;
  Texts FormatMoments(Units units) const;
  Texts FormatCentroid(Units units) const;

  std::vector<std::unique_ptr<KQxMomentLoopSet>> m_loopSets;
  EDualUnit m_dualUnit = EDualUnit::kNone;
  OQxRegionProperties m_region;
  double m_perimeter = 0;
  OgmPoint2d m_projectedCentroid;
};
