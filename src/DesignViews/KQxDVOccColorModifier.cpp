/*
 * Colours one occurrence by pushing a draw attribute aimed at it onto the scene root, and takes
 * the same attribute away again. Activate keeps what it pushed in m_attribute, which Passivate and
 * IsValid rely on, while CacheDVAttributes builds a separate one for the caller's stack and leaves
 * that field alone. The colour is a style reference, but migrated data brings only a name:
 * LoadMigrate parks it, and PostRestoreMigrate or, later, MigrateToR16 looks it up in the
 * document.
 */
#include "src/DesignViews/KQxDVOccColorModifier.h"

#include "host/Database/ZObDefine.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/DesignViews/KQxDesignViewUtil.h"

ZOB_DEFINE(KQxDVOccColorModifier, .revision = 4, .guid = "9B043321-11D2-A987-A000-2EA976D456C9");

namespace {

ZObRef<ZPxStylesCollection> AppearancesOf(const ZPxSceneDoc* doc) {
  auto* const styles = GetDocInterface<OZxStyles>(doc);
  return styles ? styles->GetCollection(NZxStylesManager::c_RenderingCollection) : nullptr;
}

ZObRef<ZPxStylesCollection> LibraryAppearances() {
  return NZxGlobalStylesManager::GetInstance().FindCollection(NZxStylesManager::c_RenderingCollection);
}

/// The first revision stored the name in whatever language the user saw; the library's own name is wanted.
std::u16string CanonicalName(std::u16string name) {
  // A name the library already knows needs no search. Otherwise the names of each style in all its
  // languages are compared and the first match wins; a name that matches nothing comes back
  // unchanged, so that a style known only to the document can still be found by it.
  const auto library = LibraryAppearances();
  if (!library || library->GetStyleByName(name, ZPxStyleFilter::kAll)) return name;
  for (const auto& style : library->GetAllStyles(ZPxStyleFilter::kAll)) {
    for (const ZPxLanguageId language : style->GetAllLanguages()) {
      if (style->GetNameByLanguage(language) == name) return style->GetStyleName();
    }
  }
  return name;
}

/// The view that holds the modifier, whether directly or in a group.
ZObRef<ZPxDesignView> ViewOf(const ZPxDesignViewModifier& modifier, const ZPxDesignViewManager& manager) {
  // The lambda receives itself as an argument because it cannot name itself, and so reaches groups
  // within groups. Modifiers are compared by address, so an equal modifier in another view is not
  // mistaken for this one.
  const auto holds = [&](const auto& self, const ZObRefVect<ZPxDesignViewModifier>& modifiers) -> bool {
    return std::ranges::any_of(
        modifiers, [&](const auto& each) { return each.Get() == &modifier || self(self, each->GetChildModifiers()); });
  };
  for (const auto& view : manager.GetAllDesignViews()) {
    if (holds(holds, view->GetModifiers())) return view;
  }
  return {};
}

}  // namespace

// A new modifier has no name waiting, so it starts as resolved; LoadMigrate replaces these flags.
KQxDVOccColorModifier::KQxDVOccColorModifier(const WNxPassiveOccPath& path)
    : KQxDesignViewOccModifier(path), m_flags(kResolved) {
  SetDynCast(kOccurrenceColor);
}

// Without a document collection the earlier style stays, but a collection that lacks the name
// leaves no style. An attribute that is already active is not dressed again; the new style reaches
// the scene after Passivate and another Activate.
void KQxDVOccColorModifier::SetColor(std::u16string_view name) {
  if (const auto appearances = AppearancesOf(ZPxSceneDoc::Of(this)))
    m_style = ZObRef<ZPxRenderingStyle>::DynamicCast(appearances->GetStyleByName(name, ZPxStyleFilter::kAll));
}

std::u16string KQxDVOccColorModifier::GetColor() const { return m_style ? m_style->GetStyleName() : u""; }

GJxAttributePriority KQxDVOccColorModifier::GetColorPriority() const {
  // Tested first, so a modifier that is both an override and a node colour gets 3, not 2.
  if (IsFlagOn(kExplicitAssmOverride)) return 3;
  return IsDynCast(kNodeColor) ? 2 : 1;
}

SmartPtr<VYxPartDrawAttr> KQxDVOccColorModifier::CreateColorAttribute(const GJxSceneNode& root) const {
  return ZObNew<VYxPartDrawAttr>(root.Segment());
}

bool KQxDVOccColorModifier::CompareVal(const ZPxDesignViewModifier& other) const {
  const auto* const same = ZObDynamicCast<KQxDVOccColorModifier>(&other);
  if (!same || !KQxDesignViewOccModifier::CompareVal(other) || same->GetFlags() != GetFlags()) return false;
  // Two missing styles count as equal, and so do distinct style objects with the same values; one
  // missing style against a present one does not.
  const auto mine = GetStyle(), theirs = same->GetStyle();
  return mine == theirs || (mine && theirs && mine->IsValueEqualTo(*theirs));
}

void KQxDVOccColorModifier::Dress(VYxPartDrawAttr& attribute, const GJxScenePath& path, bool docSpecific) const {
  attribute.SetRenderingStyle(GetStyle());
  attribute.SetDocSpecific(docSpecific);
  attribute.SetPendingPath(path);
  attribute.SetPriority(GetColorPriority());
}

