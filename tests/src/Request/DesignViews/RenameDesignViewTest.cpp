/*
 * Renames design views by request and checks the name, the document data ID and the result code.
 * The fixture adds a second view named Other, so that the active view can supply a name already in
 * use. Requests take the view either as an object or by its current name.
 */
#include <gmock/gmock.h>

#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"
#include "src/DesignViews/KQxDesignViewMessages.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"
#include "src/Request/DesignViews/KQxDesignViewRequestMessages.h"
#include "src/Request/DesignViews/KQxRenameDesignViewRequest.h"
#include "tests/Support/TestPart.h"

namespace {

struct RenameDesignView : testing::Test {
  RenameDesignView() {
    part.Edit([&] { EXPECT_OK(part->GetDesignViewMgr()->AddDesignView(u"Other", other)); });
  }

  ZObRef<ZPxDesignView> Active() const { return part->GetDesignViewMgr()->GetActiveDesignView(); }

  TestPart part;
  ZObRef<ZPxDesignView> other;
};

TEST_F(RenameDesignView, TakesAFreeNameWithoutItsBlanks) {
  const uint32_t before = part->GetModelingSettings()->GetDocumentDataID();
  ExpectRoundTrip(part, KQxRenameDesignViewRequest(other, u"  Front  "));
  EXPECT_EQ(other->GetName(), u"Front");
  // A rename that takes effect moves the ID on by exactly one.
  EXPECT_EQ(part->GetModelingSettings()->GetDocumentDataID(), before + 1);
}

TEST_F(RenameDesignView, ANameThatChangesNothingRenamesNothing) {
  // Without its blanks the first name is empty and the second is the current one. Both runs
  // succeed and leave the part's dump unchanged.
  for (const std::u16string name : {u"   ", u" Other "}) {
    const std::string before = part.Dump();
    EXPECT_OK(part.Run(KQxRenameDesignViewRequest(u"Other", name)));
    EXPECT_EQ(other->GetName(), u"Other");
    EXPECT_EQ(part.Dump(), before);
  }
}

TEST_F(RenameDesignView, RefusesNamesThatAreTakenOrReserved) {
  struct Case {
    std::u16string oldName, newName;
    HBxResultCode code;
  };
  const std::u16string active = Active()->GetName();
  // An empty name is refused, unlike the name made of blanks above, which succeeds without effect.
  for (const auto& [oldName, newName, code] : {
           Case{u"Other", active, kDesignViewNameTaken},
           Case{u"Other", kSystemDesignViewName.Text(), kLabelTaken},
           Case{u"Missing", u"Front", kRequestDataInvalid},
           Case{u"Other", u"", kRequestDataInvalid},
       }) {
    ExpectRefused(part, KQxRenameDesignViewRequest(oldName, newName), code);
  }
  EXPECT_EQ(other->GetName(), u"Other");
}

}  // namespace
