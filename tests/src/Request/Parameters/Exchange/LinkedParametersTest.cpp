/*
 * Tests parameters that come from a spreadsheet, either linked to the file or embedded in the
 * document. The fixture writes a workbook with rows of name, value or equation, unit and comment,
 * links it from a chosen start cell, and rewrites it to see what an update does. Parameters are
 * looked up by name after each step, since updates create them, change them or mark them as
 * broken. The remaining tests cover the engines that read the file, the parse cache, export and
 * refused input.
 */
#include <gmock/gmock.h>

#include "host/Framework/Links/ZPxOleClientItem.h"
#include "host/Kernel/Parameters/WNxParamFolders.h"
#include "host/Utility/HBxUtil.h"
#include "host/Workbook/HBxWorkbook.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Parameters/Linked/KQxLinkedParamMessages.h"
#include "src/Request/Parameters/Linked/KQxLinkedParamRequests.h"
#include "src/Request/Parameters/Linked/KQxLinkedParamUtil.h"
#include "src/Request/Parameters/Linked/KQxParamFolderRequests.h"
#include "tests/Support/TestParameters.h"

namespace {

using Rows = std::vector<std::vector<HBxCellValue>>;
using std::literals::operator""s;

class LinkedParameters : public testing::Test {
 protected:
  void Write(const Rows& rows, bool hiddenFirstSheet = false) {
    HBxWorkbook book;
    // The hidden sheet is added first, so a reader that simply takes the first sheet finds no
    // table.
    if (hiddenFirstSheet) book.AddSheet(u"Hidden")->hidden = true;
    HBxWorksheet& sheet = *book.AddSheet(u"Table");
    for (int32_t row = 0; row < std::ssize(rows); ++row) {
      for (int32_t column = 0; column < std::ssize(rows[row]); ++column)
        sheet.SetValue({row, column}, rows[row][column]);
    }
    ASSERT_OK(book.Save(file));
    // Each write moves the file time on by one second more than the last, so two writes in quick
    // succession still differ in time and the file is seen as changed.
    last_write_time(file, last_write_time(file) + std::chrono::seconds(++versions));
  }

  ZObRef<WNxExternalParamFolder> Link(const Rows& rows, bool link = true, HBxResultCode expected = {}) {
    Write(rows);
    KQxLinkedParamCreateRequest request(file.u16string(), link, u"A1");
    ExpectRoundTrip(part, request, expected);
    return request.GetParamFolder();
  }

  ZObRef<WNxReal> Real(std::u16string_view name) const {
    return ZObRef<WNxReal>::DynamicCast(part.Fragment()->FindVariable(name));
  }
  // 1 is the handle of the item made by the first link in the document; a test with several links
  // updates just that one.
  HBxResult Update() const { return KQxLinkedParamUtil::Update(*part.Doc(), 1, *part.Component()); }

