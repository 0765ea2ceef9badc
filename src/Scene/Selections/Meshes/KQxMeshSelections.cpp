/*
 * Implements the picks of faces, edges and vertices on a mesh body. The facets that were hit, the
 * pick point and a tolerance go to the mesh node, which fits a shape to them; the face fit made at
 * construction is kept for comparing and drawing, while the entity getters fit again from the same
 * inputs. A pick made with copied mesh data puts its fit off until its face is first asked for.
 * The geometry type has to be settled before the selection types are stored, since those are
 * derived from it. For storage a pick becomes a target that names the mesh body, and rebuilding it
 * searches the scene for the node that shows that body.
 */
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Geometry/OgmSurface.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Kernel/Selection/WNxMeshNZxObject.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

namespace {

// Used by the constructors that do not fit. It stays in force until the pick settings of copied
// mesh data replace it.
constexpr double kDefaultTolerance = 10 * oqx::get_resabs();
constexpr uint32_t kModels = OZxDocument::kPart | OZxDocument::kAssembly;

// Targets are rebuilt whichever way they are asked for.
const NZxSelectionGenerator faces{
    kModels, {WNxMeshNZxObject::kMeshFaceObjectType}, KQxMeshFaceSelection::GenerateFromTarget};
// One generator serves both kinds of vertex pick; the function tells them apart by whether the
// target has seeds.
const NZxSelectionGenerator vertices{
    kModels, {WNxMeshNZxObject::kMeshVertexObjectType}, KQxMeshVertexSelection::GenerateFromTarget};

// Takes the node as an argument because it is called while the base class is being constructed,
// before m_node is set. A null node, or one without a body, gives a null document.
ZPxSceneDoc* DocumentOfNode(const ZObRef<GJxMeshBodyNode>& node) {
  const auto body = node ? node->GetMeshBody() : nullptr;
  return body ? ZPxSceneDoc::Of(body) : nullptr;
}

/// The node below `under` that shows `body`, nearest first.
ZObRef<GJxMeshBodyNode> FindNodeOf(GJxSceneNode& under, const ZObRef<WNxMeshBody>& body) {
  ZObRef<GJxMeshBodyNode> found;
  under.ForEachChild([&](GJxSceneNode& child) {
    // The callback returns nothing with which to end the walk, so once a node is found the
    // remaining visits do no work and the first match stays.
    if (found) return;
    if (auto* const mesh = dynamic_cast<GJxMeshBodyNode*>(&child); mesh && mesh->GetMeshBody() == body) {
      found = ZObRef<GJxMeshBodyNode>(mesh);
    }
  });
  return found;
}

}  // namespace

// Fits a face whatever the derived class is, so an edge or vertex pick made this way also keeps
// the facets of a face fit. The edge or vertex itself is fitted when it is asked for.
KQxMeshBodyNodeSelection::KQxMeshBodyNodeSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                   const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                   double tolerance, const BBox& box)
    : VYxPartSelectionBase(DocumentOfNode(node), path, pickPoint),
      m_node(node),
      m_seeds(std::move(seeds)),
      m_box(box),
      m_tolerance(tolerance),
      m_fitting(std::make_unique<OQxMeshFittingData>()) {
  // When this fails, m_fitting is still not null; the sign of failure is that m_brushed stays
  // empty and m_box stays the caller's.
  if (m_node &&
      m_node->FittingMeshGeometry(OQxMeshFittingData::EKind::kFace, m_seeds, ClosestPoint(), m_tolerance, *m_fitting)) {
    m_brushed = m_fitting->GetTriangleIndices();
    // The box of the fit replaces the one passed in, which therefore only matters when the fit
    // fails.
    m_box = m_fitting->GetBBox();
  }
}

// Leaves m_fitting null, which the drawing code and TakeOverMeshPick read as "not fitted yet".
KQxMeshBodyNodeSelection::KQxMeshBodyNodeSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                   const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                   const BBox& box)
    : VYxPartSelectionBase(DocumentOfNode(node), path, pickPoint),
      m_node(node),
      m_seeds(std::move(seeds)),
      m_box(box),
      m_tolerance(kDefaultTolerance) {}

