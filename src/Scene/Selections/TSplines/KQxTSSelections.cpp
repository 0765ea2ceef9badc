/*
 * Draws, classifies and compares selections of T-spline bodies and of their faces, edges and
 * vertices. A sub-object selection keeps the display node and an entity, and looks the display
 * item up when asked, so its geometry type comes from the node's present display list. The
 * sub-object `Draw` methods choose flags, call the shared vertex, edge or face highlight, and then
 * `DrawEntities` for the mirrored entities. Colours and render styles are changed for a scope and
 * put back, because target and context go on to be used by other drawing.
 */
#include "src/Scene/Selections/TSplines/KQxTSSelections.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Parts/OZxTSplineUtil.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/GJxTSBodyDLNode.h"
#include "src/Scene/Highlights/KQxConfigureHighlightOption.h"

namespace {

using EGeomType = OQxGeometryType;
using EHighlightType = KQxConfigureHighlightOption::EHighlightType;
using Logical = HWxDrawTarget::ELogicalContext;

/// Sets a colour of a highlight on the target, and gives the one before back at the end of the scope.
class HighlightColor {
 public:
  // Without a colour this does nothing at either end, so the optional result of `EdgeColor` can be
  // passed straight in. The colour to go back to is read here, so nested scopes have to end in
  // reverse order.
  HighlightColor(HWxDrawTarget& target, const std::optional<HWxColor>& color)
      : m_target(target), m_before(target.GetColor()), m_set(color.has_value()) {
    if (m_set) Set(*color);
  }
  // A copy would give the earlier colour back a second time, whenever it happened to end.
  HighlightColor(const HighlightColor&) = delete;
  ~HighlightColor() {
    if (m_set) Set(m_before);
  }

 private:
  // Setting and giving back both pass through here, so each change of colour is framed by the same
  // pair of logical contexts.
  void Set(const HWxColor& color) {
    m_target.ApplyLogicalContext(Logical::kBeginHighlightColor);
    m_target.SetColor(color);
    m_target.ApplyLogicalContext(Logical::kEndHighlightColor);
  }

  HWxDrawTarget& m_target;
  HWxColor m_before;
  bool m_set;
};

/// The document of the part that a path ends in: of its last part node, or of the part behind a substitute.
ZPxSceneDoc* DocumentOfPath(const GJxScenePath& path) {
  const auto part = path.FindLast<VYxPartNode>();
  // Without a part node on the path, the body selection is made without a document.
  return part ? ZPxSceneDoc::Of(part.Get()) : nullptr;
}

// A box given by the caller wins; only an empty one is replaced by the item's, and without an item
// it stays empty. Face and edge selections pass their box through here, while a vertex selection
// keeps the one it is given.
BBox ItemBox(const GJxTSBodyDLEntity* item, const BBox& box) {
  return box.IsEmpty() && item ? item->BoundingBox() : box;
}

}  // namespace

// Only the entity is taken from `item`, not the pointer, so that `GetDLEntity` can find the item
// in the list as it stands later. Without a node the base gets no document, and without an item
// the entity is a default one.
KQxTSBodyNodeSelection::KQxTSBodyNodeSelection(const ZObRef<GJxTSBodyDLNode>& node, const GJxTSBodyDLEntity* item,
                                               const GJxScenePath& path, const OgmPoint3d& point, const BBox& box)
    : VYxPartSelectionBase(node ? QHxDocUtil::GetActiveServerDocument() : nullptr, path, point),
      m_node(node),
      m_entity(item ? item->GetEntity() : PXxENTITY()),
      m_box(box) {}

// Null when there is no node or the list has no item for the entity, so callers must test it. The
// pointer owns nothing: use it at once and do not store it.
const GJxTSBodyDLEntity* KQxTSBodyNodeSelection::GetDLEntity() const {
  return m_node ? m_node->GetTSBodyDisplayList().GetEntityItem(m_entity).Get() : nullptr;
}

// A missing item gives `kUnknown`, for which the `SetTypes` of faces and edges store no subtype.
OQxGeometryType KQxTSBodyNodeSelection::GetGeomType() const {
  const GJxTSBodyDLEntity* const item = GetDLEntity();
  return item ? item->GetGeomType() : EGeomType::kUnknown;
}

