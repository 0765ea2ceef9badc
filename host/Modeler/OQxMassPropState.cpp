/*
 * Works out the mass properties of one body and sums them over several. Centres combine as
 * weighted averages.
 */
#include "host/Modeler/OQxMassPropState.h"

#include "host/Modeler/oqxMeasure.h"

namespace {

// With a at 0 and weight 1, and b at 4 and weight 3, the result is 0 + 4 * 3/4 = 3. The test
// avoids 0/0 when both weigh nothing.
OgmPoint3d Balance(const OgmPoint3d& a, double weightOfA, const OgmPoint3d& b, double weightOfB) {
  return weightOfB > 0 ? a + (b - a) * (weightOfB / (weightOfA + weightOfB)) : a;
}

}  // namespace

OQxMassPropState::OQxMassPropState(const OQxBODY& body, double density, const OQxMassPropRequestor& requestor) {
  const auto properties = oqx::get_mass_properties(body);
  if (!properties) return;
  m_volume = properties->volume;
  m_area = properties->area;
  m_mass = m_volume * (requestor.trialCalculation ? requestor.trialDensity : density);
  m_centerOfMass = m_centerOfVolume = properties->centroid;
}

void OQxMassPropState::TransformBy(const OgmMatrix3d& matrix) {
  m_centerOfMass.transformBy(matrix);
  m_centerOfVolume.transformBy(matrix);
}

OQxMassPropState& OQxMassPropState::operator+=(const OQxMassPropState& other) {
  // Both centres come before the sums, as they need the weights from before the addition.
  m_centerOfMass = Balance(m_centerOfMass, m_mass, other.m_centerOfMass, other.m_mass);
  m_centerOfVolume = Balance(m_centerOfVolume, m_volume, other.m_centerOfVolume, other.m_volume);
  m_volume += other.m_volume;
  m_area += other.m_area;
  m_mass += other.m_mass;
  return *this;
}
