/*
 * Carries out the reordering of design views as a change request that can be written to a
 * transcript and read back. The service at the end makes the request from the caller's views,
 * anchor and location. Execution moves the views in the document's manager first, then their
 * browser entries to match.
 */
#include "host/Framework/DesignViews/OZxDesignViewRequests.h"

#include "host/Browser/QLxBrowserUtil.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewMessages.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"

namespace {

constexpr std::u16string_view kReorder = u"Reorder Design Views";

class ZPxReorderDesignViewsRequest : public ZPxChangeRequest {
 public:
  // The defaults allow a request to be made empty and filled later by InitFromTranscript.
  explicit ZPxReorderDesignViewsRequest(ZObRefVect<ZPxDesignView> views = {}, ZObRef<ZPxDesignView> anchor = {},
                                        bool before = false)
      : ZPxChangeRequest(kReorderDesignViewsIdentity, Classification::kNonShapeEdit),
        m_views(std::move(views)),
        m_anchor(anchor),
        m_before(before) {}

  HBxResult Script(ZPxSceneDoc* doc) override {
    return ZPxRecordWriter(doc, kReorder)
        .Put(u"Views", m_views)
        .Put(u"Anchor", m_anchor)
        .Put(u"Before", m_before)
        .Write();
  }

  // The keys must stay the same as those that Script writes, or a recorded line cannot be read
  // back.
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override {
    return ZPxRecordReader(line).Get(u"Views", m_views).Get(u"Anchor", m_anchor).Get(u"Before", m_before).Result();
  }

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override {
    // A failure returns from here, so the browser entries move only when the views themselves have
    // moved.
    HBX_TRY(doc->GetDesignViewMgr()->ReorderDesignViews(m_views, m_anchor, m_before));
    QLxEntries entries;
    // Entries are gathered in the order of the views, so both are handed over in the same
    // sequence.
    for (const auto& view : m_views) entries.push_back(doc->GetEntryOf(view));
    QLxBrowserUtil::MoveBeside(entries, doc->GetEntryOf(m_anchor), QLxPlacement{m_before});
    return {};
  }

  ZObRefVect<ZPxDesignView> m_views;
  ZObRef<ZPxDesignView> m_anchor;
  bool m_before;
};

const ZPxRequestRegistration<ZPxReorderDesignViewsRequest> registration{kReorder};

struct DesignViewRequests : ZObStaticInterface<OZxDesignViewRequests> {
  SmartPtr<ZPxChangeRequest> MakeReorderRequest(ZObRefVect<ZPxDesignView> views, ZObRef<ZPxDesignView> anchor,
                                                WNxBrowserUtil::EInsertionLocationType location) const override {
    const bool before = location == WNxBrowserUtil::EInsertionLocationType::kBefore;
    return MakeSmart<ZPxReorderDesignViewsRequest>(std::move(views), anchor, before);
  }
} service;

}  // namespace
