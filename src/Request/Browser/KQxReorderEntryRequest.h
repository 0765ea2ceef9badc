#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"

/// Moves browser entries, in the order given, to just before or after an entry, or to the top of its children. The
/// model is not touched, but for the end of the part, whose node follows its entry before the change is committed.
class KQxReorderEntryRequest : public ZPxChangeRequest {
 public:
  using Location = WNxBrowserUtil::EInsertionLocationType;

  explicit KQxReorderEntryRequest(QLxAbsPaths sources = {}, QLxAbsPath destination = {},
                                  Location location = Location::kAfter);

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  QLxAbsPaths m_sources;

 private:
  HBxResult MoveBeside() const;
  HBxResult MoveInto() const;

  QLxAbsPath m_destination;
  Location m_location;
};

/// The same for sources that an earlier request of the same composite moves to just beside `neighbour`: after it, or
/// with `usedNext` before it. It is recorded as the plain request, with the paths that they have then.
class KQxReorderEntryRequestWithPathFixup : public KQxReorderEntryRequest {
 public:
  KQxReorderEntryRequestWithPathFixup(QLxAbsPaths sources, QLxAbsPath destination, Location location, bool usedNext,
                                      QLxAbsPath neighbour);

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  bool m_usedNext;
  QLxAbsPath m_neighbour;
};
