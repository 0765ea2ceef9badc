/*
 * Makes, draws, compares and converts the selections of work planes, axes and points. A target is
 * resolved to its geometry and component path, and Make then picks the class that fits the
 * geometry. The shared base does the drawing, targets, deletion rules and renaming, steered by a
 * constant Kind that each class hands to its constructor. The classes add representations for
 * measuring and modelling. Geometry is kept in component coordinates, scene nodes add a matrix of
 * their own, and ComponentXform leads from the component to the top document.
 */
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

#include "host/Browser/QLxEntry.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxBaseSolidCollector.h"
#include "host/Kernel/Parts/WNxDerivedCopier.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/KqSmPathUtil.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

namespace {

using Environment = ZPxSceneDoc::EEnvironment;

// All three object types share one factory, since Make tells them apart by casting.
const NZxSelectionGenerator generator{
    OZxDocument::kPart | OZxDocument::kAssembly | OZxDocument::kDrawing,
    {WNxPlane::kWorkPlaneObjectType, WNxLine3::kWorkAxisObjectType, WNxPoint3::kWorkPointObjectType},
    KQxWorkFeatureSelection::GenerateFromTarget};

ZPxSceneDoc* DocumentOf(const SmartPtr<KQxWorkFeatureProxy>& proxy) {
  return proxy ? ZPxSceneDoc::Of(proxy->GetComponent()) : nullptr;
}

/// Null unless the document is in that environment.
const KQxCommandCtx* ActiveContext(const ZPxSceneDoc& doc, Environment environment) {
  const KQxCommandCtx* const context = doc.GetCommandCtx(environment);
  return context && context->IsEnabled() ? context : nullptr;
}

/// What a derived part, or the data of an occurrence of a derived assembly, uses but did not copy is the user's. Of
/// axes and points only what a derived part uses, and only when they do not follow a source.
bool IsUsedByDerived(const ZObRef<WNxGeometry3>& geometry) {
  const bool linked = geometry->IsGeomFlagOn(WNxGeometry::kLinkedFlag);
  const WNxNodeSet users = WNxFragment::GetImmediateDependents(geometry);
  if (geometry.IsKindOf<WNxPlane>()) {
    // A linked plane counts as a copy when a derived copier made it. A linked plane without such a
    // maker still goes on to the test of its users.
    if (linked && WNxDerivedCopier::MakerOf(geometry)) return false;
    return std::ranges::any_of(users, [](const ZObRef<WNxNode>& user) {
      return user.IsKindOf<WNxDerivedPart>() || user.IsKindOf<WNxDerivedOccDataCollector>();
    });
  }
  // For axes and points the link alone decides. A linked axis used by a derived part gives false,
  // where a linked plane with no maker and the same user gives true.
  return !linked &&
         std::ranges::any_of(users, [](const ZObRef<WNxNode>& user) { return user.IsKindOf<WNxDerivedPart>(); });
}

// CanDelete refuses what this accepts. Having a collector as browser parent is not enough: use by
// a derived part, or a base solid collector directly after the geometry, takes it out of the
// collector's hands.
bool BelongsToCollector(const ZObRef<WNxGeometry3>& geometry) {
  return WNxBrowserUtil::GetBrowserCollectorParent(geometry) && !IsUsedByDerived(geometry) &&
         !WNxFragment::GetImmediateKindOfSuccessor<WNxBaseSolidCollector>(geometry);
}

// An occurrence of a plane or axis belongs to its pattern at once, but a point must also have a
// parent in the browser.
bool BelongsToPattern(const ZObRef<WNxGeometry3>& geometry) {
  return geometry->IsPatternOccurrenceWorkFeature() &&
         (!geometry.IsKindOf<WNxPoint3>() || WNxBrowserUtil::GetBrowserParent(geometry));
}

bool CanDeleteWorkGeometry(const ZPxSceneDoc& doc, const ZObRef<WNxGeometry3>& geometry,
                           const ZObRef<WNxSketch3d>& sketch) {
  const KQxCommandCtx* const context = ActiveContext(doc, Environment::kSketch3d);
  // Geometry of a 3D sketch can go just while that same sketch is being edited; being in another
  // 3D sketch does not count.
  if (!context || context->GetSketch3d() != sketch || geometry->IsUCSGeometry()) return false;
  if (const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry)) {
    // A point at the end of a curve must stay, as the curve would lose its end.
    if (std::ranges::any_of(point->GetCurveUses(), [&](const auto& curve) { return curve->EndsAt(point); }))
      return false;
  }
  // The search covers indirect dependents too, and a feature listed under this sketch in the
  // browser blocks the deletion.
  return std::ranges::none_of(WNxFragment::GetAllDependents(geometry), [&](const ZObRef<WNxNode>& dependent) {
    return dependent.IsKindOf<WNxFeature>() && WNxFeatureUtil::IsBrowserChild(dependent, sketch);
  });
}

