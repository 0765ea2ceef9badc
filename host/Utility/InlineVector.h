/*
 * Keeps a sequence in an array inside the object until it outgrows N, and from then on in a
 * std::vector. The capacity of that vector is the switch: while it is 0 the array and m_count hold
 * the elements, afterwards the vector alone does. Iterators, indexing and comparison go through
 * data() and size(), so they need not know which store is in use.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

/// A vector of small values that allocates nothing for the first `N`. Once on the heap, it stays there.
template <class T, size_t N>
class InlineVector {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  InlineVector() = default;
  InlineVector(std::initializer_list<T> values) : InlineVector(values.begin(), values.end()) {}
  template <std::input_iterator Iterator>
  InlineVector(Iterator first, Iterator last) {
    for (; first != last; ++first) push_back(*first);
  }
  // Copies through push_back, so a short copy of a vector on the heap is inline again.
  InlineVector(const InlineVector& other) : InlineVector(other.begin(), other.end()) {}
  InlineVector(InlineVector&&) noexcept = default;
  InlineVector& operator=(const InlineVector& other) { return *this = InlineVector(other); }
  InlineVector& operator=(InlineVector&&) noexcept = default;

  bool IsInline() const { return m_heap.capacity() == 0; }
  size_t size() const { return IsInline() ? m_count : m_heap.size(); }
  size_t capacity() const { return IsInline() ? N : m_heap.capacity(); }
  bool empty() const { return size() == 0; }

  T* data() { return IsInline() ? m_inline.data() : m_heap.data(); }
  const T* data() const { return IsInline() ? m_inline.data() : m_heap.data(); }
  T* begin() { return data(); }
  T* end() { return data() + size(); }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size(); }
  T& operator[](size_t index) { return data()[index]; }
  const T& operator[](size_t index) const { return data()[index]; }
  const T& front() const { return *begin(); }
  const T& back() const { return end()[-1]; }

  void reserve(size_t count) {
    if (count <= capacity()) return;
    // With N = 7 the eighth push_back asks for 8 and gets room for 14.
    m_heap.reserve(std::max(count, 2 * N));
    // The heap has capacity by now, so size() would already read the vector; m_count alone still
    // tells how many elements to copy.
    m_heap.insert(m_heap.end(), m_inline.begin(), m_inline.begin() + m_count);
    m_count = 0;
  }
  void resize(size_t count) {
    while (size() > count) pop_back();
    while (size() < count) push_back(T());
  }
  void clear() { resize(0); }

  void push_back(T value) {
    if (m_count == N) reserve(N + 1);
    if (IsInline()) {
      m_inline[m_count++] = std::move(value);
    } else {
      m_heap.push_back(std::move(value));
    }
  }
  template <class... Args>
  void emplace_back(Args&&... args) {
    push_back(T(std::forward<Args>(args)...));
  }
  // The vector must not be empty: inline, the count would wrap from 0 to 255.
  void pop_back() {
    if (IsInline()) {
      --m_count;
    } else {
      m_heap.pop_back();
    }
  }
  void insert(const T* position, T value) {
    // push_back may move the elements to the heap and leave position dangling, so the index is
    // kept instead.
    const auto index = position - begin();
    push_back(std::move(value));
    // Brings the new last element to its place: a b c x becomes a x b c for index 1.
    std::rotate(begin() + index, end() - 1, end());
  }
  void erase(const T* position) {
    T* const gap = begin() + (position - begin());
    std::move(gap + 1, end(), gap);
    pop_back();
  }

  friend bool operator==(const InlineVector& a, const InlineVector& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend auto operator<=>(const InlineVector& a, const InlineVector& b) {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<T, N> m_inline{};
  // Stays 0 once the heap is in use. N can be at most 255, since push_back waits for the count to
  // reach it.
  uint8_t m_count = 0;
  std::vector<T> m_heap;
};

/// A short sequence of identifiers, such as the path of an occurrence.
using HBxSmallVecFixed = InlineVector<uint32_t, 7>;

/// Whether two sequences are equal. Paths share their beginnings, so it looks from the end.
inline bool CompareIdSequences(const HBxSmallVecFixed& a, const HBxSmallVecFixed& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return false;
  }
  return true;
}
