#include "host/Database/ZObSegmentMigrator.h"

#include <algorithm>

#include "host/Database/ZObIDed.h"

namespace {

auto& Migrators() {
  static std::map<std::u16string, const ZObSegmentMigrator*, std::less<>> migrators;
  return migrators;
}

}  // namespace

void ZObRestoreContext::Queue(std::u16string_view migrator, const ZObRefBase& object, uint32_t unmigratedVersion) {
  ZObSegment& segment = ZOb::SegmentOf(object);
  auto job = std::ranges::find_if(
      m_jobs, [&](const Job& known) { return known.migrator == migrator && &known.objects.Segment() == &segment; });
  if (job == m_jobs.end())
    job = m_jobs.insert(job, {std::u16string(migrator), ZObSegmentMigrationContextZObRef(segment)});
  job->objects.Add(object, unmigratedVersion);
}

HBxResult ZObRestoreContext::RunMigrators() {
  // A migrator may queue more work, also for itself.
  while (!m_jobs.empty()) {
    const Job job = std::move(m_jobs.front());
    m_jobs.erase(m_jobs.begin());
    if (const auto* const migrator = ZObSegmentMigrator::Find(job.migrator)) {
      HBX_TRY(migrator->Migrate(job.objects, *this));
    }
  }
  return {};
}

ZObSegmentMigrator::ZObSegmentMigrator(std::u16string name) : m_name(std::move(name)) { Migrators()[m_name] = this; }

ZObSegmentMigrator::~ZObSegmentMigrator() { Migrators().erase(m_name); }

const ZObSegmentMigrator* ZObSegmentMigrator::Find(std::u16string_view name) {
  const auto found = Migrators().find(name);
  return found == Migrators().end() ? nullptr : found->second;
}
