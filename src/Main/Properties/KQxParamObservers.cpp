// How the published properties follow their parameters: changes are queued, and published as the transaction commits.

#include <map>

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxParamUtil.h"
#include "src/Main/Properties/KQxDTParamUtil.h"
#include "src/Main/Properties/KQxDTUtil.h"
#include "src/Main/Scenes/KQxSceneDoc.h"

namespace {

/// Sent to a parameter that is exported no longer.
constexpr uint32_t kUnexported = 1;

class KQxParamDocObserver : public ZObOneObjectObserver {
 public:
  explicit KQxParamDocObserver(ZPxSceneDoc* doc) : ZObOneObjectObserver(doc, ZObEventSet()), m_doc(doc) {}

  bool OnEvent(const ZObEvent& event) override {
    if (event.Event() != ZObEvent::kDeleted) return false;
    KQxDTParamUtil::RemoveDocObservers(m_doc);
    return true;
  }

 private:
  ZPxSceneDoc* m_doc;
};

class KQxParamTransObserver : public ZObTxnObserver {
 public:
  /// It is never destroyed, as documents may still close while the process ends.
  static KQxParamTransObserver& Get() {
    static auto& instance = *new KQxParamTransObserver;
    return instance;
  }

  void Watch(ZPxSceneDoc* doc) { m_watched.try_emplace(doc, doc); }
  void Forget(ZPxSceneDoc* doc) {
    std::erase_if(m_pending, [&](const auto& entry) { return entry.second.doc == doc; });
    m_watched.erase(doc);
  }

  void Queue(ZPxSceneDoc* doc, const ZObRef<WNxScalar>& parameter) {
    if (!m_watched.contains(doc)) return;
    const uint32_t txnId = ZObTxnMgr::GetTxnId();
    Pending& pending = m_pending.try_emplace(parameter, Pending{doc, txnId}).first->second;
    pending.earliestTxnId = std::min(pending.earliestTxnId, txnId);
  }

  // Taking the queue first lets publishing run a transaction of its own without coming back here.
  void OnPreCommit() override {
    for (const auto& [parameter, pending] : std::exchange(m_pending, {})) {
      const KQxMirrorTargetDocLocker unlocked(pending.doc, false);
      KQxDTParamUtil::SyncExportedParam(parameter);
    }
  }
  void OnAbort(uint32_t txnId) override {
    std::erase_if(m_pending, [&](const auto& entry) { return entry.second.earliestTxnId >= txnId; });
  }

 private:
  struct Pending {
    ZPxSceneDoc* doc;
    uint32_t earliestTxnId;
  };

  std::map<ZPxSceneDoc*, KQxParamDocObserver> m_watched;
  /// A parameter that is deleted or unexported meanwhile stays queued, in case that is aborted; publishing skips it.
  std::map<ZObRef<WNxScalar>, Pending> m_pending;
};

/// Lives in its document's transient segment, so that undo ends and revives it along with the export.
class KQxParamObserver : public ZObIDed, private ZObObjectObserver {
  ZOB_CLASS(KQxParamObserver, ZObIDed);

 public:
  static void Attach(const ZObRef<WNxScalar>& parameter) {
    if (ZObSegment* const segment = ZOb::TransientDocSegmentOf(parameter))
      ZObNew<KQxParamObserver>(*segment, parameter);
  }

  explicit KQxParamObserver(const ZObRef<WNxScalar>& parameter) : m_parameter(parameter) {
    NotifyOnEventTo(parameter, ZObEventSet::After(ZObEvent::kChanged) | ZObEventSet::After(kUnexported), *this);
  }

 private:
  bool OnEvent(const ZObEvent& event) override {
    ZPxSceneDoc* const doc = ZPxSceneDoc::Of(m_parameter);
    if (!doc) return false;
    if (event.Event() != ZObEvent::kDeleted && m_parameter->IsExportedParameter()) {
      KQxParamTransObserver::Get().Queue(doc, m_parameter);
      return false;
    }
    KQxDTUtil::DeleteValueS(doc, m_parameter->GetName());
    ZOb::Delete(this);
    return true;
  }

  const ZObRef<WNxScalar> m_parameter;
};

ZOB_DEFINE_TRANSIENT(KQxParamObserver);

}  // namespace

namespace KQxDTParamUtil {

void CreateDocObservers(ZPxSceneDoc* doc) {
  const ZObRef<WNxDesignUnit> unit = doc ? doc->GetDesignUnit() : nullptr;
  if (!unit) return;
  KQxParamTransObserver::Get().Watch(doc);
  // TODO(OZxFinishUtil): the parameters of the finishes, and of a flat pattern, are observed too.
  std::ranges::for_each(WNxParamUtil::GetExportedParameters(*unit->GetFragment()), KQxParamObserver::Attach);
}

void RemoveDocObservers(ZPxSceneDoc* doc) { KQxParamTransObserver::Get().Forget(doc); }

void CreateParamObserverAndSync(const ZObRef<WNxScalar>& parameter) {
  SyncExportedParam(parameter);
  KQxParamObserver::Attach(parameter);
}

void RemoveParamAndItsObserver(const ZObRef<WNxScalar>& parameter) {
  ZObNotifier::NotifyOf(ZObEvent(parameter, kUnexported));
}

}  // namespace KQxDTParamUtil
