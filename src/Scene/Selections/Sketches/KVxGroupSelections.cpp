/*
 * Creates, compares and draws selections that cover several sketch objects at once: equation
 * curves, projected cut edges, patterns, fragments, loop projections and block instances. Groups
 * are regenerated from a target through either a scene path or a browser path, and draw by passing
 * over their member geometries. A block instance selection keeps two paths: m_instances runs from
 * the outermost sketch and serves scene and browser lookups, while m_relative may start at the
 * active sketch and serves identity and targets. Its browser path is worked out on first request.
 */
#include "src/Scene/Selections/Sketches/KVxGroupSelections.h"

#include "host/Browser/QLxEntry.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Selection/WNxNZxSketchOccPathObject.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

namespace {

constexpr uint32_t kModels = OZxDocument::kPart | OZxDocument::kAssembly;
const NZxSelectionGenerator cutEdges{
    kModels, {WNxProjectCutEdges::kObjectType}, KVxProjectCutEdgesSelection::GenerateFromTarget};
const NZxSelectionGenerator patterns{kModels,
                                     {WNx2dRectPattern::kObjectType, WNx2dCircularPattern::kObjectType},
                                     KVxSketchPatternSelection::GenerateFromTarget};

// For groups that are known by their browser entry rather than by a scene node. A referent of
// another type, or one without a valid browser path, gives no selection.
template <class Selection, class Object>
SmartPtr<HBxSelection> RegenerateInBrowser(const NZxPathedObject& target) {
  const auto object = ZObRef<Object>::DynamicCast(target.Referent());
  const QLxAbsPath path = object ? KQxSketchSelectionUtil::BrowserPathOf(target, object->GetSketch()) : QLxAbsPath();
  return path.IsValid() ? MakeSmart<Selection>(object, path) : nullptr;
}

// Tells whether a pattern dimension ties the geometry to an existing pattern, which makes the
// deletion checks below refuse. Geometry outside a sketch counts as free.
bool IsInPattern(const ZObRef<WNxGeometry>& geometry) {
  return geometry->GetSketch() &&
         std::ranges::any_of(geometry->GetSketch()->GetRelatedConstraints<WNxPatternDim2>(geometry),
                             [](const auto& step) { return static_cast<bool>(step->GetPattern()); });
}

GJxScenePath NodesOf(const WNxSketchOccPath& instances) {
  return KQxSketchUtil::GetScenePathFromSketchInstaceOccPath(instances, KQxSketchUtil::From::kSketch);
}

GJxScenePath ComponentPath(const WNxOccurrencePath& occurrence, const ZObRef<WNxPlanarSketch>& sketch) {
  // An empty occurrence means the sketch's own document is the top level, so its scene root is the
  // whole path. A sketch without a scene document gives an empty path.
  if (!occurrence.empty()) return GetStaticInterface<OZxAssemblyPathUtil>()->ToScenePath(occurrence);
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(sketch);
  return doc ? GJxScenePath{doc->GetSceneRoot()} : GJxScenePath();
}

}  // namespace

SmartPtr<HBxSelection> KVxEquationCurve2Selection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto curve = ZObRef<WNxEquationCurve2>::DynamicCast(target.Referent());
  const GJxScenePath path = curve ? SketchPathOf(target, curve->GetSketch()) : GJxScenePath();
  return path.IsEmpty() ? nullptr : MakeSmart<KVxEquationCurve2Selection>(curve, path);
}

bool KVxEquationCurve2Selection::CanDelete() const {
  // The group is tested first because its geometries are read last. One member that belongs to a
  // pattern is enough to block deletion.
  return Group() && KQxNamedSketchGroupSelection::CanDelete() &&
         std::ranges::none_of(Group()->GetGeometries(), IsInPattern);
}

void KVxEquationCurve2Selection::OnDraw(GJxGraphicsContext& context, bool) {
  if (Group()) DrawMembers(context, Group()->GetGeometries(), kPlainElementWidth);
}

SmartPtr<HBxSelection> KVxProjectCutEdgesSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return RegenerateInBrowser<KVxProjectCutEdgesSelection, WNxProjectCutEdges>(target);
}

