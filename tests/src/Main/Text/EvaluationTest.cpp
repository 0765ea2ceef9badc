/*
 * Evaluates formatted strings and checks how their parameters are cached, copied and cut up for a
 * dialog. A text holds a formatted value with tokens such as \X0; and \Y0;, whose numbers are
 * indexes into separate lists of parameters, text parameters and hyperlinks. Evaluating puts
 * current values in place of the tokens, while rebuilding puts field names there. The copying
 * tests then check that indexes, cached values and linked picture items still fit together in the
 * target text.
 */
#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "src/Main/Text/KQxRichEditParserContext.h"
#include "tests/src/Main/Text/TextPart.h"

TEST(FormattedText, APropertyFieldShowsItsValueOrItsName) {
  TextPart part;
  part.AddText(u"Part \\Y0;")->AddTextParameter(part.Field(kDTCustom, 0, u"Finish", u"Matt"));
  ExpectSurvivesSaveAndOpen(part);
  part.Reopen();

  // The text is fetched again from the part, because the document was closed and opened since it
  // was made.
  const auto text = part.Fragment()->GetNodes<WNxString>().at(0);
  EXPECT_EQ(KQxStringUtil::GetNoParameterEscapeString(text, part), u"Part <Finish>");
  EXPECT_EQ(part.Evaluated(text), u"Part Matt");
  // The same call gave the placeholder before evaluation and gives the value after it, so
  // evaluating changes what the text itself stores. Rebuilding then brings the name back.
  EXPECT_EQ(KQxStringUtil::GetNoParameterEscapeString(text, part), u"Part Matt");
  EXPECT_EQ(part.Rebuilt(text), u"Part <Finish>");
}

TEST(FormattedText, TokensInBothForms) {
  TextPart part;
  const auto text = part.AddText();
  // Three decimals, a decimal comma and no leading zero turn 0.5 mm into ",500".
  text->AddParameter(part.AddLength(u"Gap", u"0.5 mm"), {.precision = 3, .comma = true, .leadingZero = false});
  text->AddParameter(part.Fragment()->New<WNxBool>(true), {});
  text->AddParameter(part.Fragment()->New<WNxSimpleString>(u"steel"), {});
  text->AddTextParameter(part.Field(kPrompted, 0, u"Who?", u"Ann"));
  text->AddTextParameter(part.Fragment()->New<WNxBool>(false));
  text->AddHyperlinkParameter(u"Site", u"https://example.com", 1);

  // Each case holds the formatted value, its evaluated form and its rebuilt form. Tokens with an
  // index past the end of their list, no number, a bad number or no semicolon stay as written. The
  // two forms read numbers differently: evaluation takes \X00; as index 0 and leaves "\X +1st;"
  // alone, while rebuilding takes " +1st" as index 1 and leaves \X00; alone. A doubled backslash
  // keeps \Y0; from being a token.
  const std::array<std::u16string, 3> cases[] = {
      {u"\\X0; \\x1; \\X2;", u",500 True steel", u",500 True steel"},
      {u"\\Y0;\\Y1;!", u"Ann!", u"Who?!"},
      {u"\\@0;s", u"Sites", u"<Site>s"},
      {u"\\X3;\\Y2;\\@1;\\X;\\Xab;\\X-1;\\", u"\\X3;\\Y2;\\@1;\\X;\\Xab;\\X-1;\\",
       u"\\X3;\\Y2;\\@1;\\X;\\Xab;\\X-1;\\"},
      {u"\\X +1st;\\X00;", u"\\X +1st;,500", u"True\\X00;"},
      {u"\\\\Y0;", u"\\\\Y0;", u"\\\\Y0;"}};
  for (const auto& [value, evaluated, rebuilt] : cases) {
    text->SetFormattedValue(value);
    EXPECT_EQ(part.Evaluated(text), evaluated);
    EXPECT_EQ(part.Rebuilt(text), rebuilt);
  }
}

TEST(FormattedText, TheGivenUnitIsForLengthsOnly) {
  TextPart part;
  const auto text = part.AddText(u"\\X0; \\X1;");
  text->AddParameter(part.AddLength(u"Width", u"25.4 mm"), {});
  text->AddParameter(WNxUnitUtil::CreateAngleAndEqn(u"30 deg", part->GetUnitMgr(), part.Fragment()), {.precision = 0});
  // With inches given, 25.4 mm becomes 1.00, but the angle stays at 30 degrees. No document is
  // passed here, and evaluation still succeeds.
  EXPECT_TRUE(KQxStringUtil::EvaluateParaString(nullptr, text, {}, WNxUnitInch()));
  EXPECT_EQ(text->GetParaValue(), u"1.00 30");
}