const PXxBODY* KQxTSBodyNodeSelection::GetBody() const {
  return m_node ? &m_node->GetTSBodyDisplayList().GetBody() : nullptr;
}

bool KQxTSBodyNodeSelection::IsComponentOf(const ZPxSelection& other) const {
  const auto* const part = SelectionCast<VYxPartSelectionBase>(&other);
  // The cast alone does not settle it: the other selection must also be of kind 381 and lie in the
  // same component.
  return part && other.IsKindOf(381) && part->GetComponent() == GetComponent();
}

// The entity alone is not enough, since one body can appear under two components, and a face
// picked in one is not the face picked in the other. The edge and vertex tests below follow the
// same rule.
bool KQxTSBodyNodeSelection::IsSameTSFace(const KQxTSBodyNodeSelection& other) const {
  return other.GetComponent() == GetComponent() && other.Face() == Face();
}

bool KQxTSBodyNodeSelection::IsSameTSEdge(const KQxTSBodyNodeSelection& other) const {
  return other.GetComponent() == GetComponent() && other.Edge() == Edge();
}

bool KQxTSBodyNodeSelection::IsSameTSVertex(const KQxTSBodyNodeSelection& other) const {
  return other.GetComponent() == GetComponent() && other.Vertex() == Vertex();
}

// False when the service or the document is missing. `DrawVertexHighlight` and `MakePoint` both
// ask this, which keeps the marker and the measured point at the same position; a change to one
// must be made to the other.
bool KQxTSBodyNodeSelection::ShowsSmoothSurface() const {
  const OZxTSplineUtil* const service = GetStaticInterface<OZxTSplineUtil>();
  return service && GetDocument() && service->ShowsSmoothSurface(*GetDocument()->GetZObDb());
}

// Draws the entities in `m_mirrored` by their type and passes over types other than vertex, edge
// and face.
void KQxTSBodyNodeSelection::DrawEntities(GJxGraphicsContext& context) const {
  for (const PXxENTITY& entity : m_mirrored) {
    switch (entity.GetEntityType()) {
      case PXxENTITY::kVertex:
        DrawVertexHighlight(PXxVERTEX(entity), context, GJxMarkerStyle::kFilledSquare);
        break;
      case PXxENTITY::kEdge:
        // The flags ask for the symmetry colour and the edge but no marker: a marker would go to
        // `ClosestPoint`, which belongs to the pick and not to its mirror image.
        DrawEdgeHighlight(PXxEDGE(entity), context, true, true, false, GJxMarkerStyle::kFilledSquare);
        break;
      case PXxENTITY::kFace:
        // Here the second flag means no edges, so a mirrored face is a plain fill in the symmetry
        // colour when the view is shaded.
        DrawFaceHighlight(PXxFACE(entity), context, true, true, false, GJxMarkerStyle::kFilledSquare);
        break;
      default:
        break;
    }
  }
}

void KQxTSBodyNodeSelection::DrawVertexHighlight(const PXxVERTEX& vertex, GJxGraphicsContext& context,
                                                 int32_t markerStyle) const {
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform());
  context.UseDefaultMarkerStyles();
  // The position is in the coordinates of the body, and the scope above supplies the transform. No
  // node is needed, which is why this method does not test for one as the edge and face highlights
  // do.
  target.DrawMarker2D(vertex.get_position(ShowsSmoothSurface()), markerStyle, 1.0f);
}

// No value means that the colour of the target stays as it is. The symmetry case comes before the
// test of the render style, so a mirrored edge has its colour even when sub-object highlighting is
// off.
std::optional<HWxColor> KQxTSBodyNodeSelection::EdgeColor(const PXxEDGE& edge, const GJxGraphicsContext& context,
                                                          bool symmetry) const {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  if (symmetry) return scheme.GetTSplineSymmetryFaceColor();
  if (!context.IsRenderStyleOn(GJxRenderStyle::kSubObjectHighlight)) return std::nullopt;
  const bool selected = GetIsSelected();
  // The later kinds win: a creased border edge shows as creased.
  HWxColor color = selected ? scheme.GetSubObjectSelectColor() : scheme.GetSubObjectHighlightColor();
  if (edge.is_on_border()) {
    color = selected ? scheme.GetTSplineBorderEdgeSelectColor() : scheme.GetTSplineBorderEdgeHighlightColor();
  }
  if (edge.is_creased()) {
    color = selected ? scheme.GetTSplineCreaseEdgeSelectColor() : scheme.GetTSplineCreaseEdgeHighlightColor();
  }
  if (edge.is_partial_creased()) {
    color =
        selected ? scheme.GetTSplinePartialCreaseEdgeSelectColor() : scheme.GetTSplinePartialCreaseEdgeHighlightColor();
  }
  // Tested last, so it overrides all the others: a selected edge that is creased, on the border
  // and symmetric gets the symmetry select colour.
  if (edge.IsSymmetric()) {
    color = selected ? scheme.GetTSplineSymmetryEdgeSelectColor() : scheme.GetTSplineSymmetryEdgeHighlightColor();
  }
  return color;
}

