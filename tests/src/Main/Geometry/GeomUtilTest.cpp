/*
 * Checks the conversion between picks and stored geometry in both directions. A pick on a part,
 * sketch, mesh or interface glyph goes through KQxGeomUtil::MakeGeometry inside an edit of the
 * part. In many tests the result is then handed to MakeSelection with a scene path, to see that a
 * selection of the expected kind or entity comes back. The block used here spans 10 by 20 by 30
 * from the origin, and many expected coordinates follow from those sizes. Further tests cover
 * vectors in assemblies, projected sketch curves, edge chains, and faces and edges fitted to mesh
 * facets.
 */
#include "app/Requests/KestraleModelRequests.h"
#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Kernel/Selection/WNxMeshNZxObject.h"
#include "host/Kernel/Sketch/WNxSketchReferences.h"
#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxGroupSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestMesh.h"
#include "tests/Support/TestMeshBlock.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

// Fixture for picks on a single block. Make turns a selection into geometry and Rebuilt turns
// geometry into a selection, so a test can compare what went in with what comes out.
class GeomUtil : public testing::Test {
 protected:
  // The geometry is made inside an edit of the part and carried out through the captured
  // reference. The result is null when MakeGeometry yields nothing, which some tests expect, so it
  // has to be tested before it is used.
  ZObRef<WNxGeometry3> Make(const SmartPtr<GJxSelection>& selection) {
    ZObRef<WNxGeometry3> made;
    part.Edit([&] { made = KQxGeomUtil::MakeGeometry(part.Component(), selection, {}); });
    return made;
  }
  /// The selection made again from the geometry, as the part shows it now.
  SmartPtr<GJxSelection> Rebuilt(const ZObRef<WNxGeometry3>& geometry) const {
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one. After a path that was not found the helper therefore carries on, and the result
    // of MakeSelection is not looked at here: callers must test the returned pointer for null.
    GJxScenePath path;
    EXPECT_TRUE(KQxGeomUtil::GetScenePathToComponent(geometry, part, part, path));
    SmartPtr<GJxSelection> selection;
    KQxGeomUtil::MakeSelection(part.Fragment(), geometry, selection, path);
    return selection;
  }

  // Declared before the block, because members are initialized in order and the block's
  // initializer calls part.AddBlock().
  TestPart part;
  TestBlock block = part.AddBlock();
};

// The same plane object is read three times: at the first height of 30, after a request sets 40
// cm, and after an undo. It is never made again, so the test shows that stored geometry stays tied
// to the face and moves with it. The selection rebuilt from it must follow as well.
TEST_F(GeomUtil, GeometryOfTheTopFaceFollowsTheHeight) {
  const auto plane = ZObRef<WNxPlane>::DynamicCast(Make(Select(part, block.Top())));
  ASSERT_TRUE(plane);
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 30}, {0, 0, 1}));

  ExpectRoundTrip(part, VYxSetDimensionRequest(block.height->GetName(), u"40 cm"));
  // Both ways of reading the height are checked: the rebuilt selection must lead to the face of
  // the block, whose own plane is now at z = 40, and the stored plane must agree with it.
  const SmartPtr<VYxFaceSelection> face = SelectionCast<VYxFaceSelection>(Rebuilt(plane).Get());
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Face(), block.Top());
  EXPECT_THAT(oqx::plane_point(face->Face()).z, testing::DoubleNear(40, 1e-9));
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 40}, {0, 0, 1}));

  // Undo takes back the height request only. The plane was made in an earlier edit, so it still
  // exists and must report z = 30 again.
  TestDocument::Undo();
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 30}, {0, 0, 1}));
  const SmartPtr<VYxFaceSelection> before = SelectionCast<VYxFaceSelection>(Rebuilt(plane).Get());
  ASSERT_TRUE(before);
  EXPECT_THAT(oqx::plane_point(before->Face()).z, testing::DoubleNear(30, 1e-9));
}

