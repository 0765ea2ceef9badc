#pragma once

#include <chrono>
#include <string>
#include <variant>

#include "host/Database/ZObIDed.h"

class NZxPropertyManager;

/// A moment in UTC, in tenths of microseconds since 1601.
struct NZxFileTime {
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

  uint64_t ticks = 0;
  ZOB_FIELDS(ticks);

  static NZxFileTime From(TimePoint time);
  TimePoint ToTimePoint() const;
  /// The first few minutes of 1601 stand for "no date".
  bool IsSet() const { return ticks > UINT32_MAX; }

  friend bool operator==(const NZxFileTime&, const NZxFileTime&) = default;
};

/// A picture or other data in a clipboard format.
struct NZxClipData {
  int32_t format = 0;
  std::string bytes;
  ZOB_FIELDS(format, bytes);

  friend bool operator==(const NZxClipData&, const NZxClipData&) = default;
};

/// A typed value of a document, such as its author, known in its set by a number and by a name.
class NZxProperty : public ZObIDed {
  ZOB_CLASS(NZxProperty, ZObIDed);

 public:
  enum class Type : uint32_t { kText = 1, kInteger = 2, kReal = 4, kBoolean = 8, kDate = 16, kClip = 32, kClsid = 64 };
  /// In the order of `Type`.
  using Data = std::variant<std::u16string, int32_t, double, bool, NZxFileTime, NZxClipData, HBxGUID>;

  /// The value of `type` that a text stands for; none when it stands for none. An empty text is the zero of any type.
  static std::optional<Data> Parse(Type type, std::u16string_view text);

  /// `NZxPropertySet` makes them.
  NZxProperty(const ZObRef<NZxPropertyManager>& manager, uint32_t id, std::u16string name, Data data);

  uint32_t PropID() const { return m_id; }
  const std::u16string& Name() const { return m_name; }
  void SetName(std::u16string name);
  Type PropertyValueType() const { return static_cast<Type>(1u << m_data->index()); }

  const Data& RawData() const { return m_data; }
  /// Null when the value has another type.
  template <class T>
  const T* RawDataAs() const {
    return std::get_if<T>(&*m_data);
  }
  /// The property takes the type of the data.
  void SetRawData(Data data);

  /// The value as a text, in which a date is in UTC and clipboard data is empty.
  std::u16string Value() const;
  /// Both are false, and change nothing, when the text is no value of the type.
  bool SetValue(std::u16string_view text) { return ChangeTypeAndValue(PropertyValueType(), text); }
  bool ChangeTypeAndValue(Type type, std::u16string_view text);
  /// Back to the zero of its type.
  void Clear() { SetValue({}); }

 private:
  NZxProperty() = default;

  ZObField<ZObRef<NZxPropertyManager>> m_manager;
  ZObField<uint32_t> m_id;
  ZObField<std::u16string> m_name;
  ZObField<Data> m_data;
  ZOB_FIELDS(m_manager, m_id, m_name, m_data);
};
