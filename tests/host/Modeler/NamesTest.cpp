/*
 * Checks that faces, edges and vertices can be found again by name after the solid that held them
 * has been rebuilt. A name is taken from an entity of one body and matched against another, either
 * directly through QFxName::Match or through QFxMatchingManager, and the result is mostly
 * recognized by its position. The last test covers a synchronizer that carries a currency from one
 * body to the next.
 */
#include "host/Modeler/OQxDualCurrency.h"
#include "host/Modeler/QFxMatchingManager.h"
#include "tests/host/Modeler/Solids.h"

using namespace oqx;
using namespace QFxTag;

namespace {

// The tool spans y from 9 to 11 and starts at z = 25, so it splits the top into two pieces centred
// at y = 4.5 and 15.5.
OQxBODY Slotted(double height) { return Combine(Block({10, 20, height}), Block({20, 2, 50}, At(-5, 9, 25), kOther)); }

TEST(Names, BlockFacesHaveTheirRoles) {
  const OQxBODY block = Block();
  const std::pair<uint32_t, OgmVector3d> roles[] = {{kStart, {0, 0, -1}}, {kEnd, {0, 0, 1}},    {kLeft, {-1, 0, 0}},
                                                    {kRight, {1, 0, 0}},  {kFront, {0, -1, 0}}, {kBack, {0, 1, 0}}};
  for (const auto& [tag, normal] : roles) EXPECT_EQ(plane_normal(FaceOf(block, kBlock, tag)), normal);
}

TEST(Names, FindTheirEntitiesAfterARebuild) {
  const OQxBODY body = DrilledBlock();
  const QFxName top(FaceOf(body, kBlock, kEnd));
  const QFxName rim(Named<OQxEDGE>(body, {{kBlock, kEnd}, {kHole, kSide}}));
  const QFxName corner(Named<OQxVERTEX>(body, {{kBlock, kEnd}, {kBlock, kRight}, {kBlock, kBack}}));

  const OQxBODY firstHole = Combine(Block({10, 20, 40}), Cylinder(1, 50, At(3, 3, -5), kOther));
  QFxMatchingManager manager;
  manager.AddBody(7, body);
  // The new body is 40 high and has another hole that was cut first, so the top, its rim and its
  // corner have moved and there are more faces than before.
  manager.SetOverrideBody(7, Combine(firstHole, Cylinder(2, 50, At(5, 10, -5))));
  QFxFaceMatch face;
  QFxEdgeMatch edge;
  QFxVertexMatch vertex;
  ASSERT_TRUE(manager.MatchFaceName(top, face) && manager.MatchEdgeName(rim, edge) &&
              manager.MatchVertexName(corner, vertex));
  EXPECT_TRUE(face.IsUnique() && edge.IsUnique() && vertex.IsUnique());
  EXPECT_THAT(get_centroid_box(face.GetFace()), IsAt(5, 10, 40));
  EXPECT_THAT(get_def_ellipse(edge.GetEdge())->center, IsAt(5, 10, 40));
  EXPECT_THAT(get_position(vertex.GetVertex()), IsAt(10, 20, 40));

  EXPECT_FALSE(manager.MatchEdgeName(top, edge));
  // This body lacks the kHole feature, so a name built on it finds nothing.
  EXPECT_THAT(rim.Match(firstHole), testing::IsEmpty());
}

TEST(Names, SplitFaceGivesOrderedCandidatesAndEachPieceHasItsOwnName) {
  const auto halves = QFxName(FaceOf(Block(), kBlock, kEnd)).Match(Slotted(30));
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_THAT(get_centroid_box(halves[0]), IsAt(5, 4.5, 30));
  EXPECT_THAT(get_centroid_box(halves[1]), IsAt(5, 15.5, 30));

  const QFxName far(halves[1]);
  const auto again = far.Match(Slotted(40));
  ASSERT_EQ(again.size(), 1u);
  EXPECT_THAT(get_centroid_box(again[0]), IsAt(5, 15.5, 40));
  // The undivided top still answers to the name of one of its halves.
  EXPECT_EQ(far.Match(Block()).size(), 1u);
}

TEST(Names, MergedFaceAnswersToBoth) {
  const OQxBODY body = Combine(Block(), Block({10, 20, 5}, At(0, 0, 30), kOther), OQxBooleanType::kUnite);
  EXPECT_EQ(FaceOf(body, kBlock, kLeft), FaceOf(body, kOther, kLeft));
  EXPECT_NEAR(edge_length(Named<OQxEDGE>(body, {{kOther, kLeft}, {kOther, kFront}})), 35, kClose);
  // The second block's bottom vanished in the joint, which leaves five of its six faces.
  EXPECT_EQ(QFxNameUtil::GetFeatureFaces(body, kOther).size(), 5u);
}

TEST(Names, EveryEntityHasANameAndAnIdentifierOfItsOwn) {
  for (const OQxBODY& body : {Slotted(30), DrilledBlock(), Rectangle(0, 0, 1, 2), Cover({Rectangle(0, 0, 1, 2)}),
                              make_sheet_from_face(get_face(DrilledBlock()))}) {
    const auto check = [&](const auto& entities) {
      for (const OQxENTITY& entity : entities) {
        // The name goes through its text form first, so this also shows that nothing needed for a
        // unique match is lost in writing and parsing.
        const auto name = QFxName::Parse(QFxName(entity).ToString());
        ASSERT_TRUE(name);
        EXPECT_THAT(name->Match(body), testing::ElementsAre(entity));
        EXPECT_EQ(find_entity_by_id(body, entity.Type(), *get_entity_id(entity)), entity);
      }
    };
    check(get_all_faces(body));
    check(get_all_edges(body));
    check(get_all_vertices(body));
  }
  for (const char* bad : {"X0/1:1.0.1", "F1/1:1.0.1", "F0/1", "F0/1:1.0", "F0/1:1.0.1 "})
    EXPECT_FALSE(QFxName::Parse(bad));
}

TEST(DualCurrency, FollowsItsSynchronizerToTheNextBody) {
  const OQxBODY low = Block(), high = DrilledBlock();
  const auto synchronizer = std::make_shared<OQxDualCurrencySynchronizer>(low);
  const OQxDualCurrency original(FaceOf(low, kBlock, kEnd));
  const OQxSynchronizedDualCurrency top(original, synchronizer);

  synchronizer->SetBody({});
  // Without a body the currency goes inactive but stays equal to the original, and it can still
  // find the top of the next body.
  EXPECT_FALSE(top.Currency().IsActive());
  EXPECT_EQ(top.Currency(), original);
  synchronizer->SetBody(high);
  EXPECT_EQ(top.Entity(), FaceOf(high, kBlock, kEnd));
  EXPECT_NE(top.Currency(), original);
}

}  // namespace
