/*
 * Connects a sketch selection to the scene: it finds the node that shows the sketch, builds the
 * path from the component down to it, and hands out display items. A selection starts either from
 * a scene path, which the constructor extends to the sketch's node, or from a browser path, which
 * GetPath turns into a scene path on first need and stores. Hierarchy paths and component
 * transforms rely on GetPath for this. The functions in KQxSketchSelectionUtil take their items,
 * nodes and curves as arguments; they draw highlights, choose point items and work out radii,
 * middles and stretches of curves.
 */
#include "src/Scene/Selections/Sketches/KQxSketchSelectionBase.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxDerivedCollector.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/KqSmPathUtil.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Sketches/KQxGeoConstraintModelProxy.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Selections/Sketches/KQxSketchGroupSelection.h"

namespace {

constexpr double kMiddle = 0.5;

ZObRef<KVxSketchNodeBase> NodeOf(const ZObRef<WNxSketch>& sketch) {
  if (sketch.IsKindOf<WNxSketch3d>()) return SceneOf<K3xSketch3dNode>(sketch);
  return SceneOf<KVxSketchNode>(sketch);
}

// Appends the sketch's node only to a path that ends at a component. A path that already ends at a
// sketch node comes back unchanged, so the node is not added twice; so does one whose sketch has
// no node.
GJxScenePath LedToSketch(const GJxScenePath& path, const ZObRef<WNxSketch>& sketch) {
  const auto node = path.Top().IsKindOf<KQxComponentNode>() ? NodeOf(sketch) : nullptr;
  return node ? path + node : path;
}

ZObRef<GJxDisplayListItem> CurrentItem(const ZObRef<KVxSketchNodeBase>& node, const ZObRefBase& member) {
  if (!node) return nullptr;
  node->GetDisplayList();  // The node knows its items only once its list is up to date.
  return node->LookUp(member);
}

// A glyph whose model proxy is of another class is skipped, which lets HighlightBars pass in
// whatever textured items it collects. The glyph's partners light up with it, and null entries
// among them are passed over.
template <class Proxy>
void HighlightGlyph(GJxGraphicsContext& context, const GJxDisplayListMesh& glyph) {
  const auto* const proxy = glyph.GetModelProxy<Proxy>();
  if (!proxy) return;
  KQxUtil::HighlightConstraintBar(context, glyph);
  for (const auto& partner : KQxUtil::GetAssociatedMesh(proxy)) {
    if (partner) KQxUtil::HighlightConstraintBar(context, *partner);
  }
}

template <class Proxy>
bool IsGlyphOf(const GJxDisplayListMesh& glyph, const ZObRef<WNxGeometry>& geometry) {
  const auto* const proxy = glyph.GetModelProxy<Proxy>();
  return proxy && proxy->GetZObRef() &&
         std::ranges::count(WNxSketch::GetRelatedGeometries(proxy->GetZObRef()), geometry) > 0;
}

template <class Proxy>
void HighlightBars(GJxGraphicsContext& context, KVxSketchNodeBase& node, const ZObRef<WNxGeometry>& geometry) {
  // Fetched before LookUpGeometry, because the node knows its items only once its list is up to
  // date.
  const auto list = node.GetDisplayList();
  const auto ownBar = node.LookUpGeometry(geometry);
  for (const auto& glyph : CollectTexturePrimItems(list)) {
    // A glyph counts if it hangs on the geometry's own bar, or if its constraint relates to the
    // geometry while the glyph sits elsewhere. Without the test of ownBar, a glyph with no parent
    // would match a geometry with no bar.
    if ((ownBar && glyph->GetParent() == ownBar) || IsGlyphOf<Proxy>(*glyph, geometry))
      HighlightGlyph<Proxy>(context, *glyph);
  }
}

}  // namespace