template <class Selection, class Proxy>
SmartPtr<KQxWorkFeatureSelection> MakeIfKind(const ZObRef<WNxGeometry3>& feature, const GJxScenePath& path,
                                             const OgmPoint3d& pickPoint) {
  // A failed cast is the normal way to say that the geometry is of another kind, and lets Make try
  // its next candidate.
  const auto geometry = ZObRef<typename Proxy::Geometry>::DynamicCast(feature);
  if (!geometry) return nullptr;
  const auto component = ZObRef<WNxComponent>::DynamicCast(geometry->GetOwner());
  return MakeSmart<Selection>(MakeSmart<Proxy>(component, geometry), path, pickPoint);
}

/// The feature that a target names, by reference or, for one made in a light-weight scene, by its node id in the
/// component of the target's database once that is loaded.
ZObRef<WNxGeometry3> FeatureOf(const NZxPathedObject& target) {
  // Targets that carry a number have no referent to cast, so they take the lookup below; the rest
  // resolve directly.
  if (!dynamic_cast<const NZxIntIDObject*>(target.Object().Get()))
    return ZObRef<WNxGeometry3>::DynamicCast(target.Referent());
  return ZObRef<WNxGeometry3>::DynamicCast(KQxCachedGraphicsUtil::FindPassiveNode(target));
}

}  // namespace

void DrawHighlighted(const ZObRef<GJxDisplayList>& list, GJxGraphicsContext& context) {
  if (!list) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const GJxVisibilityPrimAttr visible(true, GJxPrimitiveAttr::kHighlightPriority);
  // The target's current line style is pinned at highlight priority, so that styles stored in the
  // list do not replace the one chosen for the highlight. Both scopes must last until the list is
  // drawn.
  const GJxLineStylePrimAttr lines(target.GetLineStyle(), GJxPrimitiveAttr::kHighlightPriority);
  const GJxPrimAttrScope showAll(visible, target, context.GetPrimAttrCtx());
  const GJxPrimAttrScope keepLines(lines, target, context.GetPrimAttrCtx());
  list->Draw(context);
}

OQxFACE MakeFaceOfBorder(const ZObRef<GJxDisplayList>& list, const OgmMatrix3d& toWorld) {
  if (!list) return {};
  std::vector<OgmPoint3d> corners;
  // Each side gives its start point alone, because its end is the start of the next side. Four
  // sides thus give four corners without repeats. This relies on the list holding its border lines
  // in order around the outline.
  for (const auto& side : list->GetItemsOfKind<GJxDisplayListLine>()) corners.push_back(toWorld * side->GetStartPt());

  // Has to be active before the first body is built, so that the temporary wire and sheet stay out
  // of the model's partition.
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  // A border that cannot be built or covered is answered with an empty face, not with a message to
  // the user.
  const HBxResultSuspendUserMessages quiet;
  OQxBODY wire, sheet;
  if (oqx::build_polygon(corners, wire).Failed() || oqx::cover_wires(wire, sheet).Failed()) return {};
  const std::vector<OQxFACE> faces = oqx::get_all_faces(sheet);
  return faces.empty() ? OQxFACE() : faces.front();
}

