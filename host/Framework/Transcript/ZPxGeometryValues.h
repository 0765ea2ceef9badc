#pragma once

#include "host/Framework/Transcript/ZPxTranscriptValues.h"
#include "host/Geometry/OgmPoint3d.h"

/// A value that is written as the list of some of its members, which are all of one type.
template <class T, auto... kMembers>
struct ZPxTranscriptTuple {
  using List = std::vector<std::common_type_t<decltype(T().*kMembers)...>>;

  static ZPxTerm Write(const T& value) { return ZPxTranscriptValue<List>::Write({value.*kMembers...}); }
  static std::optional<T> Read(std::u16string_view term) {
    const auto list = ZPxTranscriptValue<List>::Read(term);
    if (!list || list->size() != sizeof...(kMembers)) return std::nullopt;
    T value;
    auto next = list->begin();
    ((value.*kMembers = *next++), ...);
    return value;
  }
};

template <>
struct ZPxTranscriptValue<OgmPoint2d> : ZPxTranscriptTuple<OgmPoint2d, &OgmPoint2d::x, &OgmPoint2d::y> {};
template <>
struct ZPxTranscriptValue<OgmPoint3d> : ZPxTranscriptTuple<OgmPoint3d, &OgmPoint3d::x, &OgmPoint3d::y, &OgmPoint3d::z> {
};
template <>
struct ZPxTranscriptValue<OgmVector3d>
    : ZPxTranscriptTuple<OgmVector3d, &OgmVector3d::x, &OgmVector3d::y, &OgmVector3d::z> {};
