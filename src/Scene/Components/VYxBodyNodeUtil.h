#pragma once

#include <cstdint>

#include "host/Database/ZObRef.h"

class GJxSceneNode;
class OQxFACE;
class VYxBodyNode;
struct GJxDecalMappingData;

/// What the display of a body reads of its document.
namespace VYxBodyNodeUtil {

/// Whether the face shows a decal at `index` of its decal data, that the body's part has. Each output may be null;
/// `decalId` is written even when the answer is false. Without a node for the decal's picture the answer is true
/// and `mapping`, `image` and `applyMask` stay as they were.
bool GetDecalData(const VYxBodyNode* node, int32_t index, const OQxFACE& face, GJxDecalMappingData* mapping = nullptr,
                  ZObRef<GJxSceneNode>* image = nullptr, bool* applyMask = nullptr, uint32_t* decalId = nullptr);

}  // namespace VYxBodyNodeUtil
