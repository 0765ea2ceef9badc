/*
 * Repairs what an older file brings into a database segment: redundant modifiers, helper objects
 * left over from loading, and colours that can no longer be shown. Each migrator passes its name
 * to the base class and then walks the objects of the context it is given, skipping those it
 * cannot use. The deleting one receives the objects that KQxDesignViewOccModifier queues under its
 * name while loading.
 */
#include "src/DesignViews/KQxDesignViewMigrators.h"

#include "host/Database/ZObSegment.h"
#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "src/DesignViews/KQxDVOccColorModifier.h"
#include "src/DesignViews/KQxDVOccVisibilityModifier.h"

namespace {

const KQxRemoveRedundantDesignViewModifiersMigrator removeRedundant;
const KQxDeleteAllZObIDedMigrator deleteAll;
const KQxTestColorModifierValidityMigrator testColors;

/// Showing is what an occurrence does anyway.
bool ChangesNothing(const ZPxDesignViewModifier& modifier) {
  // All three conditions must hold: a modifier that hides, or one that shows but is not local,
  // still counts and is kept.
  const auto* const visibility = ZObDynamicCast<KQxDVOccVisibilityModifier>(&modifier);
  return modifier.Type() == ZPxDesignViewModifier::kOccurrenceVisibilityType && visibility && visibility->IsLocal() &&
         visibility->IsVisible();
}

/// A colour inside another modifier fails only when its occurrence is gone or its style was not found: whether the
/// node of a node colour still shows is for the modifier that holds it to judge.
bool IsNestedColorValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view,
                        const ZObRef<ZPxDesignViewModifier>& modifier) {
  for (const auto& child : modifier->GetChildModifiers()) {
    if (child && !IsNestedColorValid(doc, view, child)) return false;
  }
  if (!modifier->IsDynCast(ZPxDesignViewModifier::kOccurrenceColor)) return true;
  const auto color = ZObRef<KQxDVOccColorModifier>::DynamicCast(modifier);
  // The qualified call switches off virtual dispatch, so the check of a derived colour class is
  // not run for a nested colour.
  return color && color->KQxDVOccColorModifier::IsValid(doc, view);
}

/// A colour that cannot be shown fails, in the modifier or in any below it.
bool IsColorValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, const ZObRef<ZPxDesignViewModifier>& modifier) {
  for (const auto& child : modifier->GetChildModifiers()) {
    if (child && !IsNestedColorValid(doc, view, child)) return false;
  }
  if (!modifier->IsDynCast(ZPxDesignViewModifier::kOccurrenceColor)) return true;
  const auto color = ZObRef<KQxDVOccColorModifier>::DynamicCast(modifier);
  // A virtual call this time, so a derived class applies its own check too. A modifier marked as a
  // colour but of another class gives null here and fails.
  return color && color->IsValid(doc, view);
}

}  // namespace

KQxRemoveRedundantDesignViewModifiersMigrator::KQxRemoveRedundantDesignViewModifiersMigrator()
    : ZObSegmentMigrator(u"KQxRemoveRedundantDesignViewModifiersMigrator") {}

HBxResult KQxRemoveRedundantDesignViewModifiersMigrator::Migrate(const ZObSegmentMigrationContextZObRef& context,
                                                                 ZObRestoreContext&) const {
  for (size_t i = 0; i < context.Objects(); ++i) {
    const auto view = ZObRef<ZPxDesignView>::DynamicCast(context.Object(i));
    if (!view) continue;
    ZObRefVect<ZPxDesignViewModifier> modifiers = view->GetModifiers();
    // Null entries have to go first, because the sort and the loop dereference every entry.
    std::erase_if(modifiers, std::logical_not());
    // Sorting puts equal modifiers side by side, so comparing with the last one kept is enough to
    // find repeats. Being stable, it lets the earliest of equals survive: A1, B, A2 becomes A1,
    // A2, B, and A2 is deleted.
    std::ranges::stable_sort(modifiers, [](const auto& a, const auto& b) { return a->Compare(*b) < 0; });
    ZObRefVect<ZPxDesignViewModifier> kept;
    for (const auto& modifier : modifiers) {
      if (ChangesNothing(*modifier) || (!kept.empty() && modifier->Compare(*kept.back()) == 0)) {
        ZOb::Delete(modifier);
      } else {
        kept.push_back(modifier);
      }
    }
    view->SetModifiers(kept);
  }
  return {};
}

KQxDeleteAllZObIDedMigrator::KQxDeleteAllZObIDedMigrator() : ZObSegmentMigrator(u"KQxDeleteAllZObIDedMigrator") {}

HBxResult KQxDeleteAllZObIDedMigrator::Migrate(const ZObSegmentMigrationContextZObRef& context,
                                               ZObRestoreContext&) const {
  for (size_t i = 0; i < context.Objects(); ++i) {
    if (const auto object = context.Object(i); object.IsLoaded()) ZOb::Delete(object);
  }
  return {};
}

KQxTestColorModifierValidityMigrator::KQxTestColorModifierValidityMigrator()
    : ZObSegmentMigrator(u"KQxTestColorModifierValidityMigrator") {}

HBxResult KQxTestColorModifierValidityMigrator::Migrate(const ZObSegmentMigrationContextZObRef& context,
                                                        ZObRestoreContext&) const {
  // The document is looked up only when there are objects to test, and every view in the context
  // is judged against it.
  ZPxSceneDoc* const doc = context.Objects() ? QHxDocUtil::DocumentOf(context.Segment().Database()) : nullptr;
  if (!doc) return {};
  for (size_t i = 0; i < context.Objects(); ++i) {
    const auto view = ZObRef<ZPxDesignView>::DynamicCast(context.Object(i));
    if (!view) continue;
    ZPxDesignViewModifierIterator modifiers(view);
    while (const auto modifier = modifiers.GetNext()) {
      if (!IsColorValid(*doc, view, modifier)) {
        // One bad colour settles the matter for the view. The flag is only cleared here, never
        // set.
        view->SetFlag(ZPxDesignView::kColorModifiersValid, false);
        break;
      }
    }
  }
  return {};
}
