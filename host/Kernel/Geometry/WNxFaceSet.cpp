/*
 * Reads a set back out of the constraint graph: the members are not listed in the set but are the
 * direct predecessors of its collector, found afresh at each call.
 */
#include "host/Kernel/Geometry/WNxFaceSet.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"

ZOB_DEFINE(WNxStateCollector);
ZOB_DEFINE(WNxStateSet);
ZOB_DEFINE(WNxFaceSet);

ZObRefVect<WNxState> WNxStateCollector::States() const {
  return WNxFragment::GetImmediateKindOfPredecessors<WNxState>(this);
}

ZObRef<WNxStateCollector> WNxStateSet::GetCollector() const {
  return ZObRef<WNxStateCollector>::DynamicCast(GetDefiningConstraint());
}

std::vector<OQxFACE> WNxFaceSet::GetFaces() const {
  std::vector<OQxFACE> faces;
  // States of other kinds in the collector, such as planes, are passed over.
  for (const auto& matched : WNxFragment::GetImmediateKindOfPredecessors<WNxMatchedFace>(GetCollector())) {
    for (const OQxENTITY& piece : matched->GetEntities()) faces.emplace_back(piece);
  }
  return faces;
}