// DocumentOf reads the proxy in the base initialiser, which runs before m_proxy takes it over by
// move.
KQxWorkFeatureSelection::KQxWorkFeatureSelection(const Kind& kind, SmartPtr<KQxWorkFeatureProxy> proxy,
                                                 const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(DocumentOf(proxy), path, pickPoint), m_kind(kind), m_proxy(std::move(proxy)) {
  RenderUsingTwoPasses(kind.twoPasses);
}

KQxWorkFeatureSelection::KQxWorkFeatureSelection(const Kind& kind, SmartPtr<KQxWorkFeatureProxy> proxy,
                                                 const QLxAbsPath& browserPath)
    : VYxPartSelectionBase(DocumentOf(proxy), browserPath), m_kind(kind), m_proxy(std::move(proxy)) {
  RenderUsingTwoPasses(kind.twoPasses);
}

SmartPtr<KQxWorkFeatureSelection> KQxWorkFeatureSelection::Make(const ZObRef<WNxGeometry3>& feature,
                                                                const GJxScenePath& componentPath,
                                                                const OgmPoint3d& pickPoint) {
  if (!feature || !feature->IsWorkGeometry()) return nullptr;
  GJxScenePath path = componentPath;
  // A path that comes from picking may already end at the node. Pushing it twice would apply the
  // node's matrix twice, so the last entry is compared first.
  if (const auto node = SceneOf<KQxWorkGeometryNode>(feature); node && path.Top() != node) path.Push(node);
  // The candidates are tried in turn and the first that accepts the geometry wins. A work point,
  // for example, is turned down by the plane and axis makers before the third one takes it.
  for (const auto make :
       {MakeIfKind<KQxWorkplaneSelection, KQxWorkplaneProxy>, MakeIfKind<KQxWorkaxisSelection, KQxWorkaxisProxy>,
        MakeIfKind<KQxWorkpointSelection, KQxWorkpointProxy>}) {
    if (auto selection = make(feature, path, pickPoint)) return selection;
  }
  return nullptr;
}

SmartPtr<HBxSelection> KQxWorkFeatureSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto feature = FeatureOf(target);
  // A missing feature leaves the path empty, so the one test below covers both a lost feature and
  // a component that cannot be found.
  const GJxScenePath path = feature ? KqSmPathUtil::ComponentPathOf(target) : GJxScenePath();
  return path.IsEmpty() ? nullptr : Make(feature, path);
}

OgmMatrix3d KQxWorkFeatureSelection::ComponentXformOf(const GJxScenePath& path) {
  // By its type, since the node may be one of a light-weight scene.
  constexpr std::array kTypes{GJxSceneNode::kWorkplaneNode, GJxSceneNode::kWorkaxisNode, GJxSceneNode::kWorkpointNode};
  const bool atFeature = path.Top() && std::ranges::count(kTypes, path.Top()->NodeType()) > 0;
  // Trimming one node drops the feature's own matrix. For a path of root, component and work plane
  // node, the result is the transform of root and component; a path that ends at the component is
  // used whole.
  return GJxDataUtil::NetXformTrimN(path, atFeature ? 1 : 0);
}

// Geometry already is in component coordinates, so local space needs the identity.
OgmMatrix3d KQxWorkFeatureSelection::ComponentXform(KQxSpace space) const {
  return space == KQxSpace::kLocal ? OgmMatrix3d() : ComponentXformOf(GetSelectedPath());
}

ZObRef<WNxGeometry3> KQxWorkFeatureSelection::GetGeometry() const {
  const auto proxy = GetFeatureProxy();
  return proxy ? proxy->GetGeometry() : nullptr;
}

ZObRef<KQxWorkGeometryNode> KQxWorkFeatureSelection::GetSceneNode() const {
  return SceneOf<KQxWorkGeometryNode>(GetGeometry());
}

ZObRef<GJxDisplayList> KQxWorkFeatureSelection::GetDisplayListItem() const {
  const auto proxy = GetFeatureProxy();
  return proxy ? proxy->GetDisplayList() : nullptr;
}

// One that was made in the browser works out its scene path here.
const GJxScenePath& KQxWorkFeatureSelection::GetSelectedPath() const {
  // A selection made by picking has its scene path already, and falls back to it when no path is
  // found here.
  const auto* const path = HierPath<GJxScenePath>();
  return path ? *path : GetPath();
}

