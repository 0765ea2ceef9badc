/*
 * Defines the class of material styles through the database macro.
 */
#include "host/Foundation/Styles/ZPxMaterialStyle.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(ZPxMaterialStyle);
