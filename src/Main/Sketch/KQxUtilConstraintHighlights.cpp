// What lights up with the glyph of a constraint, and with the scope of inference.

#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Kernel/Sketch/WNxSketchPattern.h"
#include "host/Kernel/Sketch/WNxSketchReferences.h"
#include "host/Kernel/Sketch/WNxSpline2.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/Sketches/KQxGeoConstraintModelProxy.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxConstraintGlyphs.h"
#include "src/Main/Sketch/KQxConstraintPair.h"

namespace {

using Type2 = WNxConstraint2::Type;
using GJxDisplayListBuilder::GenItem;
using GJxDisplayListBuilder::GenItemLine;
using GJxDisplayListBuilder::GenItemPoint;

// The first twentieth of the depth range, so that the glyph is drawn in front of geometry that
// uses the rest.
constexpr HWxDepthRange kHighlightedGlyphDepth{0, 0.05};
constexpr int32_t kGlyphDepthPriority = 6;
constexpr int32_t kHighlightedGlyph = 1;

void AddCurve2(GJxDisplayList& list, const OgmCurve2d& curve) {
  if (const auto* ellipse = curve.as<OgmEllipArc2d>()) {
    list.AddNew<GJxDisplayListEllipArc2>(*ellipse);
  } else if (const auto* arc = curve.as<OgmCircArc2d>()) {
    list.AddNew<GJxDisplayListArc2>(*arc);
  } else if (const auto* spline = curve.as<OgmNurbCurve2d>()) {
    list.AddNew<GJxDisplayListSpline2d>(*spline);
  } else {
    // Lines end up here, and a curve of any further kind would be drawn as its chord.
    GenItemLine(list, To3d(curve.startPoint()), To3d(curve.endPoint()));
  }
}

// Handles points and curves alike: the two tests are independent, and geometry that is neither
// adds nothing. The marker matters for points alone.
void AddGeometry2(GJxDisplayList& list, const WNxSketchOccGeom& geometry, int32_t marker = GJxMarkerStyle::kDot) {
  if (const WNxIPoint2 point(geometry); point) GenItemPoint(list, To3d(point.GetPosition()), marker);
  if (const auto curve = WNxICurve2(geometry).AllocOgmCurve2d()) AddCurve2(list, *curve);
}

void AddGeometry3(GJxDisplayList& list, ZObRef<WNxGeometry> geometry, int32_t marker = GJxMarkerStyle::kDot) {
  if (const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry)) GenItemPoint(list, point->GetPoint(), marker);
  if (const auto curve = ZObRef<WNxCurve3>::DynamicCast(geometry)) GenItem(list, *curve->GetCurve());
}

/// A copy of what a work axis or a work plane draws, its label included.
void AddWorkFeature(GJxDisplayList& list, ZObRef<WNxGeometry> feature, const OgmMatrix3d& modelToList = {}) {
  const auto node = SceneOf<GJxDisplayListNode>(feature);
  if (!node) return;
  const auto copy = ZObRef<GJxDisplayList>::DynamicCast(node->GetDisplayList()->Clone(list.Segment()));
  // The node's matrix acts first, then `modelToList`. The default identity suits a list in model
  // space; a list in sketch space needs the inverse of the sketch's transform.
  copy->SetTransform(modelToList * node->Matrix());
  list.Add(copy);
}

void AddModelFace(GJxDisplayList& list, ZObRef<WNxSurface> surface) {
  const auto id = WNxFragment::GetFirstTypePredecessor<WNxBrepId>(surface);
  if (!id) return;
  // The matched faces are given without the placement of their occurrence, so each gets a holder
  // that carries it.
  const OgmMatrix3d placement = id->GetOccurrencePath().EffectiveTransform();
  for (const auto& face : id->Match()) {
    const auto holder = list.AddNew<GJxDisplayList>();
    holder->SetTransform(placement);
    holder->AddNew<GJxBodyDLEntity>(face);
  }
}

// Draws what a reference refers to, after moving it into the space of the list; empty sources are
// passed over.
void AddSources(GJxDisplayList& list, const WNxReferenceId& reference, const OgmMatrix3d& modelToList, int32_t marker) {
  for (const auto& source : reference.GetSources()) {
    if (!source) continue;
    source->transformBy(modelToList);
    if (const auto* point = source->as<OgmPointEnt3d>()) GenItemPoint(list, point->point3d(), marker);
    if (const auto* curve = source->as<OgmCurve3d>()) GenItem(list, *curve);
  }
}

