/*
 * Checks the engine that turns raw picks for an assembly constraint into the selections which that
 * constraint can use. A test adds picks to a selection set, and the engine then replaces the set's
 * contents in place, guided by the constraint type, the place of the pick and what the other sets
 * hold. The engine shares the sets with the test, so picks added without inference still steer
 * filters and option changes. Reset binds sets and type, and InferSelections or
 * RevalidateSelections processes what the sets hold. Further tests cover static helpers that
 * prepare a pick for a request or carry it into another component instance.
 */
#include "host/Foundation/Selection/ZPxSelectionFilter.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Scene/Inference/KQxInferSelFactory.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "tests/Support/ExpectOk.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"
#include "tests/host/Modeler/Solids.h"

namespace {

using namespace testing;
using enum KQxSpace;
using Type = WNxAssyTypes::WNxAssyConstrType;
using Hint = WNxAssyTypes::WNxAssyGeomTypeHint;
using SelPtr = KQxInferenceEngine::SelPtr;

/// The engine with what it keeps to itself in view, and a record of the changes it announces.
class TestEngine : public KQxInferenceEngine {
 public:
  using KQxInferenceEngine::IsConstraintType9SelectionValid;
  using KQxInferenceEngine::IsCurvedGeometry;
  using KQxInferenceEngine::IsMateSelectionValid;
  using KQxInferenceEngine::IsSymmetrySelectionValid;
  using KQxInferenceEngine::IsThirdSelectionEnabled;
  using KQxInferenceEngine::KQxInferenceEngine;
  using KQxInferenceEngine::SetNumberOfSelectionsToProcess;

  // Goes up by one for each announcement and is not set back by a Reset, so a test counts from a
  // fresh fixture or remembers the value from before its step.
  int changes = 0;

 protected:
  // The argument does not matter to the count, and the change is accepted every time.
  bool OnConstraintChange(bool) override {
    ++changes;
    return true;
  }
};

/// The selection type of each selection of the set, in order.
std::vector<uint32_t> Types(const SmartPtr<ZPxSelectionSet>& set) {
  // The order is kept because it is part of the result: the engine puts the selection it prefers
  // first.
  std::vector<uint32_t> types;
  for (const auto& selection : set->GetSelections()) types.push_back(selection->GetSelectionType());
  return types;
}

template <class T>
T* Front(const SmartPtr<ZPxSelectionSet>& set) {
  // An empty set gives null here, since front() may not be called on an empty vector.
  return set->IsEmpty() ? nullptr : SelectionCast<T>(set->GetSelections().front().Get());
}

constexpr uint32_t kFace = VYxFaceSelection::SelectionTypeID();
constexpr uint32_t kEdge = VYxEdgeSelection::SelectionTypeID();
constexpr uint32_t kMidpoint = VYxEdgeMidpointSelection::SelectionTypeID();
constexpr uint32_t kVertex = VYxVertexSelection::SelectionTypeID();
constexpr uint32_t kNormal = VYxFaceNormalSelection::SelectionTypeID();
constexpr uint32_t kEdgeVector = VYxEdgeVectorSelection::SelectionTypeID();

/// Two of the block in an assembly, the second 100 along x, and an engine that picks on them.
struct Inference : Test {
  // Runs after all the members are made. The engine gets the very sets that the tests fill and
  // read, and starts on a mate.
  Inference() { engine.Reset(sets[0], sets[1], sets[2], Type::kMate, nullptr); }

  /// The edge along x from the origin, picked at that fraction of its length in the second block.
  SelPtr EdgeAt(double fraction) const {
    // The edge is 10 long, so 0.45 is the point x = 4.5. It is given in the block's own
    // coordinates, without the 100 by which the second occurrence is moved.
    return Select(part.EdgeAt({5, 0, 0}), {second}, OgmPoint3d(10 * fraction, 0, 0));
  }
  // This member hides the free Select of the test support inside the fixture; a test that wants
  // the free one writes ::Select.
  SelPtr Select(const OQxENTITY& entity, const WNxOccurrencePath& occurrence,
                std::optional<OgmPoint3d> point = {}) const {
    const VYxEntityPick pick = PickOf(assembly, entity, occurrence, point);
    // The conversion gives a null face for an entity of another kind. Everything that is not a
    // face is taken for an edge, so a vertex must not be passed.
    if (OQxFACE(entity)) return MakeSmart<VYxFaceSelection>(pick);
    return MakeSmart<VYxEdgeSelection>(pick);
  }
  /// Adds the pick to the set of that index and infers it.
  void Infer(size_t index, const SelPtr& pick) {
    // The pick has to be in the set before inference, which rewrites that same set.
    sets[index]->Add(pick);
    EXPECT_OK(engine.InferSelections(index, sets[index]));
  }

