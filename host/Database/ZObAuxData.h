#pragma once

#include <map>
#include <string>
#include <variant>

#include "host/Database/ZObField.h"
#include "host/Utility/HBxGUID.h"

/// Named values that travel beside the fields of an object. Keys that a release does not know are kept as they are.
class ZObAuxData {
 public:
  using Item = std::variant<int32_t, double, std::u16string>;

  void SetValue(std::u16string key, Item value) { m_items.insert_or_assign(std::move(key), std::move(value)); }
  /// Null when the key is absent or has a value of another type.
  template <class T>
  const T* GetValue(const std::u16string& key) const {
    const auto found = m_items.find(key);
    return found == m_items.end() ? nullptr : std::get_if<T>(&found->second);
  }

 private:
  std::map<std::u16string, Item> m_items;
  ZOB_FIELDS(m_items);
};

using ZObAuxDataPtr = std::optional<ZObAuxData>;

/// Auxiliary data, none at first, under an identity that is fresh for every record.
struct ZObAuxDataPtrWithGuid {
  ZObAuxDataPtr data;
  HBxGUID guid = HBxGUID::Random();
  ZOB_FIELDS(data, guid);
};
