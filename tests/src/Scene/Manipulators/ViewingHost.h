#pragma once

#include <cmath>

#include "host/Graphics/HWxRecordingDrawTarget.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "src/Main/Client/KQxQHxClientContext.h"

/// A host whose active view draws on a recording target.
class ViewingHost : public KQxQHxClientContext {
 public:
  int32_t ShowMessage(std::u16string_view, uint32_t, uint32_t) override { return 0; }
  void OnUnitsChanged(ZPxSceneDoc*) override {}
  void ProcessDrop(ZPxSceneDoc*, ZPxDataObject&) override {}
  OgmMatrix3d GetEditTargetTransform() const override { return {}; }
  double GetSnapDistance() const override { return 5; }
  bool ExpandsRepresentations() const override { return false; }
  GJxGraphicsContext* GetActiveGraphicsContext() const override { return &graphics; }

  /// Pixels on screen of a model length along x, in twentieths.
  double Twentieths(double length) const {
    const HWxDevicePoint from = target.WorldToDevice({});
    const HWxDevicePoint to = target.WorldToDevice({length, 0, 0});
    return std::hypot(to.x - from.x, to.y - from.y) / 20;
  }

  HWxRecordingDrawTarget target;
  mutable GJxGraphicsContext graphics{target};
};