// One edge is picked in several ways, as itself, as a direction, as its midpoint and as its end
// vertex, so the entity alone cannot tell the rebuilt selections apart. The geometry has to carry
// enough to give back the kind that was picked.
TEST_F(GeomUtil, EachPickGivesBackItsOwnKind) {
  const OQxEDGE edge = part.EdgeAt({10, 10, 30});
  const auto along = MakeSmart<VYxEdgeVectorSelection>(PickOf(part, edge));
  const auto middle = MakeSmart<VYxEdgeMidpointSelection>(PickOf(part, edge));
  const auto normal = MakeSmart<VYxFaceNormalSelection>(PickOf(part, block.Front()));
  // Pairs a pick with the selection type expected after the round trip. The two vertex rows differ
  // in how the vertex is named, directly or as the end of an edge, yet both must come back as a
  // VYxVertexSelection.
  struct Case {
    SmartPtr<GJxSelection> picked;
    uint32_t rebuiltKind;
  } const cases[] = {
      {Select(part, edge), VYxEdgeSelection::SelectionTypeID()},
      {along, VYxEdgeVectorSelection::SelectionTypeID()},
      {middle, VYxEdgeMidpointSelection::SelectionTypeID()},
      {normal, VYxFaceNormalSelection::SelectionTypeID()},
      {Select(part, part.VertexAt({10, 20, 30})), VYxVertexSelection::SelectionTypeID()},
      {MakeSmart<VYxVertexSelection>(PickOf(part, edge), VYxVertexSelection::EWhichVertex::kEnd),
       VYxVertexSelection::SelectionTypeID()},
  };
  // The type of the pick is added to each message, because the assertions are shared by all rows
  // and would not otherwise show which one failed.
  for (const auto& [picked, kind] : cases) {
    const auto geometry = Make(picked);
    ASSERT_TRUE(geometry) << picked->GetSelectionType();
    const auto rebuilt = Rebuilt(geometry);
    ASSERT_TRUE(rebuilt) << picked->GetSelectionType();
    EXPECT_EQ(rebuilt->GetSelectionType(), kind) << picked->GetSelectionType();
  }
}

// Make always passes the component of the part, so the case of a null component calls MakeGeometry
// directly. Each call lacks just one of the two inputs, which shows that either one missing is
// enough to get null.
TEST_F(GeomUtil, NothingIsMadeWithoutASelectionOrAComponent) {
  EXPECT_FALSE(Make(nullptr));
  ZObRef<WNxGeometry3> made;
  part.Edit([&] { made = KQxGeomUtil::MakeGeometry(nullptr, Select(part, block.Top()), {}); });
  EXPECT_FALSE(made);
}

// The plane is made from a valid pick, so the empty path is the only thing left that can make
// MakeSelection fail. The output pointer must still be null afterwards.
TEST_F(GeomUtil, AnEmptyPathGivesNoSelection) {
  const auto plane = Make(Select(part, block.Top()));
  SmartPtr<GJxSelection> selection;
  EXPECT_FALSE(KQxGeomUtil::MakeSelection(part.Fragment(), plane, selection, GJxScenePath()));
  EXPECT_FALSE(selection);
}

// Uses the overload of MakeSelection that fills an NZxPathedObject and a hint instead of a
// selection. The midpoint and the direction come from the same edge, so the hint is what
// distinguishes them: kPoint for one and kDirection for the other, while a whole face gives
// kEntity.
TEST_F(GeomUtil, AStoredTargetSaysWhatOfTheEntityTheGeometryStandsFor) {
  using Hint = WNxAssyTypes::WNxAssyGeomTypeHint;
  const OQxEDGE edge = part.EdgeAt({10, 10, 30});
  struct Case {
    SmartPtr<GJxSelection> picked;
    Hint hint;
  } const cases[] = {
      {Select(part, block.Top()), Hint::kEntity},
      {MakeSmart<VYxEdgeMidpointSelection>(PickOf(part, edge)), Hint::kPoint},
      {MakeSmart<VYxEdgeVectorSelection>(PickOf(part, edge)), Hint::kDirection},
  };
  for (const auto& [picked, expected] : cases) {
    const auto geometry = Make(picked);
    NZxPathedObject target;
    // Starts as a cast of -1 instead of a named hint, so that the comparison below rests on what
    // the call writes.
    auto hint = static_cast<Hint>(-1);
    ASSERT_TRUE(KQxGeomUtil::MakeSelection(geometry, part, part, target, hint)) << picked->GetSelectionType();
    EXPECT_EQ(hint, expected) << picked->GetSelectionType();
    EXPECT_FALSE(target.IsNull());
  }
}