NZxPathedObject KQxWorkFeatureSelection::OnTarget() const {
  // One picked in a light-weight scene names the node that it stands for by number, so that it holds while the
  // component is not loaded.
  constexpr std::array<uint32_t, 3> kCachedKinds{561, 559, 560};
  if (std::ranges::any_of(kCachedKinds, [this](uint32_t kind) { return IsKindOf(kind); })) {
    const SmartPtr<GJxSelection> self(const_cast<KQxWorkFeatureSelection*>(this));
    // When no passive target can be made, the selection goes on to the ordinary target, which
    // names the geometry itself.
    if (NZxPathedObject passive = KQxCachedGraphicsUtil::GetPassiveNZxObject(self, m_kind.objectType);
        !passive.IsNull()) {
      return passive;
    }
  }
  return MakeTarget(ZOb::DatabaseOf(GetGeometry()), MakeSmart<WNxNZxObject>(GetGeometry(), m_kind.objectType));
}

bool KQxWorkFeatureSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = dynamic_cast<const KQxWorkFeatureSelection*>(&selection);
  // The other selection must be of this one's kind and stand for the same geometry before the base
  // comparison has its say.
  return other && other->IsKindOf(m_kind.selectionType) && other->GetGeometry() == GetGeometry() &&
         GJxSelection::IsEqual(selection);
}

// The rules run from general to particular: ownership by a collector, a pattern or an open sketch
// refuses first, then geometry of a 3D sketch gets its own test, and the rest must pass the checks
// on environment and document.
bool KQxWorkFeatureSelection::CanDelete() const {
  const ZObRef<WNxGeometry3> geometry = GetGeometry();
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(geometry);
  if (!geometry || !doc || BelongsToCollector(geometry) || !WNxBrowserUtil::IsAnyNodeAboveStopNode(geometry))
    return false;
  // TODO(WNx3DPrinterPlaneAttribute): nor a plane of the printer.
  if (BelongsToPattern(geometry) || ActiveContext(*doc, Environment::kSketch)) return false;
  // Has to come before the loop, which refuses whenever a 3D sketch is open, while this geometry
  // needs just that.
  if (const auto sketch = geometry->GetSketch3d()) return CanDeleteWorkGeometry(*doc, geometry, sketch);
  for (const Environment environment : {Environment::kSketch3d, Environment::kSurfaceRepair, Environment::kTSpline}) {
    if (ActiveContext(*doc, environment)) return false;
  }
  // A feature of a component inside an open assembly is refused, because its document is not the
  // active one. The folder test also keeps out base geometry and that of coordinate systems.
  return doc == QHxDocUtil::GetActiveServerDocument() && CanBeInUserFolder();
}

bool KQxWorkFeatureSelection::CanBeInUserFolder() const {
  return GetGeometry() && !GetGeometry()->IsBaseOrUCSGeometry() && !GetGeometry()->IsPlwnGeometry();
}

HBxResult KQxWorkFeatureSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameDesignNodeRequest>(GetGeometry(), name);
  return {};
}

// The node's box is preferred and the proxy's box serves when there is no scene. Neither gets the
// component's transform.
BBox KQxWorkFeatureSelection::GetBBoxInPartSpace() const {
  if (const auto node = GetSceneNode()) return node->BoxInComponent();
  return GetFeatureProxy() ? GetFeatureProxy()->BoundingBox() : BBox();
}

void KQxWorkFeatureSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  HWxDrawTarget& target = context.GetDrawTarget();
  // Without a colour of its own the selection passes a null target, and the default colour merely
  // fills the argument.
  const KQxSelectionColorSwitch color(m_renderColor ? &target : nullptr, m_renderColor.value_or(HWxColor()));
  if (const auto node = GetSceneNode()) {
    const KQxHighlightScope scope(context, *this, m_kind.highlight);
    // The display list is in the node's coordinates. Its points go through the node's matrix first
    // and then through the component's transform.
    target.SetModelingMatrix(ComponentXform() * node->Matrix());
    OnDraw(context, highlight);
  }
  // Inputs are drawn even if the feature itself has no node, since they are selections with
  // graphics of their own.
  if (!m_drawInput) return;
  const HWxStateScope state(target);
  const GJxGraphicsContext::StyleScope shaded(context, GJxRenderStyle::kShadedHighlight);
  const KQxSelectionColorSwitch inputColor(&target, CurrentColorScheme().GetSecondarySelectColor());
  target.SetDepthRange(0, 1);
  DrawDependencySelections(context);
}

