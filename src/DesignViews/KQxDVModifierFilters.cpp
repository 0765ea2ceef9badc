/*
 * Picks design view modifiers by type, occurrence path, scene node or body, and keeps what a
 * traversal hands over. The filters answer yes or no in `Qualify` and change nothing; the visitors
 * store modifiers in `Visit`. `KQxDVUpstreamTypeFilter` and `KQxDVUpstreamVisitor` belong
 * together: they share the family test and the way to find a modifier's path, so that both judge a
 * modifier alike. Validation is a separate switch that lasts as long as a
 * `DesignViewModifierValidation` object.
 */
#include "src/DesignViews/KQxDVModifierFilters.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "src/DesignViews/KQxDVNodeColorModifier.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/DesignViews/KQxDesignViewOccModifier.h"
#include "src/Scene/Components/ZJxSceneUtil.h"

namespace {

using Modifier = ZPxDesignViewModifier;

// A plain flag and not a count, so the objects that set it must not overlap: the end of one clears
// it for all.
bool validationEnabled = false;

/// Whether the first instance node of the document on the path shows an excluded instance.
bool EndsInExcluded(const ZPxSceneDoc* doc, const GJxScenePath& path) {
  for (const auto& node : path) {
    const auto instance = ZObRef<ZJxComponentInstanceNode>::DynamicCast(node);
    // Instances that belong to other documents are passed over; the first one of `doc` decides,
    // and later nodes are not looked at.
    if (!instance || ZPxSceneDoc::Of(instance) != doc) continue;
    const auto kernel = instance->ComponentInstance();
    return kernel && kernel->IsExcluded();
  }
  return false;
}

// Null for a null modifier and for one that is not of the occurrence kind, so callers need just
// one test.
const KQxDesignViewOccModifier* OccurrenceModifier(const ZObRef<Modifier>& modifier) {
  return modifier && modifier->IsDynCast(Modifier::kOccurrence)
             ? ZObDynamicCast<KQxDesignViewOccModifier>(modifier.Get())
             : nullptr;
}

}  // namespace

bool KQxDVTypeFilter::Qualify(const ZObRef<Modifier>& modifier) const { return modifier && modifier->Type() == m_type; }

bool KQxDVOccTypeFilter::Qualify(const ZObRef<Modifier>& modifier) const {
  if (!modifier || !modifier->IsDynCast(m_kinds)) return false;
  const auto* const occurrence = OccurrenceModifier(modifier);
  // A modifier of the right kind that is not tied to an occurrence has no path to compare and
  // passes on its kind alone.
  return !occurrence || occurrence->GetPassivePath() == m_path;
}

// `Type()` is compared besides the kinds because a node modifier can answer to an occurrence kind
// as well, a case that `IsOfFamily` also sorts out.
bool KQxDVExactOccTypeFilter::Qualify(const ZObRef<Modifier>& modifier) const {
  return modifier &&
         (modifier->Type() == Modifier::kOccurrenceVisibilityType ||
          modifier->Type() == Modifier::kOccurrenceColorType) &&
         KQxDVOccTypeFilter::Qualify(modifier);
}

bool KQxDVExactNodeTypeFilter::Qualify(const ZObRef<Modifier>& modifier) const {
  if (!KQxDVOccTypeFilter::Qualify(modifier)) return false;
  // Only kinds that the filter asks for count. Visibility is tested first, so it decides for a
  // modifier that matches both; one with no node kind in common is refused even though its path
  // fits.
  const uint16_t kinds = modifier->GetDynCast() & Kinds();
  if ((kinds & Modifier::kNodeVisibility) != 0) {
    const auto* const visibility = ZObDynamicCast<KQxDVNodeVisibilityModifier>(modifier.Get());
    return visibility && visibility->GetNode() == m_node;
  }
  if ((kinds & (Modifier::kNodeColor | Modifier::kBodiesColor)) != 0) {
    const auto* const color = ZObDynamicCast<KQxDVNodeColorModifier>(modifier.Get());
    return color && color->GetNode() == m_node;
  }
  return false;
}

// Asking for an occurrence kind refuses the node modifiers that also answer to it, while asking
// for a node kind admits the occurrence modifiers of the same property too. So
// `kOccurrenceVisibility` takes occurrences only, but `kNodeVisibility` takes both. Visibility and
// colour don't stand in for each other.
bool KQxDVUpstreamTypeFilter::IsOfFamily(const Modifier& modifier, uint16_t kinds) {
  if (modifier.IsDynCast(kinds)) {
    if ((kinds & Modifier::kOccurrenceVisibility) && modifier.IsDynCast(Modifier::kNodeVisibility)) return false;
    return !((kinds & Modifier::kOccurrenceColor) && modifier.IsDynCast(Modifier::kNodeColor));
  }
  return ((kinds & Modifier::kNodeVisibility) && modifier.IsDynCast(Modifier::kOccurrenceVisibility)) ||
         ((kinds & Modifier::kNodeColor) && modifier.IsDynCast(Modifier::kOccurrenceColor));
}

// Prefers the path that the attribute holds and otherwise works it out from the document. Without
// either the path is empty.
GJxScenePath KQxDVUpstreamTypeFilter::PathOf(const KQxDesignViewOccModifier& modifier, ZPxSceneDoc* doc) {
  if (const auto attribute = modifier.GetAttribute(); attribute && !attribute->GetOccurrencePath().IsEmpty())
    return attribute->GetOccurrencePath();
  GJxScenePath path;
  if (!doc || modifier.GetScenePath(*doc, path)) return path;
  // An incomplete path is still of use when its last node is merely unresolved or when the
  // instance it leads to is excluded; in other cases it is emptied, so that `Qualify` turns the
  // modifier away.
  if (!ZJxSceneUtil::IsLastNodeUnresolved(path) && !EndsInExcluded(doc, path)) path = {};
  return path;
}

