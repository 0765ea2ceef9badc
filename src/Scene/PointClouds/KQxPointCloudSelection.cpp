/*
 * Represents a pick of a point cloud: one of its points, a plane fitted to it, or the whole cloud.
 * m_filter says which, and decides the name, paths, drawing, bounds and geometry that the
 * selection gives out. GenerateFromTarget builds a selection from a target object, and OnTarget
 * makes a target from a selection. The constructors write the filter to the cloud's scene node and
 * the destructor writes kNoFilter, so the node learns when a pick begins and ends.
 */
#include "src/Scene/PointClouds/KQxPointCloudSelection.h"

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Geometry/OgmEntity3d.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Selection/WNxNZxPointCloudGeometryObject.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "src/Scene/PointClouds/KQxPointCloudMessages.h"

namespace {

using EFilter = KQxPointCloudSelection::EFilter;

constexpr NZx::ObjectTypeEnum kPointType = 0x5020200, kPlaneType = 0x5023A00, kWholeType = 0x5020100;

const NZxSelectionGenerator generator{OZxDocument::kAssembly | OZxDocument::kPart,
                                      {kPlaneType, kPointType, kWholeType},
                                      KQxPointCloudSelection::GenerateFromTarget};

// Gives no document for a cloud without a scene node. It takes the holder as an argument because
// the constructors call it for the base class, before m_holder is set.
ZPxSceneDoc* DocumentOf(const ZObRef<WNxPointCloudHolder>& holder) {
  return KQxPointCloudUtil::GetPointCloudBaseNode(holder) ? ZPxSceneDoc::Of(holder) : nullptr;
}

}  // namespace

KQxPointCloudSelection::KQxPointCloudSelection(const ZObRef<WNxPointCloudHolder>& holder, const QLxAbsPath& browserPath,
                                               const OgmPoint3d& closest)
    : VYxPartSelectionBase(DocumentOf(holder), browserPath), m_holder(holder), m_filter(EFilter::kWhole) {
  // The base constructor used here is given no closest point, unlike in the other two
  // constructors, so it is set separately.
  SetClosestPoint(closest);
  SetPointCloudNodeSelectionStatus(m_filter);
}

KQxPointCloudSelection::KQxPointCloudSelection(const ZObRef<WNxPointCloudHolder>& holder, const GJxScenePath& path,
                                               const OgmPlane& plane, const BBox& box, const OgmPoint3d& closest)
    : VYxPartSelectionBase(DocumentOf(holder), path, closest),
      m_holder(holder),
      m_filter(EFilter::kPlane),
      m_plane(plane),
      m_box(box) {
  SetPointCloudNodeSelectionStatus(m_filter);
}

KQxPointCloudSelection::KQxPointCloudSelection(const ZObRef<WNxPointCloudHolder>& holder, const GJxScenePath& path,
                                               EFilter filter, const OgmPoint3d& point, const OgmPoint3d& closest)
    : VYxPartSelectionBase(DocumentOf(holder), path, closest), m_holder(holder), m_filter(filter), m_point(point) {
  SetPointCloudNodeSelectionStatus(m_filter);
}

// Members still exist in the destructor body, so the node can be found through m_holder.
KQxPointCloudSelection::~KQxPointCloudSelection() { SetPointCloudNodeSelectionStatus(EFilter::kNoFilter); }

// The scene path ends in the cloud's node when there is one; otherwise it stays as the target gave
// it. A picked point comes from the node, not from the target, and is a default point when there
// is no node.
SmartPtr<HBxSelection> KQxPointCloudSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto holder = ZObRef<WNxPointCloudHolder>::DynamicCast(target.Referent());
  GJxScenePath path(target.Path());
  const auto node = KQxPointCloudUtil::GetPointCloudBaseNode(holder);
  if (node) path.Push(node);
  switch (target.Type()) {
    case kPointType:
      return MakeSmart<KQxPointCloudSelection>(holder, path, EFilter::kPoint, node ? node->SelectedPt() : OgmPoint3d(),
                                               OgmPoint3d());
    case kPlaneType:
      if (const auto* const plane = dynamic_cast<const WNxNZxPointCloudGeometryObject*>(target.Object().Get())) {
        return MakeSmart<KQxPointCloudSelection>(holder, path, plane->GetPlane(), plane->GetBox(),
                                                 plane->GetClosestPoint());
      }
      // The target's type says plane but its object isn't one that carries a plane, so the
      // selection gets the XY plane and an empty box, which DrawPlane shrinks to a single point.
      return MakeSmart<KQxPointCloudSelection>(holder, path, OgmPlane::kXYPlane, BBox(), OgmPoint3d());
    default:
      return MakeSmart<KQxPointCloudSelection>(holder, path, EFilter::kWhole, OgmPoint3d(), OgmPoint3d());
  }
}

