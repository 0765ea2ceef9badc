/*
 * Holds the databases of an open document, answers questions from the roots of the first one, and
 * writes them all to one file. New and loaded databases alike come in through Adopt, which sets
 * the owner that Of later follows from an object back to its document. Saving runs from Save
 * through SaveAs to SaveCopyAs, which does the writing. The version, the path and the change marks
 * move on only after that has succeeded.
 */
#include "host/Framework/Documents/ZPxSceneDoc.h"

#include <algorithm>

#include "host/Database/ZObFile.h"
#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Units/WNxUnitManager.h"

namespace {

/// Lets the properties and units of a document be read from its file without opening it.
void DescribeInHeader(const ZPxSceneDoc& doc, ZObFile::Header& header) {
  if (!doc.GetNZxPropertyManager() || !doc.GetUnitMgr()) return;
  // The units are written into a copy of the properties, so describing the document does not
  // change it. The scratch database is declared first and thus outlives the reference to the copy.
  ZObDatabase scratch;
  const auto properties = ZObNew<NZxPropertyManager>(scratch.TransientSegment(ZOb::ETransacted::kNo));
  properties->CopyFrom(*doc.GetNZxPropertyManager());
  doc.GetUnitMgr()->WriteTo(*properties);
  properties->WriteTo(header);
}

}  // namespace

// Defined here so that the header can do with forward declarations of the three classes.
struct ZPxSceneDoc::InPlaceEdit {
  explicit InPlaceEdit(ZPxSceneDoc& document) : context(document), editor(document), server(document) {}

  ZPxEditContext context;
  ZPxInPlaceEditor editor;
  ZPxInPlaceEditServer server;
};

ZPxSceneDoc::ZPxSceneDoc()
    : m_selectionSets(std::make_unique<ZPxSelectionSetMgr>()), m_inPlaceEdit(std::make_unique<InPlaceEdit>(*this)) {}

// Defaulted here because the unique_ptr members need complete types to delete what they hold.
ZPxSceneDoc::~ZPxSceneDoc() = default;

ZPxSceneDoc* ZPxSceneDoc::Of(const ZObRefBase& object) {
  const ZObDatabase* const database = ZOb::DatabaseOf(object);
  return database ? dynamic_cast<ZPxSceneDoc*>(database->Owner()) : nullptr;
}

ZObRef<WNxUnitManager> ZPxSceneDoc::GetUnitMgr() const { return GetZObDb()->Root<WNxUnitManager>(); }

ZObRef<NZxPropertyManager> ZPxSceneDoc::GetNZxPropertyManager() const { return GetZObDb()->Root<NZxPropertyManager>(); }

ZObRef<WNxDesignUnit> ZPxSceneDoc::GetDesignUnit() const { return WNxDesignUnit::Of(GetZObDb()); }

void ZPxSceneDoc::UpdateAllViews() { ZObNotifier::NotifyOf(ZObEvent(this, kViewsToUpdate)); }

ZObRef<WNxComponent> ZPxSceneDoc::GetComponent() const { return WNxComponent::Of(GetZObDb()); }

ZObRef<PJDxRep> ZPxSceneDoc::GetPJDxRep() const { return GetZObDb()->Root<PJDxRep>(); }

ZPxEditContext* ZPxSceneDoc::GetEditContext() const { return &m_inPlaceEdit->context; }

ZPxInPlaceEditor* ZPxSceneDoc::GetInPlaceEditor() const { return &m_inPlaceEdit->editor; }

ZPxInPlaceEditServer* ZPxSceneDoc::GetInPlaceEditServer() const { return &m_inPlaceEdit->server; }

HBxResult ZPxSceneDoc::ProcessChangeRequest(ZPxChangeRequest& request) { return request.Process(this); }

bool ZPxSceneDoc::IsDirty() const {
  // The representations share one file, so a change in one makes the whole document need saving.
  return std::ranges::any_of(m_databases, [](const auto& database) { return database->IsDirty(); });
}

// An unchanged document still runs OnSaveDocument, so that changed documents it refers to are
// saved; its own file is not written.
HBxResult ZPxSceneDoc::Save() { return IsDirty() ? SaveAs(m_path) : OnSaveDocument(m_path); }

HBxResult ZPxSceneDoc::SaveAs(const std::filesystem::path& path) {
  HBX_TRY(OnSaveDocument(path));
  if (const auto views = GetDesignViewMgr()) views->OnPreSave();
  HBX_TRY(SaveCopyAs(path));
  // SaveCopyAs has written the number one higher than m_version. At version 3 the file says 4, and
  // the document follows here; a mere copy also says 4 but leaves the document at 3.
  ++m_version;
  // Must have the same form that FindDocument compares with, or the open file would not be
  // recognised.
  m_path = std::filesystem::absolute(path).lexically_normal();
  for (const auto& database : m_databases) database->SetDirty(false);
  return {};
}

HBxResult ZPxSceneDoc::SaveCopyAs(const std::filesystem::path& path) const {
  // A document from a damaged file may lack an object that saving follows: that fails the save, as it would a request.
  return HBxCatch([&] {
    std::vector<ZObDatabase*> databases;
    for (const auto& database : m_databases) databases.push_back(database.get());
    ZObFile::Header header{{ZPxDocManager::kKindKey, m_template->Kind()}, {ZPxDocManager::kNameKey, m_name}};
    header[ZPxDocManager::kVersionKey] = HBxFormat(u"{}", m_version + 1);
    DescribeInHeader(*this, header);
    // Runs after the common entries are in, so a document class can see and replace them.
    WriteHeader(path, header);
    return ZObFile::Save(path, header, databases);
  });
}

std::string ZPxSceneDoc::Dump() const {
  std::string dump = ToUtf8(HBxFormat(u"{} \"{}\"\n", m_template->Kind(), m_name));
  for (size_t i = 0; i < m_databases.size(); ++i) {
    // The primary database gets no heading; "representation 1" is the second one.
    if (i > 0) dump += "representation " + std::to_string(i) + '\n';
    dump += m_databases[i]->Dump();
  }
  return dump;
}

ZObDatabase& ZPxSceneDoc::AddDatabase() {
  // Adopting first gives the database its owner and services before the managers are made in it. A
  // loaded database skips this method, as Fill adopts it directly.
  ZObDatabase& database = Adopt(std::make_unique<ZObDatabase>());
  CreateCommonManagers(database);
  WNxUnitManager::Install(database);
  NZxPropertyManager::Install(database);
  return database;
}

ZObDatabase& ZPxSceneDoc::Adopt(std::unique_ptr<ZObDatabase> database) {
  // The reference is to the database itself, not to its slot, so it stays valid when the list
  // grows.
  ZObDatabase& adopted = *m_databases.emplace_back(std::move(database));
  adopted.SetOwner(this);
  InstallCommonInterfaces(adopted);
  // Virtual, and called after construction is complete, so the override of the document class
  // runs.
  InstallInterfaces(adopted);
  return adopted;
}
