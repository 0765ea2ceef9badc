/*
 * Finds, adds, renames and removes styles by name, in collections that a manager keeps per kind. A
 * document's collection falls back on the library's collection of the same internal name, and
 * GetStyleByName copies what it finds there, so a lookup can change the document. A style and its
 * collection point at each other; AddStyle and RemoveStyle set both sides. Style names compare
 * without regard to case, through FindOwn.
 */
#include "host/Foundation/Styles/NZxStylesManager.h"

#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Foundation/Styles/NZxStyleMessages.h"
#include "host/Foundation/Styles/ZPxRenderingStyle.h"
#include "host/Utility/HBxString.h"

ZOB_DEFINE(ZPxStylesCollection);
ZOB_DEFINE(NZxStylesManager);
ZOB_DEFINE(NZxLocalStylesManager);
ZOB_DEFINE_TRANSIENT(NZxGlobalStylesManager);

int ZPxStylesCollection::CaseInsensitiveCompare(std::u16string_view a, std::u16string_view b) {
  return HBxString::CompareNoCase(a, b);
}

ZPxLanguageId ZPxStylesCollection::GetCurrentLanguage() {
  // That of the message catalogue.
  constexpr ZPxLanguageId kEnglish = 0x409;
  return kEnglish;
}

ZObRef<ZPxStyle> ZPxStylesCollection::FindOwn(std::u16string_view name) const {
  for (const auto& style : m_styles) {
    if (HBxString::EqualsNoCase(style->GetStyleName(), name)) return style;
  }
  return {};
}

ZObRef<ZPxStylesCollection> ZPxStylesCollection::LibraryCollection() const {
  // Library collections have no database and so yield null here, which keeps the library from
  // searching itself.
  return IsLocalCollection() ? NZxGlobalStylesManager::GetInstance().FindCollection(*m_internalName) : nullptr;
}

// Own styles come first, then the library's whose names are not taken here. With Steel in the
// document and STEEL and Oak in the library, the result is Steel, Oak.
ZObRefVect<ZPxStyle> ZPxStylesCollection::GetAllStyles(ZPxStyleFilter filter) const {
  ZObRefVect<ZPxStyle> styles(m_styles.begin(), m_styles.end());
  if (const auto library = LibraryCollection(); library && filter == ZPxStyleFilter::kAll) {
    for (const auto& style : library->m_styles) {
      if (!FindOwn(style->GetStyleName())) styles.push_back(style);
    }
  }
  return styles;
}

ZObRef<ZPxStyle> ZPxStylesCollection::GetStyleByName(std::u16string_view name, ZPxStyleFilter filter) {
  if (const auto own = FindOwn(name); own || filter == ZPxStyleFilter::kDocument) return own;
  const auto library = LibraryCollection();
  const auto source = library ? library->FindOwn(name) : nullptr;
  if (!source) return {};
  // The copy comes without a collection, because the library's is not cloned with it; AddStyle
  // would refuse it otherwise. Its name is free, as FindOwn has just failed.
  const auto copy = ZObClone(source, Segment());
  AddStyle(copy);
  return copy;
}

std::u16string ZPxStylesCollection::TranslateStyleName(const std::u16string& name, ZPxLanguageId from,
                                                       ZPxLanguageId to) const {
  for (const auto& style : GetAllStyles(ZPxStyleFilter::kAll)) {
    // Compares exactly, case included. A style without a name in `from` answers with its own, so
    // it can match by that.
    if (style->GetNameByLanguage(from) == name) return style->GetNameByLanguage(to);
  }
  return name;
}

bool ZPxStylesCollection::AddStyle(const ZObRef<ZPxStyle>& style) {
  if (!style || style->m_collection || style->m_name->empty() || FindOwn(*style->m_name)) return false;
  m_styles.push_back(style);
  style->m_collection = this;
  return true;
}

bool ZPxStylesCollection::RemoveStyle(ZObRef<ZPxStyle> style) {
  if (!style || !m_styles.Remove(style)) return false;
  style->m_collection = nullptr;
  // A removed default must not linger; GetDefaultStyle then falls back on the first style left.
  if (m_default == style) m_default = nullptr;
  return true;
}

ZObRef<ZPxStyle> ZPxStylesCollection::RenameStyle(std::u16string_view oldName, std::u16string newName) {
  const auto style = FindOwn(oldName), holder = FindOwn(newName);
  // The holder may be the style itself, which lets a rename change only the case, as from steel to
  // Steel.
  if (!style || newName.empty() || (holder && holder != style)) return {};
  style->m_name = std::move(newName);
  NotifyOf(ZObEvent(style));
  return style;
}

ZObRef<ZPxStyle> ZPxStylesCollection::GetDefaultStyle() const {
  if (m_default || m_styles.empty()) return m_default;
  return m_styles.front();
}

bool ZPxStylesCollection::SetDefaultStyle(const ZObRef<ZPxStyle>& style) {
  if (!m_styles.Contains(style)) return false;
  m_default = style;
  return true;
}

ZObRef<ZPxStylesCollection> NZxStylesManager::FindCollection(std::string_view name) const {
  for (const auto& collection : m_collections) {
    if (collection->GetInternalStylesCollectionName() == name) return collection;
  }
  return {};
}

ZObRef<ZPxStylesCollection> NZxStylesManager::GetCollection(std::string_view name) {
  if (const auto known = FindCollection(name)) return known;
  m_collections.push_back(ZObNew<ZPxStylesCollection>(Segment(), std::string(name)));
  return m_collections.back();
}

ZObRef<ZPxStyle> NZxStylesManager::GetStyleByReference(std::u16string_view reference) {
  // Splits at the first separator, so the style's name may hold more: Layers:A:B gives the
  // collection Layers and the style A:B. An unknown collection is not added, as FindCollection
  // only looks.
  const size_t separator = reference.find(kReferenceSeparator);
  if (separator == reference.npos) return {};
  const auto collection = FindCollection(ToUtf8(reference.substr(0, separator)));
  return collection ? collection->GetStyleByName(reference.substr(separator + 1), ZPxStyleFilter::kAll) : nullptr;
}

ZObRef<NZxLocalStylesManager> NZxLocalStylesManager::Create(ZObDatabase& database) {
  const auto manager = ZObNew<NZxLocalStylesManager>(database.Segment(u"StylesSegment"));
  database.SetRoot(manager);
  for (const auto name : {c_RenderingCollection, c_MaterialCollection, c_LayersCollection, c_DimensionCollection,
                          c_TextStyleCollection, c_AnalysisSetupCollection, c_AnalysisStyleCollection}) {
    manager->GetCollection(name);
  }
  const auto plain = ZPxRenderingStyle::CreateStyle(manager->Segment(), kDefaultRenderingStyleName.Text());
  // Being the first style added, it is the default until another is set.
  manager->GetCollection(c_RenderingCollection)->AddStyle(plain);
  return manager;
}

ZObRef<NZxLocalStylesManager> NZxLocalStylesManager::Of(const ZObDatabase* database) {
  return database ? database->Root<NZxLocalStylesManager>() : nullptr;
}

NZxGlobalStylesManager& NZxGlobalStylesManager::GetInstance() {
  // A static local, so the library is made on first use and then shared.
  static const auto library = ZObNew<NZxGlobalStylesManager>(ZOb::TransientSegment());
  return *library;
}

ZObRef<ZPxStylesCollection> OZxStyles::GetCollection(std::string_view name) const {
  const auto manager = GetLocalStylesManager();
  return manager ? manager->GetCollection(name) : nullptr;
}
