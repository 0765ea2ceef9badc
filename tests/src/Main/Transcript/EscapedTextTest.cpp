/*
 * Checks how text is turned into plain letters and character codes for a transcript, and how it is
 * turned back. Font numbers differ between documents, so they travel as descriptions and become
 * numbers again in the document that reads them. Damaged or unknown input is covered too.
 */
#include "host/Framework/Text/KQxFontUtil.h"
#include "src/Main/Transcript/WKxTDXUtil.h"
#include "tests/Support/TestDocument.h"

using namespace WKxTDXUtil;

TEST(EscapedText, TravelsAsLettersAndCodes) {
  std::u16string line, text = u"a,b;c", read;
  std::vector<std::u16string> list{u"x y", u"", u"\u00D8"}, readList{u"first"};
  HBxResult result;
  // The reader is made before anything is written; it refers to the same line and so sees the
  // later text.
  Exchange writer(line, result, nullptr, true), reader(line, result, nullptr, false);
  EXPECT_OK(Transcript(writer, u"Text", text));
  EXPECT_OK(Transcript(writer, u"List", list));
  EXPECT_EQ(line, u" Text=\"a{44}b{59}c\" List=[\"x{32}y\",\"\",\"{216}\"]");

  EXPECT_OK(Transcript(reader, u"Text", read));
  EXPECT_EQ(read, text);
  // Reading a list adds to it, so "first" stays in front.
  EXPECT_OK(Transcript(reader, u"List", readList));
  EXPECT_THAT(readList, testing::ElementsAre(u"first", u"x y", u"", u"\u00D8"));
  // An optional text that is absent is no error, but it empties the value read before.
  EXPECT_OK(Transcript(reader, u"Absent", read, false));
  EXPECT_EQ(read, u"");
}

TEST(EscapedText, DamagedTextIsReadAsFarAsItGoes) {
  // Characters that are no digits are skipped in a code, and codes wrap at 16 bits: 65601 - 65536
  // = 65, which is A. An open bracket without its end stays as text, while a closed one without a
  // usable font is dropped.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"{0065}", u"A"}, {u"{x65}", u"A"},   {u"{}ab", u"{}ab"},  {u"{65601}", u"A"},
      {u"a[b", u"a[b"},  {u"a[,,]b", u"ab"}, {u"[,,,,,]c", u"c"}, {u"[F,tall,,,]d", u"d"}};
  for (const auto& [escaped, text] : cases) EXPECT_EQ(UnescapeString(escaped, nullptr), text);
}

TEST(EscapedText, FontsTravelAsDescriptions) {
  TestDocument source, target;
  // The face name holds the very characters that separate a description, so they have to be
  // escaped within it.
  const HWxTextStyleTemplate plain(u"Odd, [Face] {1}", 0.35f, 400, HWxTextStyle::kItalic);
  HWxTextStyleTemplate bold = plain;
  bold.SetFontWeight(HWxTextStyle::kBoldWeight);
  KQxFontUtil::CreateFontID(plain, source);
  KQxFontUtil::CreateFontID(bold, source);
  // Bold is number 1 in the source but 0 in the target.
  KQxFontUtil::CreateFontID(bold, target);

  const auto escaped = EscapeString(u"\\F0;a\\F1;b\\F9;\\F\\\\F0;", source);
  // The second font differs only in weight, so its other places stay empty and mean the font
  // before it. The unknown font 9 is dropped, and \F without a number is plain text.
  EXPECT_EQ(escaped, u"[Odd{44} [Face{93} {123}1},0.35,400,1,1]a[,,700,,]b{92}F{92}{92}F0{59}");
  // Plain is new to the target and becomes number 1; bold is found there as 0.
  EXPECT_EQ(UnescapeString(escaped, target), u"\\F1;a\\F0;b\\F\\\\F0;");
  EXPECT_EQ(*KQxFontUtil::GetStyle(1, target), plain);
  EXPECT_EQ(UnescapeString(EscapeString(u"\\F0;", nullptr), target), u"\\F0;");

  target.Reopen();
  EXPECT_EQ(*KQxFontUtil::GetStyle(0, target), bold);
}

TEST(EscapedText, AnUnknownFontLeavesTheNumberAlone) {
  TestDocument doc;
  std::u16string line;
  HBxResult result;
  Exchange writer(line, result, doc, true), reader(line, result, doc, false);
  int32_t known = KQxFontUtil::CreateFontID({u"Arial", 1}, doc), unknown = 9, read = 5;
  EXPECT_OK(TranscriptFontId(writer, u"Known", known));
  EXPECT_OK(TranscriptFontId(writer, u"Unknown", unknown));
  EXPECT_OK(TranscriptFontId(reader, u"Unknown", read));
  EXPECT_OK(TranscriptFontId(reader, u"Absent", read, false));
  // Neither the unknown font nor the absent argument changes the number, which stays 5.
  EXPECT_EQ(read, 5);
  EXPECT_OK(TranscriptFontId(reader, u"Known", read));
  EXPECT_EQ(read, known);
}

TEST(EscapedText, SymbolFontsBecomeMarkers) {
  std::u16string text = u"\\F1;a\\F2;b\\F12;";
  EncodeSymbolStringFontTokens(text, 1, 2);
  // Font 12 starts with the digit 1 but is another number, so it is left alone.
  EXPECT_EQ(text, u"{\\Fr}a{\\Fs}b\\F12;");
  DecodeSymbolStringFontTokens(text, 5, 6);
  EXPECT_EQ(text, u"\\F5;a\\F6;b\\F12;");
}
