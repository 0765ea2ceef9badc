// Small questions about sketches.

#include "host/Database/ZObCloneCommander.h"
#include "host/Drawing/Styles/WNxObjectStyleAttribute.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Graphics/ZPxSketchPreferences.h"
#include "host/Drawing/Dimensions/KQxSketchDimensionStateAttrs.h"
#include "host/Scene/DisplayLists/KQxBaseStateDimensionItem.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parts/WNxDerivedCollector.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Sketches/KQxGeoConstraintModelProxy.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxSketchOperands.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"

namespace {

using EEnvironment = ZPxSceneDoc::EEnvironment;

// The flags are tried in the order XY, XZ, YZ, and the first one set wins. If none is set, the
// result is the Z axis, as for XY.
OgmVector3d PreferredSketchNormal() {
  const ZPxSketchPreferences& preferences = ZPxSketchPreferences::Get();
  if (preferences.IsFlagOn(ZPxSketchPreferences::kSketchOnXY)) return OgmVector3d::kZAxis;
  if (preferences.IsFlagOn(ZPxSketchPreferences::kSketchOnXZ)) return OgmVector3d::kYAxis;
  return preferences.IsFlagOn(ZPxSketchPreferences::kSketchOnYZ) ? OgmVector3d::kXAxis : OgmVector3d::kZAxis;
}

/// Its own points and, for a curve in a block, those of the sketch that were put on it.
std::vector<WNxSketchOccGeom> PointsOn(ZObRef<WNxGeometry2> curve) {
  auto points = WNxICurve2(curve).GetAllPointUses();
  if (!curve.IsKindOf<WNxRigidSetInstanceGeom2>() || !curve->GetSketch()) return points;
  // The constraint may have the curve as either operand, which KQxPointAndCurve sorts out. Its
  // point is null if neither operand is one; such an entry is pushed all the same, and IsToShowDot
  // turns it down later.
  for (const auto& constraint : curve->GetSketch()->GetRelatedConstraints<WNxConstraint2>(curve)) {
    const bool placesPoint = constraint.IsKindOf<WNxCoincident2>() || constraint.IsKindOf<WNxMidPoint2>();
    if (placesPoint) points.push_back(KQxPointAndCurve(*constraint).point);
  }
  return points;
}

/// Unless the layer that it lies on is hidden.
bool IsOnShownLayer(const ZObRef<WNxCurve2>& curve) {
  // A null curve counts as not shown, but a curve without a style or a layer counts as shown,
  // since no layer hides it.
  if (!curve) return false;
  const auto style = WNxObjectStyleAttribute::Find(curve);
  const auto layer = style ? style->GetLayer() : nullptr;
  return !layer || layer->Visible();
}

}  // namespace

// One use on a shown layer is enough: a point shared by a hidden line and a visible one shows,
// while a point whose two lines are both hidden does not. Points of any type but ordinary never
// show.
bool KQxSketchUtil::ShouldPointBeVisible(ZObRef<WNxPoint2> point) {
  if (!point || point->GetPointType() != WNxPoint2::PointType::kOrdinary) return false;
  const auto curves = point->GetCurveUses();
  const auto centers = point->GetCenterUses();
  if (std::ranges::any_of(curves, IsOnShownLayer) || std::ranges::any_of(centers, IsOnShownLayer)) return true;
  // A free point shows; one whose every use lies on a hidden layer goes with them.
  return std::ranges::none_of(curves, [](const auto& curve) { return bool(curve); }) && centers.empty();
}

// Being linked is not enough: the sketch must also have a derived collector, and that must be set
// to maintain the sketch's formatting.
bool KQxSketchUtil::IsDerivedGeom(ZObRef<WNxGeometry> geometry) {
  if (!geometry || !geometry->IsGeomFlagOn(WNxGeometry::kLinkedFlag) || !geometry->GetSketch()) return false;
  const auto collector = WNxDerivedCollector::Of(geometry->GetSketch());
  return collector && collector->GetMaintainSketchFormatting();
}

// The planar kind of selection is tried first and decides alone if it fits. A selection of neither
// kind, or none, gives false.
bool KQxSketchUtil::IsDerivedGeomSelection(const ZPxSelection* selection) {
  if (const auto* const planar = SelectionCast<KVxSketchGeomSelection>(selection))
    return IsDerivedGeom(planar->GetGeometry());
  const auto* const spatial = SelectionCast<K3xSketch3dGeomSelection>(selection);
  return spatial && IsDerivedGeom(spatial->GetGeometry());
}

std::optional<OgmPlane> KQxSketchUtil::GetBasePlaneFromSketchSelection(const KVxSketchSelection* selection) {
  if (!selection || !selection->GetSketch()) return std::nullopt;
  return WNxSketchUtil::GetBasePlaneFromSketch(selection->GetSketch());
}

