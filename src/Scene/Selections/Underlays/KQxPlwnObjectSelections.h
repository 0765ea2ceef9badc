#pragma once

#include "host/Graphics/HWxColor.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "src/Scene/Selections/Browser/KQxFolderSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnSelectionMessages.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"
#include "src/Scene/Underlays/KQxPlwnUnderlayUtil.h"

/// A whole underlay, picked in the graphics or in the browser.
class KQxPlwnObjectSelection : public VYxPartSelectionBase, public IKQxCanBeInUserFolderSelection {
  ZPX_SELECTION(VYxPartSelectionBase, 521, kPlwnObjectSelectionName);

 public:
  KQxPlwnObjectSelection(const ZObRef<WNxPlwnUnderlayGenerator>& generator, const QLxAbsPath& browserPath,
                         const OgmPoint3d& pickPoint);
  /// The document is that of the part node at the top of the path.
  KQxPlwnObjectSelection(const ZObRef<WNxPlwnUnderlayGenerator>& generator, const GJxScenePath& path,
                         const OgmPoint3d& pickPoint);

  const ZObRef<WNxPlwnUnderlayGenerator>& GetGenerator() const { return m_generator; }
  /// Of the highlight; the caller keeps it alive. Null gives the preview colour.
  void SetRenderColor(const HWxColor* color) { m_renderColor = color; }
  bool CanBeInUserFolder() const override { return true; }

  /// Null unless the target names an underlay of a part or an assembly.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override;
  ZObRef<WNxObject> GetSelectionObject() const override { return m_generator; }
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;

  bool IsEqual(const ZPxSelection& other) const override;
  bool IsComponentOf(const ZPxSelection& other) const override { return IsInPart(other); }
  bool IsHealthy() const override { return m_generator && m_generator->IsHealthy(); }
  ZObVMeta* GetPatient() const override { return m_generator.Get(); }

  bool CanDelete() const override;
  bool CanRename() const override { return false; }
  /// Makes the request, though `CanRename` says no, and leaves it to the caller to run.
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

  /// The whole drawing.
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override;

 private:
  ZObRef<WNxPlwnUnderlayGenerator> m_generator;
  const HWxColor* m_renderColor = nullptr;
};

/// A closed chain of entities of one underlay.
class KQxPlwnLoopSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 520, kPlwnLoopSelectionName);

 public:
  using Item = KQxPlwnUnderlayUtil::Item;

  KQxPlwnLoopSelection(const ZObRef<KQxPlwnEntityNode>& node, std::vector<Item> items, const Item& cursorHit,
                       const GJxScenePath& path, const OgmPoint3d& pickPoint);

  const ZObRef<KQxPlwnEntityNode>& GetPlwnEntityNode() const { return m_node; }
  const std::vector<Item>& GetItems() const { return m_items; }
  const Item& GetCursorHitItem() const { return m_cursorHit; }
  ZObRef<WNxPlwnUnderlayGenerator> GetGenerator() const { return m_node ? m_node->GetGenerator() : nullptr; }
  /// The geometry paths of the items, in their order, leaving out the empty ones.
  std::vector<WNxPlwnGeomPath> GetGeomPaths() const;

  /// Only the scene path.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  /// The same items in the same order.
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override;

 private:
  ZObRef<KQxPlwnEntityNode> m_node;
  std::vector<Item> m_items;
  Item m_cursorHit;
};

/// The crop of an underlay: the rectangle that it is limited to.
class KQxPlwnCropSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 511, kPlwnCropSelectionName);

 public:
  KQxPlwnCropSelection(const ZObRef<WNxPlwnUnderlayCrop>& crop, const QLxAbsPath& browserPath,
                       const OgmPoint3d& pickPoint);
  KQxPlwnCropSelection(const ZObRef<WNxPlwnUnderlayCrop>& crop, const GJxScenePath& path, const OgmPoint3d& pickPoint);

  const ZObRef<WNxPlwnUnderlayCrop>& GetPlwnCrop() const { return m_crop; }
  /// Null without a crop. No generator is registered for it: a caller rebuilds it from a target of its own.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override;
  ZObRef<WNxObject> GetSelectionObject() const override { return m_crop; }
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;

  bool IsEqual(const ZPxSelection& other) const override;
  bool IsComponentOf(const ZPxSelection& other) const override { return IsInPart(other); }
  bool IsHealthy() const override { return m_crop && m_crop->IsHealthy(); }
  ZObVMeta* GetPatient() const override { return m_crop.Get(); }

  /// Not while the underlay follows a file whose link is broken.
  bool CanDelete() const override;
  bool CanRename() const override { return true; }
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

  /// The outline of the rectangle, in the draw state as it is.
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override { return {}; }

 private:
  ZObRef<WNxPlwnUnderlayCrop> m_crop;
};
