/*
 * Exercises selections of component interfaces on a small block part and on assemblies that place
 * it. The fixture prepares three interface definitions; the tests reach them by identifier,
 * constraint, scene node or browser path and ask the selection for its node, path, stored target,
 * permissions and drawing. Several tests switch the active document or the occurrence edited in
 * place, because paths and permissions are answered relative to it. The last test puts a local
 * service behind the interface result helpers.
 */
#include "host/Browser/QLxEntry.h"
#include "host/Framework/OZxAssemblyUtil.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Assemblies/WNxCompInterfaceConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"
#include "src/Scene/Components/ZJxSceneUtil.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Interfaces/KQxInterfaceResultSelectUtil.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

const WNxInterfaceId kPeg{HBxGUID::FromName("Peg")}, kSocket{HBxGUID::FromName("Socket")},
    kPair{HBxGUID::FromName("Pair")};

/// The block with a mate interface on its top, an insert interface in a composite one, and that composite.
struct CompInterfaceSelection : testing::Test {
  // Creates the definition in an edit of its own. The fixed point is the middle of the block's
  // top: 10 / 2, 20 / 2 and the height 30.
  ZObRef<WNxCompInterfaceDef> Add(const WNxInterfaceId& id, int32_t type) const {
    ZObRef<WNxCompInterfaceDef> made;
    part.Edit([&] { made = part.Fragment()->New<WNxCompInterfaceDef>(id, type, OgmPoint3d(5, 10, 30)); });
    return made;
  }
  // An identifier without a definition still yields a selection object, one whose GetInterfaceNode
  // is null, so tests check the node and not the pointer.
  SmartPtr<KQxCompInterfaceSelection> Pick(const WNxInterfaceId& id) const {
    return MakeSmart<KQxCompInterfaceSelection>(id, GJxScenePath{part->GetSceneRoot()}, OgmPoint3d());
  }

  // Members are initialised in the order of declaration: the definitions need the part, and the
  // initialiser of socket reads pair. Reordering them would use members before they exist.
  TestPart part;
  TestBlock block = part.AddBlock(10, 20, 30);
  ZObRef<WNxCompInterfaceDef> peg = Add(kPeg, 0);
  ZObRef<WNxCompInterfaceDef> pair = Add(kPair, WNxCompInterfaceDef::kComposite);
  ZObRef<WNxCompInterfaceDef> socket = [this] {
    const auto made = Add(kSocket, 5);
    part.Edit([&] { made->SetCompositeDef(pair); });
    return made;
  }();
};

TEST_F(CompInterfaceSelection, IsFoundByItsIdentifierAndRebuiltFromItsTarget) {
  const auto picked = Pick(kPeg);
  ASSERT_TRUE(picked->GetInterfaceNode());
  EXPECT_EQ(picked->GetPath().Top(), SceneOf<KQxGlyphNode>(peg));
  WNxInterfaceId id;
  ASSERT_TRUE(picked->GetInterfaceId(id));
  EXPECT_EQ(id, kPeg);
  EXPECT_EQ(ToUtf8(picked->GetTypeName()), "Component Interface");

  const NZxPathedObject target = picked->OnTarget();
  EXPECT_EQ(target.Type(), 0x500F100u);
  const auto again = Regenerated<KQxCompInterfaceSelection>(*picked);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsEqual(*picked));

  // A composite, or an interface of kind 6, is stored under a type that no generator rebuilds.
  const auto composite = MakeSmart<KQxCompositeCompInterfaceSelection>(
      SceneOf<KQxCompInterfaceNode>(pair), GJxScenePath{part->GetSceneRoot()}, OgmPoint3d());
  EXPECT_EQ(composite->OnTarget().Type(), 0x500ED00u);
  EXPECT_FALSE(HBxSelection::Generate(composite->OnTarget()));
}