void KQxWorkFeatureSelection::OnDraw(GJxGraphicsContext& context, bool) {
  DrawHighlighted(GetDisplayListItem(), context);
}

// The last value asks for two render passes, which planes and axes use and points do not.
const KQxWorkFeatureSelection::Kind KQxWorkplaneSelection::kKind{SelectionTypeID(), WNxPlane::kWorkPlaneObjectType,
                                                                 KQxHighlightType::kFace, true};

KQxWorkplaneSelection::KQxWorkplaneSelection(const SmartPtr<KQxWorkplaneProxy>& proxy, const GJxScenePath& path,
                                             const OgmPoint3d& pickPoint)
    : KQxWorkFeatureSelection(kKind, proxy, path, pickPoint) {
  KQxWorkplaneSelection::SetTypes();
  // Done whenever a selection is made, so the drawn label catches up with the browser's text by
  // the time the plane is highlighted.
  TranslateLabel(GetWorkplane());
}

KQxWorkplaneSelection::KQxWorkplaneSelection(const SmartPtr<KQxWorkplaneProxy>& proxy, const QLxAbsPath& browserPath)
    : KQxWorkFeatureSelection(kKind, proxy, browserPath) {
  KQxWorkplaneSelection::SetTypes();
  TranslateLabel(GetWorkplane());
}

// The browser entry is the source of the text. If the plane, its document, its entry or its node
// is missing, the label is left alone.
void KQxWorkplaneSelection::TranslateLabel(const ZObRef<WNxPlane>& plane) {
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(plane);
  const auto entry = doc && plane ? doc->GetEntryOf(plane) : nullptr;
  const auto node = SceneOf<KQxWorkplaneNode>(plane);
  if (!entry || !node) return;
  const std::u16string label = entry->Text();
  const auto text = ZObRef<GJxDisplayListText>::DynamicCast(node->GetDisplayList()->GetItem(KQxWorkplaneNode::kLabel));
  if (!text || text->GetString() == label) return;
  text->SetString(label);
  // The attribute keeps a label of its own and must change together with the text item.
  if (auto* const mark = text->FindAttribute<GJxWorkplaneLabelPrimAttr>()) mark->SetLabel(label);
}

std::unique_ptr<OgmEntity3d> KQxWorkplaneSelection::AllocOgmRep() const {
  return GetWorkplane() ? std::make_unique<OgmPlane>(GetWorkplane()->GetPlane()) : nullptr;
}

OQxFACE KQxWorkplaneSelection::MakeFace() const {
  const auto node = GetSceneNode();
  // The border is drawn in node coordinates, so both matrices are needed to put the face in world
  // space.
  return node ? MakeFaceOfBorder(node->GetDisplayList(), ComponentXform() * node->Matrix()) : OQxFACE();
}

// The face is part of a sheet body in the scratch partition, and that whole body is returned.
OQxBODY KQxWorkplaneSelection::MakeBody() const { return oqx::get_body(MakeFace()); }

const KQxWorkFeatureSelection::Kind KQxWorkaxisSelection::kKind{SelectionTypeID(), WNxLine3::kWorkAxisObjectType,
                                                                KQxHighlightType::kAxis, true};

KQxWorkaxisSelection::KQxWorkaxisSelection(const SmartPtr<KQxWorkaxisProxy>& proxy, const GJxScenePath& path,
                                           const OgmPoint3d& pickPoint)
    : KQxWorkFeatureSelection(kKind, proxy, path, pickPoint) {
  KQxWorkaxisSelection::SetTypes();
}

KQxWorkaxisSelection::KQxWorkaxisSelection(const SmartPtr<KQxWorkaxisProxy>& proxy, const QLxAbsPath& browserPath)
    : KQxWorkFeatureSelection(kKind, proxy, browserPath) {
  KQxWorkaxisSelection::SetTypes();
}