KQxMeshBodyNodeSelection::KQxMeshBodyNodeSelection(const ZObRef<GJxMeshBodyNode>& node, const GJxScenePath& path,
                                                   const OgmPoint3d& pickPoint, const BBox& box)
    : KQxMeshBodyNodeSelection(node, Seeds(), path, pickPoint, box) {}

KQxMeshBodyNodeSelection::KQxMeshBodyNodeSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve,
                                                   const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                   const BBox& box)
    : KQxMeshBodyNodeSelection(node, Seeds(), path, pickPoint, box) {
  // From now on Edge builds on this curve and does not fit, so such a pick needs no seeds.
  m_curve = OgmCopy(curve);
}

KQxMeshBodyNodeSelection::KQxMeshBodyNodeSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh,
                                                   const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                   const BBox& box)
    : KQxMeshBodyNodeSelection(node, Seeds(), path, pickPoint, box) {
  // The seeds stay empty and the tolerance stays the default until TakeOverMeshPick copies both
  // out of this data.
  m_mesh = std::make_unique<OQxMeshData>(mesh);
}

KQxMeshBodyNodeSelection::~KQxMeshBodyNodeSelection() = default;

BBox KQxMeshBodyNodeSelection::GetBodyBBox() const {
  const auto body = m_node ? m_node->GetMeshBody() : nullptr;
  return body ? body->GetBoundingBox() : BBox();
}

// Fits into a local object, so the kept fit and its facets do not change. Each call costs a full
// fit; a caller that needs the entity more than once should hold on to the result. Without a node,
// or when the fit fails, the entity is null.
OQxENTITY KQxMeshBodyNodeSelection::Fit(OQxMeshFittingData::EKind kind) const {
  OQxMeshFittingData data;
  if (!m_node || !m_node->FittingMeshGeometry(kind, m_seeds, ClosestPoint(), m_tolerance, data)) return {};
  return data.GetEntity();
}

void KQxMeshBodyNodeSelection::TakeOverMeshPick() const {
  // Makes the take-over happen at most once: m_fitting is null before it and set after it. A pick
  // that was fitted at construction, or that has no mesh data, is left alone.
  if (!m_mesh || m_fitting) return;
  // Seeds, point and tolerance all have to be in place before the fit below, which reads them from
  // the members.
  m_seeds = m_mesh->pick.seedTriangles;
  // The pick point is the selection's own state, which a const face may still take over once.
  const_cast<KQxMeshBodyNodeSelection*>(this)->SetClosestPoint(m_mesh->pick.closestPoint);
  m_tolerance = m_mesh->pick.selectionTolerance;
  // Created even when there is no node to fit with, so that the guard above also stops a second
  // attempt in that case.
  m_fitting = std::make_unique<OQxMeshFittingData>();
  if (m_node) {
    m_node->FittingMeshGeometry(OQxMeshFittingData::EKind::kFace, m_seeds, ClosestPoint(), m_tolerance, *m_fitting);
  }
  // Only the facets are taken from the fit here; m_box remains the box that the pick was made
  // with.
  m_brushed = m_fitting->GetTriangleIndices();
}

OQxFACE KQxMeshBodyNodeSelection::Face() const {
  // Has to come first, because Fit reads the seeds that this fills in. The first call on a pick
  // with mesh data therefore fits twice, once for the kept fit and once for the returned face.
  TakeOverMeshPick();
  return OQxFACE(Fit(OQxMeshFittingData::EKind::kFace));
}

OQxEDGE KQxMeshBodyNodeSelection::Edge() const {
  if (m_curve) return oqx::make_edge(*m_curve);
  return OQxEDGE(Fit(OQxMeshFittingData::EKind::kEdge));
}

OQxVERTEX KQxMeshBodyNodeSelection::Vertex() const {
  // Without seeds the pick is just a point on the mesh, so there is nothing to fit a vertex to.
  return m_seeds.empty() ? OQxVERTEX() : OQxVERTEX(Fit(OQxMeshFittingData::EKind::kVertex));
}

