/*
 * Checks the dependency graph with small integer nodes: Number holds a value and Sum adds its
 * inputs into one output. The fixture builds a graph of two sums, updates it once and then clears
 * the log of computes, so a test sees only the work it causes. Tests edit, rewire, suppress, clone
 * or delete nodes, call Update, and compare values, diagnoses, order of computing and events with
 * what the wiring implies. The last ones cover the browser history and its lookup of labels.
 */
#include <gmock/gmock.h>

#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "host/Utility/HBxString.h"
#include "tests/Support/ExpectOk.h"
#include "tests/Support/Reopened.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Location = WNxBrowserUtil::EInsertionLocationType;

namespace {

constexpr HBxResultCode kNegativeSum{0xE1FF0001};
// Constraints in the order they were computed. It is shared by the tests in this file, and the
// fixture's constructor empties it.
WNxNodes computed;

class Number : public WNxState {
  ZOB_CLASS(Number, WNxState);

 public:
  explicit Number(ZObRef<WNxFragment> fragment = nullptr, int value = 0) : WNxState(fragment), value(value) {}
  // Marks the node as well as setting the value. Writing to `value` directly skips the mark.
  void Edit(int newValue) {
    value = newValue;
    MarkEdited();
  }

  ZObField<int> value;
  ZOB_FIELDS(value);
};
ZOB_DEFINE(Number);

class Sum : public WNxDirectedConstraint {
  ZOB_CLASS(Sum, WNxDirectedConstraint);

 public:
  Sum() = default;
  Sum(ZObRef<WNxFragment> fragment, const WNxNodes& terms, ZObRef<Number> total)
      : WNxDirectedConstraint(fragment, terms, {total}) {}

  HBxResult Compute(WNxComputeContext&) override {
    // Logged before the sum is checked, so a compute that fails is recorded too.
    computed.emplace_back(this);
    int total = 0;
    for (size_t i = 0; i < Inputs().size(); ++i) total += Input<Number>(i)->value;
    // Returns before the output is touched, which leaves the previous total in place when the sum
    // is negative.
    if (total < 0) return HBxError(kNegativeSum);
    Output<Number>()->value = total;
    return {};
  }
};
ZOB_DEFINE(Sum);

class Tag : public WNxAttribute {
  ZOB_CLASS(Tag, WNxAttribute);

 public:
  explicit Tag(ZObRef<WNxObject> owner = nullptr) : WNxAttribute(owner) {}
};
ZOB_DEFINE(Tag);

/// c = a + b, and d = c + a.
struct Graph : testing::Test {
  Graph() {
    // The members below have already built the graph by now. This first pass gives c = 3 and d =
    // 4, the values the tests start from.
    EXPECT_OK(unit->Update());
    computed.clear();
  }
  ZObRef<Number> Add(const WNxNodes& terms) {
    const auto total = fragment->New<Number>();
    fragment->New<Sum>(terms, total);
    return total;
  }
  void ShowInBrowser(const WNxNodes& nodes) {
    for (const auto& node : nodes) WNxBrowserUtil::MakeBrowserVisible(node);
  }

