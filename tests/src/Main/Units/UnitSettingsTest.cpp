/*
 * Checks how unit, display, modeling and tolerance settings are changed, copied, undone and
 * brought over from older data. Changes go in through requests or the unit helpers, and the tests
 * then read the parameter or the settings back. Stored lengths and tolerances are in centimetres,
 * so an expected number is a tenth of its value in millimetres. Two tests imitate old files, one
 * by queueing a migrator and one by writing an earlier layout of the settings.
 */
#include "host/Database/ZObFile.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Database/ZObStream.h"
#include "host/Kernel/Parameters/WNxStandardToleranceTables.h"
#include "host/Kernel/Parameters/WNxTolerance.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Main/Units/KQxUnitUtil.h"
#include "src/Request/Settings/SetUnitSystemReq.h"
#include "src/Request/Tolerances/KQxToleranceMessages.h"
#include "src/Request/Tolerances/KQxToleranceValue.h"
#include "tests/Support/TestPart.h"

using Type = WNxReal::EToleranceDisplayType;

namespace {

const UnitSystemData kInches{u"in", u"deg", u"lbmass", u"s", u"K"};

// The expression is read with the part's own unit manager and may name other parameters, as in
// "Gap * 3", provided those were added first.
ZObRef<WNxReal> AddLength(const TestPart& part, std::u16string_view expression, std::u16string name = {}) {
  return WNxUnitUtil::CreateDistanceAndEqn(expression, part->GetUnitMgr(), part.Fragment(), std::move(name));
}

}  // namespace

TEST(UnitSettings, AreCopiedAsOneUndoableStep) {
  TestPart source, target;
  ExpectRoundTrip(source,
                  SetUnitSystemReq(kInches, {.lengthPrecision = 5,
                                             .dimensions = WNxModelingSettings::EDimensionDisplayType::kExpression,
                                             .measureDualUnit = 2}));
  // Taken before the copy, so that the comparison after the undo covers the whole document and not
  // just the settings checked in between.
  const std::string before = target.Dump();
  EXPECT_FALSE(KQxUnitUtil::CopyUnitAttributes(source, nullptr));
  ASSERT_TRUE(KQxUnitUtil::CopyUnitAttributes(source, target));
  EXPECT_TRUE(KQxUnitUtil::IsImperialCurrentUnitSystem(target->GetUnitMgr()));
  EXPECT_EQ(target->GetUnitMgr()->CurrentUnitSystem(), WNxUnitSystem::English());
  EXPECT_EQ(target->GetUnitMgr()->DisplaySettings(), source->GetUnitMgr()->DisplaySettings());
  // The dimension display is kept in the modeling settings, apart from the unit manager, so the
  // copy has to write to both places.
  EXPECT_EQ(target->GetModelingSettings()->GetDimensionDisplayType(),
            WNxModelingSettings::EDimensionDisplayType::kExpression);
  // One undo must take back the unit system, the display settings and the dimension display
  // together. A copy split over several steps would leave part of itself behind here.
  TestDocument::Undo();
  EXPECT_EQ(target.Dump(), before);
}

TEST(UnitSettings, OneMeasureSettingChangesAlone) {
  TestPart part;
  // Starts from the part's present settings and alters two fields. Comparing the whole object then
  // also catches a helper that touches another precision or setting.
  WNxUnitDisplaySettings expected = part->GetUnitMgr()->DisplaySettings();
  expected.SetMeasureAngPrecision(4);
  expected.SetMeasureDualUnit(1);
  KQxUnitUtil::ProcessMeasurePrecesionChange(part, 4, KQxUnitUtil::MeasuredQuantity::kAngle);
  KQxUnitUtil::ProcessMeasureDualUnitChange(part, 1);
  EXPECT_EQ(part->GetUnitMgr()->DisplaySettings(), expected);
  EXPECT_EQ(part->GetUnitMgr()->CurrentUnitSystem(), WNxUnitSystem::Metric());
}

TEST(UnitSettings, AUnitOfTheWrongQuantityIsPassedOver) {
  WNxUnitSystem system = WNxUnitSystem::Metric();
  // A mass is given where the length belongs, and the mass text names no unit. The call reports
  // failure, yet the system ends up with the radian asked for and with millimetre and kilogram in
  // the two slots that were passed over.
  EXPECT_FALSE((UnitSystemData{u"lbmass", u"rad", u"nonsense", u"s", u"K"}.ModifyCustomSystem(system)));
  EXPECT_EQ(system, WNxUnitSystem(WNxUnitMeter(0.001), WNxUnitRadian(), WNxUnitGram(1000)));
}

