/*
 * Implements the selections in planar sketches: it turns a stored target back into a selection,
 * resolves geometry inside nested blocks, and draws, measures and compares the result. The scene
 * path is the state they share: a constructor leads it on through instance and definition nodes,
 * and the sketch, the occurrence path, the boxes and the block highlights are read back from it.
 * Drawing runs from `Draw` through the virtual `OnDraw` to `DrawItem`, and `DrawInstance` recurses
 * through blocks. Whether the sketch lies in a drawing, and whether it is being edited, decides
 * depth, colours and which targets are accepted.
 */
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"

#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Drawing/Styles/WNxObjectStyleAttribute.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Framework/OZxObjectStyleSupport.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Selection/WNxNZxSketchOccPathObject.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/DisplayLists/KQxBaseStateDimensionItem.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Utility/HBxScope.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"
#include "src/Main/Sketch/KQxConstraintPair.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Main/Sketch/KVxSketchNodeEx.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"

namespace {

using Sketch = KVxSketchSelection::Sketch;

// The two ranges must not overlap: highlights end at 0.05 and marks begin at 0.051, so a mark
// stays behind a highlight wherever each falls in its own range.
constexpr HWxDepthRange kDrawingHighlightDepth{0, 0.05};
constexpr HWxDepthRange kDrawingMarkDepth{0.051, 0.2};
constexpr NZx::ObjectTypeEnum kDrawingSketchObjectType = 0x07000B00;

// The same function serves parts and drawings. The difference is made in `AcceptedPathOf`, which
// turns down a drawing's sketch unless it is being edited.
const NZxSelectionGenerator partSketches{
    OZxDocument::kPart, {WNxPlanarSketch::kObjectType}, KVxSketchObjectSelection::GenerateFromTarget};
const NZxSelectionGenerator drawingSketches{
    OZxDocument::kDrawing, {kDrawingSketchObjectType}, KVxSketchObjectSelection::GenerateFromTarget};

// A sketch for which no document is found counts as not in a drawing.
bool IsInDrawing(const Sketch& sketch) {
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(sketch);
  return doc && doc->GetDocumentType() == OZxDocument::kDrawing;
}

/// Whether its own document edits the sketch, be that the active document or not.
bool IsInSketchEnvironment(const Sketch& sketch) {
  // The context must exist, be enabled and hold this very sketch, so editing another sketch of the
  // same document gives false.
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(sketch);
  const KQxCommandCtx* const context = doc ? doc->GetCommandCtx(ZPxSceneDoc::EEnvironment::kSketch) : nullptr;
  return context && context->IsEnabled() && context->GetSketch() == sketch;
}

// A node of another kind gives an empty list, so that callers can loop over the result without a
// test.
ZObRefVect<KVxRigidSetInstanceNode> InstancesIn(const GJxScenePath::Node& node) {
  const auto sketch = ZObRef<KVxSketchNode>::DynamicCast(node);
  return sketch ? sketch->GetChildrenOfKind<KVxRigidSetInstanceNode>() : ZObRefVect<KVxRigidSetInstanceNode>();
}

/// Null unless the path ends at an instance.
ZObRef<KVxSketchNode> DefinitionAtEnd(const GJxScenePath& path) {
  // The definition is not on the path yet: callers append it themselves before they go on to an
  // inner instance.
  const auto instance = ZObRef<KVxRigidSetInstanceNode>::DynamicCast(path.Top());
  return instance ? ZObRef<KVxSketchNode>::DynamicCast(instance->InstancedNode()) : nullptr;
}

// Stops at the first mark found: the constraint box of a reference point, the dot of a coincident
// point, or a coincidence on a curve. Failing these, geometry of any kind still counts if a
// displayed constraint has its state attribute.
bool ShowsGlyphs(const Sketch& sketch, const ZObRef<WNxGeometry2>& geometry) {
  if (geometry.IsKindOf<WNxPoint2>()) {
    if (geometry->IsReference() && geometry->FindAttribute<KQxShowConstraintBoxAttr>()) return true;
    if (KQxSketchUtil::IsToShowDot(geometry) && geometry->FindAttribute<KQxShowCoincidentDotAttr>()) return true;
  } else if (geometry.IsKindOf<WNxCurve2>() && !KQxSketchUtil::IsToShowCoincident(geometry).empty()) {
    return true;
  }
  const KQxConstraintListing listing{.intersected = true, .patterns = true, .referenceEntry = true};
  return std::ranges::any_of(KQxUtil::GetDisplayConstraints(sketch, geometry, listing), [&](const auto& entry) {
    // An intersected constraint carries the state attribute itself; for other entries, including
    // those without a constraint, it is sought on the geometry. The null test comes first because
    // the constraint is dereferenced only when this is true.
    const bool standsAlone = entry.constraint && KQxUtil::IsIntersectedConstraint(entry.constraint);
    const WNxObject& holder = standsAlone ? static_cast<const WNxObject&>(*entry.constraint) : *geometry;
    return static_cast<bool>(holder.FindAttribute<KQxGeoConstraintStateAttr>());
  });
}

}  // namespace

