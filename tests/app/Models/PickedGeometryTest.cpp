/*
 * Checks the helpers that turn a picked face, edge, vertex or sketch curve into geometry that
 * keeps following its source. The fixture supplies a block with a hole; tests pick from it, create
 * geometry in the part or in an assembly that holds it, then change the block's height and compare
 * positions. Wrong picks must yield nothing and leave no nodes behind, and picking through an
 * occurrence must leave the part's database unchanged.
 */
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxGeometryCopy.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Sketch/WNxSketchBuilder.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Modeler/oqxTopology.h"
#include "tests/Support/ExpectOk.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"

namespace {

using namespace WNxGeomUtil;

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

struct PickedGeometry : testing::Test {
  // The empty path means that the entity is picked in the part itself and not through an
  // occurrence.
  auto Pick(const auto& entity) const { return Picked({}, part.Part(), entity); }

  // Members are initialized in the order of declaration, and the three below call into part, so it
  // has to stay first. The block must come before the hole that cuts it.
  TestPart part;
  TestBlock block = part.AddBlock();
  TestFeature hole = part.AddHole();
  ZObRef<WNxFragment> fragment = part.Fragment();
};

TEST_F(PickedGeometry, IsComputedAtOnceAndFollowsTheBody) {
  const auto rim = Pick(part.EdgeAt({7, 10, 30})), upright = Pick(part.EdgeAt({10, 20, 15}));
  const auto top = ZObRef<WNxPlane>::DynamicCast(MakeFace(fragment, Pick(block.Top())));
  const auto circle = ZObRef<WNxCircle3>::DynamicCast(MakeEdge(fragment, rim));
  ASSERT_TRUE(top && circle);
  // The helper picks the kind of identifier from the shape: a cylinder for the hole's side, a line
  // for a straight edge.
  EXPECT_TRUE(MakeFace(fragment, Pick(hole.Side()))->GetDefiningConstraint().IsExactly<WNxFaceCylinderId>());
  EXPECT_TRUE(MakeEdge(fragment, upright)->GetDefiningConstraint().IsExactly<WNxEdgeLineId>());
  const auto center = MakeCenterPoint(fragment, rim);
  const auto third = MakePoint(fragment, upright, {10, 20, 10});
  const auto corner = MakePoint(fragment, Pick(part.VertexAt({10, 0, 30})));
  const auto middle = MakePoint(fragment, Pick(oqx::get_all_loops(block.Left()).front()));
  // No update comes before these checks, so the helpers must have computed the geometry
  // themselves.
  EXPECT_THAT(top->GetPlane(), IsPlane({0, 0, 30}, kZ));
  EXPECT_THAT(MakeVector(fragment, Pick(block.Left()))->GetVector(), IsVector(-kX));

  part.SetParameter(block.height, u"60 cm");
  EXPECT_THAT(top->GetPlane(), IsPlane({0, 0, 60}, kZ));
  EXPECT_THAT(circle->GetOgmCenter(), IsPoint(5, 10, 60));
  EXPECT_THAT(center->GetPoint(), IsPoint(5, 10, 60));
  // The point was picked at z = 10 on an edge 30 long and keeps its share of the length: a third
  // of 60 is 20.
  EXPECT_THAT(third->GetPoint(), IsPoint(10, 20, 20));
  EXPECT_THAT(corner->GetPoint(), IsPoint(10, 0, 60));
  EXPECT_THAT(middle->GetPoint(), IsPoint(0, 10, 30));
}

TEST_F(PickedGeometry, ExtractedWrappedAndSlotGeometryFollowTheBody) {
  const auto rim = Pick(part.EdgeAt({7, 10, 30}));
  const auto top = ZObRef<WNxPlane>::DynamicCast(MakeFace(fragment, Pick(block.Top())));
  const auto surface = fragment->New<WNxPlane>();
  fragment->New<WNxFaceExtractor>(Pick(block.Top()), surface);
  const auto wrapped = fragment->New<WNxPlane>();
  const auto wrapper = fragment->New<WNxBrepIdWrapper>(top, wrapped);
  const auto end = fragment->New<WNxCircle3>();
  const auto slot = fragment->New<WNxSlotFeaturePointCircleId>(rim, std::vector{rim.entity, part.EdgeAt({10, 20, 15})},
                                                                /*pointType=*/2, end);
  // These nodes were added straight to the fragment, so they need an update before they can be
  // read, unlike what the Make helpers return.
  part.Update();
  // The wrapper hands out the identifier behind the plane it wraps, not a new one of its own.
  EXPECT_EQ(wrapper->GetBrepId(), top->GetDefiningConstraint());
  EXPECT_THAT(slot->GetNames(), testing::SizeIs(2));
  EXPECT_EQ(slot->GetPointType(), 2);

  part.SetParameter(block.height, u"60 cm");
  EXPECT_THAT(surface->GetPlane(), IsPlane({0, 0, 60}, kZ));
  EXPECT_THAT(wrapped->GetPlane(), IsPlane({0, 0, 60}, kZ));
  EXPECT_THAT(end->GetOgmCenter(), IsPoint(5, 10, 60));
  EXPECT_TRUE(surface->GetDefiningConstraint().IsExactly<WNxFaceExtractor>());
}

TEST_F(PickedGeometry, OfTheWrongKindLeavesNothingBehind) {
  // A flat face has no axis, a straight edge is no circle and the last face is null. The node
  // lists are compared to catch geometry that was created before the pick was turned down.
  const WNxNodes before = fragment->GetNodes();
  EXPECT_FALSE(MakeAxis(fragment, Pick(block.Top())));
  EXPECT_FALSE(MakeCircle(fragment, Pick(part.EdgeAt({10, 20, 15}))));
  EXPECT_FALSE(MakeFace(fragment, Pick(OQxFACE())));
  EXPECT_EQ(fragment->GetNodes(), before);
}

TEST_F(PickedGeometry, NormalFromOffAFaceFollowsIt) {
  const auto faces = fragment->New<WNxFaceSet>();
  const auto wall = fragment->New<WNxMatchedFace>();
  fragment->New<WNxBoundedFaceId>(Pick(hole.Side()), wall);
  // The wall reaches the face set through a collector; the normal line below takes the set and not
  // the single face.
  EXPECT_OK(fragment->New<WNxStateCollector>(faces)->Add(wall));
  const auto axis = fragment->New<WNxLine3>();
  fragment->New<WNxPointSurfaceNormalLineEx>(fragment->New<WNxPoint3>(OgmPoint3d(8, 14, 7)), faces, axis);
  part.Update();
  // The hole's axis stands at (5, 10), so the normal from (8, 14, 7) runs toward it by (-3, -4, 0)
  // and meets it at the point's own height of 7.
  EXPECT_THAT(axis->GetLine3(), IsLine({5, 10, 7}, {-3, -4, 0}));
}

TEST_F(PickedGeometry, SeenThroughAnOccurrenceFollowsItsSourceAndItsPlace) {
  const auto offset = fragment->New<WNxReal>(5.0);
  const auto work = fragment->New<WNxPlane>(), top = fragment->New<WNxPlane>();
  fragment->New<WNxFacePlaneAligner>(Pick(block.Top()), top);
  fragment->New<WNxPlaneOffsetPlane>(top, offset, work);
  work->MarkAsWorkPlane();
  part.Update();

  const TestAssembly assembly;
  // The occurrence turns the part so that its x, y and z run along the assembly's y, z and x, and
  // moves it by 100 in x. The work plane at z = 30 + 5 = 35 therefore appears at x = 135, facing
  // along x.
  const auto instance = assembly.PlaceAt(part.Doc(), OgmMatrix3d::coordSystem({100, 0, 0}, kY, kZ, kX));
  const auto partBefore = part.Database().Dump();
  const auto copy = MakePlane(assembly.Fragment(), {instance}, work);
  const auto normal = MakeVector(assembly.Fragment(), {instance}, work);
  // Equal dumps show that making the copies wrote nothing into the part.
  EXPECT_EQ(part.Database().Dump(), partBefore);
  EXPECT_THAT(copy->GetPlane(), IsPlane({135, 0, 0}, kX));
  EXPECT_THAT(copy->GetPlane(WNxSpace::kNative), IsPlane({0, 0, 35}, kZ));
  EXPECT_THAT(normal->GetVector(), IsVector(kX));
  EXPECT_EQ(FindReferenceWorkGeometry(normal), work);
  // The work plane is an original and not a copy, so it has no reference geometry to find.
  EXPECT_FALSE(FindReferenceGeometryForCopy(work));

  part.SetParameter(block.height, u"40 cm");
  assembly.Update();
  // Both documents have to be updated, the part first. The plane is then at 40 + 5 = 45 in the
  // part and at 145 in the assembly.
  EXPECT_THAT(copy->GetPlane(), IsPlane({145, 0, 0}, kX));
  // Back in the default position, the copy has the part's own coordinates again.
  assembly.Edit([&] { instance->SetPosition({}); });
  EXPECT_THAT(copy->GetPlane(), IsPlane({0, 0, 45}, kZ));

  part.Edit([&] { WNxFeatureUtil::DeleteNodes({work}, true); });
  assembly.Update();
  // Without its source, the copy stays in the assembly but turns sick.
  EXPECT_TRUE(copy->IsSick());
}

TEST_F(PickedGeometry, OfASketchFollowsItThroughAnOccurrence) {
  const auto sketch = WNxPlanarSketch::CreateOn(ZObRef<WNxPlane>::DynamicCast(MakeFace(fragment, Pick(block.Top()))));
  const WNxSketchBuilder draw(sketch);
  const auto line = draw.Line({0, 0}, {6, 8});
  const auto circle = draw.Circle({1, 1}, 2);
  const auto plane = fragment->New<WNxPlane>();
  fragment->New<WNxNormalTransformPlane>(sketch, plane);
  part.Update();

  const TestAssembly assembly;
  const WNxOccurrencePath path{assembly.Place(part.Doc(), {0, 0, 100})};
  const auto partBefore = part.Database().Dump();
  const auto edge = MakeCurve(assembly.Fragment(), path, line);
  const auto middle = MakeMidpoint(assembly.Fragment(), path, line);
  const auto axis = MakeLineFromArc2(assembly.Fragment(), path, circle);
  // A line has no arc axis and a circle gives no line direction, so both calls return nothing.
  EXPECT_FALSE(MakeLineFromArc2(assembly.Fragment(), path, line));
  EXPECT_FALSE(MakeVectorFromLine2(assembly.Fragment(), path, circle));
  EXPECT_EQ(part.Database().Dump(), partBefore);

  part.SetParameter(block.height, u"40 cm");
  assembly.Update();
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 40}, kZ));
  // The line runs from (0, 0) to (6, 8), so its length of 10 must not change when the block grows.
  EXPECT_NEAR(edge->GetCurve()->length(), 10, 1e-9);
  EXPECT_THAT(middle->GetPoint(), IsPoint(edge->GetCurve()->midPoint()));
  // The sketch moves up with the top face to 40 in the part, and the occurrence adds 100.
  EXPECT_NEAR(middle->GetPoint().z, 140, 1e-9);
  EXPECT_THAT(axis->GetDirection(), IsVector(kZ));
}

}  // namespace
