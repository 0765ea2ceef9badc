/*
 * Registers the settings class, makes its object the root of a new database and reads the earlier
 * layout.
 */
#include "host/Kernel/Graph/WNxModelingSettings.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxModelingSettings, .revision = 1);

void WNxModelingSettings::Create(ZObDatabase& database) {
  database.SetRoot(ZObNew<WNxModelingSettings>(database.Segment(u"Units")));
}

void WNxModelingSettings::LoadMigrate(ZObStream& stream, uint32_t) {
  // The reads must keep the stored order; m_maxFacetLength is not among them.
  stream.Read(m_dimensionDisplay);
  stream.Read(m_parameterDisplay);
  stream.Read(m_showConstraintStatus);
  stream.Read(m_contactSurfaceComplexity);
  stream.Read(m_ucsSettings);
}
