/*
 * Turns container item events into browser changes. OnEvent filters and routes them; OnChanged
 * adds an entry through a change request or removes it when the item closes; OnDelete removes the
 * entry and then destroys the item's image nodes.
 */
#include "src/Main/Browser/Links/KQxCntrItemObserver.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxCntrItemEvent.h"
#include "host/Framework/Links/ZPxOleImages.h"
#include "host/Utility/HBxBugAlert.h"
#include "src/Main/Browser/Links/KQxOleLinkEmbedEntry.h"
#include "src/Main/Browser/Links/KQxOleUtil.h"
#include "src/Request/Browser/KQxOleLinkEmbedEntryRequests.h"

namespace {

constexpr std::u16string_view kInvalidImageNode =
    u"Invalid image node in provider map.  Please report data and steps to Kestrale QA.";

// The lookup goes by item number within the link/embed folder; having no folder counts as having
// no entry.
bool HasEntry(const ZPxOleClientItem& item) {
  ZObRef<KQxOleLinkEmbedEntry> entry;
  ZObRef<KQxOleLinkEmbedFolderEntry> folder;
  KQxOleUtil::FindCntrItemEntryFromBrowser(&item, entry, folder);
  return bool(entry);
}

void AddEntry(const ZObRef<ZPxOleClientItem>& item) {
  // A failure is the request's to report.
  (void)item->GetDocument()->ProcessChangeRequest(KQxAddOleLinkEmbedEntryRequest(item));
}

}  // namespace

bool KQxCntrItemObserver::OnEvent(const ZObEvent& event) {
  const auto* const news = dynamic_cast<const ZPxCntrItemEvent*>(&event);
  // The handlers use the item and its document unchecked, so events that lack either must end
  // here.
  if (!news || !news->GetItem() || !news->GetItem()->GetDocument()) return false;
  switch (event.Event()) {
    case ZObEvent::kChanged:
    case ZPxCntrItemEvent::kItemChanged:
      return OnChanged(*news);
    case ZPxCntrItemEvent::kItemDeleted:
      return OnDelete(*news);
    default:
      return false;
  }
}

bool KQxCntrItemObserver::OnChanged(const ZPxCntrItemEvent& event) {
  const auto& item = event.GetItem();
  switch (event.Kind()) {
    case ZPxCntrItemEvent::kAdded:
      AddEntry(item);
      break;
    case ZPxCntrItemEvent::kLoaded:
      // A loaded document may already hold the entry it was saved with, and must not get a second
      // one.
      if (!HasEntry(*item)) AddEntry(item);
      break;
    case ZPxCntrItemEvent::kClosed:
      // Closing takes only the entry; the image nodes stay in the scene.
      KQxOleUtil::RemoveEntryOf(*item);
      break;
    default:
      break;
  }
  return false;
}

bool KQxCntrItemObserver::OnDelete(const ZPxCntrItemEvent& event) {
  const auto& item = event.GetItem();
  KQxOleUtil::RemoveEntryOf(*item);
  KQxOleUtil::ImageNodes nodes;
  // False asks for all nodes, not just the first. They are gathered before any is destroyed, so
  // the search does not walk groups that are changing.
  KQxOleUtil::GetImageNodes(item.Get(), nodes, false);
  for (const auto& node : nodes) {
    if (node) {
      node->Destroy(false);
    } else {
      HBx::BugAlertBox(kInvalidImageNode, true);
    }
  }
  return false;
}