TEST(ParameterValue, IsShownWithoutItsSign) {
  TestPart part;
  const auto plain = AddLength(part, u"-12.7 mm", u"Gap"), derived = AddLength(part, u"Gap * 3");
  ASSERT_OK(part.Run(SetUnitSystemReq(kInches, {.lengthPrecision = 3})));
  // A parameter typed with a unit keeps that unit after the document changes to inches. One
  // computed from others is shown in document units: -12.7 mm * 3 is -38.1 mm, which is 1.5 in
  // once the sign is dropped.
  EXPECT_EQ(KQxUnitUtil::GetParameterValue(*part.Doc(), *plain), u"12.7 mm");
  EXPECT_EQ(KQxUnitUtil::GetParameterValue(*part.Doc(), *derived), u"1.5 in");
}

TEST(Fits, ComeFromTheStandardTables) {
  // Sizes are in centimetres and limits in micrometres. 3 is 30 mm and still belongs to the lower
  // size band, while 3.01 falls in the next one, which moves the upper limit of H7 from 21 to 25.
  // Capital letters are holes and small ones shafts.
  const std::tuple<std::u16string, double, double, double> micrometres[] = {
      {u"H7", 3, 0, 21},        {u"H7", 3.01, 0, 25},  {u"g6", 2.5, -20, -7}, {u"F8", 2.5, 20, 53},
      {u"js6", 2.5, -6.5, 6.5}, {u"k6", 2.5, 2, 15},   {u"K7", 2.5, -15, 6},  {u"N9", 2.5, -52, 0},
      {u"P7", 2.5, -35, -14},   {u"h13", 2.5, -330, 0}};
  for (const auto& [fitClass, size, lower, upper] : micrometres) {
    const auto fit = WNxStandardToleranceTables::Find(fitClass, size).value();
    // One centimetre is 10,000 micrometres, hence the factor.
    EXPECT_NEAR(fit.lower * 1e4, lower, 1e-9) << ToUtf8(fitClass);
    EXPECT_NEAR(fit.upper * 1e4, upper, 1e-9) << ToUtf8(fitClass);
  }
  for (const char16_t* unknown : {u"", u"H", u"7", u"H19", u"W7"})
    EXPECT_FALSE(WNxStandardToleranceTables::Find(unknown, 1));
  // 316 is 3160 mm, which is past the largest size the tables cover.
  EXPECT_FALSE(WNxStandardToleranceTables::Find(u"H7", 316));
}

TEST(Tolerances, AreSetByRequest) {
  TestPart part;
  const auto width = AddLength(part, u"25 mm");
  RVECModifyToleranceReq request(width);
  request.SetName(u"Width");
  request.SetToleranceType(Type::kDeviation);
  // A number without a unit is taken in the document's length unit, here millimetres, so 0.2 is
  // stored as 0.02 cm.
  request.SetUpperTolerance(u"0.2");
  request.SetLowerTolerance(u"-0.1 mm");
  ExpectRoundTrip(part, request);
  EXPECT_EQ(width->GetName(), u"Width");
  EXPECT_DOUBLE_EQ(width->GetMaxTolerance(), 0.02);
  // The request set no precision, so it must not leave an override behind.
  EXPECT_FALSE(width->HasPrecisionOverride());

  RVECModifyToleranceReq again(width);
  // A new request on the same parameter captures the tolerance text as it was typed, with its
  // unit.
  EXPECT_EQ(again.CaptureValues().lowerText, u"-0.1 mm");
  again.SetUpperTolerance(u"much");
  ExpectRefused(part, again, kToleranceRefused);
  // A copy made from the accepted request is expected to be refused with the same code as the
  // unreadable text.
  ExpectRefused(part, RVECModifyToleranceReq(request), kToleranceRefused);
}

TEST(Tolerances, ANewParameterGetsTheFitOfItsSize) {
  TestPart part;
  KQxToleranceValue entered;
  entered.SetValue(u"25 mm");
  entered.GetTolReq()->SetToleranceType(Type::kFitsLinear);
  entered.GetTolReq()->SetHoleTolerance(u"H7");
  // Captures the entry by reference, so a change made to it between two calls takes effect in the
  // next one.
  const auto create = [&](std::u16string name) {
    return KQxUnitUtil::CreateRealAndEqn(part, entered, part->GetUnitMgr(), part.Fragment(), WNxUnitSimpleLength(),
                                         name);
  };
  const auto bore = create(u"Bore");
  ASSERT_TRUE(bore);
  // At 25 mm the upper limit of H7 is 21 micrometres, or 0.0021 cm. It is found from the entered
  // size, as no limit was typed.
  EXPECT_NEAR(bore->GetMaxTolerance(), 0.0021, 1e-12);

  // 13 is not accepted as a display type. The refusal must also leave no parameter under the new
  // name, so creation either completes or adds nothing.
  entered.GetTolReq()->SetToleranceType(static_cast<Type>(13));
  EXPECT_FALSE(create(u"Refused"));
  EXPECT_FALSE(part.Fragment()->FindVariable(u"Refused"));
}

