#pragma once

#include <optional>
#include <string>

#include "host/Foundation/Selection/NZxPathedObject.h"

class YKxAttributeSet;
class YKxProxy;

/// Reads and writes the named attributes of an object, which lie in that object's own database.
class KQxAttributeUtil {
 public:
  enum class EMissing : bool { kLeave, kCreate };

  /// Null when it is missing and left so, or the object belongs to no database that holds attributes.
  static ZObRef<YKxProxy> GetProxy(const NZxPathedObject& object, EMissing missing);
  static ZObRef<YKxAttributeSet> GetAttributeSet(const NZxPathedObject& object, std::u16string_view setName,
                                                 EMissing missing);

  /// False, with `value` unchanged, when there is no such attribute or it is of another type.
  static bool GetAttributeValue(const NZxPathedObject& object, std::u16string_view setName, std::u16string_view name,
                                int32_t& value);
  static bool GetAttributeValue(const NZxPathedObject& object, std::u16string_view setName, std::u16string_view name,
                                std::u16string& value);
  /// Makes what is missing. An attribute that holds no text is left as it is, and the answer is false.
  static bool SetAttributeValue(const NZxPathedObject& object, std::u16string_view setName, std::u16string_view name,
                                std::u16string value);
};