ZObRef<KQxPointCloudBaseNode> KQxPointCloudSelection::GetPointCloudSMNode() const {
  return KQxPointCloudUtil::GetPointCloudBaseNode(m_holder);
}

// Does nothing when the holder has no node. Only a KQxPointCloudNode is also invalidated and has
// the document's views updated; for other nodes the work ends with the status.
void KQxPointCloudSelection::SetPointCloudNodeSelectionStatus(EFilter filter) const {
  const auto node = GetPointCloudSMNode();
  if (!node) return;
  node->SetSelectionStatus(filter, true);
  if (!node.IsKindOf<KQxPointCloudNode>()) return;
  node->Invalidate(true, GJxSceneNode::kAttributesChanged);
  if (ZPxSceneDoc* const doc = GetDocument()) doc->UpdateAllViews();
}

std::u16string KQxPointCloudSelection::GetTypeName() const {
  switch (m_filter) {
    case EFilter::kPoint:
      return GetTypeNameString(kPointCloudPointSelectionName);
    case EFilter::kPlane:
      return GetTypeNameString(kPointCloudPlaneSelectionName);
    default:
      return GetTypeNameString(kPointCloudSelectionName);
  }
}

const HBxHierPath* KQxPointCloudSelection::GetHierPath(const std::type_info& type) const {
  if (m_filter == EFilter::kWhole) return GetEitherPath(type, m_holder);
  // Points and planes answer with a scene path only, and only while it is valid.
  return type == typeid(GJxScenePath) && GetPath().IsValid() ? &GetPath() : nullptr;
}

bool KQxPointCloudSelection::CanDelete() const {
  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(m_holder);
  ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  if (!doc || !active) return false;
  const ZPxInPlaceEditor* const editor = active->GetInPlaceEditor();
  // Either the cloud's own document is active, or the active document is editing it in place
  // through a connected editor.
  return doc == active || (editor && editor->IsConnected() && editor->GetServerDocument() == doc);
}

NZxPathedObject KQxPointCloudSelection::OnTarget() const {
  if (!m_holder || !GetPath().IsValid()) return {};
  switch (m_filter) {
    case EFilter::kPoint:
      return MakeObjectTarget(m_holder, kPointType);
    case EFilter::kWhole:
      return MakeObjectTarget(m_holder, kWholeType);
    case EFilter::kPlane: {
      const auto node = GetPointCloudSMNode();
      // The offset travels beside the plane in the target, whereas AllocOgmRep adds it to the
      // plane's point.
      const OgmVector3d offset = node ? node->GetPointCloudDataOffset() : OgmVector3d();
      return MakeTarget(ZOb::DatabaseOf(m_holder), MakeSmart<WNxNZxPointCloudGeometryObject>(
                                                       m_holder, kPlaneType, offset, m_plane, m_box, ClosestPoint()));
    }
    default:
      return {};
  }
}

bool KQxPointCloudSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KQxPointCloudSelection>(&other);
  // isCoplanarTo ignores where on the plane the origin lies and how the axes turn, so two
  // descriptions of one plane count as equal. m_box isn't compared here.
  return same && same->GetDocument() == GetDocument() && same->m_holder == m_holder && same->m_filter == m_filter &&
         same->m_point.isEqualTo(m_point) && same->m_plane.isCoplanarTo(m_plane) && GJxSelection::IsEqual(other);
}

void KQxPointCloudSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  HWxDrawTarget& target = context.GetDrawTarget();
  switch (m_filter) {
    case EFilter::kPoint: {
      // A point is drawn under NetXform alone, while the whole cloud below also needs its node's
      // matrix.
      const HWxStateScope state(target, NetXform());
      context.UseDefaultMarkerStyles();
      target.DrawMarker2D(m_point, 1, 1.0F);
      return;
    }
    case EFilter::kPlane:
      return DrawPlane(context, highlight);
    case EFilter::kWhole: {
      const auto node = GetPointCloudSMNode();
      if (!node) return;
      const ZPxSceneDoc* const doc = GetDocument();
      const bool previewed =
          doc && std::ranges::count(doc->GetPreviewSelectionSet().GetSelections(), SmartPtr<ZPxSelection>(this));
      // A cloud that the user hid shows only while it is being previewed.
      if (!node->FindAttribute<KQxUserVisibilityAttr>() && !previewed) return;
      const HWxStateScope state(target, NetXform() * node->Matrix());
      node->GetDisplayList()->Draw(context);
      return;
    }
    default:
      return;
  }
}

