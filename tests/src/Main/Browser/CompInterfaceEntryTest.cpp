/*
 * Checks the browser entry that shows an interface constraint: its text, its filter, its picture
 * by kind, what touching its state does to the constraint, and how it is cloned and loaded. A
 * shared part carries one interface and the constraint made from it. The browser makes an entry of
 * kind 0 for that constraint by itself, and the tests add further entries with a kind of their own
 * beside it under the root. Changes run inside an edit or an open transaction, and most results
 * are read once the edit has ended.
 */
#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObFile.h"
#include "host/Database/ZObStream.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Kernel/Assemblies/WNxCompInterfaceConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "src/Main/Browser/Interfaces/VYxCompInterfaceEntry.h"
#include "src/Main/Browser/KQxBrowserMessages.h"
#include "src/Main/KQxUtil.h"
#include "tests/Support/TestPart.h"

namespace {

const WNxInterfaceId kPeg{HBxGUID::FromName("Peg")};

/// The block with one interface on it, and the constraint by which the browser shows that interface.
struct InterfacedPart {
  InterfacedPart() {
    part.Edit([&] {
      // The definition and its label come first, because the constraint is constructed from the
      // definition.
      definition = part.Fragment()->New<WNxCompInterfaceDef>(kPeg, 0, OgmPoint3d(5, 10, 30));
      definition->SetBrowserLabel(u"Peg Mate");
      constraint = ZObNew<WNxCompInterfaceConstraint>(part.Segment(), definition);
    });
  }
  // Adds a further entry for the same constraint directly under the browser's root. The entry that
  // the browser made itself stays, so a part then holds one more entry than the test added.
  ZObRef<VYxCompInterfaceEntry> Add(uint32_t kind) const {
    ZObRef<VYxCompInterfaceEntry> entry;
    part.Edit([&] {
      entry = ZObNew<VYxCompInterfaceEntry>(part->GetBrowserSegment(), constraint, kind,
                                            part->GetBrowserMgr()->GetRoot().Entry());
    });
    return entry;
  }
  std::vector<ZObRef<VYxCompInterfaceEntry>> EntriesUnderRoot() const {
    std::vector<ZObRef<VYxCompInterfaceEntry>> entries;
    for (const auto& child : part->GetBrowserMgr()->GetRoot().Entry()->Children()) {
      // The cast gives an empty reference for a child of another type, so such children are passed
      // over and the rest keep their order.
      if (const auto entry = ZObRef<VYxCompInterfaceEntry>::DynamicCast(child)) entries.push_back(entry);
    }
    return entries;
  }

  // The part is declared first because the block is made from it, and the references below are
  // released before it goes.
  TestPart part;
  TestBlock block = part.AddBlock(10, 20, 30);
  ZObRef<WNxCompInterfaceDef> definition;
  ZObRef<WNxCompInterfaceConstraint> constraint;
};

struct CompInterfaceEntries : testing::Test, InterfacedPart {};

TEST_F(CompInterfaceEntries, TheBrowserShowsTheConstraintUnderTheNameOfItsInterface) {
  const auto entry = ZObRef<VYxCompInterfaceEntry>::DynamicCast(part->GetEntryOf(constraint));
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->GetInterfaceKind(), 0u);
  part.Edit([&] { entry->Touch(VYxEntryBase::kName); });
  EXPECT_EQ(entry->Text(), u"Peg Mate");
  EXPECT_EQ(KQxUtil::GetBrowserName(constraint.Get()), u"Peg Mate");

  // A change of the interface's state brings its new name along.
  part.Edit([&] {
    definition->SetBrowserLabel(u"Peg Insert");
    constraint->SetTruncated(true);
  });
  EXPECT_EQ(entry->Text(), u"Peg Insert");

  const QLxAbsPath root = part->GetBrowserMgr()->GetRoot();
  EXPECT_TRUE(entry->ShouldDisplay(QLxContext(root)));
  // The filter is set on the arrangement of the same path that the context is built from, and a
  // new context is made for each question.
  root.Arrangement()->AddFilter(kCompInterfacesFilter);
  EXPECT_FALSE(entry->ShouldDisplay(QLxContext(root)));
  root.Arrangement()->RemoveFilter(kCompInterfacesFilter);
}

