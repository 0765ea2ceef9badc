/*
 * Checks the unit helpers against real documents: unit types turned into text and back, imperial
 * formatting, defaults read from an open or a closed document, the sorting of BOM units, and the
 * lookup of an object's unit manager. Bare numbers passed as lengths are centimetres, whatever
 * system the document displays. The tests share no fixture, so each one builds its documents and
 * sets their units before it asks a helper.
 */
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/PJDxBOMSettings.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Main/Units/KQxBOMValidUnits.h"
#include "src/Main/Units/KQxUnitUtil.h"
#include "tests/Support/TestPart.h"

namespace {

using enum UnitsTypeEnum;
using BOMUnitType = KQxUnitUtil::BOMUnitType;

TEST(UnitTypes, EveryTypeConvertsToItsStringAndBack) {
  const TestDocument doc;
  doc->GetUnitMgr()->SetCurrentUnitSystem(WNxUnitSystem::English());
  // Document types are written as the unit of the current system, here English, so they read back
  // as inch, degree or pound mass. Internal types read back as the fixed units listed, such as
  // centimetre for length. A type that is not in this map must come back as itself.
  const std::map<UnitsTypeEnum, UnitsTypeEnum> standIns{
      {kDocumentLength, kInch},       {kDocumentAngle, kDegree},       {kDocumentMass, kLbMass},
      {kDocumentTime, kSecond},       {kDocumentTemperature, kKelvin}, {kInternalLength, kCentimeter},
      {kInternalAngle, kRadian},      {kInternalMass, kKilogram},      {kInternalTime, kSecond},
      {kInternalTemperature, kKelvin}};

  // Runs from one below the first type to one past the last, so that numbers outside the
  // enumeration are shown to give no text. kComposite lies inside the range and gives none either.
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
  // 2.56 / 2.54 is about 1.00787 in, and the 128th nearest to the remainder is 1/128.
  EXPECT_EQ(KQxUnitUtil::ConvertValueFormat(inches, 2.56, WNxUnit::EnglishLengthDisplay::kFractional), u"1 1/128 in");
  // The context's system decides, not the unit passed: a metre counts as imperial in an English
  // context, and an inch does not in a default one. A squared inch is no length and fails even in
  // the English context.
  EXPECT_TRUE(KQxUnitUtil::IsImperialUnit(inches, WNxUnitMeter()));
  EXPECT_FALSE(KQxUnitUtil::IsImperialUnit(inches, {WNxUnitInch(), 2}));
  EXPECT_FALSE(KQxUnitUtil::IsImperialUnit(WNxUnitContext(), WNxUnitInch()));
}

TEST(DefaultUnits, AClosedDocumentIsOpenedOnlyForAnUncommonUnit) {
  const HBxTemporaryFolder folder;
  const auto file = folder / "Beam.qpd";
  {
    // The part lives only in this scope, so the queries after it start from the saved file and not
    // from an open document.
    const TestPart part;
    const WNxUnitSimple yard = *WNxUnitUtil::ParseUnit(u"yd")->IsSimpleUnit();
    part->GetUnitMgr()->SetCurrentUnitSystem({yard, WNxUnitRadian(), WNxUnitSlug()});
    part->GetUnitMgr()->EditDisplaySettings().SetGeneralPrecision(5);
    EXPECT_EQ(KQxUnitUtil::GetDefaultDocLengthUnit(part->GetPJDxRep().Get()), yard);
    ASSERT_OK(part->SaveAs(file));
  }
  ZPxDocManager& documents = QHxUtil::GetDocManager();
  EXPECT_EQ(KQxUnitUtil::GetDefaultDocUnit(file, WNxUnitIndex::kMass), WNxUnitSlug());
  EXPECT_EQ(KQxUnitUtil::GetDefaultDocPrecision(file), 5);
  EXPECT_FALSE(documents.FindDocument(file));
  // Slug and the precision above were answered without leaving the document open. Yard is not, and
  // the document stays open afterwards, so the test has to close it.
  EXPECT_EQ(KQxUnitUtil::GetDefaultDocUnit(file, WNxUnitIndex::kLength)->UnitStr(), u"yd");
  documents.CloseDocument(documents.FindDocument(file));

  EXPECT_FALSE(KQxUnitUtil::GetDefaultDocAngleUnit(nullptr));
  EXPECT_EQ(KQxUnitUtil::GetDefaultDocPrecision(folder / "Missing.qpd"), -1);
}

TEST(BOMUnits, AreVolumesLengthsAndMassesInAnyScale) {
  const TestDocument doc;
  const auto fragment = ZObNew<WNxDesignUnit>(doc.Segment(), u"Pipe")->GetFragment();
  const auto settings = ZObNew<PJDxBOMSettings>(doc.Segment());
  EXPECT_EQ(KQxUnitUtil::GetUnitType(settings.Get()), BOMUnitType::kNone);

  // The dimension counts, not the scale: in*mm*ft mixes three length units and is still a volume,
  // while an area or a unitless value has no BOM type.
  const std::pair<const char16_t*, BOMUnitType> cases[] = {
      {u"in*mm*ft", BOMUnitType::kVolume}, {u"l", BOMUnitType::kVolume},  {u"ft", BOMUnitType::kLength},
      {u"kg", BOMUnitType::kMass},         {u"mm^2", BOMUnitType::kNone}, {u"ul", BOMUnitType::kNone}};
  for (const auto& [unit, type] : cases) {
    const auto real = WNxUnitUtil::CreateReal(1, {}, fragment, *WNxUnitUtil::ParseUnit(unit));
    // The settings refer to their quantity by parameter name, so the parameter has to exist before
    // it is set.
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
    // Runs after the return value has been computed. The template and transient segments do not
    // belong to the two documents, so an object left there would outlive the test.
    const HBxScopeExit cleanUp([&] { ZOb::Delete(real); });
    return KQxUnitUtil::LookupFn(real);
  };
  EXPECT_EQ(managerIn(first.Segment()), first->GetUnitMgr());
  EXPECT_EQ(managerIn(second.Segment()), second->GetUnitMgr());
  EXPECT_FALSE(managerIn(ZOb::TemplateSegment()));
  EXPECT_FALSE(managerIn(ZOb::TransientSegment()));
}

}  // namespace
