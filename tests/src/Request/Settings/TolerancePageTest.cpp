/*
 * Checks the standard tolerances of a document, from the entries of the settings page to the
 * tolerance manager and the exported properties. A test fills a KQxTolerancePageData, runs a
 * KQxTolerancePageReq with it and reads the manager back through the fixture's helpers. Entries
 * hold texts such as "0.1 mm", while the manager's expressions give centimetres or radians. A page
 * made from the part after a run shows what that run stored.
 */
#include <gmock/gmock.h>

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Main/Properties/KQxDTUtil.h"
#include "src/Request/Settings/KQxSettingsMessages.h"
#include "src/Request/Settings/KQxTolerancePageReq.h"
#include "tests/Support/TestPart.h"

namespace {

using Type = KQxStandardTolerance::Type;

/// A part, with the tolerance page of its settings.
struct TolerancePage : testing::Test {
  ZObRef<WNxToleranceMgr> Manager() const { return part->GetDesignUnit()->GetToleranceMgr(); }
  /// The document's settings of the kind, as (precision, value in centimetres or radians).
  std::vector<std::pair<int, double>> Settings(Type type) const {
    std::vector<std::pair<int, double>> settings;
    // Keeps the manager's order, which the ElementsAre checks below depend on.
    for (const auto& setting : Manager()->GetSettings()) {
      if (setting->GetValueType() == type)
        settings.emplace_back(setting->GetPrecision(), setting->GetToleranceExpr().CoreValue());
    }
    return settings;
  }
  /// Adds a setting as an older release may have left it.
  void AddSetting(Type type, int precision, std::u16string_view text) const {
    // Writes to the manager directly, past the page and the request, so two settings of one
    // precision can come about.
    part.Edit([&] {
      const WNxUnitContext context(part->GetUnitMgr());
      // The text is read against the unit of its own quantity, a length or an angle, as the type
      // decides.
      const auto unit = type == Type::kLinear ? context.CurrentUnitSystem().InstanceLength()
                                              : context.CurrentUnitSystem().InstanceAngle();
      const auto tolerance = WNxUnitUtil::CreateExpressionNumeric(text, context, unit);
      // A failed assertion leaves just this lambda: the setting is not added, but the calling test
      // runs on with the failure recorded.
      ASSERT_TRUE(tolerance);
      Manager()->AddSetting(ZObNew<WNxToleranceSetting>(Manager()->Segment(), type, precision, *tolerance));
    });
  }
  // Reads the document property whose name is the linear prefix followed by the precision. An
  // absent property gives an empty text, which the export test uses to see that it has gone.
  std::u16string Property(int precision) const {
    return KQxDTUtil::GetValueStringS(part.Doc(), HBxFormat(u"{}{}", kLinearTolerancePrefix.Text(), precision));
  }

  TestPart part;
};

TEST_F(TolerancePage, NewEntriesTakeTheLowestFreePrecision) {
  KQxTolerancePageData page(part);
  for (int16_t precision = 0; precision <= 5; ++precision) {
    // Passing -1 leaves the choice of precision to the page, which hands out 0, 1, 2 and so on up
    // to 5.
    const KQxStandardTolerance* const entry = page.NewLinearTolerance(-1);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetPrecision(), precision);
    EXPECT_EQ(entry->GetType(), Type::kLinear);
  }
  // The six precisions from 0 to 5 are now taken, so there is no entry to give and the result is
  // null.
  EXPECT_FALSE(page.NewLinearTolerance(-1));
  // Index 3 is also precision 3 here, because the entries were added in ascending order without a
  // gap.
  EXPECT_TRUE(page.RemoveTolerance(page.GetStandardLinearTolerances()[3].get()));
  EXPECT_FALSE(page.StandardLinearToleranceExists(3));
  // The gap left by the removal is filled, so the search starts from the lowest precision and not
  // after the highest one in use.
  EXPECT_EQ(page.NewLinearTolerance(-1)->GetPrecision(), 3);
  // A precision that is taken already makes an entry that is erased at once.
  EXPECT_TRUE(page.NewAngularTolerance(2) && !page.GetStandardAngularTolerances()[0]->IsErased());
  EXPECT_TRUE(page.NewAngularTolerance(2)->IsErased());
  // The erased duplicate stays in the list behind the first entry, so code that walks the list
  // must look at IsErased.
  EXPECT_EQ(page.GetStandardAngularTolerances()[1]->GetType(), Type::kAngular);
}

