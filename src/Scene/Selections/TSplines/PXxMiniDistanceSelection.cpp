#include "src/Scene/Selections/TSplines/PXxMiniDistanceSelection.h"

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Sketch/WNxGeometry2.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/GJxTSBodyDLNode.h"
#include "host/Utility/HBxScope.h"
#include "host/Utility/HBxUtil.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Components/VYxPartNodeUtil.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/TSplines/KQxTSSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/TSplines/KQxTSMiniDistanceNodes.h"

namespace {

/// The render style in which the sides of a constraint are drawn: filled, in front of the model.
constexpr uint64_t kSidesRenderStyle = GJxRenderStyle::kShadedHighlight;

/// The selection of the T-spline entity of the constraint, at the origin with an empty box.
SmartPtr<GJxSelection> EntitySelection(const GJxTSBodyDLNode& node, const PXxENTITY& entity, const GJxScenePath& path) {
  const auto item = node.GetTSBodyDisplayList().GetEntityItem(entity);
  const ZObRef<GJxTSBodyDLNode> held(&node);
  switch (entity.GetEntityType()) {
    case PXxENTITY::kVertex:
      return MakeSmart<KQxTSVertexSelection>(held, item.Get(), path, OgmPoint3d(), BBox());
    case PXxENTITY::kEdge:
      return MakeSmart<KQxTSEdgeSelection>(held, item.Get(), path, OgmPoint3d(), BBox());
    case PXxENTITY::kFace:
      return MakeSmart<KQxTSFaceSelection>(held, item.Get(), path, OgmPoint3d(), BBox(), OgmPoint3d(),
                                           OgmVector3d(0, 0, -1));
    default:
      return nullptr;
  }
}

/// The entity of the body that the constraint names; null when the body has no such entity.
PXxENTITY EntityOf(const PXxBODY& body, WNxTSplineMiniDistanceConstraint::TSEntity named) {
  const auto pick = [&](const auto& entities) {
    return named.index < entities.size() ? PXxENTITY(entities[named.index]) : PXxENTITY();
  };
  switch (named.type) {
    case PXxENTITY::kVertex:
      return pick(body.GetVertices());
    case PXxENTITY::kEdge:
      return pick(body.GetEdges());
    case PXxENTITY::kFace:
      return pick(body.GetFaces());
    default:
      return {};
  }
}

/// Draws what a constraint ties together as one highlight, in front of the model; the view's own style and depth
/// come back afterwards.
void DrawSides(GJxGraphicsContext& context, const ZPxSelectionSet& sides) {
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target);
  const bool hadStyle = context.IsRenderStyleOn(kSidesRenderStyle);
  target.SetColor(CurrentColorScheme().GetPrimarySelectColor());
  context.SetRenderStyle(kSidesRenderStyle, true);
  target.SetDepthRange(0.0, 1.0);
  for (const auto& side : sides.GetSelections()) SelectionCast<GJxSelection>(side.Get())->Draw(context, true);
  context.SetRenderStyle(kSidesRenderStyle, hadStyle);
}

/// The node of the part that shows the body in which a named entity lies; null when the part shows no such body.
ZObRef<VYxBodyNode> BodyNodeOf(const WNxMatchedEntity& matched, const VYxPartNode& part) {
  const auto id = ZObRef<WNxBrepId>::DynamicCast(matched.GetDefiningConstraint());
  const auto body = id ? id->GetBody() : nullptr;
  return body ? part.GetBodyNode(body->GetNodeId()) : nullptr;
}

/// The first piece of a named entity among the shapes of a body node.
template <class Entity>
Entity PieceIn(const WNxMatchedEntity& matched, const VYxBodyNode& bodyNode) {
  for (const OQxBODY& shape : bodyNode.GetModelerBodies()) {
    for (const OQxENTITY& piece : matched.GetEntities(shape)) {
      if (const Entity entity{piece}) return entity;
    }
  }
  return {};
}

