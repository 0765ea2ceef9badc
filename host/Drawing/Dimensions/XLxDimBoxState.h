#pragma once

#include "host/Drawing/Dimensions/XLxDimStateGenGraphics.h"
#include "host/Kernel/Parameters/WNxReal.h"

/// The text of a dimension: the value that it shows, and what is written around that.
class XLxDimBoxState : public WNxState {
  ZOB_CLASS(XLxDimBoxState, WNxState);

 public:
  enum class EDimMeasureType : int32_t { kLength = 0, kAngle = 1, kCount = 4, kLoftWeight = 6 };
  enum class EToleranceStyleType : int32_t {
    kNone,
    kFitsWithValues,
    kFits,
    kLimits,
    kMax,
    kMin,
    kSymmetric,
    kDeviation,
  };
  enum class ESymbolType : int32_t { kNone, kDiameter, kRadius, kSphericalDiameter, kSphericalRadius, kControlledRadius = 7 };
  /// A basic value is framed; a reference one is set in parentheses.
  enum class EDimUsageType : int32_t { kNone, kFramed, kParentheses };
  /// With a fit designation of kind `kFitsWithValues`, the tolerance written after it in parentheses; with limits and
  /// the system `kWithFits`, `kValueAndFit` writes the value and its fit in parentheses after them.
  enum class EExtraReference : int32_t { kNone, kValueAndFit, kLimits, kMax, kMin, kSymmetric, kDeviation };
  enum class EDimSystemType : int32_t { kDefault, kWithFits };
  /// Where the tolerances stand against the value. A deviation: 0 the lower on the value's line and the upper over
  /// it, 1 the two about the value's middle, 2 both under the value, 3 the upper raised after it, 4 the lower lowered
  /// after it, 5 the upper level with the value's top and the lower under it. A symmetric tolerance: 0 on the value's
  /// line, 1 about its middle, 2 under it, 3 raised, 5 level with its top.
  enum class EDeviationAlignment : int32_t { kBaseLine, kMiddle, kBelow, kUpperOnly, kLowerOnly, kTop };
  /// Hole and shaft classes in one line with a slash, or one over the other with a bar between: after the value on
  /// its line, hanging from its top, or raised a little.
  enum class ETolSymbolAlignment : int32_t { kInLine, kStacked, kStackedRaised, kStackedFromTop };
  enum class ELimitAlignment : int32_t { kStacked, kInLine };
  /// What of the parameter the text shows. The numbers are stored; 0 reads as the value.
  enum class EParameterDisplayStyle : int32_t { kDefault = 0, kName = 2, kNameAndValue = 3, kValue = 4, kFullPrecision = 5 };

  explicit XLxDimBoxState(ZObRef<WNxFragment> fragment = nullptr, ZObRef<WNxReal> value = nullptr)
      : WNxState(fragment), m_valueRef(value) {}

  const ZObRef<WNxReal>& GetDimValueRef() const { return m_valueRef; }

  /// Draws the text through the generator of the box's class; nothing without one.
  void GenGraphics(const XLxDimStateGenGraphics::DisplayList& displayList,
                   KQxDimStyleChangeType changeType = KQxDimStyleChangeType::kNone, bool offsetText = false,
                   int32_t underlining = 0);
  /// The extents of the text as the generator lays it out; the empty box without one.
  BBox GetDimTextBoxExtents(KQxDimStyleChangeType changeType = KQxDimStyleChangeType::kNone,
                            bool offsetText = false) const;
  /// A driven dimension only reports its value, which it shows in parentheses.
  bool IsDrivingDimension() const { return m_driving; }
  void SetDrivingDimension(bool on) { m_driving = on; }
  /// The middle of the text, and the way its lines run.
  const OgmPoint3d& GetCenterPoint() const { return m_centerPoint; }
  void SetCenterPoint(const OgmPoint3d& point) { m_centerPoint = point; }
  const OgmVector3d& GetDirection() const { return m_direction; }
  void SetDirection(const OgmVector3d& direction) { m_direction = direction; }
  /// Takes the tolerance of the parameter, and the style that shows it.
  void InitToleranceStyle();

