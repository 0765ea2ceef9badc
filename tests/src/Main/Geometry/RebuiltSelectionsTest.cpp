/*
 * Checks that a pick turned into stored geometry can be turned back into a pick of the same kind
 * on the same thing. Rebuilding does the round trip: Make creates the geometry inside an edit,
 * Rebuilt finds its scene path and makes a selection, and RebuiltAs also demands the exact type.
 * One fixture runs it on a drawing laid in the part, the other on a mesh of a block. Other tests
 * hand stored ids or mesh data to the functions directly, to show what unknown, missing or failed
 * input gives.
 */
#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlayIds.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Request/Utilities/KQxRequestUtil.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestMeshBlock.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestUnderlay.h"

namespace {

using Hint = WNxAssyTypes::WNxAssyGeomTypeHint;

/// Geometry kept of a pick in the part, and the pick made again from it.
struct Rebuilding {
  // Making geometry changes the part, so it runs inside an edit. The result is null when the pick
  // gives no geometry, and Rebuilt accepts that null.
  ZObRef<WNxGeometry3> Make(const SmartPtr<GJxSelection>& selection) const {
    ZObRef<WNxGeometry3> made;
    part.Edit([&] { made = KQxGeomUtil::MakeGeometry(part.Component(), selection, {}); });
    return made;
  }
  SmartPtr<GJxSelection> Rebuilt(const ZObRef<WNxGeometry3>& geometry) const {
    GJxScenePath path;
    SmartPtr<GJxSelection> selection;
    // A null geometry ends here, before a path is looked up for it. A null result therefore means
    // no geometry, no path or no pick.
    if (!geometry || !KQxGeomUtil::GetScenePathToComponent(geometry, part, part, path)) return nullptr;
    const bool made = KQxGeomUtil::MakeSelection(part.Fragment(), geometry, selection, path);
    // The returned flag and the filled pointer must agree, so success without a selection, or the
    // reverse, is reported even where a test expects null.
    EXPECT_EQ(made, bool(selection));
    return selection;
  }
  template <class T>
  SmartPtr<T> RebuiltAs(const SmartPtr<GJxSelection>& selection) const {
    const auto made = Make(selection);
    // Reports a missing geometry but goes on, since a fatal assertion cannot stand in a function
    // that returns a value. The caller then gets null and stops at its own assertion.
    EXPECT_TRUE(made);
    const auto rebuilt = Rebuilt(made);
    return rebuilt && IsExactly<T>(*rebuilt) ? SmartPtr<T>(SelectionCast<T>(rebuilt.Get())) : nullptr;
  }
  template <class T>
  static bool IsExactly(const GJxSelection& selection) {
    // For a polymorphic object typeid gives the real class, so a class derived from T does not
    // count as T, although a cast might accept it.
    return typeid(selection) == typeid(T);
  }

