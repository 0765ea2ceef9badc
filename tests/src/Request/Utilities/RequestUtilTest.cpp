/*
 * Checks the helpers that requests share: counting solids, finding the body of a face, and turning
 * selections into geometry and back. Most geometry is made inside an Edit of the part or assembly
 * that will own it, then compared with the selection or point it should stand for. A helper that
 * can't answer gives an empty result, such as a null geometry or kNoBodyId, and several tests call
 * with unsuitable input to see that. Lengths are in centimetres, and a default block spans 10 by
 * 20 by 30 from the origin.
 */
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Request/Utilities/KQxRequestUtil.h"
#include "src/Request/WorkFeatures/Definitions/JTxWorkPlaneRequests.h"
#include "src/Scene/Selections/Joints/KQxOriginEdgeSelections.h"
#include "src/Scene/Selections/Joints/KQxOriginFaceSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestSketch.h"

namespace {

using Util = KQxRequestUtil;

struct RequestUtil : testing::Test {
  TestPart part;

  ZObRef<VYxPartNode> Node() const { return SceneOf<VYxPartNode>(part.Part()); }
  // Starts at x = 50, clear of the default block that ends at x = 10, and asks for a new body, so
  // the part then has two solids.
  TestBlock AddSecondBlock() const {
    return part.AddBlock(1, 1, 1, {.origin = {50, 0, 0}, .operation = WNxFeature::Operation::kNewBody});
  }
  template <class Entity>
  auto Picked(const Entity& entity) const {
    return WNxGeomUtil::Picked({}, part.Part(), entity);
  }
};

TEST_F(RequestUtil, CountsTheSolidsThatAFeatureCouldUse) {
  // True for a part without solids as well as for one with a single solid; two solids make it
  // false.
  EXPECT_TRUE(Util::IsOnlyOneSolid(part.Part()));
  EXPECT_TRUE(Util::IsBaseFeature(part.Part()));
  EXPECT_FALSE(Util::DoBodiesExist(part.Part()));

  const TestBlock first = part.AddBlock();
  // Placed between the two blocks so that the first body has a feature that comes after the one
  // that created it.
  const TestFeature hole = part.AddHole();
  const TestBlock second = AddSecondBlock();
  EXPECT_FALSE(Util::IsOnlyOneSolid(part.Part()));
  EXPECT_FALSE(Util::IsBaseFeature(part.Part()));
  EXPECT_TRUE(Util::DoBodiesExist(part.Part()));
  const uint32_t bodyId = first.Body()->GetNodeId();
  // The feature itself doesn't count: nothing precedes the block that starts the body, while the
  // hole has that block before it.
  EXPECT_FALSE(Util::BodyHasFeaturesBeforeThisFeature(part.Part(), bodyId, first.feature->GetNodeId()));
  EXPECT_TRUE(Util::BodyHasFeaturesBeforeThisFeature(part.Part(), bodyId, hole.feature->GetNodeId()));

  // Hiding a body lowers the visible count but not the total.
  part.Edit([&] { SceneOf<VYxBodyNode>(second.Body())->SetInvisible(nullptr, true); });
  EXPECT_EQ(Util::GetAvailableSolidCounts(part.Part()).total, 2);
  EXPECT_EQ(Util::GetAvailableSolidCounts(part.Part()).visible, 1);

  // Rolling back to the second block takes its body out of the count, which leaves one solid.
  // Clearing the rollback brings it back.
  part.Edit([&] { Util::ExecuteRollback(part.Part(), second.feature, part, Util::Rollback::kSet); });
  EXPECT_TRUE(Util::IsOnlyOneSolid(part.Part()));
  part.Edit([&] { Util::ExecuteRollback(part.Part(), second.feature, part, Util::Rollback::kClear); });
  // Nothing here has made the second body visible again, so this also shows that a hidden solid is
  // counted.
  EXPECT_FALSE(Util::IsOnlyOneSolid(part.Part()));
}

TEST_F(RequestUtil, AFaceOfTheSecondBodyGivesItsIdentifier) {
  part.AddBlock();
  const TestBlock second = AddSecondBlock();
  // Kept outside the edit because the lookups below need the face after the transaction has ended.
  ZObRef<WNxMatchedFace> face;
  part.Edit([&] {
    face = part.Fragment()->New<WNxMatchedFace>();
    // The identifier ties the matched face to the picked top face; the lookups start from the
    // matched face alone.
    part.Fragment()->New<WNxFaceId>(Picked(second.Top()), face);
  });
  EXPECT_EQ(Util::GetBodyIdForFace(face, Node()), second.Body()->GetNodeId());
  EXPECT_EQ(Util::GetPreviewFacesFromAnyBody(face, Node()), std::vector{second.Top()});
  // Without a node there is nothing to search, and the answer is the "no body" value rather than a
  // failure.
  EXPECT_EQ(Util::GetBodyIdForFace(face, nullptr), QFxBodyManager::kNoBodyId);
  part.RollBackBefore(second.feature);
  // The face object still exists after the rollback, but its body doesn't at this point of the
  // history, so no identifier is found.
  EXPECT_EQ(Util::GetBodyIdForFace(face, Node()), QFxBodyManager::kNoBodyId);
}

TEST_F(RequestUtil, GeometryLeadsBackToTheSelectionOfItsSource) {
  const TestBlock block = part.AddBlock();
  const OQxEDGE edge = part.EdgeAt({0, 0, 15});
  // A relative position is used because the edge may run up or down. On this 30 cm edge, 0.9 lies
  // 3 cm from its end, whichever corner that is.
  const OgmPoint3d nearEnd = oqx::edge_rel_param_position(edge, 0.9);
  constexpr auto kEnd = VYxVertexSelection::EWhichVertex::kEnd;
  const GJxScenePath path{Node()};
  part.Edit([&] {
    using WNxGeomUtil::MakeCurve, WNxGeomUtil::MakeEdge, WNxGeomUtil::MakeFace, WNxGeomUtil::MakePoint,
        WNxGeomUtil::MakeVector;
    const auto in = part.Fragment();
    const TestSketch sketch(part.XYPlane());
    const auto line = sketch.Line({0, 0}, {4, 0});
    const auto corner = Select(part, part.VertexAt({0, 0, 30}));
    const auto middle = MakeSmart<KVxMidPointSelection>(sketch.Sketch(), line, path);
    const auto end = MakeSmart<KVxPointSelection>(sketch.Sketch(), line->GetEndPoint(), path);
    const auto center = KQxWorkFeatureSelection::Make(part.CenterPoint(), path);
    const auto normal = MakeSmart<KQxWorkplaneProxy>(part.Part(), part.XYPlane());

    // Pairs a geometry with the selection it must lead back to. A point on an edge goes to the
    // nearest of middle and ends: {0, 0, 12} is 3 cm from the middle at z = 15 and 12 cm from a
    // corner, so it gives the midpoint, while nearEnd is 3 cm from the end and gives that vertex.
    // The last four rows go full circle, from a selection to geometry and back.
    const std::pair<Util::Geometry, Util::Selection> cases[] = {
        {MakeFace(in, Picked(block.Top())), Select(part, block.Top())},
        {MakeEdge(in, Picked(edge)), Select(part, edge)},
        {MakePoint(in, Picked(edge), {0, 0, 12}), MakeSmart<VYxEdgeMidpointSelection>(PickOf(part, edge))},
        {MakePoint(in, Picked(edge), nearEnd), new VYxVertexSelection(PickOf(part, edge, {}, nearEnd), kEnd)},
        {MakeCurve(in, {}, line), MakeSmart<KVxCurveSelection>(sketch.Sketch(), line, path)},
        {MakeVector(in, {}, part.XYPlane()), new KQxWorkPlaneNormalSelection(normal, path + normal->GetSceneNode())},
        {Util::MakeGeometryFromVertexSelection(corner.Get(), part.Part()), corner},
        {Util::MakeGeometryFromSketchMidPointSelection(middle.Get(), part.Part()), middle},
        {Util::MakeGeometryFromSketchPointSelection(end.Get(), part.Part()), end},
        {Util::MakeGeometryFromWorkpointSelection(center.Get(), part.Part()), center},
    };
    // The row number is printed on failure and counts from 0 in the order of the table.
    for (int row = 0; const auto& [geometry, expected] : cases) {
      const Util::Selection selection = Util::MakeReferenceSelection(geometry, Node(), path);
      // A null selection must be caught before IsEqual is called on it, so the order of the two
      // conditions matters.
      EXPECT_TRUE(selection && selection->IsEqual(*expected)) << row;
      ++row;
    }
    // A direction taken from an edge has no matching selection, unlike the plane normal in the
    // table, so the result is null.
    EXPECT_FALSE(Util::MakeReferenceSelection(MakeVector(in, Picked(edge)), Node(), path));
    EXPECT_EQ(Util::GetSketchFromSelection(end.Get()), sketch.Sketch());
  });
}

TEST_F(RequestUtil, GeometryIsMadeOnlyFromWhatLiesInTheComponent) {
  part.AddBlock();
  TestAssembly assembly;
  // The corner is picked through the occurrence, which is shifted by 100 in x.
  const auto corner = Select(assembly, part.VertexAt({10, 20, 30}), {assembly.Place(part, {100, 0, 0})});
  assembly.Edit([&] {
    const auto point = Util::MakeGeometryFromVertexSelection(corner.Get(), assembly.Component());
    // The point is expressed in the component that receives it: 10 + 100 gives 110 in the
    // assembly.
    EXPECT_THAT(ZObRef<WNxPoint3>::DynamicCast(point)->GetPoint(), IsPoint({110, 20, 30}));
  });
  // The corner doesn't lie in this unrelated part, so no geometry is made.
  EXPECT_FALSE(Util::MakeGeometryFromVertexSelection(corner.Get(), TestPart().Component()));

  std::vector<ZPxSceneDoc*> documents;
  Util::GetAllDependents(part, documents);
  Util::GetAllDependents(assembly, documents);
  // After both calls the list holds just the part, on which the assembly depends. Neither document
  // is listed as a dependent of itself.
  EXPECT_EQ(documents, std::vector{part.Doc()});
}

TEST(RequestUtilOrigins, AnOriginPickGivesThePointThatItSnappedTo) {
  TestPart part;
  const TestBlock block = part.AddBlock();
  const TestFeature hole = part.AddHole();
  TestPart slotted;
  // Block and cylinders form a slot-shaped plate: the block covers x from 0 to 10 and y from -2 to
  // 2, and a cylinder of radius 2 rounds off each end. The middle of its top face is {5, 0, 1}.
  slotted.AddBlock(10, 4, 1, {{0, -2, 0}});
  slotted.AddCylinder(2, 1);
  slotted.AddCylinder(2, 1, {{10, 0, 0}});
  // A block without a hole is needed for the centre pick, because the hole in the other part runs
  // through {5, 10, 30}, the centre of its top face.
  TestPart plain;
  const TestBlock lone = plain.AddBlock();
  const auto edge = [&](const OgmPoint3d& at) {
    return MakeSmart<KQxOriginEdgeSelection>(PickOf(part, part.EdgeAt({0, 0, 15})),
                                             KQxOriginPlacement{.pickPoint = at});
  };
  const auto face = [](const TestPart& in, const OQxFACE& of, const OgmPoint3d& at) {
    return MakeSmart<KQxOriginFaceSelection>(PickOf(in, of), KQxOriginPlacement{.pickPoint = at});
  };
  struct Case {
    // Held by reference, so the parts must outlive the table.
    const TestPart& in;
    SmartPtr<GJxSelection> pick;
    OgmPoint3d expected;
  };
  // The expected point equals the pick point in these rows. On the top face, {10, 10, 30} is the
  // middle of the edge at x = 10, which runs from y = 0 to 20.
  const Case cases[] = {
      {part, edge({0, 0, 12}), {0, 0, 12}},
      // At the middle of an edge of the face, at its centre, at the middle of a slot.
      {part, face(part, block.Top(), {10, 10, 30}), {10, 10, 30}},
      {plain, face(plain, lone.Top(), {5, 10, 30}), {5, 10, 30}},
      {slotted, face(slotted, slotted.FaceAt({5, 0, 1}), {5, 0, 1}), {5, 0, 1}},
      // An end of a hole.
      {part, face(part, hole.Side(), {5, 10, 30}), {5, 10, 30}},
  };
  for (int row = 0; const Case& each : cases) {
    SCOPED_TRACE(row++);
    each.in.Edit([&] {
      // The kind of pick decides which helper is called, as each of the two refuses the other
      // kind.
      const bool onEdge = SelectionCast<KQxOriginEdgeSelection>(each.pick.Get()) != nullptr;
      const auto made = onEdge ? Util::MakeGeometryFromOriginEdgeSelection(each.pick.Get(), each.in.Part())
                               : Util::MakeGeometryFromOriginFaceSelection(each.pick.Get(), each.in.Part(), false);
      const auto point = ZObRef<WNxPoint3>::DynamicCast(made);
      // Leaves the lambda but not the loop, so the remaining rows are still tried.
      ASSERT_TRUE(point);
      EXPECT_THAT(point->GetPoint(), IsPoint(each.expected));
    });
  }

  part.Edit([&] {
    // The pick is on the edge at x = 10 but away from its middle at y = 10. That doesn't matter
    // here, since passing true asks for the whole plane and not for a snapped point.
    const auto top = face(part, block.Top(), {10, 7, 30});
    const auto whole =
        ZObRef<WNxPlane>::DynamicCast(Util::MakeGeometryFromOriginFaceSelection(top.Get(), part.Part(), true));
    ASSERT_TRUE(whole);
    // The top face lies at z = 30, so a point of that height has distance zero, whichever way the
    // plane's normal points.
    EXPECT_NEAR(whole->GetPlane().signedDistanceTo({0, 0, 30}), 0, 1e-9);
    // Inside a flat face, snapped to nothing; and picks of another kind.
    EXPECT_FALSE(
        Util::MakeGeometryFromOriginFaceSelection(face(part, block.Top(), {2, 2, 30}).Get(), part.Part(), false));
    EXPECT_FALSE(Util::MakeGeometryFromOriginFaceSelection(Select(part, block.Top()).Get(), part.Part(), true));
    EXPECT_FALSE(Util::MakeGeometryFromOriginEdgeSelection(top.Get(), part.Part()));
    EXPECT_FALSE(Util::MakeGeometryFromOriginEdgeSelection(nullptr, part.Part()));
  });
  // Not in the component.
  EXPECT_FALSE(Util::MakeGeometryFromOriginEdgeSelection(edge({0, 0, 12}).Get(), plain.Part()));
}

TEST_F(RequestUtil, ValuesAreCheckedAndCompared) {
  // The number without a unit still makes a valid length together with the inches.
  EXPECT_TRUE(Util::IsValueValid(part, u"2 in + 3", Util::Quantity::kLength));
  EXPECT_FALSE(Util::IsValueValid(part, u"2 in", Util::Quantity::kAngle));

  Util::NamedValues delta;
  EXPECT_FALSE(Util::QMTDataDelta({}, {{u"a", u"1"}}, delta));
  // An unchanged value is reported as "N/C" and a new name with its value, while b, which is
  // missing from the second set, doesn't appear at all.
  EXPECT_TRUE(Util::QMTDataDelta({{u"a", u"1"}, {u"b", u"2"}}, {{u"a", u"1"}, {u"c", u"2"}}, delta));
  EXPECT_EQ(delta, (Util::NamedValues{{u"a", u"N/C"}, {u"c", u"2"}}));
}

TEST_F(RequestUtil, APlaneAtAnAngleNeedsAHealthyLine) {
  const TestBlock block = part.AddBlock();
  JTxPlaneFromLinePlaneAngleReq request(part.Part(), u"30 deg");
  request.SetInputPlane(part.XYPlane());
  // The edge runs along x at y = 0 and z = 0, so it lies in the input plane and the new plane can
  // turn about it.
  request.SetInputLine(block.Body(), part.EdgeAt({5, 0, 0}));
  // Stays in force to the end of the scope and must come before Run, so that the request isn't
  // written to the transcript.
  const ZPxSuspendTranscriptWrites unrecorded;
  ASSERT_OK(part.Run(request));
  EXPECT_TRUE(KQxGeomUtil::IsWorkPlaneCanEditedInDMUI(request.GetPlane()));
  EXPECT_TRUE(KQxGeomUtil::AreReferencesHealthyForPartWorkPlane(request.GetPlane()));
  // An origin plane is no plane that the user defined by references, so it can't be edited.
  EXPECT_FALSE(KQxGeomUtil::IsWorkPlaneCanEditedInDMUI(part.XYPlane()));

  // Marks the line behind the plane's constraint as sick. The plane was found healthy just before,
  // so the change in the answer comes from this line.
  ZObRef<WNxLinePlaneAnglePlane>::DynamicCast(request.GetPlane()->GetDefiningConstraint())->GetRefLine()->SetSick();
  EXPECT_FALSE(KQxGeomUtil::AreReferencesHealthyForPartWorkPlane(request.GetPlane()));
}

}  // namespace