  double GetDimensionValue() const { return m_dimensionValue; }
  void SetDimensionValue(double value) { m_dimensionValue = value; }
  /// The text shows the dimension value given to the box in place of its parameter's, as while a drag shows what
  /// the value would become.
  bool IsTextValueOverride() const { return m_textValueOverride; }
  void SetTextValueOverride(bool on) { m_textValueOverride = on; }
  /// How the items of the text are drawn: hidden text keeps its items, and so its extents and what picks it, but
  /// does not show them.
  enum EItemFlags : uint32_t { kHiddenText = 0x1 };
  bool IsItemFlagSet(uint32_t flag) const { return m_itemFlags & flag; }
  void SetItemFlag(uint32_t flag, bool on) { m_itemFlags = on ? m_itemFlags | flag : m_itemFlags & ~flag; }
  EDimMeasureType GetDimMeasure() const { return m_dimMeasure; }
  void SetDimMeasure(EDimMeasureType type) { m_dimMeasure = type; }
  ESymbolType GetSymbol() const { return m_symbol; }
  void SetSymbol(ESymbolType type) { m_symbol = type; }
  const std::u16string& GetPrefixText() const { return m_prefixText; }
  void SetPrefixText(std::u16string_view text) { m_prefixText = std::u16string(text); }
  const std::u16string& GetSuffixText() const { return m_suffixText; }
  void SetSuffixText(std::u16string_view text) { m_suffixText = std::u16string(text); }
  EToleranceStyleType GetToleranceStyle() const { return m_toleranceStyle; }
  void SetToleranceStyle(EToleranceStyleType type) { m_toleranceStyle = type; }
  double GetMaxTol() const { return m_maxTol; }
  void SetMaxTol(double value) { m_maxTol = value; }
  double GetMinTol() const { return m_minTol; }
  void SetMinTol(double value) { m_minTol = value; }
  EParameterDisplayStyle GetParameterDisplayStyle() const { return m_parameterDisplayStyle; }
  void SetParameterDisplayStyle(EParameterDisplayStyle style) { m_parameterDisplayStyle = style; }
  /// Fit classes, such as "H7".
  const std::u16string& Get1stTolSymbol() const { return m_firstTolSymbol; }
  void Set1stTolSymbol(std::u16string_view text) { m_firstTolSymbol = std::u16string(text); }
  const std::u16string& Get2ndTolSymbol() const { return m_secondTolSymbol; }
  void Set2ndTolSymbol(std::u16string_view text) { m_secondTolSymbol = std::u16string(text); }

  EDimUsageType GetUsage() const { return m_usage; }
  void SetUsage(EDimUsageType usage) { m_usage = usage; }
  EExtraReference GetExtraReference() const { return m_extraReference; }
  void SetExtraReference(EExtraReference reference) { m_extraReference = reference; }
  EDimSystemType GetSystem() const { return m_system; }
  void SetSystem(EDimSystemType system) { m_system = system; }
  EDeviationAlignment GetDeviationAlignment() const { return m_deviationAlignment; }
  void SetDeviationAlignment(EDeviationAlignment alignment) { m_deviationAlignment = alignment; }
  ETolSymbolAlignment GetTolSymbolAlignment() const { return m_tolSymbolAlignment; }
  void SetTolSymbolAlignment(ETolSymbolAlignment alignment) { m_tolSymbolAlignment = alignment; }
  ELimitAlignment GetLimitAlignment() const { return m_limitAlignment; }
  void SetLimitAlignment(ELimitAlignment alignment) { m_limitAlignment = alignment; }

  /// The first revision had no display style: its texts show the value. The second had no usage, extra reference,
  /// system or alignments; the third no value override; the fourth no item flags.
  void LoadMigrate(ZObStream& stream, uint32_t revision);

 private:
  ZObField<ZObRef<WNxReal>> m_valueRef;
  ZObField<double> m_dimensionValue;
  ZObField<EDimMeasureType> m_dimMeasure;
  ZObField<ESymbolType> m_symbol;
  ZObField<std::u16string> m_prefixText;
  ZObField<std::u16string> m_suffixText;
  ZObField<EToleranceStyleType> m_toleranceStyle;
  ZObField<double> m_maxTol;
  ZObField<double> m_minTol;
  ZObField<std::u16string> m_firstTolSymbol;
  ZObField<std::u16string> m_secondTolSymbol;
  ZObField<bool> m_driving{true};
  ZObField<OgmPoint3d> m_centerPoint;
  ZObField<OgmVector3d> m_direction{OgmVector3d::kXAxis};
  ZObField<EParameterDisplayStyle> m_parameterDisplayStyle;
  ZObField<EDimUsageType> m_usage;
  ZObField<EExtraReference> m_extraReference;
  ZObField<EDimSystemType> m_system;
  ZObField<EDeviationAlignment> m_deviationAlignment;
  ZObField<ETolSymbolAlignment> m_tolSymbolAlignment;
  ZObField<ELimitAlignment> m_limitAlignment;
  ZObField<bool> m_textValueOverride;
  ZObField<uint32_t> m_itemFlags;
  ZOB_FIELDS(m_valueRef, m_dimensionValue, m_dimMeasure, m_symbol, m_prefixText, m_suffixText, m_toleranceStyle,
             m_maxTol, m_minTol, m_firstTolSymbol, m_secondTolSymbol, m_driving, m_centerPoint, m_direction,
             m_parameterDisplayStyle, m_usage, m_extraReference, m_system, m_deviationAlignment, m_tolSymbolAlignment,
             m_limitAlignment, m_textValueOverride, m_itemFlags);
};