  // Held by reference, so a fixture has to declare its part before this helper.
  const TestPart& part;
};

// A drawing with a line (0,0)-(2,0) and a circle of radius 2 about (5,5).
class RebuiltUnderlayPicks : public testing::Test {
 protected:
  TestPart part;
  Rebuilding rebuilding{part};
  // The order of the members counts: the underlay needs the part, and the path and the two items
  // below are taken from the underlay.
  TestUnderlay underlay{
      part,
      {{TestUnderlay::Entity(u"line", WNxPlwnKind::kLine, OgmLineSeg3d({0, 0, 0}, OgmPoint3d{2, 0, 0})),
        TestUnderlay::Entity(u"ring", WNxPlwnKind::kCircle,
                             OgmCircArc3d({5, 5, 0}, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 2))}}};
  const ZObRef<WNxPlwnUnderlayGenerator>& generator = underlay.generator;
  const ZObRef<KQxPlwnEntityNode>& node = underlay.node;
  GJxScenePath path{part->GetSceneRoot(), node};
  KQxPlwnUnderlayUtil::Item line = underlay.Leaf({u"line"});
  KQxPlwnUnderlayUtil::Item ring = underlay.Leaf({u"ring"});
};

TEST_F(RebuiltUnderlayPicks, EachPickOnAnEntityComesBackAsThePickOfTheSameKindOnTheSameItem) {
  ASSERT_TRUE(node && line && ring);
  // The picks in this test are given a default point, so what comes back rests on the item and the
  // kind of pick, not on the place picked.
  const auto entity = rebuilding.RebuiltAs<KQxPlwnEntityNodeSelection>(
      MakeSmart<KQxPlwnEntityNodeSelection>(node, line, nullptr, path, OgmPoint3d()));
  ASSERT_TRUE(entity);
  EXPECT_EQ(entity->GetItem(), line);
  EXPECT_EQ(entity->GetPath().Top(), ZObRef<GJxSceneNode>(node));

  // The three points of a line share one class, so the class alone would not show a mix-up, and
  // the point type is compared as well.
  for (const auto type :
       {KQxPlwnLinePointSelection::kStart, KQxPlwnLinePointSelection::kMiddle, KQxPlwnLinePointSelection::kEnd}) {
    const auto point = rebuilding.RebuiltAs<KQxPlwnLinePointSelection>(
        MakeSmart<KQxPlwnLinePointSelection>(node, line, nullptr, path, type, OgmPoint3d()));
    ASSERT_TRUE(point) << type;
    EXPECT_EQ(point->GetLinePointType(), type);
  }
  // Both senses are tried, since a flip lost on the way would go unnoticed with false alone.
  for (const bool flipped : {false, true}) {
    const auto vector = rebuilding.RebuiltAs<KQxPlwnLineVectorSelection>(
        MakeSmart<KQxPlwnLineVectorSelection>(node, line, path, flipped, false, OgmPoint3d()));
    ASSERT_TRUE(vector);
    EXPECT_EQ(vector->IsFlipped(), flipped);
    const auto normal = rebuilding.RebuiltAs<KQxPlwnEllipArcNormalSelection>(
        MakeSmart<KQxPlwnEllipArcNormalSelection>(node, ring, path, flipped, false, OgmPoint3d()));
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->IsFlipped(), flipped);
  }
  const auto centre = rebuilding.RebuiltAs<KQxPlwnEllipArcCenterPointSelection>(
      MakeSmart<KQxPlwnEllipArcCenterPointSelection>(node, ring, path, OgmPoint3d()));
  ASSERT_TRUE(centre);
  // The pick was made with a default point, so (5, 5, 0) is derived from the ring itself.
  EXPECT_THAT(centre->MakePoint(KQxSpace::kWorld), IsPoint(5, 5, 0));
  EXPECT_TRUE(rebuilding.RebuiltAs<KQxPlwnEllipArcAxisSelection>(
      MakeSmart<KQxPlwnEllipArcAxisSelection>(node, ring, path, OgmPoint3d())));
}

TEST_F(RebuiltUnderlayPicks, AStoredLinePointOfNoKnownTypeIsTheMiddle) {
  ZObRef<WNxPlwnUnderlayLinePointId> id;
  part.Edit([&] {
    // The cast forces in a point type of 5, which the code does not know, as stored data might
    // hold it. Such an id still gives a pick and is not refused.
    id = part.Fragment()->New<WNxPlwnUnderlayLinePointId>(generator, WNxPlwnGeomPath{u"line"}, 0,
                                                          static_cast<WNxPlwnUnderlayLinePointId::PointType>(5),
                                                          part.Fragment()->New<WNxPoint3>(OgmPoint3d()));
  });
  SmartPtr<GJxSelection> selection;
  ASSERT_TRUE(KQxGeomUtil::MakeSelection(selection, nullptr, nullptr, part.Component(), {part->GetSceneRoot()}, id));
  const auto* const point = SelectionCast<KQxPlwnLinePointSelection>(selection.Get());
  ASSERT_TRUE(point);
  EXPECT_EQ(point->GetLinePointType(), KQxPlwnLinePointSelection::kMiddle);

  // An entity that the drawing no longer has gives nothing.
  ZObRef<WNxPlwnUnderlayGeometryId> gone;
  // An id can be made for a name that the drawing lacks; the failure shows when the name is looked
  // up.
  part.Edit([&] {
    gone = part.Fragment()->New<WNxPlwnUnderlayGeometryId>(generator, WNxPlwnGeomPath{u"none"}, 0,
                                                           part.Fragment()->New<WNxPoint3>(OgmPoint3d()));
  });
  ZObRef<KQxPlwnEntityNode> entityNode;
  ZObRef<GJxDisplayListItem> item;
  EXPECT_FALSE(KQxGeomUtil::GetPlwnUnderlayGeometryDisplayListItem(gone, entityNode, item));
  EXPECT_FALSE(KQxGeomUtil::GetPlwnUnderlayGeometryDisplayListItem(nullptr, entityNode, item));
  // Still holds the middle point made above. It is cleared so that the check after the failing
  // call speaks of that call.
  selection = nullptr;
  EXPECT_FALSE(KQxGeomUtil::MakeSelection(selection, nullptr, nullptr, part.Component(), {part->GetSceneRoot()}, gone));
  EXPECT_FALSE(selection);
}

