/*
 * Builds and draws the pictures of work planes, axes and points. A size enters a node through
 * `SetExtent`, which also invalidates the display list; `KeepExtent` copies it to an attribute of
 * the feature and `RestoreExtent` reads it back, so it outlasts the transient node.
 * `BuildDisplayList` turns the size into items, and `Render` sets material and line style before
 * the base class draws them. The proxies at the end draw and measure through the list of the
 * feature's node where there is one.
 */
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/WorkFeatures/KQxKindVisAttribute.h"
#include "host/Scene/WorkFeatures/KQxTransientWorkplaneNode.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureProxies.h"

/// The size that a work feature is drawn at.
class KQxDisplayExtentAttribute : public WNxAttribute {
  ZOB_CLASS(KQxDisplayExtentAttribute, WNxAttribute);

 public:
  explicit KQxDisplayExtentAttribute(ZObRef<WNxObject> owner = nullptr) : WNxAttribute(owner) {}

  ZObField<std::array<OgmPoint3d, 2>> extent;
  ZOB_FIELDS(extent);
};

/// Measures the rectangle alone, since the label is drawn at a size of its own.
class KQxWorkplaneDisplayList : public GJxDisplayList {
  ZOB_CLASS(KQxWorkplaneDisplayList, GJxDisplayList);

 public:
  BBox BoundingBox() const override {
    const Item face = GetItem(KQxWorkplaneNode::kFace);
    return face ? face->BoundingBox() : BBox();
  }
};

ZOB_DEFINE(KQxDisplayExtentAttribute);
ZOB_DEFINE_TRANSIENT(KQxWorkplaneDisplayList);
ZOB_DEFINE_TRANSIENT(KQxWorkGeometryNode);
ZOB_DEFINE_TRANSIENT(KQxWorkplaneNode);
ZOB_DEFINE_TRANSIENT(KQxTransientWorkplaneNode);
ZOB_DEFINE_TRANSIENT(KQxWorkaxisNode);
ZOB_DEFINE_TRANSIENT(KQxWorkpointNode);

namespace {

/// What a unit of a label's length covers on the screen.
constexpr double kLabelPixels = 36;

void ShowOnlyInHighlight(GJxDisplayListItem& item) { item.Attributes().PushNew<GJxVisibilityPrimAttr>(false); }

/// Starts the list anew with the face and the border of a plane, and gives the corners.
std::vector<OgmPoint3d> BuildRectangle(GJxDisplayList& list, const OgmPoint3d& low, const OgmPoint3d& high,
                                       float opacity) {
  // The corners go round the rectangle, which the border lines rely on: (0, 0, 0) and (4, 3, 0)
  // give (0, 0, 0), (4, 0, 0), (4, 3, 0), (0, 3, 0).
  const std::vector<OgmPoint3d> corners{low, {high.x, low.y, low.z}, high, {low.x, high.y, high.z}};
  list.RemoveAll();

  GJxDisplayListMesh::Data rectangle;
  rectangle.points = corners;
  // Two triangles that share the diagonal from `low` to `high` and wind the same way.
  rectangle.indices = {0, 1, 2, 0, 2, 3};
  GJxPrimAttrStack& face = list.AddNew<GJxDisplayListMesh>(std::move(rectangle))->Attributes();
  face.PushNew<GJxVisibilityPrimAttr>(true);
  face.PushNew<GJxTransparencyOverridePrimAttr>(opacity);

  // The remainder closes the ring, so the fourth line runs from corner 3 back to corner 0. After
  // the face at index 0 the lines take 1 to 4, as `EItem` expects.
  for (size_t i = 0; i < corners.size(); ++i)
    list.AddNew<GJxDisplayListLine>(corners[i], corners[(i + 1) % corners.size()]);
  return corners;
}

}  // namespace

void KQxWorkGeometryNode::SetMatrix(const OgmMatrix3d& matrix) {
  if (matrix == *m_matrix) return;
  m_matrix = matrix;
  // The base version is named because the override here calls `UpdateCache`, and a cache update
  // that sets the matrix would then enter itself again.
  GJxDisplayListNode::Invalidate(false, kTransformChanged);
}

void KQxWorkGeometryNode::SetExtent(const Extent& extent) {
  if (extent != *m_extent) m_extent = extent;
  // Done even for an equal extent, so that a caller can have the list rebuilt when only something
  // else, such as the label, has changed.
  GJxDisplayListNode::Invalidate(false, kGeometryChanged);
}

