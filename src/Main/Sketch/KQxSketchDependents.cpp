// What goes with a selection of features and sketches, and what depends on it.

#include <ranges>

#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxPattern.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"

namespace {

// TODO(WNxClientFeatureCopier): a client feature stands for the copiers of its nodes and judges the edges between them.
// TODO(WNxProjectSurfaceCollector): the walk stops at the collectors of projected surfaces and curves.
bool IsFollowed(const WNxNode& from, const WNxNode& to) {
  // A stop node cuts the walk on either side of an edge, so nothing that is reached only through
  // one counts as a dependent.
  if (from.IsKindOf<WNxStopNode>() || to.IsKindOf<WNxStopNode>()) return false;
  // From a feature to a pattern, the edge counts only if the feature is among those the pattern
  // expands to. This has to come before the general rule for features, which would ask Needs
  // instead.
  if (const auto* pattern = ZObDynamicCast<WNxPattern>(&to); pattern && from.IsKindOf<WNxFeature>()) {
    return std::ranges::count(pattern->GetExpandedFeatures(), ZObRef<WNxNode>(&from)) > 0;
  }
  // A feature passes its body on to all that come after it, which does not make them its dependents.
  if (from.IsKindOf<WNxFeature>()) return to.Needs(from) && !to.IsKindOf<WNxBody>();
  // From here on the source is not a feature. A target other than a planar sketch, a 3-D sketch
  // included, depends on whatever leads into it.
  if (!to.IsKindOf<WNxPlanarSketch>()) return true;
  // A sketch outlives what was projected into it, and the constraints on that.
  const auto* geometry = ZObDynamicCast<WNxGeometry2>(&from);
  return !from.IsConstraint() && !(geometry && geometry->IsReference());
}

// Anything but a point counts as loose. A point is loose unless some curve ends at it; being used
// by a curve in another way does not hold it.
bool IsLooseWorkGeometry(const ZObRef<WNxNode>& node) {
  const auto point = ZObRef<WNxPoint3>::DynamicCast(node);
  return !point || std::ranges::none_of(point->GetCurveUses(), [&](const auto& curve) { return curve->EndsAt(point); });
}

bool IsDependentSketchInUse(const ZObRef<WNxPlanarSketch>& sketch) {
  return sketch->IsFlagOn(WNxSketch::kDependentSketchFlag) && !sketch->GetFeatures().empty();
}

// Good for one run, because Find moves the result out. m_doomed holds what goes anyway and is
// where the walk starts, while m_sets gathers the answer.
class DependentFinder {
 public:
  // The selection is kept by reference and must outlive the finder. m_doomed is a copy, since
  // CollectConsumed adds to it.
  DependentFinder(const WNxNodeSet& selection, ZObRef<WNxSketch3d> editedSketch)
      : m_selection(selection), m_editedSketch(editedSketch), m_doomed(selection) {}

  KQxSketchUtil::DependentSets Find() {
    // This has to come before the walk, which starts from m_doomed. While a 3-D sketch is edited,
    // consumed stays empty and the walk starts from the selection alone.
    if (!m_editedSketch) CollectConsumed();
    WalkDependents();
    m_sets.dependentSketchSelected =
        std::ranges::any_of(ZObOfKind<WNxPlanarSketch>(m_selection), IsDependentSketchInUse);
    // A selected dependent sketch that features use takes precedence: dependentsFound is then
    // false even if dependents has entries, and no nested work features are added.
    m_sets.dependentsFound = !m_sets.dependents.empty() && !m_sets.dependentSketchSelected;
    if (m_sets.dependentsFound) {
      for (const auto& sketch : ZObOfKind<WNxSketch3d>(m_sets.dependents)) {
        m_sets.dependents.InsertAll(sketch->GetNestedWorkFeatures());
      }
    }
    m_sets.looseWorkGeometry = std::ranges::any_of(m_sets.workGeometry, IsLooseWorkGeometry);
    return std::move(m_sets);
  }

 private:
  void ConsumeSketch(const ZObRef<WNxSketch>& sketch) {
    if (WNxSketchUtil::IsConsumedSketchPurgeable(sketch)) m_sets.consumed.Insert(sketch);
  }

