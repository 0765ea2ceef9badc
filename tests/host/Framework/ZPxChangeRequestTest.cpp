/*
 * Runs change requests that replace gadgets and checks undo, redo, refusal and replay, then the
 * text records that carry their arguments. Script writes a request as one transcript line; on
 * replay the registered name leads back to the class, and InitFromTranscript reads the arguments
 * from that line. Gadgets made earlier are named by the number of their request, as in @1.1, so a
 * replay must run the lines in their recorded order.
 */
#include <gmock/gmock.h>

#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/Requests/ZPxCompositChangeRequest.h"
#include "host/Framework/Transcript/KQxTranscriptDataExchange.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Framework/ZPxMessages.h"
#include "tests/Support/Gadget.h"
#include "tests/Support/TestDocument.h"

namespace {

constexpr HBxResultCode kJammed{0xE1FF0001};
constexpr HBxResultCode kSqueaks{0xA1FF0001};

/// Makes a gadget in place of another one, whose friend it takes over. Some names make it end badly.
class ReplaceGadget : public ZPxChangeRequest {
 public:
  explicit ReplaceGadget(std::u16string name = {}, ZObRef<Gadget> old = {}, ZObRef<Gadget> admirer = {})
      : ZPxChangeRequest({}), m_name(std::move(name)), m_old(old), m_admirer(admirer) {}

  // The old gadget is written down here because _Execute deletes it; Script then appends this text
  // instead of using m_old. Clearing first keeps a repeated call from adding the term twice.
  HBxResult CacheInputStrings(ZPxSceneDoc*) override {
    ClearCachedInputString();
    AddToCachedInputString(ZPxRecordWriter().Put(u"Old one", m_old).Line());
    return {};
  }

  HBxResult Script(ZPxSceneDoc* doc) override {
    return ZPxRecordWriter(doc, u"Replace Gadget")
        .Put(u"Name", m_name)
        .Append(GetCachedInputString())
        .PutIf(!!m_admirer, u"Admirer", m_admirer)
        .Write();
  }

  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override {
    return ZPxRecordReader(line).Get(u"Name", m_name).Get(u"Old one", m_old).Optional(u"Admirer", m_admirer).Result();
  }

  ZObRef<Gadget> made;

 private:
  // Makes all its changes before the name decides the result, so a bad ending leaves a creation, a
  // link and a deletion to roll back.
  HBxResult _Execute(ZPxSceneDoc* doc) override {
    made = ZObNew<Gadget>(doc->GetZObDb()->MainSegment(), m_name);
    ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
    // Gives the new gadget the number by which later lines refer to it; the first request's gadget
    // becomes @1.1.
    transcript.RegisterRef(transcript.GetNextRefRequestId(), 1, made);
    if (m_admirer) m_admirer->friendOf = made;
    ZOb::Delete(m_old);

    if (m_name == u"throw") throw std::runtime_error("snapped");
    if (m_name == u"cancel") return HBxResult(kCancelled);
    // An error undoes the request, but a warning lets it stand, so "squeak" appears in the
    // transcript and "jam" does not.
    return m_name == u"jam" ? HBxError(kJammed) : m_name == u"squeak" ? HBxWarning(kSqueaks) : HBxResult();
  }

