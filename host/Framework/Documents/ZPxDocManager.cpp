/*
 * Keeps the registry of document kinds and takes documents from making or opening to closing. Both
 * NewDocument and OpenDocument put a bare document in the list with Add, then let Fill give it its
 * content; when Fill fails, it also takes the document out and destroys it. The list holds plain
 * pointers that own their documents until Remove turns one back into a unique_ptr. Closing tells
 * listeners before and after that removal, and Destroy comes last.
 */
#include "host/Framework/Documents/ZPxDocManager.h"

#include <algorithm>

#include "host/Database/ZObFile.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/Documents/CView.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxApp.h"
#include "host/Framework/ZPxMessages.h"
#include "host/Utility/HBxScope.h"
#include "host/Utility/HBxUtil.h"

namespace {

// A static inside a function exists from its first use, so templates defined in other source files
// can register during static initialisation in whatever order that happens.
std::vector<const ZPxDocTemplate*>& Templates() {
  static std::vector<const ZPxDocTemplate*> templates;
  return templates;
}

const auto plainTemplate = ZPxDocTemplate::For<ZPxSceneDoc>(ZPxDocManager::kPlainKind, u".qdb");

}  // namespace

ZPxDocTemplate::ZPxDocTemplate(std::u16string kind, std::u16string extension, ZPxSceneDoc* (*create)())
    : m_kind(std::move(kind)), m_extension(std::move(extension)), m_create(create) {
  // The registry keeps this address. For builds its result directly in the variable it initialises
  // and copying is deleted, so the address stays right.
  Templates().push_back(this);
  HBxUtil::AddDocumentExtension(m_extension);
}

const std::vector<const ZPxDocTemplate*>& ZPxDocTemplate::All() { return Templates(); }

const ZPxDocTemplate* ZPxDocTemplate::Find(std::u16string_view kind) {
  const auto found = std::ranges::find(All(), kind, &ZPxDocTemplate::Kind);
  return found == All().end() ? nullptr : *found;
}

HBxResult ZPxDocManager::NewDocument(std::u16string_view kind, std::u16string_view name, ZPxSceneDoc*& document) {
  const ZPxDocTemplate* const docTemplate = ZPxDocTemplate::Find(kind);
  if (!docTemplate) return HBxError(kDocumentKindUnknown, kind);
  if (FindDocumentByName(name)) return HBxError(kDocumentNameTaken, name);
  std::u16string freeName(name);
  // An empty name enters the loop at once. With "Document1" and "Document2" open, the kind
  // "Document" tries 1 and 2 and settles on "Document3". A given name was checked above and passes
  // straight through.
  for (int number = 1; freeName.empty() || FindDocumentByName(freeName); ++number) {
    freeName = HBxFormat(u"{}{}", kind, number);
  }

  ZPxSceneDoc& made = Add(*docTemplate, freeName);
  // After a failure the document is already destroyed, so neither the output nor the active
  // document may be set from it.
  HBX_TRY(Fill(made, nullptr));
  document = m_active = &made;
  return {};
}

HBxResult ZPxDocManager::OpenDocument(const std::filesystem::path& path, ZPxSceneDoc*& document) {
  if (ZPxSceneDoc* const open = FindDocument(path)) {
    document = open;
    return {};
  }
  ZObFile file;
  HBX_TRY(file.Open(path));
  // A copy, because operator[] inserts an empty entry for a missing key.
  ZObFile::Header header = file.GetHeader();
  const ZPxDocTemplate* const docTemplate = ZPxDocTemplate::Find(header[kKindKey]);
  if (!docTemplate) return HBxError(kDocumentKindUnknown, header[kKindKey]);

  // Read before Fill, since documents opened from OnOpenDocument may become active meanwhile. The
  // outermost one then takes the place back.
  const bool activate = !m_active;
  ZPxSceneDoc& opened = Add(*docTemplate, header[kNameKey]);
  opened.m_version = VersionIn(header);
  // Set before Fill, so that a referred document that refers back to this file finds it in the
  // list rather than opening it again without end.
  opened.m_path = std::filesystem::absolute(path).lexically_normal();
  HBX_TRY(Fill(opened, &file));
  if (activate) m_active = &opened;
  document = &opened;
  return {};
}