// The same constructor arguments are tried before an assembly exists and again while one edits an
// occurrence of the part. The path must follow that context, since the constraint alone does not
// name an occurrence.
TEST_F(CompInterfaceSelection, FromItsConstraintIsSeenWhereTheActiveDocumentShowsTheInterface) {
  ZObRef<WNxCompInterfaceConstraint> constraint;
  part.Edit([&] { constraint = ZObNew<WNxCompInterfaceConstraint>(part.Segment(), peg); });
  const auto glyph = SceneOf<KQxGlyphNode>(peg);
  const auto own = MakeSmart<KQxCompInterfaceSelection>(constraint, part);
  EXPECT_EQ(own->GetPath(), (GJxScenePath{SceneOf<KQxComponentNode>(part.Part()), glyph}));
  // Without a document or without a constraint the selection is still made, but finds no node.
  EXPECT_FALSE(MakeSmart<KQxCompInterfaceSelection>(constraint, nullptr)->GetInterfaceNode());
  EXPECT_FALSE(MakeSmart<KQxCompInterfaceSelection>(nullptr, part)->GetInterfaceNode());

  TestAssembly assembly;
  assembly.Place(part);
  const auto second = assembly.Place(part, {50, 0, 0});
  assembly.EditInPlace({second});
  const auto edited = MakeSmart<KQxCompInterfaceSelection>(constraint, part);
  ASSERT_EQ(edited->GetPath().Top(), glyph);
  EXPECT_EQ(edited->GetPath().Trimmed(1), ZJxSceneUtil::GetEditTargetScenePath(assembly));
  // The definition's point in part coordinates, carried through the path: x becomes 5 + 50 = 55,
  // while y and z stay as they are.
  OgmPoint3d shown(5, 10, 30);
  shown.transformBy(edited->GetPath().NetXform());
  EXPECT_THAT(shown, IsPoint({55, 10, 30}));
  assembly.EditInPlace({});
}

// Goes from a scene pick to the browser entry and back again, so a mistake in either direction
// shows up as unequal paths.
TEST_F(CompInterfaceSelection, ItsBrowserPathAndItsScenePathAreMadeFromEachOther) {
  ZObRef<WNxCompInterfaceConstraint> constraint;
  part.Edit([&] { constraint = ZObNew<WNxCompInterfaceConstraint>(part.Segment(), peg); });
  // The entry belongs to the constraint, while the picks below go by the interface's identifier;
  // the selection has to connect the two.
  const auto entry = part->GetEntryOf(constraint);
  ASSERT_TRUE(entry);
  TestAssembly assembly;
  const auto first = assembly.Place(part);
  const auto second = assembly.Place(part, {50, 0, 0});
  const OZxAssemblyPathUtil& paths = *GetStaticInterface<OZxAssemblyPathUtil>();
  const GJxScenePath toPart = paths.ToScenePath(WNxOccurrencePath{second});

  // Picked at the second occurrence: the interface's entry below that occurrence's.
  const auto picked = MakeSmart<KQxCompInterfaceSelection>(kPeg, toPart, OgmPoint3d());
  const auto* const browser = picked->HierPath<QLxAbsPath>();
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->Entry(), entry);
  // Pop works on a copy. What remains without the interface's entry must be the occurrence's own
  // browser path, and it is reused below to put the full path together again.
  QLxAbsPath above = *browser;
  above.Pop();
  EXPECT_EQ(above, paths.ToBrowserPath(WNxOccurrencePath{second}));

  // And back: from the entry, or from the interface's identifier there.
  for (const auto& fromBrowser : {MakeSmart<KQxCompInterfaceSelection>(picked->GetInterfaceNode(), *browser),
                                  MakeSmart<KQxCompInterfaceSelection>(kPeg, above.Child(entry))}) {
    ASSERT_TRUE(fromBrowser->GetInterfaceNode());
    const auto* const scene = fromBrowser->HierPath<GJxScenePath>();
    ASSERT_TRUE(scene);
    EXPECT_EQ(*scene, picked->GetPath());
  }
  // Picked in the assembly's browser, it is the user's only while the assembly edits that very occurrence.
  const auto atFirst =
      MakeSmart<KQxCompInterfaceSelection>(kPeg, paths.ToScenePath(WNxOccurrencePath{first}), OgmPoint3d());
  ASSERT_TRUE(atFirst->HierPath<QLxAbsPath>());
  // No occurrence is being edited yet, so deletion is refused although the path is complete.
  // Editing the second occurrence allows it there and still refuses it at the first.
  EXPECT_FALSE(picked->CanDelete());
  assembly.EditInPlace({second});
  EXPECT_TRUE(picked->CanDelete());
  EXPECT_FALSE(atFirst->CanDelete());
  assembly.EditInPlace({});

  // An interface without an entry, and an entry path that names no component, give none.
  EXPECT_FALSE(Pick(kSocket)->HierPath<QLxAbsPath>());
  EXPECT_FALSE(MakeSmart<KQxCompInterfaceSelection>(kPeg, QLxAbsPath())->GetInterfaceNode());
}

