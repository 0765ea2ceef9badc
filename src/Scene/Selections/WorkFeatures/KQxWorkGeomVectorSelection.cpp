/*
 * Lets a work plane or a work axis be selected as a direction, and highlights it with an arrow.
 * `DrawWithArrow` sets the modeling matrix to the node's coordinates, draws the feature's display
 * list and hands over to the `DrawArrow` of the derived class. That one chooses the start and the
 * unflipped direction, and `DrawWorkGeomDirectionArrow` then applies the flip and the other
 * options held in the base.
 */
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

// The base class is initialized before `m_proxy`, so the document is read from `proxy` before the
// move empties it. A null proxy gives a null document.
KQxWorkGeomVectorSelection::KQxWorkGeomVectorSelection(SmartPtr<KQxWorkFeatureProxy> proxy, const GJxScenePath& path,
                                                       const OgmPoint3d& pickPoint,
                                                       const KQxWorkDirectionOptions& options)
    : VYxPartSelectionBase(proxy ? ZPxSceneDoc::Of(proxy->GetComponent()) : nullptr, path, pickPoint),
      m_proxy(std::move(proxy)),
      m_options(options) {}

bool KQxWorkGeomVectorSelection::IsEqual(const ZPxSelection& selection) const {
  // The cast gives null for a selection of another class, which ends the comparison. Mid-plane,
  // shown rotation and the set vector are not compared here.
  const auto* const other = SelectionCast<KQxWorkGeomVectorSelection>(&selection);
  return other && other->GetSubType() == GetSubType() && other->GetGeometry() == GetGeometry() &&
         other->IsFlipped() == IsFlipped() && other->ClosestPoint().isEqualTo(ClosestPoint()) &&
         GJxSelection::IsEqual(selection);
}

// A direction has no extent of its own.
BBox KQxWorkGeomVectorSelection::BoundingBox() const { return {}; }

void KQxWorkGeomVectorSelection::DrawWithArrow(GJxGraphicsContext& context, KQxHighlightType type) const {
  const auto node = GetSceneNode();
  if (!node) return;
  const KQxHighlightScope scope(context, *this, type);
  // The right-hand matrix acts first: from the node to its component, then from the component to
  // the world. `DrawArrow` relies on this matrix, so it must be set before either drawing call.
  context.GetDrawTarget().SetModelingMatrix(KQxWorkFeatureSelection::ComponentXformOf(GetPath()) * node->Matrix());
  DrawHighlighted(node->GetDisplayList(), context);
  DrawArrow(context.GetDrawTarget(), *node);
}

void KQxWorkGeomVectorSelection::DrawWorkGeomDirectionArrow(HWxDrawTarget& target, const OgmPoint3d& start,
                                                            const OgmVector3d& direction,
                                                            std::optional<OgmPoint3d> secondPoint) const {
  // Without a second point the glyph gets a cross at its start, as for a plane normal; an axis
  // passes its other end instead.
  DrawSelectionVectorGlyph(target, start, IsFlipped() ? -direction : direction,
                           {.midPlane = GetMidPlane(),
                            .showRotation = IsRotationShown(),
                            .smallRotationHead = true,
                            .cross = !secondPoint,
                            .secondPoint = secondPoint});
}

// `midPlane` is not passed on, so a normal starts with it false whatever the caller's options say.
KQxWorkPlaneNormalSelection::KQxWorkPlaneNormalSelection(const SmartPtr<KQxWorkplaneProxy>& proxy,
                                                         const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                         const KQxWorkDirectionOptions& options)
    : KQxWorkGeomVectorSelection(proxy, path, pickPoint, {options.flipped, options.showRotation}) {
  KQxWorkPlaneNormalSelection::SetTypes();
}

void KQxWorkPlaneNormalSelection::DrawArrow(HWxDrawTarget& target, const KQxWorkGeometryNode& node) const {
  // The pick point is in component coordinates and the arrow is drawn in those of the node, hence
  // the inverse. Dropping z puts the start on the plane: (2, 3, 0.4) becomes (2, 3, 0).
  const OgmPoint3d pick = node.Matrix().inverse() * ClosestPoint();
  DrawWorkGeomDirectionArrow(target, {pick.x, pick.y, 0}, OgmVector3d::kZAxis, std::nullopt);
}

KQxWorkAxisVectorSelection::KQxWorkAxisVectorSelection(const SmartPtr<KQxWorkaxisProxy>& proxy,
                                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                       const KQxWorkDirectionOptions& options)
    : KQxWorkGeomVectorSelection(proxy, path, pickPoint, options) {
  KQxWorkAxisVectorSelection::SetTypes();
}

void KQxWorkAxisVectorSelection::DrawArrow(HWxDrawTarget& target, const KQxWorkGeometryNode& node) const {
  OgmLineSeg3d extent = GetAxisExtent({}, OgmVector3d::kXAxis, node.BoundingBox());
  // Only the ends are swapped here, since the direction is negated later. With an extent from x =
  // -5 to 5, the arrow starts at 5 along +X, or when flipped at -5 along -X, so it points outward
  // both times.
  if (IsFlipped()) extent.reverseParam();
  DrawWorkGeomDirectionArrow(target, extent.endPoint(), OgmVector3d::kXAxis, extent.startPoint());
}