ZPxSceneDoc& ZPxDocManager::Add(const ZPxDocTemplate& kind, std::u16string name) {
  ZPxSceneDoc& document = *m_documents.emplace_back(kind.m_create());
  document.m_template = &kind;
  document.m_name = std::move(name);
  return document;
}

uint32_t ZPxDocManager::VersionIn(const ZObFile::Header& header) {
  const auto text = header.find(kVersionKey);
  return text == header.end() ? 0 : static_cast<uint32_t>(HBxString::ToUint64(text->second).value_or(0));
}

HBxResult ZPxDocManager::Fill(ZPxSceneDoc& document, ZObFile* file) {
  const ZObSeparateHistory noEdit;
  // HBX_TRY returns from the lambda, not from Fill, so a failure at any step reaches the one
  // cleanup below.
  const HBxResult result = HBxCatch([&]() -> HBxResult {
    const HBxScopedValue opening(document.m_opening, file != nullptr);
    if (file) {
      std::vector<std::unique_ptr<ZObDatabase>> databases;
      HBX_TRY(file->Load(databases));
      // Adopting installs the services, which must be there before Restore brings the objects to
      // life.
      for (auto& database : databases) document.Adopt(std::move(database));
      HBX_TRY(document.OnOpenDocument(file->GetHeader()));
      HBX_TRY(file->Restore());
    } else {
      // Comes first because GetZObDb takes the front of the list of databases.
      document.AddDatabase();
      HBX_TRY(document.OnNewDocument());
    }
    document.BuildScenes();
    HBX_TRY(document.OnDocumentReady());
    return document.StartDesignViews();
  });
  // The caller's reference dangles from here on. Listeners are not told, as they never heard of
  // the document opening.
  if (result.Failed()) {
    Destroy(Remove(&document));
    return result;
  }
  // Filling may have marked the databases as changed; a document starts out with nothing to save.
  for (const auto& database : document.m_databases) database->SetDirty(false);
  ZObNotifier::NotifyOf(ZPxAppEvent(ZPxAppEvent::kDocumentOpened, &document));
  return result;
}

void ZPxDocManager::CloseDocument(ZPxSceneDoc* document) {
  // Compares pointers without following them, so null or an already closed document is simply
  // ignored.
  if (std::ranges::count(m_documents, document) == 0) return;
  const ZObSeparateHistory noEdit;
  const ZPxAppEvent event(ZPxAppEvent::kDocumentClosed, document);
  ZObNotifier::NotifyOf(event, kBeforeEvents);
  ZObNotifier::NotifyOfDelete(document);
  CView::DetachAll(document);
  document->OnCloseDocument();
  // The document is out of the list but still alive while listeners hear the event that follows.
  auto closed = Remove(document);
  ZObNotifier::NotifyOf(event, kAfterEvents);
  Destroy(std::move(closed));
}

// Looks up the last document afresh each round, because closing changes the list.
void ZPxDocManager::CloseAllDocuments() {
  while (!m_documents.empty()) CloseDocument(m_documents.back());
}

std::unique_ptr<ZPxSceneDoc> ZPxDocManager::Remove(ZPxSceneDoc* document) {
  std::erase(m_documents, document);
  // The last remaining document takes over: with A, B and C open, closing an active C activates B.
  if (m_active == document) m_active = m_documents.empty() ? nullptr : m_documents.back();
  return std::unique_ptr<ZPxSceneDoc>(document);
}

void ZPxDocManager::Destroy(std::unique_ptr<ZPxSceneDoc> document) {
  // The objects go before their document, which they must not find half destroyed.
  for (const auto& database : document->m_databases) database->SetOwner(nullptr);
  while (!document->m_databases.empty()) document->m_databases.pop_back();
}

std::vector<ZPxSceneDoc*> ZPxDocManager::Documents() const { return m_documents; }

ZPxSceneDoc* ZPxDocManager::FindDocument(const std::filesystem::path& path) const {
  // Documents not yet saved have an empty path too, so it identifies none of them.
  if (path.empty()) return nullptr;
  const auto found =
      std::ranges::find(m_documents, std::filesystem::absolute(path).lexically_normal(), &ZPxSceneDoc::GetPathName);
  return found == m_documents.end() ? nullptr : *found;
}

ZPxSceneDoc* ZPxDocManager::FindDocumentByName(std::u16string_view name) const {
  const auto found = std::ranges::find(m_documents, name, &ZPxSceneDoc::GetName);
  return found == m_documents.end() ? nullptr : *found;
}
