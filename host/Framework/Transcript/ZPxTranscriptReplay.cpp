#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Framework/ZPxMessages.h"
#include "host/Utility/HBxResultMessageParent.h"

/// Plays the lines of a transcript one by one.
class ZPxTranscriptMgr::Player {
 public:
  explicit Player(ZPxTranscriptMgr& manager) : m_manager(manager) {}

  HBxResult Play(const Line& line) {
    m_requestName.clear();
    if (line.empty() || line.starts_with(u'#')) return {};
    if (line == u"{" || line == u"}") return Group(line == u"{");

    const auto head = ZPxRecordSyntax::Parse(line);
    if (!head) return HBxError(kRecordMalformed);
    m_requestName = head->request;
    if (head->request == u"Transcript") return m_manager.Get(line, u"Build", m_manager.m_replayBuildNumber);

    ZPxSceneDoc* doc = QHxUtil::GetDocManager().GetActiveDocument();
    if (!head->document.empty()) HBX_TRY(m_manager.GetDocumentByName(head->document, doc));
    return Run(line, doc);
  }

  HBxResult Finish() { return m_group ? HBxError(kGroupUnbalanced) : HBxResult(); }

  const std::u16string& RequestName() const { return m_requestName; }

 private:
  HBxResult Group(bool begins) {
    if (begins == m_group.has_value()) return HBxError(kGroupUnbalanced);
    if (begins) {
      m_group.emplace();
    } else {
      m_group->Commit();
      m_group.reset();
    }
    return {};
  }

  HBxResult Run(const Line& line, ZPxSceneDoc* doc) {
    const auto request = m_manager.CreateRequest(m_requestName);
    if (!request) return HBxError(kRequestUnknown);
    if (!doc && request->NeedsDocument()) return HBxError(kDocumentNeeded);
    const auto current = m_manager.WithCurrentDocument(doc);

    // Reading may make objects. They belong to the request's step, and go if it fails.
    std::optional<ZObTxn> txn;
    if (request->NeedsTransaction()) txn.emplace(request->GetRequestIdentityString());
    {
      HBxResultMessageParent reading;
      HBX_TRY(request->InitFromTranscript(doc, line));
      reading.AbortMessages();  // Of arguments that the request can do without.
    }
    const HBxResult result = request->Process(doc);
    if (txn && !result.Failed()) txn->Commit();
    return result;
  }

  ZPxTranscriptMgr& m_manager;
  std::u16string m_requestName;
  std::optional<ZObTxn> m_group;
};

std::optional<ZPxReplayFailure> ZPxTranscriptMgr::Replay(std::string_view text, ZPxMadeObjects made) {
  const HBxScopedValue replaying(m_replaying, true);
  const HBxScopedValue numbering(m_made, std::move(made));
  const HBxScopedValue guids(m_replayedGuids, {});
  const HBxScopedValue build(m_replayBuildNumber, kBuildNumber);

  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const auto lines = HBxString::Split(ToUtf16(text), u"\n");

  Player player(*this);
  for (size_t i = 0; i <= lines.size(); ++i) {
    HBxResultMessageParent messages;
    const HBxResult result =
        HBxCatch([&] { return i < lines.size() ? player.Play(Line(HBxString::Trim(lines[i]))) : player.Finish(); });
    if (!result.Failed()) continue;
    ZPxReplayFailure failure{std::min(i + 1, lines.size()), player.RequestName(), result, messages.Describe(result)};
    messages.AbortMessages();
    return failure;
  }
  return std::nullopt;
}