void KQxTSBodyNodeSelection::DrawEdgeHighlight(const PXxEDGE& edge, GJxGraphicsContext& context, bool symmetry,
                                               bool drawEdge, bool drawMarker, int32_t markerStyle) const {
  if (!m_node) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform());
  if (drawEdge) {
    target.SetLineStyle({HWxLineStyle::kSolid, float(CurrentColorScheme().GetSelectLineWidth())});
    const KQxConfigureHighlightOption highlight(context, *this, EHighlightType::kEdge);
    // Declared after the highlight option, so the colour goes on top of whatever that has
    // configured, and is given back before the option ends.
    const HighlightColor color(target, EdgeColor(edge, context, symmetry));
    m_node->GetTSBodyDisplayList().DrawEdge(edge, context, context.GetPrimAttrCtx());
  }
  if (drawMarker) {
    context.UseDefaultMarkerStyles();
    target.DrawMarker2D(ClosestPoint(), markerStyle, 1.0f);
  }
}

void KQxTSBodyNodeSelection::DrawFaceHighlight(const PXxFACE& face, GJxGraphicsContext& context, bool symmetry,
                                               bool noEdges, bool drawMarker, int32_t markerStyle) const {
  if (!m_node) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform());
  // The render style belongs to the context, which the scope on the target does not cover, so it
  // is saved by hand and put back on the last line. An early return added in between would leave
  // shaded highlighting on.
  const bool wasShadedHighlight = context.IsRenderStyleOn(GJxRenderStyle::kShadedHighlight);
  context.SetRenderStyle(GJxRenderStyle::kShadedHighlight, true);
  {
    // Lives in a block of its own so that it ends while the shaded highlight style is still on,
    // before the old value returns.
    const KQxConfigureHighlightOption highlight(context, *this, EHighlightType::kFace);
    const GJxTSBodyDisplayList& list = m_node->GetTSBodyDisplayList();
    // Silhouettes are drawn along with the edges, because the visible outline of a curved face
    // need not run along an edge.
    const auto drawEdges = [&] {
      for (const PXxEDGE& edge : face.GetEdges()) list.DrawEdge(edge, context, context.GetPrimAttrCtx());
      list.DrawSilhouettes(face, context, context.GetPrimAttrCtx());
    };
    // The face is filled only in a shaded view. Otherwise the edges are drawn whatever `noEdges`
    // says, or nothing of the face would show.
    if (context.IsRenderStyleOn(GJxRenderStyle::kShaded) && context.IsRenderStyleOn(GJxRenderStyle::kShadedHighlight)) {
      const ZPxColorScheme& scheme = CurrentColorScheme();
      const HighlightColor faceColor(target,
                                     symmetry ? std::optional(scheme.GetTSplineSymmetryFaceColor()) : std::nullopt);
      list.DrawFace(face, context, context.GetPrimAttrCtx());
      if (!noEdges) {
        target.SetLineStyle({HWxLineStyle::kSolid, float(scheme.GetSelectLineWidth())});
        // Nested in the scope of the face colour: at its end the target goes back to the face's
        // colour, and then to the one before that.
        const HighlightColor edgeColor(
            target, GetIsSelected() ? scheme.GetSubObjectSelectColor() : scheme.GetSubObjectHighlightColor());
        drawEdges();
      }
    } else {
      drawEdges();
    }
    if (drawMarker) {
      context.UseDefaultMarkerStyles();
      target.DrawMarker2D(ClosestPoint(), markerStyle, 1.0f);
    }
  }
  context.SetRenderStyle(GJxRenderStyle::kShadedHighlight, wasShadedHighlight);
}

