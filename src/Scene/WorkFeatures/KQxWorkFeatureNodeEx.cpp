/*
 * Keeps the scene nodes of work planes, axes and points in step with the geometry they show. The
 * utility functions subscribe a node to its object, mark and later destroy it when the object
 * goes, and give it its look. The extension classes place a node through `PlacementOf` and then
 * size it: a plane by turning a model box into a rectangle with the help of `PlaneBox`, an axis by
 * cutting its line to a box. A point has a placement but no size. Deletion takes two steps:
 * `OnEvent` sets the mark that `Erased` acts on.
 */
#include "src/Scene/WorkFeatures/KQxWorkFeatureNodeEx.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequest.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"

namespace KQxWorkFeatureNodeUtil {

void Follow(GJxSceneNode& node, const ZObRef<WNxComponent>& component) {
  node.SetDeletePending(false);
  ZObNotifier::NotifyOnEventTo(
      component, ZObEventSet::After(WNxNodeEvent::kErased) | ZObEventSet::After(WNxNodeEvent::kEdited), node);
  ZObNotifier::NotifyOnEventTo(node.Logical(), ZObEventSet::After(ZObEvent::kDeleted), node);
  GJxDataUtil::GetSceneTagMap().AttachScene(node.Logical(), node);
}

bool OnEvent(GJxSceneNode& node, const ZObEvent& event) {
  const auto* const news = dynamic_cast<const WNxNodeEvent*>(&event);
  // The component also reports on its other nodes, so news counts only if it is about this node's
  // object. Any other event is judged by its subject.
  if ((news ? ZObRefBase(news->GetNode()) : event.SubjectRef()) != node.Logical()) return false;
  // The two classes of event have their own codes, so the code to compare with depends on which
  // class arrived.
  if (event.Event() == (news ? WNxNodeEvent::kErased : ZObEvent::kDeleted)) {
    node.SetDeletePending(true);
    return true;
  }
  // TODO(PJDxRep::IsFactoryRep): in an assembly factory, hide the node of an excluded feature instead.
  if (news && event.Event() == WNxNodeEvent::kEdited) KQxSceneNodeUtil::OnNodeEdited(&node, news->GetNode());
  return false;
}

void Erased(GJxSceneNode& node) {
  if (!node.IsDeletePending()) return;
  // The document is found through the node, so it has to be fetched before the node is destroyed.
  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(node.Logical());
  node.Destroy(true);
  KQxDesignViewUtil::RevDesignViewField(doc, 1);
}

void KeepSeenWhileEdited(const ZObRef<GJxSceneNode>& node, const ZObRef<WNxComponent>& component) {
  if (node->NodeType() == GJxSceneNode::kWorkplaneNode) return;
  // Whatever is neither a plane nor an axis is taken for a point below.
  const bool isAxis = node->NodeType() == GJxSceneNode::kWorkaxisNode;
  KQxCGRequest::SetupWorkGeomVisExceptionPath(ZPxSceneDoc::Of(component), node, component,
                                              isAxis ? KQxCGRequest::kAxisKind : KQxCGRequest::kPointKind);
}

void SetupAttributes(GJxSceneNode& node, const WNxNode& object, const SmartPtr<KQxWorkGeometryAttribute>& look,
                     float opacity) {
  HWxMaterial material(CurrentColorScheme().GetWorkFeatureColor());
  material.SetTransparency(opacity);
  look->SetMaterial(material);
  look->SetLineStyle({HWxLineStyle::kSolid, 1});

  node.SetAttributeStack(ZObNew<GJxAttributeStack>(node.Segment()));
  // A feature that is visible but suppressed starts out hidden.
  node.PushAttribute(ZObNew<KQxUserVisibilityAttr>(node.Segment(), object.IsVisible() && object.IsUnsuppressed()));
  node.PushAttribute(look);
  if (object.IsComatose()) KQxSceneNodeUtil::MakeNodeLegallyInvisible(&node);
}

}  // namespace KQxWorkFeatureNodeUtil

namespace {

constexpr double kTolerance = oqx::get_resabs();
constexpr double kMargin = KQxCGUtil::kMargin;
constexpr int kAxes = 3;

constexpr float kAxisOpacity = 1;
constexpr float kPointOpacity = 0.5f;

/// The box that the rectangle of a plane is the shadow of. Its corners may be out of order until `Ordered`.
class PlaneBox {
 public:
  explicit PlaneBox(BBox box) {
    // A box without size gives no proportions to work with. At the origin the default cube stays;
    // elsewhere the box is stretched to the origin, so a point at (5, 0, 0) gives a box from 0 to
    // 5 along x, whose flat y and z are then thickened.
    if (box.Diagonal().length() <= kTolerance) {
      if (box.Center().asVector().length() <= kTolerance) return;
      box.Extend(OgmPoint3d::kOrigin);
    }
    m_box = KQxCGUtil::RescaleBoundingBox(box);
    const OgmPoint3d center = m_box.Center();
    for (int axis = 0; axis < kAxes; ++axis) {
      if (SizeAlong(axis) < kTolerance) Thicken(axis, center);
    }
  }

