#pragma once

#include "src/Scene/Selections/VYxPartSelectionBase.h"

class WNxBrowserCollector;
class ZObMetaType;

/// Whether the type is that of the node of a work point, axis or plane, or derives from one.
bool IsWorkFeatureNodeMeta(const ZObMetaType* type);
class WNxDerivedAssembly;
class WNxDerivedPart;

/// A node of the model that groups others in the browser, such as a derived part or a composite feature. It shows
/// nothing of its own.
class VYxBrowserCollectorSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 342, kBrowserCollectorSelectionName);

 public:
  VYxBrowserCollectorSelection(const ZObRef<WNxBrowserCollector>& collector, const QLxAbsPath& browserPath,
                               const OgmPoint3d& point);
  /// The document is that of the part node at the end of the path.
  VYxBrowserCollectorSelection(const ZObRef<WNxBrowserCollector>& collector, const GJxScenePath& path,
                               const OgmPoint3d& point);

  /// Null when the target names no collector.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  /// Only the kinds of collector that are rebuilt from targets are stored; any other gives an empty target.
  NZxPathedObject OnTarget() const override;

  const ZObRef<WNxBrowserCollector>& Collector() const { return m_collector; }

  ZObRef<WNxObject> GetSelectionObject() const override;
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;

  bool IsEqual(const ZPxSelection& other) const override;
  bool IsComponentOf(const ZPxSelection& other) const override { return IsInPart(other); }
  bool IsHealthy() const override;
  ZObVMeta* GetPatient() const override;

  bool CanDelete() const override;
  bool CanRename() const override { return true; }
  /// Also with an empty name.
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

  void Draw(GJxGraphicsContext&, bool) override {}
  BBox BoundingBox() const override { return {}; }

 private:
  static bool CanDeleteDerivedPart(const ZObRef<WNxDerivedPart>& derived);
  static bool CanDeleteDerivedAssembly(const ZObRef<WNxDerivedAssembly>& derived);

  ZObRef<WNxBrowserCollector> m_collector;
};
