#include "app/Documents/ZJxAssmDoc.h"

#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/QHxApp.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssemblyMessages.h"
#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxResultMessageParent.h"

namespace fs = std::filesystem;

namespace {

const auto assemblyTemplate = ZPxDocTemplate::For<ZJxAssmDoc>(ZJxAssmDoc::kKind, u".qad");

/// The keys of the header are this and a number.
constexpr std::u16string_view kComponentKey = u"Component File ";

fs::path FolderOf(const fs::path& file) { return fs::absolute(file).lexically_normal().parent_path(); }

/// A file in `folder` that is named after the document, and that does not exist yet.
fs::path FreshFileFor(const ZPxSceneDoc& document, const fs::path& folder) {
  std::u16string stem = document.GetName();
  std::ranges::replace_if(
      stem, [](char16_t c) { return c == u'/' || c == u'\\' || c < u' '; }, u'_');
  const std::u16string& extension = document.GetDocTemplate().Extension();
  fs::path file = folder / (stem + extension);
  std::error_code unreadable;
  for (int number = 2; fs::exists(file, unreadable); ++number) {
    file = folder / HBxFormat(u"{} ({}){}", stem, number, extension);
  }
  return file;
}

}  // namespace

ZJxAssmDoc::ZJxAssmDoc() { NotifyOnEventTo(QHxApp::Get(), ZObEventSet::Before(ZPxAppEvent::kDocumentClosed), *this); }

ZObRef<WNxComponent> ZJxAssmDoc::MakeComponent(ZObSegment& segment) const {
  return ZObNew<WNxAssembly>(segment, GetName());
}

std::vector<ZPxSceneDoc*> ZJxAssmDoc::ComponentDocuments() const {
  HBxSequentialSet<ZPxSceneDoc*> documents;
  for (const auto& rep : Reps()) {
    for (const auto& placed : rep->RefdReps()) documents.Insert(ZPxSceneDoc::Of(placed));
  }
  documents.Erase(nullptr);
  return documents.Entries();
}

bool ZJxAssmDoc::HasUnresolvedInstances() const {
  return std::ranges::any_of(Databases(), [](const auto& database) {
    return std::ranges::any_of(WNxAssembly::Of(database.get())->GetInstances(),
                               [](const auto& instance) { return instance->IsComponentDefUnresolved(); });
  });
}

HBxResult ZJxAssmDoc::OnOpenDocument(const ZObFile::Header& header) {
  HBX_TRY(KestraleModelDoc::OnOpenDocument(header));
  // Only a document that has this one among its components can still be opening, even from a copy of its file under
  // another name. The two would contain each other, and nothing could be computed or shown; so this one stays closed,
  // and that one leaves it unresolved.
  const ZPxSceneDoc* const container = OpenComponents(header);
  return container ? HBxError(kAssemblyContainsItself, container->GetName(), GetName()) : HBxResult();
}

const ZPxSceneDoc* ZJxAssmDoc::OpenComponents(const ZObFile::Header& header) {
  const HBxResultSuspendUserMessages quiet;
  for (const auto& [key, value] : header) {
    if (!key.starts_with(kComponentKey)) continue;
    const fs::path file = (FolderOf(GetPathName()) / HBxFile::PathOf(value)).lexically_normal();
    ZPxSceneDoc* component = nullptr;
    QHxUtil::GetDocManager().OpenDocument(file, component).Ignore();
    // The file may also have been replaced by that of another document.
    if (std::ranges::count(ComponentDocuments(), component) == 0) m_absentFiles.insert(file);
  }
  const std::vector<ZPxSceneDoc*> components = ComponentDocuments();
  const auto opening = std::ranges::find_if(components, &ZPxSceneDoc::IsOpening);
  return opening == components.end() ? nullptr : *opening;
}

HBxResult ZJxAssmDoc::OnSaveDocument(const fs::path& path) {
  for (ZPxSceneDoc* const component : ComponentDocuments()) {
    const fs::path file = component->GetPathName();
    HBX_TRY(file.empty() ? component->SaveAs(FreshFileFor(*component, FolderOf(path))) : component->Save());
  }
  return KestraleModelDoc::OnSaveDocument(path);
}

void ZJxAssmDoc::WriteHeader(const fs::path& path, ZObFile::Header& header) const {
  KestraleModelDoc::WriteHeader(path, header);
  std::set<fs::path> files;
  if (HasUnresolvedInstances()) files = m_absentFiles;
  for (const ZPxSceneDoc* const component : ComponentDocuments()) files.insert(component->GetPathName());
  files.erase(fs::path());
  int number = 0;
  for (const fs::path& file : files) {
    header[HBxFormat(u"{}{}", kComponentKey, ++number)] = file.lexically_proximate(FolderOf(path)).generic_u16string();
  }
}

bool ZJxAssmDoc::OnEvent(const ZObEvent& event) {
  const auto* const news = dynamic_cast<const ZPxAppEvent*>(&event);
  if (!news || event.Event() != ZPxAppEvent::kDocumentClosed) return false;
  if (std::ranges::count(ComponentDocuments(), news->GetDocument()) == 0) return false;
  m_absentFiles.insert(news->GetDocument()->GetPathName());
  return true;
}