/// Without a constraint, the references that the geometry is joined to, and itself.
WNxGeometries HighlightedOperands(const auto& geometry, ZObRef<WNxConstraint> constraint) {
  // The constraint's geometries are returned in their own order, since GetConstraintDispList uses
  // the position in the list as the operand number.
  if (constraint) return WNxSketch::GetRelatedGeometries(constraint);
  WNxGeometries operands = KQxUtil::GetReferenceGeometries(geometry);
  if (geometry) operands.push_back(geometry);
  return operands;
}

/// On the reference geometry of a pattern, one glyph stands for the whole pattern.
WNxGeometries HighlightedOperands2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxGeometry2> geometry,
                                   ZObRef<WNxConstraint2> constraint) {
  WNxGeometries operands = HighlightedOperands(geometry, constraint);
  const auto link = ZObRef<WNxPatternDim2>::DynamicCast(constraint);
  // Anything but a pattern link seen from the pattern's reference geometry keeps to the plain
  // operands.
  if (!link || !link->GetPatternObject() || link->GetPatternObject()->GetRefGeom() != geometry) return operands;
  if (const auto pattern = link->GetPattern()) {
    std::ranges::copy(pattern->GetGeometries(), std::back_inserter(operands));
    return operands;
  }
  // Without the pattern itself, its members are gathered from the other links on the same
  // geometry, which is left out each time because it is in the list already. With links (r, a),
  // (r, b) and (r, c), the glyph of the first gives r and a, and the loop adds b and c.
  for (const auto& other : sketch->GetRelatedConstraints<WNxPatternDim2>(geometry)) {
    if (other != link) std::ranges::remove_copy(other->GetGeometries(), std::back_inserter(operands), geometry);
  }
  return operands;
}

int32_t MarkerOf(Type2 kind) {
  if (kind == Type2::kMidPoint) return GJxMarkerStyle::kPlus;
  return kind == Type2::kCoincident ? GJxMarkerStyle::kCircle : GJxMarkerStyle::kDot;
}

/// The axis of an ellipse that a constraint of direction acts on, and the place where curves are to meet.
void AddCurveDetails(GJxDisplayList& list, const OgmCurve2d& curve, const WNxConstraint2& constraint, size_t operand) {
  const Type2 kind = constraint.GetConstraintEnum();
  // The test relies on the order of the enumeration: a kind put between kHorizontal and kColinear
  // would draw the axis as well.
  if (const auto* ellipse = curve.as<OgmEllipArc2d>();
      ellipse && kind >= Type2::kHorizontal && kind <= Type2::kColinear) {
    // The vector has the length of the radius, so the line runs from the centre to the edge. With
    // centre (1, 1), major axis (1, 0) and major radius 5, it ends at (6, 1).
    const OgmVector2d axis = constraint.GetAxis(operand) == WNxConstraint2::AxisType::kMinor
                                 ? ellipse->majorAxis().perpVector() * ellipse->minorRadius()
                                 : ellipse->majorAxis() * ellipse->majorRadius();
    GenItemLine(list, To3d(ellipse->center()), To3d(ellipse->center() + axis));
  }
  // The help parameter is optional, and says where on this curve the contact is meant. Without
  // one, no place is marked.
  const auto help = constraint.GetHelpParameter(operand);
  if (help && (kind == Type2::kPerpendicular || kind == Type2::kTangent || kind == Type2::kSmooth)) {
    GenItemPoint(list, To3d(curve.evalPoint(*help)), GJxMarkerStyle::kCircle);
  }
}

/// The meshes of the proxy's constraint in the bar of another of its operands.
template <class Proxy>
ZObRefVect<GJxDisplayListMesh> PartnersIn(ZObRef<WNxGeometry> operand, const Proxy& proxy) {
  const auto node = SceneOf<KVxSketchNodeBase>(proxy.GetSketch());
  // The proxy's own geometry is skipped, because its bar holds the very glyph whose partners are
  // wanted. A sketch without a node, or an operand without a bar, gives an empty list.
  const auto bar = node && operand != proxy.GetGeom() ? node->LookUpGeometry(operand) : nullptr;
  if (!bar) return {};
  ZObRefVect<GJxDisplayListMesh> meshes;
  for (const auto& cell : bar->template GetItemsOfKind<GJxDisplayList>()) {
    // A cell of the bar is a list with the glyph's mesh as its first item; cells built otherwise
    // are passed over.
    const auto mesh = ZObRef<GJxDisplayListMesh>::DynamicCast(cell->GetItem(0));
    const Proxy* other = mesh ? mesh->template GetModelProxy<Proxy>() : nullptr;
    // The comparison is by the constraint itself, not its kind, so two parallel constraints on one
    // line do not light up each other.
    if (other && other->GetZObRef() == proxy.GetZObRef()) meshes.push_back(mesh);
  }
  return meshes;
}

