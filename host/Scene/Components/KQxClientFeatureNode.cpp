/*
 * Ties a scene node to the client feature that it shows, and registers a builder through which
 * component nodes have such nodes made. The component is found by way of the feature's owner.
 */
#include "host/Scene/Components/KQxClientFeatureNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxSceneAttributes.h"

ZOB_DEFINE_TRANSIENT(KQxClientFeatureNode);

namespace {

// Its constructor enlists it during static initialisation. The component node is ignored, since
// the hook works from the feature alone.
const KQxSceneBuilder builder{
    WNxClientObject::_GetMeta(), [](KQxComponentNode&, const ZObRef<WNxNode>& node) {
      KQxClientFeatureNode::Extra::Head().BuildSceneNode(ZObRef<WNxClientObject>::DynamicCast(node));
    }};

}  // namespace

KQxClientFeatureNode::KQxClientFeatureNode(const ZObRef<WNxClientObject>& feature) {
  // The feature must not be null: its visibility is read at once.
  PushAttribute(ZObNew<KQxUserVisibilityAttr>(Segment(), feature->IsVisible()));
  Initialize(feature);
}

ZObRef<WNxClientObject> KQxClientFeatureNode::GetClientFeature() const {
  return ZObRef<WNxClientObject>::DynamicCast(Logical());
}

ZObRef<WNxComponent> KQxClientFeatureNode::GetComponent() const {
  const auto feature = GetClientFeature();
  return feature ? ZObRef<WNxComponent>::DynamicCast(feature->GetOwner()) : nullptr;
}
