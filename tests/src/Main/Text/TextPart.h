/*
 * Gives text tests a part to fill directly: strings, fields and named lengths are made straight in
 * its fragment, outside any request. Two helpers then bring a string's parameter values up to date
 * and hand back the result, one with the document and one without it.
 */
#pragma once

#include "host/Framework/Text/KQxFontUtil.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Text/WNxEmbeddedParameter.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Main/Text/KQxStringUtil.h"
#include "src/Main/Text/KQxTextParameter.h"
#include "tests/Support/TestPart.h"

using namespace KQxTextParamEnums;

/// A part to put texts in. Nothing that these add is undoable.
class TextPart : public TestPart {
 public:
  /// The width of every character of `Font(1)`, whose face has 1229 units to each and capitals of 1349.
  static constexpr double kCell = 1229.0 / 1349;

  using TestPart::TestPart;

  // The number is valid in this part's document only, since each document numbers its own fonts.
  int32_t Font(float height, int32_t style = 0) const {
    return KQxFontUtil::CreateFontID({u"Courier New", height, HWxTextStyle::kNormalWeight, style}, Doc());
  }
  ZObRef<WNxString> AddText(std::u16string value = {}) const {
    const auto text = Fragment()->New<WNxString>(std::move(value));
    text->SetFont(Font(1));
    return text;
  }
  ZObRef<KQxTextParameter> Field(ECategory category, int32_t defId, std::u16string name = {},
                                 std::u16string cached = {}) const {
    return Fragment()->New<KQxTextParameter>(category, u"", defId, std::move(name), std::move(cached));
  }
  ZObRef<WNxReal> AddLength(std::u16string name, std::u16string_view expression) const {
    return WNxUnitUtil::CreateDistanceAndEqn(expression, Doc()->GetUnitMgr(), Fragment(), std::move(name));
  }
  // A failed evaluation fails the test but does not stop it, so the value returned may then be out
  // of date.
  std::u16string Evaluated(const ZObRef<WNxString>& text) const {
    EXPECT_TRUE(KQxStringUtil::EvaluateParaString(Doc(), text));
    return text->GetParaValue();
  }
  // Passes null for the document, so it works without a part.
  static std::u16string Rebuilt(const ZObRef<WNxString>& text) {
    KQxStringUtil::RebuildParaString(text, nullptr);
    return text->GetParaValue();
  }
};