  /// Lets the box reach past the origin along every axis.
  void Straddle() {
    // Reach past zero is tested by the sign of low * high, so an end at exactly 0 still gets
    // moved. An axis with both ends within `kZero` is left flat.
    constexpr double kZero = 1e-10;
    constexpr double kReachOfDiagonal = 0.2;
    const double reach = m_half != 0 ? m_half : m_box.min.distanceTo(m_box.max) * kReachOfDiagonal;
    for (int axis = 0; axis < kAxes; ++axis) {
      double& low = m_box.min[axis];
      double& high = m_box.max[axis];
      if (low * high < 0 || (std::abs(low) <= kZero && std::abs(high) <= kZero)) continue;
      // The end nearer to zero moves to the far side. With a reach of 2, the range 3 to 8 becomes
      // -2 to 8, and -8 to -3 becomes -8 to 2.
      if (std::abs(low) < std::abs(high)) {
        low = -std::copysign(reach, high);
      } else {
        high = -std::copysign(reach, low);
      }
    }
  }

  BBox Ordered() const {
    BBox box = m_box;
    box.Normalize();
    return box;
  }

 private:
  // The index wraps, so that `axis + 1` and `axis + 2` name the other two axes; for axis 2 they
  // are 0 and 1. The absolute value is needed because thickened corners are swapped.
  double SizeAlong(int axis) const { return std::abs(m_box.max[axis % kAxes] - m_box.min[axis % kAxes]); }

  void Thicken(int axis, const OgmPoint3d& center) {
    // The braces matter: `std::minmax` of a list returns copies, whereas with two temporaries it
    // would return dangling references.
    const auto [smaller, greater] = std::minmax({SizeAlong(axis + 1), SizeAlong(axis + 2)});
    m_half = (smaller < kTolerance ? greater : smaller) / 2;
    // A flat axis at 0 gets the thickness of the smaller of the other two sizes, or of the greater
    // if the smaller is flat too. With sizes 10 and 4, `m_half` is 2, so min goes to 2 and max to
    // -2, which `Ordered` later swaps.
    const bool atZero = m_box.max[axis] == 0;
    m_box.min[axis] += atZero ? m_half : kMargin * m_box.min.distanceTo(center);
    m_box.max[axis] -= atZero ? m_half : kMargin * m_box.min.distanceTo(center);
  }

