#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Foundation/Styles/ZPxStyle.h"

/// Which styles a search of a document's collection takes in.
enum class ZPxStyleFilter : uint32_t {
  kDocument = 0,
  /// Then also those of the library that the document does not have.
  kAll = 2,
};

/// The styles of one kind, in the order of their adding. Their names are unique without regard to case.
class ZPxStylesCollection : public ZObIDed {
  ZOB_CLASS(ZPxStylesCollection, ZObIDed);

 public:
  explicit ZPxStylesCollection(std::string internalName = {}) : m_internalName(std::move(internalName)) {}

  static int CaseInsensitiveCompare(std::u16string_view a, std::u16string_view b);
  /// The language that style names are in.
  static ZPxLanguageId GetCurrentLanguage();

  const std::string& GetInternalStylesCollectionName() const { return m_internalName; }
  bool IsLocalCollection() const { return ZOb::DatabaseOf(this) != nullptr; }

  size_t GetStylesCount() const { return m_styles.size(); }
  ZObRefVect<ZPxStyle> GetAllStyles(ZPxStyleFilter filter = ZPxStyleFilter::kDocument) const;
  /// A style that only the library has is copied into this collection, so that the document can use it.
  ZObRef<ZPxStyle> GetStyleByName(std::u16string_view name, ZPxStyleFilter filter = ZPxStyleFilter::kDocument);
  /// The name in language `to` of the style that has this name in `from`; the name itself when there is none.
  std::u16string TranslateStyleName(const std::u16string& name, ZPxLanguageId from, ZPxLanguageId to) const;

  /// Comes to own the style. False when it has no name, a taken one, or a collection already.
  bool AddStyle(const ZObRef<ZPxStyle>& style);
  /// Hands the style back to the caller; false when it is not in here.
  bool RemoveStyle(ZObRef<ZPxStyle> style);
  /// The renamed style; null when there is none of the old name, or the new one is empty or another's.
  ZObRef<ZPxStyle> RenameStyle(std::u16string_view oldName, std::u16string newName);

  /// The first style, until another is chosen.
  ZObRef<ZPxStyle> GetDefaultStyle() const;
  /// False for a style that is not in here.
  bool SetDefaultStyle(const ZObRef<ZPxStyle>& style);

 private:
  ZObRef<ZPxStyle> FindOwn(std::u16string_view name) const;
  /// The library's collection of this kind; null when there is none or this is it.
  ZObRef<ZPxStylesCollection> LibraryCollection() const;

  ZObField<std::string> m_internalName;
  ZObVector<ZObOwnedRef<ZPxStyle>> m_styles;
  ZObField<ZObRef<ZPxStyle>> m_default;
  ZOB_FIELDS(m_internalName, m_styles, m_default);
};

/// A collection for each kind of style.
class NZxStylesManager : public ZObIDed {
  ZOB_CLASS(NZxStylesManager, ZObIDed);

 public:
  static constexpr std::string_view c_RenderingCollection = "Rendering";
  static constexpr std::string_view c_MaterialCollection = "Material";
  static constexpr std::string_view c_LayersCollection = "Layers";
  static constexpr std::string_view c_DimensionCollection = "Dimension";
  static constexpr std::string_view c_TextStyleCollection = "Text";
  static constexpr std::string_view c_AnalysisSetupCollection = "AnalysisSetup";
  static constexpr std::string_view c_AnalysisStyleCollection = "AnalysisStyle";
  /// Between the collection and the name in a style's reference text.
  static constexpr char16_t kReferenceSeparator = u':';

  /// Null when there is none of that name.
  ZObRef<ZPxStylesCollection> FindCollection(std::string_view name) const;
  /// Adds an empty one if need be.
  ZObRef<ZPxStylesCollection> GetCollection(std::string_view name);
  ZObRefVect<ZPxStylesCollection> GetAllCollections() const { return {m_collections.begin(), m_collections.end()}; }
  /// Null when the text names no style of the document or the library.
  ZObRef<ZPxStyle> GetStyleByReference(std::u16string_view reference);

 protected:
  NZxStylesManager() = default;

 private:
  ZObVector<ZObOwnedRef<ZPxStylesCollection>> m_collections;
  ZOB_FIELDS(m_collections);
};

/// The styles of one document.
class NZxLocalStylesManager : public NZxStylesManager {
  ZOB_CLASS(NZxLocalStylesManager, NZxStylesManager);

 public:
  /// Starts with the collections named above, and with one rendering style.
  static ZObRef<NZxLocalStylesManager> Create(ZObDatabase& database);
  /// Null without a database or a manager.
  static ZObRef<NZxLocalStylesManager> Of(const ZObDatabase* database);
};

/// The library: the styles that every document can draw on. It is not saved.
class NZxGlobalStylesManager : public NZxStylesManager {
  ZOB_CLASS(NZxGlobalStylesManager, NZxStylesManager);

 public:
  static NZxGlobalStylesManager& GetInstance();
};

inline constexpr HBxGUID HBxGuidForOZxStyles = HBxGUID::FromName("OZxStyles");

/// The service of a database that has styles.
class OZxStyles : public ZObInterface<OZxInterfaceFor<HBxGuidForOZxStyles>> {
 public:
  ZObRef<NZxLocalStylesManager> GetLocalStylesManager() const { return NZxLocalStylesManager::Of(&Database()); }
  /// Adds an empty one if need be.
  ZObRef<ZPxStylesCollection> GetCollection(std::string_view name) const;
};
