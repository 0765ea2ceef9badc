#include "src/Request/Browser/KQxDeleteRequests.h"

#include "host/Browser/OZxXLayerUtil.h"
#include "host/Browser/QLxFixedEntry.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"

namespace {

constexpr std::u16string_view kDeleteCustomNode = u"DeleteCustomNode";

const ZPxRequestRegistration<KQxDeleteCustomNodeRequest> customNodeRegistration{kDeleteCustomNode};
const ZPxRequestRegistration<KQxCompositeDeleteRequest> selectionRegistration{u"DeleteSelection"};

}  // namespace

KQxDeleteCustomNodeRequest::KQxDeleteCustomNodeRequest(const ZObRef<QLxExternalEntry>& entry)
    : ZPxChangeRequest(kDeleteCustomNodeIdentity, Classification::kNonShapeEdit), m_entry(entry) {}

HBxResult KQxDeleteCustomNodeRequest::_Execute(ZPxSceneDoc*) {
  if (!m_entry) return HBxError(kInvalidInput);
  if (const auto* const service = GetStaticInterface<OZxXLayerUtil>()) service->DeleteEntry(m_entry);
  return {};
}

HBxResult KQxDeleteCustomNodeRequest::CacheInputStrings(ZPxSceneDoc*) {
  return CacheInputs(ZPxRecordWriter().Put(u"Entry", m_entry));
}

HBxResult KQxDeleteCustomNodeRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kDeleteCustomNode).Append(GetCachedInputString()).Write();
}

HBxResult KQxDeleteCustomNodeRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(u"Entry", m_entry).Result();
}

KQxCompositeDeleteRequest::KQxCompositeDeleteRequest() : ZPxCompositChangeRequest(kDeleteSelectionIdentity) {}

HBxResult KQxCompositeDeleteRequest::_Execute(ZPxSceneDoc* doc) {
  HBxResultMessageParent messages;
  bool incomplete = false;
  for (const auto& request : GetRequests()) {
    const HBxResult result = ExecuteInner(*request, doc);
    if (result == kCancelled || (result.IsError() && !request->AllowIgnore())) return HBxResult(kCancelled);
    incomplete |= result.IsError() || result.IsWarning();
  }
  return incomplete ? messages.Adopt(HBxWarning(kSomeDeletionsFailed, GetRequestIdentityString())) : HBxResult();
}
