#include "src/Request/Browser/KQxFolderRequests.h"

#include "host/Browser/QLxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "src/Main/Browser/KQxUserFolderFixedEntry.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"

namespace {

using Paths = KQxTranscriptUtil::ScriptAbsPath;

constexpr std::u16string_view kCreate = u"KQxQLxFolderRequest";
constexpr std::u16string_view kDelete = u"KQxQLxDeleteFolderRequest";
constexpr std::u16string_view kSetProperty = u"SetBrowserFolderPropertyReq";

const ZPxRequestRegistration<KQxQLxFolderRequest> createRegistration{kCreate};
const ZPxRequestRegistration<KQxQLxDeleteFolderRequest> deleteRegistration{kDelete};
const ZPxRequestRegistration<KQxQLxFolderPropertyReq> propertyRegistration{kSetProperty};

}  // namespace

KQxQLxFolderRequest::KQxQLxFolderRequest(QLxAbsPath parent, QLxEntries entries, std::u16string name, bool apiCreated)
    : KQxQLxFolderRequest(std::move(parent), entries.empty() ? nullptr : entries.back(), QLxPlacement::kAfter,
                          std::move(name), apiCreated) {
  m_entries = std::move(entries);
}

KQxQLxFolderRequest::KQxQLxFolderRequest(QLxAbsPath parent, ZObRef<QLxEntry> sibling, QLxPlacement placement,
                                         std::u16string name, bool apiCreated)
    : IKQxFolderRequest(kCreateFolderIdentity),
      m_sibling(sibling),
      m_placement(placement),
      m_parentPath(std::move(parent)),
      m_name(std::move(name)),
      m_apiCreated(apiCreated) {}

// An occurrence only shows the entries of the placed document, whose root is their parent.
ZObRef<QLxEntry> KQxQLxFolderRequest::ParentIn(const ZPxSceneDoc& doc) const {
  const auto parent = m_parentPath.Entry();
  return ZPxSceneDoc::Of(parent) == &doc ? parent : doc.GetDefaultArrangement()->RootEntry();
}

HBxResult KQxQLxFolderRequest::ValidateInputs(ZPxSceneDoc* doc) {
  const auto parent = m_parentPath.IsValid() ? ParentIn(*doc) : nullptr;
  const auto isChild = [&](const auto& entry) { return parent->AlreadyChild(entry); };
  return parent && std::ranges::all_of(m_entries, isChild) ? HBxResult() : HBxError(kFolderInputInvalid);
}

HBxResult KQxQLxFolderRequest::_Execute(ZPxSceneDoc* doc) {
  if (m_name.empty()) m_name = SrvKQxBrowserFolderUtil::GetNewFolderName(m_parentPath);
  const auto parent = ParentIn(*doc);
  const auto folder =
      ZObNew<KQxUserFolderFixedEntry>(doc->GetBrowserSegment(), m_name, parent, nullptr, m_sibling, m_placement);
  if (m_apiCreated) folder->SetAPICreated();
  m_newFolder = folder;

  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  transcript.RegisterRef(transcript.GetNextRefRequestId(), 0, folder);
  for (const auto& entry : m_entries) {
    parent->RemoveChild(entry);
    folder->AddChild(entry);
  }
  return {};
}

HBxResult KQxQLxFolderRequest::Script(ZPxSceneDoc* doc) {
  QLxAbsPaths entries;
  for (const auto& entry : m_entries) entries.push_back(m_parentPath.Child(entry));
  ZPxRecordWriter record(doc, kCreate);
  record.With(Paths::Writing(u"ParentPath", m_parentPath)).With(Paths::Writing(u"Entries", entries));
  if (m_sibling) record.With(Paths::Writing(u"Entry", m_parentPath.Child(m_sibling)));
  return record.Put(u"FolderName", m_name).Put(u"BeforeSibingBool", m_placement == QLxPlacement::kBefore).Write();
}

HBxResult KQxQLxFolderRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  QLxAbsPaths entries;
  QLxAbsPath sibling;
  bool before = false;
  ZPxRecordReader record(line);
  record.With(Paths::Reading(u"ParentPath", m_parentPath)).With(Paths::Reading(u"Entries", entries));
  if (record.Has(u"Entry")) record.With(Paths::Reading(u"Entry", sibling));
  HBX_TRY(record.Get(u"FolderName", m_name).Get(u"BeforeSibingBool", before).Result());

  for (const QLxAbsPath& entry : entries) m_entries.push_back(entry.Entry());
  m_sibling = sibling.Entry();
  m_placement = before ? QLxPlacement::kBefore : QLxPlacement::kAfter;
  return {};
}

