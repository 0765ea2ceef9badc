#include "src/DesignViews/KQxDesignViewBrowserStateModifier.h"

#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "src/Main/Client/KQxQHxClientContext.h"

ZOB_DEFINE(KQxDesignViewBrowserStateModifier, .revision = 1, .guid = "EBA31E2E-11D2-E83A-6000-F09AF1BC87B0");

namespace {

/// The host that shows the document; null while it has not been shown.
KQxQHxClientContext* ShowingHost(ZPxSceneDoc& doc) {
  KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  return client && client->GetGraphicsContext(&doc) ? client : nullptr;
}

}  // namespace

HBxResult KQxDesignViewBrowserStateModifier::Activate(ZPxSceneDoc& doc) {
  // A light-weight document keeps its browser state: only the browser of the document that shows it is rebuilt.
  if (doc.IsLWResolvedState()) {
    ZPxSceneDoc* const top = QHxDocUtil::GetTopMostDocument(&doc);
    if (const auto browser = top ? top->GetBrowserMgr() : nullptr) browser->GetPathTranslator()->SetFullRebuild();
    return {};
  }
  const auto browser = doc.GetBrowserMgr();
  if (!browser) return {};
  KQxQHxClientContext* const host = ShowingHost(doc);
  if (!host) {
    browser->SetDefaultBrowserState({m_filterSchema, GetTreeState()});
    return {};
  }
  if (doc.GetDocumentType() == OZxDocument::kAssembly) browser->SetFilterSchema(m_filterSchema);
  if (host->AcceptsTreeState()) host->ApplyTreeState(&doc, GetTreeState());
  if (m_treeState.empty()) browser->GetPathTranslator()->SetFullRebuild();
  return {};
}

void KQxDesignViewBrowserStateModifier::OnPreSave() {
  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this);
  KQxQHxClientContext* const host = doc ? ShowingHost(*doc) : nullptr;
  if (!host) return;
  if (const auto browser = doc->GetBrowserMgr(); browser && doc->GetDocumentType() == OZxDocument::kAssembly)
    m_filterSchema = browser->GetFilterSchema();
  std::vector<uint16_t> state;
  host->GetTreeState(doc, state);
  m_treeState = std::move(state);
}

// Revision 0 stored a tree state that later browsers cannot read: it is skipped, after its count is checked.
void KQxDesignViewBrowserStateModifier::LoadMigrate(ZObStream& stream, uint32_t) {
  m_filterSchema = stream.Read<uint32_t>();
  const auto count = stream.Read<int32_t>();
  if (count < 0 || static_cast<uint64_t>(count) * sizeof(uint16_t) > stream.Remaining())
    ZObStream::ThrowError("the tree state of a browser has an impossible length");
  for (int32_t i = 0; i < count; ++i) (void)stream.Read<uint16_t>();
  m_treeState = std::vector<uint16_t>();
}
