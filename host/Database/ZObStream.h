#pragma once

#include <any>
#include <array>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "host/Database/ZObIDed.h"
#include "host/Utility/HBxGUID.h"

/// What a stream throws for data that it cannot read.
class ZObStreamError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The marks in the record of a container.
enum class ZObTypeCode : uint32_t {
  kOther = 0x10000000,
  kUint32 = 0x10000001,
  kReference = 0x20000000,
  kContainer = 0x30000002,
  kUnread = 0x80000000,
};

/// Carries values to and from a file, a clone or the text dump. One description of a value serves all of these.
///
/// It knows numbers, enumerations, texts, identifiers, references, counted objects, fields, and the standard containers
/// of what it knows. A value type joins by listing its members with `ZOB_FIELDS` or, without touching the type, through
/// a function `void ZObExchange(ZObStream&, T&)` that calls `Exchange` or `Values` on its parts.
class ZObStream {
 public:
  enum class Mode { kWriting, kReading, kDumping };

  /// Writes into `Bytes()`; references are written as they are in memory.
  ZObStream() : ZObStream(Mode::kWriting) {}
  /// Reads `bytes`, which must outlive the stream.
  explicit ZObStream(std::string_view bytes) : m_mode(Mode::kReading), m_input(bytes) {}
  ZObStream(const ZObStream&) = delete;
  virtual ~ZObStream() = default;

  bool IsReading() const { return m_mode == Mode::kReading; }
  /// A large or opaque value should dump a summary that save and open leave the same.
  bool IsDumping() const { return m_mode == Mode::kDumping; }
  const std::string& Bytes() const { return m_output; }
  size_t Remaining() const { return m_input.size(); }

  /// Reads or writes, as the stream goes.
  template <class T>
  void Exchange(T& value);
  /// Several values as one.
  void Values(auto&... values) {
    BeginGroup('(');
    (Exchange(values), ...);
    EndGroup(')');
  }
  template <class T>
  void Write(const T& value) {
    Exchange(const_cast<T&>(value));
  }
  void Read(auto& value) { Exchange(value); }
  template <class T>
  T Read() {
    T value{};
    Exchange(value);
    return value;
  }
  /// A number of things that follow, each of at least one byte. Reading refuses more than the stream can hold.
  void ExchangeCount(uint32_t& count);

  /// For an immutable value that is costly to write: when cloning, hands it over as it is and answers true.
  template <class T>
  bool PassThrough(T& value) {
    if (!m_passed) return false;
    if (!IsReading()) {
      m_passed->emplace_back(value);
    } else {
      value = std::any_cast<T>(std::move(m_passed->front()));
      m_passed->pop_front();
    }
    return true;
  }

  [[noreturn]] static void ThrowError(const std::string& what = "a value is out of range");

  /// The loading of the file that is being read, for migrations.
  virtual ZObRestoreContext& RestoreContext();

  /// What `ZOB_FIELDS` calls.
  void Fields(std::string_view names, auto&... fields) { ((NextName(names), Exchange(fields)), ...); }

 protected:
  explicit ZObStream(Mode mode) : m_mode(mode) {}

  /// When reading, the result must be null, unloaded or of `type`.
  virtual void ExchangeRef(ZObRefBase& ref, const ZObMetaType& type);
  virtual void ExchangeCounted(SmartPtr<ZObCountedObj>& object, const ZObMetaType& type);

  void ExchangeBytes(void* data, size_t size);
  /// Puts one item into the dump.
  void DumpItem(std::string_view text);
  void BeginGroup(char bracket);
  void EndGroup(char bracket);

  Mode m_mode;
  std::string m_output;
  std::string_view m_input;
  std::deque<std::any>* m_passed = nullptr;

 private:
  void ExchangeScalar(bool& value);
  void ExchangeScalar(std::u16string& text);
  void ExchangeScalar(std::string& bytes);
  void ExchangeScalar(HBxGUID& guid);
  void ExchangeScalar(std::monostate&);
  void ExchangeInteger(void* value, size_t size, bool isSigned);
  void ExchangeReal(void* value, size_t size);
  void NextName(std::string_view& names);

  /// The head of a container record: tag, count and, unless that is 0, capacity and element type. Reading gives the
  /// count, and in `capacity` how much to reserve.
  size_t BeginContainer(size_t count, size_t& capacity, ZObTypeCode elementType);
  /// Puts the items dumped from `starts` on in the order of their texts.
  void SortDumpedItems(const std::vector<size_t>& starts);

  template <class Container>
  void ExchangeContainer(Container& container);
  template <class Container>
  void ReadElement(Container& container);
  template <size_t kIndex = 0, class... Ts>
  static void Select(std::variant<Ts...>& variant, size_t index) {
    if constexpr (kIndex == sizeof...(Ts)) {
      ThrowError();
    } else if (index == kIndex) {
      variant.template emplace<kIndex>();
    } else {
      Select<kIndex + 1>(variant, index);
    }
  }

