#include "host/Kernel/Text/OZxStringUtil.h"
#include "src/Main/Text/KQxRichEditParserContext.h"
#include "src/Main/Text/KQxStringUtil.h"
#include "src/Main/Text/KQxTextParameter.h"

namespace {

class KQxOZxStringUtil : public ZObStaticInterface<OZxStringUtil> {
 public:
  void CopyTextParams(const ZObRef<WNxString>& source, const ZObRef<WNxString>& target) const override {
    KQxStringUtil::CopyTextParams(source, target);
  }

  std::optional<WNxTextPropertyInfo> GetTextParameterData(const ZObRefBase& object) const override {
    const auto parameter = ZObRef<KQxTextParameter>::DynamicCast(object);
    if (!parameter) return std::nullopt;
    WNxTextPropertyInfo info{parameter->GetField(), parameter->GetFlags()};
    if (!parameter->HasPathOverride()) info.pathOverride.clear();
    if (info.category != KQxTextParamEnums::kGraphicImage) info.image = {};
    return info;
  }

  int32_t AddTextParameter(const ZObRef<WNxString>& string, const WNxTextPropertyInfo& field) const override {
    const auto parameter =
        ZObNew<KQxTextParameter>(string->Segment(), string->GetFragment(), field.category, field.propSetName,
                                 field.defId, field.primString, field.cachedValue);
    if (field.category == KQxTextParamEnums::kGraphicImage) parameter->SetImage(field.image);
    parameter->SetUniqueID(field.uniqueId);
    parameter->SetFlag(static_cast<uint32_t>(field.objectFlags));
    if (parameter->HasPathOverride()) parameter->SetPathOverride(field.pathOverride);
    parameter->SetLBOMInfo(field.bomCell);
    return string->AddTextParameter(parameter);
  }

  std::optional<std::u16string> GetTextParameterPrimString(const ZObRef<WNxString>& string, int32_t index,
                                                           uint32_t options) const override {
    if (!string || !(options & QTVxParserContext::kShowName)) return std::nullopt;
    const auto entries = string->GetTextParameters();
    if (static_cast<size_t>(index) >= entries.size()) return std::nullopt;
    const auto parameter = ZObRef<KQxTextParameter>::DynamicCast(entries[index]);
    if (!parameter) return std::nullopt;
    const bool bracketed =
        (options & QTVxParserContext::kBracketed) && parameter->GetCategory() != KQxTextParamEnums::kPrompted;
    return bracketed ? HBxFormat(u"<{0}>", parameter->GetPrimString()) : parameter->GetPrimString();
  }

  std::unique_ptr<QTVxParserContext> CreateParserContext(ZPxSceneDoc* doc, int32_t parserType) const override {
    if (parserType != QTVxParserContext::kRichEditParser) return nullptr;
    return std::make_unique<KQxRichEditParserContext>(doc, nullptr, nullptr, 1.0f);
  }
};

KQxOZxStringUtil service;

}  // namespace
