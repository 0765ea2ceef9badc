#include "host/Scene/Analysis/GJxAnalysisSetup.h"

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Scene/Analysis/GJxAnalysisStyle.h"

// Revision 0 had the same fields; only the entries in the browser were missing.
ZOB_DEFINE(GJxAnalysisSetup, .revision = 1);

ZOB_DEFINE(GJxAnalysisStyle);
ZOB_DEFINE(GJxZebraAnalysisStyle);
ZOB_DEFINE(GJxDraftAnalysisStyle);
ZOB_DEFINE(GJxCurvatureAnalysisStyle);
ZOB_DEFINE(GJxCurvatureCombAnalysisStyle);
ZOB_DEFINE(GJxCrossSectionAnalysisStyle);

// A migrator that this release lacks is passed over.
void GJxAnalysisSetup::PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision) {
  if (revision == 0) context.Queue(u"KQxATAddEntriesMigrator", this, revision);
}
