/*
 * Checks how the sketch settings of a part are shown, changed, replayed from a record and copied
 * to another document. A test changes the fixture's page, hands it to a KQxSketchPageReq and runs
 * that on the part, then reads the grid back from the design unit. The page keeps lengths as texts
 * while the grid holds centimetres, so a typed 2 mm comes back as 0.2.
 */
#include <gmock/gmock.h>

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Settings/KQxSketchPageReq.h"
#include "src/Request/Settings/KQxTolerancePageReq.h"
#include "src/Request/Utilities/KQxRequestUtil.h"
#include "tests/Support/TestPart.h"

namespace {

using Grid = WNxSketchGridSettings::Grid;

Grid GridOf(const TestPart& part) { return WNxSketchGridSettings::Of(part->GetDesignUnit()); }

/// A part whose grid is changed by its sketch page.
struct SketchPage : testing::Test {
  // Must stay declared before the page, since members are constructed in this order and the page
  // is built from the part.
  TestPart part;
  KQxSketchPageData page{part};
};

TEST_F(SketchPage, ShowsTheGridInTheUnitOfTheDocument) {
  const Grid grid = GridOf(part);
  EXPECT_EQ(page.GetMinorMultiples(), grid.snapsPerMinorLine);
  EXPECT_EQ(page.GetMajorMultiples(), grid.minorLinesPerMajorLine);
  // Evaluate gives an empty optional for a text it can't turn into a length, which the matcher
  // reports as a failure. The small tolerance allows for the number having gone through text.
  EXPECT_THAT(page.Evaluate(page.GetXSnapDist()), testing::Optional(testing::DoubleNear(grid.xSnapDistance, 1e-12)));
  EXPECT_THAT(page.Evaluate(page.GetYSnapDist()), testing::Optional(testing::DoubleNear(grid.ySnapDistance, 1e-12)));
  // Without settings of 3-D sketches and of line weights, what the page shows of them is its own.
  EXPECT_EQ(page.GetBendRadius(), u"1.0");
  EXPECT_FALSE(page.GetHas3dSketch());
  EXPECT_FALSE(page.GetHasLineWeights());
  EXPECT_TRUE(page.GetShowLineWeights());
  EXPECT_FALSE(page.GetShowLineWeightsWYSIWYG());
  EXPECT_EQ(page.GetLineWeightMapping(), (std::vector<double>{1.0, 0.04, 2.0, 0.08, 3.0, 0.12, 4.0}));
}

TEST_F(SketchPage, TakesOnlyTypedLengths) {
  const std::u16string before = page.GetXSnapDist();
  // The setters given a CString check the text first and report false, leaving the old text in
  // place. "wide" is no expression at all, while "3 deg" is a value but of an angle.
  EXPECT_FALSE(page.SetXSnapDist(CString(u"wide")));
  EXPECT_FALSE(page.SetYSnapDist(CString(u"3 deg")));
  EXPECT_EQ(page.GetXSnapDist(), before);
  ASSERT_TRUE(page.SetXSnapDist(CString(u"2 mm + 3 mm")));
  // An expression is accepted as well as a single value: 2 mm + 3 mm is 5 mm, which evaluates to
  // 0.5 cm.
  EXPECT_THAT(page.Evaluate(page.GetXSnapDist()), testing::Optional(testing::DoubleNear(0.5, 1e-12)));
  ASSERT_TRUE(page.SetBendRadius(CString(u"4 mm")));
  EXPECT_THAT(page.Evaluate(page.GetBendRadius()), testing::Optional(testing::DoubleNear(0.4, 1e-12)));
}

TEST_F(SketchPage, SetsTheGridUndoablyAndReplays) {
  page.SetMinorMultiples(4);
  page.SetMajorMultiples(5);
  ASSERT_TRUE(page.SetXSnapDist(CString(u"2 mm")));
  ASSERT_TRUE(page.SetYSnapDist(CString(u"0.3 cm")));
  page.SetShowLineWeights(false);
  KQxSketchPageReq request(&page);
  ExpectRoundTrip(part, request);
  const Grid grid = GridOf(part);
  EXPECT_EQ(grid.snapsPerMinorLine, 4);
  EXPECT_EQ(grid.minorLinesPerMajorLine, 5);
  EXPECT_DOUBLE_EQ(grid.xSnapDistance, 0.2);
  EXPECT_DOUBLE_EQ(grid.ySnapDistance, 0.3);
}

TEST_F(SketchPage, ARecordWithoutLineWeightsSwitchesThemOff) {
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  std::u16string line;
  // The entries gather in one string, so the record can be extended further down and read again.
  ASSERT_OK(transcript.Put(line, u"MajorMultiples", int32_t{5}));
  ASSERT_OK(transcript.Put(line, u"MinorMultiples", int32_t{2}));
  ASSERT_OK(transcript.Put(line, u"XSnapDist", std::u16string(u"1 mm")));
  ASSERT_OK(transcript.Put(line, u"YSnapDist", std::u16string(u"1 mm")));
  KQxSketchPageReq replayed;
  // The bend radius is required.
  EXPECT_FALSE(replayed.InitFromTranscript(part, line).IsOk());
  ASSERT_OK(transcript.Put(line, u"BendRadius", std::u16string(u"1.0")));
  // The same request object that failed before is used again, now that the record has its bend
  // radius.
  ASSERT_OK(replayed.InitFromTranscript(part, line));
  ASSERT_TRUE(replayed.GetPageData());
  // A missing entry is read as false here, although the page of a new part shows line weights. The
  // mapping, when missing, falls back to the default list instead.
  EXPECT_FALSE(replayed.GetPageData()->GetShowLineWeights());
  EXPECT_EQ(replayed.GetPageData()->GetLineWeightMapping(), KQxSketchPageData::kDefaultLineWeights);
  EXPECT_EQ(replayed.GetPageData()->GetMajorMultiples(), 5);

  ASSERT_OK(transcript.Put(line, u"ShowLineWeights", true));
  ASSERT_OK(transcript.Put(line, u"ShowLineWeightMapping", std::vector<double>{1.0, 0.5}));
  // Reading a second time replaces the page data, so the switch goes from false to true and the
  // mapping becomes the recorded one.
  ASSERT_OK(replayed.InitFromTranscript(part, line));
  EXPECT_TRUE(replayed.GetPageData()->GetShowLineWeights());
  EXPECT_EQ(replayed.GetPageData()->GetLineWeightMapping(), (std::vector<double>{1.0, 0.5}));
}

TEST_F(SketchPage, AGridOfNoLengthIsRefused) {
  // A plain literal is stored without the check that a CString gets, so the bad text reaches the
  // request and has to be refused there.
  page.SetXSnapDist(u"wide");
  ExpectRefused(part, KQxSketchPageReq(&page), kInvalidInput);
  // A proper length this time, but a negative one, which can't space a grid.
  page.SetXSnapDist(u"-1 mm");
  ExpectRefused(part, KQxSketchPageReq(&page), kInvalidInput);
}

TEST_F(SketchPage, TheSettingsOfOneDocumentAreCopiedToAnother) {
  page.SetMinorMultiples(3);
  ASSERT_TRUE(page.SetXSnapDist(CString(u"7 mm")));
  ASSERT_OK(part.Run(KQxSketchPageReq(&page)));
  KQxTolerancePageData tolerances(part);
  tolerances.SetUseStandardTolerances(true);
  // Precision 2 is free on a new page, so the entry can be used without a null check.
  tolerances.NewLinearTolerance(2)->SetTolerance(u"0.1 mm");
  ASSERT_OK(part.Run(KQxTolerancePageReq(&tolerances)));
  TestPart other;
  ASSERT_OK(KQxRequestUtil::CopyDocumentSettings(part, other));
  EXPECT_EQ(GridOf(other).snapsPerMinorLine, 3);
  EXPECT_DOUBLE_EQ(GridOf(other).xSnapDistance, 0.7);
  // The second page's settings must arrive too, not just the grid: 0.1 mm at precision 2 is
  // expected as 0.01 cm.
  const auto copied = other->GetDesignUnit()->GetToleranceMgr();
  EXPECT_TRUE(copied->GetUseTolerance());
  ASSERT_TRUE(copied->FindSetting(WNxToleranceSetting::eValueType::kLinear, 2));
  EXPECT_NEAR(copied->FindSetting(WNxToleranceSetting::eValueType::kLinear, 2)->GetToleranceExpr().CoreValue(), 0.01,
              1e-12);

  // A null source counts as nothing to copy: the call succeeds, and the equal dumps show that the
  // target keeps what it had.
  const std::string before = other.Dump();
  EXPECT_OK(KQxRequestUtil::CopyDocumentSettings(nullptr, other));
  EXPECT_EQ(other.Dump(), before);
}

}  // namespace