// The way back from a vector leads to the entity and not to the pick: a VYxFaceNormalSelection
// goes in, and the set receives one VYxFaceSelection of the same face.
TEST_F(GeomUtil, ADirectionGivesBackTheFaceItWasTakenFrom) {
  const auto normal =
      ZObRef<WNxVector3>::DynamicCast(Make(MakeSmart<VYxFaceNormalSelection>(PickOf(part, block.Top()))));
  ASSERT_TRUE(normal);
  auto selections = MakeSmart<ZPxSelectionSet>();
  ASSERT_TRUE(KQxGeomUtil::MakeSelectionFromVector3(
      part, part.Component(), ZObRef<KQxComponentNode>::DynamicCast(part->GetSceneRoot()),
      GJxScenePath{part->GetSceneRoot()}, normal, part.Fragment(), selections));
  ASSERT_EQ(selections->Count(), 1u);
  // The cast gives a plain pointer into the selection set, so the set has to stay alive for as
  // long as the face selection is read.
  const auto* const face = SelectionCast<VYxFaceSelection>(selections->GetSelections().front());
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Face(), block.Top());
}

// An interface is defined on the top plane and then picked by its id through a glyph. The geometry
// made from the glyph has the plane of the top, but rebuilding it must lead to the interface with
// the same id and not to the face.
TEST_F(GeomUtil, TheGlyphOfAnInterfaceGivesACopyOfItsGeometry) {
  const WNxInterfaceId id{HBxGUID::FromName("Peg")};
  ZObRef<WNxGeometry3> top;
  // The plane and the interface that refers to it are made in one edit, the plane first, since the
  // definition takes it as an argument.
  part.Edit([&] {
    top = KQxGeomUtil::MakeGeometry(part.Component(), Select(part, block.Top()), {});
    part.Fragment()->New<WNxCompInterfaceDef>(id, 0, OgmPoint3d(5, 10, 30), top);
  });
  const auto glyph = MakeSmart<KQxCompInterfaceSelection>(id, GJxScenePath{part->GetSceneRoot()}, OgmPoint3d());
  const auto copy = ZObRef<WNxPlane>::DynamicCast(Make(glyph));
  ASSERT_TRUE(copy);
  EXPECT_THAT(copy->GetPlane(), IsPlane({0, 0, 30}, {0, 0, 1}));
  const auto rebuilt = Rebuilt(copy);
  // The plain pointer does not own the selection; rebuilt is kept in a variable so that it lives
  // until the id has been read.
  const auto* const again = SelectionCast<KQxCompInterfaceSelection>(rebuilt);
  ASSERT_TRUE(again);
  WNxInterfaceId found;
  EXPECT_TRUE(again->GetInterfaceId(found));
  EXPECT_EQ(found, id);
}

// Adds a line from (0, 0) to (4, 0) and a circle about (10, 0) to the sketch of the base fixture.
// The node comes last because members are initialized in order, so the sketch already has both
// curves when its graphics are added.
struct SketchGeometry : SketchedPart {
  ZObRef<WNxLine2> line = sketch.Line({0, 0}, {4, 0});
  ZObRef<WNxArc2> circle = sketch.Circle({10, 0}, 2);
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
};