std::optional<WNxSketchUtil::Support> KQxSketchUtil::GetBaseFacePlaneFromSketchSelection(
    const KVxSketchSelection* selection) {
  if (!selection || !selection->GetSketch()) return std::nullopt;
  return WNxSketchUtil::GetFacePlanesFromSketch(selection->GetSketch());
}

// One constraint that passes KQxUtil::IsShowCoincident is enough. Null geometry, and geometry
// outside a sketch, gives false.
bool KQxSketchUtil::IsToShowDot(ZObRef<WNxGeometry2> geometry) {
  return geometry && geometry->GetSketch() &&
         std::ranges::any_of(geometry->GetSketch()->GetRelatedConstraints<WNxConstraint2>(geometry),
                             [](const auto& constraint) { return KQxUtil::IsShowCoincident(constraint); });
}

// With Dots::kAll each point that passes IsToShowDot is listed; otherwise it must also carry
// KQxShowCoincidentDotAttr. Geometry that is not a curve gives an empty list.
ZObRefVect<WNxPoint2> KQxSketchUtil::IsToShowCoincident(ZObRef<WNxGeometry2> curve, Dots dots) {
  if (!WNxICurve2(curve)) return {};
  ZObRefVect<WNxPoint2> dotted;
  for (const auto& occurrence : PointsOn(curve)) {
    const auto point = WNxIPoint2(occurrence).Get();
    // IsToShowDot goes first because it rejects a null point, which FindAttribute is then never
    // called on.
    if (IsToShowDot(point) && (dots == Dots::kAll || point->FindAttribute<KQxShowCoincidentDotAttr>()))
      dotted.push_back(point);
  }
  return dotted;
}

// Looks at the characters alone, so "A/B" is refused and "A-B" accepted. Whether the name is
// already taken is not checked.
bool KQxSketchUtil::IsValidBlockName(std::u16string_view name) {
  return name.find_first_of(u"\"*,/:;<=>?\\`|") == name.npos;
}

ZObRef<WNxPlane> KQxSketchUtil::GetDefaultOriginPlane(const ZPxSceneDoc* doc) {
  if (!doc || !doc->GetComponent()) return nullptr;
  const OgmVector3d normal = PreferredSketchNormal();
  for (const auto& plane : doc->GetComponent()->GetFragment()->GetNodes<WNxPlane>()) {
    // Only base geometry qualifies, so a user's plane with the same normal is passed over. The
    // normal must also point the same way, not just lie along the same axis.
    if (plane->IsBaseGeometry() && plane->GetPlane().normal().isEqualTo(normal)) return plane;
  }
  return nullptr;
}

HWxColor KQxSketchUtil::GetDocSketchPreviewColor(const ZPxSceneDoc* doc) {
  const bool inDrawing = doc && doc->GetDocumentType() == OZxDocument::kDrawing;
  return CurrentColorScheme().GetColor(inDrawing ? ZPxColorScheme::kDraftSketchPreview
                                                 : ZPxColorScheme::kDocSketchPreview);
}

// The document's own fragment takes precedence, and otherwise is used only if there is no document
// or it has no component. Asking for the parent of a fragment without one gives the fragment
// itself. The result is null if there was none to start from.
ZObRef<WNxFragment> KQxSketchUtil::GetParameterFragmet(const ZPxSceneDoc* doc, ZObRef<WNxFragment> otherwise,
                                                       Fragment which) {
  const auto fragment = doc && doc->GetComponent() ? doc->GetComponent()->GetFragment() : otherwise;
  return which == Fragment::kParent && fragment && fragment->GetParentFragment() ? fragment->GetParentFragment()
                                                                                 : fragment;
}

// Builds the path in two steps: first down to the component being edited, then on to the sketch.
// It ends early, and is still usable, if a later part cannot be found.
GJxScenePath KQxSketchUtil::GetEditTargetSketchPath(const ZPxSceneDoc* doc) {
  if (!doc || !doc->GetSceneRoot()) return {};
  GJxScenePath path{doc->GetSceneRoot()};
  // When the edit target is the document's own component, the root alone is the right start. Any
  // other target is reached through its occurrence path.
  if (const ZPxEditContext* edit = doc->GetEditContext(); edit && edit->GetEditTarget() != doc->GetComponent()) {
    path = GetStaticInterface<OZxAssemblyPathUtil>()->ToScenePath(edit->GetOccurrencePath());
  }
  auto parts = ZObOfKind<VYxPartNode>(path);
  // Surrogate parts cannot be the one that holds the sketch here, so the last of the remaining
  // parts is asked for the target.
  std::erase_if(parts, [](const auto& part) { return part->IsSurrogate(); });
  if (parts.empty()) return path;

  // A target attribute on the part overrules the sketch of the running command. Its first
  // exception path is appended to the path so far.
  if (const auto target = parts.back()->FindAttribute<GJxSketchEditTargetAttr>()) {
    return path + target->GetExceptionPaths().front();
  }
  const KQxCommandCtx* context = doc->GetCommandCtx(EEnvironment::kSketch);
  if (const auto node = context ? SceneOf<KVxSketchNode>(context->GetSketch()) : nullptr) path.Push(node);
  return path;
}

