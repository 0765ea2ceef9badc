/*
 * Checks the tree of browser entries by editing it and comparing its printed outline, where "A,
 * C{B}" means that B lies below C and the root itself is not named. Each test starts from a Tree
 * with its own database, manager and the entries A, B and C below a root, and a test that needs a
 * second document makes another Tree. Small entry classes stand for the special cases: one that
 * shows children of another document, one that acts as a folder, and a stored object that serves
 * as a subject. Edits made inside a transaction are undone or aborted to show that the tree
 * follows the database.
 */
#include "host/Browser/IQLxFolderEntry.h"
#include "host/Browser/KQxBrowserHelper.h"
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
// Entries of this type vanish from the outline while the path translator holds this filter, and
// come back once it is removed.
const QLxFixedEntryType noteType(u"TestNote", {.filter = kHideNotes});

// Stored, unlike Window, so that a subject can be found again by its identifier after the database
// is reopened.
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
  // The children of the lender appear below this entry as well, so W shows A, B, C without holding
  // children of its own.
  ZObRef<QLxEntry> Lender() const override { return m_lender; }

  ZObRef<QLxEntry> m_lender;
};
ZOB_DEFINE_TRANSIENT(Window);

/// Only groups what it holds.
class Folder : public QLxFixedEntry, public IQLxFolderEntry {
  ZOB_CLASS(Folder, QLxFixedEntry);

 public:
  explicit Folder(const ZObRef<QLxEntry>& parent) : QLxFixedEntry(itemType, u"F", parent) {}

  void RenameEntry(const std::u16string& name) override { Rename(name); }
  ZObRef<QLxEntry> GetThisEntry() const override { return this; }
  bool AllowInFolder() const override { return true; }
  bool AllowAddRemove() const override { return true; }
  void SetAllowAddRemove(bool) override {}
  bool AllowDelete() const override { return true; }
  void SetAllowDelete(bool) override {}
  bool AllowRename() const override { return true; }
  void SetAllowRename(bool) override {}
  bool AllowReorder() const override { return true; }
  void SetAllowReorder(bool) override {}

 private:
  // Gives this stored class a constructor without arguments; the transient Window has none.
  Folder() = default;
};
ZOB_DEFINE(Folder);

// The members depend on their order: the manager needs the database, Add() needs the manager, and
// A, B and C need the root. Reordering them would use members before they are initialised.
struct Tree {
  ZObRef<QLxEntry> Add(std::u16string name, ZObRef<QLxEntry> parent, ZObRefBase subject = {}) {
    return ZObNew<QLxFixedEntry>(manager->Segment(), itemType, name, parent, subject);
  }
  std::string Shown() const { return Outline(manager->GetRoot()); }

  // The body runs after all members are initialised, so the root entry already exists here.
  Tree() { manager->GetPathTranslator()->SetRootEntry(root); }

  ZObDatabase database;
  ZObRef<QLxDocManager> manager = QLxDocManager::Create(database);
  ZObRef<QLxEntry> root = Add(u"Root", {}), a = Add(u"A", root), b = Add(u"B", root), c = Add(u"C", root);
};

struct BrowserEntry : testing::Test, Tree {};

TEST_F(BrowserEntry, TakesItsPlaceBesideASibling) {
  const auto x = Add(u"X", root);
  // The cases build on each other, starting from A, B, C, X. Without a sibling, kAfter puts the
  // entry first and kBefore puts it last. An entry placed beside itself stays where it is, and the
  // move still succeeds.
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
  // Both edits share one transaction, so a single Undo() takes B out of C and puts it back between
  // A and C.
  ZObTxn txn;
  root->RemoveChild(b);
  c->AddChild(b);
  txn.Commit();
  EXPECT_EQ(Shown(), "A, C{B}");

  ZObTxnMgr::Undo();
  EXPECT_EQ(Shown(), "A, B, C");
  // The link from child to parent must return too, not just the list of children that the outline
  // shows.
  EXPECT_EQ(b->Parents(), QLxEntries{root});
}