void KQxMeshBodyNodeSelection::Facets(Seeds& facets) const {
  OQxMeshFittingData data;
  if (m_node && m_node->FittingMeshGeometry(OQxMeshFittingData::EKind::kFace, m_seeds, ClosestPoint(), m_tolerance,
                                            data)) {
    // Replaces the caller's list, unlike DrawMeshEntity, which adds to the list it is given.
    facets = data.GetTriangleIndices();
  }
}

void KQxMeshBodyNodeSelection::GetFaceMeshData(OQxMeshData& data) const {
  if (m_mesh) {
    data = *m_mesh;
    return;
  }
  const auto body = m_node ? m_node->GetMeshBody() : nullptr;
  // Cuts the facets of the kept fit out of the whole mesh; without a body the result is empty
  // data.
  data = body ? OQxMeshUtil::GetMeshData(body->GetMeshData(), m_brushed) : OQxMeshData();
  // Set after the assignment above, which would overwrite it. A selection made with this data
  // later reads these values back in TakeOverMeshPick, and so can repeat the same fit.
  if (m_fitting) data.pick = {m_seeds, ClosestPoint(), m_tolerance};
}

void KQxMeshBodyNodeSelection::DrawMeshEntity(std::vector<OgmPoint3d>& corners) const {
  if (m_mesh) {
    // These indices are corners, three to a facet, and point into the vertices of the copied data.
    // The indices in m_brushed are facets of the whole body, so the two must not be mixed.
    for (const uint32_t corner : m_mesh->GetTriangleIndices()) {
      if (corner < m_mesh->VertexCount()) corners.push_back(m_mesh->Vertex(corner));
    }
    return;
  }
  const auto body = m_node ? m_node->GetMeshBody() : nullptr;
  if (!body) return;
  const auto found = OQxMeshUtil::GetVertices(body->GetMeshData(), m_brushed);
  // Appended, so that a caller can gather the corners of several picks in one list.
  corners.insert(corners.end(), found.begin(), found.end());
}

bool KQxMeshBodyNodeSelection::IsSameMeshData(const KQxMeshBodyNodeSelection& other) const {
  // The contents are compared, since each selection holds its own copy. If just one of the two has
  // mesh data, the result is false.
  return m_mesh && other.m_mesh ? *m_mesh == *other.m_mesh : !m_mesh && !other.m_mesh;
}

bool KQxMeshBodyNodeSelection::IsSameMeshFace(const KQxMeshBodyNodeSelection& other) const {
  // The component is compared first because each Face call runs a fit, and on a pick with mesh
  // data may also change its seeds, point and tolerance.
  return other.GetComponent() == GetComponent() && other.Face() == Face();
}

// Reverses MakeMeshTarget. The target names the body and not the node, so the node is looked for
// below the last entry of the stored path.
std::optional<KQxMeshBodyNodeSelection::Resolved> KQxMeshBodyNodeSelection::Resolve(const NZxPathedObject& target) {
  const auto* const object = dynamic_cast<const WNxMeshNZxObject*>(target.WNxObj());
  const auto body = object ? object->GetMeshBody() : nullptr;
  GJxScenePath path(target.Path());
  // The empty path has to be ruled out before its top is dereferenced on the next line.
  if (!body || path.IsEmpty()) return std::nullopt;
  const auto node = FindNodeOf(*path.Top(), body);
  if (!node) return std::nullopt;
  // Completes the path down to the mesh node, as the selection constructors are given it.
  path.Push(node);
  // `object` points into the target and is not owned, so the result must not be used after the
  // target is gone.
  return Resolved{node, std::move(path), object};
}

// Stores what is needed to fit again, namely body, seeds, point and tolerance, and not the fit
// itself. Without a body the target is empty.
NZxPathedObject KQxMeshBodyNodeSelection::MakeMeshTarget(NZx::ObjectTypeEnum type) const {
  const auto body = m_node ? m_node->GetMeshBody() : nullptr;
  if (!body) return {};
  return MakeTarget(ZOb::DatabaseOf(body),
                    MakeSmart<WNxMeshNZxObject>(body, m_seeds, ClosestPoint(), m_tolerance, type));
}

bool KQxMeshBodyNodeSelection::IsSameFit(const KQxMeshBodyNodeSelection& other) const {
  // Compares the fitted facets and not the seeds: a pick that hit facet 3 and one that hit facet 4
  // are the same if both fits cover facets 2 to 9. Two picks without a fit have empty lists and
  // match on the node alone, which is why the callers also compare mesh data, or curve and box.
  return m_node == other.m_node && m_brushed == other.m_brushed;
}

