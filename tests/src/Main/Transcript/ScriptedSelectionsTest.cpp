/*
 * Writes selections, occurrence paths and pathed objects into a transcript line and makes them
 * again from it, mostly for a block that sits two assembly levels deep. The number at the end of a
 * key tells apart the records that share a line. Entities are found again by identifier, so
 * replays also run after the model has changed. Failures must leave the caller's selection and
 * line as they were.
 */
#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"

namespace {

using Util = KQxTranscriptUtil;
using Selection = SmartPtr<GJxSelection>;

// A missing key fails the test and gives -1.
int32_t IntOf(const std::u16string& line, std::u16string_view key) {
  int32_t value = -1;
  EXPECT_OK(ZPxRecordReader(line).Get(key, value).Result());
  return value;
}

/// A block two levels deep, beside another occurrence of it.
struct NestedBlock : testing::Test {
  // Members are built in the order declared, and each uses those above it, so the order has to
  // stay.
  TestPart part;
  TestBlock block = part.AddBlock();
  TestAssembly inner;
  ZObRef<WNxComponentInstance> other = inner.Place(part);
  ZObRef<WNxComponentInstance> placed = inner.Place(part, {50, 0, 0});
  TestAssembly top;
  // The outermost instance comes first: the inner assembly in the top one, then the part in the
  // inner assembly. The shifts add up, which puts this block at (50, 70, 0).
  WNxOccurrencePath occurrence{top.Place(inner, {0, 70, 0}), placed};
  std::u16string line;
};

TEST_F(NestedBlock, AFaceComesBackInItsOccurrenceUntilItIsGone) {
  const auto face = Select(top, block.Top(), occurrence);
  ASSERT_OK(Util::ScriptAssemblySelection(line, face, 2));
  EXPECT_EQ(IntOf(line, u"ZJxTrnscrptEntityFlag2"), 1);
  // One instance for each of the two levels.
  EXPECT_EQ(IntOf(line, u"ZJxTrnscrptInstanceCount2"), 2);

  Selection read;
  ASSERT_OK(Util::InitAssemblyFTSelection(top, line, read, 2));
  EXPECT_TRUE(read->IsEqual(*face));
  // The same face seen through the other occurrence is a different selection.
  EXPECT_FALSE(read->IsEqual(*Select(top, block.Top(), {occurrence[0], other})));

  // The old record is read again after the block has changed its height, so the face must be found
  // by its identifier and not by its place.
  part.SetParameter(block.height, u"40 cm");
  ASSERT_OK(Util::InitAssemblyFTSelection(top, line, read, 2));
  EXPECT_EQ(SelectionCast<VYxFaceSelection>(read)->Face(), block.Top());

  // With the block rolled back the face is gone. The read must fail and keep the selection from
  // before.
  part.RollBackBefore(block.feature);
  const Selection before = read;
  EXPECT_EQ(Util::InitAssemblyFTSelection(top, line, read, 2).Code(), kTranscriptFailed);
  EXPECT_EQ(read, before);
}

TEST_F(NestedBlock, OccurrencePathsTakeOneNumberOrOneForEachKey) {
  int32_t n = 5;
  // With kYes, the two instances take numbers of their own and n moves from 5 to 8, with the last
  // one under 7. With kNo, n stays at 8 and the index is added to it as a digit, so 81 is instance
  // 1 of path 8.
  ASSERT_OK(Util::PutOccurrencePath(line, n, occurrence, Util::Advance::kYes));
  EXPECT_EQ(n, 8);
  ASSERT_OK(Util::PutOccurrencePath(line, n, occurrence, Util::Advance::kNo));
  EXPECT_EQ(n, 8);
  for (const auto key : {u"ZJxTrnscrptComponentInstance7", u"ZJxTrnscrptComponentInstance81"}) {
    EXPECT_TRUE(ZPxRecordReader(line).Has(key));
  }
  // A path stored whole under this key is a third form that the reader accepts.
  ASSERT_OK(QHxUtil::GetTranscriptMgr().Put(line, u"ZJxTrnscrptDeletedOccPath9", occurrence));

  // The pairs are copied, because reading with kYes changes the number.
  for (auto [number, advance] : {std::pair(5, Util::Advance::kYes), {8, Util::Advance::kNo}, {9, Util::Advance::kNo}}) {
    WNxOccurrencePath read;
    ASSERT_OK(Util::GetOccurrencePath(line, number, read, advance));
    EXPECT_EQ(read, occurrence);
  }
}

TEST_F(NestedBlock, APathWithItsCountNamesThePart) {
  const GJxScenePath path = PickOf(top, block.Top(), occurrence).path;
  ASSERT_OK(Util::PutPath(line, u"Step", u"Steps", path));
  GJxScenePath read;
  ZObRef<WNxPart> found;
  ASSERT_OK(Util::GetPathAndPart(line, u"Step", u"Steps", read, found));
  // The path that is read ends at the component, one node short of the pick on the body.
  EXPECT_EQ(read, path.Trimmed(1));
  EXPECT_EQ(found, part.Part());
}

TEST_F(NestedBlock, PathedObjectsComeBack) {
  // The hole gives the top face a second loop, which at(1) needs further down.
  part.AddHole();
  NZxPath path(&part.Database());
  occurrence.ConvertTo(path);
  const auto plane = MakeSmart<WNxNZxObject>(part.XYPlane());
  plane->SetClientID(3);
  const NZxPathedObject objects[] = {
      Select(top, block.Top(), occurrence)->OnTarget(),
      Select(part, part.EdgeAt({0, 0, 15}))->OnTarget(),
      {path, MakeSmart<OQxNZxObject>(oqx::get_all_loops(block.Top()).at(1))},
      {path, plane},
  };
  // The four records gather in one line, and the rising n keeps them apart.
  for (int32_t n = 0; const NZxPathedObject& object : objects) {
    ASSERT_OK(Util::ScriptPathedObject(line, u"Pick", ++n, object));
    NZxPathedObject read;
    ASSERT_OK(Util::InitPathedObjectFromTranscript(line, u"Pick", n, read));
    EXPECT_TRUE(read == object) << n;
    EXPECT_EQ(read.Database(), &part.Database()) << n;
  }
}

TEST(ScriptedSelections, AnEntityOfNoBodyFailsAndLeavesTheLine) {
  std::u16string line = u" Name=Kept";
  // The object holds no entity, so there is nothing to identify.
  const NZxPathedObject loose(MakeSmart<OQxNZxObject>());
  EXPECT_EQ(Util::ScriptPathedObject(line, u"Pick", 0, loose).Code(), kTranscriptFailed);
  EXPECT_EQ(line, u" Name=Kept");
}

TEST(ScriptedSelections, AnIdentifierFindsItsPlaceWhenFeaturesAreNumberedOtherwise) {
  TestPart recorded;
  const OgmGeomId id = ZPxEntityIds::GetShapeEntityId(recorded.AddBlock().Top());
  TestPart replayed;
  // A small block made first shifts the numbering of the features, so the block that was first in
  // the recorded part is second here.
  replayed.AddBlock(1, 1, 1, {{-9, 0, 0}});
  const OQxFACE top = replayed.AddBlock().Top();
  EXPECT_EQ(ZPxEntityIds::GetENTITY(id, std::array{replayed.Shape()}), top);
  // An empty identifier finds nothing instead of just any entity.
  EXPECT_FALSE(ZPxEntityIds::GetENTITY({}, std::array{replayed.Shape()}));
}

TEST(ScriptedSelections, WhatCannotBeWrittenOrMadeFails) {
  TestPart part;
  const VYxEntityPick pick = PickOf(part, part.AddBlock().Top());
  std::u16string line;
  EXPECT_EQ(Util::ScriptSelection(line, nullptr, 0).Code(), kTranscriptFailed);
  // A selection of several face points has no kind to be recorded under.
  EXPECT_EQ(Util::ScriptAssemblySelection(line, MakeSmart<VYxFacePointsSelection>(pick), 0).Code(), kTranscriptFailed);
  EXPECT_EQ(line, u"");

  Selection read = MakeSmart<VYxFaceSelection>(pick);
  // The record holds a kind and nothing else. 1 is the kind of a face, but without an identifier
  // no face can be found.
  for (const int32_t kind : {0, 1, 16, 30, 46, 70}) {
    line = ZPxRecordWriter().Put(u"ZJxTrnscrptEntityFlag0", kind).Line();
    EXPECT_EQ(Util::InitAssemblyFTSelection(part, line, read, 0).Code(), kTranscriptFailed) << kind;
    EXPECT_EQ(Util::InitFTSelection(part, line, read, 0).Code(), kTranscriptFailed) << kind;
  }

  // Null is a valid selection for the assembly functions and comes back as null, while
  // ScriptSelection refused it above. Number 1 keeps it apart from the kind 0 record still in the
  // line.
  ASSERT_OK(Util::ScriptAssemblySelection(line, nullptr, 1));
  ASSERT_OK(Util::InitAssemblyFTSelection(part, line, read, 1));
  EXPECT_FALSE(read);
}

}  // namespace
