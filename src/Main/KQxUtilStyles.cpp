#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Foundation/Styles/ZPxRenderingStyle.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/KQxUtil.h"

namespace {

void NotifyDocumentOfStyleChange(std::u16string_view styleName, const PJDxDocument& document) {
  for (const auto& rep : document.Reps()) {
    const auto root = GJxDataUtil::GetSceneRoot(rep->Database());
    const auto styles = NZxLocalStylesManager::Of(rep->Database());
    const auto appearances = styles ? styles->FindCollection(NZxStylesManager::c_RenderingCollection) : nullptr;
    if (root && appearances && appearances->GetStyleByName(styleName))
      root->Invalidate(true, GJxSceneNode::kAttributesChanged);
  }
}

}  // namespace

HWxColor KQxUtil::GetColorFromRenderingStyle(const ZObRef<ZPxRenderingStyle>& style) {
  if (!style) return HWxColor::notAColor;
  const HWxMaterial& material = style->GetRenderAttributes();
  const HWxColor ambient = material.GetAmbientColor(), diffuse = material.GetDiffuseColor(),
                 emissive = material.GetEmissiveColor();
  if (ambient == diffuse || ambient == emissive) return ambient;
  if (diffuse == emissive) return diffuse;
  constexpr HWxColor kBlack{0, 0, 0, 1};
  return HWxUtil::Blend(ambient == kBlack ? emissive : ambient, diffuse, 0.5f).WithAlpha(1);
}

ZObRef<ZPxStyle> KQxUtil::GetStyleByAnyName(const ZPxSceneDoc* doc, std::string_view collection,
                                            std::u16string_view name) {
  const auto* const styles = GetDocInterface<OZxStyles>(doc);
  if (!styles) return nullptr;
  const auto own = styles->GetCollection(collection);
  if (const auto style = own->GetStyleByName(name, ZPxStyleFilter::kAll)) return style;

  const auto library = NZxGlobalStylesManager::GetInstance().FindCollection(collection);
  if (!library) return nullptr;
  for (const auto& candidate : library->GetAllStyles(ZPxStyleFilter::kAll)) {
    const auto isCalledSo = [name](const auto& translation) { return translation.second == name; };
    if (std::ranges::none_of(candidate->GetLanguageMapConst(), isCalledSo)) continue;
    if (const auto style = own->GetStyleByName(candidate->GetStyleName(), ZPxStyleFilter::kAll)) return style;
  }
  return nullptr;
}

void KQxUtil::NotifyStyleChangeToAllDocuments(std::u16string_view styleName) {
  for (const PJDxDocument* const document : PJDxDocument::GetAllDocuments())
    NotifyDocumentOfStyleChange(styleName, *document);
}