// A line and a circle are each picked as a sketch curve or a direction, and every pick must come
// back with its own selection type. The normal and the axis of the one circle are separate rows,
// 433 and 432, so mixing them up would fail the test.
TEST_F(SketchGeometry, TheDirectionsOfCurvesAreFoundAgain) {
  const GJxScenePath path{root};
  struct Case {
    SmartPtr<GJxSelection> picked;
    uint32_t kind;
  } const cases[] = {
      {MakeSmart<KVxLineVectorSelection>(sketch.Sketch(), WNxSketchOccGeom(line), path), 447},
      {MakeSmart<KVxCircleNormalSelection>(sketch.Sketch(), WNxSketchOccGeom(circle), path), 433},
      {MakeSmart<KVxCircleAxisSelection>(sketch.Sketch(), WNxSketchOccGeom(circle), path), 432},
      {MakeSmart<KVxCurveSelection>(sketch.Sketch(), WNxSketchOccGeom(line), path), 438},
  };
  for (const auto& [picked, kind] : cases) {
    ZObRef<WNxGeometry3> made;
    part.Edit([&] { made = KQxGeomUtil::MakeGeometry(part.Component(), picked, {}); });
    ASSERT_TRUE(made) << kind;
    SmartPtr<GJxSelection> rebuilt;
    // The same path that was given to the pick is passed in here, as the geometry is turned back
    // into a selection under that root.
    ASSERT_TRUE(KQxGeomUtil::MakeSelection(part.Fragment(), made, rebuilt, path)) << kind;
    EXPECT_EQ(rebuilt->GetSelectionType(), kind);
  }
}

// The line is projected into a second sketch on the plane z = 5, which gives it a shadow there.
// Both ends of that link count as projected, while the circle, which was left out of the
// projection, and a null pointer do not.
TEST_F(SketchGeometry, GeometryDrivenFromOutsideItsSketchIsProjected) {
  const TestSketch other(part.Fragment(), OgmPlane({0, 0, 5}, OgmVector3d::kZAxis));
  ASSERT_OK(part.Fragment()->New<WNxReferenceSketchGeomId>(WNxSketchOccGeom(line))->ProjectInto(other.Sketch()));
  // Reads the first line of the other sketch, which is the projected one, since nothing else was
  // drawn there. The call to at would throw if the projection had added no line.
  const auto shadow = other->GetGeometries<WNxLine2>().at(0);
  EXPECT_TRUE(KQxGeomUtil::IsProjectedGeometry(shadow));
  // The source of a shadow in another sketch counts as well.
  EXPECT_TRUE(KQxGeomUtil::IsProjectedGeometry(line));
  EXPECT_FALSE(KQxGeomUtil::IsProjectedGeometry(circle));
  EXPECT_FALSE(KQxGeomUtil::IsProjectedGeometry(nullptr));
}

// For a placed block the pick alone does not decide what is made; the layout type passed to
// MakeGeometry does too. With -1 nothing is made. With 0 and 3 a plane or a vector is made, and
// either one must lead back to the same instance path.
TEST_F(SketchGeometry, APlacedBlockGivesWhatItsConstraintNeeds) {
  TestSketch::Block block = sketch.NewBlock();
  block.Line({0, 0}, {1, 0});
  const auto instance = sketch.Instance(block.Definition(), OgmMatrix2d::translation({3, 0}));
  const auto picked = MakeSmart<KQxSketchRigidSetInstSelection>(WNxOccurrencePath(), WNxSketchOccPath({instance}));
  const auto make = [&](int32_t layoutType) {
    ZObRef<WNxGeometry3> made;
    part.Edit([&] { made = KQxGeomUtil::MakeGeometry(part.Component(), picked, {}, layoutType); });
    return made;
  };
  EXPECT_FALSE(make(-1));
  // Both results are made before the first pass of the loop, so the second edit is already done
  // when the first geometry is turned back into a selection.
  for (const auto& made : {make(0), make(3)}) {
    ASSERT_TRUE(ZObRef<WNxPlane>::DynamicCast(made) || ZObRef<WNxVector3>::DynamicCast(made));
    SmartPtr<GJxSelection> rebuilt;
    ASSERT_TRUE(KQxGeomUtil::MakeSelection(part.Fragment(), made, rebuilt, GJxScenePath{root}));
    const auto* const again = SelectionCast<KQxSketchRigidSetInstSelection>(rebuilt);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetInstancePath(), WNxSketchOccPath({instance}));
  }
}