  // Later members are built from earlier ones: the part with its block is placed twice, and the
  // engine takes the assembly. Both occurrences show one part, so a hole that a test adds later
  // appears in both.
  TestPart part;
  TestBlock block = part.AddBlock(10, 20, 30);
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> first = assembly.Place(part);
  ZObRef<WNxComponentInstance> second = assembly.Place(part, {100, 0, 0});
  std::array<SmartPtr<ZPxSelectionSet>, 3> sets{MakeSmart<ZPxSelectionSet>(), MakeSmart<ZPxSelectionSet>(),
                                                MakeSmart<ZPxSelectionSet>()};
  TestEngine engine{assembly};
};

TEST_F(Inference, MateTakesTheNormalAndThePointsOfAnEdgeAndAngleKeepsTheDirections) {
  Infer(0, Select(block.Top(), {first}));
  ASSERT_THAT(Types(sets[0]), ElementsAre(kNormal));
  EXPECT_THAT(Front<VYxFaceNormalSelection>(sets[0])->Vector(), IsVector(0, 0, 1));

  // The pick at x = 4.5 is 0.5 from the middle and 4.5 from the nearer end, so the midpoint comes
  // before the vertex. In the world they lie at 105 and 100.
  Infer(1, EdgeAt(0.45));
  ASSERT_THAT(Types(sets[1]), ElementsAre(kEdge, kMidpoint, kVertex));
  const auto& picks = sets[1]->GetSelections();
  EXPECT_THAT(SelectionCast<VYxEdgeMidpointSelection>(picks[1].Get())->MakePoint(kWorld), IsPoint(105, 0, 0));
  EXPECT_THAT(SelectionCast<VYxVertexSelection>(picks[2].Get())->MakePoint(kWorld), IsPoint(100, 0, 0));

  // An angle uses directions alone: the normal stays, while the edge with its two points becomes a
  // single vector.
  engine.SetConstraintType(Type::kAngle);
  engine.RevalidateSelections();
  EXPECT_THAT(Types(sets[0]), ElementsAre(kNormal));
  ASSERT_THAT(Types(sets[1]), ElementsAre(kEdgeVector));
  EXPECT_FALSE(Front<VYxEdgeVectorSelection>(sets[1])->IsFlipped());
  // A zero cross product shows that the vector is parallel to x, whichever way along x it points.
  EXPECT_THAT(Front<VYxEdgeVectorSelection>(sets[1])->Vector().crossProduct({1, 0, 0}), IsVector(0, 0, 0));
}

TEST_F(Inference, InsertOnAHoleTakesTheAxisOfItsNearerCircle) {
  // A hole of diameter 4 about (5, 10) has its wall 2 from the axis, so (7, 10, 15) lies on the
  // cylinder halfway up.
  part.AddHole(4, {{5, 10, 0}});
  engine.Reset(sets[0], sets[1], nullptr, Type::kInsert, nullptr);
  const OQxFACE side = part.FaceAt({7, 10, 15});
  // The pick at height 29 is 1 below the upper rim and 29 above the lower one, so the axis is
  // taken at 30. From height 2 the lower rim at 0 is nearer.
  for (const auto& [height, center] : {std::pair{29.0, 30.0}, {2.0, 0.0}}) {
    // Without this the axis of the first round would still be in the set and be inferred along
    // with the new pick.
    sets[0]->RemoveAll();
    Infer(0, Select(side, {first}, OgmPoint3d(7, 10, height)));
    ASSERT_THAT(Types(sets[0]), ElementsAre(VYxEdgeAxisVectorSelection::SelectionTypeID())) << height;
    const auto axis = Front<VYxEdgeAxisVectorSelection>(sets[0])->GetAxis();
    ASSERT_TRUE(axis);
    EXPECT_THAT(axis->point, IsPoint(5, 10, center));
    EXPECT_THAT(axis->direction.crossProduct({0, 0, 1}), IsVector(0, 0, 0));
  }
}

TEST_F(Inference, MatePlacesTheEndAndTheMiddleOfAnEdgeByWhereItWasPicked) {
  // On an edge of length 10, a pick at 0.5 gives no end and one at 0.1 or 0.9 gives no middle;
  // between these both come. At 0.3 the pick is 2 from the middle and 3 from the end, yet the
  // vertex leads, so the order is not simply that of distance.
  const std::pair<double, std::vector<uint32_t>> cases[] = {{0.5, {kEdge, kMidpoint}},
                                                            {0.45, {kEdge, kMidpoint, kVertex}},
                                                            {0.3, {kEdge, kVertex, kMidpoint}},
                                                            {0.1, {kEdge, kVertex}},
                                                            {0.9, {kEdge, kVertex}}};
  for (const auto& [fraction, types] : cases) {
    sets[1]->RemoveAll();
    Infer(1, EdgeAt(fraction));
    EXPECT_EQ(Types(sets[1]), types) << fraction;
  }
}

TEST_F(Inference, MateOfCurvedFacesAndEdgesTakesTheirAxesAndCentres) {
  part.AddHole(4, {{5, 10, 0}});
  Infer(1, Select(part.FaceAt({7, 10, 15}), {second}));
  // The axis leads and the face stays behind it as a second choice.
  EXPECT_THAT(Types(sets[1]), ElementsAre(VYxAxisSelection::SelectionTypeID(), kFace));
  // A cylinder that is held as it was picked leaves a second one as it is, and lets only cylinders follow.
  sets[1]->RemoveAll();
  // Added without inference, so the set holds the cylindrical face itself and not its axis.
  sets[1]->Add(Select(part.FaceAt({7, 10, 15}), {second}));
  Infer(0, Select(part.FaceAt({7, 10, 15}), {first}));
  EXPECT_THAT(Types(sets[0]), ElementsAre(kFace));
  // The filter for set 0 follows what set 1 holds. It is the value that a mesh face fitted as a
  // cylinder gives in the symmetry test below.
  EXPECT_EQ(engine.GetFilterDefinition(0), 0x10000u | 0x200000u);

  sets[0]->RemoveAll();
  // The point lies on the upper rim of the hole, a circular edge, which a mate takes by its
  // centre.
  Infer(0, Select(part.EdgeAt({7, 10, 30}), {first}));
  EXPECT_THAT(Types(sets[0]), ElementsAre(VYxEdgeCenterPointSelection::SelectionTypeID()));
}

TEST_F(Inference, AngleAndMotionGiveVectorsWithTheirFlags) {
  engine.SetConstraintType(Type::kAngle);
  // The flip is asked for while the set is still empty; the engine keeps it by index and applies
  // it when the pick is inferred.
  engine.FlipVectorSelection(1, true);
  Infer(1, Select(block.Top(), {second}));
  // One face gives two normals: first the one turned as asked, then the opposite as an
  // alternative.
  ASSERT_THAT(Types(sets[1]), ElementsAre(kNormal, kNormal));
  EXPECT_TRUE(Front<VYxFaceNormalSelection>(sets[1])->IsFlipped());
  EXPECT_FALSE(SelectionCast<VYxFaceNormalSelection>(sets[1]->GetSelections()[1].Get())->IsFlipped());

  // A rotation shows its arrows; run backwards, the second pick turns the other way.
  engine.Reset(sets[0], sets[1], sets[2], Type::kRotationRotation, nullptr);
  // The sets keep their picks through a Reset, so the normals of the angle have to be taken out
  // before the new pick.
  sets[1]->RemoveAll();
  Infer(1, Select(block.Top(), {second}));
  // Called after inference, yet the normal already in the set turns, so the change must reach
  // existing selections as well as later ones.
  engine.SetMotionForwardSolution(false);
  const auto* const normal = Front<VYxFaceNormalSelection>(sets[1]);
  ASSERT_TRUE(normal);
  EXPECT_TRUE(normal->IsRotationShown());
  EXPECT_TRUE(normal->IsRotationReversed());
  // The flip that was set for this index under the angle does not show after the Reset; backward
  // motion is told by the reversed rotation instead.
  EXPECT_FALSE(normal->IsFlipped());
  // The total since the fixture was made, so an extra announcement from either Reset or from the
  // flip of an empty set would show here.
  EXPECT_EQ(engine.changes, 2);
}

TEST_F(Inference, RevalidationFollowsTheConstraintType) {
  Infer(0, Select(block.Top(), {first}));
  Infer(1, EdgeAt(0.45));
  // Put in without inference, so it is the revalidation that has to remove it.
  sets[2]->Add(Select(block.Bottom(), {second}));

  // A mate takes no third pick, and a flush of a face and an edge keeps none.
  engine.RevalidateSelections();
  EXPECT_TRUE(sets[2]->IsEmpty());
  EXPECT_THAT(Types(sets[1]), ElementsAre(kEdge, kMidpoint, kVertex));

  // The first argument turns the mate into a flush, which needs planes on both sides. The normal
  // qualifies and the edge does not.
  engine.SetMateOpposedSolution(false, false, true);
  engine.RevalidateSelections();
  EXPECT_THAT(Types(sets[0]), ElementsAre(kNormal));
  EXPECT_TRUE(sets[1]->IsEmpty());

  sets[1]->Add(Select(block.Top(), {second}));
  // Type 12 leaves the face as it was added, where a mate or an angle would make a normal of it.
  engine.SetConstraintType(static_cast<Type>(12));
  engine.RevalidateSelections();
  EXPECT_THAT(Types(sets[1]), ElementsAre(kFace));
  // Flush as a constraint type of its own ends with both sets empty, though the unopposed mate
  // above kept the normal. The two are not interchangeable for revalidation.
  engine.SetConstraintType(Type::kFlush);
  engine.RevalidateSelections();
  EXPECT_TRUE(sets[0]->IsEmpty());
  EXPECT_TRUE(sets[1]->IsEmpty());
}

TEST_F(Inference, OptionsAndTheGuardsOfTheSetIndexes) {
  // An engine with no document has no units to write, so its modifier is the bare 0.0; the
  // fixture's engine starts with 0.000 mm.
  const TestEngine bare;
  EXPECT_EQ(bare.GetConstraintType(), Type::kMate);
  EXPECT_TRUE(bare.IsMateOpposedSolution());
  EXPECT_EQ(bare.GetAngleSolution(), KQxGeomUtil::kReferenceVector);
  EXPECT_EQ(bare.GetMateDirection(), KQxGeomUtil::kMateAlongNormal);
  EXPECT_EQ(bare.GetModifier(), u"0.0");

  engine.SetEnablejoinletSelection(false);
  // The Reset moves the angle solution from the reference vector to the directed angle. A symmetry
  // has a modifier without units and takes a third pick.
  engine.Reset(sets[0], sets[1], sets[2], Type::kSymmetry, nullptr);
  EXPECT_EQ(engine.GetAngleSolution(), KQxGeomUtil::kDirectedAngle);
  EXPECT_EQ(engine.GetModifier(), u"0.0");
  EXPECT_TRUE(engine.IsThirdSelectionEnabled());

  // A flush waits for planes: a cylinder already picked refuses it, and nothing is announced.
  part.AddHole(4, {{5, 10, 0}});
  engine.Reset(sets[0], sets[1], sets[2], Type::kMate, nullptr);
  // The face goes in without inference: the engine must look into the shared set when the option
  // changes, not at something it remembered.
  sets[0]->Add(Select(part.FaceAt({7, 10, 15}), {first}));
  const int before = engine.changes;
  engine.SetMateOpposedSolution(false, true, true);
  EXPECT_TRUE(engine.IsMateOpposedSolution());
  EXPECT_EQ(engine.changes, before);

  // Planes, or nothing yet, let it become a flush.
  sets[0]->RemoveAll();
  sets[0]->Add(Select(block.Top(), {first}));
  engine.SetMateOpposedSolution(false, true, true);
  EXPECT_FALSE(engine.IsMateOpposedSolution());
  EXPECT_EQ(engine.changes, before + 1);
  // With the last argument false, the return to an opposed mate is not announced, so the count
  // below is still before + 1.
  engine.SetMateOpposedSolution(true, false, false);

  // A plain face has no vector to flip: the engine keeps the flag, and says nothing.
  engine.FlipVectorSelection(0, true);
  EXPECT_TRUE(engine.IsVectorSelectionFlipped(0));
  EXPECT_EQ(engine.changes, before + 1);

  // Indexes past the third name no set.
  engine.FlipVectorSelection(3, true);
  EXPECT_FALSE(engine.IsVectorSelectionFlipped(3));
  // An index out of range is accepted quietly and has no effect, which is why the result is OK
  // while no front selection can be read from it.
  EXPECT_OK(engine.SetSelectionSet(5, sets[0]));
  EXPECT_FALSE(engine.GetFrontSelection(5));
  engine.RemoveSelectionSet(4);
  const auto loose = MakeSmart<ZPxSelectionSet>();
  loose->Add(Select(block.Top(), {first}));
  EXPECT_OK(engine.InferSelections(3, loose));
  // For an index without a set, inference leaves the picks as they are; a mate at a valid index
  // would have made a normal of this face.
  EXPECT_THAT(Types(loose), ElementsAre(kFace));
  // The calls with bad indexes have not disturbed set 0.
  EXPECT_EQ(engine.GetFrontSelection(0)->GetSelectionType(), kFace);

  // With a limit, a long set is cut to its first picks; a set that is not there is no trouble.
  engine.SetNumberOfSelectionsToProcess(2);
  const auto many = MakeSmart<ZPxSelectionSet>();
  for (const OQxFACE& face : {block.Top(), block.Bottom(), block.Left(), block.Right(), block.Front()}) {
    many->Add(Select(face, {first}));
  }
  // Copied before the call because inference shortens the set in place. Of five faces, the first
  // two must remain, in their order.
  const auto kept = std::vector(many->GetSelections().begin(), many->GetSelections().begin() + 2);
  engine.SetConstraintType(Type::kFlush);
  EXPECT_OK(engine.InferSelections(1, many));
  EXPECT_EQ(many->GetSelections(), kept);
  EXPECT_OK(engine.InferSelections(1, nullptr));
}

TEST_F(Inference, FiltersFollowTheOtherPick) {
  struct Case {
    Type type;
    bool mateOpposed;
    size_t index;
    uint32_t filter;
  };
  // The plane lies in set 1, so the filters for index 0 have a pick to follow, while index 1 finds
  // the sets around it empty.
  sets[1]->Add(Select(block.Top(), {second}));
  // The first two rows differ only in the mate's direction: an opposed mate leaves the wide
  // 0xCF000F, an unopposed one narrows it to 0x8. In this table 0x200000 comes with indexes 0 and
  // 1 and not with 2.
  const Case cases[] = {{Type::kMate, true, 0, 0xCF000F | 0x200000},
                        {Type::kMate, false, 0, 0x8 | 0x200000},
                        {Type::kTangent, true, 0, 0x1F0004 | 0x200000},
                        {Type::kSymmetry, true, 2, 0x8},
                        {Type::kSymmetry, true, 0, 0x8 | 0x200000},
                        {Type::kInsert, true, 2, 0x3000E},
                        {Type::kFlush, true, 1, 0x200000}};
  for (const auto& [type, mateOpposed, index, filter] : cases) {
    engine.Reset(sets[0], sets[1], sets[2], type, nullptr);
    // Applied after the Reset, so that each row reads its filter with its own direction and not
    // with that of the row before.
    engine.SetMateOpposedSolution(mateOpposed, false, false);
    EXPECT_EQ(engine.GetFilterDefinition(index), filter) << int(type) << " for " << index;
  }
}

/// A face fitted to a mesh of no body, of that kind.
SelPtr MeshFace(OQxGeometryType type) {
  // There is no mesh behind the selection: node, triangles and path are empty. The checks that use
  // it depend on the fitted kind, which is set by hand below.
  auto mesh = MakeSmart<KQxMeshFaceSelection>(nullptr, std::vector<uint32_t>{}, GJxScenePath(), OgmPoint3d(), 1e-3,
                                              OgmPoint3d(), OgmVector3d(0, 0, -1), BBox());
  mesh->SetGeomType(type);
  return mesh;
}

TEST_F(Inference, MeshPicksFilterByTheirFittedKindAndKeepTheirPoints) {
  const auto face = MeshFace;
  const SelPtr vertex = MakeSmart<KQxMeshVertexSelection>(nullptr, OgmPoint3d(1, 2, 3), GJxScenePath(), BBox());
  // A fitted plane narrows the filter to 0x8 and a cylinder to 0x10000. An unknown face keeps
  // 0xF000F, which contains both of these bits, and a vertex gives 0xC0007, which contains
  // neither.
  const std::pair<SelPtr, uint32_t> cases[] = {{face(OQxGeometryType::kPlane), 0x8 | 0x200000},
                                               {face(OQxGeometryType::kCylinder), 0x10000 | 0x200000},
                                               {face(OQxGeometryType::kUnknown), 0xF000F | 0x200000},
                                               {vertex, 0xC0007 | 0x200000}};
  for (const auto& [pick, filter] : cases) {
    sets[0]->RemoveAll();
    sets[0]->Add(pick);
    engine.Reset(sets[0], sets[1], sets[2], Type::kSymmetry, nullptr);
    EXPECT_EQ(engine.GetFilterDefinition(1), filter) << pick->GetSelectionType();
    // The closest point of a mesh pick has to stay where it is. A part face may have it moved, and
    // a null selection counts as one that may.
    EXPECT_FALSE(KQxInferenceEngine::IsAllowChangeClosePoint(pick));
  }
  EXPECT_TRUE(KQxInferenceEngine::IsAllowChangeClosePoint(Select(block.Top(), {first})));
  EXPECT_TRUE(KQxInferenceEngine::IsAllowChangeClosePoint(nullptr));
}

TEST_F(Inference, MeshFacesAndVerticesAreCheckedAsThePartOnesAre) {
  const SelPtr plane = MeshFace(OQxGeometryType::kPlane);
  const SelPtr cylinder = MeshFace(OQxGeometryType::kCylinder);
  const SelPtr vertex = MakeSmart<KQxMeshVertexSelection>(nullptr, OgmPoint3d(1, 2, 3), GJxScenePath(), BBox());
  // The checks demand a place for a substitute selection; these tests judge only their return
  // value.
  SelPtr replacement;
  // An unopposed mate accepts the plane alone. Once it is opposed, the same cylinder and vertex
  // pass.
  engine.SetMateOpposedSolution(false, false, false);
  EXPECT_TRUE(engine.IsMateSelectionValid(0, plane, replacement));
  EXPECT_FALSE(engine.IsMateSelectionValid(0, cylinder, replacement));
  EXPECT_FALSE(engine.IsMateSelectionValid(0, vertex, replacement));
  engine.SetMateOpposedSolution(true, false, false);
  EXPECT_TRUE(engine.IsMateSelectionValid(0, cylinder, replacement));
  EXPECT_TRUE(engine.IsMateSelectionValid(0, vertex, replacement));

  // The plane of a symmetry may be a mesh face; a mesh vertex has no row there, nor a mesh face in type 9.
  EXPECT_TRUE(engine.IsSymmetrySelectionValid(2, plane, replacement));
  // The index decides: the cylinder is refused as the plane of symmetry at index 2 and accepted as
  // one of the mirrored picks at index 0.
  EXPECT_FALSE(engine.IsSymmetrySelectionValid(2, cylinder, replacement));
  EXPECT_TRUE(engine.IsSymmetrySelectionValid(0, cylinder, replacement));
  EXPECT_FALSE(engine.IsSymmetrySelectionValid(0, vertex, replacement));
  EXPECT_FALSE(engine.IsConstraintType9SelectionValid(0, plane, replacement));

  EXPECT_TRUE(TestEngine::IsCurvedGeometry(cylinder));
  EXPECT_FALSE(TestEngine::IsCurvedGeometry(plane));
  EXPECT_FALSE(TestEngine::IsCurvedGeometry(vertex));
}

TEST_F(Inference, PreparedSelectionsTakeTheFormOfTheirHint) {
  SelPtr face = Select(block.Top(), {first});
  // The selection is passed by reference and may be replaced. A mate leaves the face as it is, so
  // the same variable can go on to the angle, which makes a normal of it.
  ASSERT_TRUE(KQxInferenceEngine::PrepareSelectionForRequest(Type::kMate, true, face, Hint::kDirection, false,
                                                             KQxGeomUtil::kDirectedAngle, false));
  EXPECT_EQ(face->GetSelectionType(), kFace);
  ASSERT_TRUE(KQxInferenceEngine::PrepareSelectionForRequest(Type::kAngle, true, face, Hint::kDirection, true,
                                                             KQxGeomUtil::kDirectedAngle, false));
  ASSERT_EQ(face->GetSelectionType(), kNormal);
  // The fifth argument, true in the angle request, comes out as the flip of the normal.
  EXPECT_TRUE(SelectionCast<VYxFaceNormalSelection>(face.Get())->IsFlipped());

  const SelPtr edge = EdgeAt(0.45);
  // One edge gives two forms: for an axis it stays the edge, for a point it becomes its midpoint,
  // since 0.45 lies close to the middle.
  for (const auto& [hint, type] : {std::pair{Hint::kAxis, kEdge}, {Hint::kPoint, kMidpoint}}) {
    // Each round works on a copy, because the call may replace the selection it is given.
    SelPtr prepared = edge;
    ASSERT_TRUE(KQxInferenceEngine::PrepareSelectionForRequest(Type::kMate, true, prepared, hint, false,
                                                               KQxGeomUtil::kDirectedAngle, false));
    EXPECT_EQ(prepared->GetSelectionType(), type);
  }
  SelPtr vector = edge;
  ASSERT_TRUE(KQxInferenceEngine::PrepareSelectionForRequest(Type::kRotationRotation, true, vector, Hint::kDirection,
                                                             false, KQxGeomUtil::kDirectedAngle, false));
  ASSERT_EQ(vector->GetSelectionType(), kEdgeVector);
  // A rotation asks for a direction just as an angle does, but its vector also has to show the
  // rotation arrow.
  EXPECT_TRUE(SelectionCast<VYxEdgeVectorSelection>(vector.Get())->IsRotationShown());

  part.AddHole(4, {{5, 10, 0}});
  SelPtr cylinder = Select(part.FaceAt({7, 10, 15}), {first});
  // Kept to show that a refused request leaves the caller's selection untouched and puts neither
  // null nor a half-made one in its place.
  const SelPtr original = cylinder;
  EXPECT_FALSE(KQxInferenceEngine::PrepareSelectionForRequest(Type::kMate, true, cylinder, Hint::kPoint, false,
                                                              KQxGeomUtil::kDirectedAngle, false));
  EXPECT_EQ(cylinder, original);

  // Two faces make a flush when the mate is not opposed; a face and an edge do not.
  SelPtr top = Select(block.Top(), {first});
  SelPtr bottom = Select(block.Bottom(), {second});
  EXPECT_TRUE(KQxInferenceEngine::PrepareSelectionsForRequest(Type::kMate, false, top, Hint::kDirection, false, bottom,
                                                              Hint::kDirection, false, false, false, nullptr,
                                                              Hint::kEntity, false, KQxGeomUtil::kDirectedAngle));
  // The flush takes the face as it is, so top can serve in the two requests below.
  EXPECT_EQ(top->GetSelectionType(), kFace);
  // The same plane is refused against a cylinder in an opposed mate, each with its own hint.
  SelPtr round = Select(part.FaceAt({7, 10, 15}), {second});
  EXPECT_FALSE(KQxInferenceEngine::PrepareSelectionsForRequest(Type::kMate, true, top, Hint::kDirection, false, round,
                                                               Hint::kEntity, false, false, false, nullptr,
                                                               Hint::kEntity, false, KQxGeomUtil::kReferenceVector));
  // A plane and an edge are refused for an angle here, with the reference vector as solution and
  // null as the third selection.
  SelPtr line = EdgeAt(0.45);
  EXPECT_FALSE(KQxInferenceEngine::PrepareSelectionsForRequest(Type::kAngle, true, top, Hint::kDirection, false, line,
                                                               Hint::kDirection, false, false, false, nullptr,
                                                               Hint::kDirection, false, KQxGeomUtil::kReferenceVector));
}

TEST_F(Inference, DefaultModifiersAreWrittenInTheDocumentsUnits) {
  const auto units = assembly->GetUnitMgr();
  // Lengths are written with three decimals and angles with two; a ratio of two rotations has no
  // length, so it gets the unit ul.
  EXPECT_EQ(KQxInferenceEngine::DefaultMateModifier(units), u"0.000 mm");
  EXPECT_EQ(KQxInferenceEngine::DefaultRtnTrnModifier(units), u"1.000 mm");
  EXPECT_EQ(KQxInferenceEngine::DefaultRtnRtnModifier(units), u"1.000 ul");
  EXPECT_EQ(KQxInferenceEngine::DefaultAngleModifier(units), u"0.00 deg");
  // The Reset in the fixture's constructor has already written the default of a mate.
  EXPECT_EQ(engine.GetModifier(), KQxInferenceEngine::DefaultMateModifier(units));
  engine.Reset(sets[0], sets[1], sets[2], Type::kRotationTranslation, nullptr);
  // A Reset to another type replaces the modifier by the default of that type, here 1.000 mm
  // instead of 0.000 mm.
  EXPECT_EQ(engine.GetModifier(), KQxInferenceEngine::DefaultRtnTrnModifier(units));
}

TEST(InferSelFactory, IsThatOfTheBodyOnly) {
  // A null selection gives no factory, so callers have to test the result before they use it.
  EXPECT_FALSE(KQxInferSelFactory::GetFactoryFor(nullptr));
  TestPart part;
  const TestBlock block = part.AddBlock();
  EXPECT_TRUE(KQxInferSelFactory::GetFactoryFor(Select(part, block.Top()).Get()));
  const auto* const factory = KQxInferSelFactory::GetFactoryFor(Select(part, block.Top()).Get());
  // The second argument flips the normal, so the top of the block points down, along (0, 0, -1).
  const SelPtr normal = factory->MakeFaceNormalSelection(Select(part, block.Top()).Get(), true, false);
  ASSERT_TRUE(normal);
  EXPECT_THAT(SelectionCast<VYxFaceNormalSelection>(normal.Get())->Vector(), IsVector(0, 0, -1));
  // A straight edge has no centre line and a plane has no axis; both give null and not a made-up
  // direction.
  EXPECT_FALSE(factory->MakeEdgeAxisVectorSelection(Select(part, part.EdgeAt({5, 0, 0})), {}));
  EXPECT_FALSE(factory->MakeAxisSelection(Select(part, block.Top()).Get()));
}

}  // namespace

