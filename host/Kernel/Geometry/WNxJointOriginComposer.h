#pragma once

#include <optional>

#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Parameters/WNxReal.h"

class OQxLOOP;
class WNxPlanarSketch;
class WNxPlwnUnderlayGenerator;

/// The place of one side of a joint: an origin with its z and x axes, as its composer last computed them.
class WNxJointOrigin : public WNxGeometry3 {
  ZOB_CLASS(WNxJointOrigin, WNxGeometry3);

 public:
  explicit WNxJointOrigin(ZObRef<WNxFragment> fragment) : WNxGeometry3(fragment) {}

  OgmPoint3d GetOrigin(WNxSpace space = WNxSpace::kOwner) const;
  /// Both of unit length, and at right angles.
  OgmVector3d GetZAxis(WNxSpace space = WNxSpace::kOwner) const;
  OgmVector3d GetXAxis(WNxSpace space = WNxSpace::kOwner) const;
  OgmVector3d GetYAxis(WNxSpace space = WNxSpace::kOwner) const {
    return GetZAxis(space).crossProduct(GetXAxis(space));
  }
  /// From the joint's own coordinates to those of `space`.
  OgmMatrix3d GetFrame(WNxSpace space = WNxSpace::kOwner) const;
  void SetFrame(const OgmPoint3d& origin, const OgmVector3d& xAxis, const OgmVector3d& zAxis,
                WNxSpace space = WNxSpace::kOwner);

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kUnclassified; }
  void TransformBy(const OgmMatrix3d& matrix) override;

 private:
  WNxJointOrigin() = default;

  ZObField<OgmPoint3d> m_origin;
  ZObField<OgmVector3d> m_xAxis{OgmVector3d::kXAxis};
  ZObField<OgmVector3d> m_zAxis{OgmVector3d::kZAxis};
  ZOB_FIELDS(m_origin, m_xAxis, m_zAxis);
};

/// Computes a joint origin from what the user picked: a point, a geometry for the z axis and, if any, one for the x
/// axis, and for some kinds of origin two reference geometries and two offsets. It also says how previews get what
/// was not picked, so that previews and the model agree.
///
/// A geometry gives a direction as a vector, a line, the normal of a plane or the axis of a surface of revolution; a
/// point gives the direction from the origin to it. Without a z axis the origin faces along the component's z axis;
/// without an x axis it takes the component's, made square to the z axis.
class WNxJointOriginComposer : public WNxGeometryConstraint {
  ZOB_CLASS(WNxJointOriginComposer, WNxGeometryConstraint);

 public:
  /// The numbers are stored.
  enum EOriginType : int32_t {
    kPlain = 0,
    /// Moved along its x and y axes by the two offsets, or as far as the reference geometries say.
    kOffset = 1,
    /// On the plane halfway between the two reference planes.
    kMidPlane = 2,
  };

  /// `flags` says what kind of pick the origin came from; they are kept for whoever edits it.
  WNxJointOriginComposer(ZObRef<WNxFragment> fragment, uint32_t flags, EOriginType type, ZObRef<WNxPoint3> origin,
                         ZObRef<WNxGeometry3> refGeom1, ZObRef<WNxGeometry3> refGeom2, ZObRef<WNxReal> xOffset,
                         ZObRef<WNxReal> yOffset, ZObRef<WNxGeometry3> xAxis, ZObRef<WNxGeometry3> zAxis,
                         ZObRef<WNxJointOrigin> output)
      : WNxGeometryConstraint(fragment, {origin, zAxis, xAxis, refGeom1, refGeom2, xOffset, yOffset}, output),
        m_flags(flags),
        m_type(type) {}

  ZObRef<WNxJointOrigin> GetJointOrigin() const { return Output<WNxJointOrigin>(); }
  ZObRef<WNxPoint3> GetOrigin() const { return Input<WNxPoint3>(kOrigin); }
  ZObRef<WNxGeometry3> GetZAxis() const { return Input<WNxGeometry3>(kZAxis); }
  /// Null when the origin was made without a pick for its x axis.
  ZObRef<WNxGeometry3> GetXAxis() const { return Input<WNxGeometry3>(kXAxis); }
  ZObRef<WNxGeometry3> GetRefGeom1() const { return Input<WNxGeometry3>(kRefGeom1); }
  ZObRef<WNxGeometry3> GetRefGeom2() const { return Input<WNxGeometry3>(kRefGeom2); }
  ZObRef<WNxReal> GetXOffset() const { return Input<WNxReal>(kXOffset); }
  ZObRef<WNxReal> GetYOffset() const { return Input<WNxReal>(kYOffset); }
  EOriginType OriginType() const { return m_type; }
  uint32_t GetDefinitionFlags() const { return m_flags; }

  /// The component's x axis, or its y axis when `zAxis` runs along that, made perpendicular to `zAxis`.
  static OgmVector3d GetDefaultXAxisFromCompCoord(const OgmVector3d& zAxis, const OgmTol& tol);
  /// From the axes of the underlay's transform; those of the component without one.
  static OgmVector3d GetDefaultXAxisFromPlwnUnderlayCoord(const ZObRef<WNxPlwnUnderlayGenerator>& generator,
                                                          const OgmVector3d& zAxis, const OgmTol& tol);
  /// The same with the axes of a sketch.
  static OgmVector3d GetDefaultXAxisFromSketchCoord(const ZObRef<WNxPlanarSketch>& sketch, const OgmVector3d& zAxis,
                                                    const OgmTol& tol);
  /// The same with the axes of any frame.
  static OgmVector3d GetDefaultXAxis(const OgmMatrix3d& frame, const OgmVector3d& zAxis, const OgmTol& tol);

  /// The plane halfway between two faces, facing as the first does, with its origin at the foot of `pickPoint`. Planes
  /// that meet have two such; the centres of the faces say which is meant. Nothing for faces in one plane.
  static std::optional<OgmPlane> CalculateMidplaneBetweenTwoPlanarFaces(const OgmPlane& first, const OgmPlane& second,
                                                                        const OgmPoint3d& pickPoint,
                                                                        const OgmPoint3d& firstCenter,
                                                                        const OgmPoint3d& secondCenter);

 private:
  enum Slot : size_t { kOrigin, kZAxis, kXAxis, kRefGeom1, kRefGeom2, kXOffset, kYOffset };

  WNxJointOriginComposer() = default;
  HBxResult Define(WNxSpace space) override;
  /// The direction that the geometry of a slot gives at `origin`; none without one.
  std::optional<OgmVector3d> DirectionIn(size_t slot, const OgmPoint3d& origin) const;
  /// Where the reference geometries put the origin, if they are planes.
  std::optional<OgmPoint3d> OnMidPlane(const OgmPoint3d& origin) const;

  ZObField<uint32_t> m_flags;
  ZObField<EOriginType> m_type;
  ZOB_FIELDS(m_flags, m_type);
};

namespace SlotMidPointUtil {

/// The middle of the centre line of a slot: two straight or concentric sides, joined by two half circles. Nothing for
/// any other loop.
std::optional<OgmPoint3d> GetSlotMidPoint(const OQxLOOP& loop);

}  // namespace SlotMidPointUtil