KQxTSFaceSelectionBase::KQxTSFaceSelectionBase(const ZObRef<GJxTSBodyDLNode>& node, const GJxTSBodyDLEntity* item,
                                               const GJxScenePath& path, const OgmPoint3d& point, const BBox& box,
                                               const OgmPoint3d& facePoint, const OgmVector3d& faceNormal)
    : KQxTSBodyNodeSelection(node, item, path, point, ItemBox(item, box)),
      m_facePoint(facePoint),
      m_faceNormal(faceNormal) {
  RenderUsingTwoPasses(true);
}

KQxTSFaceSelection::KQxTSFaceSelection(const ZObRef<GJxTSBodyDLNode>& node, const GJxTSBodyDLEntity* item,
                                       const GJxScenePath& path, const OgmPoint3d& point, const BBox& box,
                                       const OgmPoint3d& facePoint, const OgmVector3d& faceNormal)
    : KQxTSFaceSelectionBase(node, item, path, point, box, facePoint, faceNormal) {
  // Runs once the base has stored node and entity, because the types are read from the display
  // item. The call names its class since a constructor does not reach an override in a derived
  // class anyway.
  KQxTSFaceSelection::SetTypes();
}

bool KQxTSFaceSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const face = SelectionCast<KQxTSFaceSelection>(&other);
  if (!face || !IsSameTSFace(*face) || face->m_showMarker != m_showMarker) return false;
  // With a marker shown, the picked place is part of what is selected: picks on one face 2e-8
  // apart differ, while picks 5e-9 apart pass this test. Without a marker the distance is not
  // looked at here.
  if (m_showMarker && face->ClosestPoint().distanceTo(ClosestPoint()) >= 1e-8) return false;
  return GJxSelection::IsEqual(other);
}

void KQxTSFaceSelection::SetTypes() {
  // Set before the switch, so a face whose geometry is unknown or not listed still counts as a
  // surface; only its subtype is left alone.
  SetMainType(EMainType::kSurface);
  const auto store = [this](ECurveSubType sub, int32_t geometry) {
    StoreTypes(EMainType::kSurface, sub, static_cast<GeomEnum>(geometry));
  };
  switch (GetGeomType()) {
    case EGeomType::kPlane:
      store(ECurveSubType::kPlanarFace, 13);
      break;
    case EGeomType::kCylinder:
    case EGeomType::kEllipticalCylinder:
      store(ECurveSubType::kCylinder, 14);
      break;
    case EGeomType::kCone:
    case EGeomType::kEllipticalCone:
      store(ECurveSubType::kCone, 15);
      break;
    case EGeomType::kSphere:
      store(ECurveSubType::kSphere, 18);
      break;
    case EGeomType::kTorus:
      store(ECurveSubType::kTorus, 17);
      break;
    case EGeomType::kSplineSurface:
      store(ECurveSubType::kFreeFormSurface, 21);
      break;
    default:
      break;
  }
}

void KQxTSFaceSelection::Draw(GJxGraphicsContext& context, bool) {
  // The draw-face flag stands where the highlight asks whether to leave the edges out: a face that is drawn as a
  // face of its own is drawn without them.
  DrawFaceHighlight(Face(), context, false, m_drawFace, m_showMarker, m_markerStyle);
  DrawEntities(context);
}

KQxTSEdgeSelection::KQxTSEdgeSelection(const ZObRef<GJxTSBodyDLNode>& node, const GJxTSBodyDLEntity* item,
                                       const GJxScenePath& path, const OgmPoint3d& point, const BBox& box)
    : KQxTSEdgeSelectionBase(node, item, path, point, ItemBox(item, box)) {
  RenderUsingTwoPasses(true);
  KQxTSEdgeSelection::SetTypes();
}

bool KQxTSEdgeSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const edge = SelectionCast<KQxTSEdgeSelection>(&other);
  return edge && IsSameTSEdge(*edge) && GJxSelection::IsEqual(other);
}