bool KQxWorkGeometryNode::RestoreExtent() {
  const auto saved = m_geometry ? m_geometry->FindAttribute<KQxDisplayExtentAttribute>() : nullptr;
  // Without a saved size the present extent stays as it is.
  if (saved) SetExtent(saved->extent);
  return saved.IsLoaded();
}

void KQxWorkGeometryNode::KeepExtent() {
  if (!Logical() || !*m_extent) return;
  auto saved = m_geometry->FindAttribute<KQxDisplayExtentAttribute>();
  if (!saved) saved = m_geometry->AddAttribute<KQxDisplayExtentAttribute>();
  // Compared first, so that keeping an unchanged size writes nothing to the feature.
  if (*saved->extent != **m_extent) saved->extent = **m_extent;
}

void KQxWorkGeometryNode::Invalidate(bool children, EChange change) {
  // Runs before the base class handles the change, so that it works from the updated cache.
  if (change == kTransformChanged || change == kGeometryChanged) UpdateCache(kPlacement | kSceneVisibility);
  GJxDisplayListNode::Invalidate(children, change);
}

HWxMaterial KQxWorkGeometryNode::GetMaterial() const {
  const auto look = FindAttribute<KQxWorkGeometryAttribute>();
  // An attribute that opts out of the scheme supplies the whole material. One that follows the
  // scheme supplies only the transparency, over the scheme's colour. Without an attribute the
  // scheme's colour is used alone.
  if (look && !look->UsesColorScheme()) return look->GetMaterial();
  HWxMaterial material(CurrentColorScheme().GetWorkFeatureColor());
  if (look) material.SetTransparency(look->GetMaterial().GetTransparency());
  return material;
}

HWxMaterial KQxWorkGeometryNode::GetLineMaterial() const { return GetMaterial(); }

void KQxWorkGeometryNode::Render(GJxRenderContext& context) {
  if (!m_sceneVisible) return;
  HWxDrawTarget& target = context.Graphics().GetDrawTarget();
  const HWxStateScope state(target);
  // With `kIgnoreColors` on, both the material and the line style stay as the caller set them.
  if (!context.Graphics().IsRenderStyleOn(GJxRenderStyle::kIgnoreColors)) {
    target.SetMaterial(GetLineMaterial());
    if (const auto look = FindAttribute<KQxWorkGeometryAttribute>()) target.SetLineStyle(look->GetLineStyle());
  }
  GJxDisplayListNode::Render(context);
}

KQxWorkplaneNode::KQxWorkplaneNode(const ZObRef<WNxComponent>& component, const ZObRef<WNxPlane>& plane,
                                   const OgmPoint3d& lowerLeft, const OgmPoint3d& upperRight)
    : KQxWorkGeometryNodeOf(component, plane) {
  Prepare(*this);
  // Comes after `Prepare`, so that corners passed in replace any size the hooks gave. Equal
  // corners, the default, count as no size. Nothing is saved with the feature here, unlike in
  // `UpdateBox`.
  if (lowerLeft != upperRight) SetExtent({lowerLeft, upperRight});
}

void KQxWorkplaneNode::UpdateBox(const OgmPoint3d& lowerLeft, const OgmPoint3d& upperRight) {
  SetExtent({lowerLeft, upperRight});
  // Must follow `SetExtent`, since it saves the extent that the node holds.
  KeepExtent();
}

// Only the face is translucent, by an attribute of its own.
HWxMaterial KQxWorkplaneNode::GetLineMaterial() const {
  HWxMaterial material = GetMaterial();
  // The value acts as an opacity, so 1 is opaque; `BuildDisplayList` passes the same property of
  // the material to the face as its `opacity`.
  material.SetTransparency(1);
  return material;
}

ZObRef<GJxDisplayList> KQxWorkplaneNode::MakeDisplayList(ZObSegment& segment) const {
  return ZObNew<KQxWorkplaneDisplayList>(segment);
}