// What is stored of a point or a direction of an entity is the entity, with what of it was taken.
TEST_F(RebuiltUnderlayPicks, TheTargetOfAPointOrADirectionIsItsEntity) {
  // The hint tells what was taken of the entity, but not all of it: the end of the line and the
  // centre of the ring both give kPoint.
  const struct {
    SmartPtr<GJxSelection> pick;
    Hint hint;
  } cases[] = {
      {MakeSmart<KQxPlwnEntityNodeSelection>(node, line, nullptr, path, OgmPoint3d()), Hint::kEntity},
      {MakeSmart<KQxPlwnLinePointSelection>(node, line, nullptr, path, KQxPlwnLinePointSelection::kEnd, OgmPoint3d()),
       Hint::kPoint},
      {MakeSmart<KQxPlwnLineVectorSelection>(node, line, path, false, false, OgmPoint3d()), Hint::kDirection},
      {MakeSmart<KQxPlwnEllipArcCenterPointSelection>(node, ring, path, OgmPoint3d()), Hint::kPoint},
      {MakeSmart<KQxPlwnEllipArcAxisSelection>(node, ring, path, OgmPoint3d()), Hint::kAxis},
      {MakeSmart<KQxPlwnEllipArcNormalSelection>(node, ring, path, false, false, OgmPoint3d()), Hint::kDirection},
  };
  for (const auto& [pick, expected] : cases) {
    const auto geometry = rebuilding.Make(pick);
    ASSERT_TRUE(geometry) << pick->GetSelectionType();
    NZxPathedObject target;
    Hint hint = Hint::kEntity;
    ASSERT_TRUE(KQxGeomUtil::MakeSelection(geometry, part, part, target, hint)) << pick->GetSelectionType();
    EXPECT_EQ(hint, expected) << pick->GetSelectionType();
    // Whatever was picked, the target leads back to a pick of the whole entity. It is held in this
    // variable because the pointer below points into it.
    const auto entity = KQxPlwnEntityNodeSelection::GenerateFromTarget(target);
    const auto* const back = SelectionCast<KQxPlwnEntityNodeSelection>(entity.Get());
    ASSERT_TRUE(back) << pick->GetSelectionType();
    // The picks are of different classes, so the leaf is read through their common base. The cast
    // is to a reference and throws if a pick lacks that base.
    EXPECT_EQ(back->GetLeaf(), dynamic_cast<const KQxPlwnEntityNodeSelectionBase&>(*pick).GetLeaf());
  }
}

class RebuiltMeshPicks : public testing::Test {
 protected:
  // The order counts: the block, then its mesh, then the search for a triangle that faces up. The
  // pick made for a moment serves to collect the triangles of the top face from that one, and it
  // fills topData before it is destroyed.
  RebuiltMeshPicks() {
    mesh.part.AddBlock();
    mesh.AddMesh();
    top = mesh.FacetFacing(OgmVector3d::kZAxis);
    MakeSmart<KQxMeshFaceSelection>(mesh.node, std::vector<uint32_t>{top}, mesh.path, OgmPoint3d(2, 3, 30), 1e-3,
                                    OgmPoint3d(), OgmVector3d(), BBox())
        ->GetFaceMeshData(topData);
  }

  TestMeshPart mesh;
  Rebuilding rebuilding{mesh.part};
  uint32_t top = 0;
  OQxMeshData topData;
  const OgmLineSeg3d line{OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30)};
  // This circle is no edge of the block. The picks take their curve as given, so round edges can
  // be tried on a block all the same.
  const OgmCircArc3d circle{OgmPoint3d(5, 5, 30), OgmVector3d::kZAxis, 2};
};

