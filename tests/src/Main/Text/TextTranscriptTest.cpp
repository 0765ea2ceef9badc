/*
 * Writes strings with their lengths, fields and links as transcript arguments, reads them back,
 * and checks what survives. A small request carries a whole text through a real transcript, while
 * the fixture calls the exchange functions on a bare line. The same functions write and read, and
 * a flag in the exchange sets the direction. The later tests damage or shorten a line to see which
 * losses are accepted and which end in an error.
 */
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Framework/ZPxMessages.h"
#include "host/Kernel/Text/WNxPassiveString.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Transcript/WKxTDXUtil.h"
#include "tests/src/Main/Text/TextPart.h"

using namespace WKxTDXUtil;

namespace {

/// Adds a copy of a text to the model.
class AddNoteRequest : public ZPxChangeRequest {
 public:
  // The text may be left out, which gives an empty request for InitFromTranscript to fill.
  explicit AddNoteRequest(const ZObRef<WNxString>& text = {}) : ZPxChangeRequest(kUndoIdentity) {
    m_text.SetString(text);
  }

  HBxResult Script(ZPxSceneDoc* doc) override {
    return ZPxRecordWriter(doc, u"Test Note").With([&](auto& line) { return ExchangeText(line, doc, true); }).Write();
  }
  // ExchangeText takes a line it can change, because it also writes, so reading works on a copy.
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override {
    std::u16string copy = line;
    return ExchangeText(copy, doc, false);
  }

  // Null until the request has run.
  ZObRef<WNxString> note;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override {
    // Activates a copy, so that the text held by the request itself is left alone.
    WNxPassiveString text = m_text;
    note = doc->GetComponent()->GetFragment()->New<WNxString>();
    note->Assign(*text.Activate());
    KQxStringUtil::CopyTextParams(text.Activate(), note);
    // Evaluation comes last, because it needs both the text and the copied parameters in place.
    KQxStringUtil::EvaluateParaString(doc, note);
    return {};
  }

  // Writing and reading share this one call, so the two cannot come to use different names.
  HBxResult ExchangeText(std::u16string& line, ZPxSceneDoc* doc, bool writing) {
    HBxResult result;
    Exchange exchange(line, result, doc, writing);
    return Transcript(exchange, u"Note", m_text);
  }

  WNxPassiveString m_text;
};

// The name has to be the one that Script writes, or a replay would not find this request.
const ZPxRequestRegistration<AddNoteRequest> registration{u"Test Note"};

class StringTranscript : public testing::Test {
 protected:
  std::u16string Written(ZObRef<WNxString> text) {
    std::u16string line;
    HBxResult result;
    Exchange writer(line, result, part, true);
    EXPECT_OK(TDX_WNxString(writer, u"T", text));
    return line;
  }

  HBxResult Read(std::u16string line) {
    HBxResult result;
    Exchange reader(line, result, part, false);
    // Emptied first, so that the string of an earlier read cannot pass for the result of this one.
    read = nullptr;
    return TDX_WNxString(reader, u"T", read);
  }

  /// The record without the arguments of these keys.
  static std::u16string Without(std::u16string line, std::initializer_list<std::u16string> keys) {
    // Renames the key and leaves its value, so the line stays well formed. The space in front
    // keeps a longer key that ends the same way from matching.
    for (const auto& key : keys) line = HBxString::ReplaceAll(line, u" " + key + u"=", u" Ignored=");
    return line;
  }

  TextPart part;
  ZObRef<WNxString> read;
};

}  // namespace

TEST_F(StringTranscript, ANoteReplaysWhole) {
  // The draft is in the transient segment and not in the part, so the test deletes it itself at
  // the end. The number of the font of height 2 is put in after \F.
  const auto draft = ZObNew<WNxString>(ZOb::TransientSegment(), nullptr,
                                       HBxFormat(u"a,b;c \\F{};\\X0; mm, \\Y0;: \\@0;", part.Font(2)));
  draft->SetFont(part.Font(1));
  draft->SetPosition({1, 2, 0});
  draft->SetRotation(0.5);
  draft->SetVerticalJust(WNxString::kMiddle);
  draft->SetColor({1, 0, 0});
  draft->AddParameter(part.AddLength(u"Width", u"12.5 mm"), {.precision = 1});
  draft->AddHyperlinkParameter(u"Site", u"https://example.com/a b", 2);
  draft->AddTextParameter(ZObNew<KQxTextParameter>(draft->Segment(), nullptr, kDTCustom, u"", 0, u"Finish", u"Matt"));
  {
    AddNoteRequest request(draft);
    ExpectRoundTrip(part, request);
    // Precision 1 gives 12.5 for the length, the field gives its cached "Matt", and the link gives
    // its name.
    EXPECT_EQ(KQxStringUtil::GetNoEscapeString(request.note, part), u"a,b;c 12.5 mm, Matt: Site");
    EXPECT_THAT(part.Transcript(), testing::HasSubstr("Note_PassiveStr=\"a{44}b{59}c{32}[Courier New,2,400,0,1]"));
  }
  EXPECT_EQ(draft->GetParameters().size(), 1u);  // A borrowed string gets its items back.
  ZOb::Delete(draft);
}

