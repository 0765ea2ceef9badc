#pragma once

#include "host/Framework/Requests/IKQxReorderHandler.h"

/// Moves what stands at the top of a model's history, such as features, occurrences and the end-of-part marker. It
/// refuses to put anything before what it needs.
class VYxFeatureReorderHandler : public IKQxReorderHandler {
 public:
  bool CanHandle(const QLxAbsPaths& paths) const override;
  bool CanSourceReorder(ZPxSceneDoc* doc, const QLxAbsPaths& sources) const override;
  bool CanReorderToDest(ZPxSceneDoc* doc, const QLxAbsPaths& sources, const QLxAbsPath& destination,
                        EDropLocationType location) const override;
  ZPxProcessChangeRequestInfo GetReorderRequestInfo(ZPxSceneDoc* doc, const QLxAbsPaths& sources,
                                                    const QLxAbsPath& destination,
                                                    EDropLocationType location) const override;
};