/// Nothing for a mesh that is no glyph.
std::optional<int32_t> HighlightedImageOf(const GJxDisplayListMesh& mesh) {
  if (const auto* proxy = mesh.GetModelProxy<KQxGeoConstraint3ModelProxy>()) {
    const auto& constraint = proxy->GetZObRef();
    return GetConstraint3GlyphImage(GlyphImageIndexMaps::Get(), proxy->GetConType(), kHighlightedGlyph,
                                    constraint ? static_cast<int32_t>(constraint->GetConstraintSubType()) : 0);
  }
  const auto* proxy = mesh.GetModelProxy<KQxGeoConstraintModelProxy>();
  if (!proxy) return std::nullopt;
  // A dependency that has a point among its inputs takes the picture of a coincidence.
  const bool tiesPoint = proxy->GetConType() == Type2::kDependent && proxy->GetZObRef() &&
                         !ZObOfKind<WNxPoint2>(proxy->GetZObRef()->Inputs()).empty();
  return GetConstraintGlyphImage(GlyphImageIndexMaps::Get(), tiesPoint ? Type2::kCoincident : proxy->GetConType(),
                                 kHighlightedGlyph);
}

/// Calls `onInstance` with the look of each block in the scope, and `onItem` with the item and tint of other geometry.
void VisitScope(ZObRef<WNxPlanarSketch> sketch, WNxConstraintInferCtrlAttr::Scope& scope, auto&& onInstance,
                auto&& onItem) {
  // Without a scene node for the sketch, neither callback runs.
  const auto sketchNode = SceneOf<KVxSketchNode>(sketch);
  if (!sketchNode) return;
  // The tint is bound by reference, so `onItem` can write into the caller's scope. That changes
  // the caller's copy; the attribute learns of it through SetScope.
  for (auto& [node, tint] : scope) {
    if (const auto instanceNode = SceneOf<KVxRigidSetInstanceNode>(node)) onInstance(*instanceNode);
    if (const auto item = sketchNode->LookUp(node)) onItem(*item, tint);
  }
}

ZObRef<WNxConstraintInferCtrlAttr> InferenceOf(ZObRef<WNxPlanarSketch> sketch) {
  return sketch ? sketch->FindAttribute<WNxConstraintInferCtrlAttr>() : nullptr;
}

void SetInScope(const GJxSceneNode& instanceNode, bool inScope) {
  // An instance that was never marked has no such attribute, and stays as it is.
  if (const auto look = instanceNode.FindAttribute<KQxOccGraphicsAttribute>())
    look->EnableConstraintInferenceScope(inScope);
}

// The nearest colour wins: the item's own, then that of the colour scheme, then the same search in
// its parent. An item without a parent falls back to the scheme's colour for sketch curves.
HWxColor ColorOf(const GJxDisplayListItem& item) {
  if (const auto* own = item.FindAttribute<GJxColorMaterialPrimAttr>()) return own->GetColor();
  if (const auto* ofScheme = item.FindAttribute<GJxColorSchemeColorMaterialPrimAttr>()) return ofScheme->GetColor();
  return item.GetParent() ? ColorOf(*item.GetParent()) : CurrentColorScheme().GetColor(ZPxColorScheme::kSketchCurve);
}

}  // namespace

// Without a constraint the kind counts as kReference, and the list shows the geometry together
// with the references it is joined to.
ZObRef<GJxDisplayList> KQxUtil::GetConstraintDispList(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxGeometry2> geometry,
                                                      ZObRef<WNxConstraint2> constraint, ZObSegment& segment) {
  const auto list = ZObNew<GJxDisplayList>(segment);
  const Type2 kind = constraint ? constraint->GetConstraintEnum() : Type2::kReference;
  const bool skipsBlocks = kind == Type2::kSymmetry || kind == Type2::kCoincident || kind == Type2::kPattern;
  const WNxGeometries operands = HighlightedOperands2(sketch, geometry, constraint);
  // The index is also the operand number for the axis and the help parameter, so skipped blocks
  // must still be counted.
  for (size_t i = 0; i < operands.size(); ++i) {
    if (skipsBlocks && operands[i].IsKindOf<WNxRigidSetInstanceGeom2>()) continue;
    AddGeometry2(*list, operands[i], MarkerOf(kind));
    const auto curve = constraint ? WNxICurve2(operands[i]).AllocOgmCurve2d() : nullptr;
    if (curve) AddCurveDetails(*list, *curve, *constraint, i);
  }
  return list;
}

