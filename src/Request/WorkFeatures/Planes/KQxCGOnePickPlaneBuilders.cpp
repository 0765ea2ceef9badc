/*
 * Builds a work plane request from one pick: a planar face of a body or mesh, a torus, or a plane
 * found in a point cloud. For each, CanUseSelection accepts the pick only while nothing else is
 * held, and BuildRequest packs the request with a preview plane. Face and torus geometry is
 * brought into the space of the edited part first, whereas a point cloud's plane is used as it
 * comes. A pick that gives no plane yields a null package.
 */
#include "src/Request/WorkFeatures/Planes/KQxCGOnePickPlaneBuilders.h"

#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "src/Request/WorkFeatures/Base/KQxCGBodyEntity.h"
#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFacePlaneRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPointCloudPlaneRequest.h"
#include "src/Request/WorkFeatures/Planes/KQxCGSeveralInputPlaneRequests.h"
#include "src/Scene/PointClouds/KQxPointCloudSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"

namespace {

using Builder = KQxCGRequestBuilder;
using Pick = Builder::Pick;

bool IsFace(const Pick& pick) {
  return SelectionCast<VYxFaceSelection>(pick) || SelectionCast<KQxMeshFaceSelection>(pick);
}

/// The plane of a face pick, in the space of the edited component.
std::unique_ptr<OgmPlane> FacePlaneOf(const Pick& pick) {
  // The kind of pick is tested before its geometry, so a work plane, though planar, gives no plane
  // here.
  if (!IsFace(pick)) return nullptr;
  const auto plane = Builder::RepInEditedPart<OgmPlanarEnt>(pick);
  return plane ? std::make_unique<OgmPlane>(plane->pointOnPlane(), plane->uAxis(), plane->vAxis()) : nullptr;
}

/// Of a part's face.
const OgmTorus* TorusOf(const Pick& pick) {
  // A torus from any other kind of pick gives null, which leaves both the preview and the request
  // empty.
  return SelectionCast<VYxFaceSelection>(pick) ? KQxCGSelectUtil::GetOgmRep<OgmTorus>(pick) : nullptr;
}

std::unique_ptr<OgmPlane> MidPlaneOf(const OgmTorus& torus, const Pick& pick) {
  // The centre and the axis are both carried over. Moving just one of them would misplace or tilt
  // the plane whenever the picked part is turned or shifted against the edited one.
  return std::make_unique<OgmPlane>(Builder::ToEditedPartsSpace(torus.center(), pick),
                                    Builder::ToEditedPartsSpace(torus.axisOfSymmetry(), pick));
}

}  // namespace

// A planar face.

auto PlanarFacePlaneReqBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  // Sketch objects are refused even where their geometry is planar.
  return CompleteIf(held.IsEmpty() && !SelectionCast<KVxSketchObjectSelection>(pick) &&
                    KQxCGSelectUtil::GetOgmRep<OgmPlanarEnt>(pick));
}

std::unique_ptr<OgmEntity3d> PlanarFacePlaneReqBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  return FacePlaneOf(PickAt(picks, 0));
}

auto PlanarFacePlaneReqBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  const Pick pick = PickAt(picks, 0);
  // Worked out first because it is also the test of the pick: past the null check, the pick is
  // known to be a planar face of a body or of a mesh.
  auto preview = FacePlaneOf(pick);
  if (!preview) return nullptr;
  SmartPtr<KQxCGRequest> request;
  if (const auto* const mesh = SelectionCast<KQxMeshFaceSelection>(pick)) {
    OQxMeshData data;
    mesh->GetFaceMeshData(data);
    // A pick without a node still gives a request, but one whose mesh body is null.
    const auto& node = mesh->GetBodyNode();
    request = MakeSmart<PlanarMeshFacePlaneReq>(
        ZObRef<WNxPart>::DynamicCast(mesh->GetComponent()),
        KQxCGMeshFace(node ? node->GetMeshBody() : nullptr, std::move(data), mesh->GetSelectedMeshIndexVec(),
                      mesh->ClosestPoint(), mesh->GetTol(), mesh->GetBoundingBox()));
  } else {
    // Only a VYxFaceSelection can get this far, as IsFace lets through nothing else but the mesh
    // faces handled above. The cast is therefore dereferenced without a test.
    const KQxCGBodyEntity face = KQxCGBodyEntity::Of(*SelectionCast<VYxBodyNodeSelection>(pick));
    request = MakeSmart<PlanarFacePlaneReq>(ZObRef<WNxPart>::DynamicCast(face.part), face.body, OQxFACE(face.entity));
  }
  request->SetWorkfeatureRequest(false);
  return MakePackage(request, std::move(preview));
}