TEST_F(StringTranscript, EmptyEntriesKeepTheirPlaces) {
  // All three tokens ask for index 1. If the reader closed the gap left by an empty entry at index
  // 0, they would point past the end.
  const auto text = part.AddText(u"\\X1; \\Y1; \\@1;");
  const auto picture = part.Field(kGraphicImage, 3, u"logo.png", u"logo");
  picture->SetLinkFlag(0);
  text->AddParameter(part.AddLength(u"Gone", u"1 mm"), {});
  text->AddParameter(part.AddLength(u"Kept", u"2 mm"), {});
  text->AddTextParameter(nullptr);
  text->AddTextParameter(picture);
  text->AddHyperlinkParameter(u"Gone", u"", 0);
  text->AddHyperlinkParameter(u"Kept", u"", 0);
  // The first length and the first link are deleted while the string still lists them; the first
  // field was null from the start.
  ZOb::Delete(text->GetParameters()[0]);
  ZOb::Delete(text->GetHyperlinkParameters()[0]);

  ASSERT_OK(Read(Written(text)));
  EXPECT_EQ(part.Evaluated(read), u"2.00 logo Kept");
  EXPECT_EQ(ZObRef<KQxTextParameter>::DynamicCast(read->GetTextParameters()[1])->GetLinkFlag(), 0);
}

TEST_F(StringTranscript, OlderRecordsAreRead) {
  const auto text = part.AddText(u"\\Y0;");
  text->SetBoxType(WNxString::kRectangularBox);
  text->AddHyperlinkParameter(u"Site", u"", 0);
  text->AddTextParameter(part.Field(kExternal, 0, u"Name", u"Set"));
  // The field was written with the cached value "Set". With the set name taken out of the record,
  // that value is read as the set name, and the cached value comes back empty.
  std::u16string line =
      Without(Written(text), {u"TBoxType", u"TBgColorRed", u"TNumHyperlinkParams", u"T_TextParam0_PropSetName"});

  WNxPassiveString passive;
  HBxResult result;
  Exchange reader(line, result, part, false);
  ASSERT_OK(Transcript(reader, u"T", passive));
  read = passive.Activate();
  EXPECT_EQ(read->GetBoxType(), WNxString::kNoBox);
  EXPECT_TRUE(read->GetHyperlinkParameters().empty());
  const auto field = ZObRef<KQxTextParameter>::DynamicCast(read->GetTextParameters().at(0));
  EXPECT_EQ(field->GetPropSetName(), u"Set");
  EXPECT_EQ(field->GetCachedValString(), u"");
}

TEST_F(StringTranscript, FailuresLeaveNoString) {
  const std::u16string line = Written(part.AddText(u"x"));
  // Unlike the box type above, the rotation has no default to fall back on.
  EXPECT_EQ(Read(Without(line, {u"TRotation"})), kArgumentMissing);
  // The huge count must end in an error at the first field that is not there.
  EXPECT_EQ(Read(u"T_NumTextParams=2000000000" + line), kArgumentMissing);
  EXPECT_FALSE(read);

  std::u16string empty;
  HBxResult result;
  Exchange writer(empty, result, part, true);
  // The reads above left the string null, and a null string cannot be written.
  EXPECT_EQ(TDX_WNxString(writer, u"T", read), kNamedObjectNotFound);
}

TEST_F(StringTranscript, ACellWithoutItsBillIsReadable) {
  std::vector<WNxTextPropertyInfo> written(1), records;
  written[0].category = kLocalBOM;
  written[0].bomCell.rowCookie = u"row";
  written[0].pathOverride = {4, 5};
  std::u16string line = u"V_Item0_ObjectFlags=16777216";
  HBxResult result;
  // Both exchanges refer to the same line, so the reader sees what is written after it was made.
  Exchange writer(line, result, part, true), reader(line, result, part, false);
  ASSERT_OK(TDX_WNxTextPropertyInfoVec(writer, u"V", written));
  ASSERT_OK(TDX_WNxTextPropertyInfoVec(reader, u"V", records));
  EXPECT_EQ(records.at(0).bomCell.rowCookie, u"row");
  EXPECT_EQ(records[0].pathOverride, written[0].pathOverride);
  EXPECT_EQ(records[0].objectFlags, KQxTextParameter::kOverridesPathFlag);
}

TEST_F(StringTranscript, ReadingAddsOnlyWholeRecords) {
  std::vector<WNxHyperlinkInfo> written{{u"Site", u"https://example.com", 1}}, records{{u"Kept", u"", 0}};
  std::u16string line;
  HBxResult result;
  Exchange writer(line, result, part, true);
  ASSERT_OK(TDX_WNxHyperlinkInfoVec(writer, u"V", written));
  // Claims a second record that the line does not have. The first is complete and is added after
  // "Kept"; the second fails, which leaves two entries in all.
  line = HBxString::ReplaceAll(line, u"V_Count=1", u"V_Count=2");
  Exchange reader(line, result, part, false);
  EXPECT_EQ(TDX_WNxHyperlinkInfoVec(reader, u"V", records), kArgumentMissing);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].destination, u"https://example.com");
}
