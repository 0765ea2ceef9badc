#pragma once

#include "host/Kernel/Graph/WNxEntityEvent.h"

/// Tells client programs what is about to happen to a feature, and what has. Nothing is sent for a null argument.
namespace FeatureEventUtil {

/// For a feature that does not exist yet.
void FireXLayerPreEntityEvent(const ZObRef<WNxFragment>& fragment, WNxEntityEvent::Kind kind, uint32_t objectType);
void FireXLayerPreEntityEvent(const ZObRef<WNxNode>& node, WNxEntityEvent::Kind kind);
void FireXLayerPostEntityEvent(const ZObRef<WNxNode>& node, WNxEntityEvent::Kind kind);
void FireXLayerPreSuppressEntityEvent(const ZObRef<WNxNode>& node, WNxEntityEvent::Kind kind, bool suppressed);
void FireXLayerPostSuppressEntityEvent(const ZObRef<WNxNode>& node, WNxEntityEvent::Kind kind, bool suppressed);

}  // namespace FeatureEventUtil