TEST(FormattedText, AParameterIsCachedWhileItsDocumentIsClosedAndLostWhenDeleted) {
  TextPart part;
  const auto text = part.AddText(u"\\X0; \\X1;");
  const auto own = part.AddLength(u"Own", u"1 mm");
  text->AddParameter(own, {});
  {
    // The second document lives only within this block, so the text is evaluated after it is gone
    // and must use the cached 2.00.
    TextPart other;
    text->AddParameter(other.AddLength(u"Far", u"2 mm"), {});
    ASSERT_OK(other->SaveAs(part.Folder() / "other.qpd"));
  }
  EXPECT_EQ(part.Evaluated(text), u"1.00 2.00");
  ZOb::Delete(own);
  // A deleted parameter makes the evaluation report failure, yet the text is still written, with a
  // marker in place of the lost value.
  EXPECT_FALSE(KQxStringUtil::EvaluateParaString(part, text));
  EXPECT_EQ(text->GetParaValue(), u"<Missing parameter> 2.00");
}

TEST(FormattedText, OtherStringsSupplyFieldsByIdentifier) {
  TextPart part;
  const auto text = part.AddText(u"\\Y0;/\\Y1;/\\@0;"), supplier = part.AddText(u"given");
  const auto field = part.Field(kPrompted, 0, u"A", u"cached");
  // The field's unique ID matches the supplier's ID, so the supplier's text replaces the field's
  // cached value. The second field has no match and becomes empty, and the hyperlink token is left
  // alone. Without suppliers, both fields fall back on their cached values.
  field->SetUniqueID(7);
  supplier->SetId(7);
  text->AddTextParameter(field);
  text->AddTextParameter(part.Field(kPrompted, 0, u"B", u"too"));
  text->AddHyperlinkParameter(u"Site", u"", 0);
  KQxStringUtil::SubstituteCachedFieldValues(text, std::array{supplier});
  EXPECT_EQ(text->GetParaValue(), u"given//\\@0;");
  KQxStringUtil::SubstituteCachedFieldValues(text);
  EXPECT_EQ(text->GetParaValue(), u"cached/too/\\@0;");
}

TEST(CopiedText, KeepsThePlacesOfItsFields) {
  TextPart part;
  const auto source = part.AddText(u"\\Y1;"), copy = part.AddText();
  ASSERT_OK(HBxFile::Write(part.Folder() / "logo.png", "picture"));
  const auto item = ZPxCntrItemUtil::CreateNonOLECntr(*part, part.Folder() / "logo.png", ZPxOleClientItem::EType::kLinked);
  const auto picture = part.Field(kGraphicImage, item->GetItemNumber(), u"logo.png", u"picture");
  picture->SetImage({.upperRight = {2, 1, 0}, .linkFlag = 0, .transparentColor = 0xFF});
  picture->SetPathOverride({3, 4});
  picture->SetDrawOnTop(true);
  // An unused value takes index 0, so \Y1; finds the picture in the copy only if the copied
  // parameters keep their places.
  source->AddTextParameter(part.Fragment()->New<WNxBool>(false));
  source->AddTextParameter(picture);
  EXPECT_TRUE(picture->IsLastUserOfImage());

  copy->Assign(*source);
  KQxStringUtil::CopyTextParams(source, copy);
  ExpectSurvivesSaveAndOpen(part);
  EXPECT_EQ(part.Evaluated(copy), u"picture");
  const auto copied = ZObRef<KQxTextParameter>::DynamicCast(copy->GetTextParameters().at(1));
  EXPECT_EQ(copied->GetUpperRight(), OgmPoint3d(2, 1, 0));
  EXPECT_EQ(copied->GetLinkFlag(), 0);
  // The image corner, link flag and path override are copied, but the transparent colour and the
  // draw-on-top setting are not.
  EXPECT_EQ(copied->GetTransparencyMaskColor(), 0xFFFFFFFF);
  EXPECT_TRUE(copied->HasPathOverride() && !copied->IsDrawOnTop());

  EXPECT_FALSE(copied->IsLastUserOfImage());
  // Deleting the source removes its picture field but leaves the linked item, which the copy still
  // uses. Deleting the copy, its last user, removes the item too.
  ZOb::Delete(source);
  EXPECT_FALSE(picture);
  EXPECT_TRUE(item && copied->IsLastUserOfImage());
  ZOb::Delete(copy);
  EXPECT_FALSE(item);
}