// Keeps the main type that the selection already has, unlike the face version, which sets it.
// Geometry that is not listed leaves the stored types as they were.
void KQxTSEdgeSelection::SetTypes() {
  const auto store = [this](ECurveSubType sub, int32_t geometry) {
    StoreTypes(GetMainType(), sub, static_cast<GeomEnum>(geometry));
  };
  bool full = false;
  switch (GetGeomType()) {
    case EGeomType::kLine:
      store(ECurveSubType::kLine, 8);
      break;
    case EGeomType::kCircle: {
      const GJxTSBodyDLEntity* const item = GetDLEntity();
      store(item && item->IsFullCircle(full) ? ECurveSubType::kCircle : ECurveSubType::kArc, 9);
      break;
    }
    case EGeomType::kSplineCurve:
      store(ECurveSubType::kSpline, 11);
      break;
    case EGeomType::kEllipse:
      store(ECurveSubType::kEllipse, 10);
      break;
    default:
      break;
  }
}

void KQxTSEdgeSelection::Draw(GJxGraphicsContext& context, bool) {
  DrawEdgeHighlight(Edge(), context, false, true, false, GJxMarkerStyle::kFilledSquare);
  DrawEntities(context);
}

// The marker is drawn in any case; `m_showEdge` decides only whether the edge comes with it.
// Mirrored edges are drawn even when the picked one is hidden.
void KQxTSEdgePointSelection::Draw(GJxGraphicsContext& context, bool) {
  DrawEdgeHighlight(Edge(), context, false, m_showEdge, true, m_markerStyle);
  DrawEntities(context);
}

KQxTSVertexSelection::KQxTSVertexSelection(const ZObRef<GJxTSBodyDLNode>& node, const GJxTSBodyDLEntity* item,
                                           const GJxScenePath& path, const OgmPoint3d& point, const BBox& box)
    : KQxTSVertexSelectionBase(node, item, path, point, box) {
  KQxTSVertexSelection::SetTypes();
}

bool KQxTSVertexSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const vertex = SelectionCast<KQxTSVertexSelection>(&other);
  return vertex && IsSameTSVertex(*vertex) && GJxSelection::IsEqual(other);
}

// The vertex answers in the coordinates of the body, which `kLocal` returns as they are; any other
// space gets the net transform. The position follows the smooth or unsmoothed display, so the same
// vertex can measure differently when that setting changes.
OgmPoint3d KQxTSVertexSelection::MakePoint(KQxSpace space) const {
  const OgmPoint3d point = Vertex().get_position(ShowsSmoothSurface());
  return space == KQxSpace::kLocal ? point : NetXform() * point;
}

void KQxTSVertexSelection::Draw(GJxGraphicsContext& context, bool) {
  DrawVertexHighlight(Vertex(), context, m_markerStyle);
  DrawEntities(context);
}

// The document is that of the last part on the path, where the sub-object selections take the
// active server document. The dotted line is one wider than the scheme's thick line: a thick width
// of 2 gives 3.
KQxTSBodySelection::KQxTSBodySelection(const ZObRef<GJxTSBodyDLNode>& node, const GJxScenePath& path,
                                       const OgmPoint3d& point)
    : VYxPartSelectionBase(DocumentOfPath(path), path, point),
      m_lineStyle(HWxLineStyle::kDotted, float(CurrentColorScheme().GetThickLineWidth() + 1)),
      m_node(node) {}

const PXxBODY* KQxTSBodySelection::Body() const { return m_node ? &m_node->GetTSBodyDisplayList().GetBody() : nullptr; }

// Document and node are compared as well as what the base compares, so equal paths alone do not
// make two body selections equal.
bool KQxTSBodySelection::IsEqual(const ZPxSelection& other) const {
  const auto* const body = SelectionCast<KQxTSBodySelection>(&other);
  return body && body->GetDocument() == GetDocument() && body->m_node == m_node && GJxSelection::IsEqual(other);
}

// Transforms the display list's box by the net transform of the path; without a node the box is a
// default one.
BBox KQxTSBodySelection::BoundingBox() const {
  return m_node ? m_node->GetTSBodyDisplayList().BoundingBox().Transformed(NetXform()) : BBox();
}

// Highlights a whole body by its edges alone, without filling faces. The state scope opens before
// the line style is set, so the dotted style does not outlast the call.
void KQxTSBodySelection::Draw(GJxGraphicsContext& context, bool) {
  if (!m_node) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform());
  target.SetLineStyle(m_lineStyle);
  const KQxConfigureHighlightOption highlight(context, *this, EHighlightType::kCommon);
  m_node->GetTSBodyDisplayList().DrawEdges(context, context.GetPrimAttrCtx());
}