// The part is placed at (100, 0, 0), and a vector is made in the assembly from the part's Z axis
// by way of that occurrence. The selection found again must name both the work axis and the
// occurrence; the axis alone would not say where in the assembly it is.
TEST(VectorInAssembly, GivesTheWorkAxisOfTheOccurrenceItWasTakenFrom) {
  TestPart part;
  TestAssembly assembly;
  const auto instance = assembly.Place(part, {100, 0, 0});
  ZObRef<WNxVector3> along;
  assembly.Edit([&] { along = WNxGeomUtil::MakeVector(assembly.Fragment(), {instance}, part.ZAxis()); });
  ASSERT_TRUE(along);
  auto selections = MakeSmart<ZPxSelectionSet>();
  // No component node is passed here, unlike in the test on a part; the scene path starts at the
  // root of the assembly.
  ASSERT_TRUE(KQxGeomUtil::MakeSelectionFromVector3(assembly, assembly.Component(), nullptr,
                                                    GJxScenePath{assembly->GetSceneRoot()}, along, assembly.Fragment(),
                                                    selections));
  const auto* const axis = SelectionCast<KQxWorkaxisSelection>(selections->GetSelections().front());
  ASSERT_TRUE(axis);
  EXPECT_EQ(axis->GetWorkaxis(), part.ZAxis());
  // Applying the component transform of the path to the origin gives (100, 0, 0), the offset at
  // which the part was placed. A path that stopped at the assembly root would lose that offset.
  EXPECT_THAT(KQxWorkFeatureSelection::ComponentXformOf(axis->GetPath()) * OgmPoint3d(), IsPoint(100, 0, 0));
}

TEST(EdgeChain, AnEdgeRunsAlongItsChainWhenItMeetsItsNeighbourWithTheRightEnd) {
  TestPart part;
  part.AddBlock();
  // The two edges meet at the corner (10, 0, 0): the bottom one lies on the x axis, and the side
  // one runs along y at x = 10.
  const OQxEDGE bottom = part.EdgeAt({5, 0, 0}), side = part.EdgeAt({10, 10, 0});
  const std::vector<OQxEDGE> chain{bottom, side};
  // The direction of an edge is up to the modeler, so the expected answer is worked out and not
  // written as a constant. If bottom runs from (0, 0, 0) to (10, 0, 0), its end is the shared
  // corner and along is true; if it runs the other way, its start is shared and along is false.
  const bool along = oqx::get_end_vertex(bottom) == oqx::get_start_vertex(side) ||
                     oqx::get_end_vertex(bottom) == oqx::get_end_vertex(side);
  EXPECT_EQ(KQxGeomUtil::IsEdgeDirectionSameAsEdgeChain(chain, {}, bottom), along);
  // The edge at (0, 0, 15) is not in the chain, and the answer is still true. An empty chain gives
  // false, so the two cases must not be treated alike.
  EXPECT_TRUE(KQxGeomUtil::IsEdgeDirectionSameAsEdgeChain(chain, {}, part.EdgeAt({0, 0, 15})));
  EXPECT_FALSE(KQxGeomUtil::IsEdgeDirectionSameAsEdgeChain({}, {}, bottom));
  // An edge alone in its chain has no neighbour to be compared with. The direction given for it in
  // the second argument then decides, here false; with none given the answer is true.
  EXPECT_FALSE(KQxGeomUtil::IsEdgeDirectionSameAsEdgeChain({bottom}, {{bottom, false}}, bottom));
  EXPECT_TRUE(KQxGeomUtil::IsEdgeDirectionSameAsEdgeChain({bottom}, {}, bottom));
}