TEST_F(CompInterfaceEntries, TheKindChoosesThePicture) {
  // Kind 7 has the same picture as kind 0. Kinds 2 and 3 are not in the table.
  const std::pair<uint32_t, HBxGUID> table[] = {
      {0, HBxGUID{"0F117C9E-11D4-8E58-6000-1CAC3A39FBB0"}}, {1, HBxGUID{"0F117CA0-11D4-8E58-6000-1CAC3A39FBB0"}},
      {4, HBxGUID{"0F117CA6-11D4-8E58-6000-1CAC3A39FBB0"}}, {5, HBxGUID{"421D5E5D-11D4-AAAB-1000-1E9772D147B5"}},
      {6, HBxGUID{"421D5E5E-11D4-AAAB-1000-1E9772D147B5"}}, {7, HBxGUID{"0F117C9E-11D4-8E58-6000-1CAC3A39FBB0"}},
  };
  for (const auto& [kind, guid] : table) EXPECT_EQ(Add(kind)->GetIconGuid(), guid) << kind;
}

TEST_F(CompInterfaceEntries, ATruncatedInterfaceStopsBeingComputedWhenItsStateIsTouched) {
  const auto entry = Add(2);
  // Neither the truncation nor a touch of the name changes how the definition is computed; only
  // the touch of the state further down does.
  part.Edit([&] { constraint->SetTruncated(true); });
  part.Edit([&] { entry->Touch(VYxEntryBase::kName); });
  EXPECT_EQ(constraint->GetDefComatose(), WNxCompInterfaceConstraint::kDefComputed);
  // An open transaction is used here instead of an edit, so that the constraint can be looked at
  // after the touch but before the commit.
  ZObTxn txn(u"Touch");
  entry->Touch(VYxEntryBase::kState);
  EXPECT_EQ(constraint->GetDefComatose(), WNxCompInterfaceConstraint::kDefComatose);
  EXPECT_TRUE(constraint->IsBehind());
  txn.Commit();
}

TEST_F(CompInterfaceEntries, ACopyKeepsItsKind) {
  const auto entry = Add(5);
  ZObTxn txn(u"Copy");
  ZObCloneCommander commander;
  commander.Add(entry);
  // The order matters: an object is added, then everything added is cloned, and only then can its
  // clone be asked for.
  commander.CloneObjects();
  const auto copy = commander.CloneOf(entry);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetInterfaceKind(), 5u);
  EXPECT_EQ(copy->GetIconGuid(), entry->GetIconGuid());
  txn.Commit();
}

TEST(CompInterfaceEntryRevisions, TheFirstLoadsWithoutAKindAndTheSecondIsDeleted) {
  for (const uint32_t revision : {0u, 1u, 2u}) {
    SCOPED_TRACE(revision);
    // Each revision gets a part of its own, as reopening and the deletion of entries would
    // otherwise carry over into the next turn.
    InterfacedPart fixture;
    fixture.Add(3);
    if (revision < 2) {
      // While this object lives, entries are written in the old form: nothing at all for revision
      // 0, the kind alone for revision 1. It therefore has to be in scope when the part is
      // reopened.
      const auto old = ZObOldRevision::Of<VYxCompInterfaceEntry>(
          revision, [revision](const VYxCompInterfaceEntry& entry, ZObStream& stream) {
            if (revision == 1) stream.Write(entry.GetInterfaceKind());
          });
      fixture.part.Reopen();
    } else {
      fixture.part.Reopen();
    }
    // The browser's own entry of the constraint has kind 0, the one added beside it kind 3.
    std::vector<uint32_t> kinds;
    for (const auto& entry : fixture.EntriesUnderRoot()) kinds.push_back(entry->GetInterfaceKind());
    // Indexed by revision. With 0 both entries load but the 3 is lost, giving {0, 0}; with 1 both
    // are deleted, the browser's own included; with 2 the kinds come back as {0, 3}.
    const std::vector<uint32_t> expected[] = {{0, 0}, {}, {0, 3}};
    EXPECT_EQ(kinds, expected[revision]);
  }
}

}  // namespace
