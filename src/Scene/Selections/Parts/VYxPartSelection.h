#pragma once

#include "src/Scene/Selections/VYxPartSelectionBase.h"

/// A whole part: the one that is open, or an occurrence of one.
class VYxPartSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 381, kPartSelectionName);

 public:
  VYxPartSelection(const ZObRef<VYxPartNode>& partNode, const GJxScenePath& path);
  VYxPartSelection(const ZObRef<WNxPart>& part, const QLxAbsPath& browserPath);

  /// Null when the part or its occurrence is no longer in the scene.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override;

  /// The part that the selection's path leads to; null when it ends at something else.
  ZObRef<WNxPart> GetRealPart() const;
  ZObRef<WNxObject> GetSelectionObject() const override;
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;

  bool IsEqual(const ZPxSelection& other) const override;
  bool CanRename() const override { return true; }
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around the visible bodies.
  BBox BoundingBox() const override;
};
