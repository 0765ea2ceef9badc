#pragma once

#include "host/Framework/Requests/ZPxCompositChangeRequest.h"

/// The composites that command families run their series of requests in, each under the name of its step.
namespace KQxCompositeRequests {

SmartPtr<ZPxCompositChangeRequest> Create3daCreateDimCompositeRequest();
/// Owned by the caller until handed to the framework.
ZPxCompositChangeRequest* Create3daEditDatumCollectorRequest();
ZPxCompositChangeRequest* Create3daGeneralCompositeRequestRaw();
SmartPtr<ZPxCompositChangeRequest> Create3daGeneralCompositeRequest();
SmartPtr<ZPxCompositChangeRequest> CreateAddToFolderCompositeRequest();
SmartPtr<ZPxCompositChangeRequest> CreateCloneSketchGeomsCompositeRequest();
SmartPtr<ZPxCompositChangeRequest> CreateFolderReorderCompositeRequest();
SmartPtr<ZPxCompositChangeRequest> CreateEditLayersCompositeRequest();
SmartPtr<ZPxCompositChangeRequest> CreateFacePropCompositeRequest();
SmartPtr<ZPxCompositChangeRequest> CreateHatchPatternCompositeRequest();
SmartPtr<ZPxCompositChangeRequest> CreateInterfacePropCompositeRequest();
SmartPtr<ZPxCompositChangeRequest> CreateLineTypeCompositeRequest();
SmartPtr<ZPxCompositChangeRequest> CreatePurgeCompositeRequest();
SmartPtr<ZPxCompositChangeRequest> CreateRemoveCompInterfaceMembersCompositeRequest();
SmartPtr<ZPxCompositChangeRequest> CreateUpdateCompositeRequest();
SmartPtr<ZPxCompositChangeRequest> CreatesplineUpdateCompositeRequest();

}  // namespace KQxCompositeRequests

namespace KQxCompositeNoTxnRequests {

/// Its inner requests bring their own transactions.
SmartPtr<ZPxCompositChangeRequest> CreateAddAssetToChromelLibCompositeRequest();

}  // namespace KQxCompositeNoTxnRequests

/// Runs the requests of one drag as one step, named after its only request when it has one.
class KQxDragCompositeRequest : public ZPxCompositChangeRequest {
 public:
  KQxDragCompositeRequest();

  HBxStringResource GetRequestIdentity() const override;
  /// A drag is replayed from the records of its inner requests; its own has nothing to read.
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string&) override { return {}; }

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
};
