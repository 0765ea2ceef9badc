/*
 * Reads identity, classification and transaction need off freshly made composite requests, then
 * has a drag composite run one update request. The table test compares values without running
 * anything. The drag test goes from an empty composite through AddRequest to a run, so that both
 * the change of identity and the effect on the part can be seen.
 */
#include <gmock/gmock.h>

#include "host/Kernel/Parameters/WNxReal.h"
#include "src/Request/DesignViews/KQxDesignViewRequestMessages.h"
#include "src/Request/DesignViews/KQxUpdateRequests.h"
#include "src/Request/KQxCompositeRequestMessages.h"
#include "src/Request/KQxCompositeRequests.h"
#include "tests/Support/TestPart.h"

namespace {

using Classification = ZPxChangeRequest::Classification;

TEST(CompositeRequests, EachFactoryNamesItsStep) {
  struct Case {
    SmartPtr<ZPxCompositChangeRequest> composite;
    HBxStringResource identity;
    Classification classification;
    bool transacted;
  };
  for (const auto& [composite, identity, classification, transacted] : {
           Case{KQxCompositeRequests::CreateEditLayersCompositeRequest(), kEditLayersIdentity,
                Classification::kNonShapeEdit, true},
           Case{KQxCompositeRequests::CreatePurgeCompositeRequest(), kPurgeStylesIdentity, Classification::kShapeEdit,
                true},
           Case{KQxCompositeRequests::Create3daGeneralCompositeRequest(), kGeneral3daEditIdentity,
                Classification::kShapeEdit, true},
           Case{KQxCompositeNoTxnRequests::CreateAddAssetToChromelLibCompositeRequest(), kAddAssetToLibraryIdentity,
                Classification::kNonShapeEdit, false},
       }) {
    // A null composite must end the test here, since the checks below dereference it.
    ASSERT_TRUE(composite);
    EXPECT_EQ(composite->GetRequestIdentity(), identity);
    EXPECT_EQ(composite->GetClassification(), classification);
    EXPECT_EQ(composite->NeedsTransaction(), transacted);
  }
}

TEST(CompositeRequests, ADragOfOneRequestIsNamedAfterIt) {
  TestPart part;
  const auto block = part.AddBlock();
  KQxDragCompositeRequest drag;
  EXPECT_EQ(drag.GetRequestIdentity(), kDragIdentity);
  ASSERT_TRUE(drag.AddRequest(MakeSmart<KQxFullUpdateRequest>(part.Component())));
  EXPECT_EQ(drag.GetRequestIdentity(), kUpdateComponentIdentity);

  part.Edit([&] { block.length->SetValue(20); });
  EXPECT_OK(part.Run(drag));
  // The default block is 10 by 20 by 30, so a length of 20 doubles its volume from 6000 to 12000.
  EXPECT_NEAR(part.Volume(), 20 * 20 * 30, 1e-6);
}

}  // namespace
