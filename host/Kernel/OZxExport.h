#pragma once

#include "host/Database/ZObInterface.h"

inline constexpr HBxGUID HBxGuidForOZxExport = HBxGUID::FromName("OZxExport");

/// Keeps the export states through which other documents refer to the objects that they derive from.
class OZxExport : public OZxInterfaceFor<HBxGuidForOZxExport> {
 public:
  /// With `stateOnly`, the caller has seen to the exported flag of a parameter itself.
  virtual bool ExportObject(const ZObRefBase& object, bool stateOnly) = 0;
  virtual bool UnexportObject(const ZObRefBase& object, bool stateOnly) = 0;
  /// The object is published in another form.
  virtual void NotifyExportStateChanged(const ZObRefBase& object) = 0;
  virtual bool HasExportStateByName(const ZObRefBase& object) const = 0;
  /// Gives the object's state the object's present name.
  virtual bool RenameExportState(const ZObRefBase& object) = 0;
};