// The mid plane of a torus.

auto TorusMidPlaneReqBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  return CompleteIf(held.IsEmpty() && KQxCGSelectUtil::GetOgmRep<OgmTorus>(pick));
}

std::unique_ptr<OgmEntity3d> TorusMidPlaneReqBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  const Pick pick = PickAt(picks, 0);
  const OgmTorus* const torus = TorusOf(pick);
  if (!torus) return nullptr;
  auto preview = MidPlaneOf(*torus, pick);
  OgmPoint3d origin;
  OgmVector3d u, v;
  preview->getCoordSystem(origin, u, v);
  // The outer edge of a torus lies at the sum of its radii, and a tenth is added as a margin:
  // radii of 10 and 2 give 12 and a reach of 13.2. Absolute values are taken because a radius may
  // carry a sign.
  const double reach = (std::abs(torus->minorRadius()) + std::abs(torus->majorRadius())) * 1.1;
  m_box = BBox(origin - reach * u - reach * v, origin + reach * u + reach * v);
  // The axes may point along negative coordinates, in which case the first corner is not the lower
  // one until the box is put in order.
  m_box.Normalize();
  return preview;
}

auto TorusMidPlaneReqBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  const Pick pick = PickAt(picks, 0);
  const OgmTorus* const torus = TorusOf(pick);
  // A pick without a torus gets an empty input, so the one test below covers both a wrong pick and
  // a surface that cannot be resolved.
  const KQxCGInput surface = torus ? ResolveSurfaceInput(pick) : KQxCGInput{};
  if (!surface) return nullptr;
  // Applies only when the surface comes from a face request; a surface resolved in another way has
  // no such setting here.
  if (auto* const onFace = dynamic_cast<FaceSurfaceReq*>(surface.request.Get())) onFace->SetAllowForwardCreation(true);
  const auto request = MakeSmart<TorusMidPlaneReq>();
  request->SetInput(0, surface);
  const GJxScenePath path = GetSelectionScenePath(pick);
  request->SetScenePath(0, path);
  // One pick stands behind both places, so they share its path, although only input 0 is set.
  request->SetScenePath(1, path);
  // The plane is worked out afresh instead of through BuildRep, which leaves m_box as the last
  // preview set it.
  return MakePackage(request, MidPlaneOf(*torus, pick));
}

// A plane of a point cloud.

auto PointCloudPlaneReqBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  const auto* const cloud = SelectionCast<KQxPointCloudSelection>(pick);
  // The cloud must have been picked with its plane filter; other picks on a cloud are unusable.
  return CompleteIf(held.IsEmpty() && cloud && cloud->GetFilterType() == KQxPointCloudSelection::EFilter::kPlane);
}

auto PointCloudPlaneReqBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  const Pick pick = PickAt(picks, 0);
  const auto* const cloud = SelectionCast<KQxPointCloudSelection>(pick);
  if (!cloud) return nullptr;
  auto plane = OgmCast<OgmPlanarEnt>(cloud->AllocOgmRep());
  if (!plane) return nullptr;
  // The request gets a plane built from the fitted one's point and axes before that one is moved
  // into the package as the preview. The order matters, as the pointer is empty after the move.
  const auto request =
      MakeSmart<PointCloudPlaneReq>(OgmPlane(plane->pointOnPlane(), plane->uAxis(), plane->vAxis()),
                                    cloud->GetSelectedPlaneBBox(), cloud->GetComponent(), cloud->GetHolder());
  request->SetScenePath(0, GetSelectionScenePath(pick));
  return MakePackage(request, std::move(plane));
}
