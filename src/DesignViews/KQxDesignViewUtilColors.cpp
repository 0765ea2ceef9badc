// The colours that design views of a part give the part and its bodies.
#include <charconv>

#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "src/DesignViews/KQxDVModifierFilters.h"
#include "src/DesignViews/KQxDVNodeColorModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Main/Properties/KQxPropertyMessages.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Scene/Selections/Parts/VYxBodySelection.h"

namespace KQxDesignViewUtil {

namespace {

using Flag = KQxDVOccColorModifier::EFlag;

const WNxPassiveOccPath kDocumentItself;

bool IsPart(const ZPxSceneDoc* doc) { return doc && doc->GetDocumentType() == OZxDocument::kPart; }

ZObRef<ZPxDesignView> ActiveViewOf(const ZPxSceneDoc* doc) {
  const auto manager = doc ? doc->GetDesignViewMgr() : nullptr;
  return manager ? manager->GetActiveDesignView() : nullptr;
}

ZObRef<ZPxDesignView> ViewOrActive(const ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view) {
  return view ? view : ActiveViewOf(doc);
}

/// The colour of the part as a whole in the view, which every body that follows the part takes.
ZObRef<KQxDVOccColorModifier> PartColorOf(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view) {
  if (!view) return nullptr;
  const KQxDVTypeFilter filter(ZPxDesignViewModifier::kOccurrenceColorType);
  KQxDVUpstreamVisitor visitor(doc, ZPxDesignViewModifier::kOccurrenceColor, filter);
  view->Accept(visitor);
  return ZObRef<KQxDVOccColorModifier>::DynamicCast(visitor.GetAttrib());
}

/// The view's own colour override of a body or, with `kind` that of bodies colours, of a mesh feature's bodies.
ZObRef<KQxDVNodeColorModifier> BodyColorOf(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view,
                                           const ZObRef<WNxNode>& body,
                                           ZPxDesignViewModifier::EDynCasts kind = ZPxDesignViewModifier::kNodeColor) {
  if (!view) return nullptr;
  const KQxDVExactNodeTypeFilter filter(doc, kDocumentItself, kind, body);
  KQxDVExactVisitor visitor(filter);
  view->Accept(visitor);
  return ZObRef<KQxDVNodeColorModifier>::DynamicCast(visitor.GetAttrib());
}

/// The colour that the active view gives a body or the bodies of a mesh feature, through the views it lies upon;
/// null when none gives one a style.
ZObRef<KQxDVOccColorModifier> NodeColorInActiveView(ZPxSceneDoc* doc, const ZObRef<WNxNode>& node,
                                                    ZPxDesignViewModifier::EDynCasts kind) {
  const auto view = ActiveViewOf(doc);
  if (!view || !node) return nullptr;
  const KQxDVExactNodeTypeFilter filter(doc, kDocumentItself, kind, node);
  KQxDVUpstreamVisitor visitor(doc, kind, filter);
  view->Accept(visitor);
  const auto found = ZObRef<KQxDVOccColorModifier>::DynamicCast(visitor.GetAttrib());
  return found && found->GetStyle() ? found : nullptr;
}

/// Takes the modifier off the scene and puts it back, so that the scene shows what it now holds.
void Reapply(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, KQxDVOccColorModifier& modifier) {
  if (!view->IsActive()) return;
  (void)modifier.Passivate(doc);
  (void)modifier.Initialize(view);
  (void)modifier.Activate(doc);
}

void SetAsPartBodyColors(ZPxSceneDoc* doc, std::u16string_view color, const ZObRef<ZPxDesignView>& view) {
  if (!IsPart(doc) || !view || view->IsSystem()) return;
  const KQxDVTypeFilter filter(ZPxDesignViewModifier::kNodeColorType);
  KQxDVModifierCollector collector(filter);
  view->Accept(collector);
  for (const auto& found : collector.GetModifiers()) {
    const auto body = ZObRef<KQxDVNodeColorModifier>::DynamicCast(found);
    if (!body || !body->IsFlagOn(Flag::kFollows) || body->IsFlagOn(Flag::kSurfaceBody)) continue;
    body->SetColor(color);
    Reapply(*doc, view, *body);
    view->RevGuid(ZPxDesignViewRevision::kColor);
    ZObNotifier::NotifyOf(ZPxDesignViewEvent(view, ZPxDesignViewEvent::kModifierChanged, body));
  }
}

/// A name that ends in a dot and a positive number, without them; null for any other.
std::optional<std::u16string_view> WithoutNumberSuffix(std::u16string_view name) {
  const size_t dot = name.rfind(u'.');
  if (dot == std::u16string_view::npos || dot + 1 == name.size()) return std::nullopt;
  std::string digits;
  for (const char16_t c : name.substr(dot + 1)) {
    if (c > 0x7F) return std::nullopt;
    digits.push_back(static_cast<char>(c));
  }
  int64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || number == 0) return std::nullopt;
  return name.substr(0, dot);
}

ZObRef<ZPxRenderingStyle> RenderingStyleNamed(ZPxStylesCollection& collection, std::u16string_view name) {
  return ZObRef<ZPxRenderingStyle>::DynamicCast(collection.GetStyleByName(name, ZPxStyleFilter::kDocument));
}

}  // namespace

