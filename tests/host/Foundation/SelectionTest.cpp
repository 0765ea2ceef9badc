/*
 * Stores pathed targets in a database, turns them into selections through a generator, and checks
 * how selections are cast and kept in sets. A generator is chosen by the kind of the document at
 * the top of the path and by the object's type; DocumentKind supplies that kind to a bare
 * database.
 */
#include "host/Database/ZObDefine.h"
#include "host/Foundation/Selection/OQxNZxObject.h"
#include "host/Foundation/Selection/ZPxSelectionMessages.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "tests/Support/Reopened.h"

namespace {

constexpr NZx::ObjectTypeEnum kBookmarkType = 0x7000100;

class Bookmark : public ZObIDed {
  ZOB_CLASS(Bookmark, ZObIDed);

 public:
  ZObVector<NZxPathedObject> targets;
  ZOB_FIELDS(targets);
};
ZOB_DEFINE(Bookmark);

class Pick : public ZPxSelection {
  ZPX_SELECTION(ZPxSelection, 9001);

 public:
  explicit Pick(ZObRefBase object = {}) : object(object) {}
  // A selection of another kind casts to null and is unequal. Two picks without an object are
  // equal, which the set test uses to tell equality from identity.
  bool IsEqual(const ZPxSelection& other) const override {
    const auto* const pick = SelectionCast<Pick>(&other);
    return pick && pick->object == object;
  }

  ZObRefBase object;
};

class FinePick : public Pick {
  ZPX_SELECTION(Pick, 9002, kSelectionTypeName);
};

struct DocumentKind : ZObInterface<OZxDocument> {
  explicit DocumentKind(EType type) : type(type) {}
  EType GetDocumentType() const override { return type; }
  ZPxSceneDoc* GetSceneDoc() const override { return nullptr; }

  EType type;
};

TEST(StoredTarget, SurvivesOpeningAndReachesTheGeneratorOfItsTopDocument) {
  const NZxSelectionGenerator generator{OZxDocument::kAssembly, {kBookmarkType}, [](const NZxPathedObject& target) {
                                          return MakeSmart<Pick>(target.Referent());
                                        }};
  ZObDatabase assembly, part;
  part.Interfaces().Add<DocumentKind>(OZxDocument::kPart);
  const auto inPart = ZObNew<Bookmark>(part.MainSegment()), holder = ZObNew<Bookmark>(assembly.MainSegment());
  assembly.SetRoot(holder);
  NZxPath path(&part);
  // The bookmark lives in the part, but the path starts at the assembly and goes through instances
  // 3 and 5, so the assembly is the top document.
  path.SetInstances(&assembly, {3, 5});
  const auto object = MakeSmart<NZxIDedObject>(inPart, kBookmarkType);
  const OQxSynchronizedDualCurrency edge(OQxDualCurrency(OQxEntityType::kEdge, 77));
  holder->targets = {{path, object}, {NZxPath(&part), MakeSmart<OQxNZxObject>(edge)}, {}};

  const auto reopened = Reopened(assembly);
  // Only the reopened database is given the assembly kind, and it must have it before Generate
  // asks.
  reopened->Interfaces().Add<DocumentKind>(OZxDocument::kAssembly);
  const auto& targets = reopened->Root<Bookmark>()->targets;
  EXPECT_EQ(targets[0].Path().InstanceIds(), (std::vector<uint32_t>{3, 5}));
  const auto selection = HBxSelection::Generate(targets[0]);
  ASSERT_TRUE(SelectionCast<Pick>(selection));
  EXPECT_EQ(SelectionCast<Pick>(selection)->object, inPart);
  EXPECT_FALSE(HBxSelection::Generate(NZxPathedObject(object))) << "no generator serves parts";

  EXPECT_TRUE(targets[1] == holder->targets[1]);
  EXPECT_EQ(targets[1].Type(), NZx::kEdgeType);
  EXPECT_EQ(targets[1].Database(), &part);
  EXPECT_FALSE(HBxSelection::Generate(targets[2]));
}

TEST(Selection, IsCastByItsKind) {
  const SmartPtr<ZPxSelection> plain = MakeSmart<Pick>(), fine = MakeSmart<FinePick>();
  EXPECT_EQ(GJxSelectionCast<Pick>(fine), fine.Get());
  EXPECT_EQ(GJxSelectionCast<FinePick>(plain), nullptr);
  EXPECT_EQ(SelectionCast<Pick>(SmartPtr<ZPxSelection>()), nullptr);
  EXPECT_EQ(fine->GetSelectionType(), 9002u);
}

TEST(SelectionSet, HoldsByIdentityAndFindsByEquality) {
  const SmartPtr<ZPxSelection> a = MakeSmart<Pick>(), b = MakeSmart<Pick>(), c = MakeSmart<Pick>();
  // The repeated a is dropped, so the set starts as a, b.
  ZPxSelectionSet set({a, a, b});
  EXPECT_TRUE(set.Contains(*c));
  // c equals the held picks and is therefore found, but removal wants the very object.
  EXPECT_FALSE(set.Remove(c));
  EXPECT_TRUE(set.Insert(b, c, true));
  EXPECT_EQ(set.GetSelections(), (ZPxSelectionSet::Selections{a, c, b}));

  // Starting from a, c, b: replacing c by itself changes nothing, removing a leaves c, b,
  // replacing b gives c, a, and b then goes to the end.
  EXPECT_TRUE(set.Replace(c, c));
  EXPECT_TRUE(set.Remove(a));
  EXPECT_TRUE(set.Replace(b, a));
  EXPECT_TRUE(set.Add(b));
  EXPECT_EQ(set.GetSelections(), (ZPxSelectionSet::Selections{c, a, b}));
}

}  // namespace
