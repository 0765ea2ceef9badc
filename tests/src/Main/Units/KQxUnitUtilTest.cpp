#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/PJDxBOMSettings.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Main/Units/KQxBOMValidUnits.h"
#include "src/Main/Units/KQxUnitUtil.h"
#include "tests/Support/TestDocument.h"

namespace {

using enum UnitsTypeEnum;
using BOMUnitType = KQxUnitUtil::BOMUnitType;

TEST(UnitTypes, EveryTypeConvertsToItsStringAndBack) {
  const TestDocument doc;
  doc->GetUnitMgr()->SetCurrentUnitSystem(WNxUnitSystem::English());
  const std::map<UnitsTypeEnum, UnitsTypeEnum> standIns{
      {kDocumentLength, kInch},       {kDocumentAngle, kDegree},       {kDocumentMass, kLbMass},
      {kDocumentTime, kSecond},       {kDocumentTemperature, kKelvin}, {kInternalLength, kCentimeter},
      {kInternalAngle, kRadian},      {kInternalMass, kKilogram},      {kInternalTime, kSecond},
      {kInternalTemperature, kKelvin}};

  for (int number = int(kFirst) - 1; number <= int(kLast) + 1; ++number) {
    const auto type = static_cast<UnitsTypeEnum>(number);
    for (const bool alternate : {false, true}) {
      const auto text = KQxUnitUtil::GetStringFromType(doc->GetUnitMgr(), type, alternate);
      ASSERT_EQ(text.has_value(), type >= kFirst && type <= kLast && type != kComposite) << number;
      if (!text) continue;
      EXPECT_EQ(KQxUnitUtil::GetTypeFromString(*text), standIns.contains(type) ? standIns.at(type) : type) << number;
    }
  }
  EXPECT_EQ(KQxUnitUtil::GetStringFromType(doc->GetUnitMgr(), kKilogram), u"kg");
  EXPECT_EQ(KQxUnitUtil::GetStringFromType(doc->GetUnitMgr(), kMillimeter, true), u"millimeter");
  for (const auto* text : {u"text", u"dm", u"kN", u"mm^2", u""}) EXPECT_FALSE(KQxUnitUtil::GetTypeFromString(text));
}

TEST(UnitTypes, ImperialLengthsAreWrittenInFull) {
  WNxUnitContext inches(WNxUnitSystem::English());
  EXPECT_EQ(KQxUnitUtil::ConvertValueFormat(inches, 1, WNxUnit::EnglishLengthDisplay::kDecimal), u"0.393700787 in");
  EXPECT_EQ(KQxUnitUtil::ConvertValueFormat(inches, 2.56, WNxUnit::EnglishLengthDisplay::kFractional), u"1 1/128 in");
  EXPECT_TRUE(KQxUnitUtil::IsImperialUnit(inches, WNxUnitMeter()));
  EXPECT_FALSE(KQxUnitUtil::IsImperialUnit(inches, {WNxUnitInch(), 2}));
  EXPECT_FALSE(KQxUnitUtil::IsImperialUnit(WNxUnitContext(), WNxUnitInch()));
}

TEST(BOMUnits, AreVolumesLengthsAndMassesInAnyScale) {
  const TestDocument doc;
  const auto fragment = ZObNew<WNxDesignUnit>(doc.Segment(), u"Pipe")->GetFragment();
  const auto settings = ZObNew<PJDxBOMSettings>(doc.Segment());
  EXPECT_EQ(KQxUnitUtil::GetUnitType(settings.Get()), BOMUnitType::kNone);

  const std::pair<const char16_t*, BOMUnitType> cases[] = {
      {u"in*mm*ft", BOMUnitType::kVolume}, {u"l", BOMUnitType::kVolume},  {u"ft", BOMUnitType::kLength},
      {u"kg", BOMUnitType::kMass},         {u"mm^2", BOMUnitType::kNone}, {u"ul", BOMUnitType::kNone}};
  for (const auto& [unit, type] : cases) {
    const auto real = WNxUnitUtil::CreateReal(1, {}, fragment, *WNxUnitUtil::ParseUnit(unit));
    settings->SetQuantity(real->GetName());
    EXPECT_EQ(KQxUnitUtil::GetUnitType(settings.Get()), type) << ToUtf8(unit);
    EXPECT_EQ(KQxBOMValidUnits().ValidateParameter(real), type != BOMUnitType::kNone);
  }
  EXPECT_EQ(KQxUnitUtil::GetUnitType(fragment->New<WNxReal>(1, WNxUnitComplex())), BOMUnitType::kNone);
}

TEST(UnitLookup, GivesTheManagerOfTheObjectsDocument) {
  const TestDocument first, second;
  const auto managerIn = [](ZObSegment& segment) {
    const auto real = ZObNew<WNxReal>(segment, nullptr, 1);
    const HBxScopeExit cleanUp([&] { ZOb::Delete(real); });
    return KQxUnitUtil::LookupFn(real);
  };
  EXPECT_EQ(managerIn(first.Segment()), first->GetUnitMgr());
  EXPECT_EQ(managerIn(second.Segment()), second->GetUnitMgr());
  EXPECT_FALSE(managerIn(ZOb::TemplateSegment()));
  EXPECT_FALSE(managerIn(ZOb::TransientSegment()));
}

}  // namespace
