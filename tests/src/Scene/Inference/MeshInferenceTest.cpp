/*
 * Exercises how the inference engine turns picks on a triangle mesh into the points, axes and
 * vectors that a constraint can use. A fixture builds a part, meshes it and ties the engine to
 * three selection sets; its Infer adds a pick to one of them and lets the engine rewrite that set
 * in place. The outcome is read back as the ordered list of selection type ids, then as the points
 * or directions behind them. Set contents and engine settings carry over within a test, so the
 * order of clearing, resetting and inferring matters. The mesh factory and the engine's checks are
 * also called directly, without a set.
 */
#include <gmock/gmock.h>

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "src/Scene/Inference/KQxInferSelFactory.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "tests/Support/ExpectOk.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestMeshBlock.h"
#include "tests/Support/TestSelections.h"

namespace {

using namespace testing;
using Type = KQxInferenceEngine::ConstrType;
using Hint = KQxInferenceEngine::GeomTypeHint;
using SelPtr = KQxInferenceEngine::SelPtr;

/// The engine's own checks in view.
struct Engine : KQxInferenceEngine {
  using KQxInferenceEngine::GetSelectionType;
  using KQxInferenceEngine::IsCurvedGeometry;
  using KQxInferenceEngine::IsInsertSelectionValid;
  using KQxInferenceEngine::IsMateSelectionValid;
  using KQxInferenceEngine::IsSymmetrySelectionValid;
};

// Type ids are compared instead of classes, so two selections that both yield a point, such as a
// midpoint and a vertex, still count as different results.
constexpr uint32_t kEdge = KQxMeshEdgeSelection::SelectionTypeID();
constexpr uint32_t kMidpoint = KQxMeshEdgeMidPointSelection::SelectionTypeID();
constexpr uint32_t kVertex = KQxMeshVertexSelection::SelectionTypeID();
constexpr uint32_t kCenter = KQxMeshEdgeCenterPointSelection::SelectionTypeID();
constexpr uint32_t kFace = KQxMeshFaceSelection::SelectionTypeID();
constexpr uint32_t kNormal = KQxMeshFaceNormalSelection::SelectionTypeID();
constexpr uint32_t kEdgeVector = KQxMeshEdgeVectorSelection::SelectionTypeID();
constexpr uint32_t kAxis = KQxMeshAxisSelection::SelectionTypeID();
constexpr uint32_t kAxisVector = KQxMeshAxisVectorSelection::SelectionTypeID();
constexpr uint32_t kEdgeAxisVector = KQxMeshEdgeAxisVectorSelection::SelectionTypeID();

SelPtr Front(const SmartPtr<ZPxSelectionSet>& set) { return SelectionCast<GJxSelection>(set->GetSelections().at(0)); }

// The reference points into the set's own selection, so it holds only while something keeps that
// selection alive. A wrong T throws std::bad_cast, which gtest reports as a failure of the test.
template <class T>
T& At(const SmartPtr<ZPxSelectionSet>& set, size_t index) {
  return dynamic_cast<T&>(*set->GetSelections().at(index));
}

// Keeps the order of the set, because the tests check which candidate the engine puts first as
// well as which ones it offers.
std::vector<uint32_t> Types(const SmartPtr<ZPxSelectionSet>& set) {
  std::vector<uint32_t> types;
  for (const auto& selection : set->GetSelections()) types.push_back(selection->GetSelectionType());
  return types;
}

// Works for selections that are KQxGeometrySelection; another kind makes the cast throw. The point
// is in world space, so it can be compared with the coordinates of the block.
OgmPoint3d PointOf(const SmartPtr<ZPxSelection>& selection) {
  return dynamic_cast<const KQxGeometrySelection&>(*selection).MakePoint(KQxSpace::kWorld);
}

/// The block as a mesh, the edge where its top meets its front, and a circle of radius 2 on its top.
struct MeshInference : Test {
  // Delegates to the constructor below, which a derived fixture also uses to bring its own shape.
  MeshInference() : MeshInference([](const TestPart& part) { part.AddBlock(); }, 0.1) {}
  /// A mesh of another shape, within that tolerance.
  MeshInference(const std::function<void(const TestPart&)>& shape, double tolerance) {
    // The shape has to be in the part before AddMesh, which makes the mesh from it.
    shape(mesh.part);
    mesh.AddMesh(tolerance);
    engine.Reset(sets[0], sets[1], sets[2], Type::kMate, nullptr);
  }

