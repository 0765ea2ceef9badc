#include <algorithm>

#include "host/Database/ZObSegment.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/DesignViews/KQxDVOccColorModifier.h"

namespace {

/// Older releases could keep a modifier that shows or hides a node after the node itself had gone. Such a view stops
/// counting as valid, and a modifier that holds one is dropped.
class KQxTestNodeVisibilityModifierValidityMigrator : public ZObSegmentMigrator {
 public:
  KQxTestNodeVisibilityModifierValidityMigrator()
      : ZObSegmentMigrator(u"KQxTestNodeVisibilityModifierValidityMigrator") {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    if (!context.Objects() || !QHxDocUtil::DocumentOf(context.Segment().Database())) return {};
    for (size_t i = 0; i < context.Objects(); ++i) {
      if (const auto view = ZObRef<ZPxDesignView>::DynamicCast(context.Object(i))) Repair(view);
    }
    return {};
  }

 private:
  /// Only the first modifier that reaches no node is looked at: the view is marked then, whatever follows.
  static void Repair(const ZObRef<ZPxDesignView>& view) {
    ZPxDesignViewModifierIterator modifiers(view);
    while (const auto modifier = modifiers.GetNext()) {
      if (HasInvalidChild(*modifier)) {
        // The modifier goes once, however many of its children fail; its children go with it. One that may not be
        // deleted stays, and the view is marked all the same.
        view->RemoveModifier(modifier).Ignore();
        view->SetFlag(ZPxDesignView::kColorModifiersValid, false);
        return;
      }
      if (ReachesNoNode(*modifier)) {
        view->SetFlag(ZPxDesignView::kColorModifiersValid, false);
        return;
      }
    }
  }

  static bool ReachesNoNode(const ZPxDesignViewModifier& modifier) {
    if (!modifier.IsDynCast(ZPxDesignViewModifier::kNodeVisibility)) return false;
    const auto* const node = ZObDynamicCast<KQxDVNodeVisibilityModifier>(&modifier);
    return node && node->GetNodeId() == 0;
  }

  static bool IsValid(const ZPxDesignViewModifier& modifier) {
    return !HasInvalidChild(modifier) && !ReachesNoNode(modifier);
  }

  static bool HasInvalidChild(const ZPxDesignViewModifier& modifier) {
    return std::ranges::any_of(modifier.GetChildModifiers(),
                               [](const auto& child) { return child && !IsValid(*child); });
  }
};

/// Older releases wrote colour overrides without saying that they are the assembly's own, which they all were.
class KQxAssemblyColorModifierPriorityMigrator : public ZObSegmentMigrator {
 public:
  KQxAssemblyColorModifierPriorityMigrator() : ZObSegmentMigrator(u"KQxAssemblyColorModifierPriorityMigrator") {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    for (size_t i = 0; i < context.Objects(); ++i) {
      const auto view = ZObRef<ZPxDesignView>::DynamicCast(context.Object(i));
      if (!view) continue;
      for (const auto& modifier : view->GetModifiers()) {
        if (!modifier || !modifier->IsDynCast(ZPxDesignViewModifier::kOccurrenceColor)) continue;
        if (const auto color = ZObRef<KQxDVOccColorModifier>::DynamicCast(modifier)) {
          color->SetFlag(KQxDVOccColorModifier::kExplicitAssmOverride, true);
        }
      }
    }
    return {};
  }
};

const KQxTestNodeVisibilityModifierValidityMigrator testNodeVisibility;
const KQxAssemblyColorModifierPriorityMigrator colorPriority;

}  // namespace
