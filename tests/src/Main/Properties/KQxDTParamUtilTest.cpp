/*
 * Checks how an exported parameter of a part is written out as a custom document property. The
 * fixture exports one user parameter, Width, of 25 mm; the tests change its format, equation,
 * value or export flag and read the property back by name, mostly as a pair of type and text. A
 * new format is published by an explicit sync, whereas edits of the value are published when the
 * outermost transaction commits.
 */
#include "host/Database/ZObTxnMgr.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "src/Main/Properties/KQxDTParamUtil.h"
#include "src/Main/Properties/KQxDTUtil.h"
#include "tests/Support/TestParameters.h"

namespace {

using KQxDTUtil::ValueType;
using Format = WNxFormatExportParamAttribute::Format;
using enum WNxFormatExportParamAttribute::FormatType;

struct Publishing : testing::Test {
  std::pair<ValueType, std::string> Property(std::u16string_view name = u"Width") const {
    return {KQxDTUtil::GetValueTypeS(part.Doc(), KQxDTUtil::kDTCustom, name),
            ToUtf8(KQxDTUtil::GetValueStringS(part.Doc(), name))};
  }
  void Reformat(const ZObRef<WNxScalar>& parameter, const Format& format) const {
    // The old format attribute goes before the new one is added, so that a lookup by attribute
    // type can find the new format alone when the sync runs.
    parameter->DeleteAttribute(parameter->FindAttribute<WNxFormatExportParamAttribute>());
    parameter->AddAttribute<WNxFormatExportParamAttribute>(format);
    KQxDTParamUtil::SyncExportedParam(parameter);
  }
  static Format Formatted(WNxFormatExportParamAttribute::FormatType type, std::u16string unit, int precision) {
    Format format{type, std::move(unit), type == kText, {}};
    format.settings.SetGeneralPrecision(precision);
    return format;
  }

  TestPart part;
  ZObRef<WNxReal> width = AddUserParameter(part, Exported({u"Width", u"mm", u"25"}));
};

TEST_F(Publishing, TheFormatDecidesTypeAndText) {
  // Width is 25 mm, which is 0.984 in and becomes 0.98 at a precision of 2, and 2.5 cm, which
  // becomes 3 at a precision of 0. A number without decimals is published as an integer and one
  // with decimals as a real; text keeps its unit.
  const struct {
    Format format;
    ValueType type;
    const char* text;
  } cases[] = {
      {Formatted(kText, u"in", 2), ValueType::kText, "0.98 in"},
      {Formatted(kNumber, u"mm", 0), ValueType::kInteger, "25"},
      {Formatted(kNumber, u"in", 2), ValueType::kReal, "0.98"},
      {Formatted(kNumber, u"cm", 0), ValueType::kInteger, "3"},
  };
  for (const auto& [format, type, text] : cases) {
    Reformat(width, format);
    EXPECT_EQ(Property(), std::pair(type, std::string(text)));
  }

  const auto flag =
      AddUserParameter<WNxBool>(part, Exported(With(Named(u"Coated"), &ParamData::SetBooleanValue, true)));
  // A Boolean has no unit to convert: as a number, true is the integer 1, and as text it is a
  // word.
  Reformat(flag, Formatted(kNumber, u"", 0));
  EXPECT_EQ(Property(u"Coated"), std::pair(ValueType::kInteger, std::string("1")));
  Reformat(flag, Formatted(kText, u"", 0));
  EXPECT_EQ(Property(u"Coated"), std::pair(ValueType::kText, std::string("True")));
}

TEST_F(Publishing, LeavesAnEqualTextAloneAndANumberANumber) {
  // The text is spelled differently from the 25 mm that the parameter would write but has the same
  // value, so the sync must not overwrite it.
  KQxDTUtil::SetStringValueS(part, KQxDTUtil::kDTCustom, u"Width", u"25.00 mm");
  KQxDTParamUtil::SyncDesignParamsToProperties(part);
  EXPECT_EQ(Property().second, "25.00 mm");

  // The property is now numeric, so the new value arrives as the bare number 12.5, without the
  // unit that a text would carry.
  KQxDTUtil::SetIntValueS(part, KQxDTUtil::kDTCustom, u"Width", 0);
  ASSERT_OK(part.Run(KQxEditParamEqnReq(width, Equation(u"12.5"))));
  EXPECT_EQ(Property(), std::pair(ValueType::kReal, std::string("12.5")));
}

TEST_F(Publishing, WaitsForTheCommitAndForgetsWhatIsAborted) {
  ZObTxn outer;
  // Values are set in centimetres here: 3 is what shows as 30 mm after the commit.
  width->EditValue(3);
  {
    // This inner transaction is not committed, so leaving the block rolls it back. The removal
    // shows at once inside it, and afterwards the old 25 mm is back while the outer edit still
    // waits.
    const ZObTxn aborted;
    width->SetExportedParameter(false);
    KQxDTParamUtil::RemoveParamAndItsObserver(width);
    EXPECT_EQ(Property().first, ValueType::kNone);
  }
  EXPECT_EQ(Property().second, "25 mm");
  outer.Commit();
  EXPECT_EQ(Property().second, "30 mm");

  KQxDTUtil::SetStringValueS(part, KQxDTUtil::kDTCustom, u"Width", u"by hand");
  {
    // The edit to 4 is rolled back. Were it still queued, the next commit, which changes just the
    // key flag, would publish it over the text typed by hand.
    const ZObTxn aborted;
    width->EditValue(4);
  }
  part.Edit([&] { width->SetKeyParameter(true); });
  EXPECT_EQ(Property().second, "by hand");
}

TEST_F(Publishing, GoesOnAfterTheDocumentIsReopened) {
  part.Reopen();
  // The request finds the parameter by its name in the reopened document instead of going through
  // width.
  ASSERT_OK(part.Run(KQxEditParamEqnReq(part.Fragment(), {u"Width", {}, u"40"})));
  EXPECT_EQ(Property().second, "40 mm");
}

}  // namespace