namespace {

using Type = WNxAssyTypes::WNxAssyConstrType;
using Hint = WNxAssyTypes::WNxAssyGeomTypeHint;
using testing::ElementsAre;

/// The block with a mate interface and a rotation interface on its top, and an engine that picks in its part.
struct InterfaceInference : testing::Test {
  // Defines an interface of that type in the middle of the block's top, then selects it through a
  // path that starts at the part's own scene root and so passes no component instance. The
  // definition changes the part, hence the edit.
  SmartPtr<KQxCompInterfaceSelection> Interface(const WNxInterfaceId& id, int32_t type) const {
    part.Edit([&] { part.Fragment()->New<WNxCompInterfaceDef>(id, type, OgmPoint3d(5, 10, 30)); });
    return MakeSmart<KQxCompInterfaceSelection>(id, GJxScenePath{part->GetSceneRoot()}, OgmPoint3d());
  }

  TestPart part;
  TestBlock block = part.AddBlock(10, 20, 30);
  // The initialisers call the member function above, which uses the part, so the part has to be
  // declared before them. Type 0 makes the interface that fits a mate, type 5 the one for a
  // rotation.
  SmartPtr<KQxCompInterfaceSelection> mate = Interface(WNxInterfaceId{HBxGUID::FromName("Peg")}, 0);
  SmartPtr<KQxCompInterfaceSelection> turn = Interface(WNxInterfaceId{HBxGUID::FromName("Hinge")}, 5);
  SmartPtr<ZPxSelectionSet> set = MakeSmart<ZPxSelectionSet>();
  KQxInferenceEngine engine{part};
};

TEST_F(InterfaceInference, AnInterfaceGoesFirstAndFitsTheConstraintsOfItsKind) {
  engine.Reset(set, nullptr, nullptr, Type::kFlush, nullptr);
  const SmartPtr<GJxSelection> face = Select(part, block.Top());
  // The face is added first on purpose: afterwards the interface must stand before it, with both
  // still in the set.
  set->Add(face);
  set->Add(mate);
  EXPECT_OK(engine.InferSelections(0, set));
  EXPECT_THAT(set->GetSelections(), ElementsAre(SmartPtr<ZPxSelection>(mate), SmartPtr<ZPxSelection>(face)));

  // A mate keeps the mate interface and drops the rotation; a rotation keeps only the rotation.
  set->RemoveAll();
  set->Add(mate);
  set->Add(turn);
  engine.Reset(set, nullptr, nullptr, Type::kMate, nullptr);
  engine.RevalidateSelections();
  EXPECT_THAT(set->GetSelections(), ElementsAre(SmartPtr<ZPxSelection>(mate)));
  // The mate has just dropped the rotation interface, so it is added again before the opposite
  // case is tried.
  set->Add(turn);
  engine.Reset(set, nullptr, nullptr, Type::kRotationRotation, nullptr);
  engine.RevalidateSelections();
  EXPECT_THAT(set->GetSelections(), ElementsAre(SmartPtr<ZPxSelection>(turn)));

  // Whatever form a request wants, an interface brings its own.
  SmartPtr<GJxSelection> prepared = mate;
  EXPECT_TRUE(KQxInferenceEngine::PrepareSelectionForRequest(Type::kMate, true, prepared, Hint::kDirection, false,
                                                             KQxGeomUtil::kDirectedAngle, false));
  // The selection is the same object as before, although the request asked for a direction.
  EXPECT_EQ(prepared, SmartPtr<GJxSelection>(mate));
}

}  // namespace

