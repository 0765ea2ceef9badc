/*
 * Makes a selection's geometry on demand, kept or as a passing copy.
 */
#include "src/Scene/Selections/KQxGeometrySelection.h"

#include "host/Modeler/OQxPartition.h"

const OgmEntity3d* KQxGeometrySelection::GetOgmRep() const {
  if (!m_representation) {
    // The result outlives this call, so it is built in the scratch partition that is not cleared.
    const OQxSetActivePartition lasting(OQxScratchPartitionNoClear::GetScratchPartitionNoClear());
    m_representation = AllocOgmRep();
  }
  return m_representation.get();
}

OgmPoint3d KQxGeometrySelection::MakeRepresentedPoint(KQxSpace space) const {
  const auto position = OgmCast<OgmPointEnt3d>(AllocOgmRep());
  return position ? MatrixTo(space) * position->point3d() : OgmPoint3d();
}
