/*
 * Flips work planes and reads them, and what is built on them, afterwards. The fixture lays one
 * work plane on a block's top, and the tests put further planes at an offset from it. An offset is
 * measured along the normal of the plane below, so flipping that plane also moves what stands on
 * it to its other side. After each round trip the flip is in effect once.
 */
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFacePlaneRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFixedPlaneRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFlipRequest.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

constexpr OgmVector3d kZ = OgmVector3d::kZAxis;

class Flip : public testing::Test {
 protected:
  ZObRef<WNxPlane> AboveTop(std::u16string offset) const {
    PlaneOffsetPlaneReq request(part.Part(), top, std::move(offset));
    EXPECT_OK(part.Run(request));
    return request.GetPlane();
  }

  TestPart part;
  TestBlock block = part.AddBlock();
  // Runs while the fixture is being constructed, so it has to stay below the part and the block
  // that it uses.
  ZObRef<WNxPlane> top = [this] {
    PlanarFacePlaneReq request(part.Part(), block.Body(), block.Top());
    EXPECT_OK(part.Run(request));
    return request.GetPlane();
  }();
};

TEST_F(Flip, TurnsOverEachPlaneAndWhatIsBuiltOnIt) {
  const auto high = AboveTop(u"5 cm");
  KQxCGFlipRequest flip(ZObRefVect<WNxPlane>{top, high});
  // The replay flips both planes, as the run did.
  ExpectRoundTrip(part, flip);
  // The top turns over where it is, at z = 30. The plane that was 5 above it is then 5 below, at z
  // = 25.
  EXPECT_THAT(top->GetPlane(), IsPlane({0, 0, 30}, -kZ));
  // Flipped twice: once itself, once with the top that it is offset from, which also moved it down.
  EXPECT_THAT(high->GetPlane(), IsPlane({0, 0, 25}, kZ));
}

TEST_F(Flip, TakesOnlyWorkPlanesAndRefusesAPlaneThatNothingDefines) {
  // A face and an axis are passed over without an error: the request succeeds and leaves the plane
  // as it was.
  ExpectRoundTrip(part, KQxCGFlipRequest({Select(part, block.Top()), SelectFeature(part, part.ZAxis())}));
  EXPECT_THAT(top->GetPlane(), IsPlane({0, 0, 30}, kZ));

  KQxCGFlipRequest picked({SelectFeature(part, top)});
  ExpectRoundTrip(part, picked);
  EXPECT_THAT(top->GetPlane(), IsPlane({0, 0, 30}, -kZ));

  const auto fixed = AddFixedPlane(part, OgmPlane({0, 0, 1}, kZ));
  // The plane that can be flipped comes first in the list, yet it keeps the normal from the flip
  // above: a refused request changes none of its planes.
  ExpectRefused(part, KQxCGFlipRequest(ZObRefVect<WNxPlane>{top, fixed}), kFlipFailed);
  EXPECT_THAT(top->GetPlane(), IsPlane({0, 0, 30}, -kZ));
}

TEST_F(Flip, AnOldRecordThatListsNodesFlipsOneOfThemInAll) {
  const auto high = AboveTop(u"5 cm");
  const ZPxMadeObjects made = QHxUtil::GetTranscriptMgr().MadeObjects();
  const size_t start = part.Transcript().size();
  EXPECT_OK(part.Run(KQxCGFlipRequest(ZObRefVect<WNxPlane>{high, top})));
  std::string record = part.Transcript().substr(start);
  part.Undo();

  // The field goes right after the command's name and its space, five characters in all, and makes
  // the record look like one that lists nodes.
  record.insert(record.find("Flip ") + 5, "\"Scene Nodes\"=[] ");
  ASSERT_FALSE(QHxUtil::GetTranscriptMgr().Replay("Transcript Build=290021000\n" + record, made));
  // Only the first plane in the list is turned. Had the top been flipped too, this plane would be
  // at z = 25 and not at 35.
  EXPECT_THAT(high->GetPlane(), IsPlane({0, 0, 35}, -kZ));
  EXPECT_THAT(top->GetPlane(), IsPlane({0, 0, 30}, kZ));
}

TEST_F(Flip, ASketchOnAPlaneBuiltOnTheFlippedOneTurnsOverWithIt) {
  ZObRef<WNxPlanarSketch> sketch;
  part.Edit([&] { sketch = WNxPlanarSketch::CreateOn(AboveTop(u"2 cm")); });
  // Read before the flip, because the sketch is compared with its own earlier direction.
  const OgmVector3d normal = sketch->GetNormal();
  ExpectRoundTrip(part, KQxCGFlipRequest(ZObRefVect<WNxPlane>{top}));
  EXPECT_THAT(sketch->GetNormal(), IsVector(-normal));
}

}  // namespace