// Faces.

KQxMeshFaceSelectionBase::KQxMeshFaceSelectionBase(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                   const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                   double tolerance, const OgmPoint3d& rayPoint,
                                                   const OgmVector3d& rayDirection, const BBox& box)
    : KQxMeshBodyNodeSelection(node, std::move(seeds), path, pickPoint, tolerance, box),
      m_rayPoint(rayPoint),
      m_rayDirection(rayDirection) {
  // Runs during construction, so the Face it calls is the one known to this class; an override in
  // a derived class would not be reached.
  InitFaceType();
}

KQxMeshFaceSelectionBase::KQxMeshFaceSelectionBase(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh,
                                                   const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                   const OgmPoint3d& rayPoint, const OgmVector3d& rayDirection,
                                                   const BBox& box, const OgmVector3d& direction,
                                                   const OgmPoint3d& point, EGeomType type)
    : KQxMeshBodyNodeSelection(node, mesh, path, pickPoint, box), m_rayPoint(rayPoint), m_rayDirection(rayDirection) {
  // Repeated from InitFaceType, which this constructor does not call because it would set off the
  // fit that is to be put off.
  RenderUsingTwoPasses(true);
  SetGeomType(type);
  // The type decides what `direction` and `point` mean: normal and point of a plane, or direction
  // and point of an axis. A sphere uses the point alone, and other types use neither.
  switch (type) {
    case EGeomType::kPlane:
      SetNormal(direction);
      SetCenter(point);
      break;
    case EGeomType::kCylinder:
    case EGeomType::kEllipticalCylinder:
    case EGeomType::kCone:
    case EGeomType::kEllipticalCone:
      SetAxis(point, direction);
      break;
    case EGeomType::kSphere:
      SetCenter(point);
      break;
    default:
      break;
  }
}

void KQxMeshBodyNodeSelection::DrawFaceOutline(GJxGraphicsContext& context) const {
  HWxDrawTarget& target = context.GetDrawTarget();
  const OQxMeshFittingData* const fitting = GetFittingData();
  // Loops exist only in a kept fit. A pick that has not been fitted yet falls through to the
  // facets, even in the edges style.
  if (fitting && KQxHighlightUtil::GetBodyStyle(context) == KQxHighlightUtil::EBodyStyle::kEdges) {
    const HWxStateScope state(target);
    target.SetDepthRange(kOverlayDepthRange);
    for (size_t loop = 0; loop < fitting->GetLoopCount(); ++loop)
      target.DrawLineStrip(fitting->GetLoopAsPolyLine(loop));
    return;
  }
  std::vector<OgmPoint3d> corners;
  DrawMeshEntity(corners);
  if (!corners.empty()) target.Draw({.kind = HWxPrimitive::kTriangles, .points = corners});
}

void KQxMeshFaceSelectionBase::InitFaceType() {
  RenderUsingTwoPasses(true);
  // A seed is required because the normal of a plane is read from the first one below.
  if (!GetBodyNode() || GetSelectedMeshIndexVec().empty()) return;
  const OQxFACE face = Face();
  if (!face) return;
  const EGeomType type = oqx::get_geometry_type(face);
  // Stored before the switch, so the type is kept even when no axis is found for it.
  SetGeomType(type);
  switch (type) {
    case EGeomType::kPlane:
      // The normal comes from the first picked facet of the mesh and not from the fitted face. No
      // centre is set here, so GetCenter returns false for a fitted plane, while a plane given by
      // a surface has one.
      SetNormal(OQxMeshUtil::GetNormal(GetBodyNode()->GetMeshBody()->GetMeshData(), GetSelectedMeshIndexVec()[0]));
      break;
    case EGeomType::kCylinder:
    case EGeomType::kEllipticalCylinder:
    case EGeomType::kCone:
    case EGeomType::kEllipticalCone:
      if (const auto axis = oqx::get_face_axis(face)) SetAxis(axis->point, axis->direction);
      break;
    case EGeomType::kSphere:
      // For a sphere only the point of the axis is used, as its centre; the direction is dropped.
      if (const auto axis = oqx::get_face_axis(face)) SetCenter(axis->point);
      break;
    default:
      break;
  }
}

