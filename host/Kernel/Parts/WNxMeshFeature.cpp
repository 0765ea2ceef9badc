/*
 * Keeps mesh bodies as the outputs of a feature, and notifies each of them whenever the feature is
 * computed or passed over. No geometry is calculated on either path.
 */
#include "host/Kernel/Parts/WNxMeshFeature.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parts/WNxMeshFeatureEvent.h"

ZOB_DEFINE(WNxMeshFeature);
ZOB_DEFINE(WNxMeshFolder);

namespace {

WNxNodes AsNodes(const ZObRefVect<WNxMeshBody>& bodies) {
  WNxNodes nodes;
  for (const auto& body : bodies) nodes.push_back(body);
  return nodes;
}

}  // namespace

WNxMeshFeature::WNxMeshFeature(ZObRef<WNxFragment> fragment, const ZObRefVect<WNxMeshBody>& bodies)
    : WNxDirectedConstraint(fragment, {}, AsNodes(bodies)) {}

ZObRefVect<WNxMeshBody> WNxMeshFeature::GetMeshBodies() const {
  ZObRefVect<WNxMeshBody> bodies;
  for (const auto& output : Outputs())
    if (const auto body = ZObRef<WNxMeshBody>::DynamicCast(output)) bodies.push_back(body);
  return bodies;
}

HBxResult WNxMeshFeature::Compute(WNxComputeContext&) {
  TellBodies();
  return {};
}

// Being passed over leaves the triangles as they are, but observers of the bodies must still learn
// that the feature's state changed.
void WNxMeshFeature::OnNotComputed() { TellBodies(); }

void WNxMeshFeature::TellBodies() {
  for (const auto& body : GetMeshBodies()) ZObNotifier::NotifyOf(WNxMeshFeatureEvent(body, this));
}

WNxMeshFeatureEvent::~WNxMeshFeatureEvent() = default;
