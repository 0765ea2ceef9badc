#pragma once

#include <map>
#include <vector>

#include "host/Database/ZObMetaType.h"
#include "host/Scene/DisplayLists/GJxPrimAttrCtx.h"

/// Lets a command dress the graphics of dimension states: while an importer lives, the generators push, after the
/// attributes of the style, those added here for the state's class. The overrides are shared by all importers, and
/// the end of any one of them drops them.
class XLxStateStyleImporter {
 public:
  using Attributes = std::vector<SmartPtr<GJxPrimitiveAttr>>;

  XLxStateStyleImporter();
  XLxStateStyleImporter(const XLxStateStyleImporter&) = delete;
  virtual ~XLxStateStyleImporter();

  /// An attribute may be added more than once, and is then pushed as often. Null arguments are ignored.
  static void AddAttribute(const ZObMetaType* type, SmartPtr<GJxPrimitiveAttr> attribute);
  /// Takes away the first addition of the attribute; the class keeps its entry, if empty.
  static void RemoveAttribute(const ZObMetaType* type, const SmartPtr<GJxPrimitiveAttr>& attribute);
  static void ClearAttributes();

  /// Those added for the class, which is told by its identity; null when none were.
  static const Attributes* Find(const ZObMetaType& type);
  /// Pushes on the item the overrides of the state's class, when an importer lives.
  static void PushOverrides(const ZObMetaType& stateType, GJxDisplayListItem& item);
  static bool IsActive() { return c_active; }

 private:
  static inline bool c_active = false;
};