ZObRef<GJxDisplayList> KQxUtil::GetConstraintDispList(ZObRef<WNxGeometry3> geometry, ZObRef<WNxConstraint3> constraint,
                                                      ZObSegment& segment) {
  const auto list = ZObNew<GJxDisplayList>(segment);
  const int32_t marker = constraint.IsKindOf<WNxCoincident3>() ? GJxMarkerStyle::kCircle : GJxMarkerStyle::kDot;
  for (const auto& operand : ZObOfKind<WNxGeometry3>(HighlightedOperands(geometry, constraint))) {
    // Work axes and planes are copied from their scene nodes, surfaces are shown as the faces of
    // the model that they match, and the rest is drawn from its own points and curves.
    if (operand->IsWorkLine() || operand->IsWorkPlane()) {
      AddWorkFeature(*list, operand);
    } else if (const auto surface = ZObRef<WNxSurface>::DynamicCast(operand)) {
      AddModelFace(*list, surface);
    } else {
      AddGeometry3(*list, operand, marker);
    }
  }
  return list;
}

// Shows the geometry and what it refers to, all in the space of the sketch. Geometry without a
// defining reference is shown alone.
ZObRef<GJxDisplayList> KQxUtil::GetRefConsDispList(ZObRef<WNxGeometry2> geometry, ZObSegment& segment) {
  const auto list = ZObNew<GJxDisplayList>(segment);
  AddGeometry2(*list, geometry);
  const auto reference = geometry ? ZObRef<WNxReferenceId>::DynamicCast(geometry->GetDefiningConstraint()) : nullptr;
  if (!reference) return list;

  // Sources are in model space. For a sketch raised by 10 along z, the model point (1, 2, 10)
  // becomes (1, 2, 0).
  const OgmMatrix3d modelToSketch = geometry->GetTransform().inverse();
  if (reference.IsKindOf<WNxReferenceWorkAxisId>() || reference.IsKindOf<WNxReferenceWorkPlaneId>()) {
    // The feature is drawn as the scene shows it, with its label. If the input is no work
    // geometry, nothing is added, and the sources are not tried.
    const auto feature = reference->Input<WNxGeometry3>(0);
    if (feature && feature->IsWorkGeometry()) AddWorkFeature(*list, feature, modelToSketch);
    return list;
  }
  const auto ofSketch = ZObRef<WNxReferenceSketchGeomId>::DynamicCast(reference);
  const WNxICurve2 source(ofSketch ? ofSketch->GetSketchOccGeom() : WNxSketchOccGeom());
  // The sources are drawn in full, but for a point that refers to a curve of another sketch that
  // is not straight. Such a point is shown by the curve's centre: for a circle around (3, 4), a
  // dot there instead of the whole circle. A curve without a centre adds nothing.
  if (!source || !geometry.IsKindOf<WNxPoint2>() || WNxILine2(source)) {
    AddSources(*list, *reference, modelToSketch, ofSketch ? GJxMarkerStyle::kPlus : GJxMarkerStyle::kDot);
  } else if (const WNxIPoint2 center(source.GetCenterSOG()); center) {
    GenItemPoint(*list, modelToSketch * center.GetPosition3d(), GJxMarkerStyle::kDot);
  }
  return list;
}

// Works in model space, so the sources need no transform. Geometry that is no reference is shown
// alone.
ZObRef<GJxDisplayList> KQxUtil::GetRefConstraintDispList(ZObRef<WNxGeometry3> geometry, ZObSegment& segment) {
  const auto list = ZObNew<GJxDisplayList>(segment);
  AddGeometry3(*list, geometry);
  if (!geometry || !geometry->IsReference()) return list;
  const auto links = ZObOfKind<WNxDirectedConstraint>(geometry->Dependencies());
  if (links.empty()) return list;
  // The last of the directed constraints decides; earlier ones are not looked at. For a copied
  // point, the point it was copied from is shown.
  if (const auto reference = ZObRef<WNxReferenceId>::DynamicCast(links.back())) {
    AddSources(*list, *reference, {}, GJxMarkerStyle::kDefault);
  } else if (links.back().IsKindOf<WNxPointCopyPoint>()) {
    AddGeometry3(*list, links.back()->Input<WNxPoint3>(0), GJxMarkerStyle::kDefault);
  }
  return list;
}

