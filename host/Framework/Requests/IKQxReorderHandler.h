#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "host/Database/ZObInterface.h"
#include "host/Framework/Requests/ZPxDataObject.h"

/// Decides on the dragging of one sort of browser entries, and makes the request that moves them.
class IKQxReorderHandler {
 public:
  enum class EDropLocationType : uint32_t { kBefore = 1, kOnto = 2, kAfter = 3 };

  virtual ~IKQxReorderHandler() = default;

  virtual bool IsReorderAllowed(ZPxSceneDoc* /*doc*/) const { return true; }
  virtual bool CanHandle(const QLxAbsPaths& paths) const = 0;
  virtual bool CanSourceReorder(ZPxSceneDoc* doc, const QLxAbsPaths& sources) const = 0;
  virtual bool CanReorderToDest(ZPxSceneDoc* doc, const QLxAbsPaths& sources, const QLxAbsPath& destination,
                                EDropLocationType location) const = 0;
  /// For a destination that is no folder, the request leaves the entries right beside it.
  virtual ZPxProcessChangeRequestInfo GetReorderRequestInfo(ZPxSceneDoc* doc, const QLxAbsPaths& sources,
                                                            const QLxAbsPath& destination,
                                                            EDropLocationType location) const = 0;
};

inline constexpr HBxGUID HBxGuidForOZxReorderInterface = HBxGUID::FromName("OZxReorderInterface");

/// The reorder handlers of a database.
class OZxReorderInterface : public OZxInterfaceFor<HBxGuidForOZxReorderInterface> {
 public:
  /// The first that can handle the paths, or null.
  virtual const IKQxReorderHandler* GetReorderHandler(const QLxAbsPaths& paths) const = 0;
};
