/*
 * A family of nodes that each hold one surface, with a subclass for each kind that needs typed
 * access. The base owns the surface and does the conversion between spaces; a subclass adds its
 * Accepts() test, a typed getter where there is one, and its enum value. Accepts() is what ties
 * these together: as long as the stored surface passes it, the cast in the getters holds. The
 * factory functions choose the subclass from the surface at hand.
 */
#pragma once

#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"

/// A surface. Each subclass holds one kind of surface, and always has one.
class WNxSurface : public WNxGeometry3 {
  ZOB_CLASS(WNxSurface, WNxGeometry3);

 public:
  OgmShared<OgmSurface> GetSurface(WNxSpace space = WNxSpace::kOwner) const;
  /// False, and nothing changes, when the surface is not of this state's kind.
  bool SetSurface(const OgmSurface& surface, WNxSpace space = WNxSpace::kOwner);

  void TransformBy(const OgmMatrix3d& matrix) override;
  void Save(ZObStream& stream) const;
  void Load(ZObStream& stream);

 protected:
  // Accepts() cannot be asked here, as the subclass does not exist yet during base construction.
  // The parameter types of the subclass constructors see to the right kind instead.
  WNxSurface(ZObRef<WNxFragment> fragment, const OgmSurface& surface)
      : WNxGeometry3(fragment), m_surface(OgmCopy(surface)) {}

  // A subclass must accept no more than its typed getter can cast to, because SetSurface and Load
  // rely on this answer alone.
  virtual bool Accepts(const OgmSurface& surface) const = 0;
  template <class Surface>
  Surface SurfaceAs(WNxSpace space) const {
    // The cast is unchecked and rests on Accepts(). The result is returned by value because
    // GetSurface may have made a temporary that is gone after this statement.
    return static_cast<const Surface&>(*GetSurface(space));
  }

 private:
  ZObField<OgmShared<OgmSurface>> m_surface;
  ZOB_FIELDS(m_surface);
};

// An unbounded plane. The node is the same for a plain plane and for a work plane, which
// MarkAsWorkPlane() turns it into by a flag and a label.
class WNxPlane : public WNxSurface {
  ZOB_CLASS(WNxPlane, WNxSurface);

 public:
  static constexpr uint32_t kWorkPlaneObjectType = 0x05000600;

  // The defaults let a node be made without arguments and still hold a valid plane, which keeps
  // the base's promise of having a surface.
  explicit WNxPlane(ZObRef<WNxFragment> fragment = nullptr, const OgmPlane& plane = {}) : WNxSurface(fragment, plane) {}

  OgmPlane GetPlane(WNxSpace space = WNxSpace::kOwner) const { return SurfaceAs<OgmPlane>(space); }
  // The result of SetSurface can be dropped, because an OgmPlane is of the accepted kind.
  void SetPlane(const OgmPlane& plane, WNxSpace space = WNxSpace::kOwner) { SetSurface(plane, space); }
  void MarkAsWorkPlane();

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kPlane; }
  // Reported for every WNxPlane, whether or not it has been marked as a work plane.
  uint32_t GetObjectType() const override { return kWorkPlaneObjectType; }

 private:
  bool Accepts(const OgmSurface& surface) const override { return surface.isKindOf(OgmKind::kPlane); }
};

// Made by the factory when the exact form is asked for; by default a cylinder becomes a
// WNxGenCone. Once made, it refuses a cone, so it cannot follow a face that gets tapered.
class WNxCylinder : public WNxSurface {
  ZOB_CLASS(WNxCylinder, WNxSurface);

 public:
  explicit WNxCylinder(ZObRef<WNxFragment> fragment = nullptr, const OgmCylinder& cylinder = {})
      : WNxSurface(fragment, cylinder) {}

  OgmCylinder GetCylinder(WNxSpace space = WNxSpace::kOwner) const { return SurfaceAs<OgmCylinder>(space); }
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kCylinder; }

 private:
  bool Accepts(const OgmSurface& surface) const override { return surface.isKindOf(OgmKind::kCylinder); }
};

