#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "host/Kernel/Parameters/WNxReal.h"

/// How an exported numeric parameter is to be written into its property.
struct KQxFormatExportParamData {
  WNxFormatExportParamAttribute::FormatType type = WNxFormatExportParamAttribute::FormatType::kText;
  std::u16string unit = u"in";
  int16_t generalPrecision = 3;
  int16_t angularPrecision = 1;
  int16_t fractionalPowerOfTwo = 6;
  WNxUnit::EnglishLengthDisplay englishLengthDisplay{};
  WNxUnit::DegreeDisplay degreeDisplay{};
  bool withUnit = false;
  bool withLeadingZeros = false;
  bool withTrailingZeros = false;
  /// To every exported parameter of the same unit.
  bool applyToAll = false;
};

/// The same for a true/false parameter.
struct KQxFormatExportBoolParamData {
  WNxFormatExportParamAttribute::FormatType type = WNxFormatExportParamAttribute::FormatType::kOwnKind;
  bool applyToAll = false;
};

/// Sets the format of an exported numeric parameter, and publishes it again.
class FormatExportParamReq : public ZPxChangeRequest {
 public:
  explicit FormatExportParamReq(ZObRef<WNxReal> parameter = {}, KQxFormatExportParamData data = {});

  void SetReal(ZObRef<WNxReal> parameter) { m_parameter = parameter; }

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
  HBxResult ExchangeArguments(std::u16string& line, bool writing);

  ZObRef<WNxReal> m_parameter;
  KQxFormatExportParamData m_data;
};

/// Sets the format of an exported true/false parameter, and publishes it again.
class KQxFormatExportBoolParamReq : public ZPxChangeRequest {
 public:
  explicit KQxFormatExportBoolParamReq(ZObRef<WNxBool> parameter = {}, KQxFormatExportBoolParamData data = {});

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  ZObRef<WNxBool> m_parameter;
  KQxFormatExportBoolParamData m_data;
};
