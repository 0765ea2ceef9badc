#include "src/Main/FeatureDimensions/FeatureEventUtil.h"

namespace FeatureEventUtil {
namespace {

using Kind = WNxEntityEvent::Kind;

constexpr char16_t kSuppressed[] = u"Suppressed";

void Fire(const ZObRef<WNxNode>& node, Kind kind, ZObEventSet timing, std::vector<NZxObjectEditRecord> edits = {}) {
  if (node) ZObNotifier::NotifyOf(WNxEntityEvent(node, kind, std::move(edits)), timing);
}

}  // namespace

void FireXLayerPreEntityEvent(const ZObRef<WNxFragment>& fragment, Kind kind, uint32_t objectType) {
  if (fragment) ZObNotifier::NotifyOf(WNxEntityEvent(fragment, kind, objectType), kBeforeEvents);
}

void FireXLayerPreEntityEvent(const ZObRef<WNxNode>& node, Kind kind) { Fire(node, kind, kBeforeEvents); }

void FireXLayerPostEntityEvent(const ZObRef<WNxNode>& node, Kind kind) { Fire(node, kind, kAfterEvents); }

void FireXLayerPreSuppressEntityEvent(const ZObRef<WNxNode>& node, Kind kind, bool suppressed) {
  Fire(node, kind, kBeforeEvents, {{kSuppressed, suppressed}});
}

void FireXLayerPostSuppressEntityEvent(const ZObRef<WNxNode>& node, Kind kind, bool suppressed) {
  Fire(node, kind, kAfterEvents, {{kSuppressed, suppressed}});
}

}  // namespace FeatureEventUtil
