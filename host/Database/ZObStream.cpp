/*
 * Carries a value in one of three ways, as the mode says: appended as raw bytes to the output,
 * taken from the front of the input, or dumped as text. Raw data passes through `ExchangeBytes`,
 * which checks that enough input is left, and dumped text through `DumpItem`, which decides where
 * separators go. Groups and containers share a depth count and a separator flag, so a `BeginGroup`
 * needs its `EndGroup`. Writer and reader take the same steps in the same order, for the bytes
 * hold no field names.
 */
#include "host/Database/ZObStream.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "host/Database/ZObHandles.h"
#include "host/Utility/HBxString.h"

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory.");

namespace {

constexpr int kDeepestNesting = 200;
constexpr std::string_view kSeparator = ", ";

template <class T>
T Load(const void* address) {
  T value;
  std::memcpy(&value, address, sizeof value);
  return value;
}

// Control characters become hexadecimal, so a line feed is dumped as \x0A and the text stays on
// one line.
std::string Quoted(std::u16string_view text) {
  std::u16string quoted = u"\"";
  for (const char16_t c : text) {
    if (c == u'"' || c == u'\\') quoted += u'\\';
    quoted += c < u' ' ? HBxFormat(u"\\x{:02X}", uint32_t{c}) : std::u16string(1, c);
  }
  return ToUtf8(quoted + u'"');
}

}  // namespace

void ZObStream::ThrowError(const std::string& what) { throw ZObStreamError(what); }

ZObRestoreContext& ZObStream::RestoreContext() { ThrowError("no file is being read"); }

void ZObStream::ExchangeBytes(void* data, size_t size) {
  if (!IsReading()) {
    m_output.append(static_cast<const char*>(data), size);
    return;
  }
  if (size > m_input.size()) ThrowError("it ends too early");
  std::memcpy(data, m_input.data(), size);
  m_input.remove_prefix(size);
}

void ZObStream::ExchangeCount(uint32_t& count) {
  Exchange(count);
  if (IsReading() && count > Remaining()) ThrowError("a count is greater than the data that follows it");
}

void ZObStream::ExchangeInteger(void* value, size_t size, bool isSigned) {
  if (!IsDumping()) return ExchangeBytes(value, size);
  uint64_t bits = 0;
  std::memcpy(&bits, value, size);
  // Shifting up and back down spreads the sign bit: an `int16_t` of -2 is loaded as 0xFFFE, and
  // the shifts by 48 make it -2 again.
  const size_t unused = 64 - 8 * size;
  DumpItem(isSigned ? std::to_string(static_cast<int64_t>(bits << unused) >> unused) : std::to_string(bits));
}

// In the dump, adding 0.0 turns a negative zero into a plain one, so that the two print alike.
void ZObStream::ExchangeReal(void* value, size_t size) {
  if (!IsDumping()) return ExchangeBytes(value, size);
  // Twelve digits show every difference that matters to a design, and not the rounding of another way to compute it.
  DumpItem(ToUtf8(size == sizeof(float) ? HBxFormat(u"{:.7g}", Load<float>(value) + 0.0)
                                        : HBxFormat(u"{:.12g}", Load<double>(value) + 0.0)));
}

void ZObStream::ExchangeScalar(bool& value) {
  if (IsDumping()) return DumpItem(value ? "true" : "false");
  uint8_t byte = !IsReading() && value;
  ExchangeBytes(&byte, 1);
  if (IsReading()) value = byte != 0;
}

void ZObStream::ExchangeScalar(std::u16string& text) {
  if (IsDumping()) return DumpItem(Quoted(text));
  // The length counts UTF-16 units, not bytes. With 8 bytes left a length of 6 passes
  // `ExchangeCount`, and `ExchangeBytes` then refuses the 12 bytes.
  auto length = static_cast<uint32_t>(text.size());
  ExchangeCount(length);
  if (IsReading()) text.resize(length);
  ExchangeBytes(text.data(), length * sizeof(char16_t));
}

