/*
 * Checks that the glyphs of component interfaces in a part's scene, and the marks that hide
 * matched glyphs in an assembly, follow what happens to the definitions and their matches. The
 * fixtures build on each other: a block with one peg, then three occurrences of it, then a
 * composite interface around the peg. A test either edits the documents and lets the scene react,
 * or sends an event by hand through `ZObNotifier`. The outcome is mostly read from a rendered
 * scene, as the positions of the glyphs drawn. Several tests end with an undo, which has to bring
 * the glyphs back along with the data.
 */
#include <gtest/gtest.h>

#include "host/Kernel/Assemblies/OZxManageCompInterface.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaceEvents.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneVisitor.h"
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"
#include "src/Scene/Interfaces/KQxComponentInterfaceObserver.h"
#include "src/Scene/Interfaces/KQxjoinletVisibility.h"
#include "tests/Support/ExpectOk.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/ViewUpdates.h"

namespace {

using testing::ElementsAre;
using testing::Contains;
using testing::Not;
using Event = WNxCompInterfaceEvent;

const WNxInterfaceId kPeg{HBxGUID::FromName("Peg")}, kSocket{HBxGUID::FromName("Socket")},
    kPair{HBxGUID::FromName("Pair")};

/// Where glyphs of interface definitions are drawn, in the order of drawing.
std::vector<OgmPoint3d> DrawnGlyphs(ZPxSceneDoc* document, int32_t picture = KQxCompInterfaceNode::c_glyphIndex[16]) {
  TestView view;
  GJxRenderScene(*document->GetSceneRoot(), view.context);
  std::vector<OgmPoint3d> points;
  for (const auto& call : view.Calls(HWxPrimitive::kMarkers)) {
    // Compares the marker symbol, so one call sees the glyphs of one picture and leaves out the
    // rest. Each matching call adds one point, so the size of the result is the number of glyphs.
    if (call.markerSymbol == picture) points.push_back(call.points.front());
  }
  return points;
}

/// The block with a mate interface on its top, and its glyphs as the part document keeps them.
struct InterfaceObserver : testing::Test {
  // Creates the definition in one `Edit`. No test adds a glyph for it, so what
  // `KQxCompInterfaceNode::Of` finds afterwards is the scene's own reaction to that edit. `on`
  // ties the interface to a geometry object.
  ZObRef<WNxCompInterfaceDef> Add(const WNxInterfaceId& id, int32_t type, const OgmPoint3d& at,
                                  ZObRef<WNxGeometry3> on = nullptr) const {
    ZObRef<WNxCompInterfaceDef> made;
    part.Edit([&] { made = part.Fragment()->New<WNxCompInterfaceDef>(id, type, at, on); });
    return made;
  }
  OZxManageCompInterface& Manager() const { return *GetInterface<OZxManageCompInterface>(part->GetZObDb()); }
  ZObRef<KQxComponentNode> PartNode() const { return SceneOf<KQxComponentNode>(part.Part()); }
  // Sends the event and leaves the definition as it is, so a test sees what the event type alone
  // does to the glyph. The definition must not be null, since its location is read here.
  void Tell(ZObRef<WNxCompInterfaceDef> definition, Event::EType type) const {
    ZObNotifier::NotifyOf(Event(part.Part(), definition, type, {}, definition->GetLocation()));
  }