ZObRef<KQxDVOccColorModifier> SetPartColor(ZPxSceneDoc* doc, std::u16string_view color, bool followsMaterial,
                                           const ZObRef<ZPxDesignView>& designView) {
  const auto view = ViewOrActive(doc, designView);
  if (!IsPart(doc) || !view) return nullptr;
  const KQxDVExactOccTypeFilter filter(doc, kDocumentItself, ZPxDesignViewModifier::kOccurrenceColor);
  KQxDVExactVisitor visitor(filter);
  view->Accept(visitor);
  if (const auto existing = visitor.GetAttrib()) (void)view->RemoveModifier(existing);
  if (color.empty()) return nullptr;
  const auto modifier = ZObNew<KQxDVOccColorModifier>(view->Segment(), kDocumentItself);
  modifier->SetColor(color);
  modifier->SetFlag(Flag::kFollows, followsMaterial);
  if (view->AddModifier(modifier).IsError()) return nullptr;
  UpdateBodyColorIfAsPart(doc, color, false, view);
  return modifier;
}

ZObRef<ZPxRenderingStyle> GetPartRenderingStyle(ZPxSceneDoc* doc) {
  if (!IsPart(doc)) return nullptr;
  const auto view = ActiveViewOf(doc);
  if (view && !view->IsSystem()) {
    if (const auto part = PartColorOf(doc, view)) return part->GetStyle();
  }
  // TODO(OZxPartUtil): without a colour of the view, the part's own appearance; a document has no appearance of its
  // own until parts have materials and appearances.
  return nullptr;
}

bool PartHasAppearanceOverride(ZPxSceneDoc* doc) {
  if (!IsPart(doc)) return false;
  if (const auto view = ActiveViewOf(doc); view && !view->IsSystem()) {
    const auto part = PartColorOf(doc, view);
    return part && !part->IsFlagOn(Flag::kFollows);
  }
  // TODO(OZxPartUtil): outside a view of the user's, the part's own appearance is an override when it does not follow
  // its material; a part has no appearance of its own yet.
  return false;
}

std::u16string GetPartColor(ZPxSceneDoc* doc) {
  const auto style = GetPartRenderingStyle(doc);
  return style ? style->GetStyleName() : std::u16string();
}

bool IsPartColored(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view, std::u16string& color) {
  if (!IsPart(doc) || !view) return false;
  color.clear();
  const KQxDVExactRootColorFilter filter;
  KQxDVUpstreamVisitor visitor(doc, ZPxDesignViewModifier::kOccurrenceColor, filter);
  view->Accept(visitor);
  const auto part = ZObRef<KQxDVOccColorModifier>::DynamicCast(visitor.GetAttrib());
  if (!part) return false;
  color = part->GetColor();
  return true;
}

void RemovePartColorModifier(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& designView) {
  const auto view = ViewOrActive(doc, designView);
  if (!IsPart(doc) || !view) return;
  if (const auto part = PartColorOf(doc, view)) (void)view->RemoveModifier(part);
}