TEST_F(TolerancePage, SetsTheStandardTolerancesAndExportsThemUndoably) {
  KQxTolerancePageData page(part);
  page.SetUseStandardTolerances(true);
  page.SetExportStandardTolerances(true);
  page.NewLinearTolerance(2)->SetTolerance(u"0.1 mm");
  page.NewLinearTolerance(3)->SetTolerance(u"0.05 mm");
  page.NewAngularTolerance(1)->SetTolerance(u"0.5 deg");
  page.SetExtendedPage(true);
  page.SetStandardLinearPrecision(4);
  KQxTolerancePageReq request(&page);
  // The part is left with the request's result, which the checks below read.
  ExpectRoundTrip(part, request);

  EXPECT_TRUE(Manager()->GetUseTolerance() && Manager()->GetExportParams());
  EXPECT_THAT(Settings(Type::kLinear), testing::ElementsAre(testing::Pair(2, testing::DoubleNear(0.01, 1e-12)),
                                                            testing::Pair(3, testing::DoubleNear(0.005, 1e-12))));
  // Angles are kept in radians: 0.5 deg is 0.5 * pi / 180, or pi / 360.
  EXPECT_THAT(Settings(Type::kAngular), testing::ElementsAre(testing::Pair(1, testing::DoubleNear(kPi / 360, 1e-12))));
  // The linear precision of the page ends up in the display settings of the unit manager, not in
  // the tolerance manager.
  EXPECT_EQ(part->GetUnitMgr()->DisplaySettings().GetGeneralPrecision(), 4);
  // The property carries the tolerance with its unit as text, not the 0.005 that the manager's
  // expression evaluates to.
  EXPECT_EQ(Property(3), u"0.05 mm");

  // The page of the document shows them again, and without export their properties go.
  KQxTolerancePageData again(part);
  ASSERT_EQ(again.GetStandardLinearTolerances().size(), 2u);
  EXPECT_EQ(again.GetStandardLinearTolerances()[1]->GetPrecision(), 3);
  again.SetExportStandardTolerances(false);
  ExpectRoundTrip(part, KQxTolerancePageReq(&again));
  EXPECT_EQ(Property(3), u"");
  // Switching the export off takes away the properties but leaves both settings in the manager.
  EXPECT_EQ(Settings(Type::kLinear).size(), 2u);
}

TEST_F(TolerancePage, ASecondSettingOfOnePrecisionIsErasedAndGoes) {
  AddSetting(Type::kLinear, 2, u"0.1 mm");
  AddSetting(Type::kLinear, 2, u"0.2 mm");
  AddSetting(Type::kAngular, 1, u"1 deg");
  KQxTolerancePageData page(part);
  // The page takes over both settings of precision 2 and marks the later one as erased, rather
  // than dropping it while reading.
  ASSERT_EQ(page.GetStandardLinearTolerances().size(), 2u);
  EXPECT_TRUE(page.GetStandardLinearTolerances()[1]->IsErased());
  ExpectRoundTrip(part, KQxTolerancePageReq(&page));
  // Running the unchanged page is enough to clear the duplicate. The first setting wins, so 0.1 mm
  // stays as 0.01 cm and 0.2 mm is gone.
  EXPECT_THAT(Settings(Type::kLinear), testing::ElementsAre(testing::Pair(2, testing::DoubleNear(0.01, 1e-12))));
  EXPECT_EQ(Settings(Type::kAngular).size(), 1u);
}

TEST_F(TolerancePage, ATextThatIsNoValueOfItsQuantityIsRefused) {
  KQxTolerancePageData page(part);
  // SetTolerance takes the text as it is, so an angle given for a length is noticed when the
  // request runs.
  page.NewLinearTolerance(2)->SetTolerance(u"3 deg");
  ExpectRefused(part, KQxTolerancePageReq(&page), kToleranceNotValid);
  // A new page is needed here: on the first one the bad linear entry would cause the refusal by
  // itself, and the angular text would go untested.
  KQxTolerancePageData wide(part);
  wide.NewAngularTolerance(2)->SetTolerance(u"wide");
  ExpectRefused(part, KQxTolerancePageReq(&wide), kToleranceNotValid);
}

}  // namespace
