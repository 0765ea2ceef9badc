#include "host/Framework/Transcript/ZPxTranscriptValues.h"

#include <cmath>
#include <limits>

#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"

using namespace ZPxRecordSyntax;

ZPxTerm ZPxTranscriptValue<bool>::Write(const bool& value) { return value ? u"true" : u"false"; }

std::optional<bool> ZPxTranscriptValue<bool>::Read(std::u16string_view term) {
  if (term == u"true" || term == u"1") return true;
  if (term == u"false" || term == u"0") return false;
  return std::nullopt;
}

ZPxTerm ZPxTranscriptValue<int64_t>::Write(const int64_t& value) { return HBxFormat(u"{}", value); }

std::optional<int64_t> ZPxTranscriptValue<int64_t>::Read(std::u16string_view term) { return HBxString::ToInt64(term); }

ZPxTerm ZPxTranscriptValue<uint64_t>::Write(const uint64_t& value) { return HBxFormat(u"{}", value); }

std::optional<uint64_t> ZPxTranscriptValue<uint64_t>::Read(std::u16string_view term) {
  return HBxString::ToUint64(term);
}

ZPxTerm ZPxTranscriptValue<double>::Write(const double& value) {
  return std::isfinite(value) ? ZPxTerm(HBxFormat(u"{}", value)) : std::nullopt;
}

std::optional<double> ZPxTranscriptValue<double>::Read(std::u16string_view term) {
  const auto number = HBxString::ToDouble(term);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

ZPxTerm ZPxTranscriptValue<float>::Write(const float& value) {
  const std::u16string brief = HBxFormat(u"{:.7g}", double{value});
  return Read(brief) == value ? brief : ZPxTranscriptValue<double>::Write(value);
}

std::optional<float> ZPxTranscriptValue<float>::Read(std::u16string_view term) {
  const auto number = ZPxTranscriptValue<double>::Read(term);
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*number);
}

ZPxTerm ZPxTranscriptValue<std::u16string>::Write(const std::u16string& value) { return Quote(value); }

std::optional<std::u16string> ZPxTranscriptValue<std::u16string>::Read(std::u16string_view term) {
  return Unquote(term);
}

ZPxTerm ZPxTranscriptValue<HBxGUID>::Write(const HBxGUID& value) { return value.ToString(); }

std::optional<HBxGUID> ZPxTranscriptValue<HBxGUID>::Read(std::u16string_view term) {
  return HBxGUID::FromString(Unquote(term).value_or(u""));
}

ZPxTerm ZPxTranscriptValue<ZObRefBase>::Write(const ZObRefBase& value) {
  const std::u16string text = QHxUtil::GetTranscriptMgr().StringFromRef(value);
  if (text.empty()) return std::nullopt;
  return text.find(u' ') == text.npos ? text : Quote(text);
}

std::optional<ZObRefBase> ZPxTranscriptValue<ZObRefBase>::Read(std::u16string_view term) {
  const auto text = Unquote(term);
  if (text == ZPxTranscriptMgr::kNullRef) return ZObRefBase();
  const ZObRefBase ref = QHxUtil::GetTranscriptMgr().RefFromString(text.value_or(u""));
  return ref ? std::optional(ref) : std::nullopt;
}

ZPxTerm ZPxTranscriptValue<ZPxSceneDoc*>::Write(ZPxSceneDoc* const& value) {
  return Quote(value ? value->GetName() : u"");
}

std::optional<ZPxSceneDoc*> ZPxTranscriptValue<ZPxSceneDoc*>::Read(std::u16string_view term) {
  const auto name = Unquote(term);
  if (name == u"") return nullptr;
  ZPxSceneDoc* const document = name ? QHxUtil::GetDocManager().FindDocumentByName(*name) : nullptr;
  return document ? std::optional(document) : std::nullopt;
}
