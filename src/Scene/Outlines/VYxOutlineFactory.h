#pragma once

#include "host/Scene/Outlines/VYxFeatureOutline.h"

/// An outline of the class that suits a feature or a browser collector; null for any other node.
ZObRef<VYxFeatureOutline> MakeFeatureOutline(ZObSegment& segment, VYxFeatureOutline::Owner owner,
                                             const ZObRef<WNxNode>& node);