// The interface is defined in the assembly but refers to a face inside one occurrence of the part.
// The selected face must keep that occurrence in its path, or it would lie on the wrong copy of
// the block.
TEST_F(CompInterfaceSelection, ItsGeometryIsSelectedThroughTheOccurrenceItLiesIn) {
  TestAssembly assembly;
  assembly.Place(part);
  const auto second = assembly.Place(part, {50, 0, 0});
  const WNxInterfaceId kSeat{HBxGUID::FromName("Seat")};
  assembly.Edit([&] {
    const auto fragment = assembly.Fragment();
    const auto top = WNxGeomUtil::MakeFace(fragment, WNxGeomUtil::Picked({second}, part.Part(), block.Top()));
    fragment->New<WNxCompInterfaceDef>(kSeat, 0, OgmPoint3d(55, 10, 30), top);
  });
  const auto picked = MakeSmart<KQxCompInterfaceSelection>(
      kSeat, GJxScenePath{SceneOf<KQxComponentNode>(assembly.Assembly())}, OgmPoint3d());
  ASSERT_TRUE(picked->GetInterfaceNode());
  // GetGeometrySelection is read after this refresh; keep the order.
  picked->RefreshGeomSel();
  const auto* const face = SelectionCast<VYxFaceSelection>(picked->GetGeometrySelection().Get());
  ASSERT_TRUE(face);
  EXPECT_EQ(GetStaticInterface<OZxAssemblyPathUtil>()->ToOccurrencePath(face->GetPath()), WNxOccurrencePath{second});
  // The block starts at x = 0 in its part, so the second occurrence puts the face's lowest x at 0
  // + 50.
  EXPECT_NEAR(face->BoundingBox().min.x, 50, 1e-9);
}

// The flip is set on the definition and not on the vector, so the selection has to take it over
// from the interface.
TEST_F(CompInterfaceSelection, ADirectionIsSelectedTheWayTheInterfaceTakesIt) {
  const WNxInterfaceId kUp{HBxGUID::FromName("Up")};
  ZObRef<WNxCompInterfaceDef> up;
  part.Edit([&] {
    const auto direction = WNxGeomUtil::MakeVector(part.Fragment(), WNxGeomUtil::Picked({}, part.Part(), block.Top()));
    up = part.Fragment()->New<WNxCompInterfaceDef>(kUp, 1, OgmPoint3d(5, 10, 30), direction);
    up->SetFlipped(true);
  });
  const auto picked = Pick(kUp);
  picked->RefreshGeomSel();
  const auto* const vector = SelectionCast<VYxVectorSelectionBase>(picked->GetGeometrySelection().Get());
  ASSERT_TRUE(vector);
  EXPECT_TRUE(vector->IsFlipped());
}

// Permissions are asked again on selections made before the state changed, so the answers must
// follow the current document and definition, not the moment of picking.
TEST_F(CompInterfaceSelection, WhatTheUserMayDoFollowsTheDocumentTheLockAndTheComposite) {
  const auto picked = Pick(kPeg);
  EXPECT_TRUE(picked->CanDelete());
  EXPECT_TRUE(picked->CanRename());
  EXPECT_TRUE(picked->CanEdit());
  EXPECT_TRUE(picked->CanToggleSuppression());

  const auto member = Pick(kSocket);
  EXPECT_TRUE(member->IsCompositejoinletMember());
  EXPECT_FALSE(member->CanEdit());
  EXPECT_TRUE(member->CanDelete());

  part.Edit([&] { peg->SetLocked(true); });
  EXPECT_FALSE(picked->CanDelete());
  EXPECT_FALSE(picked->CanEdit());

  const TestPart other;
  QHxUtil::GetDocManager().SetActiveDocument(other);
  // Socket serves here because it was never locked: its refusal can be put down to the change of
  // active document.
  EXPECT_FALSE(member->CanDelete());
  EXPECT_FALSE(member->CanToggleSuppression());
}

