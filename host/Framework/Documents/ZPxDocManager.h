#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Utility/HBxResult.h"

class ZObFile;
class ZPxSceneDoc;

/// A kind of document. Define one beside each document class:
///
///     const auto partTemplate = ZPxDocTemplate::For<VYxPartDoc>(u"Part", u".qpd");
class ZPxDocTemplate {
 public:
  template <class Document>
  static ZPxDocTemplate For(std::u16string kind, std::u16string extension) {
    return {std::move(kind), std::move(extension), []() -> ZPxSceneDoc* { return new Document; }};
  }
  ZPxDocTemplate(const ZPxDocTemplate&) = delete;

  static const std::vector<const ZPxDocTemplate*>& All();
  static const ZPxDocTemplate* Find(std::u16string_view kind);

  const std::u16string& Kind() const { return m_kind; }
  const std::u16string& Extension() const { return m_extension; }

 private:
  friend class ZPxDocManager;

  ZPxDocTemplate(std::u16string kind, std::u16string extension, ZPxSceneDoc* (*create)());

  std::u16string m_kind;
  std::u16string m_extension;
  ZPxSceneDoc* (*m_create)();
};

/// Owns the open documents.
class ZPxDocManager {
 public:
  /// The kind of document that holds nothing but its database.
  static constexpr const char16_t* kPlainKind = u"Document";
  /// The keys of the header of a document's file.
  static constexpr const char16_t* kKindKey = u"Kind";
  static constexpr const char16_t* kNameKey = u"Name";
  static constexpr const char16_t* kVersionKey = u"Version";
  /// 0 when the header does not say.
  static uint32_t VersionIn(const std::map<std::u16string, std::u16string>& header);

  /// Makes a document and activates it. Without a name it gets its kind and the first free number.
  HBxResult NewDocument(std::u16string_view kind, std::u16string_view name, ZPxSceneDoc*& document);
  /// Gives the document of a file, opening it unless it is open. It becomes the active one only if none is.
  HBxResult OpenDocument(const std::filesystem::path& path, ZPxSceneDoc*& document);
  /// Without saving. Its edits leave the history.
  void CloseDocument(ZPxSceneDoc* document);
  void CloseAllDocuments();

  /// In the order of opening.
  std::vector<ZPxSceneDoc*> Documents() const;
  ZPxSceneDoc* FindDocument(const std::filesystem::path& path) const;
  /// The first that was opened, should several files have the name.
  ZPxSceneDoc* FindDocumentByName(std::u16string_view name) const;

  ZPxSceneDoc* GetActiveDocument() const { return m_active; }
  void SetActiveDocument(ZPxSceneDoc* document) { m_active = document; }

 private:
  ZPxSceneDoc& Add(const ZPxDocTemplate& kind, std::u16string name);
  HBxResult Fill(ZPxSceneDoc& document, ZObFile* file);
  std::unique_ptr<ZPxSceneDoc> Remove(ZPxSceneDoc* document);
  static void Destroy(std::unique_ptr<ZPxSceneDoc> document);

  std::vector<ZPxSceneDoc*> m_documents;
  ZPxSceneDoc* m_active = nullptr;
};
