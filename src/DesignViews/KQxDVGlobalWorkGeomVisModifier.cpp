/*
 * Switches the visibility of one kind of work geometry for a whole document. A constant table ties
 * each kind's bit to its name and to a maker of its scene attribute; `Activate` looks its kind up
 * there and pushes a new attribute on the scene root, and `Passivate` takes the same one off
 * again. The cached attribute is thus both the handle for removal and the sign that the modifier
 * is active, which `KQxDVWorkGeomVisFilter` tests.
 */
#include "src/DesignViews/KQxDVGlobalWorkGeomVisModifier.h"

#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/Request/WorkFeatures/KQxWorkFeatureVisRequest.h"

ZOB_DEFINE(KQxDVGlobalWorkGeomVisModifier, .revision = 3864, .guid = "8902B593-4AAD-469C-72C5-3ABFA62DA810");

namespace {

using Kind = KQxDVGlobalWorkGeomVisModifier::Kind;
using enum KQxWorkFeatureVisRequest::EWorkFeatureType;

template <class Attribute>
constexpr Kind KindOf(uint32_t bit, std::u16string_view name) {
  // The lambda captures nothing, so it converts to the plain function pointer of `Kind` and the
  // table can be a compile-time constant.
  return {bit, name, Attribute::_GetMeta,
          [](ZObSegment& segment) -> SmartPtr<KQxKindVisAttribute> { return ZObNew<Attribute>(segment); }};
}

constexpr Kind kKinds[] = {
    KindOf<KQxWorkPlaneAttribute>(eUserWorkPlanes, u"eUserWorkPlanes"),
    KindOf<KQxOriginWorkPlaneAttribute>(eOriginPlanes, u"eOriginPlanes"),
    KindOf<KQxUCSAttribute>(eUCSTriads, u"eUCSTriads"),
    KindOf<KQxUCSWorkPlaneAttribute>(eUCSPlanes, u"eUCSPlanes"),
    KindOf<KQxWorkAxisAttribute>(eUserWorkAxes, u"eUserWorkAxes"),
    KindOf<KQxOriginWorkAxisAttribute>(eOriginAxes, u"eOriginAxes"),
    KindOf<KQxUCSWorkAxisAttribute>(eUCSAxes, u"eUCSAxes"),
    KindOf<KQxWorkPointAttribute>(eUserWorkPoints, u"eUserWorkPoints"),
    KindOf<KQxOriginWorkPointAttribute>(eOriginPoints, u"eOriginPoints"),
    KindOf<KQxUCSWorkPointAttribute>(eUCSPoints, u"eUCSPoints"),
    KindOf<KQxSketchNodeVisAttribute>(eSketches, u"eSketches"),
    KindOf<KQxSketchDimsVisAttribute>(eSketchDims, u"eSketchDims"),
    KindOf<KQxSketch3dNodeVisAttribute>(e3DSketches, u"e3DSketches"),
    KindOf<KQxCnstrSurfaceVisAttribute>(eCnstrSurfs, u"eCnstrSurfs"),
    KindOf<KQx3dAnnoNodeVisAttribute>(e3DAnnotations, u"e3DAnnotations"),
    KindOf<KQx3dCompAnnoNodeVisAttribute>(e3DCompAnnotations, u"e3DCompAnnotations"),
};

// Combinations of kinds have names for diagnosis only. They are not in `kKinds`, so `FindKind`
// returns null for them unless a mask equals a single bit of the table.
constexpr std::pair<uint32_t, std::u16string_view> kMaskNames[] = {
    {eBlank, u"eBlank"},   {eAllOrigin, u"eAllOrigin"}, {eAllUser, u"eAllUser"},
    {eAllUCS, u"eAllUCS"}, {eAllWork, u"eAllWork"},     {eAllButCnstrSurfs, u"eAllButCnstrSurfs"},
    {eAll, u"eAll"}};

std::u16string_view NameOf(uint32_t kinds) {
  // Single kinds are tried before masks, and a value found in neither table gives an empty name.
  if (const Kind* const kind = KQxDVGlobalWorkGeomVisModifier::FindKind(kinds)) return kind->name;
  for (const auto& [mask, name] : kMaskNames) {
    if (mask == kinds) return name;
  }
  return {};
}

/// The browser shows which objects are hidden.
void RebuildBrowser(const ZPxSceneDoc& doc) {
  const auto arrangement = doc.GetBrowserMgr() ? doc.GetBrowserMgr()->GetPathTranslator() : nullptr;
  if (arrangement) arrangement->SetFullRebuild();
}

}  // namespace

