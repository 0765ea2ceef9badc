/*
 * Defines layer styles and reads their older form, which holds one field.
 */
#include "host/Foundation/Styles/NZxLayerStyle.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(NZxLayerStyle, .revision = 1);

void NZxLayerStyle::LoadMigrate(ZObStream& stream, uint32_t) { stream.Read(m_color); }
