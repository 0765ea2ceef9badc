/*
 * Finds the decal on a face and gathers what is needed to draw it. The face's own decal data give
 * an id, the id leads through the body to a feature, and the feature names the sketch and the
 * picture whose scene nodes supply the matrix and the size.
 */
#include "src/Scene/Components/VYxBodyNodeUtil.h"

#include "host/Kernel/Parts/WNxDecalFeature.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Modeler/oqxAttributes.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/DisplayLists/GJxDecalTexturePrimAttr.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxImageNode.h"
#include "host/Scene/Sketches/KVxSketchNode.h"

bool VYxBodyNodeUtil::GetDecalData(const VYxBodyNode* node, int32_t index, const OQxFACE& face,
                                   GJxDecalMappingData* mapping, ZObRef<GJxSceneNode>* image, bool* applyMask,
                                   uint32_t* decalId) {
  if (!node || index < 0) return false;
  const auto decal = OQxDecalUtil::GetDecalData(face, static_cast<size_t>(index));
  // Written ahead of the checks below, so the caller learns the id even when the body has no
  // feature for it.
  if (decalId) *decalId = decal ? decal->decalId : WNxNode::kNoNodeId;
  if (!decal) return false;
  const auto feature = WNxDecalUtil::GetDecalFeatureFromId(decal->decalId, node->GetBody());
  if (!feature) return false;
  // The mapping and the mask flag are filled only for a caller that also takes the image.
  if (!image) return true;

  const GJxSceneTagMap& scenes = GJxSceneTagMap::Get();
  const auto sketch = scenes.GetScene<KVxSketchNode>(feature->GetSketch());
  const auto picture = scenes.GetScene<KVxImageNode>(feature->GetPicture());
  if (!picture) return true;
  *image = picture;
  if (mapping) {
    mapping->second = decal->second;
    mapping->direction = decal->direction;
    // Without a sketch node the matrix keeps what the caller put there.
    if (sketch) mapping->sketchMatrix = sketch->Matrix();
    mapping->first = decal->first;
    mapping->axis = {1, 0};
    mapping->width = picture->GetWidth();
    mapping->height = picture->GetHeight();
    mapping->wrapped = feature->IsDecalWrappedToFace();
  }
  if (applyMask) *applyMask = feature->IfApplyMask();
  return true;
}
