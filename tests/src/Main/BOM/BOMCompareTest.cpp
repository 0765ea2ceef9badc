/*
 * Checks how the rows of a bill of materials are compared and sorted: the comparisons of single
 * cell texts, the conversion between currency values and text, the sort definition, and the row
 * table that sorts by it. A definition collects keys with their flags, the table takes it by
 * pointer and is filled with rows by id, and sorting applies the keys in order. The last test ties
 * item numbers to settings in the document, so the same rows change their order with them.
 */
#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/Transcript/KQxTranscriptDataExchange.h"
#include "host/Kernel/Representations/JWxBOMDescriptor.h"
#include "src/Main/BOM/KQxBOMCompareUtil.h"
#include "src/Main/BOM/KQxBOMRows.h"
#include "tests/Support/TestDocument.h"

namespace {

namespace Compare = KQxBOMCompareUtil;

// Cuts a result down to -1, 0 or 1, because the tests rely on its sign and not its size: Sign(-7)
// is -1.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST(BOMCompare, ItemNumbers) {
  struct Case {
    std::u16string a, b, delimiter;
    int expected;
  };
  // With a delimiter the levels compare as numbers, so 1.9 comes before 1.10 because 9 is less
  // than 10. The number of levels weighs more than their values, which puts 2 before 1.1.
  const std::vector<Case> cases{
      {u"1.9", u"1.10", u".", -1}, {u"2", u"1.1", u".", -1}, {u"1.2", u"1.2", u".", 0},
      {u"9", u"10", u"", -1},      {u"10", u"11", u"", -1},  {u"b", u"a", u"", 1},
  };
  for (const auto& c : cases) {
    int ab = 9, ba = 9;
    // Each pair is compared both ways round, so an order that does not reverse with its arguments
    // fails.
    Compare::CompareItemNumbers(c.a, c.b, c.delimiter, ab);
    Compare::CompareItemNumbers(c.b, c.a, c.delimiter, ba);
    EXPECT_EQ(Sign(ab), c.expected) << std::string(c.a.begin(), c.a.end());
    EXPECT_EQ(Sign(ba), -c.expected);
  }
}

TEST(BOMCompare, NumbersBeforeTextsAndNanIsNoNumber) {
  struct Case {
    std::u16string a, b;
    int expected;
  };
  // 12a is not a number as a whole and follows 12, while 3.0 and 3 are equal by value. As a text,
  // nan comes after 7 and before x. An empty cell comes after a number.
  const std::vector<Case> cases{{u"12", u"12a", -1}, {u"2", u"10", -1},  {u"3.0", u"3", 0},
                                {u"7", u"nan", -1},  {u"nan", u"x", -1}, {u"", u"1", 1}};
  for (const auto& c : cases) {
    int ab = 9, ba = 9;
    Compare::CompareNumericValues(c.a, c.b, ab);
    Compare::CompareNumericValues(c.b, c.a, ba);
    EXPECT_EQ(Sign(ab), c.expected) << std::string(c.a.begin(), c.a.end());
    EXPECT_EQ(Sign(ba), -c.expected);
  }
}

TEST(BOMCompare, LogicalTextsCompareDigitsAsNumbersAndIgnoreCase) {
  // The boolean form tells whether the first text comes before the second. With digits read as
  // numbers 2 is less than 10; as plain characters 2 comes after 1, so the answer turns round.
  EXPECT_TRUE(Compare::CompareTextValues(u"Part2", u"part10", true));
  EXPECT_FALSE(Compare::CompareTextValues(u"part2", u"part10", false));
  int result = 9;
  Compare::CompareTextValues(u"ABC", u"abc", result, true);
  EXPECT_EQ(result, 0);
}

TEST(BOMCompare, UnitValues) {
  const TestDocument doc;
  int result = 9;
  Compare::CompareUnitValues(u"5 mm", u"1 in", nullptr, result, false);
  EXPECT_EQ(result, 9) << "nothing is written without a document";

  // An inch is 25.4 mm, so 5 mm lies below it and 30 mm above.
  Compare::CompareUnitValues(u"5 mm", u"1 in", doc.Doc(), result, false);
  EXPECT_LT(result, 0);
  Compare::CompareUnitValues(u"30 mm", u"1 in", doc.Doc(), result, false);
  EXPECT_GT(result, 0);
  Compare::CompareUnitValues(u"5", u"5 mm", doc.Doc(), result, false);
  EXPECT_LT(result, 0);
  // Units of different kinds order one way only.
  int ab = 9, ba = 9;
  Compare::CompareUnitValues(u"5 mm", u"2 kg", doc.Doc(), ab, false);
  Compare::CompareUnitValues(u"2 kg", u"5 mm", doc.Doc(), ba, false);
  EXPECT_EQ(Sign(ab), -Sign(ba));
  Compare::CompareUnitValues(u"5 mm/s", u"2 kg/s", doc.Doc(), ab, false);
  Compare::CompareUnitValues(u"2 kg/s", u"5 mm/s", doc.Doc(), ba, false);
  EXPECT_EQ(Sign(ab), -Sign(ba));
}

