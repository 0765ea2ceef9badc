#include "host/Kernel/Graph/WNxModelingSettings.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxModelingSettings);

void WNxModelingSettings::Create(ZObDatabase& database) {
  database.SetRoot(ZObNew<WNxModelingSettings>(database.Segment(u"Units")));
}