void RemovePartColorModifier(ZPxSceneDoc* doc) {
  if (!IsPart(doc) || !doc->GetDesignViewMgr()) return;
  for (const auto& view : doc->GetDesignViewMgr()->GetAllDesignViews()) RemovePartColorModifier(doc, view);
}

void UpdateBodyColorIfAsPart(ZPxSceneDoc* doc, std::u16string_view color, bool allDesignViews,
                             const ZObRef<ZPxDesignView>& designView) {
  const auto view = ViewOrActive(doc, designView);
  if (!IsPart(doc) || !view) return;
  if (!allDesignViews) return SetAsPartBodyColors(doc, color, view);
  for (const auto& other : doc->GetDesignViewMgr()->GetAllDesignViews()) {
    if (other->IsSystem()) continue;
    // A view with a colour of its own for the part keeps its bodies as they are.
    if (other == view || !PartColorOf(doc, other)) SetAsPartBodyColors(doc, color, other);
  }
}

void UpdatePartColorIfAsMaterial(ZPxSceneDoc* doc, const ZObRef<ZPxRenderingStyle>& style) {
  if (!IsPart(doc) || !style) return;
  // TODO(OZxStylesDocSupport): the document's styles support hears of the new style first.
  for (const auto& view : doc->GetDesignViewMgr()->GetAllDesignViews()) {
    const auto part = view->IsSystem() ? nullptr : PartColorOf(doc, view);
    if (!part || !part->IsFlagOn(Flag::kFollows)) continue;
    const auto replaced = SetPartColor(doc, style->GetStyleName(), true, view);
    ZObNotifier::NotifyOf(ZPxDesignViewEvent(view, ZPxDesignViewEvent::kModifierChanged, replaced));
  }
}

bool SetBodyColor(ZPxSceneDoc* doc, const ZObRef<WNxBody>& body, std::u16string_view color,
                  const ZObRef<ZPxDesignView>& view, ZObRef<KQxDVNodeColorModifier>& created) {
  created = nullptr;
  if (!IsPart(doc) || !view || !body) return false;
  const auto scene = GJxSceneTagMap::Get().GetScene<VYxBodyNode>(body);
  if (!scene) return false;
  const bool followsPart = color.empty();
  const std::u16string name = followsPart ? GetPartColor(doc) : std::u16string(color);
  if (const auto existing = BodyColorOf(doc, view, body)) {
    if (existing->GetColor() == name && existing->IsFlagOn(Flag::kFollows) == followsPart) return false;
    (void)view->RemoveModifier(existing);
  }
  if (!name.empty()) {
    const auto modifier = ZObNew<KQxDVNodeColorModifier>(view->Segment(), body);
    modifier->SetColor(name);
    modifier->SetFlag(Flag::kFollows, followsPart);
    modifier->SetSurfaceBody(body->GetType() == WNxBody::Type::kSurface &&
                             body->GetUse() == WNxBody::Use::kConstruction);
    if (view->AddModifier(modifier).IsOk()) created = modifier;
  }
  GJxScenePath path{GJxScenePath::Node(KQxSceneNodeUtil::GetCompNodeOf(doc))};
  path.Push(scene);
  SynchBodyColorInRE(scene, doc, path);
  return true;
}

bool SetMeshFeatureColor(ZPxSceneDoc* doc, const ZObRef<WNxMeshFeature>& feature, std::u16string_view color,
                         const ZObRef<ZPxDesignView>& view, ZObRef<KQxDVBodiesColorModifier>& created) {
  created = nullptr;
  if (!IsPart(doc) || !view || !feature) return false;
  const auto scene = GJxSceneTagMap::Get().GetScene<GJxMeshFeatureNode>(feature);
  if (!scene || !scene->GetParentMeshGroupNode()) return false;
  const bool followsPart = color.empty();
  const bool asFeature = color == kAsMeshFeatureColor;
  const std::u16string name = followsPart ? GetPartColor(doc)
                              : asFeature ? std::u16string(kGenericAppearanceName.Text())
                                          : std::u16string(color);
  if (const auto existing = ZObRef<KQxDVBodiesColorModifier>::DynamicCast(BodyColorOf(doc, view, feature, ZPxDesignViewModifier::kBodiesColor))) {
    if (existing->GetColor() == name && existing->IsFlagOn(Flag::kFollows) == followsPart &&
        existing->IsFlagOn(Flag::kAsMeshFeature) == asFeature)
      return false;
    (void)view->RemoveModifier(existing);
  }
  if (!name.empty()) {
    std::vector<uint32_t> ids;
    KQxMeshUtil::GetMeshBodyIdsForMeshFeature(feature, ids);
    const auto modifier = ZObNew<KQxDVBodiesColorModifier>(view->Segment(), feature, std::move(ids));
    modifier->SetColor(name);
    modifier->SetFlag(Flag::kFollows, followsPart);
    modifier->SetFlag(Flag::kAsMeshFeature, asFeature);
    if (view->AddModifier(modifier).IsOk()) created = modifier;
  }
  return true;
}