void KVxProjectCutEdgesSelection::OnDraw(GJxGraphicsContext& context, bool) {
  if (!Group()) return;
  const HWxStateScope state(context.GetDrawTarget());
  UseMarkDepth(context.GetDrawTarget());
  DrawMembers(context, Group()->GetGeometries(), kPlainElementWidth);
}

SmartPtr<HBxSelection> KVxSketchPatternSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return RegenerateInBrowser<KVxSketchPatternSelection, WNx2dSketchPattern>(target);
}

void KVxSketchPatternSelection::OnDraw(GJxGraphicsContext& context, bool highlight) {
  if (!Group() || !TopNode()) return;
  const HWxStateScope state(context.GetDrawTarget());
  UseMarkDepth(context.GetDrawTarget());
  for (const auto& member : Group()->GetGeometries()) {
    // A block instance has no single display item to draw here, so it is drawn through its scene
    // node, on a path extended from this selection's. Other members are drawn from their display
    // items.
    if (member.IsKindOf<WNxRigidSetInstance2>()) {
      DrawInstance(context, highlight, GetPath() + SceneOf<KVxRigidSetInstanceNode>(member));
    } else {
      KQxSketchSelectionUtil::DrawElement(context, ItemOf(member), kPlainElementWidth);
    }
  }
  // Called while the scope above is still open, so the boundary is drawn at mark depth too.
  DrawBoundary(context.GetDrawTarget());
}

// Needs a group, which OnDraw has already checked. The traversal curves are drawn under the
// component matrix, unlike the members, and a pattern without a boundary profile adds nothing.
void KVxSketchPatternSelection::DrawBoundary(HWxDrawTarget& target) const {
  const auto& boundary = Group()->GetBoundaryProfile();
  if (!boundary) return;
  const HWxStateScope state(target, ComponentXform());
  for (const auto& loop : boundary->GetLoops()) {
    for (const auto& traversal : loop->GetTraversals<WNxCurve2Traversal>()) {
      if (const auto curve = traversal->AllocOgmCurve3d()) target.DrawCurve(*curve);
    }
  }
}

void KVxSketchFragmentSelection::OnDraw(GJxGraphicsContext& context, bool) {
  if (Group()) DrawMembers(context, Group()->GetGeometries(), KQxHighlightUtil::ThickLineStyle().GetWidth());
}

bool KVxLoopProjectionSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = SelectionCast<KVxLoopProjectionSelection>(&selection);
  if (!other) return false;
  // With a valid scene path, the path and the loop decide and the browser is not consulted.
  if (GetPath().IsValid()) return GJxSelection::IsEqual(selection) && other->m_loop == m_loop;
  const auto* const otherEntries = other->HierPath<QLxAbsPath>();
  // Without a scene path, both sides need a browser path. Two selections that have neither are
  // therefore not equal.
  return BrowserPath().IsValid() && otherEntries && *otherEntries == BrowserPath();
}

bool KVxLoopProjectionSelection::CanDelete() const {
  // Deletion needs a loop, a sketch that is open for editing, and no member that belongs to a
  // pattern.
  return m_loop && KQxSketchSelectionUtil::IsBeingEdited(StoredSketch()) &&
         std::ranges::none_of(m_loop->GetAllGeometries(), IsInPattern);
}

HBxResult KVxLoopProjectionSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  // Renaming works only through a browser entry. Otherwise a default result is returned and
  // `request` is left untouched.
  return HierPath<QLxAbsPath>() ? KQxSketchSelectionUtil::HandOutRename(m_loop, name, request) : HBxResult();
}

void KVxLoopProjectionSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  if (!m_loop) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, ComponentXform());
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle());
  for (const auto& source : m_loop->GetSources()) {
    // Sources that are missing or are not curves are passed over. The rest are drawn under the
    // component matrix.
    if (const auto* const edge = source ? source->as<OgmCurve3d>() : nullptr) target.DrawCurve(*edge);
  }
  // The projected curves lie in sketch coordinates, so the matrix must change before OnDraw, which
  // sets none itself.
  target.SetModelingMatrix(NetXform());
  OnDraw(context, highlight);
}