TEST_F(RebuiltMeshPicks, EachPickOnAMeshComesBackAsThePickOfTheSameKindOnTheNodeOfTheMesh) {
  ASSERT_TRUE(mesh.node);
  const auto& node = mesh.node;
  const auto& path = mesh.path;

  const auto face = rebuilding.RebuiltAs<KQxMeshFaceSelection>(MakeSmart<KQxMeshFaceSelection>(
      node, std::vector<uint32_t>{top}, path, OgmPoint3d(2, 3, 30), 1e-3, OgmPoint3d(), OgmVector3d(), BBox()));
  ASSERT_TRUE(face);
  EXPECT_EQ(face->GetBodyNode(), node);
  EXPECT_EQ(face->GetPath().Top(), ZObRef<GJxSceneNode>(node));
  const auto surface = face->AllocOgmSurface();
  ASSERT_TRUE(surface && surface->as<OgmPlane>());
  EXPECT_THAT(*surface->as<OgmPlane>(), IsPlane({0, 0, 30}, OgmVector3d::kZAxis));

  const auto edge =
      rebuilding.RebuiltAs<KQxMeshEdgeSelection>(MakeSmart<KQxMeshEdgeSelection>(node, line, path, BBox()));
  ASSERT_TRUE(edge && edge->MakeCurve());
  EXPECT_THAT(*edge->MakeCurve()->as<OgmLinearEnt3d>(), IsLine({0, 0, 30}, OgmVector3d::kXAxis));

  const auto centre = rebuilding.RebuiltAs<KQxMeshEdgeCenterPointSelection>(
      MakeSmart<KQxMeshEdgeCenterPointSelection>(node, circle, path, OgmPoint3d(), BBox()));
  ASSERT_TRUE(centre);
  EXPECT_THAT(centre->MakePoint(KQxSpace::kWorld), IsPoint(5, 5, 30));
  const auto middle =
      rebuilding.RebuiltAs<KQxMeshEdgeMidPointSelection>(MakeSmart<KQxMeshEdgeMidPointSelection>(node, line, path));
  ASSERT_TRUE(middle);
  // Halfway along the line from x = 0 to x = 10, so (0 + 10) / 2 = 5.
  EXPECT_THAT(middle->MakePoint(KQxSpace::kWorld), IsPoint(5, 0, 30));
  EXPECT_TRUE(rebuilding.RebuiltAs<KQxMeshEdgeCircleAxisSelection>(
      MakeSmart<KQxMeshEdgeCircleAxisSelection>(node, circle, path, OgmPoint3d(), BBox())));
  EXPECT_TRUE(rebuilding.RebuiltAs<KQxMeshEdgeVectorSelection>(
      MakeSmart<KQxMeshEdgeVectorSelection>(node, line, path, OgmPoint3d(), BBox(), OQxGeometryType::kLine)));
  EXPECT_TRUE(rebuilding.RebuiltAs<KQxMeshEdgeAxisVectorSelection>(
      MakeSmart<KQxMeshEdgeAxisVectorSelection>(node, circle, path, OgmPoint3d(), BBox(), OQxGeometryType::kCircle)));

  const auto vertex = rebuilding.RebuiltAs<KQxMeshVertexSelection>(
      MakeSmart<KQxMeshVertexSelection>(node, OgmPoint3d(10, 20, 30), path, BBox()));
  ASSERT_TRUE(vertex);
  EXPECT_THAT(vertex->MakePoint(KQxSpace::kWorld), IsPoint(10, 20, 30));

  const auto normalPick = MakeSmart<KQxMeshFaceNormalSelection>(node, topData, path, OgmPoint3d(2, 3, 30), BBox(),
                                                                OgmPoint3d(), OQxGeometryType::kPlane);
  // The direction is put into the pick by hand, so this has to come before the geometry is made
  // from it.
  normalPick->SetVector(OgmVector3d::kZAxis);
  const auto normal = rebuilding.RebuiltAs<KQxMeshFaceNormalSelection>(normalPick);
  ASSERT_TRUE(normal);
  EXPECT_THAT(normal->GetNormal(), IsVector(0, 0, 1));

  // The triangles are those of the flat top, yet the pick is called a cylinder and is given an
  // axis by hand. Kind and axis are taken as told and not worked out from the triangles.
  const auto axisPick = MakeSmart<KQxMeshAxisVectorSelection>(node, topData, path, OgmPoint3d(2, 3, 30), BBox(),
                                                              OQxGeometryType::kCylinder);
  axisPick->SetAxis(OgmPoint3d(5, 10, 15), OgmVector3d::kYAxis);
  const auto axisVector = rebuilding.RebuiltAs<KQxMeshAxisVectorSelection>(axisPick);
  ASSERT_TRUE(axisVector);
  OgmPoint3d point;
  OgmVector3d direction;
  ASSERT_TRUE(axisVector->GetAxis(point, direction));
  EXPECT_THAT(point, IsPoint(5, 10, 15));
  EXPECT_THAT(direction, IsVector(0, 1, 0));

  const auto axis = rebuilding.RebuiltAs<KQxMeshAxisSelection>(
      MakeSmart<KQxMeshAxisSelection>(node, topData, path, OgmPoint3d(2, 3, 30), OgmPoint3d(), OgmVector3d(), BBox(),
                                      OgmVector3d::kXAxis, OgmPoint3d(5, 10, 15), OQxGeometryType::kCylinder));
  ASSERT_TRUE(axis);
  ASSERT_TRUE(axis->GetAxis(point, direction));
  // The variables still held the Y direction of the pick before, so a call that succeeded without
  // writing would be noticed.
  EXPECT_THAT(direction, IsVector(1, 0, 0));

  // The centre of a face is kept, and comes back, whatever the kind of the face.
  const auto faceCentre = rebuilding.RebuiltAs<KQxMeshCenterPointSelection>(
      MakeSmart<KQxMeshCenterPointSelection>(node, topData, path, OgmPoint3d(2, 3, 30), OgmPoint3d(), OgmVector3d(),
                                             BBox(), OgmPoint3d(5, 10, 15), OQxGeometryType::kSphere));
  ASSERT_TRUE(faceCentre);
  EXPECT_THAT(faceCentre->MakePoint(KQxSpace::kWorld), IsPoint(5, 10, 15));
}