TEST(CopiedText, APictureInAnotherDocumentGetsAnItemOfItsOwn) {
  TextPart part, other;
  const auto file = part.Folder() / "logo.png";
  ASSERT_OK(HBxFile::Write(file, "picture"));
  const auto unrelated = ZPxCntrItemUtil::CreateNonOLECntr(*other, file, ZPxOleClientItem::EType::kLinked);
  const auto item = ZPxCntrItemUtil::CreateNonOLECntr(*part, file, ZPxOleClientItem::EType::kEmbedded);
  // Both documents use the same item number, so a copy that merely kept its number would show the
  // unrelated picture in the other document.
  ASSERT_EQ(item->GetItemNumber(), unrelated->GetItemNumber());

  const auto picture = part.Field(kGraphicImage, item->GetItemNumber(), u"logo.png");
  const auto copy =
      ZObRef<KQxTextParameter>::DynamicCast(KQxStringUtil::CopyTextParam(picture, other.Fragment(), nullptr));
  const auto own = other->GetCntrItem(copy->GetDefinitionID());
  ASSERT_TRUE(own && own != unrelated);
  EXPECT_TRUE(own->IsEmbedded());
  ZOb::Delete(copy);
  EXPECT_FALSE(own);
  EXPECT_TRUE(unrelated && item);
}

TEST(CopiedText, TakesEachNumberedValueOnce) {
  TextPart part;
  const auto source = part.AddText(), target = part.AddText();
  const auto numbered = part.Field(kPrompted, 0, u"Name", u"first");
  numbered->SetUniqueID(5);
  source->AddTextParameter(numbered);
  source->AddTextParameter(part.Field(kPrompted, 0, u"NAME", u"second"));
  // Names match regardless of case. The first taker gets "first" along with unique ID 5, which
  // uses up the numbered value. The next two both get "second", since a value without a number may
  // be reused, and "other" finds nothing.
  const std::array takers{part.Field(kPrompted, 0, u"name"), part.Field(kPrompted, 0, u"name"),
                          part.Field(kPrompted, 0, u"name"), part.Field(kPrompted, 0, u"other")};
  for (const auto& taker : takers) target->AddTextParameter(taker);

  KQxStringUtil::CopyCachedValues(source, target);
  const std::array<std::u16string, 4> expected{u"first", u"second", u"second", u""};
  for (size_t i = 0; i < takers.size(); ++i) EXPECT_EQ(takers[i]->GetCachedValString(), expected[i]);
  EXPECT_EQ(takers[0]->GetUniqueID(), 5);
}

TEST(DialogText, IsCutIntoMeasuredFragments) {
  TextPart part;
  const auto text = part.AddText();
  text->SetFont(part.Font(0.254f, HWxTextStyle::kUnderline));
  text->AddTextParameter(part.Field(kDTCustom, 0, u"Finish", u"Matt"));
  std::vector<RichStringFrag> fragments;
  KQxStringUtil::SetDefaultCharFormat(text, part);
  KQxStringUtil::GetDialogLineFrags(text, fragments, u"ab", nullptr, 1);
  EXPECT_TRUE(fragments.empty());

  // The same text gave no fragments with the default parser set up, so the rich edit parser has to
  // be chosen before the line is cut.
  KQxStringUtil::SetDefaultCharFormat(text, part, QTVxParserContext::kRichEditParser);
  KQxStringUtil::GetDialogLineFrags(text, fragments, u"ab\uF8F6\\Y0;\\Q", nullptr, 2);
  ASSERT_EQ(fragments.size(), 3u);
  EXPECT_EQ(fragments[0].pointSize, 200);
  EXPECT_EQ(fragments[0].width, 480);  // Two cells of 0.6 em, at 400 twips to the em.
  EXPECT_EQ(fragments[0].format, QTVxStringUtil::CharFormat{.underline = true});
  EXPECT_FALSE(fragments[0].isField);
  EXPECT_EQ(fragments[1].text, u"<Finish>");
  EXPECT_TRUE(fragments[1].isField && fragments[1].index == 0);
  // The unknown code \Q is shown as a fragment of its own instead of being dropped.
  EXPECT_EQ(fragments[2].text, u"<<>>");
}