void KVxLoopProjectionSelection::OnDraw(GJxGraphicsContext& context, bool) {
  if (!m_loop) return;
  // A fresh attribute context is passed in place of the current one, so the items do not take on
  // attributes gathered there.
  GJxPrimAttrCtx asDisplayed;
  for (const auto& geometry : m_loop->GetAllGeometries()) {
    if (const Item item = ItemOf(geometry)) item->Draw(context, asDisplayed);
  }
}

KQxSketchRigidSetInstSelection::KQxSketchRigidSetInstSelection(const Sketch& sketch, const QLxAbsPath& browserPath)
    : KVxSketchGeomSelection(sketch, browserPath), m_entries(browserPath) {
  // Entries whose subject is not a block instance convert to null, and Enter ignores them.
  for (const auto& entry : browserPath.RelPath()) Enter(ZObRef<WNxRigidSetInstance2>::DynamicCast(entry->Subject()));
}

KQxSketchRigidSetInstSelection::KQxSketchRigidSetInstSelection(const Sketch& sketch, const GJxScenePath& path,
                                                               const OgmPoint3d& pickPoint)
    : KVxSketchGeomSelection(sketch, {}, path, pickPoint) {
  for (const auto& node : ZObOfKind<KVxRigidSetInstanceNode>(path.GetStack())) Enter(node->GetLogical());
}

KQxSketchRigidSetInstSelection::KQxSketchRigidSetInstSelection(const WNxOccurrencePath& occurrence,
                                                               const WNxSketchOccPath& instances)
    : KVxSketchGeomSelection(instances.GetSketch(), {},
                             ComponentPath(occurrence, instances.GetSketch()) + NodesOf(instances), {}),
      m_instances(instances),
      m_relative(instances) {}

// Adds the next inner instance to both paths, so calls must go from the outermost inward. For
// instances A, B and C, where the sketch that holds C is active, m_instances becomes A, B, C but
// m_relative only C. The reset comes before the append, so the instance lying directly in the
// active sketch is kept.
void KQxSketchRigidSetInstSelection::Enter(const ZObRef<WNxRigidSetInstance2>& instance) {
  if (!instance) return;
  if (instance->GetSketch() && instance->GetSketch()->IsActive()) m_relative = {};
  m_relative.Append(instance);
  m_instances.Append(instance);
}

SmartPtr<HBxSelection> KQxSketchRigidSetInstSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto instance = ZObRef<WNxRigidSetInstance2>::DynamicCast(target.Referent());
  WNxSketchOccPath instances = OccurrenceOf(target).GetSketchOccPath();
  // A target without an occurrence path names an instance directly in its sketch, so that instance
  // alone forms the path.
  if (instances.IsEmpty()) instances.Append(instance);
  if (!WNxSketchOccGeom(instances, instance)) return nullptr;
  const GJxScenePath sketch = SketchPathOf(target, instances.GetSketch());
  if (sketch.IsEmpty()) return nullptr;
  return MakeSmart<KQxSketchRigidSetInstSelection>(
      GetStaticInterface<OZxAssemblyPathUtil>()->ToOccurrencePath(sketch.Trimmed(1)), instances);
}

// The last entry is the innermost instance, the one this selection stands for.
ZObRef<WNxGeometry2> KQxSketchRigidSetInstSelection::GetGeometry() const {
  return m_relative.IsEmpty() ? nullptr : m_relative.Instances().back();
}

void KQxSketchRigidSetInstSelection::SetSelectedInstanceGeom(const WNxSketchOccGeom& geometry) {
  m_singledOut = {};
  if (!geometry) return;
  const auto block = ZObRef<WNxSketchRigidSetDef>::DynamicCast(geometry.GetGeometry()->GetSketch());
  // Picking the insertion point of a block counts as picking the instance itself, so nothing is
  // singled out.
  if (block && block->GetInsertPoint() == geometry.GetGeometry()) return;

  const auto& given = geometry.GetSketchOccPath().Instances();
  const auto selected = std::ranges::find_if(given, [&](const auto& instance) { return instance == GetGeometry(); });
  WNxSketchOccPath instances = m_relative;
  // Only the instances below this one are added to m_relative. If this is A, given paths of A, B
  // and of just B both end as A, B, because a path that does not mention this instance is taken to
  // start inside it.
  for (auto inner = selected == given.end() ? given.begin() : selected + 1; inner != given.end(); ++inner)
    instances.Append(*inner);
  m_singledOut = {instances, geometry.GetGeometry()};
}

