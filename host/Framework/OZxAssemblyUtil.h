#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Utility/SmartPtr.h"

class ZPxSceneDoc;
class ZPxSelection;

inline constexpr HBxGUID HBxGuidForOZxAssemblyUtil = HBxGUID::FromName("OZxAssemblyUtil");

/// The process-wide service of the assembly library, for what only that library knows of assemblies.
class OZxAssemblyUtil : public OZxInterfaceFor<HBxGuidForOZxAssemblyUtil> {
 public:
  // The results of matched interfaces: the constraints that the matches made.

  /// The selection of a result; null for an object that is none.
  virtual SmartPtr<ZPxSelection> CreateSelection(const ZObRefBase& result) const = 0;
  virtual bool IsInterfaceResultSel(const ZPxSelection& selection) const = 0;
  virtual bool CanEditInterfaceResult(const ZPxSelection& selection) const = 0;
  virtual bool CanSuppressInterfaceResult(const ZPxSelection& selection) const = 0;
  /// Null when the selection is of no result.
  virtual ZObRefBase GetInterfaceResult(const ZPxSelection& selection) const = 0;

  // Solving adaptive instances again, once one of them has become adaptive or stopped being so.

  /// Whether the document's adaptive instances are to be solved again.
  virtual bool NeedsAdaptiveUpdate(ZPxSceneDoc& document, bool afterChange, bool quiet) const = 0;
  /// The two steps of that solve; the first fills `state`, the second reads it.
  virtual void BeginAdaptiveUpdate(uint32_t& state, ZPxSceneDoc& document) const = 0;
  virtual void EndAdaptiveUpdate(uint32_t state, ZPxSceneDoc& document) const = 0;
};
