#pragma once

#include <span>
#include <vector>

#include "host/Geometry/OgmPoint3d.h"

/// Carries the members of an entity to or from a flat list of numbers, so that one function says what they are.
class OgmNumbers {
 public:
  /// For writing.
  OgmNumbers() = default;
  /// For reading.
  explicit OgmNumbers(std::span<const double> source) : m_source(source), m_reading(true) {}

  void operator()(auto&... members) { (Exchange(members), ...); }
  /// States what must hold of the members that were read.
  void Require(bool condition) { m_failed |= !condition; }

  bool WasReadWhole() const { return !m_failed && m_source.empty(); }
  std::vector<double> TakeWritten() { return std::move(m_written); }

 private:
  void Exchange(double& value) {
    if (!m_reading) return m_written.push_back(value);
    Require(!m_source.empty() && !std::isnan(m_source.front()));
    if (m_failed) return;
    value = m_source.front();
    m_source = m_source.subspan(1);
  }
  void Exchange(std::integral auto& value) {
    constexpr double kLargestCount = 1e9;
    auto number = static_cast<double>(value);
    Exchange(number);
    Require(number >= 0 && number <= kLargestCount);
    if (m_reading && !m_failed) value = static_cast<std::remove_reference_t<decltype(value)>>(number);
  }
  void Exchange(OgmPoint3d& point) { (*this)(point.x, point.y, point.z); }
  void Exchange(OgmVector3d& vector) { (*this)(vector.x, vector.y, vector.z); }
  template <class T>
  void Exchange(std::vector<T>& list) {
    std::size_t count = list.size();
    Exchange(count);
    if (m_reading) {
      Require(count <= m_source.size());
      list.resize(m_failed ? 0 : count);
    }
    for (T& element : list) Exchange(element);
  }

  std::vector<double> m_written;
  std::span<const double> m_source;
  bool m_reading = false;
  bool m_failed = false;
};
