#pragma once

#include <cmath>
#include <cstdint>

#include "host/Graphics/HWxColor.h"

/// The look of the lines of sketch geometry. Each item either has a value of its own or follows the layer (the scale:
/// the drafting standard).
class KQxLinePropertiesData {
 public:
  static constexpr uint32_t kLayerLineType = 0xFFFFFFFF;
  static constexpr double kLayerLineWeight = -1;

  uint32_t GetLineType() const { return m_lineType; }
  void SetLineType(uint32_t type) { m_lineType = type; }
  /// In centimetres.
  double GetLineWeight() const { return m_lineWeight; }
  void SetLineWeight(double weight) { m_lineWeight = weight; }
  HWxColor GetLineColor() const { return m_lineColor; }
  void SetLineColor(const HWxColor& color) { m_lineColor = color; }
  double GetLineScale() const { return m_lineScale; }
  void SetLineScale(double scale) { m_lineScale = scale; }

  bool IsTypeByLayer() const { return m_typeByLayer; }
  void SetTypeByLayer(bool byLayer) { m_typeByLayer = byLayer; }
  bool IsWeightByLayer() const { return m_weightByLayer; }
  void SetWeightByLayer(bool byLayer) { m_weightByLayer = byLayer; }
  bool IsColorByLayer() const { return m_colorByLayer; }
  void SetColorByLayer(bool byLayer) { m_colorByLayer = byLayer; }
  bool IsScaleByStandard() const { return m_scaleByStandard; }
  void SetScaleByStandard(bool byStandard) { m_scaleByStandard = byStandard; }

  bool operator==(const KQxLinePropertiesData& other) const {
    constexpr double kTolerance = 1e-12;
    return m_lineType == other.m_lineType && std::abs(m_lineWeight - other.m_lineWeight) < kTolerance &&
           m_lineColor == other.m_lineColor && std::abs(m_lineScale - other.m_lineScale) < kTolerance &&
           m_typeByLayer == other.m_typeByLayer && m_weightByLayer == other.m_weightByLayer &&
           m_colorByLayer == other.m_colorByLayer && m_scaleByStandard == other.m_scaleByStandard;
  }

 private:
  uint32_t m_lineType = kLayerLineType;
  double m_lineWeight = kLayerLineWeight;
  HWxColor m_lineColor = HWxColor::notAColor;
  double m_lineScale = 1;
  bool m_typeByLayer = true;
  bool m_weightByLayer = true;
  bool m_colorByLayer = true;
  bool m_scaleByStandard = true;
};