std::unique_ptr<OgmEntity3d> KQxMeshFaceSelectionBase::AllocOgmRep() const {
  // Tested before Face is called, so that asking for the representation does not start the
  // postponed fit.
  if (GetMeshData()) return nullptr;
  const OQxFACE face = Face();
  return face ? oqx::make_surface(face) : nullptr;
}

bool KQxMeshFaceSelectionBase::GetNormal(OgmVector3d& normal) const {
  // Written even when there is no normal, so the caller's value is lost and only the return value
  // tells whether to use it. GetCenter and GetAxis do the same.
  normal = m_direction;
  return m_hasNormal;
}

bool KQxMeshFaceSelectionBase::GetCenter(OgmPoint3d& center) const {
  center = m_center;
  return m_hasCenter;
}

bool KQxMeshFaceSelectionBase::GetAxis(OgmPoint3d& point, OgmVector3d& direction) const {
  point = m_center;
  direction = m_direction;
  return m_hasAxis;
}

// The normal shares m_direction with the axis, and the centre shares m_center with the axis point,
// but each has its own flag. After SetNormal with (0,0,1) and then SetAxis with direction (1,0,0),
// GetNormal would return true with (1,0,0). A pick should therefore hold values for one kind of
// surface only.
void KQxMeshFaceSelectionBase::SetNormal(const OgmVector3d& normal) {
  m_direction = normal;
  m_hasNormal = true;
}

void KQxMeshFaceSelectionBase::SetCenter(const OgmPoint3d& center) {
  m_center = center;
  m_hasCenter = true;
}

void KQxMeshFaceSelectionBase::SetAxis(const OgmPoint3d& point, const OgmVector3d& direction) {
  m_center = point;
  m_direction = direction;
  // The centre flag is left alone: a cylinder has an axis point, yet GetCenter returns false for
  // it.
  m_hasAxis = true;
}

void KQxMeshFaceSelectionBase::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  // Has to outlive the drawing below, so it is a named local and not a temporary.
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kFace);
  HWxDrawTarget& target = context.GetDrawTarget();
  target.SetLineStyle(KQxHighlightUtil::SelectLineStyle());
  // A pick with mesh data has no loops before its first fit, and then only its facets are drawn.
  if (const auto* const fitting = GetFittingData()) {
    for (size_t loop = 0; loop < fitting->GetLoopCount(); ++loop)
      target.DrawLineStrip(fitting->GetLoopAsPolyLine(loop));
  }
  std::vector<OgmPoint3d> corners;
  DrawMeshEntity(corners);
  if (!corners.empty()) target.Draw({.kind = HWxPrimitive::kTriangles, .points = corners});
}

KQxMeshFaceSelection::KQxMeshFaceSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                                           const OgmPoint3d& pickPoint, double tolerance, const OgmPoint3d& rayPoint,
                                           const OgmVector3d& rayDirection, const BBox& box)
    : KQxMeshFaceSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, rayPoint, rayDirection, box) {
  // Has to follow the base constructor, which finds the geometry type that the stored types depend
  // on. The call is qualified because virtual dispatch does not reach further derived classes from
  // a constructor.
  KQxMeshFaceSelection::SetTypes();
}

KQxMeshFaceSelection::KQxMeshFaceSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh,
                                           const OgmSurface* surface, const GJxScenePath& path,
                                           const OgmPoint3d& pickPoint, const OgmPoint3d& rayPoint,
                                           const OgmVector3d& rayDirection, const BBox& box)
    : KQxMeshFaceSelectionBase(node, mesh, path, pickPoint, rayPoint, rayDirection, box, OgmVector3d(), OgmPoint3d(),
                               EGeomType::kUnknown) {
  // Comes before SetTypes, which needs the geometry type set here. Without a surface the type
  // stays unknown, and a later Face call does not change that.
  if (surface) TakeSurface(*surface);
  KQxMeshFaceSelection::SetTypes();
}