// The counterpart of WNxCylinder for cones, likewise made by the factory just for the exact form.
class WNxCone : public WNxSurface {
  ZOB_CLASS(WNxCone, WNxSurface);

 public:
  explicit WNxCone(ZObRef<WNxFragment> fragment = nullptr, const OgmCone& cone = {}) : WNxSurface(fragment, cone) {}

  OgmCone GetCone(WNxSpace space = WNxSpace::kOwner) const { return SurfaceAs<OgmCone>(space); }
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kCone; }

 private:
  bool Accepts(const OgmSurface& surface) const override { return surface.isKindOf(OgmKind::kCone); }
};

/// Any cylinder or cone, so that it lasts when a face is tapered.
class WNxGenCone : public WNxSurface {
  ZOB_CLASS(WNxGenCone, WNxSurface);

 public:
  explicit WNxGenCone(ZObRef<WNxFragment> fragment = nullptr, const OgmConicalSurface& cone = OgmEllipCone())
      : WNxSurface(fragment, cone) {}

  // Whatever conical surface is stored, a cylinder included, it comes out as an OgmEllipCone, so
  // callers have one type to deal with.
  OgmEllipCone GetGenCone(WNxSpace space = WNxSpace::kOwner) const {
    return OgmEllipCone(*GetSurface(space)->as<OgmConicalSurface>());
  }
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kGenCone; }

 private:
  // Tests for the common base class and not for one kind, so a cylinder can be replaced by a cone
  // in the same node.
  bool Accepts(const OgmSurface& surface) const override { return surface.as<OgmConicalSurface>() != nullptr; }
};

class WNxSphere : public WNxSurface {
  ZOB_CLASS(WNxSphere, WNxSurface);

 public:
  explicit WNxSphere(ZObRef<WNxFragment> fragment = nullptr, const OgmSphere& sphere = {})
      : WNxSurface(fragment, sphere) {}

  OgmSphere GetSphere(WNxSpace space = WNxSpace::kOwner) const { return SurfaceAs<OgmSphere>(space); }
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kSphere; }

 private:
  bool Accepts(const OgmSurface& surface) const override { return surface.isKindOf(OgmKind::kSphere); }
};

class WNxTorus : public WNxSurface {
  ZOB_CLASS(WNxTorus, WNxSurface);

 public:
  explicit WNxTorus(ZObRef<WNxFragment> fragment = nullptr, const OgmTorus& torus = {}) : WNxSurface(fragment, torus) {}

  OgmTorus GetTorus(WNxSpace space = WNxSpace::kOwner) const { return SurfaceAs<OgmTorus>(space); }
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kTorus; }

 private:
  bool Accepts(const OgmSurface& surface) const override { return surface.isKindOf(OgmKind::kTorus); }
};

/// A surface of any kind.
class WNxGenSurface : public WNxSurface {
  ZOB_CLASS(WNxGenSurface, WNxSurface);

 public:
  explicit WNxGenSurface(ZObRef<WNxFragment> fragment = nullptr, const OgmSurface& surface = OgmPlane())
      : WNxSurface(fragment, surface) {}

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kGenSurface; }

 private:
  // Even a plane or a sphere may be set here, so the enum value says nothing about the kind of
  // surface held.
  bool Accepts(const OgmSurface&) const override { return true; }
};

// Declared and not included, since the factory below takes the face by reference.
class OQxFACE;

/// Which state a cylinder or a cone becomes.
enum class WNxConeForm { kExact, kGeneral };

/// A new state of the class that suits the surface, holding it; null for a null face.
ZObRef<WNxSurface> WNxSurfaceFactory(ZObRef<WNxFragment> fragment, const OgmSurface& surface,
                                     WNxConeForm form = WNxConeForm::kGeneral);
ZObRef<WNxSurface> WNxSurfaceFactory(ZObRef<WNxFragment> fragment, const OQxFACE& face,
                                     WNxConeForm form = WNxConeForm::kGeneral);
