#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "host/Database/ZObChange.h"

/// A map in a database object. It records the entry that changes, not a copy of itself.
template <class Map>
class ZObBasicMap {
 public:
  using Value = Map;
  using Key = typename Map::key_type;
  using Mapped = typename Map::mapped_type;

  ZObBasicMap() = default;
  ZObBasicMap(const ZObBasicMap&) = default;
  ZObBasicMap& operator=(const ZObBasicMap& other) {
    ZObChange::Replace(m_value, other.m_value);
    return *this;
  }

  const Map& Get() const { return m_value; }
  size_t size() const { return m_value.size(); }
  bool empty() const { return m_value.empty(); }
  auto begin() const { return m_value.begin(); }
  auto end() const { return m_value.end(); }

  bool Contains(const Key& key) const { return m_value.contains(key); }
  /// Null when the key is absent.
  const Mapped* Find(const Key& key) const {
    const auto found = m_value.find(key);
    return found == end() ? nullptr : &found->second;
  }
  /// A default value when the key is absent.
  Mapped ValueOf(const Key& key) const {
    const Mapped* const value = Find(key);
    return value ? *value : Mapped();
  }

  void Set(Key key, Mapped value) { ZObChange::Apply(m_value, Step{std::move(key), std::move(value)}); }
  bool Erase(const Key& key) {
    if (!Contains(key)) return false;
    ZObChange::Apply(m_value, Step{key, std::nullopt});
    return true;
  }
  void clear() {
    if (!empty()) ZObChange::Replace(m_value, Map());
  }

 private:
  friend class ZObStream;

  /// Swaps what the map has under a key, which may be nothing, with `value`.
  struct Step {
    Key key;
    std::optional<Mapped> value;

    void operator()(Map& map) {
      auto old = map.extract(key);
      if (value) map.emplace(key, std::move(*value));
      value = old ? std::optional<Mapped>(std::move(old.mapped())) : std::nullopt;
    }
  };

  Map m_value;
};

template <class Key, class Mapped, class Less = std::less<Key>>
using ZObMap = ZObBasicMap<std::map<Key, Mapped, Less>>;

/// The order of its entries is not kept by undo or by saving: nothing may depend on it.
template <class Key, class Mapped, class Hash = std::hash<Key>>
using ZObHashMap = ZObBasicMap<std::unordered_map<Key, Mapped, Hash>>;