namespace {

// An interface picked in one occurrence of a part is picked on the same glyph in another; a path that passes no
// component instance, or no instance, gives nothing.
TEST(InterfaceInstances, AnInterfaceIsCarriedIntoAnotherInstance) {
  const WNxInterfaceId peg{HBxGUID::FromName("Peg")};
  TestPart part;
  const TestBlock block = part.AddBlock(10, 20, 30);
  part.Edit([&] { part.Fragment()->New<WNxCompInterfaceDef>(peg, 0, OgmPoint3d(5, 10, 30)); });
  TestAssembly assembly;
  const auto first = assembly.Place(part);
  const auto second = assembly.Place(part, {100, 0, 0});
  // The path is taken from a pick on the block in the first occurrence and cut by one entry. The
  // check two lines on makes sure that the interface's glyph is found from it.
  const GJxScenePath inFirst = PickOf(assembly, block.Top(), {first}).path.Trimmed(1);
  const auto picked = MakeSmart<KQxCompInterfaceSelection>(peg, inFirst, OgmPoint3d(5, 10, 30));
  ASSERT_TRUE(picked->GetInterfaceNode());

  const auto carried = KQxInferenceEngine::MakeCompInterfaceSelection(picked.Get(), second);
  const auto* const other = dynamic_cast<const KQxCompInterfaceSelection*>(carried.Get());
  ASSERT_TRUE(other);
  // Both occurrences show the scene of one part, so the glyph node is shared and only the path
  // tells them apart.
  EXPECT_EQ(other->GetInterfaceNode(), picked->GetInterfaceNode());
  EXPECT_TRUE(other->GetPath().Contains(SceneOf<ZJxComponentInstanceNode>(second)));
  EXPECT_FALSE(other->GetPath().Contains(SceneOf<ZJxComponentInstanceNode>(first)));
  // An equal length means that the instance was exchanged within the path and not added to it.
  EXPECT_EQ(other->GetPath().Size(), picked->GetPath().Size());
  WNxInterfaceId id;
  EXPECT_TRUE(other->GetInterfaceId(id) && id == peg);

  // This path starts inside the part, so there is no component instance in it that could be
  // exchanged.
  const auto inPart = MakeSmart<KQxCompInterfaceSelection>(peg, GJxScenePath{part->GetSceneRoot()}, OgmPoint3d());
  EXPECT_FALSE(KQxInferenceEngine::MakeCompInterfaceSelection(inPart.Get(), second));
  EXPECT_FALSE(KQxInferenceEngine::MakeCompInterfaceSelection(picked.Get(), nullptr));
}

}  // namespace

