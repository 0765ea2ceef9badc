// What must hold for every request, stored class and message. A new one is covered as soon as it registers.

#include <gmock/gmock.h>

#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/ZPxMessages.h"
#include "tests/Support/TestDocument.h"

namespace {

/// Finds out which keys a request reads by offering it one record after another. Each key that it misses is added, and
/// one that it cannot read gets the next value, until the request runs or refuses for a reason of its own.
void TryRequest(const TestDocument& doc, const std::u16string& name, size_t firstValue) {
  static const std::u16string kValues[] = {u"null", u"-1",           u"1",         u"#0.1", u"\"\"",
                                           u"[]",   u"[1e300,0,-1]", u"2147483647"};
  std::map<std::u16string, size_t> arguments;
  for (int attempt = 0; attempt < 200; ++attempt) {
    std::u16string record = ZPxRecordSyntax::Quote(name);
    for (const auto& [key, tried] : arguments) {
      record += u' ' + ZPxRecordSyntax::Quote(key) + u'=' + kValues[(firstValue + tried) % std::size(kValues)];
    }
    const ZObSeparateHistory aside;
    const std::string before = doc.Dump();
    QHxUtil::GetDocManager().SetActiveDocument(doc);
    const auto failure = QHxUtil::GetTranscriptMgr().Replay(ToUtf8(record));
    if (!failure) ZObTxnMgr::Undo();
    ASSERT_TRUE(doc.Dump() == before) << "The document stayed changed after " << ToUtf8(record);
    if (!failure) return;

    EXPECT_NE(failure->text, u"") << "No message for " << failure->result << " of " << ToUtf8(record);
    if (failure->result != kArgumentMissing && failure->result != kArgumentUnreadable) return;
    const auto [argument, isNew] = arguments.try_emplace(HBxString::Split(failure->text, u"\"").at(1));
    if (!isNew && ++argument->second == std::size(kValues)) return;
  }
}

TEST(EveryRequest, RunsOrFailsCleanlyOnMissingAndGarbledArguments) {
  for (const ZPxDocTemplate* const kind : ZPxDocTemplate::All()) {
    SCOPED_TRACE(ToUtf8(kind->Kind()));
    const TestDocument doc(kind->Kind());
    for (const auto& name : QHxUtil::GetTranscriptMgr().RequestNames()) {
      for (const size_t firstValue : {0, 2, 3, 7}) TryRequest(doc, name, firstValue);
    }
  }
}

TEST(EveryStoredClass, SurvivesSaveAndOpenCloningAndUndo) {
  for (const ZObMetaType* const type : ZObMetaType::All()) {
    if (!type->IsStored() || !type->Ops().create || !ZObIDed::_GetMeta().IsMetaBaseOf(*type)) continue;
    SCOPED_TRACE(type->GetName());
    const TestDocument doc;
    const std::string empty = doc.Dump();

    ZObTxn txn;
    const ZObRef<ZObIDed> object = static_cast<ZObIDed*>(type->Ops().create(doc.Segment()));
    EXPECT_EQ(object->GetMeta(), *type);
    EXPECT_EQ(doc.Segment().Objects().size(), 2) << "A default constructor must make no other object.";
    EXPECT_EQ(ZObClone(object, doc.Segment())->GetMeta(), *type);
    txn.Commit();
    ExpectSurvivesSaveAndOpen(doc);
    doc.Undo();
    EXPECT_EQ(doc.Dump(), empty);
  }
}

TEST(EveryMessage, HasOneNameAndAText) {
  std::map<HBxMessageId, std::string_view> byCode;
  std::map<std::string_view, HBxMessageId> byName;
  for (const auto& [id, name, text] : HBxMessageCatalogue::Entries()) {
    EXPECT_EQ(byCode.emplace(id, name).first->second, name) << "Two names for " << id;
    EXPECT_EQ(byName.emplace(name, id).first->second, id) << "Two codes for " << name;
    EXPECT_FALSE(text.empty()) << name;
  }
}

}  // namespace
