#pragma once

#include "host/Graphics/HWxLineStyle.h"
#include "src/Scene/Highlights/KQxConfigureHighlightOption.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"

class VYxBodyNode;
class WNxBody;

/// One whole solid or surface body of a part, picked in the scene or chosen in the browser.
class VYxBodySelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 341, kBodySelectionName);

 public:
  VYxBodySelection(const ZObRef<WNxBody>& body, const QLxAbsPath& browserPath, const OgmPoint3d& point);
  /// The path ends at the part node or at a body node of the part.
  VYxBodySelection(const ZObRef<WNxBody>& body, const GJxScenePath& path, const OgmPoint3d& point,
                   const KQxHighlightOptionOverrides& overrides = {});

  /// Null when the target names no body.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override;

  const ZObRef<WNxBody>& Body() const { return m_body; }
  /// The node that shows the body, or the surrogate shown in its place; null when there is none.
  ZObRef<VYxBodyNode> BodyNode() const;

  ZObRef<WNxObject> GetSelectionObject() const override;
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  bool AllowSorterToDistinguishEqualSelections() const override { return true; }

  bool IsEqual(const ZPxSelection& other) const override;
  bool IsComponentOf(const ZPxSelection& other) const override { return IsInPart(other); }
  bool CanRename() const override { return true; }
  /// An empty name hands out no request.
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around the body's outline when that is what is shown, else around its display list; empty without a node.
  BBox BoundingBox() const override;

 protected:
  void SetLinePattern(HWxLineStyle::EPattern pattern) { m_lineStyle.SetStdPattern(pattern); }

 private:
  HWxLineStyle m_lineStyle;
  ZObRef<WNxBody> m_body;
  KQxHighlightOptionOverrides m_overrides;
};

/// A body that ends an operation, drawn dashed.
class VYxTerminatorSelection : public VYxBodySelection {
  ZPX_SELECTION(VYxBodySelection, 387, kTerminatorSelectionName);

 public:
  VYxTerminatorSelection(const ZObRef<WNxBody>& body, const QLxAbsPath& browserPath, const OgmPoint3d& point);
  VYxTerminatorSelection(const ZObRef<WNxBody>& body, const GJxScenePath& path, const OgmPoint3d& point);

  /// Only ever equal to another terminator.
  bool IsEqual(const ZPxSelection& other) const override;
};

/// Marks the preview of a body; it has nothing to show of its own.
class VYxPreviewBodySelection : public ZPxSelection {
  ZPX_SELECTION(ZPxSelection, 384);
};
