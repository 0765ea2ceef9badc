/*
 * Checks the requests that rename features, sketch blocks, assembly features, the root, folders
 * and custom nodes, and those that delete custom nodes. The tests start from LetteredPart, whose
 * features A to D show as "A, B, C, D", and compare Shown() or a label after each request. A
 * refused request has to report the expected message. Several tests build on the names left by
 * their earlier requests, so the order of the lines matters.
 */
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Parts/WNxFeatureTemplates.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"
#include "src/Request/Browser/KQxCompositeRenameRequest.h"
#include "src/Request/Browser/KQxDeleteRequests.h"
#include "tests/Support/TestAssembly.h"
#include "tests/src/Request/Browser/LetteredPart.h"

namespace {

using Renaming = LetteredPart;

TEST_F(Renaming, ANodeNeedsAFreeLabelButMayChangeItsCase) {
  const auto node = part.Node(u"B");
  ExpectRoundTrip(part, KQxRenameDesignNodeRequest(node, u"Cut1"));
  // Labels are compared without regard to case, so "c" collides with the feature C.
  ExpectRefused(part, KQxRenameDesignNodeRequest(node, u"c"), kLabelTaken);
  ExpectRefused(part, KQxRenameDesignNodeRequest(node, u""), kNameIsEmpty);
  ExpectRefused(part, KQxRenameDesignNodeRequest(part.Body(), u"a/b"), kBodyNameUnsuitable);
  ExpectRefused(part, KQxRenameDesignNodeRequest({}, u"X"), kInvalidInput);
  ExpectRoundTrip(part, KQxRenameDesignNodeRequest(part.Body(), u"Housing"));
  // CUT1 differs from the node's present label Cut1 only in case. It is accepted because a node's
  // own label does not count as taken.
  ExpectRoundTrip(part, KQxRenameDesignNodeRequest(node, u"CUT1"));
  EXPECT_EQ(Shown(), "A, CUT1, C, D");
}

TEST_F(Renaming, ACompositeIsAllOrNothing) {
  const auto a = part.Node(u"A"), b = part.Node(u"B");
  // Builds a new parent request on each call, so no composite shares one with another.
  const auto parent = [&] { return MakeSmart<KQxRenameDesignNodeRequest>(part.Node(u"D"), u"Z"); };
  // Renaming A to X would be fine by itself, but C is taken, so neither A nor the parent's D may
  // change.
  ExpectRefused(part, KQxCompositeRenameRequest(parent(), {{a, u"X"}, {b, u"C"}}), kLabelTaken);
  ExpectRefused(part, KQxCompositeRenameRequest(parent(), {{a, u"X"}, {b, u""}}), kRequestDataInvalid);
  ExpectRefused(part, KQxCompositeRenameRequest(parent(), {}), kRequestDataInvalid);
  // This works only in sequence: the parent turns D into Z, which frees D for A, which in turn
  // frees A for B. The result is "D, A, C, Z".
  ExpectRoundTrip(part, KQxCompositeRenameRequest(parent(), {{a, u"D"}, {b, u"A"}}));
  EXPECT_EQ(Shown(), "D, A, C, Z");
}

TEST_F(Renaming, APunchTakesItsParametersAlong) {
  const TestBlock punch = part.AddBlock();
  // The parameter's name starts with the punch's label. Renaming the punch to Vent replaces that
  // part and keeps the ending, giving "Vent_depth".
  ASSERT_OK(punch.length->SetName(punch.feature->GetBrowserLabel() + u"_depth"));
  ExpectRefused(part, XCxPunchRenameDesignNodeRequest(punch.feature, u"Two words"), kPunchParametersNotRenamed);
  ExpectUndoable(part, XCxPunchRenameDesignNodeRequest(punch.feature, u"Vent"));
  EXPECT_EQ(ToUtf8(punch.length->GetName()), "Vent_depth");
}

TEST_F(Renaming, ABlockRenamesTheInstancesThatHaveTheirDefaultNames) {
  const auto block = part.Fragment()->New<WNxSketchRigidSetDef>();
  block->SetBrowserLabel(u"Old");
  const auto plain = part.Fragment()->New<WNxRigidSetInstance2>(block),
             named = part.Fragment()->New<WNxRigidSetInstance2>(block);
  // One instance carries its default name and the other one of its own. Renaming the block to New
  // changes the first to "New:1" and leaves "Mine" alone.
  plain->SetBrowserLabel(plain->GetDefaultName());
  named->SetBrowserLabel(u"Mine");

  ExpectRefused(part, KQxRenameSketchRigidSetDefRequest(block, u"a=b"), kBlockNameInvalid);
  ExpectRefused(part, KQxRenameSketchRigidSetDefRequest(block, u"A"), kLabelTaken);
  ExpectRoundTrip(part, KQxRenameSketchRigidSetDefRequest(block, u"New"));
  EXPECT_EQ(ToUtf8(plain->GetBrowserLabel()), "New:1");
  EXPECT_EQ(ToUtf8(named->GetBrowserLabel()), "Mine");
  // For an instance an empty label is not refused, as it is for a feature, but brings back the
  // default name, here "New:2".
  ExpectRoundTrip(part, KQxRenameDesignNodeRequest(named, u""));
  EXPECT_EQ(ToUtf8(named->GetBrowserLabel()), "New:2");
}

TEST_F(Renaming, AnAssemblyFeatureTrimsItsNameAndKeepsItForAnEmptyOne) {
  const TestAssembly assembly;
  const auto hole = assembly.Fragment()->New<WNxFeature>(WNxHole::g_guid);
  const auto cut = assembly.Fragment()->New<WNxBodyModifyingFeature>(hole);
  // The leading space is trimmed and case is ignored, so the name collides with the assembly's own
  // X Axis.
  ExpectRefused(assembly, *KQxRenameNodeRequestUtil::CreateFeatureRenameRequest(cut, u" x axis"), kLabelTaken);
  ExpectRoundTrip(assembly, *KQxRenameNodeRequestUtil::CreateFeatureRenameRequest(cut, u" Bore "));
  // A blank name is empty once trimmed. The request still succeeds, and the feature remains
  // "Bore".
  EXPECT_OK(assembly.Run(*KQxRenameNodeRequestUtil::CreateFeatureRenameRequest(cut, u" ")));
  EXPECT_EQ(ToUtf8(cut->GetBrowserLabel()), "Bore");
}

TEST_F(Renaming, TheRootAndFolders) {
  ExpectRoundTrip(part, KQxRenameRootRequest(part.Part(), u" Bracket "));
  EXPECT_EQ(ToUtf8(Root().Entry()->Text()), "Bracket");

  Group(u"F", u"A");
  Group(u"G", u"B");
  ExpectRefused(part, KQxRenameEntryRequest(Folder(u"F"), u" g"), kLabelTaken);
  ExpectRefused(part, KQxRenameEntryRequest(Path(u"A").Entry(), u"X"), kInvalidInput);
  // A folder may take the label C although a feature has it, whereas " g" was refused because of
  // the folder G.
  ExpectRoundTrip(part, KQxRenameEntryRequest(Folder(u"F"), u"C"));
  EXPECT_EQ(Shown(), "C{A}, G{B}, C, D");
}

TEST_F(Renaming, AValidNameIsNumberedPastTheOthers) {
  part.Node(u"B")->SetBrowserLabel(u"a1");
  // A is taken by the first feature and A1 by "a1", as case is ignored, so the next free name is
  // A2. Asked for "a1" itself, its own label does not count and the answer is A1. Without a node
  // the name comes back as it is.
  EXPECT_EQ(ToUtf8(KQxRenameNodeRequestUtil::GetValidName(part.Node(u"C"), u"A")), "A2");
  EXPECT_EQ(ToUtf8(KQxRenameNodeRequestUtil::GetValidName(part.Node(u"a1"), u"A")), "A1");
  EXPECT_EQ(ToUtf8(KQxRenameNodeRequestUtil::GetValidName({}, u"A")), "A");
}

struct CustomNodes : LetteredPart {
  ZObRef<QLxExternalEntry> Add(std::u16string name, std::u16string_view parent) {
    return ZObNew<QLxExternalEntry>(part->GetBrowserSegment(), name, Path(parent).Entry());
  }
  KQxCompositeDeleteRequest Deleting(const ZObRefVect<QLxExternalEntry>& entries, bool allowIgnore) {
    KQxCompositeDeleteRequest composite;
    for (const auto& entry : entries) {
      composite.AddRequest(MakeSmart<KQxDeleteCustomNodeRequest>(entry));
      // back() is the request added just above; the flag belongs to each single deletion, not to
      // the composite.
      composite.GetRequests().back()->AllowIgnore(allowIgnore);
    }
    return composite;
  }

  // Members are initialized in this order, and Y needs X to exist already. The tree becomes
  // A{X{Y}}, B{Z}, C, D.
  ZObRef<QLxExternalEntry> x = Add(u"X", u"A"), y = Add(u"Y", u"X"), z = Add(u"Z", u"B");
};

TEST_F(CustomNodes, AreRenamedAndDeletedWithTheirChildren) {
  ExpectRefused(part, KQxRenameCustomNodeRequest(z, u""), kNameIsEmpty);
  ExpectRoundTrip(part, KQxRenameCustomNodeRequest(z, u"W"));
  ExpectRoundTrip(part, KQxDeleteCustomNodeRequest(x));
  EXPECT_EQ(Shown(), "A, B{W}, C, D");
}

TEST_F(CustomNodes, AFailedDeletionCancelsAllUnlessItMayBeIgnored) {
  // By its turn, Y has gone with X.
  ExpectRefused(part, Deleting({x, y, z}, false), kCancelled);
  // Y's deletion still fails, but now that only yields a message, while X and Z are deleted.
  ExpectRoundTrip(part, Deleting({x, y, z}, true), kSomeDeletionsFailed);
  EXPECT_EQ(Shown(), "A, B, C, D");
}

}  // namespace
