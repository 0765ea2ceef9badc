#pragma once

#include "host/Scene/DisplayLists/GJxDisplayListItem.h"
#include "src/Request/WorkFeatures/Base/KQxCGMessages.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequest.h"
#include "src/Scene/Selections/KQxGeometrySelection.h"

/// Stands in the scene for a work feature whose request has not run yet.
class KQxWorkfeatReqProxy : public GJxDLModelProxy {
 public:
  explicit KQxWorkfeatReqProxy(SmartPtr<KQxCGRequest> request) : m_request(std::move(request)) {}

  const SmartPtr<KQxCGRequest>& GetRequest() const { return m_request; }

 private:
  SmartPtr<KQxCGRequest> m_request;
};

/// A work feature that is picked as the input of another before it exists. Its geometry is in the space of the edited
/// component.
class KQxWorkfeatReqSelection : public KQxGeometrySelection {
  ZPX_SELECTION(KQxGeometrySelection, 656, kPendingWorkFeatureName);

 public:
  /// A pending plane in the space of its first input.
  struct TargetExtent {
    BBox box;
    OgmPlane plane;
    /// From the space of the edited component to that one.
    OgmMatrix3d transform;
  };

  KQxWorkfeatReqSelection(SmartPtr<KQxWorkfeatReqProxy> proxy, OgmShared<OgmEntity3d> preview)
      : KQxGeometrySelection({}, {}), m_proxy(std::move(proxy)), m_preview(std::move(preview)) {}

  const SmartPtr<KQxWorkfeatReqProxy>& GetProxy() const { return m_proxy; }
  SmartPtr<KQxCGRequest> GetPendingRequest() const { return m_proxy ? m_proxy->GetRequest() : nullptr; }

  bool IsEqual(const ZPxSelection& other) const override { return this == &other; }
  void Draw(GJxGraphicsContext&, bool) override {}
  /// Only a point, a line or a plane.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  /// Empty unless it is a plane.
  BBox BoundingBox() const override;
  /// Nothing unless it is a plane that is sized to its input; `BoundingBox` holds for the others.
  std::optional<TargetExtent> BoundingBoxForPlaneInSelectedTargetsSpace() const;

 private:
  SmartPtr<KQxWorkfeatReqProxy> m_proxy;
  OgmShared<OgmEntity3d> m_preview;
};

/// What a builder hands back: a request, and the geometry that it will make, in the space of the edited component.
class KQxCGRequestPackage {
 public:
  KQxCGRequestPackage(SmartPtr<KQxCGRequest> request, OgmShared<OgmEntity3d> preview)
      : m_request(std::move(request)), m_preview(std::move(preview)) {}

  const SmartPtr<KQxCGRequest>& GetRequest() const { return m_request; }
  const OgmShared<OgmEntity3d>& GetPreview() const { return m_preview; }
  /// It may outlive the package.
  SmartPtr<KQxWorkfeatReqSelection> BuildSelection() const;

 private:
  SmartPtr<KQxCGRequest> m_request;
  OgmShared<OgmEntity3d> m_preview;
};

/// One unit to each side of the plane's origin, along its axes.
BBox UnitBoxOf(const OgmPlanarEnt& plane);
/// The box between the shadows of two corners of `box` on a plane: what `GetPendingExtent` is made from.
BBox ProjectCorners(const BBox& box, const OgmPlane& plane);