TEST(GeomUtilMesh, AStoredMeshPickGivesTheFaceAndTheEdgeFittedToItsFacets) {
  TestPart part;
  part.AddBlock();
  ZObRef<WNxMeshBody> mesh;
  part.Edit([&] { mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1)); });
  // Keeps the last facet whose normal points up. A flat top can consist of several triangles, and
  // any of them serves as a seed for the whole face.
  uint32_t top = 0;
  for (uint32_t facet = 0; facet < mesh->GetMeshData().TriangleCount(); ++facet)
    if (OQxMeshUtil::GetNormal(mesh->GetMeshData(), facet).z > 0.5) top = facet;
  // Builds a stored face pick at (2, 3, 30) from a body and seed facets. The tests below vary only
  // these two, so a null result can be put down to the missing body, the missing seeds or a seed
  // out of range.
  const auto stored = [&](ZObRef<WNxMeshBody> body, std::vector<uint32_t> seeds) {
    return NZxPathedObject(SmartPtr<NZxObject>(MakeSmart<WNxMeshNZxObject>(
        body, std::move(seeds), OgmPoint3d(2, 3, 30), 1e-3, WNxMeshNZxObject::kMeshFaceObjectType)));
  };

  const OQxFACE face = KQxGeomUtil::GetFaceFromNZxPathedObject(stored(mesh, {top}));
  ASSERT_TRUE(face);
  EXPECT_THAT(oqx::plane_normal(face), IsVector(0, 0, 1));
  EXPECT_FALSE(KQxGeomUtil::GetFaceFromNZxPathedObject(stored({}, {top})));
  EXPECT_FALSE(KQxGeomUtil::GetFaceFromNZxPathedObject(stored(mesh, {})));
  // Facets that the mesh does not have fit nothing.
  EXPECT_FALSE(KQxGeomUtil::GetFaceFromNZxPathedObject(stored(mesh, {99999})));
  // One seed outside the mesh is enough to get no edge, even though the other seed is valid.
  EXPECT_FALSE(KQxGeomUtil::GetEdgeFromNZxPathedObject(stored(mesh, {99999, top})));
  EXPECT_FALSE(KQxGeomUtil::GetFaceFromNZxPathedObject(NZxPathedObject()));

  // The edge is that of the top face nearest to the pick point.
  const auto edge = oqx::make_line(KQxGeomUtil::GetEdgeFromNZxPathedObject(stored(mesh, {top})));
  ASSERT_TRUE(edge);
  // The pick at (2, 3) is 2 away from the edge x = 0, 3 from y = 0, 8 from x = 10 and 17 from y =
  // 20, so the edge along y at x = 0 is expected. Its sense is left open, hence the two
  // directions.
  EXPECT_THAT(*edge,
              testing::AnyOf(IsLine({0, 0, 30}, OgmVector3d(0, 1, 0)), IsLine({0, 0, 30}, OgmVector3d(0, -1, 0))));
  EXPECT_FALSE(KQxGeomUtil::GetEdgeFromNZxPathedObject(stored({}, {top})));
  EXPECT_FALSE(KQxGeomUtil::GetEdgeFromNZxPathedObject(stored(mesh, {})));
}

// The top of a mesh of the block gives a plane on its facets, and a corner of the mesh a point there.
TEST(GeomUtilMesh, APickedFaceOrVertexOfAMeshGivesGeometryOnTheMeshBody) {
  TestPart part;
  part.AddBlock();
  const TestMesh mesh(part);
  ASSERT_TRUE(mesh.node);
  const auto& node = mesh.node;
  const uint32_t top = mesh.FacetFacing(OgmVector3d::kZAxis);
  const GJxScenePath path = mesh.Path();
  const auto make = [&](const SmartPtr<GJxSelection>& selection) {
    ZObRef<WNxGeometry3> made;
    part.Edit([&] { made = KQxGeomUtil::MakeGeometry(part.Component(), selection, {}); });
    return made;
  };

  // A single seed facet stands for the face. The plane is expected at the height of the facets, z
  // = 30, although it is made from the mesh and not from the block.
  const auto plane = ZObRef<WNxPlane>::DynamicCast(make(MakeSmart<KQxMeshFaceSelection>(
      node, std::vector<uint32_t>{top}, path, OgmPoint3d(2, 3, 30), 1e-3, OgmPoint3d(), OgmVector3d(), BBox())));
  ASSERT_TRUE(plane);
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 30}, OgmVector3d::kZAxis));

  // This vertex is given by its position alone, without seeds, and the position comes back
  // unchanged.
  const auto point = ZObRef<WNxPoint3>::DynamicCast(
      make(MakeSmart<KQxMeshVertexSelection>(node, OgmPoint3d(10, 20, 30), path, BBox())));
  ASSERT_TRUE(point);
  EXPECT_THAT(point->GetPoint(), IsPoint(10, 20, 30));

  // A vertex from seeds is the corner of the seeds nearest to the pick.
  const auto corner = ZObRef<WNxPoint3>::DynamicCast(make(
      MakeSmart<KQxMeshVertexSelection>(node, std::vector<uint32_t>{top}, path, OgmPoint3d(10, 20, 31), 1e-3, BBox())));
  ASSERT_TRUE(corner);
  EXPECT_THAT(corner->GetPoint(), IsPoint(10, 20, 30));

  // A face that fits nothing gives nothing, and so does a vertex whose seeds fit none.
  EXPECT_FALSE(make(MakeSmart<KQxMeshFaceSelection>(node, std::vector<uint32_t>{99}, path, OgmPoint3d(), 1e-3,
                                                    OgmPoint3d(), OgmVector3d(), BBox())));
  EXPECT_FALSE(
      make(MakeSmart<KQxMeshVertexSelection>(node, std::vector<uint32_t>{99}, path, OgmPoint3d(), 1e-3, BBox())));
}