  // The order of these members counts: the block is added to `part`, and `Add` edits `part`. The
  // peg at {5, 10, 30} sits in the middle of the 10 by 20 top face, at the height of 30.
  TestPart part;
  TestBlock block = part.AddBlock(10, 20, 30);
  ZObRef<WNxCompInterfaceDef> peg = Add(kPeg, 0, {5, 10, 30});
};

TEST_F(InterfaceObserver, ObservesOneComponentAtATime) {
  TestPart other;
  KQxComponentInterfaceObserver observer(part);
  observer.Observe(part.Part());
  // Observing the same component again is not counted up: the single `StopObserving` below ends
  // it.
  observer.Observe(part.Part());
  EXPECT_TRUE(observer.IsObserving(part.Part()));
  observer.StopObserving();
  EXPECT_FALSE(observer.HasSubject());
  EXPECT_FALSE(observer.GetObservedComponent());

  observer.Observe(part.Part());
  // The copy has a subject of its own, so sending the original to the other part leaves the copy
  // on the first.
  const KQxComponentInterfaceObserver copy(observer);
  observer.Observe(other.Part());
  EXPECT_FALSE(observer.IsObserving(part.Part()));
  EXPECT_TRUE(observer.IsObserving(other.Part()));
  EXPECT_TRUE(copy.IsObserving(part.Part()));
  EXPECT_EQ(copy.GetObservedComponent(), part.Part());
}

TEST_F(InterfaceObserver, GivesANewInterfaceOneGlyphAndMovesIt) {
  ASSERT_EQ(PartNode()->GetChildrenOfKind<KQxCompInterfaceNode>().size(), 1u);
  const auto glyph = KQxCompInterfaceNode::Of(peg);
  ASSERT_TRUE(glyph);
  EXPECT_TRUE(PartNode()->HasChild(glyph));
  EXPECT_EQ(glyph->GetConstraintType(), 0);

  // Matching a list of exactly one point also shows that no second glyph is left at {5, 10, 30}.
  part.Edit([&] { peg->SetLocation({0, 0, 30}); });
  EXPECT_THAT(DrawnGlyphs(part), ElementsAre(IsPoint({0, 0, 30})));
  TestDocument::Undo();
  EXPECT_THAT(DrawnGlyphs(part), ElementsAre(IsPoint({5, 10, 30})));
}

TEST_F(InterfaceObserver, HidingTwiceLeavesOneAttributeAndShowingTakesItAway) {
  const auto glyph = KQxCompInterfaceNode::Of(peg);
  Tell(peg, Event::kHidden);
  // The glyph is hidden already, so this event must not push a second attribute on top of the
  // first.
  Tell(peg, Event::kSuppressed);
  // Asserted because the next line reads through the stack.
  ASSERT_TRUE(glyph->GetAttributeStack());
  EXPECT_EQ(glyph->GetAttributeStack()->FindAll<KQxInterfaceVisibilityAttr>().size(), 1u);
  EXPECT_EQ(glyph->FindAttribute<KQxInterfaceVisibilityAttr>()->GetPriority(), 9);
  EXPECT_TRUE(DrawnGlyphs(part).empty());
  // One event is enough to show the glyph again after two that hid it, as there is just one
  // attribute to take away.
  Tell(peg, Event::kShown);
  EXPECT_TRUE(glyph->FindAttributes<KQxInterfaceVisibilityAttr>().empty());
  EXPECT_EQ(DrawnGlyphs(part).size(), 1u);
}

TEST_F(InterfaceObserver, SuppressingThroughTheManagerHidesTheGlyphUntilUndone) {
  part.Edit([&] { ASSERT_OK(Manager().SetSuppressed(kPeg, true, false)); });
  EXPECT_TRUE(DrawnGlyphs(part).empty());
  // An edit of its own, so the undo below takes back only this step. The peg is then suppressed
  // again and its glyph goes out of view.
  part.Edit([&] { ASSERT_OK(Manager().SetSuppressed(kPeg, false, true)); });
  EXPECT_EQ(DrawnGlyphs(part).size(), 1u);
  TestDocument::Undo();
  EXPECT_TRUE(DrawnGlyphs(part).empty());
}

TEST_F(InterfaceObserver, TheManagerRefusesWhatItCannotChange) {
  const WNxInterfaceId unknown{HBxGUID::FromName("Unknown")};
  ZObRef<WNxCompInterfaceDef> found;
  EXPECT_FALSE(Manager().FindDefinition(found, unknown).IsOk());
  EXPECT_FALSE(Manager().DeleteInterface(unknown).IsOk());
  // The lock blocks deletion as well as suppression. The reference still holds and the glyph is
  // still drawn, so neither refused call has changed what is seen.
  part.Edit([&] { peg->SetLocked(true); });
  EXPECT_FALSE(Manager().DeleteInterface(kPeg).IsOk());
  EXPECT_FALSE(Manager().SetSuppressed(kPeg, true, false).IsOk());
  EXPECT_TRUE(peg);
  EXPECT_EQ(DrawnGlyphs(part).size(), 1u);
}

TEST_F(InterfaceObserver, RegroupsGlyphsAndFreesTheMembersOfARemovedComposite) {
  const auto pair = Add(kPair, WNxCompInterfaceDef::kComposite, {0, 0, 0});
  // The socket starts out free and joins the composite in a later edit. This covers moving a glyph
  // that is already in the scene, not just placing a new one.
  const auto socket = Add(kSocket, 5, {10, 20, 0});
  part.Edit([&] { socket->SetCompositeDef(pair); });
  const auto composite = ZObRef<KQxCompositeCompInterfaceNode>::DynamicCast(KQxCompInterfaceNode::Of(pair));
  ASSERT_TRUE(composite);
  EXPECT_THAT(composite->GetMembers(), ElementsAre(KQxCompInterfaceNode::Of(socket)));
  // The glyph has moved from the part's node to the composite's, so it is no longer a direct child
  // of the part.
  EXPECT_FALSE(PartNode()->HasChild(KQxCompInterfaceNode::Of(socket)));
  // Only the composite stands for its members.
  EXPECT_EQ(DrawnGlyphs(part, KQxCompInterfaceNode::c_glyphIndex[16 + 5]).size(), 0u);
  // The pictures used here lie at 16 plus an offset: 16 + 0 for the peg of type 0, 16 + 5 for the
  // socket of type 5 and 16 + 7 for a composite.
  EXPECT_EQ(DrawnGlyphs(part, KQxCompInterfaceNode::c_glyphIndex[16 + 7]).size(), 1u);

  // Counting starts after the edits that set the scene up, so it covers the deletion alone.
  // Removing the composite and freeing its member have to share one update.
  ViewUpdates views(part);
  part.Edit([&] { ASSERT_OK(Manager().DeleteInterface(kPair)); });
  EXPECT_FALSE(KQxCompInterfaceNode::Of(pair));
  EXPECT_TRUE(PartNode()->HasChild(KQxCompInterfaceNode::Of(socket)));
  EXPECT_THAT(DrawnGlyphs(part, KQxCompInterfaceNode::c_glyphIndex[16 + 5]), ElementsAre(IsPoint({10, 20, 0})));
  EXPECT_EQ(views.count, 1);

  // Undo restores the composite with its member, so the socket is not drawn by itself any more.
  // Clearing the socket's composite then frees the glyph in another way: the composite stays, but
  // empty.
  TestDocument::Undo();
  EXPECT_EQ(DrawnGlyphs(part, KQxCompInterfaceNode::c_glyphIndex[16 + 5]).size(), 0u);
  part.Edit([&] { socket->SetCompositeDef(nullptr); });
  EXPECT_TRUE(PartNode()->HasChild(KQxCompInterfaceNode::Of(socket)));
  EXPECT_TRUE(composite->GetMembers().empty());
}

TEST_F(InterfaceObserver, RemovingAMemberTakesItOutOfItsComposite) {
  const auto pair = Add(kPair, WNxCompInterfaceDef::kComposite, {0, 0, 0});
  const auto socket = Add(kSocket, 5, {10, 20, 0});
  part.Edit([&] { socket->SetCompositeDef(pair); });
  // Here the member goes and the composite stays, the reverse of the test above. The composite's
  // node must not hold on to the glyph of a deleted interface.
  part.Edit([&] { ZOb::Delete(socket); });
  EXPECT_TRUE(ZObRef<KQxCompositeCompInterfaceNode>::DynamicCast(KQxCompInterfaceNode::Of(pair))->GetMembers().empty());
}

TEST_F(InterfaceObserver, AGlyphOnAPointFollowsIt) {
  ZObRef<WNxPoint3> point;
  part.Edit([&] { point = part.Fragment()->New<WNxPoint3>(OgmPoint3d(1, 2, 3)); });
  const auto pin = Add(WNxInterfaceId{HBxGUID::FromName("Pin")}, 1, {1, 2, 3}, point);
  // Only the point is edited, not the interface on it. The new place has to reach the definition
  // and then the glyph, so both are compared with {4, 5, 6}.
  part.Edit([&] {
    point->SetPoint({4, 5, 6});
    point->MarkEdited();
  });
  EXPECT_THAT(pin->GetLocation(), IsPoint({4, 5, 6}));
  EXPECT_THAT(KQxCompInterfaceNode::Of(pin)->GetLocation(), IsPoint({4, 5, 6}));
}

TEST_F(InterfaceObserver, WithoutAScenePlaceOrGlyphNothingChanges) {
  // An observer without a scene has nowhere to put glyphs. The two found below belong to the peg
  // and the ghost, one each, so this observer has added none.
  KQxComponentInterfaceObserver lost(nullptr);
  lost.Observe(part.Part());
  // Type 0 like the peg, so `DrawnGlyphs` finds both with its default picture.
  const auto ghost = Add(WNxInterfaceId{HBxGUID::FromName("Ghost")}, 0, {1, 1, 1});
  EXPECT_EQ(DrawnGlyphs(part).size(), 2u);
  // Into a composite that has no glyph: the glyph stays where it is.
  ZObNotifier::NotifyOf(WNxCompInterfaceMovedEvent(part.Part(), ghost, {}, kPair));
  // `kPair` is just an id in this test, as no definition was added for it.
  EXPECT_TRUE(PartNode()->HasChild(KQxCompInterfaceNode::Of(ghost)));
  // Of an interface that has no glyph.
  ZObNotifier::NotifyOf(Event(part.Part(), nullptr, Event::kRemoved, {}, {}));
  EXPECT_EQ(DrawnGlyphs(part).size(), 2u);
}

/// The block with an interface on its top, placed three times in a row, and a match of the first two.
struct MatchObserver : InterfaceObserver {
  // Makes an insert constraint between the top faces of two occurrences. Alone it carries out no
  // match; that takes an arbitrator which names it. It creates objects in the assembly's fragment,
  // so call it inside `assembly.Edit`.
  ZObRef<WNxAssyConstraint> Insert(const ZObRef<WNxComponentInstance>& a, const ZObRef<WNxComponentInstance>& b) const {
    const auto fragment = assembly.Fragment();
    // The face is picked through the instance, so the one block top of the part gives a separate
    // face for each occurrence.
    const auto top = [&](const ZObRef<WNxComponentInstance>& instance) {
      return WNxGeomUtil::MakeFace(fragment, WNxGeomUtil::Picked({instance}, part.Part(), block.Top()));
    };
    return fragment->New<WNxAssyConstraint>(WNxAssyConstraint::Type::kInsert, top(a), top(b));
  }
  // Matches the pegs of two occurrences. Without a `constraint` it makes one in the same edit as
  // the arbitrator. Passing one lets two arbitrators share it, which the test of a replaced match
  // relies on.
  ZObRef<WNxAtomicInterfaceArbitrator> Match(const ZObRef<WNxComponentInstance>& a,
                                             const ZObRef<WNxComponentInstance>& b,
                                             ZObRef<WNxAssyConstraint> constraint = nullptr) const {
    ZObRef<WNxAtomicInterfaceArbitrator> arbitrator;
    assembly.Edit([&] {
      if (!constraint) constraint = Insert(a, b);
      arbitrator = assembly.Fragment()->New<WNxAtomicInterfaceArbitrator>(WNxInterfaceKey{{a}, kPeg},
                                                                          WNxInterfaceKey{{b}, kPeg}, constraint);
    });
    return arbitrator;
  }
  std::vector<OgmPoint3d> Drawn() const { return DrawnGlyphs(assembly); }
  /// The marks that hide matched glyphs in the assembly.
  std::vector<const KQxInterfaceNeverVisibleAttr*> Marks() const {
    // Plain pointers will do, because the tests only compare them to tell kept marks from new
    // ones. Do not read through them after an update, which may have removed the marks.
    std::vector<const KQxInterfaceNeverVisibleAttr*> marks;
    for (const auto& mark : SceneOf<KQxComponentNode>(assembly.Assembly())->FindAttributes<KQxInterfaceNeverVisibleAttr>()) {
      marks.push_back(mark.Get());
    }
    return marks;
  }
  // Hides the `Tell` of the base fixture, which takes an interface definition, so that one cannot
  // be called by its bare name from here down. `old` names the match that gives way when a result
  // is replaced.
  void Tell(uint32_t code, const ZObRef<WNxAssyConstraint>& constraint, const ZObRef<WNxInterfaceArbitrator>& match,
            const ZObRef<WNxInterfaceArbitrator>& old = {}) const {
    ZObNotifier::NotifyOf(WNxAssyConstraintEvent(assembly.Assembly(), code, constraint, match, old));
  }