// Takes at most one glyph from the bar of each operand, and on the reference geometry of a pattern
// reaches the bars of the whole pattern, as the highlighted geometry does.
ZObRefVect<GJxDisplayListMesh> KQxUtil::GetAssociatedMesh(const KQxGeoConstraintModelProxy* proxy) {
  if (!proxy || !proxy->GetZObRef() || !proxy->GetGeom()) return {};
  ZObRefVect<GJxDisplayListMesh> meshes;
  for (const auto& operand : HighlightedOperands2(proxy->GetSketch(), proxy->GetGeom(), proxy->GetZObRef())) {
    if (const auto partners = PartnersIn(operand, *proxy); !partners.empty()) meshes.push_back(partners.front());
  }
  return meshes;
}

// Unlike the planar form, this keeps all matching glyphs of a bar and does not widen the operands
// to a pattern.
ZObRefVect<GJxDisplayListMesh> KQxUtil::GetAssociatedMesh(const KQxGeoConstraint3ModelProxy* proxy) {
  if (!proxy || !proxy->GetZObRef() || !proxy->GetGeom()) return {};
  ZObRefVect<GJxDisplayListMesh> meshes;
  for (const auto& operand : proxy->GetZObRef()->GetGeometries()) {
    std::ranges::copy(PartnersIn(operand, *proxy), std::back_inserter(meshes));
  }
  return meshes;
}

// Gives the point itself, the middle of a line, or a fixed place on other curves. The origin is
// also the answer for geometry that has no position, so a caller cannot tell the two apart.
OgmPoint2d KQxUtil::CalculateConstraintBarPos(ZObRef<WNxGeometry2> geometry) {
  if (const WNxIPoint2 point(geometry); point) return point.GetPosition();
  const auto curve = WNxICurve2(geometry).AllocOgmCurve2d();
  if (!curve) return {};
  if (curve->as<OgmLinearEnt2d>()) return curve->midPoint();
  // The place is the circle's point in the direction of x: centre (2, 3) and radius 5 give (7, 3).
  // For an arc this ignores the sweep, so it may lie off the drawn part.
  if (const auto* arc = curve->as<OgmCircArc2d>()) return arc->center() + OgmVector2d::kXAxis * arc->radius();
  if (const auto* ellipse = curve->as<OgmEllipArc2d>())
    return ellipse->center() + ellipse->majorAxis() * ellipse->majorRadius();
  return WNxSketchView<WNxSpline2>(geometry) ? curve->startPoint() : OgmPoint2d();
}

// Sets up the matrices and attributes that the item has in its place in the list. Each call needs
// a PostDrawInContext with the same item, or the pushed state stays on the target.
void KQxUtil::PreDrawInContext(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes,
                               const GJxDisplayListItem& item) {
  HWxDrawTarget& target = graphics.GetDrawTarget();
  target.Push();
  const auto path = item.GetPath();
  // The path is walked backwards here and forwards in PostDrawInContext, so that attributes come
  // off in the reverse of the order in which they went on.
  for (auto entry = path.rbegin(); entry != path.rend(); ++entry) {
    if (const auto transform = (*entry)->GetTransform()) target.MultiplyModelingMatrix(*transform);
    (*entry)->ApplyAttributes(target, attributes);
  }
}

void KQxUtil::PostDrawInContext(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes,
                                const GJxDisplayListItem& item) {
  for (const auto& entry : item.GetPath()) entry->UnApplyAttributes(graphics.GetDrawTarget(), attributes);
  graphics.GetDrawTarget().Pop();
}

