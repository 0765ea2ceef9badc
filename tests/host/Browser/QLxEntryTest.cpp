#include "host/Browser/QLxDocManager.h"
#include "host/Browser/QLxFixedEntry.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObTxnMgr.h"
#include "tests/Support/BrowserOutline.h"
#include "tests/Support/Reopened.h"

namespace {

using enum QLxPlacement;

constexpr HBxStringResource kHideNotes{1};
const QLxFixedEntryType itemType(u"TestItem", {});
const QLxFixedEntryType noteType(u"TestNote", {.filter = kHideNotes});

class Thing : public ZObIDed {
  ZOB_CLASS(Thing, ZObIDed);
};
ZOB_DEFINE(Thing);

/// Shows another document, as an occurrence does.
class Window : public QLxFixedEntry {
  ZOB_CLASS(Window, QLxFixedEntry);

 public:
  Window(const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& lender)
      : QLxFixedEntry(itemType, u"W", parent), m_lender(lender) {}

 private:
  ZObRef<QLxEntry> Lender() const override { return m_lender; }

  ZObRef<QLxEntry> m_lender;
};
ZOB_DEFINE_TRANSIENT(Window);

struct Tree {
  ZObRef<QLxEntry> Add(std::u16string name, ZObRef<QLxEntry> parent, ZObRefBase subject = {}) {
    return ZObNew<QLxFixedEntry>(manager->Segment(), itemType, name, parent, subject);
  }
  std::string Shown() const { return Outline(manager->GetRoot()); }

  Tree() { manager->GetPathTranslator()->SetRootEntry(root); }

  ZObDatabase database;
  ZObRef<QLxDocManager> manager = QLxDocManager::Create(database);
  ZObRef<QLxEntry> root = Add(u"Root", {}), a = Add(u"A", root), b = Add(u"B", root), c = Add(u"C", root);
};

struct BrowserEntry : testing::Test, Tree {};

TEST_F(BrowserEntry, TakesItsPlaceBesideASibling) {
  const auto x = Add(u"X", root);
  const std::tuple<ZObRef<QLxEntry>, QLxPlacement, const char*> cases[] = {{b, kBefore, "A, X, B, C"},
                                                                           {b, kAfter, "A, B, X, C"},
                                                                           {{}, kAfter, "X, A, B, C"},
                                                                           {x, kBefore, "X, A, B, C"},
                                                                           {{}, kBefore, "A, B, C, X"}};
  for (const auto& [sibling, placement, outline] : cases) {
    EXPECT_TRUE(root->MoveChild(x, sibling, placement));
    EXPECT_EQ(Shown(), outline);
  }
}

TEST_F(BrowserEntry, ReturnsToItsPlaceOnUndo) {
  ZObTxn txn;
  root->RemoveChild(b);
  c->AddChild(b);
  txn.Commit();
  EXPECT_EQ(Shown(), "A, C{B}");

  ZObTxnMgr::Undo();
  EXPECT_EQ(Shown(), "A, B, C");
  EXPECT_EQ(b->Parents(), QLxEntries{root});
}

TEST_F(BrowserEntry, HasAPathForEachParentAndNeverLiesBelowItself) {
  const auto shared = Add(u"S", a);
  EXPECT_TRUE(b->AddChild(shared));
  EXPECT_FALSE(b->AddChild(shared));
  EXPECT_FALSE(shared->AddChild(root));
  const QLxAbsPath top = manager->GetRoot();
  EXPECT_EQ(shared->BuildPaths(), (QLxAbsPaths{top.Child(a).Child(shared), top.Child(b).Child(shared)}));

  ZOb::Delete(shared);
  EXPECT_EQ(Shown(), "A, B, C");
  EXPECT_FALSE(top.Child(a).Child(shared).IsValid());
}

TEST_F(BrowserEntry, GoesWithItsSubjectAlsoAfterOpening) {
  const auto thing = ZObNew<Thing>(database.MainSegment());
  b->SetSubject(thing);
  b->StartObservingSubject();
  Add(u"S", b);

  const auto reopened = Reopened(database);
  const auto browser = QLxDocManager::Of(reopened.get());
  const ZObRefBase subject = reopened->MainSegment().Find(thing->ObjectId());
  const auto entry = browser->GetEntryOf(subject);
  ASSERT_TRUE(entry);
  ZObTxn txn;
  ZOb::Delete(subject);
  EXPECT_EQ(Outline(browser->GetRoot()), "A, S, C");
  txn.Abort();
  EXPECT_EQ(Outline(browser->GetRoot()), "A, B{S}, C");
  EXPECT_EQ(browser->GetEntryOf(subject), entry);
}

TEST_F(BrowserEntry, BorrowsFromAnotherDocumentAndIsNotSavedWhenTransient) {
  Tree other;
  const ZObRef<QLxEntry> window = ZObNew<Window>(database.TransientSegment(), root, other.root);
  EXPECT_EQ(Shown(), "A, B, C, W{A, B, C}");
  EXPECT_EQ(other.b->Parents(), (QLxEntries{other.root, window}));
  EXPECT_EQ(other.b->ParentsFromSameDb(), QLxEntries{other.root});
  EXPECT_EQ(Outline(QLxDocManager::Of(Reopened(database).get())->GetRoot()), "A, B, C");
}

TEST_F(BrowserEntry, IsHiddenByTheFilterOfItsType) {
  ZObNew<QLxFixedEntry>(manager->Segment(), noteType, u"N", a);
  manager->GetPathTranslator()->AddFilter(kHideNotes);
  EXPECT_EQ(Shown(), "A, B, C");
  manager->GetPathTranslator()->RemoveFilter(kHideNotes);
  EXPECT_EQ(Shown(), "A{N}, B, C");
}

}  // namespace