// Each pick on an edge, or on what was found of a face, of a mesh gives its geometry on the mesh body; one that the
// edge or face cannot give gives nothing.
TEST(GeomUtilMesh, PicksOnTheEdgesAndFacesOfAMeshGiveTheirCurvesAxesDirectionsAndPoints) {
  TestMeshPart mesh;
  mesh.part.AddBlock();
  mesh.AddMesh();
  ASSERT_TRUE(mesh.node);
  const auto& node = mesh.node;
  const GJxScenePath& path = mesh.path;
  // These curves are handed to the picks directly. The line follows an edge of the top, but the
  // plain block has no circular edge, so the results for the circle come from the curve that the
  // selection carries and not from the mesh.
  const OgmLineSeg3d line(OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30));
  const OgmCircArc3d circle(OgmPoint3d(5, 5, 30), OgmVector3d::kZAxis, 2);
  OQxMeshData top;
  // The temporary selection serves only to collect the facets of the top face in top, which the
  // face picks further down take instead of seeds.
  MakeSmart<KQxMeshFaceSelection>(node, std::vector<uint32_t>{mesh.FacetFacing(OgmVector3d::kZAxis)}, path,
                                  OgmPoint3d(2, 3, 30), 1e-3, OgmPoint3d(), OgmVector3d(), BBox())
      ->GetFaceMeshData(top);
  ASSERT_GT(top.TriangleCount(), 0u);
  const auto make = [&](const SmartPtr<GJxSelection>& selection) {
    ZObRef<WNxGeometry3> made;
    mesh.part.Edit([&] { made = KQxGeomUtil::MakeGeometry(mesh.part.Component(), selection, {}); });
    return made;
  };
  // This helper and the two after it return nothing both when no geometry was made and when it is
  // of another class, so a single check of the result covers both.
  const auto pointOf = [&](const SmartPtr<GJxSelection>& selection) {
    const auto point = ZObRef<WNxPoint3>::DynamicCast(make(selection));
    return point ? std::optional(point->GetPoint()) : std::nullopt;
  };
  const auto lineOf = [&](const SmartPtr<GJxSelection>& selection) {
    const auto made = ZObRef<WNxLine3>::DynamicCast(make(selection));
    return made ? std::optional(made->GetLine3()) : std::nullopt;
  };
  const auto vectorOf = [&](const SmartPtr<GJxSelection>& selection) {
    const auto made = ZObRef<WNxVector3>::DynamicCast(make(selection));
    return made ? std::optional(made->GetVector()) : std::nullopt;
  };

  const auto straight = lineOf(MakeSmart<KQxMeshEdgeSelection>(node, line, path, BBox()));
  ASSERT_TRUE(straight);
  EXPECT_THAT(*straight, IsLine({0, 0, 30}, OgmVector3d(1, 0, 0)));
  // A plain edge pick is kept as a line only; the same pick with a circle gives nothing.
  EXPECT_FALSE(make(MakeSmart<KQxMeshEdgeSelection>(node, circle, path, BBox())));

  const auto centre = pointOf(MakeSmart<KQxMeshEdgeCenterPointSelection>(node, circle, path, OgmPoint3d(), BBox()));
  ASSERT_TRUE(centre);
  EXPECT_THAT(*centre, IsPoint(5, 5, 30));
  EXPECT_FALSE(make(MakeSmart<KQxMeshEdgeCenterPointSelection>(node, line, path, OgmPoint3d(), BBox())));

  const auto middle = pointOf(MakeSmart<KQxMeshEdgeMidPointSelection>(node, line, path));
  ASSERT_TRUE(middle);
  // Halfway between x = 0 and x = 10 gives x = 5, with y and z unchanged.
  EXPECT_THAT(*middle, IsPoint(5, 0, 30));

  const auto axis = lineOf(MakeSmart<KQxMeshEdgeCircleAxisSelection>(node, circle, path, OgmPoint3d(), BBox()));
  ASSERT_TRUE(axis);
  EXPECT_THAT(*axis, IsLine({5, 5, 30}, OgmVector3d::kZAxis));

  const auto along =
      vectorOf(MakeSmart<KQxMeshEdgeVectorSelection>(node, line, path, OgmPoint3d(), BBox(), OQxGeometryType::kLine));
  ASSERT_TRUE(along);
  EXPECT_THAT(*along, IsVector(1, 0, 0));

  // Although the pick is for an axis direction, what is made is a WNxCircle3 and not a WNxVector3,
  // so vectorOf would return nothing here.
  const auto round = ZObRef<WNxCircle3>::DynamicCast(make(
      MakeSmart<KQxMeshEdgeAxisVectorSelection>(node, circle, path, OgmPoint3d(), BBox(), OQxGeometryType::kCircle)));
  ASSERT_TRUE(round);
  EXPECT_THAT(round->GetOgmCenter(), IsPoint(5, 5, 30));

  const auto normalPick = MakeSmart<KQxMeshFaceNormalSelection>(node, top, path, OgmPoint3d(2, 3, 30), BBox(),
                                                                OgmPoint3d(), OQxGeometryType::kPlane);
  normalPick->SetVector(OgmVector3d::kZAxis);
  const auto normal = vectorOf(normalPick);
  ASSERT_TRUE(normal);
  EXPECT_THAT(*normal, IsVector(0, 0, 1));

  // What was found of a face of revolution: its axis, its direction and its centre.
  const auto faceAxis =
      lineOf(MakeSmart<KQxMeshAxisSelection>(node, top, path, OgmPoint3d(2, 3, 30), OgmPoint3d(), OgmVector3d(), BBox(),
                                             OgmVector3d::kXAxis, OgmPoint3d(5, 10, 15), OQxGeometryType::kCylinder));
  // The facets passed in belong to the flat top at z = 30, yet the axis passes through (5, 10, 15)
  // along x. The result follows the axis given to the selection, not one computed from the facets.
  ASSERT_TRUE(faceAxis);
  EXPECT_THAT(*faceAxis, IsLine({5, 10, 15}, OgmVector3d::kXAxis));
  const auto axisPick =
      MakeSmart<KQxMeshAxisVectorSelection>(node, top, path, OgmPoint3d(2, 3, 30), BBox(), OQxGeometryType::kCylinder);
  // Until SetAxis is called this pick has no direction to give, so nothing is made. The same
  // object works once the axis has been set.
  EXPECT_FALSE(make(axisPick));
  axisPick->SetAxis(OgmPoint3d(5, 10, 15), OgmVector3d::kYAxis);
  const auto faceDirection = vectorOf(axisPick);
  ASSERT_TRUE(faceDirection);
  EXPECT_THAT(*faceDirection, IsVector(0, 1, 0));
  const auto faceCentre =
      pointOf(MakeSmart<KQxMeshCenterPointSelection>(node, top, path, OgmPoint3d(2, 3, 30), OgmPoint3d(), OgmVector3d(),
                                                     BBox(), OgmPoint3d(5, 10, 15), OQxGeometryType::kSphere));
  ASSERT_TRUE(faceCentre);
  EXPECT_THAT(*faceCentre, IsPoint(5, 10, 15));
}

}  // namespace
