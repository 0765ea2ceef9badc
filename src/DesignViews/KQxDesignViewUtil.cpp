#include "src/DesignViews/KQxDesignViewUtil.h"

#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/HWxWorldCamera.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/DesignViews/KQxDVModifierFilters.h"
#include "src/DesignViews/KQxDVViewSectionModifier.h"
#include "src/Main/Client/KQxQHxClientContext.h"

namespace {

/// The first modifier of the type that the view holds, when it is of this class.
template <class Modifier>
ZObRef<Modifier> FindOfType(const ZObRef<ZPxDesignView>& view, uint32_t type) {
  if (!view) return {};
  const KQxDVTypeFilter filter(type);
  KQxDVExactVisitor visitor(filter);
  view->Accept(visitor);
  return ZObRef<Modifier>::DynamicCast(visitor.GetAttrib());
}

ZObRef<KQxDesignViewDisplayCfgModifier> FindCamera(const ZObRef<ZPxDesignView>& view) {
  return FindOfType<KQxDesignViewDisplayCfgModifier>(view, ZPxDesignViewModifier::kDisplayConfigurationType);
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

bool KQxDesignViewUtil::GetSectionInformation(const ZPxSceneDoc* doc, std::u16string_view viewName, OgmPlane& first,
                                              OgmPlane& second, int32_t& kind, HWxMaterial& material) {
  const auto manager = doc ? doc->GetDesignViewMgr() : nullptr;
  const auto section = manager ? FindOfType<KQxDVViewSectionModifier>(manager->GetViewRep(viewName),
                                                                      ZPxDesignViewModifier::kSectionType)
                               : nullptr;
  if (!section) return false;
  first = section->GetPlane1();
  second = section->GetPlane2();
  kind = section->GetSlicingMode();
  material = section->GetMaterial();
  return true;
}
