/*
 * Draws a decal's picture over a face of a body as one more pass of material, texture and depth
 * priority attributes. The first face to ask for a decal id stores its texture attribute in the
 * body node, and later faces find it there and take it as their lead. The order in which faces are
 * handled therefore decides which one leads.
 */
#include "src/Main/Scenes/KQxDecalPass.h"

#include "host/Drawing/OZxDrawUtil.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/DisplayLists/GJxDecalTexturePrimAttr.h"

namespace {

constexpr int32_t kDecalPriority = 10;
constexpr int32_t kDecalDepthPriority = 2;

/// From the coordinates of the picture's sketch to those of the picture.
OgmMatrix3d TextureMatrix(const GJxDecalMappingData& mapping, const GJxSceneNode& image) {
  // The inverse is applied first and takes a point into the picture's own axes, then the scale
  // divides by the size. Adding 1 to y moves the range from -height to 0 into 0 to 1: with width 4
  // and height 2, the point (2, -1) becomes (0.5, 0.5). Neither size may be zero.
  OgmMatrix3d scale;
  scale(0, 0) = 1 / mapping.width;
  scale(1, 1) = 1 / mapping.height;
  scale(1, 3) = 1.0;
  return scale * image.Matrix().inverse();
}

/// The occurrence that shows the picture, when the decal comes from another document than the body.
WNxOccurrence ImageOccurrence(const VYxBodyNode& node, const GJxSceneNode& image) {
  if (ZOb::DatabaseOf(node.GetBody()) == ZOb::DatabaseOf(&image)) return {};
  if (const auto participant = AssemblyFeatureUtils::GetParticipantForResultBody(node.GetBody())) {
    return participant->GetOccurrence();
  }
  const auto* const drawings = GetStaticInterface<OZxDrawUtil>();
  return drawings ? drawings->GetBodyOccurrence(node.GetBody()) : WNxOccurrence();
}

}  // namespace

void AddFaceDecalPass(int32_t& texture, VYxBodyNode& node, GJxBodyDisplayList& list, const OQxFACE& face,
                      const GJxDecalMappingData& mapping, const ZObRef<GJxSceneNode>& image, bool applyMask,
                      GJxMultiPassPrimAttr& passes, uint32_t decalId) {
  // Leaving here keeps the counter, the face's handlers and the passes untouched.
  if (!image) return;
  const OgmMatrix3d matrix = TextureMatrix(mapping, *image);
  if (const auto item = list.GetEntityItem(face)) {
    item->SetSpecialHandlers(item->GetSpecialHandlers() | GJxBodyDLEntity::kDecalFace);
  }
  GJxPrimAttrStack& pass = passes.AddPass();
  HWxMaterial white(HWxColor{1, 1, 1, 1});
  white.SetTransparency(-1.0f);
  pass.PushNew<GJxColorMaterialPrimAttr>(white, kDecalPriority);

  const auto decal = MakeSmart<GJxDecalTexturePrimAttr>(++texture, matrix, kDecalPriority);
  decal->SetImageNode(ImageOccurrence(node, *image), image);
  decal->SetMappingData(mapping);
  decal->SetIsTransparent(applyMask);
  // The lookup has to come before the store below, or the first texture would find itself as its
  // own lead.
  const auto lead = FindDecalTextureAttr(node, decalId);
  decal->SetLeadAttribute(lead);
  if (!lead) node.DecalTextures()[decalId] = decal;
  pass.Push(decal);
  pass.PushNew<GJxDepthPriorityPrimAttr>(kDecalDepthPriority, kDecalPriority);
}

SmartPtr<GJxDecalTexturePrimAttr> FindDecalTextureAttr(VYxBodyNode& node, uint32_t decalId) {
  const auto found = node.DecalTextures().find(decalId);
  return found == node.DecalTextures().end() ? nullptr : dynamic_cast<GJxDecalTexturePrimAttr*>(found->second.Get());
}