// Sets the values and the type together for each kind it knows. The elliptical cone is tried after
// the plain cone.
void KQxMeshFaceSelection::TakeSurface(const OgmSurface& surface) {
  if (const auto* const plane = surface.as<OgmPlane>()) {
    SetNormal(plane->normal());
    SetCenter(plane->pointOnPlane());
    SetGeomType(EGeomType::kPlane);
  } else if (const auto* const cylinder = surface.as<OgmCylinder>()) {
    SetAxis(cylinder->origin(), cylinder->axisOfSymmetry());
    SetGeomType(EGeomType::kCylinder);
  } else if (const auto* const cone = surface.as<OgmCone>()) {
    SetAxis(cone->baseCenter(), cone->axisOfSymmetry());
    SetGeomType(EGeomType::kCone);
  } else if (const auto* const general = surface.as<OgmEllipCone>()) {
    SetAxis(general->baseOrigin(), general->axisOfSymmetry());
    SetGeomType(EGeomType::kEllipticalCone);
  } else if (const auto* const sphere = surface.as<OgmSphere>()) {
    SetCenter(sphere->center());
    SetGeomType(EGeomType::kSphere);
  } else {
    // Of other surfaces, such as tori, nothing is kept: the fitted face answers for them.
    return;
  }
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  // Reached only for the kinds recognised above, so a kept surface always comes with a geometry
  // type. The allocating methods copy it and then need no fit.
  m_surface = OgmCopy(surface);
}

SmartPtr<HBxSelection> KQxMeshFaceSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto resolved = Resolve(target);
  if (!resolved) return nullptr;
  const WNxMeshNZxObject& object = *resolved->object;
  // The target stores neither pick ray nor box. The ray gets default values, and the box comes
  // from the fit that this constructor makes at once.
  return MakeSmart<KQxMeshFaceSelection>(resolved->node, object.GetSeeds(), resolved->path, object.GetPoint(),
                                         object.GetTolerance(), OgmPoint3d(), OgmVector3d(), BBox());
}

NZxPathedObject KQxMeshFaceSelection::OnTarget() const { return MakeMeshTarget(WNxMeshNZxObject::kMeshFaceObjectType); }

bool KQxMeshFaceSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const face = SelectionCast<KQxMeshFaceSelection>(&other);
  // Same node, same fitted facets and equal mesh data are needed before the general comparison is
  // made.
  return face && IsSameFace(*face) && GJxSelection::IsEqual(other);
}

void KQxMeshFaceSelection::SetTypes() { StoreFaceTypes(); }

void KQxMeshFaceSelectionBase::StoreFaceTypes() {
  using enum ECurveSubType;
  // Set before the switch, so that a face of unknown kind still counts as a surface.
  SetMainType(EMainType::kSurface);
  switch (GetGeomType()) {
    case EGeomType::kPlane:
      return StoreTypes(EMainType::kSurface, kPlanarFace, GeomEnum::kPlane);
    case EGeomType::kCylinder:
    // The elliptical forms share the types of the circular ones; only GetGeomType still tells them
    // apart.
    case EGeomType::kEllipticalCylinder:
      return StoreTypes(EMainType::kSurface, kCylinder, GeomEnum::kCylinder);
    case EGeomType::kCone:
    case EGeomType::kEllipticalCone:
      return StoreTypes(EMainType::kSurface, kCone, GeomEnum::kCone);
    case EGeomType::kSphere:
      return StoreTypes(EMainType::kSurface, kSphere, GeomEnum::kSphere);
    case EGeomType::kTorus:
      return StoreTypes(EMainType::kSurface, kTorus, GeomEnum::kTorus);
    case EGeomType::kSplineSurface:
      return StoreTypes(EMainType::kSurface, kFreeFormSurface, GeomEnum::kGenSurface);
    default:
      return;
  }
}

OQxBODY KQxMeshFaceSelection::MakeBody() const {
  const OQxFACE face = Face();
  if (!face) return {};
  OQxBODY sheet = oqx::make_sheet_from_face(face);
  // The fitted face lies in the space of the node, and this moves the sheet to where the selection
  // lies. If the move fails, no body is returned rather than one in the wrong place.
  if (!sheet || oqx::transform_body(sheet, NetXform()).Failed()) return {};
  return sheet;
}