TEST_F(BrowserEntry, HasAPathForEachParentAndNeverLiesBelowItself) {
  const auto shared = Add(u"S", a);
  EXPECT_TRUE(b->AddChild(shared));
  // Adding the same child twice is refused, and so is putting the root below its own descendant,
  // which would close a cycle.
  EXPECT_FALSE(b->AddChild(shared));
  EXPECT_FALSE(shared->AddChild(root));
  const QLxAbsPath top = manager->GetRoot();
  // S has two parents, so it has two paths, Root/A/S and Root/B/S, in the order in which the
  // parents were added.
  EXPECT_EQ(shared->BuildPaths(), (QLxAbsPaths{top.Child(a).Child(shared), top.Child(b).Child(shared)}));

  ZOb::Delete(shared);
  EXPECT_EQ(Shown(), "A, B, C");
  // A path is a value that outlives its entries, so it has to report that it no longer leads
  // anywhere.
  EXPECT_FALSE(top.Child(a).Child(shared).IsValid());
}

TEST_F(BrowserEntry, GoesWithItsSubjectAlsoAfterOpening) {
  const auto thing = ZObNew<Thing>(database.MainSegment());
  b->SetSubject(thing);
  // From here on the entry goes when its subject is deleted; the rest of the test shows that this
  // also holds in the reopened copy.
  b->StartObservingSubject();
  Add(u"S", b);

  const auto reopened = Reopened(database);
  const auto browser = QLxDocManager::Of(reopened.get());
  // The reopened database has its own objects, so the subject is looked up by identifier instead
  // of through the old reference.
  const ZObRefBase subject = reopened->MainSegment().Find(thing->ObjectId());
  const auto entry = browser->GetEntryOf(subject);
  ASSERT_TRUE(entry);
  ZObTxn txn;
  ZOb::Delete(subject);
  // B goes with its subject, but its child S survives and moves up into the place of B.
  EXPECT_EQ(Outline(browser->GetRoot()), "A, S, C");
  txn.Abort();
  EXPECT_EQ(Outline(browser->GetRoot()), "A, B{S}, C");
  // After the abort the lookup by subject must find the very same entry again, not a new one for
  // the same subject.
  EXPECT_EQ(browser->GetEntryOf(subject), entry);
}

TEST_F(BrowserEntry, BorrowsFromAnotherDocumentAndIsNotSavedWhenTransient) {
  Tree other;
  // The window lies in the transient segment of this database and borrows from the root of the
  // other one.
  const ZObRef<QLxEntry> window = ZObNew<Window>(database.TransientSegment(), root, other.root);
  EXPECT_EQ(Shown(), "A, B, C, W{A, B, C}");
  // Lending makes the window a parent of B across databases; ParentsFromSameDb() leaves it out.
  EXPECT_EQ(other.b->Parents(), (QLxEntries{other.root, window}));
  EXPECT_EQ(other.b->ParentsFromSameDb(), QLxEntries{other.root});
  // The reopened database is a temporary that lives until the end of this statement, so the
  // outline has to be taken within it.
  EXPECT_EQ(Outline(QLxDocManager::Of(Reopened(database).get())->GetRoot()), "A, B, C");
}

TEST_F(BrowserEntry, IsHiddenByTheFilterOfItsType) {
  ZObNew<QLxFixedEntry>(manager->Segment(), noteType, u"N", a);
  manager->GetPathTranslator()->AddFilter(kHideNotes);
  EXPECT_EQ(Shown(), "A, B, C");
  manager->GetPathTranslator()->RemoveFilter(kHideNotes);
  EXPECT_EQ(Shown(), "A{N}, B, C");
}

// Joins the texts of the paths into one string, with "-" for an empty path, so "-B" means nothing
// before and B after.
std::string Texts(const QLxAbsPaths& paths) {
  std::string texts;
  for (const QLxAbsPath& path : paths) texts += path.IsEmpty() ? "-" : ToUtf8(path.Entry()->Text());
  return texts;
}