  // The base fixture is built first, so the part has its peg before it is placed. The occurrences
  // stand at x = 0, 50 and 100, which puts their pegs at x = 5, 55 and 105; the expected points
  // below follow from this.
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> first = assembly.Place(part);
  ZObRef<WNxComponentInstance> second = assembly.Place(part, {50, 0, 0});
  ZObRef<WNxComponentInstance> third = assembly.Place(part, {100, 0, 0});
};

TEST_F(MatchObserver, AMatchHidesItsGlyphsUntilItIsRemoved) {
  ASSERT_EQ(Drawn().size(), 3u);
  // No mark is set by hand: making the arbitrator is enough to hide the pegs at x = 5 and 55.
  const auto match = Match(first, second);
  EXPECT_THAT(Drawn(), ElementsAre(IsPoint({105, 10, 30})));
  assembly.Edit([&] { ZOb::Delete(match); });
  EXPECT_EQ(Drawn().size(), 3u);
  TestDocument::Undo();
  EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(MatchObserver, AReplacedMatchMovesTheMarksAndUpdatesTheViewsOnce) {
  const auto match = Match(first, second);
  ZObRef<WNxAtomicInterfaceArbitrator> other;
  {
    // Keeps the second match from being marked as it is made, so only the marks of the first exist
    // when the event arrives. The guard must end before `Tell`, or it would also hold back the
    // change under test.
    const DisableInterfaceGlyphAttrModifications quiet;
    other = Match(second, third, match->GetAssyConstraint());
  }
  ViewUpdates views(assembly);
  // The marks go from the first and second occurrence to the second and third, which leaves the
  // peg at x = 5. The second is in both matches, so it has to stay hidden although the old match
  // lets go of it.
  Tell(WNxInterfaceEventCode::kAtomicResultReplaced, match->GetAssyConstraint(), other, match);
  EXPECT_THAT(Drawn(), ElementsAre(IsPoint({5, 10, 30})));
  EXPECT_EQ(views.count, 1);

  // Nothing to replace: no update.
  Tell(WNxInterfaceEventCode::kAtomicResultReplaced, match->GetAssyConstraint(), nullptr);
  EXPECT_EQ(views.count, 1);
}

TEST_F(MatchObserver, TheHostReplacesAMatchAsOne) {
  const auto match = Match(first, second);
  ZObRef<WNxAtomicInterfaceArbitrator> replacement;
  ViewUpdates views(assembly);
  // The host does the whole replacement, with no event sent by hand. The second occurrence becomes
  // free and shows its peg at x = 55. The number of updates is left open here, as long as there is
  // one.
  assembly.Edit([&] {
    replacement = WNxAtomicInterfaceArbitrator::Replace(match, {{first}, kPeg}, {{third}, kPeg});
  });
  ASSERT_TRUE(replacement);
  EXPECT_FALSE(match);
  EXPECT_THAT(Drawn(), ElementsAre(IsPoint({55, 10, 30})));
  EXPECT_GE(views.count, 1);
}

TEST_F(MatchObserver, OnlyAReplacedResultCountsForAConstraintThatCarriesOutNoMatch) {
  const auto match = Match(first, second);
  ZObRef<WNxAssyConstraint> plain;
  // No arbitrator names `plain`, so it carries out no match, even though the events below send
  // `match` along with it.
  assembly.Edit([&] { plain = Insert(second, third); });
  // Clears the marks that `Match` led to, so a glyph hidden from here on is the work of an event.
  KQxjoinletVisibility::RemoveAllOccAttrsOnGlyphs(assembly.Assembly());
  ASSERT_EQ(Drawn().size(), 3u);
  for (const uint32_t code : {WNxInterfaceEventCode::kAtomicResultAdded, WNxInterfaceEventCode::kConstraintComputed}) {
    Tell(code, plain, match);
    EXPECT_EQ(Drawn().size(), 3u) << code;
  }
  // For a replaced result the constraint is not held against the match, so its two glyphs are
  // hidden. The removal after it is ignored for `plain`, and the count stays at 1 instead of going
  // back to 3.
  Tell(WNxInterfaceEventCode::kAtomicResultReplaced, plain, match);
  EXPECT_EQ(Drawn().size(), 1u);
  Tell(WNxInterfaceEventCode::kAtomicResultRemoved, plain, match);
  EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(MatchObserver, ComputingTheConstraintMarksItsGlyphsAgain) {
  const auto match = Match(first, second);
  KQxjoinletVisibility::RemoveAllOccAttrsOnGlyphs(assembly.Assembly());
  ASSERT_EQ(Drawn().size(), 3u);
  // Marking the constraint as edited has it computed again, which brings back the two marks just
  // cleared.
  assembly.Edit([&] { match->GetAssyConstraint()->MarkEdited(); });
  EXPECT_EQ(Drawn().size(), 1u);

  // A changed definition takes the marks away, as do marks that may name interfaces which are gone.
  Tell(WNxInterfaceEventCode::kConsumedJoinletDefChanged, match->GetAssyConstraint(), match);
  EXPECT_EQ(Drawn().size(), 3u);
  // Puts the marks back directly, so that the next event has something to take away.
  KQxjoinletVisibility::AddOccurrenceAttrsOnGlyphs(match);
  ASSERT_EQ(Drawn().size(), 1u);
  ZObNotifier::NotifyOf(WNxjoinletEvent(assembly.Assembly(), WNxInterfaceEventCode::kInvalidConsumedJoinlets));
  EXPECT_EQ(Drawn().size(), 3u);
}

/// The peg in a composite interface of its own, and a socket on the side that stands by itself.
struct CompositeMatch : MatchObserver {
  // Runs after `pair` has been initialised, which it needs, and after the part has been placed.
  // With the peg inside the composite, `Drawn` finds the sockets instead, since they have type 0
  // too.
  CompositeMatch() { part.Edit([&] { peg->SetCompositeDef(pair); }); }

  ZObRef<WNxCompositeInterfaceArbitrator> MatchPairs(const ZObRef<WNxComponentInstance>& a,
                                                     const ZObRef<WNxComponentInstance>& b) const {
    ZObRef<WNxCompositeInterfaceArbitrator> arbitrator;
    assembly.Edit([&] {
      // The one member is a new insert constraint made in the same edit. The keys below name the
      // composite interface, not the peg inside it.
      const auto constraint = assembly.Fragment()->New<WNxCompositeJoinletConstraint>(ZObRefVect<WNxAssyConstraint>{Insert(a, b)});
      arbitrator = assembly.Fragment()->New<WNxCompositeInterfaceArbitrator>(WNxInterfaceKey{{a}, kPair},
                                                                             WNxInterfaceKey{{b}, kPair}, constraint);
    });
    return arbitrator;
  }
  /// Matches the sockets of two occurrences by `constraint`.
  void MatchSockets(const ZObRef<WNxComponentInstance>& a, const ZObRef<WNxComponentInstance>& b,
                    const ZObRef<WNxAssyConstraint>& constraint) const {
    assembly.Edit([&] {
      assembly.Fragment()->New<WNxAtomicInterfaceArbitrator>(WNxInterfaceKey{{a}, kSocket},
                                                             WNxInterfaceKey{{b}, kSocket}, constraint);
    });
  }

  /// Where the glyphs of composite interfaces are drawn.
  std::vector<OgmPoint3d> Pairs() const { return DrawnGlyphs(assembly, KQxCompInterfaceNode::c_glyphIndex[23]); }

  // The composites are drawn at x = 0, 50 and 100. The socket at {0, 10, 15} lies in the middle of
  // the block's side at x = 0, so the sockets have the same x values.
  ZObRef<WNxCompInterfaceDef> pair = Add(kPair, WNxCompInterfaceDef::kComposite, {0, 0, 0});
  ZObRef<WNxCompInterfaceDef> socket = Add(kSocket, 0, {0, 10, 15});
};

TEST_F(CompositeMatch, HidesTheGlyphsOfTheCompositesUntilItIsRemoved) {
  ASSERT_EQ(Pairs().size(), 3u);
  ViewUpdates views(assembly);
  const auto match = MatchPairs(first, second);
  EXPECT_THAT(Pairs(), ElementsAre(IsPoint({100, 0, 0})));
  // The sockets are outside the composite, so matching the composites leaves all three in view.
  EXPECT_EQ(Drawn().size(), 3u);
  EXPECT_GE(views.count, 1);
  EXPECT_TRUE(match->GetCompositeConstraint()->IsInterfaceResult());

  // Computing the composite constraint marks the glyphs again.
  KQxjoinletVisibility::RemoveAllOccAttrsOnGlyphs(assembly.Assembly());
  ASSERT_EQ(Pairs().size(), 3u);
  assembly.Edit([&] { match->GetCompositeConstraint()->MarkEdited(); });
  EXPECT_EQ(Pairs().size(), 1u);

  assembly.Edit([&] { ZOb::Delete(match); });
  EXPECT_EQ(Pairs().size(), 3u);
  TestDocument::Undo();
  EXPECT_EQ(Pairs().size(), 1u);
}

TEST_F(CompositeMatch, AMemberOfACompositeConstraintMarksNoGlyphs) {
  const auto match = MatchPairs(first, second);
  // The test needs a constraint that belongs to a composite one, and the single member made by
  // `MatchPairs` is that.
  const auto member = match->GetCompositeConstraint()->GetMembers().at(0);
  ASSERT_EQ(WNxCompositeJoinletConstraint::Holding(member), match->GetCompositeConstraint());
  MatchSockets(second, third, member);
  EXPECT_EQ(Drawn().size(), 3u);

  // The same match by a constraint of its own hides both sockets.
  ZObRef<WNxAssyConstraint> own;
  assembly.Edit([&] { own = Insert(second, third); });
  EXPECT_FALSE(WNxCompositeJoinletConstraint::Holding(own));
  // With no composite holding the constraint, the match counts: the sockets at x = 50 and 100 are
  // hidden and the one at x = 0 is left.
  MatchSockets(second, third, own);
  EXPECT_THAT(Drawn(), ElementsAre(IsPoint({0, 10, 15})));
}

TEST_F(CompositeMatch, OnlyACompositeConstraintThatCarriesOutAMatchCounts) {
  const auto match = MatchPairs(first, second);
  KQxjoinletVisibility::RemoveAllOccAttrsOnGlyphs(assembly.Assembly());
  // The same `match` goes with each event, so the constraint alone decides the outcome. The
  // parameter is a general node because the first constraint tried is not a composite one.
  const auto tell = [&](const ZObRef<WNxNode>& constraint) {
    ZObNotifier::NotifyOf(
        WNxCompositeConstraintEvent(assembly.Assembly(), WNxInterfaceEventCode::kCompositeResultAdded, constraint, match));
  };
  ZObRef<WNxCompositeJoinletConstraint> unused;
  // Of the right kind, but without members and named by no arbitrator.
  assembly.Edit([&] { unused = assembly.Fragment()->New<WNxCompositeJoinletConstraint>(ZObRefVect<WNxAssyConstraint>()); });
  for (const ZObRef<WNxNode>& constraint : {ZObRef<WNxNode>(match->GetCompositeConstraint()->GetMembers().at(0)),
                                            ZObRef<WNxNode>(unused)}) {
    tell(constraint);
    EXPECT_EQ(Pairs().size(), 3u);
  }
  tell(match->GetCompositeConstraint());
  EXPECT_EQ(Pairs().size(), 1u);
}

TEST_F(MatchObserver, ADefinitionThatChangedUnderAMatchHasItsMarksMadeAgain) {
  Match(first, second);
  const auto before = Marks();
  ASSERT_EQ(before.size(), 2u);
  part.Edit([&] {
    // The peg sinks from z = 30 to z = 20 in the part; the checks wait for `assembly.Update`.
    peg->SetLocation({5, 10, 20});
    peg->MarkEdited();
  });
  assembly.Update();
  const auto after = Marks();
  ASSERT_EQ(after.size(), 2u);
  // Two marks as before, but neither is an old object, so they were made again and not simply left
  // in place.
  for (const auto* const mark : after) EXPECT_THAT(before, Not(Contains(mark)));
  EXPECT_THAT(Drawn(), ElementsAre(IsPoint({105, 10, 20})));
}

TEST_F(MatchObserver, DeletingADefinitionThatAMatchUsesMarksTheOtherMatchesAfresh) {
  Add(kSocket, 5, {10, 20, 0});
  Match(first, second);
  assembly.Edit([&] {
    assembly.Fragment()->New<WNxAtomicInterfaceArbitrator>(WNxInterfaceKey{{second}, kSocket},
                                                           WNxInterfaceKey{{third}, kSocket}, Insert(second, third));
  });
  const auto before = Marks();
  // Two marks for each match: the pegs of the first and second occurrence, and the sockets of the
  // second and third.
  ASSERT_EQ(before.size(), 4u);
  part.Edit([&] { ASSERT_OK(Manager().DeleteInterface(kPeg)); });
  assembly.Update();
  const auto after = Marks();
  // Each `count` is nonzero for a mark that was there before, which serves as the condition. The
  // total stays at 4, with 2 old objects and 2 new ones.
  const auto kept = std::ranges::count_if(after, [&](const auto* mark) { return std::ranges::count(before, mark); });
  EXPECT_EQ(after.size(), 4u);
  EXPECT_EQ(kept, 2);
  // The second and third sockets are still matched, so only the one in the first occurrence is
  // drawn.
  EXPECT_THAT(DrawnGlyphs(assembly, KQxCompInterfaceNode::c_glyphIndex[16 + 5]), ElementsAre(IsPoint({10, 20, 0})));
}

}  // namespace