/// The part edge that a segment follows, on the node of its body while that is shown.
SmartPtr<GJxSelection> EdgeSelection(const WNxTSplineMatchSegmentCoedge& segment, const VYxPartNode& part,
                                     const GJxScenePath& path) {
  const auto matched = segment.GetEdge();
  const auto bodyNode = matched ? BodyNodeOf(*matched, part) : nullptr;
  if (!bodyNode || !bodyNode->IsActive()) return nullptr;
  const auto edge = PieceIn<OQxEDGE>(*matched, *bodyNode);
  return edge ? MakeSmart<VYxEdgeSelection>(VYxEntityPick::OnBodyNode(bodyNode, edge, path + bodyNode)) : nullptr;
}

/// The sketch curve that a segment follows.
SmartPtr<GJxSelection> CurveSelection(const WNxTSplineMatchSegmentCurve& segment, const GJxScenePath& path) {
  if (const auto curve = ZObRef<WNxCurve2>::DynamicCast(segment.GetCurve())) {
    const WNxSketchOccGeom occurrence(curve);
    const auto sketch = occurrence.GetPlanarSketch();
    return sketch ? MakeSmart<KVxCurveSelection>(sketch, occurrence, path) : nullptr;
  }
  if (const auto curve = ZObRef<WNxCurve3>::DynamicCast(segment.GetCurve())) {
    const auto sketch = curve->GetSketch3d();
    return sketch ? MakeSmart<K3xCurveSelection>(sketch, curve, path) : nullptr;
  }
  return nullptr;
}

}  // namespace

GJxScenePath ScenePathOf(const QLxAbsPath& browserPath) {
  const HBxScopedValue asTheUser(HBxSettings::Get().inApiCall, false);
  const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
  GJxScenePath path = paths ? paths->ToScenePath(browserPath) : GJxScenePath();
  VYxPartNodeUtil::AddSceneSpecificPathElements(ZObRef<VYxPartNode>::DynamicCast(path.Top()), path);
  return path;
}

template <class Constraint>
PXxTSConstraintSelection<Constraint>::PXxTSConstraintSelection(const ZObRef<Constraint>& constraint,
                                                               const QLxAbsPath& browserPath)
    : VYxPartSelectionBase(constraint ? ZPxSceneDoc::Of(constraint) : nullptr, browserPath), m_constraint(constraint) {}

template <class Constraint>
bool PXxTSConstraintSelection<Constraint>::CanDelete() const {
  ZPxSceneDoc* const document = GetDocument();
  if (!document || !GetConstraint()) return false;
  if (document != QHxDocUtil::GetActiveDocument() && document != QHxDocUtil::GetActiveServerDocument()) return false;
  const ZPxEditContext* const editing = document->GetEditContext();
  const ZObRef<WNxComponent> target = editing ? editing->GetEditTarget() : nullptr;
  const ZObRef<WNxFragment> fragment = GetConstraint()->GetFragment();
  return target && fragment && target->GetFragment() == fragment->GetRootFragment();
}

template <class Constraint>
HBxResult PXxTSConstraintSelection<Constraint>::Rename(const std::u16string& name,
                                                       SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameDesignNodeRequest>(GetConstraint(), name);
  return {};
}

template class PXxTSConstraintSelection<WNxTSplineMiniDistanceConstraint>;
template class PXxTSConstraintSelection<WNxTSplineMatchEdgeConstraint>;

PXxMiniDistanceSelection::PXxMiniDistanceSelection(const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint,
                                                   const GJxScenePath& path, const OgmPoint3d& point)
    : PXxTSConstraintSelection(constraint ? ZPxSceneDoc::Of(constraint) : nullptr, constraint, path, point) {}

bool PXxMiniDistanceSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const distance = SelectionCast<PXxMiniDistanceSelection>(&other);
  return distance && distance->GetDocument() == GetDocument() && GJxSelection::IsEqual(other);
}

void PXxMiniDistanceSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!GetConstraint() || GetPath().IsEmpty() || !GetPath().FindLast<VYxPartNode>()) return;
  const GJxSceneTagMap& tags = GJxSceneTagMap::Get();
  const auto bodyNode = tags.GetScene<GJxTSBodyDLNode>(GetConstraint()->GetOwner());
  const auto display = tags.GetScene<KQxTSMiniDistanceNodeBase>(GetConstraint());
  if (!bodyNode || !display) return;

  // The two sides of the constraint, drawn together as one highlight.
  ZPxSelectionSet sides;
  if (const auto face = GetConstraint()->GetFace()) {
    const GJxScenePath toPart = GetPath().UpToLast<VYxPartNode>();
    const auto faceNode = BodyNodeOf(*face, *toPart.FindLast<VYxPartNode>());
    // A face whose body is not shown hides the whole constraint.
    if (faceNode && !faceNode->IsActive()) return;
    const auto piece = faceNode ? PieceIn<OQxFACE>(*face, *faceNode) : OQxFACE();
    if (piece) {
      sides.Add(MakeSmart<VYxFaceSelection>(
          VYxEntityPick::OnBodyNode(faceNode, piece, toPart + faceNode).WithRay({}, -OgmVector3d::kZAxis).WithBox({})));
    }
  } else if (const auto plane = GetConstraint()->GetPlane()) {
    const auto proxy = MakeSmart<KQxWorkplaneProxy>(GetComponent(), plane);
    sides.Add(MakeSmart<KQxWorkplaneSelection>(proxy, GetPath()));
  }
  const PXxENTITY entity = EntityOf(bodyNode->GetTSBodyDisplayList().GetBody(), GetConstraint()->GetTSEntity());
  if (entity) sides.Add(EntitySelection(*bodyNode, entity, GetPath() + bodyNode));

  DrawSides(context, sides);
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  display->GetDisplayList()->Draw(context);
}

PXxMatchedEdgeSelection::PXxMatchedEdgeSelection(const ZObRef<WNxTSplineMatchEdgeConstraint>& constraint,
                                                 const GJxScenePath& path, const OgmPoint3d& point)
    : PXxTSConstraintSelection(nullptr, constraint, path, point) {
  // The document is that of the part the path shows last; a substitute shows its part's.
  auto partNode = path.FindLast<VYxPartNode>();
  if (partNode && partNode->IsSurrogate()) {
    partNode = GJxSceneTagMap::Get().GetScene<VYxPartNode>(partNode->GetLogicalComponent());
  }
  if (partNode) SetDocument(ZPxSceneDoc::Of(partNode));
}

bool PXxMatchedEdgeSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const matched = SelectionCast<PXxMatchedEdgeSelection>(&other);
  return matched && matched->GetConstraint() == GetConstraint() && matched->GetDocument() == GetDocument() &&
         GJxSelection::IsEqual(other);
}

void PXxMatchedEdgeSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!GetConstraint() || GetPath().IsEmpty() || !GetPath().FindLast<VYxPartNode>()) return;
  const auto bodyNode = GJxSceneTagMap::Get().GetScene<GJxTSBodyDLNode>(GetConstraint()->GetOwner());
  if (!bodyNode) return;

  // What the T-spline edges follow, drawn together as one highlight, each on the way to the part.
  const GJxScenePath toPart = GetPath().UpToLast<VYxPartNode>();
  ZPxSelectionSet sides;
  for (const auto& segment : GetConstraint()->GetSegments()) {
    SmartPtr<GJxSelection> side;
    if (const auto edge = ZObRef<WNxTSplineMatchSegmentCoedge>::DynamicCast(segment)) {
      side = EdgeSelection(*edge, *toPart.FindLast<VYxPartNode>(), toPart);
    } else if (const auto curve = ZObRef<WNxTSplineMatchSegmentCurve>::DynamicCast(segment)) {
      side = CurveSelection(*curve, toPart);
    }
    if (side) sides.Add(side);
  }
  DrawSides(context, sides);

  // And the T-spline edges themselves, thick in the highlight colour.
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform());
  const ZPxColorScheme& scheme = CurrentColorScheme();
  target.SetLineStyle({HWxLineStyle::kCenterLine, float(scheme.GetThickLineWidth())});
  target.SetColor(scheme.GetHighlightColor());
  for (const PXxEDGE& edge :
       bodyNode->GetTSBodyDisplayList().GetBody().GetEdgesFromSet(GetConstraint()->GetEdgeSet())) {
    if (const auto curve = edge ? edge.GetCurve() : std::nullopt) target.DrawCurve(*curve);
  }
}