void KQxUtil::HighlightConstraintBar(GJxGraphicsContext& graphics, const GJxDisplayListMesh& glyph) {
  // Two triangles that share the diagonal from corner 0 to corner 2. The corners are matched to
  // the texture by position, so the glyph's points must keep their order.
  constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  constexpr HWxTexCoord2 kTexCoords[] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
  const auto image = HighlightedImageOf(glyph);
  // The indices and texture coordinates fit exactly four points, so any other mesh is left
  // undrawn, as is one that is no glyph.
  if (!image || glyph.GetPoints().size() != std::size(kTexCoords)) return;

  PreDrawInContext(graphics, graphics.GetPrimAttrCtx(), glyph);
  {
    // The glyph keeps its own colours, which the target of a highlight would replace.
    HWxDrawTarget& front = graphics.GetDrawTarget();
    HWxDrawTarget& target = front.GetTarget() ? *front.GetTarget() : front;
    // Ends with the block, so the target has its former state again before PostDrawInContext
    // undoes the attributes and pops.
    const HWxStateScope state(target);
    target.SetDepthRange(kHighlightedGlyphDepth);
    target.SetColor({1, 1, 1, 1});
    target.SetDepthPriority(kGlyphDepthPriority);
    target.EnableTransparency(true);
    // A negative image number is passed on as it is, but with 0 in place of the glyph style.
    target.SetTexture(*image < 0 ? 0 : kConstraintGlyphStyle, *image);
    target.DrawTriMesh(glyph.GetPoints(), kIndices, {}, kTexCoords);
  }
  PostDrawInContext(graphics, graphics.GetPrimAttrCtx(), glyph);
}

// Marks the blocks and tints the geometry in the scope. The tints are kept in the scope, because
// UnHighlightInferScopeGeoms and RestoreHighlightInferScopeGeoms find them there.
void KQxUtil::HighlightInferScopeGeoms(ZObRef<WNxPlanarSketch> sketch) {
  const auto inference = InferenceOf(sketch);
  if (!inference || !inference->IsScoped()) return;
  const auto markInstance = [](GJxSceneNode& node) {
    // The attribute is made once per node; later calls just switch it on.
    if (!node.FindAttribute<KQxOccGraphicsAttribute>())
      node.PushAttribute(ZObNew<KQxOccGraphicsAttribute>(node.Segment()));
    SetInScope(node, true);
  };
  const auto tintItem = [](GJxDisplayListItem& item, SmartPtr<CountedObj>& tint) {
    // An item that still carries its tint is left alone. Otherwise a second call would pile up
    // another one, mixed from the tinted colour instead of the item's own.
    if (tint && item.FindAttribute<GJxColorMaterialPrimAttr>() == tint.Get()) return;
    const HWxColor color =
        HWxUtil::MakeRelatedColor(ColorOf(item), CurrentColorScheme().GetScreenColor(), 1, 0.65f, 0.8f);
    tint = &item.Attributes().PushNew<GJxColorMaterialPrimAttr>(color);
  };
  auto scope = inference->GetScope();
  VisitScope(sketch, scope, markInstance, tintItem);
  // The visit filled in a copy of the scope; without this step the new tints could not be found
  // again to be removed.
  inference->SetScope(scope);
}

// Does not ask whether the inference is still scoped, so the marks can be taken off after that has
// changed. The tints stay recorded in the scope, ready for RestoreHighlightInferScopeGeoms.
void KQxUtil::UnHighlightInferScopeGeoms(ZObRef<WNxPlanarSketch> sketch) {
  const auto inference = InferenceOf(sketch);
  if (!inference) return;
  auto scope = inference->GetScope();
  VisitScope(
      sketch, scope, [](GJxSceneNode& node) { SetInScope(node, false); },
      [](GJxDisplayListItem& item, const SmartPtr<CountedObj>& tint) {
        item.Attributes().Remove(dynamic_cast<GJxPrimitiveAttr*>(tint.Get()));
      });
}

// Puts back the tints that the scope has kept and makes no new ones: geometry that
// HighlightInferScopeGeoms has not tinted stays untinted.
void KQxUtil::RestoreHighlightInferScopeGeoms(ZObRef<WNxPlanarSketch> sketch) {
  const auto inference = InferenceOf(sketch);
  if (!inference || !inference->IsScoped()) return;
  auto scope = inference->GetScope();
  VisitScope(
      sketch, scope, [](GJxSceneNode& node) { SetInScope(node, true); },
      [](GJxDisplayListItem& item, const SmartPtr<CountedObj>& tint) {
        auto* attribute = dynamic_cast<GJxPrimitiveAttr*>(tint.Get());
        // Removed before it is pushed, so that an item that still has the tint does not carry it
        // twice.
        item.Attributes().Remove(attribute);
        if (attribute) item.PushAttribute(attribute);
      });
}
