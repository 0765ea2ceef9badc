#include "src/Request/KQxCompositeRequests.h"

#include "src/Main/Browser/KQxBrowserMessages.h"
#include "src/Request/KQxCompositeRequestMessages.h"

namespace {

using Classification = ZPxChangeRequest::Classification;

SmartPtr<ZPxCompositChangeRequest> Generic(HBxStringResource identity,
                                           Classification classification = Classification::kShapeEdit) {
  return MakeSmart<ZPxGenericCompositeRequest>(identity, classification);
}

}  // namespace

namespace KQxCompositeRequests {

SmartPtr<ZPxCompositChangeRequest> Create3daCreateDimCompositeRequest() { return Generic(kCreate3daDimIdentity); }

ZPxCompositChangeRequest* Create3daEditDatumCollectorRequest() {
  return new ZPxGenericCompositeRequest(kEdit3daDatumCollectorIdentity);
}

ZPxCompositChangeRequest* Create3daGeneralCompositeRequestRaw() {
  return new ZPxGenericCompositeRequest(kGeneral3daEditIdentity);
}

SmartPtr<ZPxCompositChangeRequest> Create3daGeneralCompositeRequest() {
  return SmartPtr<ZPxCompositChangeRequest>(Create3daGeneralCompositeRequestRaw());
}

SmartPtr<ZPxCompositChangeRequest> CreateAddToFolderCompositeRequest() { return Generic(kAddToFolderIdentity); }
SmartPtr<ZPxCompositChangeRequest> CreateCloneSketchGeomsCompositeRequest() {
  return Generic(kCloneSketchGeometryIdentity);
}
SmartPtr<ZPxCompositChangeRequest> CreateFolderReorderCompositeRequest() { return Generic(kReorderFoldersIdentity); }
SmartPtr<ZPxCompositChangeRequest> CreateEditLayersCompositeRequest() {
  return Generic(kEditLayersIdentity, Classification::kNonShapeEdit);
}
SmartPtr<ZPxCompositChangeRequest> CreateFacePropCompositeRequest() { return Generic(kFacePropertiesIdentity); }
SmartPtr<ZPxCompositChangeRequest> CreateHatchPatternCompositeRequest() { return Generic(kHatchPatternIdentity); }
SmartPtr<ZPxCompositChangeRequest> CreateInterfacePropCompositeRequest() {
  return Generic(kInterfacePropertiesIdentity);
}
SmartPtr<ZPxCompositChangeRequest> CreateLineTypeCompositeRequest() { return Generic(kLineTypeIdentity); }
SmartPtr<ZPxCompositChangeRequest> CreatePurgeCompositeRequest() { return Generic(kPurgeStylesIdentity); }
SmartPtr<ZPxCompositChangeRequest> CreateRemoveCompInterfaceMembersCompositeRequest() {
  return Generic(kRemoveInterfaceMembersIdentity);
}
SmartPtr<ZPxCompositChangeRequest> CreateUpdateCompositeRequest() { return Generic(kUpdateCompositeIdentity); }
SmartPtr<ZPxCompositChangeRequest> CreatesplineUpdateCompositeRequest() { return Generic(kSplineUpdateIdentity); }

}  // namespace KQxCompositeRequests

namespace KQxCompositeNoTxnRequests {

SmartPtr<ZPxCompositChangeRequest> CreateAddAssetToChromelLibCompositeRequest() {
  return MakeSmart<ZPxGenericCompositeNoTxnRequest>(kAddAssetToLibraryIdentity, Classification::kNonShapeEdit);
}

}  // namespace KQxCompositeNoTxnRequests

KQxDragCompositeRequest::KQxDragCompositeRequest()
    : ZPxCompositChangeRequest(kDragIdentity, Classification::kShapeEdit) {}

HBxStringResource KQxDragCompositeRequest::GetRequestIdentity() const {
  return GetRequests().size() == 1 ? GetRequests().front()->GetRequestIdentity()
                                   : ZPxCompositChangeRequest::GetRequestIdentity();
}

HBxResult KQxDragCompositeRequest::_Execute(ZPxSceneDoc* doc) {
  // TODO(XLxDelayDimCleanup): the drawing library cleans up dimensions once, after the last inner request.
  return ZPxCompositChangeRequest::_Execute(doc);
}
