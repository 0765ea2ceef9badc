#pragma once

#include "host/Kernel/Parts/WNxMeshFeature.h"

/// News for a mesh body that its mesh feature has been edited: computed again, or suppressed. The body is the
/// subject; the code is `kEdited`.
class WNxMeshFeatureEvent : public ZObEvent {
 public:
  static constexpr uint32_t kEdited = 2;

  WNxMeshFeatureEvent(const ZObRef<WNxMeshBody>& body, const ZObRef<WNxMeshFeature>& feature)
      : ZObEvent(body, kEdited), m_feature(feature) {}
  /// Defined in one library, so that observers in the others tell the class by one type record.
  ~WNxMeshFeatureEvent() override;

  const ZObRef<WNxMeshFeature>& GetMeshFeature() const { return m_feature; }

 private:
  ZObRef<WNxMeshFeature> m_feature;
};