bool KQxDVUpstreamTypeFilter::Qualify(const ZObRef<Modifier>& modifier) const {
  const auto* const occurrence = OccurrenceModifier(modifier);
  if (!occurrence || !IsOfFamily(*modifier, m_kinds)) return false;
  const GJxScenePath own = PathOf(*occurrence, m_doc);
  // Upstream includes the place itself: for a target A/B/C, modifiers at A, A/B and A/B/C qualify,
  // but one at A/D does not. The validity test comes first so that an emptied path is not taken
  // for a prefix.
  return own.IsValid() && m_path.StartsWith(own);
}

bool KQxDVReferenceSceneNodeFilter::Qualify(const ZObRef<Modifier>& modifier) const {
  const auto* const occurrence = OccurrenceModifier(modifier);
  if (!occurrence) return false;
  GJxScenePath path;
  // An attribute settles the path even if its own is empty; unlike in `PathOf`, the document is
  // asked only when there is no attribute.
  if (const auto attribute = occurrence->GetAttribute()) {
    path = attribute->GetOccurrencePath();
  } else if (GetDocument()) {
    (void)occurrence->GetScenePath(*GetDocument(), path);
  }
  // The node may stand anywhere on the path, not just at its end.
  return std::ranges::find(path, m_node) != path.end();
}

bool KQx3daDVAllVisibilityFilter::Qualify(const ZObRef<Modifier>& modifier) const {
  const auto* const visibility = ZObDynamicCast<KQxDVNodeVisibilityModifier>(modifier.Get());
  if (!visibility || !GetDocument()) return false;
  GJxScenePath path;
  (void)visibility->GetScenePath(*GetDocument(), path);
  // The result of `GetScenePath` is set aside, so the node is looked for in whatever part of the
  // path was filled in.
  return std::ranges::find(path, m_node) != path.end();
}

bool KQx3daDVExactVisibilityFilter::Qualify(const ZObRef<Modifier>& modifier) const {
  const auto* const visibility = ZObDynamicCast<KQxDVNodeVisibilityModifier>(modifier.Get());
  if (!visibility || !GetDocument()) return false;
  GJxScenePath path;
  (void)visibility->GetScenePath(*GetDocument(), path);
  // This is no test for equality: a path shorter than `m_path` can pass as well, and only a longer
  // one is ruled out by its size.
  return path.IsValid() && path.Size() <= m_path.Size() && path.HasSameRootPath(m_path);
}

bool KQxDVBodyColorFilter::Qualify(const ZObRef<Modifier>& modifier) const {
  if (!modifier || !modifier->IsDynCast(Modifier::kNodeColor)) return false;
  const auto* const color = ZObDynamicCast<KQxDVNodeColorModifier>(modifier.Get());
  // Compares the node's id and no occurrence path, so the colour qualifies wherever the modifier's
  // occurrence lies.
  return color && color->GetNodeId() == m_nodeId;
}

bool KQxDVExactRootColorFilter::Qualify(const ZObRef<Modifier>& modifier) const {
  const auto* const occurrence = OccurrenceModifier(modifier);
  // An empty passive path stands for the root, where no occurrence leads further down.
  return occurrence && modifier->Type() == Modifier::kOccurrenceColorType && occurrence->GetPassivePath().empty();
}

// Takes whatever it is given and replaces an earlier find, so the choice has to be made by a
// filter beforehand.
bool KQxDVExactVisitor::Visit(const ZObRef<Modifier>& modifier) {
  m_found = modifier;
  return true;
}

bool KQx3daDVExactVisibilityVisitor::Visit(const ZObRef<Modifier>& modifier) {
  // A modifier of another class clears an earlier find and does not leave it standing; the return
  // value is true in both cases.
  m_found = ZObDynamicCast<KQxDVNodeVisibilityModifier>(modifier.Get()) ? modifier : ZObRef<Modifier>();
  return true;
}

// Keeps the modifier with the longest path, the one nearest to the target if all of them lie
// upstream of it. That is not checked here but by `KQxDVUpstreamTypeFilter`. The return value is
// false even after a match, because a deeper one may still come.
bool KQxDVUpstreamVisitor::Visit(const ZObRef<Modifier>& modifier) {
  const auto* const occurrence = OccurrenceModifier(modifier);
  if (!occurrence || !KQxDVUpstreamTypeFilter::IsOfFamily(*modifier, m_kinds)) return false;
  const auto* const best = OccurrenceModifier(m_best);
  if (!best ||
      KQxDVUpstreamTypeFilter::PathOf(*occurrence, m_doc).Size() > KQxDVUpstreamTypeFilter::PathOf(*best, m_doc).Size())
    m_best = modifier;
  return false;
}

bool KQxDVModifierCollector::Visit(const ZObRef<Modifier>& modifier) {
  // Modifiers are kept in the order of the visit, repeats included.
  m_modifiers.push_back(modifier);
  return false;
}

DesignViewModifierValidation::DesignViewModifierValidation() { validationEnabled = true; }
DesignViewModifierValidation::~DesignViewModifierValidation() { validationEnabled = false; }
bool DesignViewModifierValidation::IsEnabled() { return validationEnabled; }