  BBox m_box{{-1, -1, -1}, {1, 1, 1}};
  // Stays 0 if no axis was thickened, which makes `Straddle` fall back on the diagonal. If several
  // were, the last one counts.
  double m_half = 0;
};

// The node must have a plane; callers check that first, directly or through `ResizesByItself`.
void UpdateBBox(KQxWorkplaneNode& node, const BBox& model) {
  PlaneBox box(model);
  if (node.GetPlane()->IsBaseGeometry()) box.Straddle();
  node.ShowBox(KQxCGUtil::BBoxToWorkPlane(box.Ordered(), node.GetPlane()->GetPlane(), 0));
}

BBox ModelBoxOf(const KQxWorkGeometryNode& node) {
  return node.GetComponent() ? node.GetComponent()->GetBounds() : BBox();
}

// False without a geometry, so callers may use the geometry once this holds.
bool ResizesByItself(const KQxWorkGeometryNode& node) {
  return node.GetGeometry() && node.GetGeometry()->IsAutoResizable();
}

class KQxWorkplaneNodeEx : public KQxWorkFeatureNodeEx<KQxWorkplaneNode, WNxPlane, KQxWorkPlaneAttribute,
                                                       KQxOriginWorkPlaneAttribute, KQxUCSWorkPlaneAttribute> {
 public:
  using Node = KQxWorkplaneNode;

  KQxWorkplaneNodeEx() : KQxWorkFeatureNodeEx(Node::kOpacity) {}

  void UpdateCache(Node& node, uint32_t flags) override {
    KQxWorkFeatureNodeEx::UpdateCache(node, flags);
    if (!node.GetPlane() || !(flags & (Node::kPlacement | Node::kRedraw))) return;
    const bool forced = flags & Node::kForceSize;
    // Equal corners mean that there is no rectangle to redraw. `Fit` passes `kForceSize` to get
    // past this and give the node its size.
    if (!forced && node.GetLowerLeft() == node.GetUpperRight()) return;
    if (forced || ResizesByItself(node)) {
      UpdateBBox(node, ModelBoxOf(node));
    } else if ((flags & Node::kRedraw) || !node.IsBaseGeometry() || node.IsLabelEmpty()) {
      node.UpdateBox(node.GetLowerLeft(), node.GetUpperRight());
    }
  }

  void UpdateDisplay(Node& node) override { ResizeDisplay(node, ModelBoxOf(node)); }

  void ResizeDisplay(Node& node, const BBox& box) override {
    if (ResizesByItself(node)) UpdateBBox(node, box);
  }

  bool FixBorderPointsOfBasePlane(Node& node) override {
    if (!node.IsBaseGeometry() || !node.GetPlane()) return false;
    if (std::max(node.GetLowerLeft().z, node.GetUpperRight().z) <= kTolerance) return false;
    // A default box stands in for the model's bounds, so the result does not depend on the model.
    // `KeepExtent` must come after it, to keep the new corners and not the old.
    UpdateBBox(node, {});
    node.KeepExtent();
    return true;
  }

 private:
  OgmMatrix3d PlacementOf(const WNxPlane& plane) const override { return OgmMatrix3d::planeToWorld(plane.GetPlane()); }
  void Fit(Node& node) override { UpdateCache(node, Node::kPlacement | Node::kForceSize); }
};

class KQxWorkaxisNodeEx : public KQxWorkFeatureNodeEx<KQxWorkaxisNode, WNxLine3, KQxWorkAxisAttribute,
                                                      KQxOriginWorkAxisAttribute, KQxUCSWorkAxisAttribute> {
 public:
  using Node = KQxWorkaxisNode;

  KQxWorkaxisNodeEx() : KQxWorkFeatureNodeEx(kAxisOpacity) {}

  // Goes through `Fit`, which in a part also counts the work planes, whereas `ResizeDisplay` uses
  // just the box it is handed.
  void UpdateDisplay(Node& node) override {
    if (ResizesByItself(node)) Fit(node);
  }

  void ResizeDisplay(Node& node, const BBox& box) override {
    if (ResizesByItself(node)) Show(node, StretchAcross(*node.GetLine(), box));
  }

  // Fits an axis of fixed size too, and then keeps the result as its extent.
  void AutoResize(Node& node) override {
    if (!node.GetLine()) return;
    Fit(node);
    if (!ResizesByItself(node)) node.KeepExtent();
  }

 private:
  OgmMatrix3d PlacementOf(const WNxLine3& line) const override {
    // In the node's own coordinates the line thus runs along x from the origin, which is its root.
    return OgmVector3d::kXAxis.rotateTo(line.GetDirection()).setTranslation(line.GetRootPosition().asVector());
  }

  void Fit(Node& node) override {
    BBox box = ModelBoxOf(node);
    if (node.GetComponent().IsKindOf<WNxPart>()) {
      KQxCGUtil::IncludeBBoxesOfPartWorkplanes(ZPxSceneDoc::Of(node.GetComponent()), box);
      Show(node, StretchAcross(*node.GetLine(), box));
    } else {
      Show(node, StretchInAssembly(node.GetLine(), box));
    }
  }

  static std::optional<OgmLineSeg3d> StretchAcross(const WNxLine3& line, BBox box) {
    // The box is a copy, so it can grow here to take in the line itself. An origin axis does not
    // add itself, so an empty model leaves it without a stretch.
    if (!line.IsBaseGeometry()) box.Extend(line.GetLine3().boundBlock());
    if (box.IsEmpty()) return {};
    return WNxGeomUtil::Projection(line.GetLine3(), KQxCGUtil::RescaleBoundingBox(box));
  }

  static std::optional<OgmLineSeg3d> StretchInAssembly(const ZObRef<WNxLine3>& line, const BBox& box) {
    if (const auto held = KQxCGUtil::CalcAssemblyWorkAxisBoundary(line)) return held;
    if (!line->IsBaseGeometry() || !box.IsEmpty()) return WNxGeomUtil::Projection(line->GetLine3(), box);
    // For an origin axis in an empty assembly: a unit direction along x gives the segment from
    // (-1, 0, 0) to (1, 0, 0).
    return OgmLineSeg3d(OgmPoint3d::kOrigin - line->GetDirection(), OgmPoint3d::kOrigin + line->GetDirection());
  }

  static void Show(Node& node, const std::optional<OgmLineSeg3d>& stretch) {
    // The ends arrive in the coordinates that the node's matrix maps to, so the matrix has to be
    // up to date. With the root at (5, 0, 0) and the line along x, an end at (8, 0, 0) becomes (3,
    // 0, 0). Without a stretch the old display stays.
    const OgmMatrix3d toNode = node.Matrix().inverse();
    if (stretch) node.UpdateDisplayList(toNode * stretch->startPoint(), toNode * stretch->endPoint());
  }
};

class KQxWorkpointNodeEx : public KQxWorkFeatureNodeEx<KQxWorkpointNode, WNxPoint3, KQxWorkPointAttribute,
                                                       KQxOriginWorkPointAttribute, KQxUCSWorkPointAttribute> {
 public:
  KQxWorkpointNodeEx() : KQxWorkFeatureNodeEx(kPointOpacity) {}

 private:
  OgmMatrix3d PlacementOf(const WNxPoint3& point) const override {
    return OgmMatrix3d::translation(point.GetPoint().asVector());
  }
};

// Each constructor hands its builder a callback that captures `this`, so these objects must stay
// where they are for as long as nodes can be built.
KQxWorkplaneNodeEx planeExtension;
KQxWorkaxisNodeEx axisExtension;
KQxWorkpointNodeEx pointExtension;

}  // namespace