// For instances A and then B, From::kSketch gives the sketch of A, A, the sketch of B, B. Any
// other value leaves out the first sketch, so that the path starts at A.
GJxScenePath KQxSketchUtil::GetScenePathFromSketchInstaceOccPath(const WNxSketchOccPath& path, From from) {
  GJxScenePath nodes;
  for (const auto& instance : path.Instances()) {
    // An inner instance lies in the definition of the one before it.
    if (from == From::kSketch || !nodes.IsEmpty()) nodes.Push(SceneOf<KVxSketchNode>(instance->GetSketch()));
    nodes.Push(SceneOf<KVxRigidSetInstanceNode>(instance));
  }
  return nodes;
}

// Answers true whenever activity cannot be shown: no document, a document that is neither the
// active one nor the active server, or no enabled command context. Planar and 3-D sketches have
// separate contexts, so the sketch's kind picks which one is asked.
bool KQxSketchUtil::SketchIsNotActive(ZObRef<WNxSketch> sketch) {
  const ZPxSceneDoc* doc = QHxDocUtil::DocumentOf(sketch);
  if (!doc || (doc != QHxDocUtil::GetActiveDocument() && doc != QHxDocUtil::GetActiveServerDocument())) return true;
  const bool isSpatial = sketch.IsKindOf<WNxSketch3d>();
  const KQxCommandCtx* context = doc->GetCommandCtx(isSpatial ? EEnvironment::kSketch3d : EEnvironment::kSketch);
  if (!context || !context->IsEnabled()) return true;
  return isSpatial ? context->GetSketch3d() != sketch : context->GetSketch() != sketch;
}

namespace {

/// The text and the line of a copied linear dimension move with it.
void MoveLinearDimension(const WNxConstraint2& copy, const OgmMatrix3d& matrix) {
  const auto attribute = copy.FindAttribute<KQxLinearDimensionStateAttr>();
  const auto state = attribute ? ZObRef<XLxLinDimState>::DynamicCast(attribute->GetDimState()) : nullptr;
  if (!state) return;
  // Both positions are read and moved before SyncWithDimension, so nothing it does to the state
  // can affect them. They are written back after it.
  const OgmPoint3d text = matrix * state->GetTextCenter(), line = matrix * state->GetDimLineCenter();
  attribute->SyncWithDimension();
  state->SetTextCenter(text);
  if (const auto& box = state->GetTextBox()) box->SetCenterPoint(text);
  state->SetDimLineCenter(line);
}

}  // namespace

// Works on copies that the commander has already made; a source without a copy is skipped. Help
// points move by the same matrix as the geometry, and operands without one are left alone.
void KQxSketchUtil::UpdateCopiedConstrainsAndLineDim(const ZObCloneCommander& commander, const WNxConstraints& sources,
                                                     const OgmMatrix2d& matrix) {
  for (const auto& source : ZObOfKind<WNxConstraint2>(sources)) {
    const auto copy = commander.CloneOf(source);
    if (!copy) continue;
    for (size_t operand = 0; operand < copy->Inputs().size(); ++operand) {
      if (const auto help = copy->GetHelpPoint(operand)) copy->UpdateHelpPoint(operand, matrix * *help);
    }
    MoveLinearDimension(*copy, To3d(matrix));
  }
}

// Goes depth first through nested lists and keeps their order. A mesh with the glyph style is
// returned by itself; one without it adds nothing unless it is also a list.
ZObRefVect<GJxDisplayListMesh> CollectTexturePrimItems(ZObRef<GJxDisplayListItem> item) {
  if (const auto mesh = ZObRef<GJxDisplayListMesh>::DynamicCast(item)) {
    const auto* texture = mesh->FindAttribute<GJxTexturePrimAttr>();
    if (texture && texture->GetStyleID() == kConstraintGlyphStyle) return {mesh};
  }
  ZObRefVect<GJxDisplayListMesh> glyphs;
  if (const auto list = ZObRef<GJxDisplayList>::DynamicCast(item)) {
    for (const auto& inner : list->GetItemList())
      std::ranges::copy(CollectTexturePrimItems(inner), std::back_inserter(glyphs));
  }
  return glyphs;
}

void SetDrawDimensionForAllItems(const ZObRef<GJxDisplayList>& list) {
  if (!list) return;
  for (const auto& item : list->GetItemsOfKind<KQxBaseStateDimensionItem>()) item->SetDrawDimension(true);
}

KQxSketchFunc* KQxSketchFunc::c_instance = nullptr;

KQxSketchFunc::~KQxSketchFunc() {
  // Clears the pointer only if it still refers to this object, so destroying an older instance
  // does not unregister a newer one.
  if (c_instance == this) c_instance = nullptr;
}
