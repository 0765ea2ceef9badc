#include "host/Framework/Documents/ZPxSceneDoc.h"

#include <algorithm>

#include "host/Database/ZObFile.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

ZPxSceneDoc::ZPxSceneDoc() : m_selectionSets(std::make_unique<ZPxSelectionSetMgr>()) {}

ZPxSceneDoc::~ZPxSceneDoc() = default;

ZPxSceneDoc* ZPxSceneDoc::Of(const ZObRefBase& object) {
  const ZObDatabase* const database = ZOb::DatabaseOf(object);
  return database ? dynamic_cast<ZPxSceneDoc*>(database->Owner()) : nullptr;
}

HBxResult ZPxSceneDoc::ProcessChangeRequest(ZPxChangeRequest& request) { return request.Process(this); }

bool ZPxSceneDoc::IsDirty() const {
  return std::ranges::any_of(m_databases, [](const auto& database) { return database->IsDirty(); });
}

HBxResult ZPxSceneDoc::SaveAs(const std::filesystem::path& path) {
  if (const auto views = GetDesignViewMgr()) views->OnPreSave();
  HBX_TRY(SaveCopyAs(path));
  m_path = std::filesystem::absolute(path).lexically_normal();
  for (const auto& database : m_databases) database->SetDirty(false);
  return {};
}

HBxResult ZPxSceneDoc::SaveCopyAs(const std::filesystem::path& path) const {
  std::vector<ZObDatabase*> databases;
  for (const auto& database : m_databases) databases.push_back(database.get());
  return ZObFile::Save(path, {{ZPxDocManager::kKindKey, m_template->Kind()}, {ZPxDocManager::kNameKey, m_name}},
                       databases);
}

std::string ZPxSceneDoc::Dump() const {
  std::string dump = ToUtf8(HBxFormat(u"{} \"{}\"\n", m_template->Kind(), m_name));
  for (size_t i = 0; i < m_databases.size(); ++i) {
    if (i > 0) dump += "representation " + std::to_string(i) + '\n';
    dump += m_databases[i]->Dump();
  }
  return dump;
}

ZObDatabase& ZPxSceneDoc::AddDatabase() {
  ZObDatabase& database = Adopt(std::make_unique<ZObDatabase>());
  CreateCommonManagers(database);
  return database;
}

ZObDatabase& ZPxSceneDoc::Adopt(std::unique_ptr<ZObDatabase> database) {
  ZObDatabase& adopted = *m_databases.emplace_back(std::move(database));
  adopted.SetOwner(this);
  InstallCommonInterfaces(adopted);
  InstallInterfaces(adopted);
  return adopted;
}