namespace {

// The axis of a hole picked in one occurrence of a part is found on the same edge of another, flipped as it was.
TEST_F(Inference, AnEdgeAxisVectorIsCarriedIntoAnotherInstance) {
  part.AddHole(4, {{5, 10, 0}});
  // Made flipped on purpose: an unflipped vector could not show whether the flip is carried over.
  const auto source = MakeSmart<VYxEdgeAxisVectorSelection>(
      PickOf(assembly, part.EdgeAt({7, 10, 30}), {first}, OgmPoint3d(7, 10, 30)), VYxDirectionOptions{.flipped = true});
  ASSERT_TRUE(source->Edge());

  const SelPtr carried = KQxInferenceEngine::MakeEdgeAxisVectorSelection(source.Get(), second);
  const auto* const vector = dynamic_cast<const VYxEdgeAxisVectorSelection*>(carried.Get());
  ASSERT_TRUE(vector);
  // The two occurrences share one body, so the edge is the very same entity and just the path
  // changes.
  EXPECT_EQ(vector->Edge(), source->Edge());
  EXPECT_TRUE(vector->IsFlipped());
  EXPECT_TRUE(vector->GetPath().Contains(SceneOf<ZJxComponentInstanceNode>(second)));
  EXPECT_FALSE(vector->GetPath().Contains(SceneOf<ZJxComponentInstanceNode>(first)));
  // Asked for in world coordinates, the centre at x = 5 appears at 105, which shows that the
  // placement of the second instance is used.
  const auto circle =
      vector->MakeCurve(KQxMeasureableSelection::ECurveSubType::kCircle, KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(circle && circle->as<OgmCircArc3d>());
  EXPECT_THAT(circle->as<OgmCircArc3d>()->center(), IsPoint(105, 10, 30));

  // A circle of the slot point search keeps its axis, which is not the edge's own.
  const auto slot = MakeSmart<VYxEdgeAxisVectorSelection>(
      PickOf(assembly, part.EdgeAt({7, 10, 30}), {first}),
      VYxEdgeAxisVectorSelection::Circle{.edges = {part.EdgeAt({7, 10, 30})}, .radius = 3});
  slot->SetAxis({5, 10, 20}, {0, 0, 1});
  const SelPtr carriedSlot = KQxInferenceEngine::MakeEdgeAxisVectorSelection(slot.Get(), second);
  const auto* const slotVector = dynamic_cast<const VYxEdgeAxisVectorSelection*>(carriedSlot.Get());
  ASSERT_TRUE(slotVector && slotVector->GetAxis());
  // The axis is still (5, 10, 20): it is kept in the part's coordinates and is not moved by the
  // 100 of the instance.
  EXPECT_THAT(slotVector->GetAxis()->point, IsPoint(5, 10, 20));
  EXPECT_EQ(slotVector->GetCircle(), slot->GetCircle());

  // Without a target instance or without a source there is nothing to carry, and the result is
  // null.
  EXPECT_FALSE(KQxInferenceEngine::MakeEdgeAxisVectorSelection(source.Get(), nullptr));
  EXPECT_FALSE(KQxInferenceEngine::MakeEdgeAxisVectorSelection(nullptr, second));
  // An edge that the instance does not have is an error, and makes nothing.
  SelPtr none;
  // A default id names no edge. The failure has to come back as this exact code, with the output
  // selection left empty.
  EXPECT_EQ(KQxTranscriptUtil::CreateEdgeAxisVectorSelectionFromEntityId(second, OgmGeomId(), vector->GetPath(),
                                                                         OgmPoint3d(), false, none)
                .Code()
                .value,
            0xE04B29D8u);
  EXPECT_FALSE(none);
}

}  // namespace

namespace {

// After a pick, the filter of the next one refuses the component it was picked in, and takes the others.
TEST_F(Inference, TheFilterRefusesTheComponentThatWasPicked) {
  ZPxSelectionFilter filter;
  const SelPtr picked = Select(block.Top(), {first});
  ASSERT_TRUE(engine.AddFilterForPickedComponent(&filter, picked));
  // Another face of the same component is refused as well, so the filter goes by the component and
  // not by the face that was picked.
  EXPECT_FALSE(filter.Qualify(*Select(block.Bottom(), {first})));
  // The same face of the same part passes in the other occurrence.
  EXPECT_TRUE(filter.Qualify(*Select(block.Top(), {second})));

  EXPECT_FALSE(engine.AddFilterForPickedComponent(nullptr, picked));
  EXPECT_FALSE(engine.AddFilterForPickedComponent(&filter, nullptr));
  // A pick in a part of its own lies in no component of the assembly.
  EXPECT_FALSE(engine.AddFilterForPickedComponent(&filter, ::Select(part, block.Top())));
  // An engine without a document refuses the very pick that the fixture's engine accepted above.
  EXPECT_FALSE(TestEngine().AddFilterForPickedComponent(&filter, picked));
}

}  // namespace

namespace {

// Insert on the round end of a slot takes the axis of that end, after the axis of the wall's own nearer rim.
TEST(SlotInference, InsertOnASlotTakesTheAxisOfItsNearerEnd) {
  TestPart part;
  // The tool is a box from x = 15 to 25 with a cylinder of radius 2 at each end. It runs from z =
  // -1 to 6, past both sides of the plate of thickness 5, so that the slot goes right through.
  const OQxBODY tool =
      Combine(Combine(Block({10, 4, 7}, At(15, 8, -1), kOther), Cylinder(2, 7, At(15, 10, -1)), OQxBooleanType::kUnite),
              Cylinder(2, 7, At(25, 10, -1)), OQxBooleanType::kUnite);
  part.AddBase(Combine(Block({40, 20, 5}), tool));
  // The point (13, 10) lies on the round end about x = 15, since 15 - 2 = 13. At height 4 it is 1
  // from the upper rim and 4 from the lower one.
  const SmartPtr<GJxSelection> wall =
      MakeSmart<VYxFaceSelection>(PickOf(part, part.FaceAt({13, 10, 2.5}), {}, OgmPoint3d(13, 10, 4)));
  ASSERT_EQ(SelectionCast<VYxFaceSelection>(wall.Get())->GetGeomType(), OQxGeometryType::kCylinder);

  const auto set = MakeSmart<ZPxSelectionSet>();
  KQxInferenceEngine engine{part};
  engine.Reset(set, MakeSmart<ZPxSelectionSet>(), nullptr, Type::kInsert, nullptr);
  set->Add(wall);
  EXPECT_OK(engine.InferSelections(0, set));
  ASSERT_EQ(set->Count(), 2u);
  const auto& rim = dynamic_cast<const VYxEdgeAxisVectorSelection&>(*set->GetSelections()[0]);
  const auto& end = dynamic_cast<const VYxEdgeAxisVectorSelection&>(*set->GetSelections()[1]);
  // Having a circle tells the two axes apart: the one from the slot search carries it, the one
  // from the rim's own edge does not.
  EXPECT_FALSE(rim.GetCircle());
  ASSERT_TRUE(end.GetCircle() && end.GetAxis());
  EXPECT_NEAR(end.GetCircle()->radius, 2, 1e-9);
  // The centre is that of the picked end at 15, not of the far end at 25.
  EXPECT_NEAR(end.GetAxis()->point.x, 15, 1e-9);
  EXPECT_NEAR(end.GetAxis()->point.y, 10, 1e-9);
  // The pick at height 4 is nearer to the upper rim, so this axis is placed at z = 5.
  EXPECT_THAT(rim.GetAxis()->point, IsPoint(15, 10, 5));

  // Prepared for a request with the slot point asked for, the wall becomes that axis.
  SelPtr prepared = wall;
  // The last argument asks for the slot point. The result carries a circle, so it is the slot's
  // axis, which inference put second, and not the rim's.
  ASSERT_TRUE(KQxInferenceEngine::PrepareSelectionForRequest(Type::kInsert, true, prepared, Hint::kDirection, false,
                                                             KQxGeomUtil::kDirectedAngle, true));
  const auto* const axis = dynamic_cast<const VYxEdgeAxisVectorSelection*>(prepared.Get());
  ASSERT_TRUE(axis);
  EXPECT_TRUE(axis->GetCircle());
}

}  // namespace