void KQxPointCloudSelection::DrawPlane(GJxGraphicsContext& context, bool) const {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target);
  target.SetLineStyle(HWxLineStyle(HWxLineStyle::kSolid, scheme.GetThinLineWidth()));
  // Rebuilds y from the normal, so that the frame is right-angled even when the plane's axes are
  // not. With u = (1, 0, 0) and v = (1, 1, 0), the normal is (0, 0, 1) and y is (0, 1, 0).
  const OgmVector3d x = m_plane.uAxis(), normal = x.crossProduct(m_plane.vAxis()), y = normal.crossProduct(x);
  target.SetModelingMatrix(NetXform() * OgmMatrix3d::coordSystem(m_plane.pointOnPlane(), x, y, normal));

  const OgmPoint3d low = m_box.IsEmpty() ? OgmPoint3d() : m_box.min, high = m_box.IsEmpty() ? OgmPoint3d() : m_box.max;
  // The corners run round the rectangle in order, which the edge loop at the end relies on to draw
  // its sides and not its diagonals.
  const std::vector<OgmPoint3d> corners{
      {low.x, low.y, low.z}, {low.x, high.y, high.z}, {high.x, high.y, high.z}, {high.x, low.y, low.z}};
  // For a flat box from (0, 0) to (4, 2), the triangles are (0, 0), (4, 0), (0, 2) and (0, 2), (4,
  // 0), (4, 2). Both run counter-clockwise seen from +z, in keeping with the normals.
  const std::vector<uint32_t> triangles{0, 3, 1, 1, 3, 2};
  const std::vector<OgmVector3d> normals(corners.size(), OgmVector3d::kZAxis);
  HWxPrimitive mesh{HWxPrimitive::kTriangles, corners, triangles};
  mesh.normals = normals;

  target.SetColor(scheme.GetWorkPlaneColor());
  target.EnableTransparency(true);
  // The same mesh is drawn twice with opposite culling, so that each side of the plane gets its
  // own colour.
  target.SetFaceCulling(HWxDrawTarget::kCullBack);
  target.Draw(mesh);
  target.SetColor(scheme.GetWorkPlaneBackColor());
  target.SetFaceCulling(HWxDrawTarget::kCullFront);
  target.Draw(mesh);
  target.SetColor(scheme.GetWorkPlaneEdgeColor());
  target.EnableTransparency(false);
  target.SetFaceCulling(HWxDrawTarget::kCullNone);
  for (size_t i = 0; i < corners.size(); ++i) target.DrawLine(corners[i], corners[(i + 1) % corners.size()]);
}

BBox KQxPointCloudSelection::BoundingBox() const {
  const auto node = GetPointCloudSMNode();
  // Without a node the bounds are empty, even for a point or a plane that is known here.
  if (!node) return {};
  BBox box;
  switch (m_filter) {
    case EFilter::kPoint:
      box = BBox(m_point);
      break;
    case EFilter::kPlane:
      box = m_box;
      break;
    default:
      box = node->BoundingBox().Transformed(node->Matrix());
      break;
  }
  return box.Transformed(NetXform());
}

OgmPoint3d KQxPointCloudSelection::MakePoint(KQxSpace) const {
  // The transform is applied to a copy, so m_point keeps its own coordinates. The space argument
  // has no effect.
  OgmPoint3d point = m_point;
  return point.transformBy(NetXform());
}

void KQxPointCloudSelection::SetTypes() {
  // Only a plane is told apart; a whole cloud gets the same types as a point.
  if (m_filter == EFilter::kPlane) {
    SetMainType(EMainType::kSurface);
    SetSubType(ECurveSubType::kPlanarFace);
    SetRdSubType(static_cast<GeomEnum>(13));
  } else {
    SetMainType(EMainType::kPoint);
    SetSubType(ECurveSubType::kFittedPoint);
    SetRdSubType(static_cast<GeomEnum>(7));
  }
}

std::unique_ptr<OgmEntity3d> KQxPointCloudSelection::AllocOgmRep() const {
  const auto node = GetPointCloudSMNode();
  // Only a KQxPointCloudNode contributes an offset, as it is the kind whose points are kept less
  // that offset. With an offset of (100, 0, 0), the point (1, 2, 3) becomes (101, 2, 3). A plane
  // moves by its point alone, since a shift leaves its axes unchanged. NetXform isn't applied.
  const OgmVector3d offset =
      node && node.IsKindOf<KQxPointCloudNode>() ? node->GetPointCloudDataOffset() : OgmVector3d();
  switch (m_filter) {
    case EFilter::kPoint:
      return std::make_unique<OgmPosition3d>(m_point + offset);
    case EFilter::kPlane:
      return std::make_unique<OgmPlane>(m_plane.pointOnPlane() + offset, m_plane.uAxis(), m_plane.vAxis());
    default:
      // A whole cloud has no such geometry, so callers must expect null.
      return nullptr;
  }
}
