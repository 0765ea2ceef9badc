#pragma once

#include "host/Scene/Components/VYxBodyNode.h"

class GJxDecalTexturePrimAttr;
class GJxMultiPassPrimAttr;
struct GJxDecalMappingData;

/// Adds to the passes of a face one that draws a decal's picture on it. Nothing without a picture node. `texture`
/// counts the decals of the face; the first face of a decal in the body's list lends its texture to the later ones.
void AddFaceDecalPass(int32_t& texture, VYxBodyNode& node, GJxBodyDisplayList& list, const OQxFACE& face,
                      const GJxDecalMappingData& mapping, const ZObRef<GJxSceneNode>& image, bool applyMask,
                      GJxMultiPassPrimAttr& passes, uint32_t decalId);

/// The texture made for the decal first in the body's present list; null when there is none.
SmartPtr<GJxDecalTexturePrimAttr> FindDecalTextureAttr(VYxBodyNode& node, uint32_t decalId);