void ZObStream::ExchangeScalar(std::string& bytes) {
  if (IsDumping()) {
    return DumpItem(ToUtf8(HBxFormat(u"<{} bytes, {:08X}>", bytes.size(), HBxGUID::FromName(bytes).words[0])));
  }
  auto length = static_cast<uint32_t>(bytes.size());
  ExchangeCount(length);
  if (IsReading()) bytes.resize(length);
  ExchangeBytes(bytes.data(), length);
}

void ZObStream::ExchangeScalar(HBxGUID& guid) {
  if (IsDumping()) return DumpItem(ToUtf8(guid.ToString()));
  ExchangeBytes(guid.words.data(), sizeof guid.words);
}

void ZObStream::ExchangeScalar(std::monostate&) {
  if (IsDumping()) DumpItem("none");
}

void ZObStream::ExchangeRef(ZObRefBase& ref, const ZObMetaType&) {
  uint64_t word = ref.Word();
  Exchange(word);
  if (IsReading()) ref = ZObHandles::FromWord(word);
}

void ZObStream::ExchangeCounted(SmartPtr<ZObCountedObj>&, const ZObMetaType&) {
  ThrowError("this stream cannot carry a counted object");
}

size_t ZObStream::BeginContainer(size_t count, size_t& capacity, ZObTypeCode elementType) {
  BeginGroup('[');
  if (IsDumping()) return count;

  ZObTypeCode tag = IsReading() ? ZObTypeCode::kUnread : ZObTypeCode::kContainer;
  auto storedCount = static_cast<uint32_t>(count);
  Exchange(tag);
  ExchangeCount(storedCount);
  // The record of an empty container ends here for writer and reader alike.
  if (storedCount == 0) return 0;

  auto storedCapacity = static_cast<uint32_t>(capacity);
  Exchange(storedCapacity);
  Exchange(elementType);
  // A stored capacity is a hint and is held to twice the count: 1000000 for 3 elements reserves 6.
  capacity = std::min<size_t>(storedCapacity, size_t{2} * storedCount);
  return storedCount;
}

void ZObStream::BeginGroup(char bracket) {
  if (++m_depth > kDeepestNesting) ThrowError("its values are nested too deeply");
  if (!IsDumping()) return;
  DumpItem({&bracket, 1});
  m_needsSeparator = false;
}

void ZObStream::EndGroup(char bracket) {
  --m_depth;
  if (!IsDumping()) return;
  m_output += bracket;
  m_needsSeparator = true;
}

void ZObStream::DumpItem(std::string_view text) {
  // A name ends in a space, which keeps the separator from coming between it and its value: "a: ",
  // "1", "b: ", "2" give "a: 1, b: 2".
  if (std::exchange(m_needsSeparator, true) && !m_output.ends_with(' ')) m_output += kSeparator;
  m_output += text;
}

void ZObStream::NextName(std::string_view& names) {
  if (!IsDumping()) return;
  std::string_view name = names.substr(0, names.find(','));
  // The last name has no separator after it, hence the limit.
  names.remove_prefix(std::min(name.size() + kSeparator.size(), names.size()));
  if (name.starts_with("m_")) name.remove_prefix(2);
  DumpItem(std::string(name) + ": ");
}

void ZObStream::SortDumpedItems(const std::vector<size_t>& starts) {
  if (starts.size() < 2) return;
  std::vector<std::string> items;
  // Going from the last item to the first, each one is the tail of the output and can be cut off.
  // All but the first begin with the separator that `DumpItem` put there, which is left out of the
  // sorted text.
  for (size_t i = starts.size(); i-- > 0;) {
    items.push_back(m_output.substr(starts[i] + (i > 0 ? kSeparator.size() : 0)));
    m_output.resize(starts[i]);
  }
  std::ranges::sort(items);
  m_needsSeparator = false;
  for (const std::string& item : items) DumpItem(item);
}

void ZObFixPtr(uint64_t& word, const ZObAddrVector& addresses) {
  // The word 7 stands for index 3. An index past the end gives the null word 0.
  if (word & 1) word = word >> 1 < addresses.size() ? addresses[word >> 1].Word() : 0;
}
