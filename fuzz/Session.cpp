/*
 * Gives fuzz targets one shared session and a way to empty it.
 */
#include <memory>

#include "app/KestraleSession.h"
#include "fuzz/Targets/FuzzTarget.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/QHxUtil.h"

namespace KQxFuzz {

// The static is initialized by the first call alone; later calls do nothing.
void StartSession() { static const auto session = std::make_unique<KestraleSession>(); }

void CloseEverything() {
  QHxUtil::GetDocManager().CloseAllDocuments();
  ZObTxnMgr::ClearHistory();
}

}  // namespace KQxFuzz
