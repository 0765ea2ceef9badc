/*
 * Tests of text conversion, formatting, parsing and splitting, and of the text form of HBxGUID.
 */
#include <gmock/gmock.h>

#include "host/Utility/HBxGUID.h"
#include "host/Utility/HBxString.h"

TEST(HBxString, ConvertsBetweenEncodingsAndRepairsWhatIsMalformed) {
  EXPECT_EQ(ToUtf8(u"\u00D8 \U0001F527"), "\xC3\x98 \xF0\x9F\x94\xA7");
  EXPECT_EQ(ToUtf16("\xC3\x98 \xF0\x9F\x94\xA7"), u"\u00D8 \U0001F527");
  // \xFF cannot occur in UTF-8, and \xC3 lacks the byte that has to follow it; each becomes one
  // U+FFFD.
  EXPECT_EQ(ToUtf16("a\xFFz\xC3"), u"a\uFFFDz\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{u'a', 0xD800}), "a\xEF\xBF\xBD");
}

TEST(HBxString, FormatsFields) {
  EXPECT_EQ(HBxFormat(u"{} {:.3f} {:04X} {{{}}}", u"a", 0.5, 255u, -1), u"a 0.500 00FF {-1}");
  // A field without an argument gives nothing.
  EXPECT_EQ(HBxFormat(u"{1}{0}{2}", 1, 2), u"21");
  // The text has enough digits to read back as the same double.
  EXPECT_EQ(HBxString::ToDouble(HBxFormat(u"{}", 0.1 + 0.2)), 0.1 + 0.2);
}

TEST(HBxString, ReadsOnlyWholeNumbers) {
  EXPECT_EQ(HBxString::ToInt64(u"+12"), 12);
  for (const auto* text : {u"", u"1x", u" 1", u"+-1", u"99999999999999999999"}) EXPECT_FALSE(HBxString::ToInt64(text));
}

TEST(HBxString, ComparesSplitsAndReplaces) {
  EXPECT_TRUE(HBxString::EqualsNoCase(u"\u00C4bc", u"\u00E4BC"));
  EXPECT_LT(HBxString::CompareNoCase(u"ab", u"ABC"), 0);
  EXPECT_THAT(HBxString::Split(u"a,,b,", u","), testing::ElementsAre(u"a", u"", u"b", u""));
  EXPECT_EQ(HBxString::ReplaceAll(u"aXXbXX", u"XX", u"X"), u"aXbX");
}

TEST(HBxGUID, ReadsAndWritesItsText) {
  constexpr HBxGUID guid = "2760D8EE-46D0-B6BC-DAB9-8EA7517C7F3B";
  // The second and third groups share a word, with 46D0 in its low half. The last eight bytes are
  // read little-endian, so DA B9 8E A7 becomes 0xA78EB9DA.
  EXPECT_THAT(guid.words, testing::ElementsAre(0x2760D8EE, 0xB6BC46D0, 0xA78EB9DA, 0x3B7F7C51));
  EXPECT_EQ(guid.ToString(), u"{2760D8EE-46D0-B6BC-DAB9-8EA7517C7F3B}");
  EXPECT_EQ(HBxGUID::FromString(guid.ToString()), guid);
  EXPECT_FALSE(HBxGUID::FromString(u"2760D8EE-46D0-B6BC-DAB9-8EA7517C7F3G"));
  EXPECT_NE(HBxGUID::Random(), HBxGUID::Random());
}
