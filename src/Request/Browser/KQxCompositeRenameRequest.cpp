/*
 * Runs an optional parent request and then one rename request for each entry, stopping at the
 * first failure. The inner requests are kept, because Script and OnPreAbortTxn later pass their
 * calls on to them.
 */
#include "src/Request/Browser/KQxCompositeRenameRequest.h"

#include "src/Request/Browser/KQxBrowserRequestMessages.h"
#include "src/Request/Browser/KQxRenameRequests.h"

namespace {

const ZPxRequestRegistration<KQxCompositeRenameRequest> registration{u"CompositeRenameRequest"};

HBxResult RunForScripting(ZPxChangeRequest& request, ZPxSceneDoc* doc) {
  // Inputs are cached before the run, since running may destroy what they describe, as a deletion
  // does with its item.
  HBX_TRY(request.CacheInputStrings(doc));
  return request.Execute(doc);
}

}  // namespace

KQxCompositeRenameRequest::KQxCompositeRenameRequest(SmartPtr<ZPxChangeRequest> parent,
                                                     std::vector<RenameEntry> entries)
    : ZPxChangeRequest(kRenameNodeIdentity, Classification::kNonShapeEdit),
      m_parent(std::move(parent)),
      m_entries(std::move(entries)) {}

HBxStringResource KQxCompositeRenameRequest::GetRequestIdentity() const {
  return m_parent ? m_parent->GetRequestIdentity() : ZPxChangeRequest::GetRequestIdentity();
}

SmartPtr<ZPxChangeRequest> KQxCompositeRenameRequest::CreateRenameRequest(const RenameEntry& entry) const {
  return KQxRenameNodeRequestUtil::CreateFeatureRenameRequest(entry.node, entry.name);
}

HBxResult KQxCompositeRenameRequest::_Execute(ZPxSceneDoc* doc) {
  if (m_parent) HBX_TRY(RunForScripting(*m_parent, doc));
  // Has to come before the entries are checked, as an override may add them only now. An empty
  // list is thus judged after the parent has run.
  HBX_TRY(OnParentExecuted(doc));

  const auto isIncomplete = [](const RenameEntry& entry) { return !entry.node || entry.name.empty(); };
  if (m_entries.empty() || std::ranges::any_of(m_entries, isIncomplete)) return HBxError(kRequestDataInvalid);
  HBxResult result;
  for (RenameEntry& entry : m_entries) {
    // Stored before it runs, so that a rename that fails is still told of the abort.
    entry.request = CreateRenameRequest(entry);
    HBX_TRY(result = RunForScripting(*entry.request, doc));
  }
  return result;
}

std::vector<SmartPtr<ZPxChangeRequest>> KQxCompositeRenameRequest::InnerRequests() const {
  std::vector requests{m_parent};
  for (const RenameEntry& entry : m_entries) requests.push_back(entry.request);
  // Drops a missing parent and renames not yet made. If the second of three renames fails, the
  // parent and the first two remain.
  std::erase_if(requests, std::logical_not());
  return requests;
}

HBxResult KQxCompositeRenameRequest::Script(ZPxSceneDoc* doc) {
  for (const auto& request : InnerRequests()) HBX_TRY(request->Script(doc));
  return {};
}

void KQxCompositeRenameRequest::OnPreAbortTxn() {
  for (const auto& request : InnerRequests()) request->OnPreAbortTxn();
}