std::unique_ptr<OgmEntity3d> KQxWorkaxisSelection::AllocOgmRep() const {
  // This is the finite base segment in component coordinates, whereas MakeCurve returns the
  // unbounded line in the space asked for.
  return GetWorkaxis() ? std::make_unique<OgmLineSeg3d>(GetWorkaxis()->GetBaseLine3()) : nullptr;
}

std::unique_ptr<OgmCurve3d> KQxWorkaxisSelection::MakeCurve(ECurveSubType subType, KQxCurveExtent,
                                                            KQxSpace space) const {
  // The extent is ignored, and a request for another kind of curve gets null.
  if (subType != ECurveSubType::kWorkAxis || !GetWorkaxis()) return nullptr;
  return std::make_unique<OgmLine3d>(OgmLine3d::transformBy(ComponentXform(space), GetWorkaxis()->GetLine3()));
}

OQxBODY KQxWorkaxisSelection::MakeBody() const {
  const auto node = ZObRef<KQxWorkaxisNode>::DynamicCast(GetSceneNode());
  if (!GetWorkaxis()) return {};
  // The two sources differ in their coordinates. The drawn stretch is relative to the node and
  // needs its matrix as well, while the axis's own line is already in the component.
  OgmLineSeg3d stretch = node ? node->GetDisplayBoundary() : GetWorkaxis()->GetLine3();
  stretch.transformBy(node ? ComponentXform() * node->Matrix() : ComponentXform());
  return ConvertOgmCurve3dToOQxBODY(&stretch, OQxScratchPartition::GetScratchPartition());
}

void KQxWorkaxisSelection::DrawDirectionArrow(HWxDrawTarget& target) const {
  const auto node = GetSceneNode();
  if (!node) return;
  target.SetModelingMatrix(ComponentXform() * node->Matrix());
  // In node coordinates the axis runs along X through the origin. The arrow therefore sits where
  // that line ends within the node's box and points along positive X.
  DrawSelectionVectorGlyph(target, GetAxisExtent({}, OgmVector3d::kXAxis, node->BoundingBox()).endPoint(),
                           OgmVector3d::kXAxis);
}

void KQxWorkaxisSelection::OnDraw(GJxGraphicsContext& context, bool highlight) {
  KQxWorkFeatureSelection::OnDraw(context, highlight);
  // Decorations go on after the axis, within the highlight scope and matrix that Draw has set up.
  KQxSelDecoratorUtil::Decorate(*this, context);
}

const KQxWorkFeatureSelection::Kind KQxWorkpointSelection::kKind{SelectionTypeID(), WNxPoint3::kWorkPointObjectType,
                                                                 KQxHighlightType::kCommon, false};

KQxWorkpointSelection::KQxWorkpointSelection(const SmartPtr<KQxWorkpointProxy>& proxy, const GJxScenePath& path,
                                             const OgmPoint3d& pickPoint)
    : KQxWorkFeatureSelection(kKind, proxy, path, pickPoint) {
  KQxWorkpointSelection::SetTypes();
}

KQxWorkpointSelection::KQxWorkpointSelection(const SmartPtr<KQxWorkpointProxy>& proxy, const QLxAbsPath& browserPath)
    : KQxWorkFeatureSelection(kKind, proxy, browserPath) {
  KQxWorkpointSelection::SetTypes();
}

std::unique_ptr<OgmEntity3d> KQxWorkpointSelection::AllocOgmRep() const {
  return GetWorkpoint() ? std::make_unique<OgmPosition3d>(GetWorkpoint()->GetPoint()) : nullptr;
}

// Local space returns the stored point unchanged, and a missing work point gives a default point.
OgmPoint3d KQxWorkpointSelection::MakePoint(KQxSpace space) const {
  return GetWorkpoint() ? ComponentXform(space) * GetWorkpoint()->GetPoint() : OgmPoint3d();
}

OQxBODY KQxWorkpointSelection::MakeBody() const {
  // The sphere is a temporary body, so the scratch partition must be active before it is created.
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  return oqx::create_sphere(MakePoint(KQxSpace::kWorld));
}