  // Sketches go into consumed only, and only if they can be purged. Other consumed features also
  // go into m_doomed, so that the walk passes through them without filing them as dependents.
  void CollectConsumed() {
    WNxNodes features;
    for (const auto& node : ZObOfKind<WNxNode>(m_selection)) {
      if (const auto feature = ZObRef<WNxFeature>::DynamicCast(node)) {
        for (const auto& sketch : feature->GetSketches()) ConsumeSketch(sketch);
      } else if (const auto client = ZObRef<WNxClientFeature>::DynamicCast(node)) {
        const WNxNodes elements = client->GetConsumedNodes();
        for (const auto& sketch : ZObOfKind<WNxSketch>(elements)) ConsumeSketch(sketch);
      }
      for (const auto& child : WNxFeatureUtil::GetConsumedFeaturesRecursively(node)) {
        if (!child.IsKindOf<WNxSketch>()) features.push_back(child);
      }
    }
    m_sets.consumed.InsertAll(features);
    m_doomed.InsertAll(features);
  }

  /// Depth first, and without recursion: a history can be long.
  void WalkDependents() {
    WNxNodeSet visited;
    WNxNodes pending;
    // The stack returns its last entry first, hence the reverse order: for dependents A and B it
    // holds B, A, and A is walked first.
    const auto pushDependents = [&](const ZObRef<WNxNode>& node) {
      const WNxNodeSet dependents = WNxFragment::GetImmediateDependents(node, IsFollowed);
      pending.insert(pending.end(), dependents.Entries().rbegin(), dependents.Entries().rend());
    };
    std::ranges::for_each(m_doomed.Entries() | std::views::reverse, pushDependents);
    while (!pending.empty()) {
      const ZObRef<WNxNode> node = pending.back();
      pending.pop_back();
      // Inserting into visited keeps a node that is reached along two paths from being filed
      // twice, and ends cycles.
      if (!visited.Insert(node).second || !WNxBrowserUtil::IsAnyNodeAboveStopNode(node)) continue;
      // What Examine returns is pushed before the node's own dependents and so is popped after
      // them. A doomed node is not examined, but the walk still goes on to its dependents.
      if (!m_doomed.Contains(node)) std::ranges::reverse_copy(Examine(node), std::back_inserter(pending));
      pushDependents(node);
    }
  }

  /// Files a dependent, and answers what is to be walked after its own dependents.
  WNxNodes Examine(const ZObRef<WNxNode>& node) {
    if (const auto feature = ZObRef<WNxFeature>::DynamicCast(node)) AddFeature(feature);
    const auto sketch = ZObRef<WNxSketch>::DynamicCast(node);
    // A sketch that has features is left to AddFeature.
    if (sketch && sketch != m_editedSketch && sketch->GetFeatures().empty()) m_sets.dependents.Insert(sketch);

    const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(node);
    if (!geometry || !geometry->IsWorkGeometry() || geometry->IsGrounded() ||
        geometry->IsPatternOccurrenceWorkFeature()) {
      return {};
    }
    const auto home = geometry->GetSketch3d();
    // Work geometry inside another 3-D sketch is not filed itself; its sketch is, unless that is
    // doomed already.
    if (home && home != m_editedSketch) {
      if (!m_doomed.Contains(home)) m_sets.dependents.Insert(home);
      return {};
    }
    m_sets.workGeometry.Insert(geometry);
    return home ? WNxBrowserUtil::GetBrowserChildren(geometry) : WNxNodes();
  }

  void AddFeature(const ZObRef<WNxFeature>& feature) {
    const auto sketches = feature->GetSketches();
    // A feature without sketches is not filed, yet the walk continues through it.
    if (!sketches.empty()) m_sets.dependents.Insert(feature);
    for (const auto& sketch : sketches) {
      if (!sketch->IsConsumed() || sketch->IsConcealed() || sketch->IsFlagOn(WNxSketch::kDependentSketchFlag)) continue;
      const auto planar = ZObRef<WNxPlanarSketch>::DynamicCast(sketch);
      // A shared sketch stays when one of its features goes, unless it is planar and
      // IsCopiedURSketch holds.
      const bool goesAlong = !sketch->IsShared() || (planar && planar->IsCopiedURSketch());
      if (goesAlong && sketch != m_editedSketch) m_sets.dependents.Insert(sketch);
    }
  }

  const WNxNodeSet& m_selection;
  ZObRef<WNxSketch3d> m_editedSketch;
  /// The selection with the features that it consumes.
  WNxNodeSet m_doomed;
  KQxSketchUtil::DependentSets m_sets;
};

}  // namespace

KQxSketchUtil::DependentSets KQxSketchUtil::GetDependentSets(const WNxNodeSet& selection,
                                                             ZObRef<WNxSketch3d> editedSketch) {
  return DependentFinder(selection, editedSketch).Find();
}