KVxSketchSelection::KVxSketchSelection(const Sketch& sketch, const WNxSketchOccPath& instances,
                                       const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : KQxSketchSelectionBase(sketch, path, pickPoint) {
  // Each instance adds a pair of nodes, its own and its definition's: for B nested in A the tail
  // is A, definition of A, B, definition of B.
  GJxScenePath blocks;
  for (const auto& instance : instances.Instances()) {
    blocks.Push(SceneOf<KVxRigidSetInstanceNode>(instance));
    blocks.Push(instance ? SceneOf<KVxSketchNode>(instance->GetDefinition()) : nullptr);
  }
  const GJxScenePath& given = GJxSelection::GetPath();
  // A path picked in the scene may already run through the blocks. Adding them again would make
  // `GetSketchOccPath` list each instance twice.
  if (given.Size() < blocks.Size() || !given.HasSameTailPath(blocks)) SetPath(given + blocks);
  if (sketch) SetScaleFactor(sketch->GetMatrix().scale());
}

// An empty path is the refusal: `GenerateFromTarget` and `Regenerate` test for it and make no
// selection.
GJxScenePath KVxSketchSelection::AcceptedPathOf(const NZxPathedObject& target, const Sketch& sketch) {
  return IsInDrawing(sketch) && !IsInSketchEnvironment(sketch) ? GJxScenePath() : SketchPathOf(target, sketch);
}

// Takes the first sketch node, since definitions follow the sketch that holds their instances, and
// falls back on the stored sketch if the path has none. For sketch S, instance A, definition D
// this gives S, where `GetOwningSketch` gives D.
Sketch KVxSketchSelection::GetSketch() const {
  const auto nodes = ZObOfKind<KVxSketchNode>(GetPath().GetStack());
  return nodes.empty() ? Sketch::DynamicCast(StoredSketch()) : nodes.front()->GetSketch();
}

// Inside a block this is the definition, and its editing state is what `CanDelete` of a geometry
// selection goes by.
Sketch KVxSketchSelection::GetOwningSketch() const {
  const auto node = GetPath().FindLast<KVxSketchNode>();
  return node ? node->GetSketch() : Sketch::DynamicCast(StoredSketch());
}

// Reverses what the constructor did by keeping the instance nodes alone, in path order. An invalid
// path gives the same empty result as geometry outside any block, so a caller that must tell them
// apart has to test the path itself.
WNxSketchOccPath KVxSketchSelection::GetSketchOccPath() const {
  WNxSketchOccPath instances;
  if (!GetPath().IsValid()) return instances;
  for (const auto& node : ZObOfKind<KVxRigidSetInstanceNode>(GetPath().GetStack()))
    instances.Append(node->GetLogical());
  return instances;
}

bool KVxSketchSelection::IsOnActiveSketch() const {
  return std::ranges::any_of(ZObOfKind<KVxSketchNode>(GetPath().GetStack()),
                             [](const auto& node) { return node->GetSketch() && node->GetSketch()->IsActive(); });
}

// The result is the default one in either case. A caller learns from `request` alone whether there
// is a change to carry out; it is left untouched without style support or without an object.
HBxResult KVxSketchSelection::AssignStyle(const ZObRef<WNxObject>& object, std::string_view collection,
                                          const ZObRef<ZPxStyle>& style, SmartPtr<ZPxChangeRequest>& request) const {
  auto* const support = GetDocInterface<OZxObjectStyleSupport>(GetDocument());
  if (support && object) request = support->MakeAssignStyleRequest(object, collection, style);
  return {};
}

// Blocks have display lists of their own, so their boxes are added one by one through `GetBBox`.
BBox KVxSketchSelection::BoundingBox() const {
  if (!IsSelectionValid()) return {};
  BBox box = KQxSketchSelectionBase::BoundingBox();
  for (const auto& instance : InstancesIn(GetPath().Top())) box.Extend(GetBBox(GetPath() + instance));
  return box;
}

// The display list's box is in the coordinates of the definition, and the net transform of the
// path to the instance carries it to the world. The recursion appends the definition and then the
// inner instance, the order that the constructor uses, and ends at a block that holds no others.
BBox KVxSketchSelection::GetBBox(const GJxScenePath& path) {
  const auto definition = DefinitionAtEnd(path);
  if (!definition) return {};
  BBox box = definition->GetDisplayList()->BoundingBox().Transformed(path.NetXform());
  for (const auto& inner : InstancesIn(definition)) box.Extend(GetBBox(path + definition + inner));
  return box;
}

void KVxSketchSelection::ShowThrough(HWxDrawTarget& target) const {
  if (ZPxSceneDoc::Of(GetSketch()) && !IsInDrawing(GetSketch())) KQxSketchSelectionUtil::ShowThrough(target);
}

void KVxSketchSelection::UseMarkDepth(HWxDrawTarget& target) const {
  if (IsInDrawing(GetSketch())) target.SetDepthRange(kDrawingMarkDepth);
}

void KVxSketchSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  if (!IsSelectionValid()) return;
  DrawDependencySelections(context);
  HWxDrawTarget& target = context.GetDrawTarget();
  // Opened before `ShowThrough`, which changes the target and puts nothing back itself.
  const HWxStateScope showingThrough(target);
  ShowThrough(target);
  {
    // This inner scope closes before the decorators run, so the transform and the polyline effect
    // do not reach them.
    const HWxStateScope state(target, NetXform());
    if (context.IsFeatureEnabled(GJxGraphicsContext::kPolylineEffect)) target.UsePolylineEffect(true);
    OnDraw(context, highlight);
    HighlightAssociatedConstraintBars(context);
  }
  KQxSelDecoratorUtil::Decorate(*this, context);
}