  // The order of these members matters, since each initialiser uses the ones above it: the
  // fragment needs the unit, the unit needs the database, and the sums need their terms.
  HBxResultSuspendUserMessages messages;
  ZObDatabase database;
  ZObRef<WNxComponent> unit = ZObNew<WNxComponent>(database.MainSegment(), u"Unit");
  ZObRef<WNxFragment> fragment = unit->GetFragment();
  ZObRef<Number> a = fragment->New<Number>(1);
  ZObRef<Number> b = fragment->New<Number>(2);
  ZObRef<Number> c = Add({a, b});
  ZObRef<Number> d = Add({c, a});
  ZObRef<WNxDirectedConstraint> makesC = c->GetDefiningConstraint();
  ZObRef<WNxDirectedConstraint> makesD = d->GetDefiningConstraint();
};

TEST_F(Graph, ComputesWhatIsDownstreamOnceAndInOrder) {
  // Depends on b alone, so an edit of a must not recompute it.
  const auto e = Add({b});
  EXPECT_OK(unit->Update());
  computed.clear();
  a->Edit(10);
  EXPECT_TRUE(unit->NeedsUpdate());
  EXPECT_OK(unit->Update());
  // The edit reaches makesD both directly and through c, yet it runs once, and after makesC. Run
  // too early it would add the old c and give 13 instead of 12 + 10 = 22.
  EXPECT_THAT(computed, ElementsAre(makesC, makesD));
  EXPECT_EQ(d->value, 22);
  EXPECT_EQ(e->value, 2);
  EXPECT_FALSE(unit->NeedsUpdate());
}

TEST_F(Graph, AnswersQueriesInTheOrderOfItsEdges) {
  EXPECT_THAT(WNxFragment::GetImmediateDependencies(makesD), ElementsAre(c, a));
  EXPECT_THAT(WNxFragment::GetAllDependents(b), ElementsAre(makesC, c, makesD, d));
  // The filter is asked about each edge with its upstream end first. Refusing the edge that leaves
  // c keeps c and what lies behind it out, while a is still reached through its own edge to
  // makesD.
  EXPECT_THAT(WNxFragment::GetAllDependencies(d, [&](auto& from, auto&) { return &from != c.Get(); }),
              ElementsAre(makesD, a));
  EXPECT_EQ(WNxFragment::GetFirstTypePredecessor<Number>(d), c);
  // The "kind of" query accepts derived classes, so a Sum counts as a constraint. The "type" query
  // below wants exactly the named class and finds nothing.
  EXPECT_EQ(WNxFragment::GetImmediateKindOfSuccessor<WNxConstraint>(a), makesC);
  EXPECT_FALSE(WNxFragment::GetImmediateTypeSuccessor<WNxConstraint>(a));
  EXPECT_TRUE(WNxFragment::IsNodePredecessor(d, b));
  EXPECT_FALSE(WNxFragment::IsNodePredecessor(b, d));
  EXPECT_THAT(WNxFragment::SortNodesComputeOrder({d, b}), ElementsAre(b, d));
}

TEST_F(Graph, RefusesACycle) {
  // d is computed from c, so feeding it to makesC would close a loop. The call is refused and the
  // old input stays.
  EXPECT_EQ(makesC->SetInput(0, d), kGraphCycle);
  EXPECT_EQ(makesC->Input<Number>(0), a);
  // A constructor can't return a result, so the refusal is read from CheckWiring, and a is left
  // without a defining constraint.
  const auto loop = fragment->New<Sum>(WNxNodes{d}, a);
  EXPECT_EQ(loop->CheckWiring(), kGraphCycle);
  EXPECT_FALSE(a->GetDefiningConstraint());
}

TEST_F(Graph, FailureSickensDependentsAndUndoHeals) {
  const std::string before = database.Dump();
  ZObTxn txn;
  // c would be -5 + 2 = -3, which Sum rejects. makesC carries that error itself, while d only
  // reports that its input is sick and keeps its 4.
  a->Edit(-5);
  EXPECT_EQ(unit->Update(), kNodesTurnedSick);
  txn.Commit();
  EXPECT_EQ(makesC->GetDiagnosis(), kNegativeSum);
  EXPECT_EQ(d->GetDiagnosis(), kNodeInputSick);
  EXPECT_EQ(d->value, 4);
  ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_EQ(database.Dump(), before);

  // While this object is in scope, Update returns the constraint's own error instead of the
  // general kNodesTurnedSick.
  const HBxHospitalDontAdmitPatients strict;
  a->Edit(-5);
  EXPECT_EQ(unit->Update(), kNegativeSum);
  a->Edit(5);
  EXPECT_OK(unit->Update());
  EXPECT_TRUE(d->IsHealthy());
}

TEST_F(Graph, SuppressionReachesDependents) {
  makesC->SetSuppressed();
  // The edit is made while makesC is suppressed, so nothing computes. It isn't lost: once
  // unsuppressed, c = 7 + 2 = 9 and d = 9 + 7 = 16.
  a->Edit(7);
  EXPECT_OK(unit->Update());
  EXPECT_TRUE(d->IsIndirectlySuppressed());
  EXPECT_THAT(computed, IsEmpty());
  makesC->SetUnsuppressed();
  EXPECT_OK(unit->Update());
  EXPECT_EQ(d->value, 16);
}

TEST_F(Graph, RedefinitionKeepsTheStateAndSweepsWhatOnlyTheOldOneUsed) {
  // Defines c anew as four times a while makesC is still attached. Naming c in the second list
  // below keeps it, and d with it: 4 + 1 = 5. The old constraint goes, and so does b, which
  // nothing else used.
  fragment->New<Sum>(WNxNodes{a, a, a, a}, c);
  WNxFeatureUtil::DisconnectNodes({makesC}, {c});
  EXPECT_OK(unit->Update());
  EXPECT_EQ(d->value, 5);
  EXPECT_FALSE(makesC || b);

  WNxFeatureUtil::DisconnectNodes({a});
  EXPECT_TRUE(a) << "it is still in use";
}

TEST_F(Graph, DeletionTakesOrSickensDependents) {
  // Without this, a would be swept away with the last node that uses it.
  a->AddAttribute<WNxNoDeleteAttribute>();
  {
    // Never committed, so leaving the block brings back what was deleted, and the second deletion
    // starts from the full graph.
    const ZObTxn abandoned;
    WNxFeatureUtil::DeleteNodes({b}, true);
    EXPECT_THAT(fragment->GetNodes(), ElementsAre(a));
  }
  // With false the dependents stay behind and turn sick for want of an input. Giving makesC
  // another one heals them: c = 1 + 1 and d = 2 + 1.
  WNxFeatureUtil::DeleteNodes({b}, false);
  EXPECT_EQ(unit->Update(), kNodesTurnedSick);
  EXPECT_EQ(makesC->GetDiagnosis(), kNodeInputLost);
  EXPECT_OK(makesC->SetInput(1, a));
  EXPECT_OK(unit->Update());
  EXPECT_EQ(d->value, 3);
}

TEST_F(Graph, APartialComputeLeavesTheRestBehind) {
  // A fragment inside the first one. The chain leaves the outer fragment at d, passes through the
  // inner sum and comes back out to outerTotal.
  const auto inner = ZObNew<WNxFragment>(database.MainSegment(), fragment, nullptr);
  const auto innerTotal = inner->New<Number>();
  inner->New<Sum>(WNxNodes{d}, innerTotal);
  const auto outerTotal = Add({innerTotal});
  EXPECT_OK(unit->Update());
  // With true the search also goes into inner fragments; by default it stays in its own.
  EXPECT_EQ(fragment->GetNode(innerTotal->GetNodeId(), true), innerTotal);
  EXPECT_FALSE(fragment->GetNode(innerTotal->GetNodeId()));

  WNxComputeContext context;
  b->value = 5;
  // The set is given backwards and has to be sorted first. Only its members are computed: d
  // becomes 5 + 1 + 1 = 7, while innerTotal keeps 4 until its own fragment is computed, and
  // outerTotal until the full Update.
  EXPECT_OK(WNxFragment::ComputeSetWithSort({d, makesD, c, makesC}, context));
  EXPECT_EQ(innerTotal->value, 4);
  EXPECT_OK(inner->ComputeMinimum(context));
  EXPECT_EQ(innerTotal->value, 7);
  EXPECT_EQ(outerTotal->value, 4);
  EXPECT_OK(unit->Update());
  EXPECT_EQ(outerTotal->value, 7);
}

TEST_F(Graph, ALongChainNeedsNoStack) {
  ZObRef<Number> last = d;
  // Each link just copies the one before it, so the end equals d = (2 + 2) + 2 = 6. Going down a
  // level of calls per link would risk overflowing the stack, both when computing and when the
  // deletion below sweeps back along the chain.
  for (int i = 0; i < 100'000; ++i) last = Add({last});
  a->Edit(2);
  EXPECT_OK(unit->Update());
  EXPECT_EQ(last->value, 6);
  WNxFeatureUtil::DeleteNodes({last}, false);
  EXPECT_THAT(fragment->GetNodes(), IsEmpty());
}

TEST_F(Graph, ClonesAreWiredInBesideTheirSources) {
  ZObCloneCommander commander;
  // a isn't in the set, so the cloned sum goes on reading the original: 3 + 100 = 103. makesD
  // isn't either, so nothing depends on the cloned c, and d still follows the source: 5 + 3 = 8.
  for (const ZObRefBase& node : WNxNodes{b, makesC, c}) commander.Add(node);
  commander.CloneObjects();
  commander.CloneOf(b)->Edit(100);
  a->Edit(3);
  EXPECT_OK(unit->Update());
  EXPECT_EQ(commander.CloneOf(c)->value, 103);
  EXPECT_THAT(commander.CloneOf(c)->Dependents(), IsEmpty());
  EXPECT_EQ(d->value, 8);
}

TEST_F(Graph, TellsOfEditedAndErasedNodes) {
  struct Listener : ZObOneObjectObserver {
    using ZObOneObjectObserver::ZObOneObjectObserver;
    bool OnEvent(const ZObEvent& event) override {
      if (auto* news = dynamic_cast<const WNxNodeEvent*>(&event)) heard[event.Event()].push_back(news->GetNode());
      return true;
    }
    std::map<uint32_t, WNxNodes> heard;
  } listener(unit, kAfterEvents);
  b->Edit(3);
  EXPECT_OK(unit->Update());
  ZOb::Delete(d);
  // b is reported because it was edited, c and d because computing changed them. The constraints
  // in between aren't reported.
  EXPECT_THAT(listener.heard[WNxNodeEvent::kEdited], ElementsAre(b, c, d));
  EXPECT_THAT(listener.heard[WNxNodeEvent::kErased], ElementsAre(d));
}

TEST_F(Graph, ADeletedNodeIsToldToLeaveOnceAndBeforeItGoes) {
  struct Listener : ZObObjectObserver {
    bool OnEvent(const ZObEvent& event) override {
      const auto* const news = dynamic_cast<const WNxNodeEvent*>(&event);
      if (news && event.Event() == WNxNodeEvent::kErased) heard.push_back(news->GetNode() == node ? "leaves" : "other");
      if (!news && event.Event() == ZObEvent::kDeleted) heard.push_back("deleted");
      return true;
    }
    void Erased(const ZObNotifier*) override { heard.push_back("gone"); }
    ZObRef<WNxNode> node;
    std::vector<std::string> heard;
  } listener;
  listener.node = b;
  // One listener hears both the unit and the node, so its single list shows the order between the
  // unit's news and the node's own deletion.
  ZObNotifier::NotifyOnEventTo(unit, kAfterEvents, listener);
  ZObNotifier::NotifyOnEventTo(b, kAfterEvents, listener);
  WNxFeatureUtil::DeleteNodes({b}, false);
  EXPECT_THAT(listener.heard, ElementsAre("leaves", "deleted", "gone"));
}

TEST_F(Graph, AttributesKeepTheirOrderAndGoWithTheirOwner) {
  WNxAttributeIterator<Tag> tags(a);
  // An iterator that has found nothing isn't finished: it goes on to meet the tags added
  // afterwards, skipping the attribute of another class between them.
  EXPECT_FALSE(tags.Next());
  const auto first = a->AddAttribute<Tag>();
  const auto other = a->AddAttribute<WNxNoDeleteAttribute>();
  const auto second = a->AddAttribute<Tag>();
  ZObRefVect<Tag> met;
  while (tags.Next()) met.push_back(tags.Current());
  EXPECT_THAT(met, ElementsAre(first, second));
  a->DeleteAttribute(first);
  // With the first attribute removed, the next one in the chain becomes its head.
  EXPECT_EQ(a->GetAttributeChain(), other);
  ZOb::Delete(a);
  EXPECT_FALSE(other || second);
}

TEST_F(Graph, TheHistoryKeepsDependenciesInOrderAndStopsAtTheStopNode) {
  const auto stop = fragment->New<WNxStopNode>();
  ShowInBrowser({a, b, c, makesD});
  WNxFeatureUtil::ConsumeFeaturesInBrowser(c, {b});
  // b is consumed by c, so it no longer stands at the top level; in the full listing further down
  // it comes just before c.
  EXPECT_THAT(WNxBrowserUtil::GetTopLevelBrowserNodes(fragment), ElementsAre(a, c, makesD, stop));
  // c is computed from a, so neither may pass the other, whichever of the two is moved.
  EXPECT_EQ(WNxBrowserUtil::DoReorderSurgery(c, c, a, Location::kBefore), kReorderBreaksDependency);
  EXPECT_EQ(WNxBrowserUtil::DoReorderSurgery(a, a, c, Location::kAfter), kReorderBreaksDependency);

  // Nodes after the stop node aren't computed: makesD goes comatose and d keeps 4 despite the
  // edit. Moving the stop to the end lets them catch up, with 12 + 10 = 22.
  EXPECT_OK(WNxBrowserUtil::DoReorderSurgery(stop, stop, c, Location::kBefore));
  EXPECT_THAT(WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(fragment), ElementsAre(a, stop, b, c, makesD));
  a->Edit(10);
  EXPECT_OK(unit->Update());
  EXPECT_TRUE(makesD->IsComatose());
  EXPECT_EQ(d->value, 4);
  EXPECT_OK(WNxBrowserUtil::DoReorderSurgery(stop, stop, nullptr, Location::kAtEnd));
  EXPECT_OK(unit->Update());
  EXPECT_EQ(d->value, 22);
}

/// What the count of labels answers must be what a search of the history finds, through every way the history or a
/// label in it changes, and through undo, redo, abort and opening the file again.
TEST_F(Graph, ALabelIsFoundWithoutRegardToCaseThroughEveryChangeAndItsUndo) {
  // The slow answer to compare with: it walks the history and tests each label, ignoring case.
  const auto searched = [](const ZObRef<WNxFragment>& where, std::u16string_view label) {
    return std::ranges::any_of(WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(where), [&](const auto& node) {
      return HBxString::EqualsNoCase(node->GetBrowserLabel(), label);
    });
  };
  const auto agree = [&](const ZObRef<WNxFragment>& where) {
    // Covers letters outside ASCII, the empty label, and U+212A, the Kelvin sign, which matches a
    // plain k when case is ignored.
    for (const std::u16string_view label : {u"Hole1", u"HOLE2", u"hole3", u"Ärger", u"", u"Bolt\u212A"}) {
      EXPECT_EQ(WNxBrowserUtil::DoesBrowserLabelExist(where, label), searched(where, label)) << ToUtf8(label);
    }
  };
  a->SetBrowserLabel(u"Hole1");
  EXPECT_FALSE(WNxBrowserUtil::DoesBrowserLabelExist(fragment, u"hole1"));  // Not in the browser yet.
  ShowInBrowser({a, b});
  b->SetBrowserLabel(u"ärger");
  EXPECT_TRUE(WNxBrowserUtil::DoesBrowserLabelExist(fragment, u"HOLE1"));
  EXPECT_TRUE(WNxBrowserUtil::DoesBrowserLabelExist(fragment, u"Ärger"));
  // Whole labels are compared, so the start of one isn't a match.
  EXPECT_FALSE(WNxBrowserUtil::DoesBrowserLabelExist(fragment, u"Hole"));
  agree(fragment);

  {
    ZObTxn txn;
    // Renaming, adding, showing and deleting all happen in one transaction, so the later undo and
    // redo have to carry the lookup across all of them at once.
    a->SetBrowserLabel(u"hole2");
    const auto e = Add({b});
    e->SetBrowserLabel(u"boltk");
    ShowInBrowser({e, c});
    ZOb::Delete(b);
    EXPECT_TRUE(WNxBrowserUtil::DoesBrowserLabelExist(fragment, u"Hole2"));
    EXPECT_TRUE(WNxBrowserUtil::DoesBrowserLabelExist(fragment, u"Bolt\u212A"));
    EXPECT_FALSE(WNxBrowserUtil::DoesBrowserLabelExist(fragment, u"hole1"));
    EXPECT_FALSE(WNxBrowserUtil::DoesBrowserLabelExist(fragment, u"ärger"));
    agree(fragment);
    txn.Commit();
  }
  {
    ZObTxn txn;
    WNxBrowserUtil::MakeBrowserInvisible(a);
    c->SetBrowserLabel(u"Hole3");
    EXPECT_OK(WNxBrowserUtil::Reorder({c}, nullptr, Location::kAtEnd));
    agree(fragment);
  }  // Aborted.
  EXPECT_TRUE(WNxBrowserUtil::DoesBrowserLabelExist(fragment, u"hole2"));
  agree(fragment);
  // Takes back the committed transaction, not the aborted one, so a is called Hole1 again and the
  // node labelled boltk is gone.
  ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_TRUE(WNxBrowserUtil::DoesBrowserLabelExist(fragment, u"hole1"));
  EXPECT_FALSE(WNxBrowserUtil::DoesBrowserLabelExist(fragment, u"boltk"));
  agree(fragment);
  ASSERT_TRUE(ZObTxnMgr::Redo());
  EXPECT_TRUE(WNxBrowserUtil::DoesBrowserLabelExist(fragment, u"boltk"));
  agree(fragment);

  // The root is how the unit is found again in the reopened database. The redo above comes first,
  // so the reopened copy must know the new label.
  database.SetRoot(unit);
  const auto opened = Reopened(database);
  const auto copy = opened->Root<WNxComponent>();
  ASSERT_TRUE(copy);
  EXPECT_TRUE(WNxBrowserUtil::DoesBrowserLabelExist(copy->GetFragment(), u"HOLE2"));
  agree(copy->GetFragment());
}

}  // namespace