TEST_F(RebuiltMeshPicks, AnIdThatKeepsNoPickThatCanBeMadeAgainGivesNothing) {
  // Holds just the first node of the path, so the node of the mesh has to be found from the id.
  const GJxScenePath path{mesh.path.GetStack().front()};
  // Generic, because the ids passed in have different types, a null constraint among them.
  const auto rebuild = [&](const auto& id) {
    SmartPtr<GJxSelection> selection;
    const bool made = KQxGeomUtil::MakeSelection(selection, nullptr, nullptr, mesh.part.Component(), path, id);
    EXPECT_EQ(made, bool(selection));
    return made;
  };
  ZObRef<WNxVector3> coneAxis;
  ZObRef<WNxVector3> cornerless;
  mesh.part.Edit([&] {
    // The direction of a cone is kept, but not as a pick.
    coneAxis = WNxGeomUtil::MakeVector(mesh.part.Fragment(), {}, mesh.mesh, topData, OQxGeometryType::kCone,
                                       OgmPoint3d(5, 10, 15), OgmVector3d::kZAxis, BBox());
    // A face without corners has no point to make the pick at.
    cornerless = WNxGeomUtil::MakeVector(mesh.part.Fragment(), {}, mesh.mesh, OQxMeshData(), OQxGeometryType::kPlane,
                                         OgmPoint3d(), OgmVector3d::kZAxis, BBox());
  });
  ASSERT_TRUE(coneAxis);
  // The vector itself was made, so the refusal concerns its id, which GetDependency gives, and not
  // missing geometry.
  EXPECT_FALSE(rebuild(KQxRequestUtil::GetDependency(coneAxis)));
  // Nor is a pick made again on a mesh body that failed to compute.
  ZObRef<WNxPlane> plane;
  mesh.part.Edit([&] {
    plane = WNxGeomUtil::MakePlane(mesh.part.Fragment(), {}, mesh.mesh, topData,
                                   OgmPlane({0, 0, 30}, OgmVector3d::kZAxis), BBox());
  });
  ASSERT_TRUE(plane);
  // Shows that this id gives a pick while the mesh is healthy, so the refusal after SetSick is due
  // to the failed body.
  EXPECT_TRUE(rebuild(KQxRequestUtil::GetDependency(plane)));
  mesh.mesh->SetSick();
  EXPECT_FALSE(rebuild(KQxRequestUtil::GetDependency(plane)));
  // Put back before the next check, which would otherwise find nothing because of the failed mesh
  // and not because of the missing corners.
  mesh.mesh->SetHealthy();
  // The vector may be refused when it is made, which is accepted too. If it was made, its id must
  // give no pick.
  if (cornerless) {
    EXPECT_FALSE(rebuild(KQxRequestUtil::GetDependency(cornerless)));
  }
  EXPECT_FALSE(rebuild(ZObRef<WNxDirectedConstraint>()));

  // The edge of a mesh from the line that was kept of it, and none without the line or its body.
  ZObRef<WNxLine3> kept;
  mesh.part.Edit([&] { kept = WNxGeomUtil::MakeLine(mesh.part.Fragment(), {}, mesh.mesh, line, BBox()); });
  const auto id = ZObRef<WNxMeshEdgeLineId>::DynamicCast(KQxRequestUtil::GetDependency(kept));
  ASSERT_TRUE(id);
  // From the path of the part, as a pick on the mesh is: ending at the node of the mesh.
  const auto edge = KQxGeomUtil::MakeMeshEdgeSelection(id, path);
  const auto* const onMesh = SelectionCast<KQxMeshEdgeSelection>(edge.Get());
  ASSERT_TRUE(onMesh);
  EXPECT_EQ(onMesh->GetBodyNode(), mesh.node);
  EXPECT_EQ(onMesh->GetPath().Top(), ZObRef<GJxSceneNode>(mesh.node));
  EXPECT_THAT(*onMesh->MakeCurve()->as<OgmLinearEnt3d>(), IsLine({0, 0, 30}, OgmVector3d::kXAxis));
  // The typed null selects the overload that takes an id. The two calls after it leave out the
  // line and then the body.
  EXPECT_FALSE(KQxGeomUtil::MakeMeshEdgeSelection(ZObRef<WNxMeshEdgeLineId>(), mesh.path));
  EXPECT_FALSE(KQxGeomUtil::MakeMeshEdgeSelection(mesh.mesh, nullptr, mesh.path));
  EXPECT_FALSE(KQxGeomUtil::MakeMeshEdgeSelection(nullptr, &line, mesh.path));
}