void KVxSketchSelection::OnDraw(GJxGraphicsContext& context, bool highlight) {
  DrawItem(context, highlight, TopNode(), GetDlItem());
}

void KVxSketchSelection::DrawItem(GJxGraphicsContext& context, bool highlight, const ZObRef<KVxSketchNodeBase>& node,
                                  const Item& item) const {
  if (!item) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target);
  if (IsInDrawing(GetSketch())) target.SetDepthRange(kDrawingHighlightDepth);
  // Texts take their fonts from the node while the item is drawn.
  const auto fonts = node ? node->FindAttribute<KQxTextStyleMgrAttribute>() : nullptr;
  // Stays null unless the node has a text style attribute. Both the push and the pop test it,
  // which keeps them paired.
  const ZObRef<GJxDisplayList> own = fonts ? node->GetDisplayList() : nullptr;
  if (own) {
    own->MarkAttributes();
    own->PushAttribute(new GJxTextStyleManagerPrimAttr(fonts->GetTextStyleManager(), 1));
  }
  // The function has two ways out below, and the attribute must leave the node's display list on
  // both, or later drawing of that list would still find it there.
  const HBxScopeExit popFonts([&] {
    if (own) own->PopAttributes();
  });
  if (!highlight || !IsInSketchEnvironment(GetSketch())) return KQxSketchSelectionUtil::DrawWithGlyphs(context, item);

  // The items of a sketch that is being edited have colours of their own, which tell how far they are constrained.
  HWxHighlightDrawTarget oneColor(target, target.GetColor());
  // Declared after `oneColor`, so it ends first: the context has its own target back before the
  // wrapper is destroyed.
  const GJxGraphicsContext::TargetScope through(context, oneColor);
  KQxSketchSelectionUtil::DrawWithGlyphs(context, item);
}