  /// The front edge of the top, picked at x.
  SmartPtr<KQxMeshEdgeSelection> LineAt(double x) const {
    // The edge is found from the facet that faces up and the pick point, within 1e-3. It runs
    // along x from 0 to 10 at y = 0, z = 30, so x is also the distance from its start.
    return MakeSmart<KQxMeshEdgeSelection>(mesh.node, std::vector<uint32_t>{mesh.FacetFacing({0, 0, 1})}, mesh.path,
                                           OgmPoint3d(x, 0, 30), 1e-3, BBox());
  }
  /// A face fitted around the facet of the mesh that faces that way.
  SmartPtr<KQxMeshFaceSelection> FaceFacing(const OgmVector3d& normal, const OgmPoint3d& point) const {
    // The two arguments after the tolerance describe a line of sight onto the face. For normal (0,
    // 0, 1) and point (5, 10, 30) it starts at (5, 10, 40) and runs along (0, 0, -1). The normal
    // should have unit length for the start to be 10 away.
    return MakeSmart<KQxMeshFaceSelection>(mesh.node, std::vector<uint32_t>{mesh.FacetFacing(normal)}, mesh.path, point,
                                           1e-3, point + normal * 10, -normal, BBox());
  }
  // The circle is given as a curve and not found among the facets, as the block has no round edge.
  // It spans 3 to 7 in x and y, within the top.
  SmartPtr<KQxMeshEdgeSelection> Circle() const {
    return MakeSmart<KQxMeshEdgeSelection>(mesh.node, OgmCircArc3d({5, 5, 30}, {0, 0, 1}, 2), mesh.path, BBox());
  }
  // Adds to what the set already holds, so a caller that wants the result of one pick alone must
  // clear the set first. A pick the engine drops still has to report success here; an empty set is
  // the sign of refusal.
  void Infer(size_t index, const SelPtr& pick) {
    sets[index]->Add(pick);
    EXPECT_OK(engine.InferSelections(index, sets[index]));
  }

