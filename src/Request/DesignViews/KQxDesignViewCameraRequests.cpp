/*
 * Sets, captures, auto-saves and restores the camera that belongs to a design view. The base class
 * holds the view, finds its camera and writes or reads the record, calling the derived class for
 * the arguments that follow the view. Each derived request then acts on the camera found, and
 * succeeds without a change when there is none. The two requests that store camera values also
 * advance the data ID of the view's component.
 */
#include "src/Request/DesignViews/KQxDesignViewCameraRequests.h"

#include <cmath>

#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/DesignViews/KQxDesignViewRequestMessages.h"

namespace {

// Each name serves both the registration and the record written by Script, so the two cannot drift
// apart.
constexpr std::u16string_view kSaveConfigName = u"Save DesignViewCamera Config";
constexpr std::u16string_view kSaveCurrentName = u"Save Current DesignViewCamera";
constexpr std::u16string_view kAutoSaveName = u"AutoSave Current DesignViewCamera";
constexpr std::u16string_view kRestoreName = u"Restore DesignViewCamera";

const ZPxRequestRegistration<KQxSaveDesignViewDisplayCfgRequest> saveConfigRegistration{kSaveConfigName};
const ZPxRequestRegistration<KQxSaveCurrentDesignViewCameraRequest> saveCurrentRegistration{kSaveCurrentName};
const ZPxRequestRegistration<KQxAutoSaveDesignViewCameraRequest> autoSaveRegistration{kAutoSaveName};
const ZPxRequestRegistration<KQxRestoreDesignViewCameraRequest> restoreRegistration{kRestoreName};

// Infinity is greater than zero, so the comparison alone would let it through; NaN fails as well.
bool IsPositiveAndFinite(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

// The name is kept as a view of the characters, not a copy, so it must point to storage that
// outlives the request, as the constants above do.
KQxDesignViewCameraRequest::KQxDesignViewCameraRequest(HBxStringResource identity, std::u16string_view name,
                                                       ZObRef<ZPxDesignView> view)
    : ZPxChangeRequest(identity, Classification::kNonShapeEdit), m_name(name), m_view(std::move(view)) {}

ZObRef<KQxDesignViewDisplayCfgModifier> KQxDesignViewCameraRequest::FindCamera(ZPxSceneDoc* doc) const {
  return KQxDesignViewUtil::FindDisplayCfgModifier(m_view, doc);
}

HBxResult KQxDesignViewCameraRequest::Script(ZPxSceneDoc* doc) {
  ZPxRecordWriter writer(doc, m_name);
  writer.Put(u"DesignView", m_view);
  // The derived arguments come after the view, and InitFromTranscript reads them in that same
  // order.
  PutArguments(writer);
  return writer.Write();
}

HBxResult KQxDesignViewCameraRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  ZPxRecordReader reader(line);
  reader.Get(u"DesignView", m_view);
  GetArguments(reader);
  // The result is taken last, after the derived class has read its own arguments.
  return reader.Result();
}

KQxSaveDesignViewDisplayCfgRequest::KQxSaveDesignViewDisplayCfgRequest(ZObRef<ZPxDesignView> view, const Data& camera)
    : KQxDesignViewCameraRequest(kSaveDesignViewDisplayCfgIdentity, kSaveConfigName, std::move(view)),
      m_camera(camera) {}

bool KQxSaveDesignViewDisplayCfgRequest::IsCameraValid(const OgmPoint3d& target, const OgmPoint3d& position,
                                                       double width, double height, double aspect,
                                                       const OgmVector3d& up) {
  // An eye that coincides with its target gives no viewing direction, and a zero up vector no
  // orientation. The sizes are tested one by one and not against each other: a window of 20 by 10
  // passes with an aspect of 2 and also with 1, while a width of 0 fails.
  return !target.isEqualTo(position) && IsPositiveAndFinite(width) && IsPositiveAndFinite(height) &&
         IsPositiveAndFinite(aspect) && !up.isZeroLength();
}

HBxResult KQxSaveDesignViewDisplayCfgRequest::ValidateInputs(ZPxSceneDoc* doc) {
  const Data& c = m_camera;
  // The camera values are tested before the base class checks, so a bad camera is refused whatever
  // those would say.
  if (!IsCameraValid(c.target, c.position, c.width, c.height, c.aspect, c.up)) return HBxError(kInvalidInput);
  return KQxDesignViewCameraRequest::ValidateInputs(doc);
}

HBxResult KQxSaveDesignViewDisplayCfgRequest::_Execute(ZPxSceneDoc* doc) {
  if (const auto camera = FindCamera(doc)) {
    camera->SetData(m_camera);
    // The data ID moves only when values were really stored; without a camera the document is left
    // as it was.
    QHxDocUtil::RevDocumentDataID(PJDx::ComponentOf(View()));
  }
  return {};
}

void KQxSaveDesignViewDisplayCfgRequest::PutArguments(ZPxRecordWriter& writer) const {
  writer.Put(u"DesignView_Target", m_camera.target)
      .Put(u"DesignView_CameraPt", m_camera.position)
      .Put(u"DesignView_Width", m_camera.width)
      .Put(u"DesignView_Height", m_camera.height)
      .Put(u"DesignView_Aspect", m_camera.aspect)
      .Put(u"DesignView_Near", m_camera.nearDistance)
      .Put(u"DesignView_Far", m_camera.farDistance)
      .Put(u"DesignView_Up", OgmPoint3d(m_camera.up.x, m_camera.up.y, m_camera.up.z));
}

void KQxSaveDesignViewDisplayCfgRequest::GetArguments(ZPxRecordReader& reader) {
  // The record holds a point here, so it is read into a local one and converted once the reads are
  // done.
  OgmPoint3d up;
  reader.Get(u"DesignView_Target", m_camera.target)
      .Get(u"DesignView_CameraPt", m_camera.position)
      .Get(u"DesignView_Width", m_camera.width)
      .Get(u"DesignView_Height", m_camera.height)
      .Get(u"DesignView_Aspect", m_camera.aspect)
      .Get(u"DesignView_Near", m_camera.nearDistance)
      .Get(u"DesignView_Far", m_camera.farDistance)
      .Get(u"DesignView_Up", up);
  m_camera.up = {up.x, up.y, up.z};
}

KQxSaveCurrentDesignViewCameraRequest::KQxSaveCurrentDesignViewCameraRequest(ZObRef<ZPxDesignView> view)
    : KQxDesignViewCameraRequest(kSaveCurrentDesignViewCameraIdentity, kSaveCurrentName, std::move(view)) {}

HBxResult KQxSaveCurrentDesignViewCameraRequest::_Execute(ZPxSceneDoc* doc) {
  if (const auto camera = FindCamera(doc)) {
    camera->StoreCurrentCamera();
    // Auto-save goes off after the capture, on the camera and on the view's flag alike. Left on,
    // the next save of the document would replace the camera just stored.
    camera->SetAutoSaveCamera(false);
    View()->SetFlag(ZPxDesignView::kCameraAutoSave, false);
    QHxDocUtil::RevDocumentDataID(PJDx::ComponentOf(View()));
  }
  return {};
}

KQxAutoSaveDesignViewCameraRequest::KQxAutoSaveDesignViewCameraRequest(ZObRef<ZPxDesignView> view, bool autoSave)
    : KQxDesignViewCameraRequest(kAutoSaveDesignViewCameraIdentity, kAutoSaveName, std::move(view)),
      m_autoSave(autoSave) {}

HBxResult KQxAutoSaveDesignViewCameraRequest::_Execute(ZPxSceneDoc* doc) {
  if (const auto camera = FindCamera(doc)) {
    camera->SetAutoSaveCamera(m_autoSave);
    // The setting lives on the camera and as a flag on the view, and both must be written to stay
    // in step. The stored camera values are not touched.
    View()->SetFlag(ZPxDesignView::kCameraAutoSave, m_autoSave);
  }
  return {};
}

void KQxAutoSaveDesignViewCameraRequest::PutArguments(ZPxRecordWriter& writer) const {
  writer.Put(u"AutoSave", m_autoSave);
}

void KQxAutoSaveDesignViewCameraRequest::GetArguments(ZPxRecordReader& reader) { reader.Get(u"AutoSave", m_autoSave); }

KQxRestoreDesignViewCameraRequest::KQxRestoreDesignViewCameraRequest(ZObRef<ZPxDesignView> view)
    : KQxDesignViewCameraRequest(kRestoreDesignViewCameraIdentity, kRestoreName, std::move(view)) {}

HBxResult KQxRestoreDesignViewCameraRequest::_Execute(ZPxSceneDoc* doc) {
  // Activation needs a document to act on, so a null one ends the request with success before any
  // camera is looked up.
  if (!doc) return {};
  const auto camera = FindCamera(doc);
  // A failure to activate is passed on to the caller, whereas a view without a camera counts as
  // success.
  return camera ? camera->Activate(*doc) : HBxResult();
}