  template <class T>
  void ExchangeComposite(SmartPtr<T>& pointer) {
    SmartPtr<ZObCountedObj> object = pointer;
    ExchangeCounted(object, T::_GetMeta());
    if (IsReading()) pointer = static_cast<T*>(object.Get());
  }
  template <class T>
  void ExchangeComposite(std::optional<T>& optional) {
    bool present = optional.has_value();
    Exchange(present);
    if (IsReading()) present ? void(optional.emplace()) : optional.reset();
    if (present) Exchange(*optional);
  }
  template <class... Ts>
  void ExchangeComposite(std::variant<Ts...>& variant) {
    auto index = static_cast<uint8_t>(variant.index());
    Exchange(index);
    if (IsReading()) Select(variant, index);
    std::visit([this](auto& value) { Exchange(value); }, variant);
  }
  template <class First, class Second>
  void ExchangeComposite(std::pair<First, Second>& pair) {
    Values(const_cast<std::remove_const_t<First>&>(pair.first), pair.second);
  }
  template <class T>
  void ExchangeComposite(T& range) {
    if constexpr (requires { range.clear(); }) {
      ExchangeContainer(range);
    } else {  // An array of fixed size.
      BeginGroup('(');
      for (auto& element : range) Exchange(element);
      EndGroup(')');
    }
  }

  bool m_needsSeparator = false;
  int m_depth = 0;
};

template <class T>
void ZObStream::Exchange(T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    ExchangeScalar(value);
  } else if constexpr (std::is_integral_v<T>) {
    ExchangeInteger(&value, sizeof value, std::is_signed_v<T>);
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::underlying_type_t<T>>(value);
    Exchange(number);
    if (IsReading()) value = static_cast<T>(number);
  } else if constexpr (std::is_floating_point_v<T>) {
    ExchangeReal(&value, sizeof value);
  } else if constexpr (std::is_base_of_v<ZObRefBase, T>) {
    if constexpr (requires { typename T::Target; }) {
      ExchangeRef(value, T::Target::_GetMeta());
    } else {
      ExchangeRef(value, ZObIDed::_GetMeta());
    }
  } else if constexpr (requires { ZObExchange(*this, value); }) {
    ZObExchange(*this, value);
  } else if constexpr (requires { value.VisitFields(*this); }) {
    BeginGroup('{');
    value.VisitFields(*this);
    EndGroup('}');
  } else if constexpr (requires {
                         typename T::Value;
                         value.m_value;
                       }) {
    Exchange(value.m_value);
  } else if constexpr (requires { ExchangeScalar(value); }) {
    ExchangeScalar(value);
  } else {
    ExchangeComposite(value);
  }
}

template <class Container>
void ZObStream::ExchangeContainer(Container& container) {
  using Element = typename Container::value_type;
  constexpr ZObTypeCode kElementType = std::is_base_of_v<ZObRefBase, Element> ? ZObTypeCode::kReference
                                       : std::is_same_v<Element, uint32_t>    ? ZObTypeCode::kUint32
                                                                              : ZObTypeCode::kOther;
  constexpr bool kHasCapacity = requires { container.capacity(); };
  constexpr bool kKeyed = requires { typename Container::key_type; };

  size_t capacity = container.size();
  if constexpr (kHasCapacity) capacity = container.capacity();
  const size_t count = BeginContainer(container.size(), capacity, kElementType);
  if (IsReading()) {
    container.clear();
    if constexpr (kHasCapacity) {
      if (count > container.capacity()) container.reserve(capacity);
    }
    for (size_t i = 0; i < count; ++i) ReadElement(container);
  } else {
    std::vector<size_t> starts;
    for (const Element& element : container) {
      if (kKeyed && IsDumping()) starts.push_back(m_output.size());
      Write(element);
    }
    SortDumpedItems(starts);
  }
  EndGroup(']');
}

template <class Container>
void ZObStream::ReadElement(Container& container) {
  using Element = typename Container::value_type;
  if constexpr (requires { typename Container::mapped_type; }) {
    container.insert(Read<std::pair<typename Container::key_type, typename Container::mapped_type>>());
  } else if constexpr (requires { typename Container::key_type; }) {
    container.insert(Read<Element>());
  } else if constexpr (requires { container.Entries(); }) {
    container.Insert(Read<Element>());
  } else {
    container.push_back(Read<Element>());
  }
}

/// The references of a file that is being read, by their index in it.
using ZObAddrVector = std::vector<ZObRefBase>;

/// Turns a stored word into a live one. An odd word holds an index, shifted left by one; an even one is live already.
void ZObFixPtr(uint64_t& word, const ZObAddrVector& addresses);