ZObRef<ZPxRenderingStyle> GetBodyColor(ZPxSceneDoc* doc, const ZObRef<WNxBody>& body, bool& followsPart) {
  followsPart = true;
  if (const auto found = NodeColorInActiveView(doc, body, ZPxDesignViewModifier::kNodeColor)) {
    followsPart = found->IsFlagOn(Flag::kFollows);
    return found->GetStyle();
  }
  const auto scene = body ? GJxSceneTagMap::Get().GetScene<VYxBodyNode>(body) : nullptr;
  const auto own = scene ? scene->GetColor() : nullptr;
  followsPart = !own;
  return own;
}

ZObRef<ZPxRenderingStyle> GetMeshFeatureColor(ZPxSceneDoc* doc, const ZObRef<WNxMeshFeature>& feature,
                                              bool& followsPart, bool& asFeature) {
  followsPart = false;
  asFeature = false;
  const auto found = ZObRef<KQxDVBodiesColorModifier>::DynamicCast(
      NodeColorInActiveView(doc, feature, ZPxDesignViewModifier::kBodiesColor));
  if (found) {
    followsPart = found->IsFlagOn(Flag::kFollows);
    asFeature = found->IsFlagOn(Flag::kAsMeshFeature);
    return found->GetStyle();
  }
  if (!ActiveViewOf(doc)) return nullptr;
  const auto scene = feature ? GJxSceneTagMap::Get().GetScene<GJxMeshFeatureNode>(feature) : nullptr;
  const auto own = scene ? scene->GetColor(asFeature) : nullptr;
  followsPart = !asFeature && !own;
  return own;
}

ZObRef<ZPxRenderingStyle> ImportRenderingStyle(const ZObRef<ZPxStylesCollection>& target,
                                               const ZObRef<ZPxRenderingStyle>& source) {
  if (!source || !target) return nullptr;
  std::u16string name = source->GetStyleName();
  auto found = RenderingStyleNamed(*target, name);
  if (!found) {
    if (const auto bare = WithoutNumberSuffix(name)) {
      name = std::u16string(*bare);
      found = RenderingStyleNamed(*target, name);
    }
  }
  if (found && found->IsValueEqualTo(*source)) return found;
  for (const auto& style : target->GetAllStyles(ZPxStyleFilter::kDocument)) {
    const auto rendering = ZObRef<ZPxRenderingStyle>::DynamicCast(style);
    if (rendering && rendering->IsValueEqualTo(*source)) return rendering;
  }
  std::u16string fresh = name;
  for (uint32_t number = 1; target->GetStyleByName(fresh, ZPxStyleFilter::kDocument); ++number) {
    fresh = name + u".";
    for (const char c : std::to_string(number)) fresh.push_back(static_cast<char16_t>(c));
  }
  const auto created = ZPxRenderingStyle::CreateStyle(target->Segment(), fresh, source);
  return target->AddStyle(created) ? created : nullptr;
}

ZObRef<WNxBody> GetBodyFromBodySel(const VYxBodySelection* selection) {
  if (!selection) return nullptr;
  const auto body = ZObRef<VYxBodyNode>::DynamicCast(selection->GetPath().Top());
  return body ? body->GetBody() : nullptr;
}

}  // namespace KQxDesignViewUtil
