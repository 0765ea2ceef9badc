// The managers and services that every document has.

#include "host/Browser/OZxBrowserUtil.h"
#include "host/Foundation/Attributes/YKxAttribMgr.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewMessages.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"

namespace {

// Leads from the interfaces of a database to its document. Each database gets its own instance,
// all referring to the same document, which outlives them because Destroy empties the databases
// first.
class DocumentService : public ZObInterface<OZxDocument> {
 public:
  explicit DocumentService(ZPxSceneDoc& document) : m_document(document) {}

  EType GetDocumentType() const override { return m_document.GetDocumentType(); }
  ZPxSceneDoc* GetSceneDoc() const override { return &m_document; }

 private:
  ZPxSceneDoc& m_document;
};

}  // namespace

// Adopt calls this for new and loaded databases alike, so the services are added anew whenever a
// file is opened.
void ZPxSceneDoc::InstallCommonInterfaces(ZObDatabase& database) {
  database.Interfaces().Add<DocumentService>(*this);
  database.Interfaces().Add<OZxAttribHost>();
  database.Interfaces().Add<OZxBrowserUtil>();
  database.Interfaces().Add<OZxStyles>();
  database.Interfaces().Add<WNxCompInterfaceQuery>();
  database.Interfaces().Add<WNxCompInterfaceManager>();
}

// AddDatabase calls this once the services are installed. A database adopted from a file does not
// pass through here.
void ZPxSceneDoc::CreateCommonManagers(ZObDatabase& database) {
  QLxDocManager::Create(database);
  YKxAttribMgr::Create(database);
  NZxLocalStylesManager::Create(database);
  ZPxDesignViewManager::Create(database);
  WNxModelingSettings::Create(database);
}

ZObRef<WNxModelingSettings> ZPxSceneDoc::GetModelingSettings() const { return GetZObDb()->Root<WNxModelingSettings>(); }

HBxResult ZPxSceneDoc::StartDesignViews() {
  const auto manager = GetDesignViewMgr();
  // Documents without a type get no view, and this counts as success.
  if (!manager || GetDocumentType() == OZxDocument::kUnknown) return {};
  // An active view that came with the file is applied again rather than replaced by a default one.
  if (manager->HasActiveDesignView()) return manager->ApplyActiveView();
  ZObRef<ZPxDesignView> view;
  HBX_TRY(manager->AddDesignView(kDefaultDesignViewName.Text(), view));
  // This is the last step of Fill, so a failure here undoes the making or opening of the whole
  // document.
  return manager->ActivateDesignView(view);
}

ZObRef<QLxDocManager> ZPxSceneDoc::GetBrowserMgr() const { return QLxDocManager::Of(GetZObDb()); }

// Like the two lookups below, this relies on the primary database having a browser manager;
// CreateCommonManagers makes one in each new database.
ZObSegment& ZPxSceneDoc::GetBrowserSegment() const { return GetBrowserMgr()->Segment(); }

ZObRef<QLxArrangement> ZPxSceneDoc::GetDefaultArrangement() const { return GetBrowserMgr()->GetPathTranslator(); }

ZObRef<QLxEntry> ZPxSceneDoc::GetEntryOf(const ZObRefBase& object) const { return GetBrowserMgr()->GetEntryOf(object); }

ZObRef<NZxLocalStylesManager> ZPxSceneDoc::GetLocalStylesManager() const {
  return NZxLocalStylesManager::Of(GetZObDb());
}

ZObRef<ZPxDesignViewManager> ZPxSceneDoc::GetDesignViewMgr() const { return ZPxDesignViewManager::Of(GetZObDb()); }

ZPxSelectionSet& ZPxSceneDoc::GetPreSelectionSet() const { return *m_selectionSets->GetPreSelectionSet(); }

ZPxSelectionSet& ZPxSceneDoc::GetPreviewSelectionSet() const { return *m_selectionSets->GetPreviewSelectionSet(); }

KQxCommandCtx* ZPxSceneDoc::GetCommandCtx(EEnvironment environment) const {
  const auto found = m_commandContexts.find(environment);
  // The map keeps its share, so the plain pointer is good only until the context is replaced or
  // the document goes.
  return found == m_commandContexts.end() ? nullptr : found->second.get();
}

void ZPxSceneDoc::SetCommandCtx(EEnvironment environment, std::shared_ptr<KQxCommandCtx> context) {
  // Replaces an earlier context of the same environment. Setting null leaves an entry that reads
  // the same as a missing one.
  m_commandContexts[environment] = std::move(context);
}