std::span<const Kind> KQxDVGlobalWorkGeomVisModifier::Kinds() { return kKinds; }

const Kind* KQxDVGlobalWorkGeomVisModifier::FindKind(uint32_t bit) {
  const Kind* const found = std::ranges::find(kKinds, bit, &Kind::bit);
  return found == std::end(kKinds) ? nullptr : found;
}

// Orders by the base class first and by kind only on a tie. Another class counts as kind 0. Kinds
// 4 and 16 give 0 - 1 = -1, and equal kinds give 0.
int KQxDVGlobalWorkGeomVisModifier::Compare(const ZPxDesignViewModifier& other) const {
  if (const int order = ZPxDesignViewModifier::Compare(other)) return order;
  const auto* const same = ZObDynamicCast<KQxDVGlobalWorkGeomVisModifier>(&other);
  // Compared, not subtracted: the difference of two bits far apart does not fit the sign.
  const uint32_t mine = GetKind(), theirs = same ? same->GetKind() : 0;
  return (mine > theirs) - (mine < theirs);
}

HBxResult KQxDVGlobalWorkGeomVisModifier::Activate(ZPxSceneDoc& doc) {
  const Kind* const kind = FindKind(m_kind);
  const auto root = doc.GetSceneRoot();
  // An unknown kind or a missing root is not an error: the result is the same as on success, and
  // an attribute placed earlier stays.
  if (!kind || !root) return {};
  // Taking off the former attribute first keeps a second activation from leaving two on the root,
  // of which only the last could be removed. It also asks for the browser rebuild, so that
  // `Activate` needs no call of its own.
  HBX_TRY(Passivate(doc));
  const SmartPtr<KQxKindVisAttribute> attribute = kind->makeAttribute(root->Segment());
  attribute->SetVisibility(KQxWorkFeatureVisRequest::GetDefaultVisibility(m_kind));
  attribute->SetDocSpecific(true);
  attribute->SetPriority(KQxKindVisAttribute::kPriority);
  root->PushAttribute(attribute);
  // Kept because `Passivate` removes the attribute by this very object.
  m_attribute = attribute;
  return {};
}

HBxResult KQxDVGlobalWorkGeomVisModifier::Passivate(ZPxSceneDoc& doc) {
  if (*m_attribute) {
    if (const auto root = doc.GetSceneRoot()) root->RemoveAttribute(*m_attribute);
    // The reference is dropped even when the scene root is gone, so the modifier counts as passive
    // either way.
    m_attribute = nullptr;
  }
  RebuildBrowser(doc);
  return {};
}

std::vector<std::pair<std::u16string, std::u16string>> KQxDVGlobalWorkGeomVisModifier::Dump_Attributes() const {
  return {{u"Type", std::u16string(NameOf(m_kind))}};
}

bool KQxDVWorkGeomVisFilter::Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const {
  const auto visibility = ZObRef<KQxDVGlobalWorkGeomVisModifier>::DynamicCast(modifier);
  // `m_kinds` is a mask, and one shared bit is enough. A passive modifier fails whatever its kind,
  // since it has no cached attribute.
  return visibility && visibility->GetCachedAttribute() && (visibility->GetKind() & m_kinds);
}
