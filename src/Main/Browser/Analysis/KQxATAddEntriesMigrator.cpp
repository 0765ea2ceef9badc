// Gives the analyses of documents of older releases, which had no analysis folder, their entries in the browser.

#include "host/Database/ZObSegment.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Scene/Analysis/GJxAnalysisSetup.h"
#include "host/Scene/Analysis/GJxAnalysisStyle.h"
#include "src/Main/Browser/Analysis/KQxATEntries.h"

namespace {

class KQxATAddEntriesMigrator : public ZObSegmentMigrator {
 public:
  KQxATAddEntriesMigrator() : ZObSegmentMigrator(u"KQxATAddEntriesMigrator") {}

  // Every path returns the same default result, so a document without a database, a styles
  // interface or either collection is left as it is.
  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    ZObDatabase* const database = context.Segment().Database();
    ZPxSceneDoc* const doc = database ? QHxDocUtil::DocumentOf(database) : nullptr;
    const auto* const styles = doc ? GetInterface<OZxStyles>(database) : nullptr;
    if (!styles) return {};
    const auto setups = styles->GetCollection(NZxStylesManager::c_AnalysisSetupCollection);
    const auto looks = styles->GetCollection(NZxStylesManager::c_AnalysisStyleCollection);
    if (!setups || !looks) return {};
    for (const auto& member : setups->GetAllStyles(ZPxStyleFilter::kAll)) {
      const auto setup = ZObRef<GJxAnalysisSetup>::DynamicCast(member);
      if (!setup) continue;
      const std::u16string& name = setup->GetStyleName();
      // Setups and styles are paired by name alone: a setup called "Draft1" needs a style called
      // "Draft1", and without one it gets no entry.
      const auto style = ZObRef<GJxAnalysisStyle>::DynamicCast(looks->GetStyleByName(name, ZPxStyleFilter::kAll));
      if (!style) continue;
      if (!setup->GetStyle()) setup->SetStyle(style);
      // The folder has to come first, because CreateATEntry only looks it up. Asking again for
      // each setup returns the existing folder, and a document without a matching pair gets none.
      if (!KQxATFolderEntry::CreateATFolderEntry(doc)) continue;
      if (!KQxATEntry::GetATEntry(doc, name)) KQxATEntry::CreateATEntry(doc, setup, name);
    }
    return {};
  }
};

// Constructing this object at load time runs the base constructor with the migrator's name.
const KQxATAddEntriesMigrator migrator;

}  // namespace