TEST(BOMCompare, CurrencyReadsLikeTheLocaleWritesIt) {
  struct Case {
    std::u16string text;
    bool ok;
    int64_t value;
  };
  // The values count ten-thousandths, as CY stores them, so 0.57 is 5700. Parentheses and a
  // trailing minus both make an amount negative. Empty text reads as zero, but text without a
  // number or beyond the range of CY fails.
  const std::vector<Case> cases{
      {u"", true, 0},           {u"0.57", true, 5700},       {u"$1,234.50", true, 12345000},
      {u"($12.00)", true, -120000}, {u"12.5-", true, -125000}, {u"abc", false, 0},
      {u"1e300", false, 0},
  };
  for (const auto& c : cases) {
    // Starting at -1 shows that empty text really writes a zero.
    CY value{-1};
    ASSERT_EQ(Compare::StringToCurrency(c.text.c_str(), &value), c.ok) << std::string(c.text.begin(), c.text.end());
    if (c.ok) {
      EXPECT_EQ(value.int64, c.value) << std::string(c.text.begin(), c.text.end());
    }
  }
  CY value;
  EXPECT_FALSE(Compare::StringToCurrency(nullptr, &value));

  EXPECT_TRUE(Compare::CompareEstimatedCost(u"$9.99", u"$1,000.00"));
  int result = 9;
  // Unreadable text does not stop the comparison; it comes out equal to empty text.
  Compare::CompareEstimatedCost(u"unreadable", u"", result);
  EXPECT_EQ(result, 0);
}

TEST(BOMCompare, CurrencyWritesAndReadsBack) {
  char16_t buffer[64];
  // The filling shows that zero writes a terminator at the start and does not just leave the
  // buffer as it was.
  std::fill(std::begin(buffer), std::end(buffer), u'x');
  ASSERT_TRUE(Compare::CurrencyToString(CY{0}, buffer, 64));
  EXPECT_EQ(std::u16string(buffer), u"");

  for (const int64_t amount : {int64_t{12345000}, int64_t{-5700}, int64_t{99999999}}) {
    ASSERT_TRUE(Compare::CurrencyToString(CY{amount}, buffer, 64));
    CY back;
    ASSERT_TRUE(Compare::StringToCurrency(buffer, &back));
    // Two decimals are written, so the amount comes back rounded to hundreds, halves away from
    // zero: 99999999 plus 50 is 100000049, which the division and multiplication turn into
    // 100000000.
    EXPECT_EQ(back.int64, (amount + (amount > 0 ? 50 : -50)) / 100 * 100) << amount;
  }
  // The buffer still holds the last amount of the loop.
  EXPECT_EQ(std::u16string(buffer), u"$10,000.00");
  EXPECT_FALSE(Compare::CurrencyToString(CY{12345000}, buffer, 4));
  EXPECT_FALSE(Compare::CurrencyToString(CY{1}, nullptr, 64));
}

TEST(BOMSortDef, AddKeyAppendsOnlyAtItsIndex) {
  KQxBOMSortDef def;
  // Index 1 does not follow on an empty list, so no key is appended, yet its two flags are set as
  // bits 1 and 4.
  def.AddKey(1, u"Mass", u"m", 7, true, true);
  EXPECT_TRUE(def.keys.empty());
  EXPECT_EQ(def.flags, (1u << 1) | (1u << 4));
  def.AddKey(0, u"Item Order", u"i", 3, false, false);
  // One key is there by now, so index 0 is no longer the next one and the call adds nothing.
  def.AddKey(0, u"Other", u"o", 4, true, false);
  EXPECT_EQ(def.keys, (std::vector<std::u16string>{u"Item Order"}));
  EXPECT_EQ(def.propIds, (std::vector<uint32_t>{3}));
}

TEST(BOMSortDef, RoundTripsThroughATranscript) {
  const TestDocument doc;
  KQxBOMSortDef def(doc.Doc());
  // The comma is part of the name and must not split it into two keys on reading.
  def.AddKey(0, u"Item, Order", u"a", 3, true, false);
  def.AddKey(1, u"Mass", u"b", 9, false, true);
  def.keyOrder = {{0, 2}, {1, 1}};
  def.sortNumerically = true;

  std::u16string line;
  HBxResult result;
  KQxTranscriptDataExchange writer(line, result, doc.Doc(), true);
  ASSERT_FALSE(def.DoTranscriptDataExchange(writer).Failed());

  // Made without a document, which it must get from the reader.
  KQxBOMSortDef back;
  KQxTranscriptDataExchange reader(line, result, doc.Doc(), false);
  ASSERT_FALSE(back.DoTranscriptDataExchange(reader).Failed());
  EXPECT_EQ(back.keys, def.keys);
  EXPECT_EQ(back.members, def.members);
  EXPECT_EQ(back.propIds, def.propIds);
  EXPECT_EQ(back.flags, def.flags);
  EXPECT_EQ(back.document, doc.Doc());
  EXPECT_EQ(back.keyOrder, def.keyOrder);
  EXPECT_TRUE(back.sortNumerically);
}

