#pragma once

#include "host/Framework/Requests/IKQxReorderHandler.h"

/// Moves user folders, and the entries that are dragged with them. What a folder holds is moved by its own handler.
class KQxFolderReorderHandler : public IKQxReorderHandler {
 public:
  bool CanHandle(const QLxAbsPaths& paths) const override;
  bool CanSourceReorder(ZPxSceneDoc* doc, const QLxAbsPaths& sources) const override;
  bool CanReorderToDest(ZPxSceneDoc* doc, const QLxAbsPaths& sources, const QLxAbsPath& destination,
                        EDropLocationType location) const override;
  ZPxProcessChangeRequestInfo GetReorderRequestInfo(ZPxSceneDoc* doc, const QLxAbsPaths& sources,
                                                    const QLxAbsPath& destination,
                                                    EDropLocationType location) const override;
};

/// Moves the entries of design views among each other.
class KQxDesignViewRepReorderHandler : public IKQxReorderHandler {
 public:
  bool CanHandle(const QLxAbsPaths& paths) const override;
  bool CanSourceReorder(ZPxSceneDoc* doc, const QLxAbsPaths& sources) const override;
  bool CanReorderToDest(ZPxSceneDoc* doc, const QLxAbsPaths& sources, const QLxAbsPath& destination,
                        EDropLocationType location) const override;
  ZPxProcessChangeRequestInfo GetReorderRequestInfo(ZPxSceneDoc* doc, const QLxAbsPaths& sources,
                                                    const QLxAbsPath& destination,
                                                    EDropLocationType location) const override;
};

// TODO(KQx3daAnnotationReorderReq): KQxAnnotationReorderHandler, which moves contiguous annotation entries among their
// siblings unless an observer of the document vetoes it.

class KQxOZxReorderInterface : public ZObInterface<OZxReorderInterface> {
 public:
  /// Earlier handlers are asked first.
  void AddReorderHandler(std::unique_ptr<IKQxReorderHandler> handler) { m_handlers.push_back(std::move(handler)); }
  const IKQxReorderHandler* GetReorderHandler(const QLxAbsPaths& paths) const override;

 private:
  std::vector<std::unique_ptr<IKQxReorderHandler>> m_handlers;
};

namespace KQxReorderUtil {

/// Null when the document has no handler for the paths, or that allows no reordering now.
const IKQxReorderHandler* GetReorderHandler(ZPxSceneDoc* doc, const QLxAbsPaths& paths);
/// The paths with each folder replaced by all that it holds, nested folders aside.
QLxAbsPaths ExpandFolders(const QLxAbsPaths& paths);
/// Whether there are paths, and the subjects of all their entries lie in the document.
bool AreSubjectsIn(const ZPxSceneDoc* doc, const QLxAbsPaths& paths);

}  // namespace KQxReorderUtil