KQxQLxDeleteFolderRequest::KQxQLxDeleteFolderRequest(QLxAbsPaths folders)
    : ZPxChangeRequest(kDeleteFolderIdentity), m_folders(std::move(folders)) {}

HBxResult KQxQLxDeleteFolderRequest::ValidateInputs(ZPxSceneDoc*) {
  const auto isFolder = [](const QLxAbsPath& path) { return QLxBrowserUtil::IsUserFolder(path.Entry()); };
  return !m_folders.empty() && std::ranges::all_of(m_folders, isFolder) ? HBxResult() : HBxError(kFolderInputInvalid);
}

HBxResult KQxQLxDeleteFolderRequest::_Execute(ZPxSceneDoc*) {
  for (const QLxAbsPath& folder : m_folders) {
    QLxBrowserUtil::RemoveEntryAndReparentChildren(folder);
    ZOb::Delete(folder.Entry());
  }
  return {};
}

HBxResult KQxQLxDeleteFolderRequest::CacheInputStrings(ZPxSceneDoc*) {
  return CacheInputs(ZPxRecordWriter().With(Paths::Writing(u"Entries", m_folders)));
}

HBxResult KQxQLxDeleteFolderRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kDelete).Append(GetCachedInputString()).Write();
}

HBxResult KQxQLxDeleteFolderRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  HBX_TRY(Paths::InitQLxAbsPathsFromTranscript(line, u"Entries", m_folders));
  // Older records name a single folder.
  return m_folders.empty() ? Paths::InitQLxAbsPathFromTranscript(line, u"FolderPath", m_folders.emplace_back())
                           : HBxResult();
}

KQxQLxFolderPropertyReq::KQxQLxFolderPropertyReq(QLxAbsPath folder, ChangedProperty property, bool value)
    : ZPxChangeRequest(kFolderPropertyIdentity), m_folder(std::move(folder)), m_property(property), m_value(value) {}

HBxResult KQxQLxFolderPropertyReq::ValidateInputs(ZPxSceneDoc*) {
  const bool valid = m_folder.Entry().IsKindOf<KQxUserFolderFixedEntry>() && m_property != ChangedProperty::kNone;
  return valid ? HBxResult() : HBxError(kFolderInputInvalid);
}

HBxResult KQxQLxFolderPropertyReq::_Execute(ZPxSceneDoc*) {
  KQxUserFolderFixedEntry& folder = *ZObRef<KQxUserFolderFixedEntry>::DynamicCast(m_folder.Entry());
  switch (m_property) {
    case ChangedProperty::kAllowAddRemove:
      folder.SetAllowAddRemove(m_value);
      break;
    case ChangedProperty::kAllowDelete:
      folder.SetAllowDelete(m_value);
      break;
    case ChangedProperty::kAllowRename:
      folder.SetAllowRename(m_value);
      break;
    case ChangedProperty::kAllowReorder:
      folder.SetAllowReorder(m_value);
      break;
    case ChangedProperty::kDisplayInActiveEditContextOnly:
      folder.SetDisplayInActiveEditContextOnly();
      break;
    case ChangedProperty::kDisplayInTopDocumentOnly:
      folder.SetDisplayInTopDocumentOnly();
      break;
    case ChangedProperty::kAlwaysDisplay:
      folder.SetAlwaysDisplay();
      break;
    default:
      return {};
  }
  folder.SetModified();
  return {};
}

HBxResult KQxQLxFolderPropertyReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kSetProperty)
      .With(Paths::Writing(u"FolderEntryPath", m_folder))
      .Put(u"ChangedProperty", m_property)
      .Put(u"PropertyValueBool", m_value)
      .Write();
}

HBxResult KQxQLxFolderPropertyReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line)
      .With(Paths::Reading(u"FolderEntryPath", m_folder))
      .Get(u"ChangedProperty", m_property)
      .Get(u"PropertyValueBool", m_value)
      .Result();
}