TEST_F(CompInterfaceSelection, ACompositeDrawnSelectedMakesItsMembersOnce) {
  KQxCompositeCompInterfaceSelection composite(SceneOf<KQxCompInterfaceNode>(pair),
                                               {part->GetSceneRoot(), SceneOf<KQxGlyphNode>(pair)}, {});
  composite.SetIsSelected(true);
  TestView view;
  view.Highlight(composite);
  ASSERT_EQ(composite.GetMembers().size(), 1u);
  // A count of one would not reveal a rebuilt list, so the member's address is compared after the
  // second draw as well.
  const auto* const first = composite.GetMembers().front().Get();
  view.Highlight(composite);
  ASSERT_EQ(composite.GetMembers().size(), 1u);
  EXPECT_EQ(composite.GetMembers().front().Get(), first);
  // The member's glyph and the composite's, each in the picture of its block.
  const auto markers = view.Calls(HWxPrimitive::kMarkers);
  ASSERT_EQ(markers.size(), 2u);
  // Socket was created with type 5, which places its glyph at index 24 + 5 = 29; the composite's
  // is looked up at 39. The member is drawn first.
  EXPECT_EQ(markers[0].markerSymbol, KQxCompInterfaceNode::c_glyphIndex[24 + 5]);
  EXPECT_EQ(markers[1].markerSymbol, KQxCompInterfaceNode::c_glyphIndex[39]);
}

TEST_F(CompInterfaceSelection, WithoutANodeThereIsNothingToDrawOrToAsk) {
  // No definition carries this identifier, so each question below must get an empty or negative
  // answer instead of reaching through the null node.
  const auto picked = Pick(WNxInterfaceId{HBxGUID::FromName("None")});
  EXPECT_FALSE(picked->GetInterfaceNode());
  EXPECT_TRUE(picked->BoundingBox().IsEmpty());
  WNxInterfaceId id;
  EXPECT_FALSE(picked->GetInterfaceId(id));
  EXPECT_FALSE(picked->CanDelete());
  TestView view;
  view.Highlight(*picked);
  EXPECT_TRUE(view.target.Calls().empty());
}

// Without a service the helpers fall back to null or false. Those checks have to run before the
// local service object exists, because afterwards its answers are the ones returned.
TEST_F(CompInterfaceSelection, ResultsAreAnsweredByTheAssemblyServiceAlone) {
  const auto picked = Pick(kPeg);
  EXPECT_FALSE(KQxInterfaceResultSelectUtil::CreateSelection(peg));
  EXPECT_FALSE(KQxInterfaceResultSelectUtil::IsInterfaceResultSel(*picked));
  EXPECT_FALSE(KQxInterfaceResultSelectUtil::CanEditInterfaceResult(*picked));
  EXPECT_FALSE(KQxInterfaceResultSelectUtil::CanSuppressInterfaceResult(*picked));
  EXPECT_TRUE(KQxInterfaceResultSelectUtil::GetInterfaceResult(*picked).IsNull());

  struct Service : ZObStaticInterface<OZxAssemblyUtil> {
    SmartPtr<ZPxSelection> CreateSelection(const ZObRefBase&) const override { return made; }
    bool IsInterfaceResultSel(const ZPxSelection& selection) const override { return &selection == made.Get(); }
    bool CanEditInterfaceResult(const ZPxSelection&) const override { return true; }
    // With true for editing and false for suppressing, two helpers that were mixed up would be
    // noticed.
    bool CanSuppressInterfaceResult(const ZPxSelection&) const override { return false; }
    ZObRefBase GetInterfaceResult(const ZPxSelection&) const override { return result; }
    bool NeedsAdaptiveUpdate(ZPxSceneDoc&, bool, bool) const override { return false; }
    void BeginAdaptiveUpdate(uint32_t&, ZPxSceneDoc&) const override {}
    void EndAdaptiveUpdate(uint32_t, ZPxSceneDoc&) const override {}
    SmartPtr<ZPxSelection> made;
    ZObRefBase result;
  } service;
  service.made = picked;
  service.result = peg;
  const auto made = KQxInterfaceResultSelectUtil::CreateSelection(peg);
  // The very object held by the service comes back, not a copy; IsInterfaceResultSel compares
  // addresses and relies on that.
  EXPECT_EQ(made.Get(), picked.Get());
  EXPECT_TRUE(KQxInterfaceResultSelectUtil::IsInterfaceResultSel(*made));
  EXPECT_TRUE(KQxInterfaceResultSelectUtil::CanEditInterfaceResult(*made));
  EXPECT_FALSE(KQxInterfaceResultSelectUtil::CanSuppressInterfaceResult(*made));
  EXPECT_EQ(KQxInterfaceResultSelectUtil::GetInterfaceResult(*made), ZObRefBase(peg));
}

}  // namespace