// Walks the blocks as `GetBBox` does, and gives each level the net transform of its whole path,
// not a step from the block around it.
void KVxSketchSelection::DrawInstance(GJxGraphicsContext& context, bool highlight, const GJxScenePath& path) const {
  const auto definition = DefinitionAtEnd(path);
  if (!definition) return;
  const HWxStateScope state(context.GetDrawTarget(), path.NetXform());
  DrawItem(context, highlight, definition, definition->GetDisplayList());
  for (const auto& inner : InstancesIn(definition)) DrawInstance(context, highlight, path + definition + inner);
}

WNxSketchOccGeom KVxSketchGeomSelection::OccurrenceOf(const NZxPathedObject& target) {
  // One picked in a light-weight scene names its geometry by node id.
  if (const auto node = KQxCachedGraphicsUtil::FindPassiveNode(target))
    return {WNxSketchOccPath(), ZObRef<WNxGeometry2>::DynamicCast(node)};
  // A target of another kind carries no instances, and its geometry is then taken as lying outside
  // any block.
  const auto* const inBlock = dynamic_cast<const WNxNZxSketchOccPathObject*>(target.WNxObj());
  return {inBlock ? inBlock->GetSketchOccPath() : WNxSketchOccPath(),
          ZObRef<WNxGeometry2>::DynamicCast(target.Referent())};
}

// The path is tested here because `GetSketchOccPath` answers an invalid one with no instances,
// which would pass the geometry off as lying outside any block.
WNxSketchOccGeom KVxSketchGeomSelection::GetSketchGeomOccGeom() const {
  const auto geometry = GetGeometry();
  return geometry && GetPath().IsValid() ? WNxSketchOccGeom(GetSketchOccPath(), geometry) : WNxSketchOccGeom();
}

// Stores the kind of object that `OccurrenceOf` casts to, which is how the instances survive the
// way to a target and back.
NZxPathedObject KVxSketchGeomSelection::MakeOccurrenceTarget() const {
  const auto geometry = GetGeometry();
  if (!geometry) return {};
  return MakeTarget(ZOb::DatabaseOf(geometry),
                    MakeSmart<WNxNZxSketchOccPathObject>(WNxSketchOccGeom(GetSketchOccPath(), geometry)));
}

// The product applies the occurrence's transform first and then the component's. Without geometry
// only the net transform of the path is left.
OgmMatrix3d KVxSketchGeomSelection::GeometryToWorld() const {
  const auto geometry = GetGeometry();
  return geometry ? ComponentXform() * WNxSketchOccGeom(GetSketchOccPath(), geometry).GetTransform() : NetXform();
}

// One curve seen through two instances of the same block has two paths, and so gives two unequal
// selections.
bool KVxSketchGeomSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = SelectionCast<KVxSketchGeomSelection>(&selection);
  return other && other->GetSelectionType() == GetSelectionType() &&
         (ExcludeManipulatorFromIsEqual() || other->GetManipulator() == GetManipulator()) &&
         other->GetGeometry() == GetGeometry() && other->GetSelectedPath() == GetSelectedPath();
}

// The path stays out, so occurrences of one geometry share a key and `IsEqual` tells them apart.
uint32_t KVxSketchGeomSelection::HashKey() const {
  return SelectionTypeID() ^ static_cast<uint32_t>(GetGeometry().Word());
}

// Compares outermost sketches, so geometry inside a block belongs to the sketch that holds the
// block. The call on `whole` takes that class's own `GetSketch`, which activates its component.
bool KVxSketchGeomSelection::IsComponentOf(const ZPxSelection& selection) const {
  const auto* const whole = SelectionCast<KVxSketchObjectSelection>(&selection);
  return whole && whole->GetSketch() == GetSketch();
}

