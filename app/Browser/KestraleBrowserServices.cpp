// Gives each document, once it is made or opened, what its browser needs of the library.

#include "app/Browser/VYxFeatureReorderHandler.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxApp.h"
#include "src/Main/Browser/KQxReorderHandlers.h"
#include "src/Main/Browser/Links/KQxCntrItemObserver.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"

namespace {

// One static object watches the application for as long as the program runs and sets up each
// document as its opening is announced.
class BrowserServices : public ZObOneObjectObserver {
 public:
  BrowserServices() : ZObOneObjectObserver(QHxApp::Get(), ZObEventSet::After(ZPxAppEvent::kDocumentOpened)) {}

  bool OnEvent(const ZObEvent& event) override {
    const auto* const news = dynamic_cast<const ZPxAppEvent*>(&event);
    // Both the class and the event are checked, as ZPxAppEvent also carries other events; those
    // are left unhandled.
    if (!news || event.Event() != ZPxAppEvent::kDocumentOpened) return false;

    auto& reorder = news->GetDocument()->Interfaces().Add<KQxOZxReorderInterface>();
    reorder.AddReorderHandler(std::make_unique<KQxFolderReorderHandler>());
    reorder.AddReorderHandler(std::make_unique<KQxDesignViewRepReorderHandler>());
    reorder.AddReorderHandler(std::make_unique<VYxFeatureReorderHandler>());
    SrvKQxBrowserFolderUtil::InitializeBrowserObservers(news->GetDocument());
    ZObNotifier::NotifyOnEventTo(news->GetDocument(), KQxCntrItemObserver::kEvents, m_items);
    return true;
  }

 private:
  // Shared by all documents: every opened one is given this same observer, so it has to outlive
  // their notifications.
  KQxCntrItemObserver m_items;
} services;

}  // namespace
