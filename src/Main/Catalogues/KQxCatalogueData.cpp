#include "src/Main/Catalogues/KQxCatalogueData.h"

#include "host/Kernel/OZxThreadDatabase.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Main/KQxUtilMessages.h"
#include "src/Main/Parameters/KQxFastenerInfo.h"

namespace {

/// Tells the user, if there is one, why nothing happens for a while.
class ReadingNotice {
 public:
  ReadingNotice() {
    if (!m_client) return;
    m_client->BeginBusy();
    m_client->SetStatusText(kReadingCatalogue.Text());
  }
  ReadingNotice(const ReadingNotice&) = delete;
  ~ReadingNotice() {
    if (m_client) m_client->EndBusy();
  }

 private:
  KQxQHxClientContext* m_client = KQxQHxClientContext::Get();
};

std::vector<QFxThreadInfo> ReadThreads(const OZxThreadDatabase& database) {
  const ReadingNotice notice;
  std::vector<QFxThreadInfo> threads;
  for (const std::u16string& type : database.GetThreadTypes()) {
    for (const auto side : {OZxThreadDatabase::ESide::kInternal, OZxThreadDatabase::ESide::kExternal}) {
      std::ranges::move(database.GetThreads(type, side), std::back_inserter(threads));
    }
  }
  return threads;
}

std::optional<std::vector<KQxFastenerInfo>> ReadFasteners(const OZxFastenerDatabase& database) {
  const ReadingNotice notice;
  const std::vector<std::u16string> names = database.GetCatalogueNames();
  if (names.empty()) return std::nullopt;
  std::vector<KQxFastenerInfo> fasteners;
  for (const std::u16string& name : names) {
    for (OZxFastenerRecord& record : database.GetRecords(name)) fasteners.emplace_back(std::move(record));
  }
  return fasteners;
}

}  // namespace

bool KQxThreadDataUtil::GetThreadData(std::vector<const QFxThreadInfo*>& threads, Threads which) {
  static std::vector<QFxThreadInfo> cache;
  if (const auto* const database = GetStaticInterface<OZxThreadDatabase>(); database && cache.empty()) {
    cache = ReadThreads(*database);
  }
  if (which == Threads::kAll) threads.clear();
  for (const QFxThreadInfo& thread : cache) {
    if (which == Threads::kAll || thread.isInternal()) threads.push_back(&thread);
  }
  return !cache.empty();
}

bool KQxFastenerDataUtil::GetFastenerData(std::vector<const KQxFastenerInfo*>& fasteners) {
  static std::vector<KQxFastenerInfo> cache;
  auto* const database = GetStaticInterface<OZxFastenerDatabase>();
  if (!database) return false;
  if (database->HasChanged()) {
    database->ResetChanged();
    cache.clear();
  }
  if (cache.empty()) {
    auto read = ReadFasteners(*database);
    if (!read) return false;
    cache = *std::move(read);
  }
  fasteners.clear();
  for (const KQxFastenerInfo& fastener : cache) fasteners.push_back(&fastener);
  return true;
}