// Reading and setting both go through `GetLayerOwner`, so a class that overrides it reads and
// changes the layer of the same object.
HBxResult KVxSketchGeomSelection::GetLayer(ZObRef<ZPxStyle>& layer) const {
  if (const auto own = XLxLayerStyleWrapper(GetLayerOwner()).Style()) layer = own;
  return {};
}

HBxResult KVxSketchGeomSelection::SetLayer(const ZObRef<ZPxStyle>& layer, SmartPtr<ZPxChangeRequest>& request) const {
  return AssignStyle(GetLayerOwner(), NZxLayerStyle::GetInternalStylesCollectionNameStatic(), layer, request);
}

void KVxSketchGeomSelection::HighlightAssociatedConstraintBars(GJxGraphicsContext& context) {
  const Sketch sketch = GetSketch();
  const auto geometry = GetGeometry();
  // The glyphs are judged in the sketch that holds the geometry, while the bars are sought under
  // the node of the outermost sketch.
  if (!sketch || !geometry || !ShowsGlyphs(geometry->GetPlanarSketch(), geometry)) return;
  KQxSketchSelectionUtil::HighlightBarsOf(context, SceneOf<KVxSketchNode>(sketch), geometry);
}

SmartPtr<HBxSelection> KVxSketchObjectSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const Sketch sketch = Sketch::DynamicCast(target.Referent());
  const GJxScenePath path = AcceptedPathOf(target, sketch);
  return path.IsEmpty() ? nullptr : MakeSmart<KVxSketchObjectSelection>(sketch, path);
}

// Hides the base's version without overriding it: methods of the base, such as `DrawItem`, go on
// reading the sketch from the path.
Sketch KVxSketchObjectSelection::GetSketch() const {
  ActivateComponent();
  return Group();
}

bool KVxSketchObjectSelection::CanDelete() const {
  const Sketch sketch = GetSketch();
  // One that a collector holds goes with it, unless it is a copy or a derived part uses it.
  if (!sketch) return false;
  // The exceptions lift only this refusal; a copied sketch, or one that a derived part uses, must
  // still pass `IsSketchFreeToDelete`.
  if (WNxBrowserUtil::GetBrowserCollectorParent(sketch) && !KQxSketchSelectionUtil::IsSketchUsedByDerivedPart(sketch) &&
      !sketch->IsCopiedURSketch())
    return false;
  return IsSketchFreeToDelete();
}

std::unique_ptr<OgmEntity3d> KVxSketchObjectSelection::AllocOgmRep() const {
  const Sketch sketch = GetSketch();
  if (!sketch || !sketch->GetTransform()) return nullptr;
  const OgmMatrix3d frame = sketch->GetMatrix();
  return std::make_unique<OgmPlane>(frame.origin(), frame.xAxis(), frame.yAxis());
}

void KVxSketchObjectSelection::OnDraw(GJxGraphicsContext& context, bool highlight) {
  const auto node = SceneOf<KVxSketchNode>(GetSketch());
  // Unless asked for, the sketch's dimensions stay out of its highlight; those switched off here come back after it.
  ZObRefVect<KQxBaseStateDimensionItem> hidden;
  if (highlight && !m_highlightDimensions && node) {
    if (const auto constraints = KVxSketchNodeEx::GetConstraintsDL(*node)) {
      for (const auto& item : constraints->GetItemsOfKind<KQxBaseStateDimensionItem>()) {
        // Items already off are not remembered, or the loop after the drawing would switch them
        // on.
        if (!item->GetDrawDimension()) continue;
        item->SetDrawDimension(false);
        hidden.push_back(item);
      }
    }
  }
  KVxSketchSelection::OnDraw(context, highlight);
  for (const auto& item : hidden) item->SetDrawDimension(true);
  // The base has drawn only the sketch's own item; each block is drawn from this path extended by
  // its instance.
  for (const auto& instance : InstancesIn(node)) DrawInstance(context, highlight, GetPath() + instance);
}
