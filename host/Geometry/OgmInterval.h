/*
 * Holds a range of doubles in which an infinite bound stands for none, so comparing, clamping and
 * measuring need no special case for endless ranges.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

class ZObStream;

/// A range of a parameter. A missing bound is infinite; the default has neither.
class OgmInterval {
 public:
  static constexpr double kUnbounded = std::numeric_limits<double>::infinity();
  static constexpr double kTolerance = 1e-12;

  constexpr OgmInterval() = default;
  // The bounds are taken as given, neither ordered nor checked.
  constexpr OgmInterval(double lower, double upper) : m_lower(lower), m_upper(upper) {}
  constexpr bool operator==(const OgmInterval&) const = default;

  constexpr double lowerBound() const { return m_lower; }
  constexpr double upperBound() const { return m_upper; }
  constexpr double length() const { return m_upper - m_lower; }
  constexpr bool isBoundedBelow() const { return m_lower != -kUnbounded; }
  constexpr bool isBoundedAbove() const { return m_upper != kUnbounded; }
  constexpr bool isBounded() const { return isBoundedBelow() && isBoundedAbove(); }
  // The tolerance widens both ends, so a value accepted here may lie slightly outside; `clamp`
  // brings it back to the exact bound.
  constexpr bool contains(double value, double tolerance = kTolerance) const {
    return value >= m_lower - tolerance && value <= m_upper + tolerance;
  }
  // Over 2..5, 7 becomes 5 and 1 becomes 2; an infinite bound leaves its side free.
  constexpr double clamp(double value) const { return std::max(m_lower, std::min(value, m_upper)); }
  /// The value `fraction` of the way through a bounded interval.
  constexpr double at(double fraction) const { return std::lerp(m_lower, m_upper, fraction); }

 private:
  double m_lower = -kUnbounded;
  double m_upper = kUnbounded;
};

void ZObExchange(ZObStream& stream, OgmInterval& interval);