// The base is initialized before m_sketch, so its arguments must use the parameter and not the
// member.
KQxSketchSelectionBase::KQxSketchSelectionBase(const ZObRef<WNxSketch>& sketch, const GJxScenePath& path,
                                               const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(ZPxSceneDoc::Of(sketch), LedToSketch(path, sketch), pickPoint), m_sketch(sketch) {}

KQxSketchSelectionBase::KQxSketchSelectionBase(const ZObRef<WNxSketch>& sketch, const QLxAbsPath& browserPath)
    : VYxPartSelectionBase(ZPxSceneDoc::Of(sketch), browserPath), m_sketch(sketch) {}

// Returns an empty path when the sketch is null, has no scene node, or the target has no component
// path. Callers rely on this as their one test for failure.
GJxScenePath KQxSketchSelectionBase::SketchPathOf(const NZxPathedObject& target, const ZObRef<WNxSketch>& sketch) {
  const auto node = sketch ? NodeOf(sketch) : nullptr;
  const GJxScenePath component = node ? KqSmPathUtil::ComponentPathOf(target) : GJxScenePath();
  return component.IsEmpty() ? component : component + node;
}

GJxScenePath KQxSketchSelectionBase::PathBelowComponent() const { return {NodeOf(m_sketch)}; }

// Stores the path although the method is const. If either half is invalid nothing is stored, so a
// later call tries again. The converted browser path is cut back to its last component, and
// PathBelowComponent supplies the rest.
const GJxScenePath& KQxSketchSelectionBase::GetPath() const {
  if (!GJxSelection::GetPath().IsValid() && BrowserPath().IsValid()) {
    const GJxScenePath component =
        GetStaticInterface<OZxAssemblyPathUtil>()->ToScenePath(BrowserPath()).UpToLast<KQxComponentNode>();
    const GJxScenePath below = PathBelowComponent();
    if (component.IsValid() && below.IsValid()) SetPath(component + below);
  }
  return GJxSelection::GetPath();
}

const HBxHierPath* KQxSketchSelectionBase::GetHierPath(const std::type_info& type) const {
  // The pointer refers to the path held by the selection itself, so it must not outlive it.
  if (type == typeid(GJxScenePath)) return GetPath().IsValid() ? &GetPath() : nullptr;
  const ZObRefBase subject = BrowserSubject();
  return subject.IsNull() ? nullptr : GetEitherPath(type, subject);
}

OgmMatrix3d KQxSketchSelectionBase::ComponentXform(KQxSpace space) const {
  if (space == KQxSpace::kLocal) return {};
  // A copy, so popping leaves the stored path whole. For component, sketch, rigid set instance,
  // the last two are popped and the component's transform remains.
  GJxScenePath path = GetPath();
  while (path.Top().IsKindOf<KVxSketchNodeBase>() || path.Top().IsKindOf<KVxRigidSetInstanceNode>()) path.Pop();
  return path.NetXform();
}

BBox KQxSketchSelectionBase::BoundingBox() const {
  const Item item = GetDlItem();
  // The item's box is in the coordinates of its node, hence the transform.
  return item ? item->BoundingBox().Transformed(NetXform()) : BBox();
}

KQxSketchSelectionBase::Item KQxSketchSelectionBase::ItemOf(const ZObRefBase& member) const {
  return CurrentItem(TopNode(), member);
}

KQxSketchSelectionBase::Item KQxSketchSelectionBase::WholeItem() const {
  // The sketch's own node is preferred; the top of the path serves only when that node cannot be
  // found.
  auto node = NodeOf(m_sketch);
  if (!node) node = TopNode();
  return node ? node->GetDisplayList() : nullptr;
}

void KQxSketchSelectionBase::ActivateComponent() const {
  const auto node = SceneOf<KQxComponentNode>(GetComponent());
  if (node && !node->IsActive()) node->Activate();
}

// Requires that the sketch lies above the stop node, has no features, belongs to the active
// document or active server document, and that no conflicting environment is enabled. `repaired`
// names the one collector whose surface repair does not stand in the way.
bool KQxSketchSelectionBase::IsSketchFreeToDelete(const ZObRefBase& repaired) const {
  using enum ZPxSceneDoc::EEnvironment;
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(m_sketch);
  if (!doc || !WNxBrowserUtil::IsAnyNodeAboveStopNode(m_sketch) || !m_sketch->GetFeatures().empty()) return false;
  if (doc != QHxDocUtil::GetActiveDocument() && doc != QHxDocUtil::GetActiveServerDocument()) return false;
  const auto isActive = [&](ZPxSceneDoc::EEnvironment kind) {
    const KQxCommandCtx* const context = doc->GetCommandCtx(kind);
    return context && context->IsEnabled();
  };
  if (std::ranges::any_of(std::array{kSketch, kSketch3d, kSolidEdit}, isActive)) return false;
  if (isActive(kSurfaceRepair)) {
    // The context cannot be null here, since isActive has just found it. A null `repaired` is
    // refused explicitly; otherwise it would equal a repair that has no collector.
    const auto edited = doc->GetCommandCtx(kSurfaceRepair)->GetIFOCollector();
    return !repaired.IsNull() && ZObRefBase(edited) == repaired;
  }
  return !isActive(kTSpline);
}

namespace KQxSketchSelectionUtil {

bool IsSketchUsedByDerivedPart(const ZObRef<WNxSketch>& sketch) {
  if (!sketch || sketch->IsFlagOn(WNxSketch::kDependentSketchFlag)) return false;
  // Only direct dependents are examined, so a derived part that uses the sketch through another
  // node does not count.
  const WNxNodeSet users = WNxFragment::GetImmediateDependents(sketch, WNxFeatureUtil::DependencyFilter);
  return std::ranges::any_of(users, [](const ZObRef<WNxNode>& user) { return user.IsKindOf<WNxDerivedPart>(); });
}

bool IsBeingEdited(const ZObRef<WNxSketch>& sketch) { return !KQxSketchUtil::SketchIsNotActive(sketch); }

HBxResult HandOutRename(const ZObRef<WNxNode>& node, const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) {
  request = MakeSmart<KQxRenameDesignNodeRequest>(node, name);
  return {};
}

HBxResult HandOutNoRequest(SmartPtr<ZPxChangeRequest>& request) {
  request = nullptr;
  return {};
}

// The scene path ends at the sketch's node, so the referent is passed along to identify the object
// within it. Without a scene path the result stays a default path.
QLxAbsPath BrowserPathOf(const NZxPathedObject& target, const ZObRef<WNxSketch>& sketch) {
  QLxAbsPath path;
  if (const GJxScenePath scenePath = KQxSketchSelectionBase::SketchPathOf(target, sketch); !scenePath.IsEmpty())
    VYxPartSelectionBase::BrowserPathFromScenePath(scenePath, path, target.Referent());
  return path;
}

void ShowThrough(HWxDrawTarget& target) {
  // A negative setting leaves the depth state alone, while zero already turns show-through on.
  // Depth writes are switched off too, so what is drawn this way does not hide later items.
  if (GJxDataUtil::GetSketchShowThrough() < 0) return;
  target.SetDepthFunction(HWxDrawTarget::kDepthAlways);
  target.EnableDepthModify(false);
  target.EnableDepthTest(false);
}

void DrawWithGlyphs(GJxGraphicsContext& context, const ZObRef<GJxDisplayListItem>& item) {
  if (!item) return;
  // The glyphs would come out as blots of the highlight colour: they are clear at first, and drawn afterwards.
  constexpr HWxColor kClear{1, 1, 1, 0};
  const auto glyphs = CollectTexturePrimItems(item);
  for (const auto& glyph : glyphs) glyph->AddColor(kClear);
  item->DrawInContext(context, context.GetPrimAttrCtx());
  for (const auto& glyph : glyphs) {
    // The clear colour has to go before the glyph is drawn again, or its zero alpha would still
    // apply.
    glyph->SetColors({});
    KQxUtil::HighlightConstraintBar(context, *glyph);
  }
}

// An item with its own line style is drawn one wider, say 3 instead of 2; without one it gets
// exactly plainWidth. MarkAttributes and PopAttributes enclose the override, so a return added
// between them would leave the item permanently widened.
void DrawElement(GJxGraphicsContext& context, const ZObRef<GJxDisplayListItem>& item, float plainWidth) {
  if (!item) return;
  const auto* const own = item->FindAttribute<GJxLineStylePrimAttr>();
  HWxLineStyle style = own ? own->GetLineStyle() : HWxLineStyle();
  style.SetWidth(own ? style.GetWidth() + 1 : plainWidth);
  item->MarkAttributes();
  item->Attributes().PushNew<GJxLineStylePrimAttr>(style, GJxPrimitiveAttr::kOverridePriority);
  item->DrawInContext(context, context.GetPrimAttrCtx());
  item->PopAttributes();
}

// The two kinds of sketch node carry different constraint proxies, so the node's class selects
// which proxy to look for.
void HighlightBarsOf(GJxGraphicsContext& context, const ZObRef<KVxSketchNodeBase>& node,
                     const ZObRef<WNxGeometry>& geometry) {
  if (!node || !geometry) return;
  if (node.IsKindOf<K3xSketch3dNode>()) return HighlightBars<KQxGeoConstraint3ModelProxy>(context, *node, geometry);
  HighlightBars<KQxGeoConstraintModelProxy>(context, *node, geometry);
}

// Prefers the coincident dot over the point's own item, except for a centre mark picked off its
// middle. With a box of 3 by 4 the diagonal is 5 and the limit 0.75: a pick 0.5 from the centre
// gives the dot, one at 0.75 the mark. The pick point must be in the node's coordinates, like the
// box.
ZObRef<GJxDisplayListItem> PointItem(const ZObRef<KVxSketchNodeBase>& node, const ZObRef<WNxGeometry>& point,
                                     bool isCenterMark, const OgmPoint3d& pickPoint) {
  const auto item = CurrentItem(node, point);
  const auto dot = node ? node->LookUpCoincidentDot(point) : nullptr;
  if (!dot) return item;
  // A centre mark picked well away from its middle stands for itself, not for the dot on it.
  if (isCenterMark && item) {
    const BBox box = item->BoundingBox();
    if (pickPoint.distanceTo(box.Center()) >= 0.15 * std::sqrt(box.DiagonalLengthSquared())) return item;
  }
  return dot;
}

// A closed curve yields the whole diameter. On a circle of radius 5 about the origin, a pick at
// (8, 0) gives the rim (5, 0) and a segment from (-5, 0); an open arc starts at the centre
// instead. A curve that is no OgmArc3d gives a segment of zero length.
OgmLineSeg3d RadiusThrough(const OgmCurve3d& curve, const OgmPoint3d& pickPoint) {
  const OgmPoint3d rim = curve.closestPointTo(pickPoint);
  const auto* const arc = curve.as<OgmArc3d>();
  const OgmPoint3d center = arc ? arc->center() : rim;
  return {curve.isClosed() ? center + (center - rim) : center, rim};
}

void DrawRadius(HWxDrawTarget& target, const OgmCurve3d& curve, const OgmPoint3d& pickPoint) {
  if (!curve.as<OgmCircArc3d>()) return;
  const OgmLineSeg3d radius = RadiusThrough(curve, pickPoint);
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle());
  target.DrawLine(radius.startPoint(), radius.endPoint());
}

// The middle is taken in the parameter, which need not be halfway along the length. Closed and
// unbounded curves have none.
std::optional<OgmPoint3d> MiddleOf(const OgmCurve3d& curve) {
  if (curve.isClosed() || !curve.getInterval().isBounded()) return std::nullopt;
  return curve.evalPoint(curve.getInterval().at(kMiddle));
}

// The snap distance is a fraction of the interval, not a length. On [2, 6], parameter 3.98 gives
// 0.495 and snaps to 0.5, while 3 gives 0.25. Results are not clamped, so parameter 7 would give
// 1.25. Unbounded or very short intervals return 0, which also avoids dividing by almost nothing.
double SnappedFraction(const OgmCurve3d& curve, const OgmPoint3d& point) {
  constexpr double kShortestInterval = 1e-6;
  constexpr double kSnapDistance = 0.01;
  const OgmInterval interval = curve.getInterval();
  if (!interval.isBounded() || interval.length() < kShortestInterval) return 0;
  const double fraction = (curve.paramOf(point) - interval.lowerBound()) / interval.length();
  for (const double snap : {0.0, 1.0, kMiddle}) {
    if (std::abs(fraction - snap) < kSnapDistance) return snap;
  }
  return fraction;
}

// Exact comparison works because SnappedFraction returns these very constants when it snaps. Its 0
// for an unbounded curve therefore counts as a snap too.
bool IsSnapFraction(double fraction) { return fraction == 0 || fraction == 1 || fraction == kMiddle; }

std::optional<OgmInterval> StretchBetween(const OgmCurve3d& curve, const OgmPoint3d& start, const OgmPoint3d& end) {
  constexpr double kSameParameter = 1e-8;
  // The braces matter: this form of minmax returns values, while the two-argument form would
  // return references to temporaries that are already gone. Sorting makes the order of the points
  // irrelevant, so parameters 5 and 2 give [2, 5].
  const auto [from, to] = std::minmax({curve.paramOf(start), curve.paramOf(end)});
  if (to - from >= kSameParameter) return OgmInterval(from, to);
  // Coinciding points mean the full turn on a closed curve and no stretch at all on an open one.
  return curve.isClosed() ? std::optional(curve.getInterval()) : std::nullopt;
}

// Only a linear curve with extent kFull is replaced, by the infinite line through it; others, and
// null, are handed back as they came. `line` points into `curve`, which is moved from only in the
// branch that does not use `line`.
std::unique_ptr<OgmCurve3d> Extended(std::unique_ptr<OgmCurve3d> curve, KQxCurveExtent extent) {
  const auto* const line = curve && extent == KQxCurveExtent::kFull ? curve->as<OgmLinearEnt3d>() : nullptr;
  return line ? std::make_unique<OgmLine3d>(line->getLine()) : std::move(curve);
}

}  // namespace KQxSketchSelectionUtil
