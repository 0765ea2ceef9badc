/*
 * Tests reading and writing workbooks, first through HBxWorkbook and then through ExcelApplication
 * and TabuloApplication. Two sample files, .xlsx and .xls, hold the same contents, and
 * ExpectSample checks them after a load, after a round trip and after refused loads. FileOfRows
 * builds small files in memory for single cases. Sheets of HBxWorkbook count from 0, those of
 * ExcelApplication from 1.
 */
#include <gmock/gmock.h>

#include "host/Utility/HBxFile.h"
#include "host/Workbook/ExcelApplication.h"
#include "host/Workbook/HBxWorkbook.h"
#include "host/Workbook/HBxZipArchive.h"
#include "host/Workbook/TabuloApplication.h"
#include "tests/Support/ExpectOk.h"

namespace {

using testing::ElementsAre;
using namespace std::string_literals;

const std::filesystem::path kSamples = "tests/host/Workbook/Data";

HBxCellAddress At(std::u16string_view text) { return HBxCellAddress::Parse(text).value(); }

std::string BytesOf(const char* sample) {
  std::string bytes;
  EXPECT_OK(HBxFile::Read(kSamples / sample, bytes));
  return bytes;
}

HBxResult LoadQuietly(HBxWorkbook& book, std::string_view bytes, HBxWorkbookLimits limits = {}) {
  HBxResultMessageParent messages;
  return book.LoadBytes(bytes, limits);
}

/// A file of one sheet with these rows.
std::string FileOfRows(const std::string& rows) {
  const auto related = [](const std::string& type, const std::string& target) {
    return "<Relationships><Relationship Id='1' Type='/" + type + "' Target='" + target + "'/></Relationships>";
  };
  // The reader has to follow the relationships to the sheet: from the root to book.xml, then by
  // the id 1 to /sheet.xml. The rows go in unchecked, so that a test can pass broken XML.
  return HBxWorkbookFormats::Zip({
      {"_rels/.rels", related("officeDocument", "book.xml")},
      {"_rels/book.xml.rels", related("worksheet", "/sheet.xml")},
      {"book.xml", "<x:workbook><x:sheets><x:sheet name='S' r:id='1'/></x:sheets></x:workbook>"},
      {"sheet.xml", "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"},
  });
}

void ExpectSample(const HBxWorkbook& book) {
  // The sheets are dereferenced below, so a wrong count must end this function; the calling test
  // still goes on.
  ASSERT_EQ(book.SheetCount(), 2);
  EXPECT_TRUE(book.Sheet(0)->hidden);
  const HBxWorksheet& sheet = *book.Sheet(1);
  EXPECT_EQ(sheet.Name(), u"My sheet");
  EXPECT_FALSE(sheet.hidden);
  // D2 has 5003 characters, too many for one record of an .xls file, so its text must be joined
  // from several.
  const std::pair<const char16_t*, HBxCellValue> values[] = {{u"A1", u"a"s},
                                                             {u"B1", 10.0},
                                                             {u"D1", u" Länge <&> "s},
                                                             {u"C2", {}},
                                                             {u"A3", true},
                                                             {u"B3", -0.25},
                                                             {u"D3", 1234.56},
                                                             {u"D2", std::u16string(5000, u'Ω') + u"end"},
                                                             {u"A4", 43831.0},
                                                             {u"C4", HBxCellError{u"#DIV/0!"}}};
  for (const auto& [address, value] : values) EXPECT_EQ(sheet.Cell(At(address)).value, value) << ToUtf8(address);
  EXPECT_NEAR(sheet.Cell(At(u"C3")).Number(), 0.3, 1e-15);
  // A4 and B1 both hold plain numbers; it is the cell format that makes A4 a date.
  EXPECT_TRUE(sheet.Cell(At(u"A4")).IsDate());
  EXPECT_FALSE(sheet.Cell(At(u"B1")).IsDate());
  EXPECT_TRUE(sheet.Cell(At(u"B4")).formula);
  EXPECT_EQ(sheet.Cell(At(u"D4")).Type(), HBxCellType::kBlank);
  EXPECT_THAT(sheet.mergedRanges, ElementsAre(HBxCellRange::Parse(u"A6:B7")));
  EXPECT_EQ(sheet.columns.at(1).size, 20);
  EXPECT_TRUE(sheet.rows.at(2).hidden);
}

TEST(HBxCellAddress, ReadsAndWritesA1Notation) {
  // The row comes first and both count from 0: row 10 is 9, and AA follows the single letters, 0
  // to 25.
  EXPECT_EQ(At(u"$aa$10"), (HBxCellAddress{9, 26}));
  for (const auto* text : {u"A1", u"Z9", u"AA1", u"XFD1048576"}) EXPECT_EQ(At(text).Text(), text);
  // XFE1 and A1048577 lie one past the last column and row, and the long run of letters would
  // overflow a column number.
  for (const auto* text : {u"", u"A", u"1", u"A0", u"A+1", u"A1B", u"XFE1", u"A1048577", u"AAAAAAAAAAAAAAAA1"}) {
    EXPECT_FALSE(HBxCellAddress::Parse(text)) << ToUtf8(text);
  }
}

TEST(HBxWorkbook, ReadsFilesOfOtherPrograms) {
  for (const char* name : {"sample.xlsx", "sample.xls"}) {
    SCOPED_TRACE(name);
    HBxWorkbook book;
    ASSERT_OK(book.Load(kSamples / name));
    ExpectSample(book);
  }
}

TEST(HBxWorkbook, ReadsBackWhatItWrote) {
  HBxWorkbook book;
  ASSERT_OK(book.Load(kSamples / "sample.xlsx"));
  // The quoted word contains d and y, which must not make the cell a date.
  HBxCellFormat format{.numberFormat = u"0.00\" days\"", .italic = true, .alignment = HBxCellFormat::Alignment::kRight};
  format.borders[HBxCellFormat::kTop] = HBxCellFormat::Border::kMediumDashed;
  book.Sheet(0)->SetCell(At(u"C9"), {20.0, u"'My sheet'!B1*2", std::make_shared<HBxCellFormat>(format)});
  // Each text is at risk in XML: an empty one could come back as a blank cell, a space could be
  // trimmed, CR LF could be merged, and \x01 is not allowed. _x0041_ looks like an escaped A and
  // must stay as it is.
  const std::u16string texts[] = {u"", u" ", u"a\r\n\x01", u"_x0041_"};
  for (int32_t column = 0; const auto& text : texts) book.Sheet(0)->SetValue({0, column++}, text);

  HBxTemporaryFolder folder;
  ASSERT_OK(book.Save(folder / "copy.XLSX"));
  HBxWorkbook copy;
  ASSERT_OK(copy.Load(folder / "copy.XLSX"));
  ExpectSample(copy);
  EXPECT_EQ(copy.Sheet(1)->namedRanges.at(u"Table").Text(), u"A1:D2");
  const HBxCell& cell = copy.Sheet(0)->Cell(At(u"C9"));
  EXPECT_EQ(cell.formula, u"'My sheet'!B1*2");
  EXPECT_EQ(cell.Number(), 20);
  EXPECT_EQ(*cell.format, format);
  EXPECT_FALSE(cell.IsDate());
  EXPECT_EQ(copy.Sheet(0)->UsedRange()->Text(), u"A1:D9");
  for (int32_t column = 0; const auto& text : texts)
    EXPECT_EQ(copy.Sheet(0)->Cell({0, column++}).value, HBxCellValue(text));

  HBxResultMessageParent messages;
  EXPECT_EQ(book.Save(folder / "copy.xls"), kWorkbookFormatNotWritable);
  EXPECT_EQ(HBxWorkbook().Save(folder / "empty.xlsx"), kWorkbookHasNoSheet);
}

TEST(HBxWorkbook, SpellsOutSharedFormulas) {
  HBxWorkbook book;
  // The formula is written out in A1 only, and B2 refers to it by si. One row down and one column
  // right, B1 becomes C2, $B1 becomes $B2 and B$1 becomes C$1; the name LOG10 and the quoted B1
  // stay. Cells without an address are placed by counting.
  ASSERT_OK(
      book.LoadBytes(FileOfRows("<row><c><f t='shared' si='0'>LOG10(B1)+$B1+B$1&amp;\"B1\"</f><v>1</v></c></row>"
                                "<row><c/><c t='str'><f t='shared' si='0'/><v>x</v></c></row>")));
  EXPECT_EQ(book.Sheet(0)->Cell(At(u"B2")).formula, u"LOG10(C2)+$B2+C$1&\"B1\"");
  EXPECT_EQ(book.Sheet(0)->Cell(At(u"B2")).Text(), u"x");
}

TEST(HBxWorkbook, ReadsCsvAsText) {
  HBxTemporaryFolder folder;
  // The same table twice: in UTF-8 with a byte order mark, commas and CR LF, then in a single-byte
  // encoding with semicolons and a line break at the end.
  for (const char* bytes : {"\xEF\xBB\xBF\xC3\xA4,,10\r\n\"x,;\"\"y\"\"\n\"", "\xE4;;10\n\"x,;\"\"y\"\"\n\"\n"}) {
    ASSERT_OK(HBxFile::Write(folder / "parts.csv", bytes));
    HBxWorkbook book;
    ASSERT_OK(book.Load(folder / "parts.csv"));
    const HBxWorksheet& sheet = *book.FindSheet(u"PARTS");
    EXPECT_EQ(sheet.Cells().size(), 3);
    EXPECT_EQ(sheet.Cell(At(u"A1")).Text(), u"ä");
    EXPECT_EQ(sheet.Cell(At(u"C1")).Text(), u"10");
    EXPECT_EQ(sheet.Cell(At(u"A2")).Text(), u"x,;\"y\"\n");
  }
}

TEST(HBxWorkbook, RefusesBadFilesAndKeepsItsContents) {
  HBxWorkbook book;
  ASSERT_OK(book.LoadBytes(BytesOf("sample.xlsx")));
  // The rows in turn have an unclosed tag, a number past the last row, a shared string in a file
  // that has none, and 1,048,576 blanks against a limit of 100,000 bytes.
  const std::pair<std::string, HBxResultCode> files[] = {
      {"", kWorkbookUnsupported},
      {BytesOf("sample.xlsx").substr(0, 3000), kWorkbookDamaged},
      {BytesOf("sample.xls").substr(0, 3000), kWorkbookDamaged},
      {FileOfRows("<row>"), kWorkbookDamaged},
      {FileOfRows("<row r='9999999999'/>"), kWorkbookDamaged},
      {FileOfRows("<row><c t='s'><v>0</v></c></row>"), kWorkbookDamaged},
      {FileOfRows(std::string(1 << 20, ' ')), kWorkbookTooLarge},
  };
  for (const auto& [bytes, code] : files) EXPECT_EQ(LoadQuietly(book, bytes, {.bytes = 100'000}), code);
  for (const char* name : {"sample.xlsx", "sample.xls"}) {
    EXPECT_EQ(LoadQuietly(book, BytesOf(name), {.cells = 10}), kWorkbookTooLarge);
    EXPECT_EQ(LoadQuietly(book, BytesOf(name), {.bytes = 1000}), kWorkbookTooLarge);
  }
  // A load may therefore replace the contents only once it has succeeded.
  ExpectSample(book);
}

TEST(HBxWorkbook, SurvivesDamageAnywhere) {
  for (const char* name : {"sample.xlsx", "sample.xls"}) {
    const std::string sound = BytesOf(name);
    int refused = 0;
    for (size_t position = 0; position < sound.size(); position += 41) {
      std::string damaged = sound;
      // Inverts the bits of one byte per load, at every 41st position. A damaged file may still
      // load, so the count need only be above 0; what matters is that each load returns.
      damaged[position] = static_cast<char>(~damaged[position]);
      HBxWorkbook book;
      refused += LoadQuietly(book, damaged).Failed();
    }
    EXPECT_GT(refused, 0);
  }
}

TEST(ExcelApplication, WalksRangesOfAnOpenWorkbook) {
  ExcelApplication application;
  EXPECT_FALSE(application.CreateDispatch(u"Other.Application"));
  ASSERT_TRUE(application.CreateDispatch(u"Excel.Application"));
  const ExcelWorkbook book = application.GetWorkbooks().Open(kSamples / "sample.xlsx");
  const ExcelWorksheet sheet = book.GetWorksheets().GetItem(2);
  // The name is found in any case and covers A1:D2; one row and two columns of it are A1:B1.
  const ExcelRange pair = sheet.GetRange(u"table", u"A1").GetResize(1, 2);
  EXPECT_THAT(pair.GetValue(), ElementsAre(HBxCellValue(u"a"s), HBxCellValue(10.0)));
  EXPECT_THAT(pair.GetOffset(1, 1).GetValue(), ElementsAre(HBxCellValue(u"a*2"s), HBxCellValue()));
  EXPECT_FALSE(pair.GetOffset(-1, 0));
  EXPECT_FALSE(sheet.GetRange(u"1A", u"1A"));

  HBxTemporaryFolder folder;
  pair.SetItem(1, 2, 12.0);
  ASSERT_OK(book.SaveAs(folder / "saved.xlsm", ExcelWorkbook::kXmlWithMacros));
  const auto saved = application.GetWorkbooks().Open(folder / "saved.xlsm").GetWorksheets().GetItem(2);
  EXPECT_THAT(saved.GetRange(u"B1", u"B1").GetValue(), ElementsAre(HBxCellValue(12.0)));
  application.Quit();
  EXPECT_FALSE(book);
}

TEST(TabuloApplication, ReadsCsvNumbersAndCleansUp) {
  HBxTemporaryFolder folder;
  ASSERT_OK(HBxFile::Write(folder / "table.csv", "\n,nan,2.5"));
  TabuloApplication& application = *TabuloApplication::GetApp();
  {
    TabuloCleanupObj cleanup(application);
    // At the end of the scope the cleanup closes the workbook and deletes this file.
    cleanup.SetTempFile(folder / "table.csv");
    const auto sheet = application.Workbooks().Open(folder / "table.csv")->SetActiveSheet(0);
    const auto start = sheet->GetRange(u"B2", u"B2");
    // HBxWorkbook keeps CSV fields as text, but here 2.5 becomes a number, while nan stays text.
    EXPECT_EQ(sheet->GetStr(start->CurrentRow(), start->CurrentCol()), u"nan");
    EXPECT_TRUE(TabuloUtil::IsNumberType(sheet->GetCellType(1, 2)));
    EXPECT_EQ(sheet->GetNum(1, 2), 2.5);
  }
  EXPECT_EQ(application.Workbooks().Count(), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "table.csv"));
}

}  // namespace
