/*
 * Replays recorded transcripts from the examples folder and checks the models that come out of
 * them. Replay runs a transcript through the application's transcript manager and hands back one
 * document by name; the lookup helpers then read points by browser label and numbers by parameter
 * name. Documents and undo history are reached through static managers, so the fixture's
 * destructor clears both before the next test runs.
 */
#include <gmock/gmock.h>

#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "tests/Support/BrowserOutline.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestDocument.h"

namespace {

using testing::HasSubstr;

/// Replays one of the examples; each test starts and ends with no document open.
class Example : public testing::Test {
 protected:
  ~Example() override {
    QHxUtil::GetDocManager().CloseAllDocuments();
    ZObTxnMgr::ClearHistory();
  }

  // A failed read or replay is recorded without stopping the test, so callers check the returned
  // pointer before they use it.
  ZPxSceneDoc* Replay(std::string_view name, std::u16string_view document) {
    std::string transcript;
    EXPECT_OK(HBxFile::Read(std::filesystem::path("examples") / name, transcript));
    const auto failure = QHxUtil::GetTranscriptMgr().Replay(transcript);
    EXPECT_FALSE(failure) << failure->line << ": " << ToUtf8(failure->text);
    return QHxUtil::GetDocManager().FindDocumentByName(document);
  }

  static ZObRef<WNxNode> Labelled(const ZPxSceneDoc* doc, std::u16string_view label) {
    const WNxNodes nodes = doc->GetComponent()->GetFragment()->SearchForNodes(
        [&](const WNxNode& node) { return node.GetBrowserLabel() == label; });
    return nodes.empty() ? nullptr : nodes.front();
  }
  // A label that is missing, or that names something other than a point, gives (-1, -1, -1). No
  // test here expects that point, so the comparison fails instead of dereferencing null.
  static OgmPoint3d PointOf(const ZPxSceneDoc* doc, std::u16string_view label) {
    const auto point = ZObRef<WNxPoint3>::DynamicCast(Labelled(doc, label));
    return point ? point->GetPoint() : OgmPoint3d(-1, -1, -1);
  }
  static double Parameter(const ZPxSceneDoc* doc, std::u16string_view name) {
    const auto real = ZObRef<WNxReal>::DynamicCast(doc->GetComponent()->GetFragment()->FindVariable(name));
    return real ? real->GetValue() : -1;
  }
};

TEST_F(Example, TheBracketsFrameAndPointFollowItsWidthAndGoBackOnUndo) {
  ZPxSceneDoc* const bracket = Replay("bracket.transcript", u"Bracket");
  ASSERT_NE(bracket, nullptr);
  EXPECT_THAT(PointOf(bracket, u"UCS1: Center Point"), IsPoint(6, 2, 1));
  EXPECT_THAT(PointOf(bracket, u"Work Point1"), IsPoint(12, 4, 1));
  const auto top = ZObRef<WNxPlane>::DynamicCast(Labelled(bracket, u"UCS1: XY Plane"));
  ASSERT_TRUE(top);
  EXPECT_THAT(top->GetPlane(), IsPlane({6, 2, 1}, {0, 0, 1}));
  EXPECT_THAT(Outline(bracket->GetBrowserMgr()->GetRoot()), HasSubstr("Frames{UCS1{"));
  EXPECT_THAT(bracket->Dump(), HasSubstr("target: (4, 2, 0), position: (4, 2, 100), width: 40"));

  // The points carry the width in x: Work Point1 goes from 12 back to 8, and the frame's center,
  // at half the width, from 6 back to 4.
  ASSERT_TRUE(ZObTxnMgr::Undo() && ZObTxnMgr::Undo());
  EXPECT_DOUBLE_EQ(Parameter(bracket, u"Width"), 8);
  EXPECT_THAT(PointOf(bracket, u"UCS1: Center Point"), IsPoint(4, 2, 1));
  EXPECT_THAT(PointOf(bracket, u"Work Point1"), IsPoint(8, 4, 1));
}

TEST_F(Example, ThePlateTakesItsSizesFromTheLinkedSheet) {
  ZPxSceneDoc* const plate = Replay("linked-sheet.transcript", u"Plate");
  ASSERT_NE(plate, nullptr);
  EXPECT_DOUBLE_EQ(Parameter(plate, u"Width"), 8);
  EXPECT_DOUBLE_EQ(Parameter(plate, u"Depth"), 4);
  EXPECT_DOUBLE_EQ(Parameter(plate, u"d2"), 2);
  const auto part = ZObRef<WNxPart>::DynamicCast(plate->GetComponent());
  // The box's far corner repeats the three parameters in order: Width 8, Depth 4 and d2 2.
  EXPECT_THAT(plate->Dump(), HasSubstr("box 0,0,0 8,4,2"));
  EXPECT_EQ(part->GetSolidModelerBodies().size(), 1);
}

}  // namespace
