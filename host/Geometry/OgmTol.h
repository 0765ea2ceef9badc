#pragma once

#include <numbers>

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * std::numbers::pi;
inline constexpr double kHalfPi = std::numbers::pi / 2;

/// -1 for a negative number, otherwise 1: also for either zero and for NaN.
constexpr double Sign(double value) { return value < 0 ? -1.0 : 1.0; }

/// When two points count as the same, and when two vectors or directions do.
class OgmTol {
 public:
  constexpr OgmTol() = default;
  constexpr OgmTol(double equalPoint, double equalVector) : m_equalPoint(equalPoint), m_equalVector(equalVector) {}

  constexpr double equalPoint() const { return m_equalPoint; }
  constexpr double equalVector() const { return m_equalVector; }
  constexpr void setEqualPoint(double distance) { m_equalPoint = distance; }
  constexpr void setEqualVector(double length) { m_equalVector = length; }

 private:
  double m_equalPoint = 1e-8;
  double m_equalVector = 1e-10;
};

struct OgmContext {
  /// The tolerance of every test that is given none.
  static constexpr OgmTol gTol{};
};