TEST_F(BrowserEntry, IsWalkedWithItsFoldersDirectFlattenedOrBoth) {
  using enum QLxTraversal;
  using enum QLxBrowserUtil::EFolderEnd;
  using namespace QLxBrowserUtil;
  const ZObRef<QLxEntry> folder = ZObNew<Folder>(manager->Segment(), root);
  // An entry may have several parents, so without the removal A and B would show both below the
  // root and in the folder.
  for (const auto& entry : {a, b}) EXPECT_TRUE(root->RemoveChild(entry) && folder->AddChild(entry));
  const QLxAbsPath top = manager->GetRoot(), f = top.Child(folder), fa = f.Child(a), fb = f.Child(b);
  EXPECT_EQ(Shown(), "C, F{A, B}");

  EXPECT_EQ(Texts(GetBrowserChildrenPaths(top, kDirect)), "CF");
  EXPECT_EQ(Texts(GetBrowserChildrenPaths(top, kFlattenFolders)), "CAB");
  EXPECT_EQ(Texts(GetBrowserChildrenPaths(top, kFlattenAndKeepFolders)), "CFAB");

  // Each row gives the previous and the next neighbour. For the folder itself, the end tells from
  // where to look: flattened, the order is C, A, B, so from the top of F the neighbours are C and
  // A, while from its bottom they are B and nothing.
  const std::tuple<QLxAbsPath, QLxTraversal, QLxBrowserUtil::EFolderEnd, const char*> neighbours[] = {
      {fa, kDirect, kTop, "-B"},          {fa, kFlattenFolders, kTop, "CB"}, {f, kFlattenFolders, kTop, "CA"},
      {f, kFlattenFolders, kBottom, "B-"}, {top.Child(c), kDirect, kTop, "-F"}};
  for (const auto& [path, traversal, end, texts] : neighbours) {
    EXPECT_EQ(Texts({GetPrevSiblingEntryPath(path, traversal, end), GetNextSiblingEntryPath(path, traversal, end)}),
              texts);
  }
  // B in the folder and C beside the folder have different parents, so they are not contiguous
  // directly. Flattened to C, A, B, the entries C and A are neighbours, whatever order they are
  // passed in.
  EXPECT_FALSE(IsContiguous({fb, top.Child(c)}, kDirect));
  EXPECT_TRUE(IsContiguous({fa, top.Child(c)}, kFlattenFolders));
  EXPECT_EQ(GetBrowserParent_GoUpThroughFolders(fb), top);

  RemoveEntryAndReparentChildren(f);
  // The children take the place of the folder, after C, and keep their order.
  EXPECT_EQ(Shown(), "C, A, B");
}

TEST_F(BrowserEntry, IsFunctionalOnlyInTheBrowserOfItsOwnDatabase) {
  Tree other;
  const ZObRef<QLxEntry> window = ZObNew<Window>(database.TransientSegment(), root, other.root);
  const QLxAbsPath here = manager->GetRoot().Child(window);
  EXPECT_TRUE(KQxBrowserHelper::FunctionalInCurrentContext(here));
  // The entry is the same in both checks, but here it is reached through the window of this
  // database, and below through the browser of its own.
  EXPECT_FALSE(KQxBrowserHelper::FunctionalInCurrentContext(here.Child(other.a)));
  EXPECT_TRUE(KQxBrowserHelper::FunctionalInCurrentContext(other.manager->GetRoot().Child(other.a)));
  EXPECT_TRUE(KQxBrowserHelper::FunctionalInCurrentContext(QLxAbsPath({}, {other.a})));
  // The first Parent() gives the root and the second leaves the tree, so the answer is false.
  EXPECT_FALSE(KQxBrowserHelper::FunctionalInCurrentContext(here.Parent().Parent()));
}

}  // namespace