TEST(Tolerances, TheLargestFitsOfOldFilesAreRepaired) {
  const struct {
    std::u16string size, hole, shaft;
    std::optional<double> lower;
  } cases[] = {{u"2800 mm", u"H9", u"", -1},
               {u"3150 mm", u"H9", u"", 0},
               {u"3000 mm", u"", u"h9", -0.054},
               {u"3000 mm", u"H8", u"g6", -1},
               {u"4000 mm", u"H8", u"", {}}};
  TestPart part;
  for (const auto& [size, hole, shaft, lower] : cases) {
    const auto real = AddLength(part, size);
    // -10 mm reads back as -1 cm, a value that none of the computed limits equals, so an untouched
    // override can be told from a repaired one.
    const WNxExprNumeric wrong{-10, WNxUnitMeter(0.001)};
    ZObRestoreContext restore;
    // Queues the attribute under the migrator's name, so that the repair runs without a stored
    // file.
    restore.Queue(u"KQxToleranceOverrideAttrMigrator",
                  real->AddAttribute<WNxToleranceOverrideAttr>(Type::kFitsLinear, hole, shaft, wrong, wrong));
    ASSERT_OK(restore.RunMigrators());
    EXPECT_EQ(real->HasToleranceOverride(), lower.has_value());
    EXPECT_NEAR(real->GetMinTolerance(), lower.value_or(0), 1e-12) << ToUtf8(size);
  }
}

TEST(ModelingSettings, AnOlderFileKeepsItsSettingsAndGetsTheLaterOnesAtTheirDefaults) {
  using Display = WNxModelingSettings::EDimensionDisplayType;
  using Parameter = WNxModelingSettings::EParameterDisplayType;
  TestPart part;
  part.Edit([&] {
    const auto settings = part->GetModelingSettings();
    settings->SetDimensionDisplayType(Display::kTolerance);
    settings->SetParameterDisplayType(Parameter::kExpression);
    settings->SetShowConstraintStatus(true);
    settings->SetContactSurfaceComplexity(3);
    settings->SetUCSSettings({.prefix = u"Frame", .defaultPlane = UCSSettings::EPlane::kYZ, .visibilityX = false});
    settings->SetMaxFacetLength(0.5);
    settings->RevDocumentDataID();
  });
  {
    // While this object lives, the settings are written as revision 0 with the five fields below.
    // Their order is the order in which they are read back, so it must not be changed. The facet
    // length and the data ID are left out on purpose.
    const auto old = ZObOldRevision::Of<WNxModelingSettings>(0, [](const WNxModelingSettings& settings,
                                                                   ZObStream& stream) {
      stream.Write(settings.GetDimensionDisplayType());
      stream.Write(settings.GetParameterDisplayType());
      stream.Write(settings.GetShowConstraintStatus());
      stream.Write(settings.GetContactSurfaceComplexity());
      stream.Write(settings.GetUCSSettings());
    });
    part.Reopen();
  }
  // Fetched again, because reopening loads the document anew.
  const auto settings = part->GetModelingSettings();
  EXPECT_EQ(settings->GetDimensionDisplayType(), Display::kTolerance);
  EXPECT_EQ(settings->GetParameterDisplayType(), Parameter::kExpression);
  EXPECT_TRUE(settings->GetShowConstraintStatus());
  EXPECT_EQ(settings->GetContactSurfaceComplexity(), 3);
  EXPECT_EQ(settings->GetUCSSettings().prefix, u"Frame");
  EXPECT_EQ(settings->GetUCSSettings().defaultPlane, UCSSettings::EPlane::kYZ);
  EXPECT_FALSE(settings->GetUCSSettings().visibilityX);
  // The file held no facet length, so the 0.5 set earlier is lost and the default of 0.1 stands.
  // The data ID starts again from 0 for the same reason.
  EXPECT_EQ(settings->GetMaxFacetLength(), 0.1);
  EXPECT_EQ(settings->GetDocumentDataID(), 0u);

  // A file of this release keeps them all.
  part.Edit([&] {
    // Both values fell back to their defaults above, so they are set once more. The data ID goes
    // from 0 to 1.
    settings->SetMaxFacetLength(0.5);
    settings->RevDocumentDataID();
  });
  part.Reopen();
  EXPECT_EQ(part->GetModelingSettings()->GetMaxFacetLength(), 0.5);
  EXPECT_EQ(part->GetModelingSettings()->GetDocumentDataID(), 1u);
  EXPECT_EQ(part->GetModelingSettings()->GetUCSSettings().prefix, u"Frame");
}
