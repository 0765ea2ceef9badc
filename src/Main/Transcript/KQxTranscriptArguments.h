/*
 * Reads and writes single arguments of a record through the transcript manager, replacing its
 * failure with a message id that the caller may choose. It also builds numbered keys and holds the
 * key names whose presence shows which parts of a selection were recorded.
 */
#pragma once

#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"

/// For the sources of `KQxTranscriptUtil`: single arguments whose failure has a code of the utility's own.
namespace KQxTranscriptArguments {

// With base "Key" and `n` at 3, both modes give "Key3"; `kYes` then leaves `n` at 4, while `kNo`
// leaves it at 3 for other keys to share. Reader and writer must use the same mode and order, or
// their numbers part.
inline std::u16string NextKey(std::u16string_view base, int32_t& n, KQxTranscriptUtil::Advance advance) {
  return KQxTranscriptUtil::AppendInt(base, advance == KQxTranscriptUtil::Advance::kYes ? n++ : n);
}

inline bool Has(const std::u16string& line, std::u16string_view key) { return ZPxRecordReader(line).Has(key); }

HBxResult Put(std::u16string& line, std::u16string_view key, const auto& value,
              HBxMessageId failure = kTranscriptFailed) {
  return QHxUtil::GetTranscriptMgr().Put(line, key, value).Failed() ? HBxError(failure) : HBxResult();
}

HBxResult Get(const std::u16string& line, std::u16string_view key, auto& value,
              HBxMessageId failure = kTranscriptFailed) {
  return QHxUtil::GetTranscriptMgr().Get(line, key, value).Failed() ? HBxError(failure) : HBxResult();
}

/// An object of another class reads as null.
template <class T>
HBxResult GetAs(const std::u16string& line, std::u16string_view key, ZObRef<T>& object,
                HBxMessageId failure = kTranscriptFailed) {
  // Read through the base reference first, so that only a failed read gives `failure`. Success can
  // still leave `object` null, which callers have to check.
  ZObRefBase any;
  HBX_TRY(Get(line, key, any, failure));
  object = ZObRef<T>::DynamicCast(any);
  return {};
}

// The keys that tell whether a record has a part of a selection.
inline constexpr std::u16string_view kComponentKey = u"ZJxTrnscrptComponent";
inline constexpr std::u16string_view kEntityCountKey = u"ZJxTrnscrptUseShapeEntity";
inline constexpr std::u16string_view kIntersectionPointKey = u"ZJxTrnscrptIntersectPoint";
inline constexpr std::u16string_view kInstanceCountKey = u"ZJxTrnscrptInstanceCount";
inline constexpr std::u16string_view kDeletedPathKey = u"ZJxTrnscrptDeletedOccPath";
inline constexpr std::u16string_view kFlipKey = u"ZJxTrnscrptVectorFlip";
inline constexpr std::u16string_view kJointOriginKey = u"ZJxTrnscrptJointOrigin";
inline constexpr std::u16string_view kJointAxisPointKey = u"ZJxTrnscrptJointAxisPoint";
// Its prefix differs from that of the keys above. The text is part of the record format, so
// respelling it would hide the argument in records already written.
inline constexpr std::u16string_view kOriginKey = u"KQxTrnscrptOrigin";

}  // namespace KQxTranscriptArguments