// The points on the axis of a round face of a mesh lie level with the ends of its triangles, or halfway between.
TEST_F(RebuiltMeshPicks, AConePointOfAMeshFaceIsLevelWithAnEndOfItsTrianglesOrHalfway) {
  // The base of the axis is at z = 7, which is none of the expected levels. The height of a result
  // must therefore come from the triangles, and x = 5 and y = 10 from the axis.
  const OgmLine3d axis(OgmPoint3d(5, 10, 7), OgmVector3d::kZAxis);
  const OQxMeshData& all = mesh.mesh->GetMeshData();
  // The lowest end of the triangles, the point halfway at (0 + 30) / 2 = 15, and the highest end,
  // in the order of the index passed in.
  const double levels[] = {0, 15, 30};
  for (uint8_t cone = 0; cone < 3; ++cone) {
    ZObRef<WNxPoint3> point;
    mesh.part.Edit([&] {
      point = WNxGeomUtil::MakeConePoint(mesh.part.Fragment(), {}, mesh.mesh, all, OQxGeometryType::kCylinder, axis,
                                         cone, BBox());
    });
    ASSERT_TRUE(point);
    // A uint8_t prints as a character, so the index is turned into an int for the message.
    EXPECT_THAT(point->GetPoint(), IsPoint(5, 10, levels[cone])) << int(cone);
  }
  ZObRef<WNxPoint3> none;
  mesh.part.Edit([&] {
    // Index 3 is one past the three valid ones, 0 to 2, and gives null instead of being drawn back
    // to the last point.
    none = WNxGeomUtil::MakeConePoint(mesh.part.Fragment(), {}, mesh.mesh, all, OQxGeometryType::kCylinder, axis, 3,
                                      BBox());
  });
  EXPECT_FALSE(none);
}

}  // namespace
