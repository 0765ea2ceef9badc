/*
 * Checks that solid bodies held in database wrappers survive undo, redo, saving, cloning and the
 * clearing of a scratch partition, and that attributes follow faces and edges through modelling
 * operations. The fixture's wrapper starts with a plain block under node id 42, and a test swaps
 * the body with SetEntity. The attribute test needs no database and works on bodies directly.
 */
#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/ZObShapeEntityWrapper.h"
#include "host/Modeler/oqxAttributes.h"
#include "tests/Support/Reopened.h"
#include "tests/host/Modeler/Solids.h"

using namespace oqx;
using QFxFFColorUtil::ColorType;

namespace {

class Storage : public testing::Test {
 protected:
  ZObDatabase database;
  const ZObRef<ZObShapeEntityWrapper> wrapper = ZObNew<ZObShapeEntityWrapper>(database.MainSegment(), Block(), 42);
};

TEST_F(Storage, UndoBringsBackTheVeryBody) {
  // The face is taken before the swap. That it still leads to the wrapper's body after Undo shows
  // that the same body came back and not an equal copy.
  const OQxFACE face = get_face(wrapper->GetEntity());
  ZObTxn txn;
  wrapper->SetEntity(DrilledBlock());
  txn.Commit();
  ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_EQ(wrapper->GetEntity(), get_body(face));
  EXPECT_EQ(find_node_id(face), 42u);
  EXPECT_EQ(&GetEntityZObSegment(face), &database.MainSegment());
  ASSERT_TRUE(ZObTxnMgr::Redo());
  // Seven faces are the six of the block and the wall of the hole.
  EXPECT_EQ(get_all_faces(wrapper->GetEntity()).size(), 7u);
}

TEST_F(Storage, BodyIsTheSameAfterSaveAndOpen) {
  const OQxBODY body = DrilledBlock();
  const OQxFACE top = FaceOf(body, kBlock, QFxTag::kEnd);
  CreateGenericIntAttribute(top, u"Finish", 7);
  CreateGenericIntAttribute(body, u"BodyId", -3);
  wrapper->SetEntity(body);
  database.SetRoot(wrapper);
  const auto opened = Reopened(database);
  const OQxBODY twin = opened->Root<ZObShapeEntityWrapper>()->GetEntity();
  // The volume comes to about 5623: 6000 for the block less 120 pi for the hole.
  EXPECT_NEAR(body_volume(twin), 6000 - 120 * kPi, kClose);
  EXPECT_EQ(GetGenericIntAttributeValue(QFxName(top).Match(twin).at(0), u"Finish"), 7);
  EXPECT_EQ(GetGenericIntAttributeValue(twin, u"BodyId"), -3);
  EXPECT_EQ(find_node_id(twin), 42u);
}

TEST_F(Storage, ABodyHasOneWrapperAndIsSafeFromScratchRollBacks) {
  const auto clone = ZObClone(wrapper, database.MainSegment());
  EXPECT_EQ(ZObShapeEntityWrapper::Of(clone->GetEntity()), clone);
  EXPECT_EQ(ZObShapeEntityWrapper::Of(wrapper->GetEntity()), wrapper);

  auto& scratch = OQxScratchPartition::GetScratchPartition();
  const OQxSetActivePartition inScratch(scratch);
  wrapper->SetEntity(Cylinder(1, 1));
  // The cylinder was made while the scratch partition was active, so clearing it would destroy the
  // body unless SetEntity had moved it out. Radius 1 and height 1 give the volume pi.
  scratch.Clear();
  EXPECT_NEAR(body_volume(wrapper->GetEntity()), kPi, kClose);
}

TEST(Attributes, PassToPiecesAndCopiesButNotBack) {
  const OQxBODY block = Block();
  const OQxFACE top = FaceOf(block, kBlock, QFxTag::kEnd);
  QFxFFColorUtil::AttachFFColorAttrib(ColorType::kFeature, top, {0, u"Steel"});
  OQxAttributes::kGraphicsInfo.Set(get_edge(block), {.width = 2});

  OQxBODY slotted = Combine(block, Block({20, 2, 50}, At(-5, 9, 25), kOther));
  ASSERT_OK(transform_body(slotted, At(1, 1, 1)));
  // The slot cuts the top face in two, so the one name matches two faces here.
  const auto halves = QFxName(top).Match(slotted);
  QFxFFColorUtil::AttachFFColorAttrib(ColorType::kOwn, halves.at(0), {0, u"Red"});
  EXPECT_EQ(QFxFFColorUtil::GetFFColorData(ColorType::kEffective, halves.at(0))->name, u"Red");
  // The second half has no colour of its own and falls back to the feature colour inherited from
  // the uncut face.
  EXPECT_EQ(QFxFFColorUtil::GetFFColorData(ColorType::kEffective, halves.at(1))->name, u"Steel");
  EXPECT_EQ(OQxAttributes::kGraphicsInfo.Get(QFxName(get_edge(block)).Match(slotted).at(0))->width, 2);

  const OQxBODY copy = copy_body(block);
  set_render_attrib(get_edge(copy));
  EXPECT_TRUE(has_render_attrib(copy) && !has_render_attrib(block));
}

}  // namespace
