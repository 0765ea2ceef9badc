#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Kernel/Text/WNxTextPropertyInfo.h"

class QTVxParserContext;
class WNxFragment;
class WNxState;
class WNxString;
class ZPxSceneDoc;

inline constexpr HBxGUID HBxGuidForOZxStringUtil = HBxGUID::FromName("OZxStringUtil");

/// How the host reaches the text parameters of formatted strings, whose class belongs to the command server.
class OZxStringUtil : public OZxInterfaceFor<HBxGuidForOZxStringUtil> {
 public:
  /// Gives the target copies of the source's text parameters, in place of its own.
  virtual void CopyTextParams(const ZObRef<WNxString>& source, const ZObRef<WNxString>& target) const = 0;
  /// None for what is no text parameter.
  virtual std::optional<WNxTextPropertyInfo> GetTextParameterData(const ZObRefBase& parameter) const = 0;
  /// Answers its place in the string's list.
  virtual int32_t AddTextParameter(const ZObRef<WNxString>& string, const WNxTextPropertyInfo& field) const = 0;
  /// The options are those of `QTVxParserContext`; none unless they ask for the name.
  virtual std::optional<std::u16string> GetTextParameterPrimString(const ZObRef<WNxString>& string, int32_t index,
                                                                   uint32_t options) const = 0;
  /// Null for a type that the host makes itself.
  virtual std::unique_ptr<QTVxParserContext> CreateParserContext(ZPxSceneDoc* doc, int32_t parserType) const = 0;
};
