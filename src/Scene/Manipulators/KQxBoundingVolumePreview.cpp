#include "src/Scene/Manipulators/KQxBoundingVolumePreview.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE_TRANSIENT(KQxBoundingVolumePreviewNode);
