#pragma once

#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Utility/HBxResultMessageParent.h"

/// What the records of the parameter requests hold in place of a text that is absent.
inline constexpr char16_t kAbsentText[] = u"_NULL_";

/// Reads such a record up to the first argument that cannot be read, keeps what was read, and does not complain.
class KQxLenientReader : private HBxResultSuspendUserMessages, public ZPxRecordReader {
 public:
  using ZPxRecordReader::ZPxRecordReader;

  /// Hands an optional argument to `take`, if it is there and reading has not stopped.
  template <class T>
  void IfPresent(std::u16string_view key, auto&& take) {
    if (T value{}; Has(key) && !Get(key, value).Result().Failed()) take(std::move(value));
  }
};