  TestPart part;
  const std::filesystem::path file = part.Folder() / "sizes.xlsx";
  // The second row depends on the first: a is 10 mm, held as 1 cm, and b is twice that, 2.
  const Rows ab{{u"a"s, 10.0, u"mm"s}, {u"b"s, u"a*2"s, u"mm"s}};
  int versions = 0;
};

TEST_F(LinkedParameters, FollowTheirSheetAndOutliveItsFolderWhileInUse) {
  EXPECT_EQ(Link(ab)->GetWNxParameters().size(), 2);
  EXPECT_DOUBLE_EQ(Real(u"b")->GetValue(), 2);
  EXPECT_TRUE(Real(u"b")->IsLinkedParameter());

  Write({{u"a"s, 12.0, u"mm"s}, ab[1], {u"c"s, u"b+1"s, u"mm"s}});
  EXPECT_OK(Update());
  EXPECT_DOUBLE_EQ(Real(u"b")->GetValue(), 2.4);
  // The new a is 1.2 and b is 2.4. The plain 1 in b+1 counts as 1 mm, so c is 2.5.
  EXPECT_DOUBLE_EQ(Real(u"c")->GetValue(), 2.5);
  // One undo takes back the whole update, both the changed values and the new parameter.
  part.Undo();
  EXPECT_DOUBLE_EQ(Real(u"b")->GetValue(), 2);
  EXPECT_FALSE(Real(u"c"));

  Write({ab[0]});
  EXPECT_OK(Update());
  // A parameter whose row has gone is kept and marked as broken, not deleted.
  EXPECT_TRUE(Real(u"b")->IsBrokenParameter());
  EXPECT_FALSE(Real(u"a")->IsBrokenParameter());

  // This equation uses a, so deleting the folder turns a into an ordinary user parameter, while b,
  // which nothing uses, goes with the folder.
  AddUserParameter(part, {u"mine", u"mm", u"a + 1"});
  ExpectRoundTrip(part, KQxDeleteParamFolderReq(1));
  EXPECT_FALSE(Real(u"b"));
  EXPECT_TRUE(Real(u"a")->IsUserParameter() && !Real(u"a")->IsLinkedParameter());
}

TEST_F(LinkedParameters, TakeOverUserParametersAndSkipBadRows) {
  const auto mine = AddUserParameter(part, {u"a", u"mm", u"1"});
  // The middle row has a unit that cannot be read. It is left out and reported through the result,
  // and the rows around it are still taken.
  const auto folder = Link({ab[0], {u"bad"s, 1.0, u"parsec/"s}, ab[1]}, true, kLinkedRowsSkipped);
  // The folder holds the very parameter that existed before, now with the value from the sheet: b
  // is 2, where the old 1 mm would give 0.2.
  EXPECT_THAT(folder->GetWNxParameters(), testing::ElementsAre(mine, Real(u"b")));
  EXPECT_DOUBLE_EQ(Real(u"b")->GetValue(), 2);

  // The path of the linked file in capitals is still met with kCancelled instead of a second link.
  EXPECT_EQ(KQxLinkedParamUtil::CreateFromFile(*part.Doc(), true, HBxString::ToUpper(file.u16string()), u"A1"),
            kCancelled);
  ExpectRefused(part, KQxLinkedParamCreateRequest(u"absent.xlsx", true, u"A1"), kCannotReadFile);
  ExpectRefused(part, KQxEditStartCellReq(nullptr, u"B2"), kInvalidInput);
}

TEST_F(LinkedParameters, AreReadAgainOnOpeningUnlessTheyAreEmbedded) {
  const auto embedded = Link({{u"e"s, 3.0, u"cm"s}, {u"f"s, 4.0, u"cm"s}}, false);
  Link(ab);
  // Starting at A2 skips the first row, so e loses its source and f keeps its own.
  ExpectRoundTrip(part, KQxEditStartCellReq(embedded, u"A2"));
  EXPECT_TRUE(Real(u"e")->IsBrokenParameter());
  EXPECT_FALSE(Real(u"f")->IsBrokenParameter());

  HBxWorkbook copy;
  ASSERT_TRUE(KQxLinkedParamUtil::ExportParameterTable(*part.Doc(), *embedded, part.Folder() / "copy.xlsx"));
  ASSERT_OK(copy.Load(part.Folder() / "copy.xlsx"));
  EXPECT_EQ(copy.Sheet(0)->Cell({1, 1}).Number(), 4);
  // With this setting off, export has to go another way; it must report failure for a folder that
  // does not exist.
  const HBxScopedValue automation(HBxSettings::Get().useLibXL, false);
  EXPECT_FALSE(KQxLinkedParamUtil::ExportParameterTable(*part.Doc(), *embedded, part.Folder() / "no/copy.xlsx"));

  // The file changes without an update being run, so b = 2 * 1.5 = 3 can only come from reading it
  // on opening.
  Write({{u"a"s, 15.0, u"mm"s}, ab[1]});
  part.Reopen();
  EXPECT_DOUBLE_EQ(Real(u"b")->GetValue(), 3);
}

TEST_F(LinkedParameters, SuppliedByTheCallerReplayAsTheirRequests) {
  const auto folder = Link(ab);
  KQxLinkedParamCreateRequest request(folder->GetZPxContainerHandle(), u"A1");
  // Built on the handle of an existing item, the request takes its parameter from the caller, and
  // c must end up in the folder already there.
  request.AddParamReq(NewUserParameter(part, {u"c", u"mm", u"7"}));
  ExpectRoundTrip(part, request);
  EXPECT_TRUE(folder->Contains(Real(u"c")));
  EXPECT_OK(part.Replay("\"Create Linked Parameters\""));
}

TEST_F(LinkedParameters, AreReadByEachEngine) {
  Link(ab);
  const auto read = [&](bool libXL, bool vomarel, std::u16string_view start) {
    // The scoped values put both settings back when the lambda returns, so one reading does not
    // affect the next.
    const HBxScopedValue first(HBxSettings::Get().useLibXL, libXL), second(HBxSettings::Get().useVomarel, vomarel);
    std::u16string text;
    for (const ParamData& record : KQxLinkedParamUtil::Parse(*part->GetCntrItem(1), start)) {
      text += HBxFormat(u"{}={}{}#{};", *record.GetName(), *record.GetEquation(), record.GetUnit().value_or(u""),
                        record.GetComment().value_or(u""));
    }
    return ToUtf8(text);
  };
  // In columns; the third has a number for its unit, which ends the table.
  Write({{{}, u"x"s, u"y"s, u"z"s}, {{}, 1.0 / 3, u"x"s, 1.0}, {{}, u"mm"s, {}, 5.0}, {{}, u"one"s, u"two"s}});
  // Column A is empty, so the table starts at B1, with names, values, units and comments in
  // successive rows.
  EXPECT_EQ(read(true, false, u"B1"), "x=0.3333333333mm#one;y=x#two;");
  EXPECT_EQ(read(false, true, u"B1"), "x=0.3333333333mm#one;y=x#two;");
  // With both engines off, the number has fifteen digits instead of ten and the comment of y,
  // whose unit cell is empty, is not read.
  EXPECT_EQ(read(false, false, u"B1"), "x=0.333333333333333mm#one;y=x#;");

  Write(ab, true);
  EXPECT_EQ(read(true, false, u"A1"), "a=10mm#;b=a*2mm#;");
  // With both engines off, the hidden sheet in front leaves nothing to read, while the engine
  // above passes over it.
  EXPECT_EQ(read(false, false, u"A1"), "");
  ASSERT_OK(HBxFile::Write(file, "not a workbook"));
  EXPECT_EQ(read(true, false, u"A1"), "");
}

TEST_F(LinkedParameters, RefuseAFolderOfAnotherDocumentOrWithoutItsItem) {
  const auto folder = Link(ab);
  TestPart other;
  ExpectRefused(other, KQxEditStartCellReq(folder, u"A2"), kInvalidInput);
  // The refusal must come before any change: the folder still has its old start cell.
  EXPECT_EQ(folder->GetStartCell(), u"A1");

  ZObRef<WNxExternalParamFolder> orphan;
  part.Edit([&] {
    const auto unit = part.Component();
    // The document has no item with the handle 7, so the folder has nothing behind it to read
    // from.
    orphan = ZObNew<WNxExternalParamFolder>(unit->GetDCSegment(), 7, u"A1", u"gone.xlsx");
    unit->GetExternalParamMgr()->AddFolder(orphan);
  });
  EXPECT_EQ(KQxLinkedParamUtil::Update(*part.Doc(), 7, *part.Component()), kInvalidInput);
  ExpectRefused(part, KQxEditStartCellReq(orphan, u"A2"), kInvalidInput);
}

TEST_F(LinkedParameters, KeepTheExportedStateOfEachDocumentToItself) {
  Link(ab);
  TestPart other;
  KQxLinkedParamCreateRequest link(file.u16string(), true, u"A1");
  ExpectRoundTrip(other, link);
  ASSERT_OK(part.Run(KQxEditParamEqnReq(Real(u"b"), Exported({}, true))));

  // Both read the file once, from the parse cache; the exported state of the first may not reach the second.
  EXPECT_OK(Update());
  EXPECT_OK(KQxLinkedParamUtil::Update(*other.Doc(), link.GetParamFolder()->GetZPxContainerHandle(), *other.Component()));
  EXPECT_TRUE(Real(u"b")->IsExportedParameter());
  const auto theirs = ZObRef<WNxReal>::DynamicCast(other.Fragment()->FindVariable(u"b"));
  ASSERT_TRUE(theirs);
  EXPECT_FALSE(theirs->IsExportedParameter());
  // The cached records are shared between documents, so they must not carry the exported state set
  // in one of them.
  for (const ParamData& record : *KQxLinkedParamUtil::LookupParseCache(*part->GetCntrItem(1), u"A1"))
    EXPECT_FALSE(record.Exported().value_or(false));
}

TEST(StartCell, IsUpToTwoLettersAndFourDigits) {
  // Letters alone and an empty text pass as well, and lower case is accepted.
  for (const auto* cell : {u"A1", u"AB1234", u"z99", u"AB", u""})
    EXPECT_TRUE(KQxLinkedParamUtil::VerifyStartCell(cell));
  // Refused are a leading digit, a third letter, a row number that starts with zero, a fifth digit
  // and a letter after the digits.
  for (const auto* cell : {u"1A", u"ABC1", u"A01", u"A12345", u"A1B"})
    EXPECT_FALSE(KQxLinkedParamUtil::VerifyStartCell(cell));
}

}  // namespace