  std::u16string m_name;
  ZObRef<Gadget> m_old;
  ZObRef<Gadget> m_admirer;
};

// Must match the name that Script writes, or a replay could not find the class.
const ZPxRequestRegistration<ReplaceGadget> registration{u"Replace Gadget"};

TEST(Requests, AreUndoneRedoneAndReplayed) {
  std::string transcript, dump;
  {
    TestDocument doc;
    ReplaceGadget a(u"a"), b(u"b");
    ExpectRoundTrip(doc, a);
    // A refused request uses up no number: b, which runs next, still becomes @2.1.
    ExpectRefused(doc, ReplaceGadget(u"jam", a.made), kJammed);
    ExpectRoundTrip(doc, b);
    const Gadget* const address = a.made.Get();
    ExpectRoundTrip(doc, ReplaceGadget(u"c \"1\"", a.made, b.made));
    doc.Undo();
    // Undo brings the deleted gadget back at its old address, so existing pointers to it hold
    // again.
    EXPECT_EQ(a.made.Get(), address);
    ExpectRoundTrip(doc, ReplaceGadget(u"squeak", b.made), kSqueaks);
    // Copied while doc still exists. The replay makes its own document from the first line.
    transcript = doc.Transcript();
    dump = doc.Dump();
  }
  EXPECT_EQ(transcript, R"("New Document" Kind="Document" Name="Document1"
Document1: "Replace Gadget" Name="a" "Old one"=null
Document1: "Replace Gadget" Name="b" "Old one"=null
Document1: "Replace Gadget" Name="c \"1\"" "Old one"=@1.1 Admirer=@2.1
Undo
Document1: "Replace Gadget" Name="squeak" "Old one"=@2.1
)");
  EXPECT_FALSE(QHxUtil::GetTranscriptMgr().Replay(transcript));
  EXPECT_EQ(QHxUtil::GetDocManager().GetActiveDocument()->Dump(), dump);
  QHxUtil::GetDocManager().CloseAllDocuments();
}

TEST(Requests, ThatFailHalfWayLeaveNoTrace) {
  TestDocument doc;
  const auto old = ZObNew<Gadget>(doc.Segment()), admirer = ZObNew<Gadget>(doc.Segment());
  // The same two gadgets serve all three calls, which works only if each refusal restores the
  // deleted one and the link.
  ExpectRefused(doc, ReplaceGadget(u"jam", old, admirer), kJammed);
  ExpectRefused(doc, ReplaceGadget(u"cancel", old, admirer), kCancelled);
  ExpectRefused(doc, ReplaceGadget(u"throw", old, admirer), kUnexpectedException);
}

TEST(Requests, InACompositeAreOneStepAlsoWhenReplayed) {
  TestDocument doc;
  const auto gadget = ZObNew<Gadget>(doc.Segment());
  const auto pair = [&](const char16_t* second) {
    auto composite = MakeSmart<ZPxGenericCompositeRequest>(HBxMessageId());
    composite->AddRequest(new ReplaceGadget(u"first", {}, gadget));
    // This request deletes the gadget that the first one has just linked, so if it jams, the
    // completed first request must be undone as well.
    composite->AddRequest(new ReplaceGadget(second, gadget));
    return composite;
  };
  ExpectRefused(doc, *pair(u"jam"), kJammed);

  const ZPxRecording recording;
  ExpectRoundTrip(doc, *pair(u"second"));
  doc.Undo();
  // The text is taken after the undo and so includes it. The replay runs the composite and takes
  // it back, and a count of 0 shows that one undo covered both requests.
  EXPECT_OK(doc.Replay(recording.Text()));
  EXPECT_EQ(ZObTxnMgr::UndoCount(), 0);
}

TEST(Replay, StopsAtABadLineAndSaysWhy) {
  TestDocument doc;
  const std::string before = doc.Dump();
  const std::pair<const char*, HBxResultCode> cases[] = {
      {"Polish", kRequestUnknown},
      {R"("Replace Gadget" Name)", kRecordMalformed},
      {R"("Replace Gadget" Name="open)", kRecordMalformed},
      {R"("Replace Gadget" Name=a)", kArgumentMissing},
      {R"("Replace Gadget" Name=a "Old one"=@7.1)", kArgumentUnreadable},
      {R"("Replace Gadget" Name=a "Old one"=#0.0)", kArgumentUnreadable},
      {R"(Other: "Replace Gadget" Name=a "Old one"=null)", kDocumentNotOpen},
      {"}", kGroupUnbalanced},
  };
  for (const auto& [line, code] : cases) {
    // The comment and the empty line are counted, so the bad line is number 3, whether lines end
    // in CR LF or LF.
    const auto failure = QHxUtil::GetTranscriptMgr().Replay(std::string("# A comment\r\n\n") + line + "\nUndo\n");
    ASSERT_TRUE(failure) << line;
    EXPECT_EQ(failure->line, 3);
    EXPECT_EQ(failure->result, code) << line;
  }
  // The request inside is complete, but its group is never closed, so it must leave no change in
  // the document.
  EXPECT_EQ(doc.Replay("{\n\"Replace Gadget\" Name=a \"Old one\"=null\n"), kGroupUnbalanced);
  EXPECT_EQ(doc.Dump(), before);
}

template <class T>
void ExpectReadsBack(const T& value) {
  // The first value looks like the name sought, so the reader must not search inside quoted text.
  // The detour through UTF-8 matches the form in which transcripts are returned and replayed.
  const std::u16string line = ToUtf16(ToUtf8(ZPxRecordWriter().Put(u"A", u"Key: x=1").Put(u"Key: x", value).Line()));
  T read{};
  EXPECT_OK(ZPxRecordReader(line).Get(u"Key: x", read).Result());
  EXPECT_EQ(read, value) << ToUtf8(line);
}

TEST(Records, GiveBackExactlyWhatWasPut) {
  TestDocument doc;
  // This sum is 0.30000000000000004, so a writer that rounded it to 0.3 would fail.
  ExpectReadsBack(0.1 + 0.2);
  ExpectReadsBack(1.0f / 3);
  ExpectReadsBack(UINT64_MAX);
  ExpectReadsBack(INT32_MIN);
  // A lone surrogate has no valid UTF-8 form, so it must be escaped to survive the detour.
  ExpectReadsBack(std::u16string{u'"', u'\\', u'\n', u'\0', 0xD800, 0xE9});
  // Separators inside a text must not split it, and an empty list must stay distinct from a list
  // holding one empty text.
  ExpectReadsBack(std::vector<std::vector<std::u16string>>{{u"a,b", u"]"}, {}, {u""}});
  ExpectReadsBack(HBxGUID::Random());
  ExpectReadsBack(ZObRefVect<Gadget>{ZObNew<Gadget>(doc.Segment()), nullptr});
  ExpectReadsBack(doc.Doc());

  uint8_t small = 1;
  // 256 is one more than a uint8_t can hold; it is refused rather than wrapped to 0, and the
  // target keeps its value.
  EXPECT_EQ(ZPxRecordReader(u" N=256").Get(u"N", small).Result(), kArgumentUnreadable);
  EXPECT_EQ(small, 1);
}

TEST(DataExchange, KeepsDefaultsOfOptionalFieldsAndStopsAtTheFirstError) {
  std::u16string line = u" Later=5";
  HBxResult result;
  KQxTranscriptDataExchange exchange(line, result, nullptr, false);
  int32_t value = 1;
  EXPECT_FALSE(exchange.ExchangeInt(u"Optional", value, false));
  EXPECT_TRUE(result.IsOk());
  exchange.ExchangeInt(u"Required", value);
  exchange.ExchangeInt(u"Later", value);
  // The missing Required field sets the error, after which Later=5 is ignored although it is
  // present, so value stays 1.
  EXPECT_EQ(result, kArgumentMissing);
  EXPECT_EQ(value, 1);
}

}  // namespace
