#pragma once

#include "host/Database/ZObInterface.h"

class GJxScenePath;
class ZPxSceneDoc;
class ZPxSelectionFilter;

inline constexpr HBxGUID HBxGuidForOZxZJxSelectionUtil = HBxGUID::FromName("OZxZJxSelectionUtil");

/// The process-wide service of the assembly library for picking among the components of an assembly.
class OZxZJxSelectionUtil : public OZxInterfaceFor<HBxGuidForOZxZJxSelectionUtil> {
 public:
  /// The path from the document's root down to the component instance of the assembly that `path` lies in. False
  /// when `path` does not start at that root or passes no component instance.
  virtual bool GetComponentPath(const GJxScenePath& path, const ZPxSceneDoc& document,
                                GJxScenePath& component) const = 0;
  /// Makes the filter refuse whatever lies in the component at `component`.
  virtual void AddComponentFilter(ZPxSelectionFilter& filter, const GJxScenePath& component) const = 0;
};
