#include "src/DesignViews/KQxDesignViewUtil.h"

#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/HWxWorldCamera.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/DesignViews/KQxDVModifierFilters.h"
#include "src/Main/Client/KQxQHxClientContext.h"

namespace {

ZObRef<KQxDesignViewDisplayCfgModifier> FindCamera(const ZObRef<ZPxDesignView>& view) {
  if (!view) return {};
  const KQxDVTypeFilter filter(ZPxDesignViewModifier::kDisplayConfigurationType);
  KQxDVExactVisitor visitor(filter);
  view->Accept(visitor);
  return ZObRef<KQxDesignViewDisplayCfgModifier>::DynamicCast(visitor.GetAttrib());
}

}  // namespace

ZObDatabase* KQxDesignViewUtil::GetOwnerDatabase(const ZObRef<ZPxDesignView>& view) {
  return view ? ZOb::DatabaseOf(view) : nullptr;
}

ZObRef<KQxDesignViewDisplayCfgModifier> KQxDesignViewUtil::FindDisplayCfgModifier(const ZObRef<ZPxDesignView>& view,
                                                                                  ZPxSceneDoc* doc) {
  auto found = FindCamera(view);
  if (!found && view && doc && doc->AddDefaultModifiers(view).IsOk()) found = FindCamera(view);
  return found;
}

bool KQxDesignViewUtil::GetDesignViewTargetPointAndCameraPosition(const ZObRef<ZPxDesignView>& view,
                                                                  OgmPoint3d& target, OgmPoint3d& position) {
  const auto camera = FindCamera(view);
  if (!camera) return false;
  const auto data = camera->GetData();
  target = data.target;
  position = data.position;
  return true;
}

bool KQxDesignViewUtil::GetDesignViewCamera(const ZObRef<ZPxDesignView>& view,
                                            KQxDesignViewDisplayCfgModifier::Data& camera,
                                            const ZObRef<GJxGroupNode>& root) {
  const auto modifier = FindCamera(view);
  if (!modifier) return false;
  camera = modifier->GetData();
  if (camera.width != 0 || camera.height != 0) return true;

  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(view);
  const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  GJxGraphicsContext* const graphics = client && doc ? client->GetGraphicsContext(doc) : nullptr;
  const auto fitTo = root ? root : (doc ? doc->GetSceneRoot() : nullptr);
  if (!graphics || !fitTo) return true;
  HWxWorldCamera fitted(2.0, 0);
  fitted.SetPositionTargetUpVector(camera.position, camera.target, camera.up);
  GJxCameraUtil::CameraFit(*fitTo, *graphics, fitted);
  camera.target = fitted.GetTarget();
  camera.position = fitted.GetPosition();
  camera.width = fitted.GetNominalFieldOfView().width;
  camera.height = fitted.GetNominalFieldOfView().height;
  camera.aspect = fitted.GetAspectRatio();
  camera.nearDistance = fitted.GetDepthLimits().front;
  camera.farDistance = fitted.GetDepthLimits().back;
  return true;
}