  // Members are destroyed in reverse order, so the engine goes before the sets it was given and
  // before the mesh that the selections refer to.
  TestMeshPart mesh;
  std::array<SmartPtr<ZPxSelectionSet>, 3> sets{MakeSmart<ZPxSelectionSet>(), MakeSmart<ZPxSelectionSet>(),
                                                MakeSmart<ZPxSelectionSet>()};
  Engine engine;
};

TEST_F(MeshInference, AMeshEdgeOffersItsEndAndMiddleByWhereItWasPicked) {
  // The fixture builds the mesh in its constructor, where a gtest ASSERT cannot be used, so the
  // test itself stops here if there is no mesh to pick from.
  ASSERT_TRUE(mesh.node);
  // The edge is 10 long with its middle at 5. At 4.5 the middle comes before the end, and at 3 the
  // end comes first although the middle is 2 away and the end 3, so the order is not plain
  // nearness. At 5 no end is offered, and at 9 no middle.
  const std::pair<double, std::vector<uint32_t>> cases[] = {{4.5, {kEdge, kMidpoint, kVertex}},
                                                            {3, {kEdge, kVertex, kMidpoint}},
                                                            {5, {kEdge, kMidpoint}},
                                                            {9, {kEdge, kVertex}}};
  for (const auto& [x, types] : cases) {
    sets[0]->RemoveAll();
    Infer(0, LineAt(x));
    EXPECT_EQ(Types(sets[0]), types) << x;
  }
  sets[0]->RemoveAll();
  Infer(0, LineAt(4.5));
  const auto& picks = sets[0]->GetSelections();
  ASSERT_EQ(picks.size(), 3u);
  // The pick at 4.5 snaps to exact places: the middle at x = 5 and the end on its own side, x = 0,
  // not x = 10.
  EXPECT_THAT(PointOf(picks[1]), IsPoint(5, 0, 30));
  EXPECT_THAT(PointOf(picks[2]), IsPoint(0, 0, 30));

  // Without the mate opposed, a mesh edge stays as it was; under tangent a round one goes.
  engine.SetMateOpposedSolution(false, false, false);
  sets[1]->RemoveAll();
  Infer(1, LineAt(4.5));
  EXPECT_THAT(Types(sets[1]), ElementsAre(kEdge));
  engine.Reset(sets[0], sets[1], sets[2], Type::kTangent, nullptr);
  // The line inferred just before is still in this set and would make the check for emptiness
  // fail.
  sets[1]->RemoveAll();
  Infer(1, Circle());
  EXPECT_TRUE(sets[1]->IsEmpty());
}

TEST_F(MeshInference, ARoundMeshEdgeBecomesItsCentre) {
  ASSERT_TRUE(mesh.node);
  // Both types replace the circle by its centre alone; the edge itself does not stay in the set,
  // unlike a straight edge under mate.
  for (const Type type : {Type::kMate, Type::kSymmetry}) {
    engine.Reset(sets[0], sets[1], sets[2], type, nullptr);
    sets[0]->RemoveAll();
    Infer(0, Circle());
    ASSERT_THAT(Types(sets[0]), ElementsAre(kCenter)) << int(type);
    EXPECT_THAT(PointOf(sets[0]->GetSelections().front()), IsPoint(5, 5, 30));
  }
}

TEST_F(MeshInference, TheMeshFactoryServesMeshPicksOnly) {
  ASSERT_TRUE(mesh.node);
  const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(LineAt(4.5).Get());
  // Factories are shared objects, so comparing addresses tells which one serves a pick.
  ASSERT_EQ(factory, &KQxInferSelFactory::Mesh());
  EXPECT_NE(factory, &KQxInferSelFactory::PartModel());
  // A real block in the same part supplies a pick that is not a mesh selection, to show that the
  // choice of factory follows the kind of selection and not the part.
  const TestBlock block = mesh.part.AddBlock();
  EXPECT_EQ(KQxInferSelFactory::GetFactoryFor(Select(mesh.part, block.Top()).Get()), &KQxInferSelFactory::PartModel());

  const SmartPtr<KQxMeshEdgeSelection> line = LineAt(4.5);
  EXPECT_TRUE(factory->IsEdgeSelection(line.Get()));
  EXPECT_TRUE(factory->IsOpenEdge(line.Get()));
  EXPECT_FALSE(factory->IsOpenEdge(Circle().Get()));
  ASSERT_TRUE(factory->GetEdgeCurve(line.Get()));
  EXPECT_NEAR(factory->GetEdgeCurve(line.Get())->length(), 10, 1e-9);
  // A straight edge has no centre and no circle axis, so the factory answers with null instead of
  // a selection.
  EXPECT_FALSE(factory->MakeEdgeCenterPointSelection(line.Get()));
  EXPECT_FALSE(factory->MakeCenterPointSelection(line.Get()));
  EXPECT_FALSE(factory->MakeVertexSelectionAtPoint(line.Get()));
  EXPECT_FALSE(factory->MakeEdgeAxisVectorSelectionWithOptions(line, 1, {}, {}, {}, 0));
  // Given a part pick, the mesh factory says no or returns null, so a caller may try it without
  // checking the kind first.
  EXPECT_FALSE(factory->IsEdgeSelection(Select(mesh.part, block.Top()).Get()));
  EXPECT_FALSE(factory->MakeVertexSelection(Select(mesh.part, block.Top()).Get()));

  // Half-way between the ends, the vertex is the start of the curve; a curve gives its mid point by itself.
  const auto segment = MakeSmart<KQxMeshEdgeSelection>(
      mesh.node, OgmLineSeg3d(OgmPoint3d{0, 0, 30}, OgmPoint3d{10, 0, 30}), mesh.path, BBox());
  const SelPtr vertex = factory->MakeVertexSelection(segment.Get());
  ASSERT_TRUE(vertex);
  EXPECT_THAT(PointOf(vertex), IsPoint(0, 0, 30));
  const SelPtr middle = factory->MakeEdgeMidpointSelection(segment.Get());
  ASSERT_TRUE(middle);
  EXPECT_THAT(PointOf(middle), IsPoint(5, 0, 30));
}

TEST_F(MeshInference, MeshEdgesAreClassifiedCheckedAndPreparedAsPartEdges) {
  ASSERT_TRUE(mesh.node);
  const SelPtr line = LineAt(4.5);
  const SelPtr circle = Circle();
  // Classification looks at the shape of the curve: both picks are mesh edge selections, yet one
  // counts as a line and the other as a circle.
  EXPECT_EQ(Engine::GetSelectionType(line, Engine::kAsSelf), Engine::kLineFilter);
  EXPECT_EQ(Engine::GetSelectionType(circle, Engine::kAsSelf), Engine::kCircleFilter);
  EXPECT_TRUE(Engine::IsCurvedGeometry(circle));
  EXPECT_FALSE(Engine::IsCurvedGeometry(line));
  EXPECT_FALSE(KQxInferenceEngine::IsAllowChangeClosePoint(line));

  const SelPtr center = KQxInferSelFactory::Mesh().MakeEdgeCenterPointSelection(circle.Get());
  ASSERT_TRUE(center);
  EXPECT_EQ(Engine::GetSelectionType(center, Engine::kAsSelf), Engine::kPointFilter);
  SelPtr replacement;
  EXPECT_TRUE(engine.IsMateSelectionValid(0, center, replacement));
  EXPECT_TRUE(engine.IsSymmetrySelectionValid(0, line, replacement));
  // Index 2 is the plane of the symmetry, which a straight edge cannot supply, though the same
  // edge is accepted at index 0.
  EXPECT_FALSE(engine.IsSymmetrySelectionValid(2, line, replacement));
  // This changes the engine for the rest of the test, so the mate check that expects success has
  // to come before it.
  engine.SetMateOpposedSolution(false, false, false);
  EXPECT_FALSE(engine.IsMateSelectionValid(0, line, replacement));

  // The request rewrites the pointer it is given, so each one gets its own copy and the original
  // picks stay usable. A point asked of the line gives its midpoint, an axis is the line itself,
  // and a point asked of the circle gives its centre.
  SelPtr point = line;
  ASSERT_TRUE(KQxInferenceEngine::PrepareSelectionForRequest(Type::kMate, true, point, Hint::kPoint, false,
                                                             KQxGeomUtil::kDirectedAngle, false));
  EXPECT_EQ(point->GetSelectionType(), kMidpoint);
  SelPtr axis = line;
  ASSERT_TRUE(KQxInferenceEngine::PrepareSelectionForRequest(Type::kMate, true, axis, Hint::kAxis, false,
                                                             KQxGeomUtil::kDirectedAngle, false));
  EXPECT_EQ(axis, line);
  SelPtr middle = circle;
  ASSERT_TRUE(KQxInferenceEngine::PrepareSelectionForRequest(Type::kMate, true, middle, Hint::kPoint, false,
                                                             KQxGeomUtil::kDirectedAngle, false));
  EXPECT_EQ(middle->GetSelectionType(), kCenter);
}

TEST_F(MeshInference, AMeshFaceHasNoPlaceInTheNinthType) {
  ASSERT_TRUE(mesh.node);
  // The value is cast from a plain number. The face is then removed from the set instead of being
  // left as picked, while the inference still reports success.
  engine.Reset(sets[0], sets[1], sets[2], static_cast<Type>(9), nullptr);
  Infer(0, MakeSmart<KQxMeshFaceSelection>(mesh.node, std::vector<uint32_t>{mesh.FacetFacing({0, 0, 1})}, mesh.path,
                                           OgmPoint3d(5, 5, 30), 1e-3, OgmPoint3d(5, 5, 40), OgmVector3d(0, 0, -1),
                                           BBox()));
  EXPECT_TRUE(sets[0]->IsEmpty());
}

TEST_F(MeshInference, APlanarMeshFaceBecomesItsNormalAndBack) {
  ASSERT_TRUE(mesh.node);
  Infer(0, FaceFacing({0, 0, 1}, {5, 10, 30}));
  ASSERT_THAT(Types(sets[0]), ElementsAre(kNormal));
  EXPECT_THAT(At<KQxMeshFaceNormalSelection>(sets[0], 0).Vector(), IsVector(0, 0, 1));

  // Under angle the flipped normal comes first, pointing the other way.
  engine.Reset(sets[0], sets[1], sets[2], Type::kAngle, nullptr);
  // The flip is set before the pick is inferred, and it decides which of the two normals comes
  // first. Facet normal (0, 0, 1) thus gives (0, 0, -1), then (0, 0, 1).
  engine.FlipVectorSelection(1, true);
  Infer(1, FaceFacing({0, 0, 1}, {5, 10, 30}));
  ASSERT_THAT(Types(sets[1]), ElementsAre(kNormal, kNormal));
  EXPECT_TRUE(At<KQxMeshFaceNormalSelection>(sets[1], 0).IsFlipped());
  EXPECT_THAT(At<KQxMeshFaceNormalSelection>(sets[1], 0).Vector(), IsVector(0, 0, -1));
  EXPECT_THAT(At<KQxMeshFaceNormalSelection>(sets[1], 1).Vector(), IsVector(0, 0, 1));
  EXPECT_TRUE(engine.IsVectorSelectionFlipped(1));
  EXPECT_EQ(Engine::GetSelectionType(Front(sets[1]), Engine::kAsSelf), Engine::kPlaneFilter);

  // A normal goes back to its face, with the normal it had.
  SelPtr normal = Front(sets[1]);
  // The selection is replaced through the reference, and the flag reports that the normal was
  // flipped. The face keeps that direction, so it answers (0, 0, -1) although its facet faces up.
  bool flipped = false;
  ASSERT_TRUE(KQxInferenceEngine::ConvertVectorSelection(normal, &flipped));
  EXPECT_TRUE(flipped);
  ASSERT_EQ(normal->GetSelectionType(), kFace);
  OgmVector3d direction;
  EXPECT_TRUE(dynamic_cast<const KQxMeshFaceSelection&>(*normal).GetNormal(direction));
  EXPECT_THAT(direction, IsVector(0, 0, -1));

  // A rotation run backwards reverses the arrow of the second normal.
  engine.Reset(sets[0], sets[1], sets[2], Type::kRotationRotation, nullptr);
  sets[1]->RemoveAll();
  Infer(1, FaceFacing({0, 0, 1}, {5, 10, 30}));
  // Acts on the normal already in the set: no second inference follows, and the checks below read
  // the changed selection straight from it.
  engine.SetMotionForwardSolution(false);
  ASSERT_THAT(Types(sets[1]), ElementsAre(kNormal));
  EXPECT_TRUE(At<KQxMeshFaceNormalSelection>(sets[1], 0).IsRotationShown());
  EXPECT_TRUE(At<KQxMeshFaceNormalSelection>(sets[1], 0).IsRotationReversed());

  // A normal is its own under mate, and the plane of a symmetry takes its face.
  const SelPtr own = Front(sets[1]);
  SelPtr replacement;
  // The checks take any selection, here one from set 1 tested for index 0. Under mate the
  // replacement is the very same object; for the symmetry plane it is a new selection of the face.
  EXPECT_TRUE(engine.IsMateSelectionValid(0, own, replacement));
  EXPECT_EQ(replacement, own);
  EXPECT_TRUE(engine.IsSymmetrySelectionValid(2, own, replacement));
  ASSERT_TRUE(replacement);
  EXPECT_EQ(replacement->GetSelectionType(), kFace);
  EXPECT_FALSE(Engine::IsCurvedGeometry(own));
}

TEST_F(MeshInference, AStraightMeshEdgeGivesItsVectorsUnderAngle) {
  ASSERT_TRUE(mesh.node);
  engine.Reset(sets[0], sets[1], sets[2], Type::kAngle, nullptr);
  Infer(0, LineAt(4.5));
  ASSERT_THAT(Types(sets[0]), ElementsAre(kEdgeVector, kEdgeVector));
  // Both references look at selections held by the set, so a later change to the front selection
  // shows through the first one.
  const auto& forth = At<KQxMeshEdgeVectorSelection>(sets[0], 0);
  const auto& back = At<KQxMeshEdgeVectorSelection>(sets[0], 1);
  EXPECT_FALSE(forth.IsFlipped());
  EXPECT_TRUE(back.IsFlipped());
  // A zero cross product with the x axis shows that the vector runs along the edge without fixing
  // its sense. The zero sum then shows that the two are opposite, as (1, 0, 0) and (-1, 0, 0)
  // would be.
  EXPECT_THAT(forth.Vector().crossProduct({1, 0, 0}), IsVector(0, 0, 0));
  EXPECT_THAT(forth.Vector() + back.Vector(), IsVector(0, 0, 0));
  EXPECT_EQ(Engine::GetSelectionType(Front(sets[0]), Engine::kAsSelf), Engine::kLineFilter);
  // The selection is changed in place and returned, not copied, which is why the reference taken
  // above sees the reversal. A plain edge has no arrow to reverse and gives null.
  EXPECT_EQ(KQxInferSelFactory::Mesh().SetVectorReversed(Front(sets[0]).Get(), true), Front(sets[0]).Get());
  EXPECT_TRUE(forth.IsRotationReversed());
  EXPECT_FALSE(KQxInferSelFactory::Mesh().SetVectorReversed(LineAt(4.5).Get(), true));
}

// The round face here is the top of the block picked with mesh data and told that it is a cylinder with an axis, as a
// command may tell it.
TEST_F(MeshInference, ARoundMeshFaceGivesItsAxisAndARoundEdgeTheAxisOfItsCircle) {
  ASSERT_TRUE(mesh.node);
  OQxMeshData data;
  FaceFacing({0, 0, 1}, {5, 10, 30})->GetFaceMeshData(data);
  const auto round = MakeSmart<KQxMeshFaceSelection>(mesh.node, data, nullptr, mesh.path, OgmPoint3d(5, 10, 30),
                                                     OgmPoint3d(5, 10, 40), OgmVector3d(0, 0, -1), BBox());
  // Type and axis must be set before the pick is inferred, because the facets themselves are flat
  // and would otherwise be taken as a plane.
  round->SetGeomType(OQxGeometryType::kCylinder);
  round->SetAxis({5, 10, 0}, {0, 0, 1});

  Infer(0, round);
  ASSERT_THAT(Types(sets[0]), ElementsAre(kAxis, kFace));
  const auto line =
      At<KQxMeshAxisSelection>(sets[0], 0)
          .MakeCurve(KQxMeasureableSelection::ECurveSubType::kAxis, KQxCurveExtent::kFull, KQxSpace::kWorld);
  ASSERT_TRUE(line);
  // The point at height 7 was never given to the face; it lies on the line x = 5, y = 10, so this
  // checks the whole axis and not just its origin.
  EXPECT_LT(line->distanceTo({5, 10, 7}), 1e-9);

  engine.Reset(sets[0], sets[1], sets[2], Type::kAngle, nullptr);
  Infer(1, round);
  ASSERT_THAT(Types(sets[1]), ElementsAre(kAxisVector, kAxisVector));
  OgmPoint3d point;
  OgmVector3d direction;
  ASSERT_TRUE(At<KQxMeshAxisVectorSelection>(sets[1], 1).GetAxis(point, direction));
  EXPECT_THAT(point, IsPoint(5, 10, 0));
  EXPECT_EQ(Engine::GetSelectionType(Front(sets[1]), Engine::kAsSelf), Engine::kCylinderFilter);

  // Under insert a round edge gives the axis of its circle; a plane without a given edge gives nothing.
  engine.Reset(sets[0], sets[1], sets[2], Type::kInsert, nullptr);
  Infer(2, Circle());
  ASSERT_THAT(Types(sets[2]), ElementsAre(kEdgeAxisVector));
  ASSERT_TRUE(At<KQxMeshEdgeAxisVectorSelection>(sets[2], 0).GetAxis(point, direction));
  EXPECT_THAT(point, IsPoint(5, 5, 30));
  SelPtr replacement;
  EXPECT_TRUE(engine.IsInsertSelectionValid(2, Front(sets[2]), replacement));
  // Infer only adds, so the axis vector from the circle has to go before the set can show that the
  // plane is refused.
  sets[2]->RemoveAll();
  Infer(2, FaceFacing({0, 0, 1}, {5, 10, 30}));
  EXPECT_TRUE(sets[2]->IsEmpty());
}

/// A cylinder of radius 5 and height 10 on the origin, as a mesh; its side is fitted as a cylinder.
struct MeshCylinderInference : MeshInference {
  MeshCylinderInference() : MeshInference([](const TestPart& part) { part.AddCylinder(5, 10); }, 0.05) {}
};

TEST_F(MeshCylinderInference, InsertOnTheSideTakesTheAxisOfTheNearerRim) {
  ASSERT_TRUE(mesh.node);
  engine.Reset(sets[0], sets[1], sets[2], Type::kInsert, nullptr);
  // The cylinder runs from z = 0 to 10. A pick at 9 is 1 from the top rim and 9 from the bottom
  // one, so the axis is placed at 10; a pick at 1 gives 0.
  for (const auto& [height, rim] : {std::pair{9.0, 10.0}, {1.0, 0.0}}) {
    sets[0]->RemoveAll();
    const auto side = FaceFacing({1, 0, 0}, {5, 0, height});
    // Here the type comes from fitting the facets, not from the test, and the choice of a rim
    // below depends on it.
    ASSERT_EQ(side->GetGeomType(), OQxGeometryType::kCylinder);
    Infer(0, side);
    ASSERT_THAT(Types(sets[0]), ElementsAre(kEdgeAxisVector)) << height;
    OgmPoint3d point;
    OgmVector3d direction;
    ASSERT_TRUE(At<KQxMeshEdgeAxisVectorSelection>(sets[0], 0).GetAxis(point, direction));
    // Comparing the full point also checks that the axis passes through x = 0, y = 0, not just
    // that the height is right.
    EXPECT_NEAR(point.distanceTo({0, 0, rim}), 0, 1e-3) << height;
  }
}

}  // namespace