GJxScenePath KQxSketchRigidSetInstSelection::PathBelowComponent() const { return NodesOf(m_instances); }

// Fills m_entries on the first request, even though the method is const; a path from the browser
// constructor is used as it is. The pointer refers to a member, so it is good only while the
// selection lives.
const HBxHierPath* KQxSketchRigidSetInstSelection::GetHierPath(const std::type_info& type) const {
  if (type != typeid(QLxAbsPath)) return KVxSketchGeomSelection::GetHierPath(type);
  if (!m_entries.IsValid() && !m_instances.IsEmpty()) {
    // The outermost instance has its line under the sketch's, and each of the others under the one before it.
    const auto& instances = m_instances.Instances();
    // NodesOf counts the sketch's node as well as one per instance. For two instances it gives 3,
    // so trimming 2 leaves the path ending at the sketch.
    BrowserPathFromScenePath(GetPath().Trimmed(NodesOf(m_instances).Size() - 1), m_entries, instances.front());
    for (size_t i = 1; i < instances.size() && m_entries.IsValid(); ++i) {
      // The children are asked for anew at each level, because Push below moves m_entries one
      // level down.
      const QLxEntries lines = m_entries.Entry()->Children(QLxContext(m_entries));
      const auto line =
          std::ranges::find_if(lines, [&](const auto& entry) { return entry->Subject() == instances[i]; });
      if (line != lines.end()) m_entries.Push(*line);
    }
  }
  return m_entries.IsValid() ? &m_entries : nullptr;
}

NZxPathedObject KQxSketchRigidSetInstSelection::OnTarget() const {
  const auto instance = GetGeometry();
  if (!instance) return {};
  // The target carries the relative path, so it is addressed from the sketch where that path
  // starts.
  return MakeTarget(ZOb::DatabaseOf(instance),
                    MakeSmart<WNxNZxSketchOccPathObject>(instance, m_relative, WNxRigidSetInstance2::kObjectType));
}

HBxResult KQxSketchRigidSetInstSelection::Rename(const std::u16string& name,
                                                 SmartPtr<ZPxChangeRequest>& request) const {
  return KQxSketchSelectionUtil::HandOutRename(GetGeometry(), name, request);
}

bool KQxSketchRigidSetInstSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = SelectionCast<KQxSketchRigidSetInstSelection>(&selection);
  // The relative path is compared too, because the same instance can be selected with a different
  // active sketch. The singled-out geometry is not part of the comparison.
  return other && KVxSketchGeomSelection::IsEqual(selection) && other->m_relative == m_relative;
}

GJxSelection::EClass KQxSketchRigidSetInstSelection::Classify() const {
  // A singled-out point makes the whole selection act as a point; without one, or with other
  // geometry, it counts as a vector.
  return WNxIPoint2(m_singledOut) ? EClass::kPoint : EClass::kVector;
}

void KQxSketchRigidSetInstSelection::OnDraw(GJxGraphicsContext& context, bool highlight) {
  DrawInstance(context, highlight, GetPath());
  const WNxIPoint2 point(m_singledOut);
  if (!point) return;
  // The point answers in the sketch where the relative path starts.
  const GJxScenePath start = GetPath().Trimmed(NodesOf(m_relative).Size() - 1);
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, start.NetXform());
  // With the depth test off, geometry in front cannot hide the marker. Depth is still written, so
  // later depth-tested drawing respects it.
  target.EnableDepthTest(false);
  target.EnableDepthModify(true);
  KQxHighlightUtil::DrawMarker(context, To3d(point.GetPosition()), GJxMarkerStyle::kFilledSquare);
}