std::unique_ptr<OgmEntity3d> KQxMeshFaceSelection::AllocOgmRep() const {
  if (m_surface) return OgmCopy(*m_surface);
  // For a pick with mesh data but no kept surface this gives null, whereas AllocOgmSurface goes on
  // to fit the face and may return a surface.
  return KQxMeshFaceSelectionBase::AllocOgmRep();
}

std::unique_ptr<OgmSurface> KQxMeshFaceSelection::AllocOgmSurface() const {
  if (m_surface) return OgmCopy(*m_surface);
  const OQxFACE face = Face();
  return face ? oqx::make_surface(face) : nullptr;
}

bool KQxMeshFaceSelection::PrecisePoint(OgmPoint3d& point) const {
  // Set first, so that a miss leaves the origin and not the caller's old value.
  point = OgmPoint3d::kOrigin;
  // The pick ray is brought into the space of the node, because the face it is tested against lies
  // there.
  const OgmMatrix3d toNode = NetXform().inverse();
  const OgmPoint3d origin = toNode * GetPickRayPt();
  const OgmVector3d direction = toNode * GetPickRayDir();
  const OQxFACE face = Face();
  const auto hit = face ? oqx::ray_test_entity(origin, direction, 1e-6, face) : std::nullopt;
  if (!hit) return false;
  // The parameter counts lengths of the transformed direction: from (0,0,5) along (0,0,-1), a
  // parameter of 5 gives (0,0,0).
  point = origin + direction * hit->parameter;
  return true;
}

// Edges.

std::unique_ptr<OgmCurve3d> KQxMeshEdgeSelectionBase::MakeCurve() const {
  // The caller owns the copy, and no edge is fitted when a curve is kept.
  if (const OgmCurve3d* const curve = GetCurve()) return OgmCopy(*curve);
  const OQxEDGE edge = Edge();
  return edge ? oqx::make_curve3d(edge) : nullptr;
}

bool KQxMeshEdgeSelectionBase::IsSameCurve(const KQxMeshEdgeSelectionBase* other) const {
  if (!other) return false;
  const OgmCurve3d* const mine = GetCurve();
  const OgmCurve3d* const theirs = other->GetCurve();
  // Compares the curves by value, since each pick has its own copy. A curve on one side only makes
  // the picks differ.
  return mine && theirs ? *mine == *theirs : !mine && !theirs;
}

bool KQxMeshEdgeSelectionBase::IsSameEdge(const KQxMeshEdgeSelectionBase& other) const {
  const auto isSameBox = [](const BBox& one, const BBox& two) {
    // An empty box is replaced by a box at the origin, so two empty boxes are equal and an empty
    // one differs from a box whose corners lie further from the origin than the resolution.
    const BBox& a = one.IsEmpty() ? BBox(OgmPoint3d::kOrigin) : one;
    const BBox& b = two.IsEmpty() ? BBox(OgmPoint3d::kOrigin) : two;
    return a.min.distanceTo(b.min) <= oqx::get_resabs() && a.max.distanceTo(b.max) <= oqx::get_resabs();
  };
  // The box tells apart picks that have neither a fit nor a curve, for which the first two tests
  // compare only the node.
  return IsSameFit(other) && IsSameCurve(&other) && isSameBox(GetBoundingBox(), other.GetBoundingBox());
}

void KQxMeshEdgeSelectionBase::StoreEdgeTypes(ECurveSubType circle) {
  using enum ECurveSubType;
  // Kept even when the switch finds no match, so an edge of unknown kind is still a curve.
  SetMainType(EMainType::kCurve);
  switch (GetGeomType()) {
    case EGeomType::kLine:
      return StoreTypes(EMainType::kCurve, kLine, GeomEnum::kLine3);
    case EGeomType::kCircle:
      // The sub type of a circle is left to the caller, while the geometry is the same for each
      // choice.
      return StoreTypes(EMainType::kCurve, circle, GeomEnum::kCircle3);
    case EGeomType::kSplineCurve:
      return StoreTypes(EMainType::kCurve, kSpline, GeomEnum::kSpline3);
    case EGeomType::kEllipse:
      return StoreTypes(EMainType::kCurve, kEllipse, GeomEnum::kEllipse3);
    default:
      return;
  }
}