HBxResult KQxDVOccColorModifier::Activate(ZPxSceneDoc& doc) {
  const auto root = doc.GetSceneRoot();
  if (!m_style || !root) return {};
  // The field is filled only once the attribute is dressed, so an early return leaves it empty and
  // the next activation tries again.
  if (!*m_attribute) {
    GJxScenePath path;
    if (!GetScenePath(doc, path)) return {};
    const auto attribute = CreateColorAttribute(*root);
    if (!attribute) return {};
    Dress(*attribute, path, true);
    m_attribute = attribute;
  }
  // Held once, however often the view is applied, so that one passivation takes the colour away.
  const auto& stack = root->GetAttributeStack();
  if (!stack || std::ranges::find(stack->GetAttributes(), *m_attribute) == stack->GetAttributes().end())
    root->PushAttribute(*m_attribute);
  return {};
}

HBxResult KQxDVOccColorModifier::Passivate(ZPxSceneDoc& doc) {
  const auto root = doc.GetSceneRoot();
  // The field is cleared even when the scene is gone, so the next activation builds an attribute
  // with the style and priority of that moment.
  if (*m_attribute && root && root->GetAttributeStack()) root->RemoveAttribute(*m_attribute);
  m_attribute = nullptr;
  return {};
}

void KQxDVOccColorModifier::CacheDVAttributes(ZPxSceneDoc& doc, GJxAttributeStack& stack) {
  KQxDesignViewOccModifier::CacheDVAttributes(doc, stack);
  const auto root = doc.GetSceneRoot();
  GJxScenePath path;
  if (!m_style || !root || !GetScenePathForReal(doc, path)) return;
  if (doc.GetDocumentType() == OZxDocument::kPart && !path.IsEmpty()) path.MakeRelativeTo(path.Root());
  // Made directly and not through CreateColorAttribute, so a derived class that overrides that
  // method does not change what is cached here.
  const auto attribute = ZObNew<VYxPartDrawAttr>(root->Segment());
  Dress(*attribute, path, false);
  stack.Push(attribute);
}

bool KQxDVOccColorModifier::IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped) {
  // The base check stands first so that it runs, and can report through remapped, even when the
  // style is missing.
  return IsValidRetargeting(doc, view, remapped, {m_attribute.Get().Get()}) && m_style;
}

void KQxDVOccColorModifier::CloneFrom(const KQxDVOccColorModifier& source, ZObCloneCommander&) {
  // This may still be a style of the source's document; PostClone exchanges it for one of the
  // copy's own.
  m_style = source.GetStyle();
  m_flags = source.GetFlags();
  if (!source.IsFlagOn(kResolved)) m_parkedName = source.m_parkedName;
}

void KQxDVOccColorModifier::PostClone(const ZObVMeta& source, ZObCloneCommander& commander) {
  KQxDesignViewOccModifier::PostClone(source, commander);
  const auto style = static_cast<const KQxDVOccColorModifier&>(source).GetStyle();
  const auto appearances = AppearancesOf(ZPxSceneDoc::Of(this));
  if (!style || !appearances) return;
  if (const auto imported = KQxDesignViewUtil::ImportRenderingStyle(appearances, style))
    SetColor(imported->GetStyleName());
}

// Revisions 0 and 1 stored only the name, 2 and 3 the name and the flags, after the base's record.
void KQxDVOccColorModifier::LoadMigrate(ZObStream& stream, uint32_t revision) {
  std::u16string name = stream.Read<std::u16string>();
  // Flags of 0 leave kResolved clear, which is what lets MigrateToR16 pick up the parked name.
  m_flags = revision >= 2 ? stream.Read<uint32_t>() : 0u;
  if (revision == 0) name = CanonicalName(std::move(name));
  m_parkedName = std::move(name);
}

std::u16string KQxDVOccColorModifier::TranslatedName(const std::u16string& name) const {
  const auto manager = ZPxDesignViewManager::Of(ZOb::DatabaseOf(this));
  if (!manager) return name;
  const auto view = ViewOf(*this, *manager);
  // The language of the holding view goes before that of the manager, which serves only when no
  // view holds this modifier.
  const ZPxLanguageId language = view ? view->GetLanguageID() : manager->GetLanguageID();
  const ZPxLanguageId current = ZPxStylesCollection::GetCurrentLanguage();
  const auto library = LibraryAppearances();
  if (language == 0 || language == current || !library) return name;
  return library->TranslateStyleName(name, language, current);
}

void KQxDVOccColorModifier::Resolve(const std::u16string& name) {
  // Set before the lookup and whatever its outcome, so a name is tried once. If it is not found,
  // the style stays as it was, and without one Activate shows nothing.
  SetFlag(kResolved, true);
  if (const auto appearances = AppearancesOf(ZPxSceneDoc::Of(this)))
    m_style = ZObRef<ZPxRenderingStyle>::DynamicCast(appearances->GetStyleByName(name, ZPxStyleFilter::kAll));
  m_parkedName.reset();
}

void KQxDVOccColorModifier::PostRestoreMigrate(ZObRestoreContext&, uint32_t revision) {
  // Names of the first revision wait for the view's own migration.
  if (revision == 0 || !m_parkedName) return;
  const std::u16string name = TranslatedName(*m_parkedName);
  if (ZPxSceneDoc::Of(this)) {
    Resolve(name);
  } else {
    // The name is parked again already translated, so MigrateToR16 can resolve it as it stands
    // once there is a document.
    m_parkedName = name;
  }
}

void KQxDVOccColorModifier::MigrateToR16() {
  if (IsFlagOn(kResolved) || !m_parkedName || !ZPxSceneDoc::Of(this)) return;
  Resolve(*m_parkedName);
}
