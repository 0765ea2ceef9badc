/*
 * Keeps each member of a sketch in two places that must agree: an ordered list, and a graph edge
 * from the sketch to the member. Adding goes through `Enlist`, which makes the edge first and the
 * list entry after it. Removal deletes the member as a node, and `OnUnlinked` then drops its list
 * entry and solver status. `FollowsOn` tests the edge, so that a sketch acts only on constraints
 * of its own.
 */
#include "host/Kernel/Sketch/WNxSketch.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Sketch/OZxSketchDimensionStates.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Kernel/Sketch/WNxProfile.h"

ZOB_DEFINE(WNxSketch);

// Geometry knows its sketch from `AddGeometry`; any other member is traced through the nodes that
// depend on it.
ZObRef<WNxSketch> WNxSketch::Of(ZObRef<WNxNode> member) {
  if (const auto geometry = ZObRef<WNxGeometry>::DynamicCast(member)) return geometry->GetSketch();
  return WNxFragment::GetImmediateKindOfSuccessor<WNxSketch>(member);
}

HBxResult WNxSketch::AddGeometry(ZObRef<WNxGeometry> geometry) {
  HBX_TRY(Enlist(m_geometries, geometry));
  // `Enlist` also succeeds for null, so the test is still needed here. Refused geometry never gets
  // this far and keeps the sketch it had.
  if (geometry) geometry->SetSketch(this);
  return {};
}

HBxResult WNxSketch::AddConstraint(ZObRef<WNxConstraint> constraint) {
  HBX_TRY(Enlist(m_constraints, constraint));
  // A dimension is drawn from a state that the drawing library keeps on it.
  const auto* const states = GetStaticInterface<OZxSketchDimensionStates>();
  // Without the drawing library the constraint still counts as added, only without a state.
  if (!states) return {};
  if (const auto dimension = ZObRef<WNxDimension2>::DynamicCast(constraint)) states->AttachState(dimension);
  if (const auto dimension = ZObRef<WNxDimension3>::DynamicCast(constraint)) states->AttachState(dimension);
  return {};
}

void WNxSketch::RemoveConstraint(ZObRef<WNxConstraint> constraint) {
  if (!constraint || !FollowsOn(*constraint)) return;
  // `m_constraints` is not touched here, because `OnUnlinked` takes the entry out.
  WNxFeatureUtil::DeleteNodes({constraint}, false);
  MarkEdited();
}

WNxGeometries WNxSketch::GetRelatedGeometries(ZObRef<WNxConstraint> constraint) {
  return constraint ? ZObOfKind<WNxGeometry>(constraint->Inputs()) : WNxGeometries();
}

void WNxSketch::ConvertRefGeomToSketchGeom(const WNxGeometries& geometries) {
  WNxNodeSet kept;
  WNxNodeSet links;
  kept.InsertAll(geometries);
  for (const auto& geometry : geometries) {
    if (!geometry->IsReference()) continue;
    geometry->UnsetGeomFlag(WNxGeometry::kReferenceFlag | WNxGeometry::kLinkedFlag | WNxGeometry::kSourceLostFlag |
                            WNxGeometry::kSourceUnreachableFlag);
    geometry->MarkEdited();
    // A link that also drives other geometry stays for that.
    if (const auto link = geometry->GetDefiningConstraint()) {
      geometry->RemoveDependency(link);
      // This has to follow the removal, since until then the geometry itself still hangs on the
      // link. When two converted curves share a link, the first pass leaves it in use and the
      // second collects it.
      if (link->IsSinker()) links.Insert(link);
    }
  }
  WNxFeatureUtil::DisconnectNodes(links, kept);
}

WNxSketch::SolutionStatus WNxSketch::GetGeometryStatus(ZObRef<WNxGeometry> geometry) const {
  // A recorded status wins over the flags, even for fixed geometry. Null geometry without one
  // comes out as under-constrained.
  if (const SolutionStatus* status = m_statuses.Find(geometry)) return *status;
  const bool isHeld = geometry && (geometry->IsFixed() || geometry->IsReference());
  return isHeld ? SolutionStatus::kFixed : SolutionStatus::kUnderConstrained;
}

void WNxSketch::SetActive(bool active) {
  m_active = active;
  ZObNotifier::NotifyOf(ZObEvent(this, kChangedEvent));
}

WNxNodes WNxSketch::GetFeatures() const {
  WNxNodeSet features;
  // The path runs from the sketch to its traversers, to their outputs, and to what depends on
  // those. The set lists a feature once although it may use several outputs.
  for (const auto& traverser : ZObOfKind<WNxSketchGeomTraverser>(Dependents())) {
    for (const auto& wires : traverser->Outputs()) features.InsertAll(WNxFragment::GetImmediateDependents(wires));
  }
  return features.Entries();
}

bool WNxSketch::IsConsumed() const {
  const auto parent = WNxBrowserUtil::GetBrowserParent(this);
  return parent && !parent.IsKindOf<WNxBrowserCollector>();
}

HBxResult WNxSketch::Compute(WNxComputeContext&) {
  // TODO(WNxSketch::SolveMinimum): unless updates are deferred, move the geometry to satisfy the constraints.
  ZObNotifier::NotifyOf(ZObEvent(this, kChangedEvent));
  return {};
}

bool WNxSketch::Needs(const WNxNode& dependency) const {
  return !dependency.IsConstraint() && !dependency.IsKindOf<WNxGeometry>() &&
         !m_ornaments.Contains(ZObRefBase(&dependency));
}

void WNxSketch::OnUnlinked(const WNxNode& other) {
  const ZObRef<WNxNode> member = &other;
  if (!m_ornaments.Remove(member)) other.IsConstraint() ? m_constraints.Remove(member) : m_geometries.Remove(member);
  m_statuses.Erase(member);
}

// The members go first, while the sketch can still tell them from its placement. Their parameters go with them.
void WNxSketch::OnDelete() {
  // Work from a copy, because `OnUnlinked` shrinks the three lists as the members go.
  WNxNodeSet members;
  members.InsertAll(m_geometries);
  members.InsertAll(m_ornaments);
  members.InsertAll(m_constraints);
  WNxFeatureUtil::DeleteNodes(members, false);
  WNxState::OnDelete();
}

bool WNxSketch::FollowsOn(const WNxNode& node) const {
  // True does not prove that the node is listed: a fresh clone has the edge before its entry,
  // which is why `Enlist` checks both.
  return std::ranges::count(node.Dependents(), ZObRef<WNxNode>(this)) > 0;
}

WNxConstraints WNxSketch::ConstraintsOn(ZObRef<WNxGeometry> geometry) const {
  WNxConstraints constraints = WNxFragment::GetImmediateKindOfSuccessors<WNxConstraint>(geometry);
  // Geometry can also be an operand of constraints outside this sketch; those are dropped.
  std::erase_if(constraints, [&](const auto& constraint) { return !FollowsOn(*constraint); });
  std::ranges::sort(constraints, {}, [](const auto& constraint) { return constraint->GetNodeId(); });
  return constraints;
}
