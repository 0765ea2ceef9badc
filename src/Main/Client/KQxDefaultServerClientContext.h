#pragma once

#include "host/Graphics/ZPxSketchInferPref.h"
#include "src/Main/Client/KQxQHxClientContext.h"

/// The client context of the server edition, which has no user: it shows nothing and its answers are neutral.
class KQxDefaultServerClientContext : public KQxQHxClientContext {
 public:
  int32_t ShowMessage(std::u16string_view, uint32_t, uint32_t) override { return 0; }
  void OnUnitsChanged(ZPxSceneDoc*) override {}
  void ProcessDrop(ZPxSceneDoc*, ZPxDataObject&) override {}
  OgmMatrix3d GetEditTargetTransform() const override { return {}; }
  double GetSnapDistance() const override { return ZPxSketchInferPref::GetInferPreferences().GetSnapDistance(); }
  bool ExpandsRepresentations() const override { return false; }
};
