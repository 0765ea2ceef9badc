/*
 * Keeps a camera for a design view and moves it both ways. Activate hands it to the live camera
 * or, for a document not yet shown, to the home view; StoreCurrentCamera reads the live camera
 * back into the fields and the home view. A field of view of 0 by 0 asks Activate to fit the
 * model, and the fitted camera is then stored.
 */
#include "src/DesignViews/KQxDesignViewDisplayCfgModifier.h"

#include <cmath>

#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/HWxWorldCamera.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/Main/Client/KQxQHxClientContext.h"

ZOB_DEFINE(KQxDesignViewDisplayCfgModifier, .revision = 2, .guid = "08823621-11D2-B7C6-A000-3BA976D456C9");

namespace {

// The test for finiteness is needed because infinity is also greater than 0.
bool IsPositiveAndFinite(double value) { return std::isfinite(value) && value > 0; }

/// What shows the document; null when nothing has shown it yet.
GJxGraphicsContext* GraphicsOf(ZPxSceneDoc* doc) {
  const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  return client && doc ? client->GetGraphicsContext(doc) : nullptr;
}

}  // namespace

void KQxDesignViewDisplayCfgModifier::SetData(const Data& data) {
  m_target = data.target;
  m_position = data.position;
  m_width = data.width;
  m_height = data.height;
  m_aspect = data.aspect;
  m_near = data.nearDistance;
  m_far = data.farDistance;
  m_up = data.up;
  // Comes last, since it repairs the values just copied.
  Sanitize();
}

KQxDesignViewDisplayCfgModifier::Data KQxDesignViewDisplayCfgModifier::GetData() const {
  return {m_target, m_position, m_width, m_height, m_aspect, m_near, m_far, m_up};
}

// Fills in the aspect ratio and depth limits too, which Activate does not set on the live camera.
void KQxDesignViewDisplayCfgModifier::GetData(HWxWorldCamera& camera) const {
  camera.SetPositionTargetUpVector(m_position, m_target, m_up);
  camera.SetNominalFieldOfView(m_width, m_height);
  camera.SetAspectRatio(m_aspect);
  camera.SetDepthLimits(m_near, m_far);
}

void KQxDesignViewDisplayCfgModifier::Sanitize() {
  const OgmPoint3d origin;
  // Both points at the origin mean that no camera was set, and they are left so.
  const bool unset = *m_target == origin && *m_position == origin;
  // Equal points give no viewing direction, so the position moves back along X: with both at (5,
  // 0, 0) it becomes (4, 0, 0).
  if (!unset && m_position->isEqualTo(m_target)) m_position = *m_target - OgmVector3d::kXAxis;
  // A size of 0 by 0 must survive as the request to fit. With only one zero it is repaired: 0 by 5
  // becomes 1 by 5.
  if (!(*m_width == 0 && *m_height == 0)) {
    if (!IsPositiveAndFinite(m_width)) m_width = 1.0;
    if (!IsPositiveAndFinite(m_height)) m_height = 1.0;
  }
  if (!IsPositiveAndFinite(m_aspect)) m_aspect = 1.0;
  // Must follow the repair of the position, because the new up vector is derived from the
  // direction between the two points.
  if (m_up->isZeroLength()) m_up = (*m_target - *m_position).perpVector();
}

void KQxDesignViewDisplayCfgModifier::StoreCurrentCamera() {
  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this);
  GJxGraphicsContext* const graphics = GraphicsOf(doc);
  // Without graphics the stored camera stays as it was. Past this line doc is not null either, as
  // GraphicsOf finds nothing for a null document.
  if (!graphics) return;
  const HWxWorldCamera& camera = graphics->GetCamera();
  m_position = camera.GetPosition();
  m_target = camera.GetTarget();
  m_up = camera.GetUpVector();
  m_aspect = camera.GetAspectRatio();
  m_width = camera.GetNominalFieldOfView().width;
  m_height = camera.GetNominalFieldOfView().height;
  m_near = camera.GetDepthLimits().front;
  m_far = camera.GetDepthLimits().back;
  WriteHomeView(*doc);
}

void KQxDesignViewDisplayCfgModifier::WriteHomeView(ZPxSceneDoc& doc) const {
  // The present home view is read first, so that only its default design view is replaced.
  NZxViewOrientation home;
  doc.GetHomeView(home);
  home.SetDefaultDesignView(m_position, m_target, m_width, m_height, m_up);
  doc.SetHomeView(home);
}

HBxResult KQxDesignViewDisplayCfgModifier::Activate(ZPxSceneDoc& doc) {
  GJxGraphicsContext* const graphics = GraphicsOf(&doc);
  if (!graphics) {
    // Not shown yet: it will first be seen through this camera.
    WriteHomeView(doc);
    return {};
  }
  HWxWorldCamera& camera = graphics->GetCamera();
  camera.SetPositionTargetUpVector(m_position, m_target, m_up);
  if (*m_width == 0 && *m_height == 0) {
    if (const auto root = doc.GetSceneRoot()) GJxCameraUtil::CameraFit(*root, *graphics, camera);
    // The fitted size takes the place of the zeros, so a later activation restores this view and
    // does not fit again.
    StoreCurrentCamera();
  } else {
    camera.SetNominalFieldOfView(m_width, m_height);
  }
  return {};
}

HBxResult KQxDesignViewDisplayCfgModifier::Passivate(ZPxSceneDoc& doc) {
  NZxViewOrientation home;
  doc.GetHomeView(home);
  // A home view with nothing to clear is not written back.
  if (home.DefaultDesignViewSet()) {
    home.ClearDefaultDesignView();
    doc.SetHomeView(home);
  }
  return {};
}

void KQxDesignViewDisplayCfgModifier::OnPreSave() {
  if (m_autoSave) StoreCurrentCamera();
}

// Revision 0 had no flag for saving the camera by itself, and saved it always. Older values were not always sane.
void KQxDesignViewDisplayCfgModifier::LoadMigrate(ZObStream& stream, uint32_t revision) {
  // Declarators are evaluated in turn, so the target is read before the position, as the record
  // has them.
  OgmPoint3d target = stream.Read<OgmPoint3d>(), position = stream.Read<OgmPoint3d>();
  Data data{target, position};
  data.width = stream.Read<double>();
  data.height = stream.Read<double>();
  data.aspect = stream.Read<double>();
  data.nearDistance = stream.Read<double>();
  data.farDistance = stream.Read<double>();
  data.up = stream.Read<OgmVector3d>();
  // The flag ends the record and so must be read after the up vector.
  m_autoSave = revision >= 1 ? stream.Read<bool>() : true;
  SetData(data);
}