void KQxWorkplaneNode::BuildDisplayList(GJxDisplayList& list) {
  const OgmPoint3d low = GetLowerLeft();
  const auto corners = BuildRectangle(list, low, GetUpperRight(), GetMaterial().GetTransparency());
  // One grip for each corner, at indices 5 to 8, which puts the label at 9. Adding or reordering
  // items here would break the places in `EItem`.
  for (const OgmPoint3d& corner : corners) {
    ShowOnlyInHighlight(*list.AddNew<GJxDisplayListPoint>(corner, GJxMarkerStyle::kSquare));
  }

  // Without a geometry the text is empty, but its item is still added, so `kLabel` keeps its
  // place.
  const std::u16string text = GetGeometry() ? GetGeometry()->GetBrowserLabel() : std::u16string();
  const auto label = list.AddNew<GJxDisplayListText>(text, low);
  ShowOnlyInHighlight(*label);
  label->Attributes().PushNew<GJxNonScalablePrimAttr>(kLabelPixels, low);
  label->Attributes().PushNew<GJxWorkplaneLabelPrimAttr>(text);

  list.BindModelProxy(MakeSmart<KQxWorkplaneProxy>(GetComponent(), GetPlane()));
}

void KQxTransientWorkplaneNode::BuildDisplayList(GJxDisplayList& list) {
  BuildRectangle(list, m_rectangle.min, m_rectangle.max, KQxWorkplaneNode::kOpacity);
  // Checked first, so that rebuilding the same list cannot stack a second colour attribute.
  if (!list.GetAttributes())
    list.Attributes().PushNew<GJxColorSchemeColorMaterialPrimAttr>(ZPxColorScheme::kWorkFeature);
}

KQxWorkaxisNode::KQxWorkaxisNode(const ZObRef<WNxComponent>& component, const ZObRef<WNxLine3>& line)
    : KQxWorkGeometryNodeOf(component, line) {
  Prepare(*this);
}

OgmLineSeg3d KQxWorkaxisNode::GetDisplayBoundary() const {
  if (const auto& ends = GetExtent()) return {(*ends)[0], (*ends)[1]};
  OgmLineSeg3d segment = GetLine() ? GetLine()->GetLine3() : OgmLineSeg3d();
  // The line is in the component's coordinates, while a given extent is already in the node's.
  // With a matrix that only moves the origin to (5, 0, 0), a segment from (5, 0, 0) to (7, 0, 0)
  // becomes (0, 0, 0) to (2, 0, 0).
  segment.transformBy(Matrix().inverse());
  return segment;
}

void KQxWorkaxisNode::SetDisplayBoundary(const OgmPoint3d& start, const OgmPoint3d& end) {
  SetExtent({start, end});
  KeepExtent();
}

void KQxWorkaxisNode::BuildDisplayList(GJxDisplayList& list) {
  list.RemoveAll();
  list.AddNew<GJxDisplayListLine>(GetDisplayBoundary());
  list.BindModelProxy(MakeSmart<KQxWorkaxisProxy>(GetComponent(), GetLine()));
}

KQxWorkpointNode::KQxWorkpointNode(const ZObRef<WNxComponent>& component, const ZObRef<WNxPoint3>& point)
    : KQxWorkGeometryNodeOf(component, point) {
  Prepare(*this);
}

void KQxWorkpointNode::BuildDisplayList(GJxDisplayList& list) {
  list.RemoveAll();
  // Drawn at the node's own origin, so the matrix alone places the point and no extent is used.
  list.AddNew<GJxDisplayListPoint>(OgmPoint3d::kOrigin, GJxMarkerStyle::kDiamond);
  list.BindModelProxy(MakeSmart<KQxWorkpointProxy>(GetComponent(), GetPoint()));
}

ZObRef<KQxWorkGeometryNode> KQxWorkFeatureProxy::GetSceneNode() const {
  return SceneOf<KQxWorkGeometryNode>(m_geometry);
}

ZObRef<GJxDisplayList> KQxWorkFeatureProxy::GetDisplayList() const {
  const auto node = GetSceneNode();
  // The node's list comes first, so the proxy follows a node made after it. The stored item is the
  // fallback, and the result is null if that is not a display list.
  return node ? node->GetDisplayList() : ZObRef<GJxDisplayList>::DynamicCast(GetDisplayListItem());
}

void KQxWorkFeatureProxy::Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) const {
  // The list is looked up anew at each call, here and in `BoundingBox`; without one, nothing is
  // drawn and the box is empty.
  if (const auto list = GetDisplayList()) list->Draw(graphics, attributes);
}

BBox KQxWorkFeatureProxy::BoundingBox() const {
  const auto list = GetDisplayList();
  return list ? list->BoundingBox() : BBox();
}
