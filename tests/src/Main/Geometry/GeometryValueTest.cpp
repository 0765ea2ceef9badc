/*
 * Checks KQxGeometry, a value wrapped around a selection that answers questions about its shape:
 * whether it is parallel to another, which plane, surface or point it has, and how a number is
 * written in document units. Parts, meshes and drawing underlays supply the selections. The
 * underlay test also passes its picks to KQxGeomUtil::MakeGeometry, to compare the stored points
 * and direction with the drawing.
 */
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxVector3.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Main/Geometry/KQxGeometry.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestMeshBlock.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestUnderlay.h"

namespace {

// Fixture of a block with a hole in it, so that flat and curved faces and straight and round edges
// are all at hand. The members depend on their order: the part has to exist before the block and
// the hole are added to it.
struct GeometryValue : testing::Test {
  // Wraps a selection with the default space and vector handling; tests that need another setting
  // construct KQxGeometry themselves.
  KQxGeometry Of(const SmartPtr<GJxSelection>& selection) const { return KQxGeometry(selection); }
  KQxGeometry Of(const OQxFACE& face) const { return Of(Select(part, face)); }

  TestPart part;
  TestBlock block = part.AddBlock();
  TestFeature hole = part.AddHole();
};

// Parallel is meant between the shapes and not between a face normal and an edge: an edge lying
// across the top is parallel to it, and a vertical edge is not. A point counts as parallel to a
// face, whereas the curved side of the hole is not parallel to the edge it is tried with.
TEST_F(GeometryValue, FacesAndEdgesAreParallelOrNot) {
  const auto vertical = Of(Select(part, part.EdgeAt({0, 0, 15})));
  const auto across = Of(Select(part, part.EdgeAt({5, 0, 30})));
  const auto corner = Of(Select(part, part.VertexAt({10, 20, 30})));
  struct Case {
    const char* what;
    KQxGeometry first, second;
    bool parallel;
  } const cases[] = {
      {"top and bottom", Of(block.Top()), Of(block.Bottom()), true},
      {"top and side", Of(block.Top()), Of(block.Front()), false},
      {"top and a vertical edge", Of(block.Top()), vertical, false},
      {"top and an edge across it", Of(block.Top()), across, true},
      {"two edges at right angles", vertical, across, false},
      {"a point and anything", corner, Of(block.Front()), true},
      {"a curved face", Of(hole.Side()), vertical, false},
  };
  // Each pair is asked both ways round, since the answer must not depend on which geometry comes
  // first.
  for (const auto& [what, first, second, parallel] : cases) {
    EXPECT_EQ(first.IsParallelTo(second), parallel) << what;
    EXPECT_EQ(second.IsParallelTo(first), parallel) << what;
  }
}

// A default value and one made from a null selection must behave alike. Points come back as the
// origin and the value as 0, which are also valid answers for real geometry, so a caller has to
// look at GetSelection or GetMainType to learn that there is nothing to measure.
TEST_F(GeometryValue, WithoutAMeasurableSelectionItAnswersNothing) {
  for (const KQxGeometry& empty : {KQxGeometry(), Of(nullptr)}) {
    EXPECT_FALSE(empty.GetSelection());
    EXPECT_EQ(empty.GetMainType(), KQxGeometry::EMainType::kNone);
    EXPECT_EQ(empty.GetRdGeomType(), WNxGeometry::GeomEnum::kUnclassified);
    EXPECT_FALSE(empty.IsCurve());
    EXPECT_FALSE(empty.IsLinear());
    EXPECT_FALSE(empty.IsParallelTo(Of(block.Top())));
    EXPECT_FALSE(empty.HasValidAngleTo(Of(block.Top())));
    EXPECT_FALSE(empty.MakeSurface());
    EXPECT_FALSE(empty.MakeOgmGeometry());
    EXPECT_THAT(empty.MakePoint(), IsPoint(0, 0, 0));
    EXPECT_THAT(empty.GetSelectionPoint(), IsPoint(0, 0, 0));
    EXPECT_EQ(empty.MakeValue(KQxGeometry::EValue::kOwn), 0);
  }
}

TEST_F(GeometryValue, MakesTheGeometryOfItsSelection) {
  // MakePlane is expected to give a plane through the origin with the normal of the top, while
  // MakeSurface gives the plane at its real height of 30. Code that needs the position of the face
  // has to use the surface.
  EXPECT_THAT(*Of(block.Top()).MakePlane(), IsPlane({0, 0, 0}, {0, 0, 1}));
  EXPECT_THAT(*OgmCast<OgmPlane>(Of(block.Top()).MakeSurface()), IsPlane({0, 0, 30}, {0, 0, 1}));
  // The point (7, 10, 30) lies inside the top, away from its outer edges, so the edge there is the
  // rim of the hole, which is round and gives no line.
  EXPECT_FALSE(Of(Select(part, part.EdgeAt({7, 10, 30}))).MakeLine());
  // A direction comes as the position that has its coordinates.
  const auto normal = MakeSmart<VYxFaceNormalSelection>(PickOf(part, block.Top()));
  // A length of 2 shows that the vector is passed on as it stands: the position is (0, 0, 2) and
  // not the unit vector (0, 0, 1).
  normal->SetVector({0, 0, 2});
  const auto position =
      OgmCast<OgmPosition3d>(KQxGeometry(normal, KQxSpace::kWorld, KQxGeometry::Vectors::kAsVectors).MakeOgmGeometry());
  ASSERT_TRUE(position);
  EXPECT_THAT(position->point3d(), IsPoint(0, 0, 2));
}

TEST_F(GeometryValue, WritesValuesInTheUnitsOfTheDocument) {
  const ZPxSceneDoc* const doc = QHxDocUtil::GetActiveServerDocument();
  // SetUnits takes no document, so the test first makes sure that the active one is that of the
  // part, whose settings are compared below.
  ASSERT_EQ(doc, part.Doc());
  // Read before any call to SetUnits, so that the last check can tell whether the request for
  // trimmed zeros leaked into the settings of the document.
  const bool zeros = WNxUnitContext(doc->GetUnitMgr()).DisplaySettings().GetTrailingZero();
  CString text(u"unchanged");
  // The kind 8 is a cast number and not a named one. The text must be left as it was instead of
  // being emptied.
  KQxGeometry::SetUnits(2.5, static_cast<KQxGeometry::EUnitKind>(8), text, 3, KQxGeometry::Zeros::kTrimmed);
  EXPECT_EQ(std::u16string(text), u"unchanged");

  // Only the fact that the text changes is checked, as its exact wording depends on the units of
  // the document.
  KQxGeometry::SetUnits(2.5, KQxGeometry::EUnitKind::kLength, text, 0, KQxGeometry::Zeros::kTrimmed);
  EXPECT_NE(std::u16string(text), u"unchanged");
  // What one value asks of the settings is not left for the next, nor for the document.
  EXPECT_EQ(WNxUnitContext(doc->GetUnitMgr()).DisplaySettings().GetTrailingZero(), zeros);
}

TEST(UnderlayGeometry, ThePickOnAnEntityOfABlockIsMovedWithTheBlock) {
  TestPart part;
  // The drawing holds a reference to block B moved by 10 along x, and B holds a line from (0, 0,
  // 0) to (2, 0, 0). Seen from the drawing, the line therefore runs from x = 10 to x = 12.
  const TestUnderlay underlay(part,
                              {{{.handle = u"ref",
                                 .kind = WNxPlwnKind::kBlockReference,
                                 .block = u"B",
                                 .transform = OgmMatrix3d::translation({10, 0, 0})}},
                               {{u"B",
                                 {TestUnderlay::Entity(u"line", WNxPlwnKind::kLine,
                                                       OgmLineSeg3d(OgmPoint3d{0, 0, 0}, OgmPoint3d{2, 0, 0}))}}}});
  const auto& node = underlay.node;
  ASSERT_TRUE(node);
  // This instance node raises whatever lies under it by 5. Placed at the head of the path, it
  // makes local and world coordinates differ.
  const auto raised =
      ZObNew<GJxInstanceNode>(ZOb::TransientSegment(), OgmMatrix3d::translation({0, 0, 5}), part->GetSceneRoot());
  GJxScenePath path;
  path = {raised, part->GetSceneRoot(), node};
  const auto line = underlay.Leaf({u"ref", u"line"});
  const auto entity = MakeSmart<KQxPlwnEntityNodeSelection>(node, line, nullptr, path, OgmPoint3d(1, 0, 0));

  // The pick (1, 0, 0) is given in the coordinates of the block. Moving it by 10 gives (11, 0, 0)
  // in local space, and the raise of 5 is added only in world space, giving (11, 0, 5).
  EXPECT_THAT(KQxGeometry(entity, KQxSpace::kLocal).GetSelectionPoint(), IsPoint(11, 0, 0));
  EXPECT_THAT(KQxGeometry(entity, KQxSpace::kWorld).GetSelectionPoint(), IsPoint(11, 0, 5));

  // The entity is kept as geometry of the part, which the drawing drives.
  ZObRef<WNxGeometry3> made;
  part.Edit([&] { made = KQxGeomUtil::MakeGeometry(part.Component(), entity, {}); });
  EXPECT_TRUE(made);
  // The pick names no entity in the drawing, so there is nothing to keep and the result is null.
  EXPECT_FALSE(KQxGeomUtil::MakeGeometry(
      part.Component(), MakeSmart<KQxPlwnEntityNodeSelection>(node, nullptr, nullptr, path, OgmPoint3d()), {}));

  // A point of the line is kept as the point that was picked, though the stored points are numbered otherwise.
  const struct {
    KQxPlwnLinePointSelection::ELinePointType type;
    OgmPoint3d stored;
  } points[] = {{KQxPlwnLinePointSelection::kStart, {10, 0, 0}},
                {KQxPlwnLinePointSelection::kMiddle, {11, 0, 0}},
                {KQxPlwnLinePointSelection::kEnd, {12, 0, 0}},
                {static_cast<KQxPlwnLinePointSelection::ELinePointType>(7), {11, 0, 0}}};
  for (const auto& [type, stored] : points) {
    const auto pick = MakeSmart<KQxPlwnLinePointSelection>(node, line, nullptr, path, type, OgmPoint3d());
    ZObRef<WNxGeometry3> point;
    part.Edit([&] { point = KQxGeomUtil::MakeGeometry(part.Component(), pick, {}); });
    const auto made = ZObRef<WNxPoint3>::DynamicCast(point);
    ASSERT_TRUE(made) << type;
    EXPECT_THAT(made->GetPoint(), IsPoint(stored)) << type;
  }
  // Its direction, reversed when the pick is flipped.
  ZObRef<WNxGeometry3> direction;
  part.Edit([&] {
    direction = KQxGeomUtil::MakeGeometry(
        part.Component(), MakeSmart<KQxPlwnLineVectorSelection>(node, line, path, true, false, OgmPoint3d()), {});
  });
  const auto vector = ZObRef<WNxVector3>::DynamicCast(direction);
  ASSERT_TRUE(vector);
  // The line runs towards positive x, so the flipped pick gives (-1, 0, 0). The shift of the block
  // moves points but leaves a direction as it is.
  EXPECT_THAT(vector->GetVector(), IsVector(-1, 0, 0));
}

// Of a mesh of the block: the flat faces have planes, and a normal picked on one its direction.
TEST(MeshGeometryValue, TopAndBottomOfAMeshAreParallelAndTopAndSideAreNot) {
  TestMeshPart mesh;
  mesh.part.AddBlock();
  mesh.AddMesh();
  ASSERT_TRUE(mesh.node);
  // Finds a facet that faces the given way and uses it as the only seed of a face pick, so each
  // face can be named by its outward direction.
  const auto face = [&](const OgmVector3d& facing) {
    return KQxGeometry(MakeSmart<KQxMeshFaceSelection>(mesh.node, std::vector<uint32_t>{mesh.FacetFacing(facing)},
                                                       mesh.path, OgmPoint3d(), 1e-3, OgmPoint3d(), OgmVector3d(),
                                                       BBox()));
  };
  const auto top = face(OgmVector3d::kZAxis), bottom = face(-OgmVector3d::kZAxis), side = face(OgmVector3d::kXAxis);
  EXPECT_TRUE(top.IsParallelTo(bottom));
  EXPECT_FALSE(top.IsParallelTo(side));
  const auto surface = top.MakeOgmGeometry();
  // The class is checked before the plane is read, because MakeOgmGeometry returns a general
  // geometry and as gives null for any other class.
  ASSERT_TRUE(surface && surface->as<OgmPlane>());
  EXPECT_THAT(*surface->as<OgmPlane>(), IsPlane({0, 0, 30}, OgmVector3d::kZAxis));

  // The normal pick takes the facets of the face as mesh data, so they are first collected through
  // a temporary face selection.
  OQxMeshData topData;
  MakeSmart<KQxMeshFaceSelection>(mesh.node, std::vector<uint32_t>{mesh.FacetFacing(OgmVector3d::kZAxis)}, mesh.path,
                                  OgmPoint3d(), 1e-3, OgmPoint3d(), OgmVector3d(), BBox())
      ->GetFaceMeshData(topData);
  const auto normal = MakeSmart<KQxMeshFaceNormalSelection>(mesh.node, topData, mesh.path, OgmPoint3d(2, 3, 30), BBox(),
                                                            OgmPoint3d(), OQxGeometryType::kPlane);
  normal->SetVector(OgmVector3d::kZAxis);
  // With kAsVectors the direction comes out as a position whose coordinates are those of the
  // vector. The result is thus (0, 0, 1), and not a point on the top at z = 30.
  const KQxGeometry direction(normal, KQxSpace::kWorld, KQxGeometry::Vectors::kAsVectors);
  const auto vector = direction.MakeOgmGeometry();
  ASSERT_TRUE(vector && vector->as<OgmPosition3d>());
  EXPECT_THAT(vector->as<OgmPosition3d>()->point3d(), IsPoint(0, 0, 1));
}

}  // namespace
