/*
 * Builds solids through primitives, booleans and sweeps and checks their face and edge counts and
 * their volume, mostly through ExpectSolid. Further tests cover refused inputs, copies and
 * transforms, rollback of the scratch partition, and saving and restoring in the modeler's own
 * bytes and as STEP. Refused inputs and damaged bytes must leave the output body as it was, so
 * those tests pass in a filled body and compare it afterwards.
 */
#include "host/Database/ZObStream.h"
#include "host/Modeler/OQxMessages.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxExchange.h"
#include "host/Utility/HBxFile.h"
#include "tests/host/Modeler/Solids.h"

using namespace oqx;

namespace {

void ExpectSolid(const OQxBODY& body, size_t faces, size_t edges, double volume) {
  EXPECT_EQ(get_all_faces(body).size(), faces);
  EXPECT_EQ(get_all_edges(body).size(), edges);
  EXPECT_NEAR(body_volume(body), volume, kClose);
}

TEST(Solids, PrimitivesShowNoSeamsOrPoles) {
  ExpectSolid(Block(), 6, 12, 6000);
  // Three faces and two rims: the line where the side closes on itself is not counted as an edge.
  ExpectSolid(Cylinder(2, 5), 3, 2, 20 * kPi);
  OQxBODY body;
  ASSERT_OK(create_cone({}, 3, 0, 4, kOther, body));
  ExpectSolid(body, 2, 1, 12 * kPi);
  ASSERT_OK(create_sphere({}, 3, kOther, body));
  ExpectSolid(body, 1, 0, 36 * kPi);
  ASSERT_OK(create_torus({}, 5, 1, kOther, body));
  ExpectSolid(body, 1, 0, 10 * kPi * kPi);
}

TEST(Solids, BadInputsAreRefusedAndLeaveTheResult) {
  HBxResultMessageParent messages;
  const OQxBODY before = Block(), square = Cover({Rectangle(-1, 0, 1, 2)});
  OQxBODY body = before;
  EXPECT_EQ(create_block({}, {1, 0, 1}, kOther, body), kBadSolidSize);
  EXPECT_EQ(create_cylinder({}, NAN, 1, kOther, body), kBadSolidSize);
  EXPECT_EQ(create_torus({}, 1, 2, kOther, body), kBadSolidSize);
  EXPECT_EQ(create_sphere(OgmMatrix3d::scaling(0), 1, kOther, body), kModelingFailed);
  EXPECT_EQ(boolean(before, {}, OQxBooleanType::kUnite, body), kNoModelerEntity);
  // The square lies in the plane z = 0, so this sweep along x would enclose no volume.
  EXPECT_EQ(extrude(square, {1, 0, 0}, kOther, body), kBadSweep);
  // The axis x = 0 passes through the middle of the square, so the turned solid would overlap
  // itself.
  EXPECT_EQ(revolve(square, {{}, {0, 1, 0}}, kPi, kOther, body), kBadSweep);
  OQxBODY bowTie;
  // The first and third sides cross at (4/3, 2/3).
  ASSERT_OK(build_polygon(std::vector<OgmPoint3d>{{0, 0, 0}, {4, 2, 0}, {4, 0, 0}, {0, 1, 0}}, bowTie));
  EXPECT_EQ(cover_wires(bowTie, body), kWireNotCoverable);
  EXPECT_EQ(body, before);
}

TEST(Solids, DrilledBlockHangsTogether) {
  const OQxBODY body = DrilledBlock();
  ExpectSolid(body, 7, 14, 6000 - 120 * kPi);

  const OQxFACE bore = FaceOf(body, kHole, QFxTag::kSide), top = FaceOf(body, kBlock, QFxTag::kEnd);
  EXPECT_TRUE(is_CylindricalFace(bore) && is_ConicalFace(bore) && !is_StronglyConicalFace(bore));
  EXPECT_EQ(get_all_loops(bore).size(), 2u);
  const auto loops = get_all_loops(top);
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_TRUE(is_loop_external(loops[0]) && !is_loop_external(loops[1]));
  const OQxEDGE rim = get_edge(loops[1]);
  EXPECT_TRUE(is_CircularEdge(rim) && is_EllipticalEdge(rim) && is_ClosedCurveEdge(rim));
  EXPECT_THAT(get_ordered_faces_on_edge(rim), testing::ElementsAre(top, bore));
  EXPECT_EQ(get_body(rim), body);

  // Each coedge starts where the last ended, and they run counter-clockwise about the outward normal.
  const auto coedges = get_all_coedges(loops[0]);
  const auto along = [](const OQxCOEDGE& coedge, double fraction) {
    // A reversed coedge runs against its edge, so the fraction is counted from the other end.
    return edge_rel_param_position(get_edge(coedge), is_ReverseCoedge(coedge) ? 1 - fraction : fraction);
  };
  for (size_t i = 0; i < coedges.size(); ++i) {
    const OQxCOEDGE &a = coedges[i], &b = coedges[(i + 1) % coedges.size()];
    EXPECT_TRUE(along(a, 1).isEqualTo(along(b, 0)));
    // The turn at a corner is to the left when z is positive; this suffices because the top faces
    // up and its outline is convex.
    EXPECT_GT((along(a, 1) - along(a, 0)).crossProduct(along(b, 1) - along(b, 0)).z, 0);
  }
}

TEST(Solids, BooleansMergeFacesAndMayLeaveManyLumpsOrNone) {
  ExpectSolid(Combine(Block(), Block({10, 20, 5}, At(0, 0, 30), kOther), OQxBooleanType::kUnite), 6, 12, 7000);
  // The blocks overlap by 2 x 3 x 4.
  ExpectSolid(Combine(Block(), Block({9, 9, 9}, At(8, 17, 26), kOther), OQxBooleanType::kIntersect), 6, 12, 24);
  // The groove's seam lies inside the block.
  ExpectSolid(Combine(Block(), Cylinder(2, 50, At(0, 10, -5))), 8, 18, 6000 - 60 * kPi);
  EXPECT_EQ(get_all_lumps(Combine(Block(), Block({20, 2, 40}, At(-5, 9, -5), kOther))).size(), 2u);
  const OQxBODY nothing = Combine(Block(), Block({50, 50, 50}, At(-5, -5, -5), kOther));
  // Nothing is left, but the body itself is valid; it just has no lump, and it can still be united
  // with another.
  EXPECT_TRUE(nothing && !get_lump(nothing));
  ExpectSolid(Combine(nothing, Block(), OQxBooleanType::kUnite), 6, 12, 6000);
}

TEST(Solids, SeamsLeaveNoTraceInCurvedCuts) {
  const auto alongX = [](double y, double z) { return At(-20, y, z) * OgmMatrix3d::rotation(kHalfPi, {0, 1, 0}); };
  // The cross hole leaves the shaft right on its seam.
  const OQxBODY shaft = Combine(Cylinder(5, 20, {}, kBlock), Cylinder(1, 40, alongX(0, 10)));
  EXPECT_EQ(get_all_faces(shaft).size(), 4u);
  EXPECT_EQ(get_all_loops(FaceOf(shaft, kBlock, QFxTag::kSide)).size(), 4u);
  EXPECT_EQ(get_all_loops(FaceOf(shaft, kHole, QFxTag::kSide)).size(), 2u);

  // The step leaves the half of the top on which the seam ends.
  const OQxBODY stepped = Combine(Cylinder(5, 20, {}, kBlock), Block({10, 20, 10}, At(-10, -10, 15), kOther));
  ExpectSolid(stepped, 5, 8, 437.5 * kPi);

  OQxBODY ball;
  ASSERT_OK(create_sphere(At(5, 10, 30), 2, kOther, ball));
  ExpectSolid(Combine(Block(), ball), 7, 13, 6000 - 16 * kPi / 3);
}

TEST(Solids, CutsAcrossASeamOrThroughPolesLeaveOneFace) {
  OQxBODY ball, ring;
  ASSERT_OK(create_sphere(At(0, 10, 15), 2, kOther, ball));
  const OQxBODY dimpled = Combine(Block(), ball);
  EXPECT_EQ(get_all_faces(dimpled).size(), 7u);
  EXPECT_NEAR(body_volume(dimpled), 6000 - 16 * kPi / 3, kClose);
  ASSERT_OK(create_torus(At(0, 10, 15), 2, 0.5, kOther, ring));
  // The plane x = 0 contains the ring's axis, so it cuts the ring in two circles, which adds 2
  // edges. Half of the ring's volume of pi^2 is removed.
  ExpectSolid(Combine(Block(), ring), 7, 14, 6000 - kPi * kPi / 2);
}

TEST(Solids, SweepsNameTheirSidesAfterTheProfile) {
  const OQxBODY frame = Cover({Rectangle(0, 0, 10, 20), Rectangle(2, 2, 8, 18), Rectangle(4, 4, 6, 6)});
  // Nested outlines alternate between material and hole: 10 x 20, less 6 x 16, plus the island of
  // 2 x 2.
  EXPECT_NEAR(entity_area(frame), 200 - 96 + 4, kClose);
  OQxBODY body;
  ASSERT_OK(extrude(frame, {0, 0, -3}, kOther, body));
  // Twelve sides and two caps for each of the two pieces make 16 faces. The area of 108 times 3 is
  // 324, positive although the sweep goes down.
  ExpectSolid(body, 16, 36, 324);

  const OQxBODY square = Cover({Rectangle(1, 0, 3, 5)});
  ASSERT_OK(extrude(square, {0, 0, 4}, kOther, body));
  EXPECT_THAT(plane_normal(FaceOf(body, kOther, 1)), IsAt(1, 0, 0));
  EXPECT_THAT(*planar_face_property(FaceOf(body, kOther, QFxTag::kEnd)), IsAt(2, 2.5, 4));

  ASSERT_OK(revolve(square, {{}, {0, 1, 0}}, kTwoPi, kOther, body));
  ExpectSolid(body, 4, 4, 40 * kPi);
  // Tag 1 is the profile's second edge, at x = 3, which sweeps the outer wall.
  EXPECT_EQ(get_radius_of_cylindrical_face(FaceOf(body, kOther, 1)), 3);
  EXPECT_THAT(plane_normal(FaceOf(body, kOther, 2)), IsAt(0, 1, 0));
  EXPECT_THAT(plane_normal(FaceOf(body, kOther, 0)), IsAt(0, -1, 0));
  ASSERT_OK(revolve(square, {{}, {0, 1, 0}}, -kHalfPi, kOther, body));
  ExpectSolid(body, 6, 12, 10 * kPi);
  // Turning by -90 degrees about y takes x to z, so the profile's centre (2, 2.5, 0) ends at (0,
  // 2.5, 2).
  EXPECT_THAT(*planar_face_property(FaceOf(body, kOther, QFxTag::kEnd)), IsAt(0, 2.5, 2));
}

TEST(Solids, CopiesAreMappedAndKeepTheirNames) {
  OQxBODY body = DrilledBlock();
  const OQxFACE top = FaceOf(body, kBlock, QFxTag::kEnd);
  ASSERT_OK(transform_body(body, OgmMatrix3d::mirroring({}, {0, 0, 1})));
  ExpectSolid(body, 7, 14, 6000 - 120 * kPi);
  EXPECT_THAT(plane_normal(FaceOf(body, kBlock, QFxTag::kEnd)), IsAt(0, 0, -1));
  // The handle was taken before the mirroring and still shows the old body.
  EXPECT_THAT(plane_normal(top), IsAt(0, 0, 1));

  const OQxLOOP rim(copy_entity(get_all_loops(top)[1], At(0, 0, 1)));
  const OQxBODY wire = loop_to_wire(rim);
  EXPECT_TRUE(is_WireBody(wire));
  EXPECT_THAT(*wire_centroid(wire), IsAt(5, 10, 31));
  const OQxBODY sheet = make_sheet_from_face(FaceOf(body, kBlock, QFxTag::kStart));
  EXPECT_FALSE(is_SolidBody(sheet) || is_WireBody(sheet) || is_MixedBody(sheet));
  EXPECT_THAT(plane_normal(get_face(sheet)), IsAt(0, 0, 1));
}

TEST(Solids, ScratchRollsBackToItsMark) {
  auto& scratch = OQxScratchPartition::GetScratchPartition();
  const OQxSetActivePartition inScratch(scratch);
  const OQxBODY before = Block();
  const auto mark = scratch.MarkState();
  const OQxFACE passing = get_face(Block());
  // Made in the other partition, which is active just until the lambda returns, so the rollback of
  // scratch does not reach it.
  const OQxBODY kept = [] {
    const OQxSetActivePartition active(OQxScratchPartitionNoClear::GetScratchPartitionNoClear());
    return Block();
  }();
  EXPECT_EQ(PartitionOf(passing), &scratch);
  scratch.AbortTo(mark);
  // The first block was made before the mark and survives; passing was made after it and now reads
  // as null.
  EXPECT_TRUE(before && kept && !passing);
  EXPECT_EQ(entity_area(passing), 0);
}

TEST(Exchange, SavedBodyIsTheSameAndDamageIsAnError) {
  const OQxBODY body = DrilledBlock();
  const std::string bytes = save_body(body);
  OQxBODY restored;
  ASSERT_OK(restore_body(bytes, restored));
  EXPECT_EQ(describe_body(restored), describe_body(body));
  for (const OQxEDGE& edge : get_all_edges(body)) {
    const OQxEDGE twin = get_all_edges(restored).at(edge.Index());
    EXPECT_EQ(QFxName(twin), QFxName(edge));
    EXPECT_TRUE(edge_start_position(twin).isEqualTo(edge_start_position(edge)));
  }

  // The first form of the bytes had no checksum.
  ZObStream reader(bytes);
  reader.Read<uint32_t>(), reader.Read<uint64_t>();
  ZObStream first;
  first.Write(uint32_t{1});
  // What follows the version and the checksum is put behind a version number of 1, and restoring
  // must still accept it.
  ASSERT_OK(restore_body(first.Bytes() + bytes.substr(bytes.size() - reader.Remaining()), restored));
  EXPECT_EQ(describe_body(restored), describe_body(body));

  HBxResultMessageParent messages;
  for (const size_t kept : {size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
    EXPECT_EQ(restore_body(bytes.substr(0, kept), restored), kDamagedBody);
  }
  // The kernel's reader would crash on some of these.
  for (size_t at = 0; at < bytes.size(); at += 7) {
    std::string damaged = bytes;
    // An exclusive or with a nonzero mask changes the byte for certain, so the damaged copy never
    // equals the saved bytes.
    damaged[at] ^= 0x5A;
    EXPECT_EQ(restore_body(damaged, restored), kDamagedBody) << at;
  }
  EXPECT_EQ(describe_body(restored), describe_body(body));
}

TEST(Exchange, StepRoundTrip) {
  const HBxTemporaryFolder folder;
  ASSERT_OK(write_step(folder / "two.step", std::vector{DrilledBlock(), Cylinder(1, 2)}));
  std::vector<OQxBODY> bodies;
  ASSERT_OK(read_step(folder / "two.step", bodies));
  ASSERT_EQ(bodies.size(), 2u);
  ExpectSolid(bodies[0], 7, 14, 6000 - 120 * kPi);
  ExpectSolid(bodies[1], 3, 2, 2 * kPi);
  EXPECT_EQ(QFxNameUtil::GetFeatureFaces(rename_body(bodies[0], kOther), kOther).size(), 7u);
  std::string text;
  ASSERT_OK(HBxFile::Read(folder / "two.step", text));
  // STEP is written in millimetres at ten to a model unit, so the block's corner (10, 20, 30)
  // appears as (100.,200.,300.).
  EXPECT_THAT(text, testing::AllOf(testing::HasSubstr(".MILLI.,.METRE."), testing::HasSubstr("(100.,200.,300.)")));

  HBxResultMessageParent messages;
  ASSERT_OK(HBxFile::Write(folder / "bad.step", "ISO-10303-21; nonsense"));
  EXPECT_EQ(read_step(folder / "bad.step", bodies), kNotAStepFile);
}

}  // namespace
