#pragma once

#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "host/Kernel/Text/WNxString.h"
#include "host/Scene/DisplayLists/KQxBaseStateDimensionItem.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"

/// A constraint of a planar sketch.
class KVxConstraintSelection : public KVxSketchSelection {
  ZPX_SELECTION(KVxSketchSelection, 434, kSketchConstraintSelectionName);

 public:
  KVxConstraintSelection(const Sketch& sketch, const ZObRef<WNxConstraint2>& constraint, const GJxScenePath& path,
                         const OgmPoint3d& pickPoint = {})
      : KVxSketchSelection(sketch, path, pickPoint), m_constraint(constraint) {}
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  virtual ZObRef<WNxConstraint2> GetConstraint() const { return m_constraint; }
  ZObRef<WNxObject> GetSelectionObject() const override { return GetConstraint(); }

  NZxPathedObject OnTarget() const override { return MakeObjectTarget(GetConstraint()); }
  /// Whether it is selected as a dimension or as a constraint makes no difference.
  bool IsEqual(const ZPxSelection& other) const override;
  bool IsComponentOf(const ZPxSelection&) const override { return false; }
  bool CanDelete() const override;
  EClass Classify() const override { return EClass::kPoint; }
  Item GetDlItem() const override { return ItemOf(GetConstraint()); }

 protected:
  /// Knows neither its sketch nor its path: a selection in a light-weight scene finds them when it is asked.
  explicit KVxConstraintSelection(const OgmPoint3d& pickPoint) : KVxSketchSelection(nullptr, GJxScenePath(), pickPoint) {}
  /// For a selection that finds out what it stands for only when it is asked.
  void SetConstraint(const ZObRef<WNxConstraint2>& constraint) const { m_constraint = constraint; }

 private:
  mutable ZObRef<WNxConstraint2> m_constraint;
};

class KVxDimensionSelection : public KVxConstraintSelection {
  ZPX_SELECTION(KVxConstraintSelection, 440, kSketchDimensionSelectionName);

 public:
  using KVxConstraintSelection::KVxConstraintSelection;
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  /// The item of the selection, when it is a dimension item.
  ZObRef<KQxBaseStateDimensionItem> GetDimensionItem() const {
    return ZObRef<KQxBaseStateDimensionItem>::DynamicCast(GetDlItem());
  }
  /// The last node of the path, if that is a sketch's.
  ZObRef<KVxSketchNode> GetSketchNode() const { return ZObRef<KVxSketchNode>::DynamicCast(TopNode()); }

  /// Not while it spaces a pattern.
  bool CanDelete() const override;
  EClass Classify() const override { return EClass::kCurve; }
};

/// A text of a planar sketch.
class KQxSketchTextSelection : public KVxSketchSelection {
  ZPX_SELECTION(KVxSketchSelection, 634, kSketchTextSelectionName);

 public:
  KQxSketchTextSelection(const Sketch& sketch, const ZObRef<WNxString>& text, const GJxScenePath& path,
                         const WNxSketchOccPath& instances = {}, const OgmPoint3d& pickPoint = {})
      : KVxSketchSelection(sketch, instances, path, pickPoint), m_text(text) {}
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<WNxString>& GetText() const { return m_text; }

  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  bool ExcludeManipulatorFromIsEqual() const override { return true; }
  bool CanDelete() const override { return IsOwningSketchEdited(); }
  /// Deleting is left to the command.
  HBxResult Delete(SmartPtr<ZPxChangeRequest>&) const override { return {}; }
  HBxResult GetStyle(ZObRef<ZPxStyle>& style) const override;
  HBxResult SetStyle(const ZObRef<ZPxStyle>& style, SmartPtr<ZPxChangeRequest>& request) const override;
  HBxResult GetLayer(ZObRef<ZPxStyle>& layer) const override;
  HBxResult SetLayer(const ZObRef<ZPxStyle>& layer, SmartPtr<ZPxChangeRequest>& request) const override;

  EClass Classify() const override;
  Item GetDlItem() const override { return ItemOf(m_text); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  ZObRef<WNxString> m_text;
};