// Has to run before StoreEdgeTypes, which reads the type set here. The edge is fetched once and
// held, because without a kept curve each Edge call fits again.
void KQxMeshEdgeSelectionBase::InitEdgeType() {
  const OQxEDGE edge = Edge();
  if (!edge) return;
  if (oqx::is_LinearEdge(edge)) {
    SetGeomType(EGeomType::kLine);
  } else if (oqx::is_CircularEdge(edge)) {
    SetGeomType(EGeomType::kCircle);
  } else if (oqx::is_EllipticalEdge(edge)) {
    SetGeomType(EGeomType::kEllipse);
  } else if (oqx::is_IntcurveEdge(edge)) {
    SetGeomType(EGeomType::kSplineCurve);
  }
}

// Vertices.

KQxMeshVertexSelection::KQxMeshVertexSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmPoint3d& point,
                                               const GJxScenePath& path, const BBox& box)
    : KQxMeshVertexSelectionBase(node, path, point, box) {
  // A vertex has the same types however it was made, so they are stored directly and do not wait
  // for a fit.
  StoreTypes(EMainType::kPoint, ECurveSubType::kVertex, GeomEnum::kPoint3);
}

KQxMeshVertexSelection::KQxMeshVertexSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                               const GJxScenePath& path, const OgmPoint3d& pickPoint, double tolerance,
                                               const BBox& box)
    : KQxMeshVertexSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, box) {
  // The base constructor has fitted a face around the seeds by now; the vertex is fitted only when
  // Vertex is called.
  StoreTypes(EMainType::kPoint, ECurveSubType::kVertex, GeomEnum::kPoint3);
}

NZxPathedObject KQxMeshVertexSelection::OnTarget() const {
  return MakeMeshTarget(WNxMeshNZxObject::kMeshVertexObjectType);
}

SmartPtr<HBxSelection> KQxMeshVertexSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto resolved = Resolve(target);
  if (!resolved) return nullptr;
  const WNxMeshNZxObject& object = *resolved->object;
  // No seeds means that the pick was made at a point. It is rebuilt the same way, without a fit
  // and with the default tolerance; otherwise the stored tolerance is used to fit again.
  if (object.GetSeeds().empty()) {
    return MakeSmart<KQxMeshVertexSelection>(resolved->node, object.GetPoint(), resolved->path, BBox());
  }
  return MakeSmart<KQxMeshVertexSelection>(resolved->node, object.GetSeeds(), resolved->path, object.GetPoint(),
                                           object.GetTolerance(), BBox());
}

bool KQxMeshVertexSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const vertex = SelectionCast<KQxMeshVertexSelection>(&other);
  // Compares seeds and point instead of the fitted facets, because two corners of one face can
  // have the same face fit. Picks that reach one vertex from different facets therefore count as
  // different.
  return vertex && vertex->GetBodyNode() == GetBodyNode() &&
         vertex->GetSelectedMeshIndexVec() == GetSelectedMeshIndexVec() && vertex->ClosestPoint() == ClosestPoint() &&
         GJxSelection::IsEqual(other);
}

OgmPoint3d KQxMeshVertexSelection::MakePoint(KQxSpace space) const { return MakeRepresentedPoint(space); }

std::unique_ptr<OgmEntity3d> KQxMeshVertexSelection::AllocOgmRep() const {
  // Uses the stored point directly when there are no seeds. With seeds the position is that of the
  // fitted vertex, which need not be the pick point.
  if (GetSelectedMeshIndexVec().empty()) return std::make_unique<OgmPosition3d>(ClosestPoint());
  const OQxVERTEX vertex = Vertex();
  return vertex ? std::make_unique<OgmPosition3d>(oqx::get_position(vertex)) : nullptr;
}

void KQxMeshVertexSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  // The closest point is in the space of the node, so the transform has to be in effect while the
  // marker is drawn.
  HWxStateScope state(context.GetDrawTarget(), NetXform());
  // Drawn at the closest point rather than at the fitted vertex, so drawing never runs a fit.
  KQxHighlightUtil::DrawMarker(context, ClosestPoint(), m_markerStyle);
}