TEST(BOMRows, SortByKeysThenFirstIdAndToleratesShortRowsAndStrayIds) {
  KQxBOMSortDef def;
  def.AddKey(0, u"Item Quantity", u"", 1, false, false);  // descending
  def.AddKey(1, u"Name", u"", 2, true, false);
  KQxBOMRows rows(&def, 5);
  // Row 1 leads with quantity 2. The others tie at 1 and go by name: the empty one of row 3, then
  // a for rows 2 and 4 by their ids, then b of row 0.
  rows.AddBOMRow(0, 100, {u"1", u"b"});
  rows.AddBOMRow(1, 101, {u"2", u"z"});
  rows.AddBOMRow(2, 102, {u"1", u"a"});
  rows.AddBOMRow(3, 103, {u"1"});  // no name: an empty one
  rows.AddBOMRow(4, 104, {u"1", u"a"});
  rows.Sort();

  std::vector<uint32_t> order;
  for (const auto& row : rows.Rows()) order.push_back(row.firstId);
  EXPECT_EQ(order, (std::vector<uint32_t>{1, 3, 2, 4, 0}));

  std::vector<uint32_t> positions, secondIds;
  EXPECT_TRUE(rows.SortedOrder(positions, secondIds));
  // Positions are indexed by first id and tell where each row went: row 0 to place 4, row 1 to
  // place 0. The second ids keep the order of the first ids.
  EXPECT_EQ(positions, (std::vector<uint32_t>{4, 0, 2, 1, 3}));
  EXPECT_EQ(secondIds, (std::vector<uint32_t>{100, 101, 102, 103, 104}));

  KQxBOMRows stray(&def, 2);
  stray.AddBOMRow(0, 7, {u"1"});
  // Id 40 lies beyond the two rows the table was made for and gets no slot. Slot 1, which no row
  // fills, stays zero.
  stray.AddBOMRow(40, 8, {u"1"});
  EXPECT_TRUE(stray.SortedOrder(positions, secondIds));
  EXPECT_EQ(positions, (std::vector<uint32_t>{0, 0}));
  EXPECT_EQ(secondIds, (std::vector<uint32_t>{7, 0}));

  KQxBOMRows unmoved(&def, 1);
  // A row without cells is accepted, and as it keeps its place the answer is false.
  unmoved.AddBOMRow(0, 7, {});
  EXPECT_FALSE(unmoved.SortedOrder(positions, secondIds));
}

TEST(BOMRows, ItemNumbersSortByLevelsWhenTheStructuredListShowsAllLevels) {
  TestDocument doc;
  // Builds the definition and the rows anew on each call, so each order reflects the document's
  // settings at that moment.
  const auto sorted = [&] {
    KQxBOMSortDef def(doc);
    def.AddKey(0, u"Item Order", u"", 1, true, false);
    KQxBOMRows rows(&def, 4);
    const std::u16string numbers[] = {u"1000", u"1.10", u"100", u"1.9"};
    for (uint32_t id = 0; id < std::size(numbers); ++id) rows.AddBOMRow(id, id, {numbers[id]});
    rows.Sort();
    std::u16string order;
    for (const auto& row : rows.Rows()) order += numbers[row.firstId] + u" ";
    return order;
  };
  // Flat, the shorter number comes first.
  EXPECT_EQ(sorted(), u"1.9 100 1.10 1000 ");
  JWxBOMDescriptor bom(doc.Database());
  EXPECT_EQ(bom.GetBOMStructuredFormat(), u".");
  {
    ZObTxn txn;
    bom.SetBOMStructuredAllLevels(true);
    txn.Commit();
  }
  // Structured, the fewer levels come first, and then the levels one by one.
  EXPECT_EQ(sorted(), u"100 1000 1.9 1.10 ");
  // None of the numbers contains this delimiter, so they have no levels to compare and the flat
  // order returns.
  bom.SetBOMStructuredFormat(u"-");
  EXPECT_EQ(sorted(), u"1.9 100 1.10 1000 ");
  bom.SetBOMStructuredFormat(u".");

  ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_FALSE(JWxBOMDescriptor(doc.Database()).IsBOMStructuredAllLevels());
  ASSERT_TRUE(ZObTxnMgr::Redo());
  doc.Reopen();
  EXPECT_TRUE(JWxBOMDescriptor(doc.Database()).IsBOMStructuredAllLevels());
}

}  // namespace
