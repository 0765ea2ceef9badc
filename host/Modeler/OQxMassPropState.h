#pragma once

#include <cstdint>

#include "host/Geometry/OgmMatrix3d.h"
#include "host/Modeler/OQxENTITY.h"

/// The options of a mass-property calculation.
struct OQxMassPropRequestor {
  enum class Method { kOrdinary = 1, kAlternative = 2 };

  uint32_t flags = 0;
  /// The relative errors that would do.
  double volumePrecision = 0.01;
  double areaPrecision = 0.01;
  /// Asks what the result would be with `trialDensity` in place of the material's.
  bool trialCalculation = false;
  double trialDensity = 1;
  bool cacheResults = true;
  Method method = Method::kOrdinary;
};

/// The mass properties of some solids, each of its own density. The default is those of nothing.
class OQxMassPropState {
 public:
  OQxMassPropState() = default;
  /// `density` is in grams per cubic centimetre. A body that is no solid counts as nothing.
  OQxMassPropState(const OQxBODY& body, double density, const OQxMassPropRequestor& requestor = {});

  double Volume() const { return m_volume; }
  double Area() const { return m_area; }
  double Mass() const { return m_mass; }
  /// The average; 0 for nothing.
  double Density() const { return m_volume > 0 ? m_mass / m_volume : 0; }
  bool IsCenterOfMassAvailable() const { return m_mass > 0; }
  OgmPoint3d CenterOfMass() const { return m_centerOfMass; }
  OgmPoint3d CenterOfVolume() const { return m_centerOfVolume; }

  /// `matrix` is a rigid motion or a mirroring.
  void TransformBy(const OgmMatrix3d& matrix);
  OQxMassPropState& operator+=(const OQxMassPropState& other);

 private:
  double m_volume = 0;
  double m_area = 0;
  double m_mass = 0;
  OgmPoint3d m_centerOfMass;
  OgmPoint3d m_centerOfVolume;
};
