#pragma once

#include <vector>

#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Geometry/OgmPlane.h"

// Draggers turn the cursor rays of a drag into a model-space value. One is made when a handle is grabbed, fed the
// previous and the current ray at every mouse move, and read after each step. A drag step returns true when the
// value changed and false, leaving the dragger as it was, when it did not.

/// A distance along an axis, snapped to multiples of a step and to special values; moves a transformation with it.
class KQxAxialMoveDragger {
 public:
  KQxAxialMoveDragger(double step, const OgmVector3d& axis, const OgmLine3d& startRay, const OgmMatrix3d& xform);
  KQxAxialMoveDragger(double step, const OgmVector3d& axis, const OgmLine3d& startRay, const OgmMatrix3d& xform,
                      const OgmPoint3d& anchor);
  virtual ~KQxAxialMoveDragger() = default;
  KQxAxialMoveDragger(const KQxAxialMoveDragger&) = default;
  KQxAxialMoveDragger& operator=(const KQxAxialMoveDragger&) = default;

  bool SnapDrag(const OgmLine3d& previousRay, const OgmLine3d& currentRay);
  const OgmVector3d& GetAxis() const { return m_axis; }
  const OgmMatrix3d& GetTransform() const { return m_xform; }
  /// The length of the whole translation, negative when it points against the axis.
  double GetSignedOffset() const { return m_signedOffset; }
  void SetSnapValues(const std::vector<double>& values) { m_snapValues = values; }
  const std::vector<double>& GetSnapValues() const { return m_snapValues; }

 private:
  void MoveTo(double offset);

  double m_step;
  OgmVector3d m_axis;
  OgmPlane m_plane;
  OgmMatrix3d m_xform;
  double m_signedOffset = 0;
  double m_accumulated = 0;
  double m_snappedOffset = 0;
  std::vector<double> m_snapValues;
};

/// An angle about an axis through a centre, in [0, 2 pi), snapped to multiples of a step and to special angles.
class KQxAxialRotateDragger {
 public:
  KQxAxialRotateDragger(double step, const OgmVector3d& axis, const OgmPoint3d& centre, double initialAngle);
  virtual ~KQxAxialRotateDragger() = default;
  KQxAxialRotateDragger(const KQxAxialRotateDragger&) = default;
  KQxAxialRotateDragger& operator=(const KQxAxialRotateDragger&) = default;

  bool SnapDrag(const OgmLine3d& previousRay, const OgmLine3d& currentRay);
  double GetAngle() const { return m_snappedAngle; }
  const OgmVector3d& GetAxisOfRotation() const { return m_axis; }
  const OgmPoint3d& GetAnchor() const { return m_centre; }
  bool SignFlipped() const { return m_signFlipped; }
  void SetSnapValues(const std::vector<double>& angles) { m_specialAngles = angles; }
  const std::vector<double>& GetSnapValues() const { return m_specialAngles; }
  /// The angle before snapping.
  double GetAccumulatedAngle() const { return m_accumulated; }

 private:
  double m_step;
  OgmVector3d m_axis;
  OgmPoint3d m_centre;
  OgmPlane m_plane;
  double m_accumulated;
  double m_snappedAngle = 0;
  std::vector<double> m_specialAngles;
  bool m_signFlipped = false;
};

/// A scale ratio from a drag along an axis in the plane that holds the axis and faces the viewer. 20 pixels of drag
/// outward give the square root of 2, 20 pixels inward 1 / 1.5.
class KQxAxialScaleDragger {
 public:
  KQxAxialScaleDragger(const OgmVector3d& axis, const OgmLine3d& startRay);
  KQxAxialScaleDragger(const OgmVector3d& axis, const OgmLine3d& startRay, const OgmPoint3d& planePoint);
  virtual ~KQxAxialScaleDragger() = default;
  KQxAxialScaleDragger(const KQxAxialScaleDragger&) = default;
  KQxAxialScaleDragger& operator=(const KQxAxialScaleDragger&) = default;

  bool SnapDrag(const OgmLine3d& previousRay, const OgmLine3d& currentRay);
  double GetScaleRatio() const { return m_scaleRatio; }
  const OgmVector3d& GetAxis() const { return m_axis; }

 private:
  void Start(const OgmLine3d& startRay);

  OgmVector3d m_axis;
  OgmPlane m_plane;
  double m_scaleRatio = 1.0;
  OgmPoint3d m_start;
  OgmPoint3d m_current;
  bool m_valid = false;
};

/// A scale ratio from a drag along a direction, as the axial scale dragger measures it.
class KQxGlobalScaleDragger {
 public:
  KQxGlobalScaleDragger(const OgmLine3d& startRay, const OgmVector3d& direction);
  virtual ~KQxGlobalScaleDragger() = default;
  KQxGlobalScaleDragger(const KQxGlobalScaleDragger&) = default;
  KQxGlobalScaleDragger& operator=(const KQxGlobalScaleDragger&) = default;

  bool SnapDrag(const OgmLine3d& previousRay, const OgmLine3d& currentRay);
  double GetScaleRatio() const { return m_scaleRatio; }

 private:
  OgmVector3d m_axis;
  OgmPlane m_plane;
  double m_scaleRatio = 0;
  OgmPoint3d m_start;
  OgmPoint3d m_current;
  bool m_valid = false;
};

/// A scale ratio from a drag in a plane, measured along the diagonal of its two axes.
class KQxPlanarScaleDragger {
 public:
  KQxPlanarScaleDragger(const OgmLine3d& startRay, const OgmPoint3d& origin, const OgmVector3d& uAxis,
                        const OgmVector3d& vAxis);
  virtual ~KQxPlanarScaleDragger() = default;
  KQxPlanarScaleDragger(const KQxPlanarScaleDragger&) = default;
  KQxPlanarScaleDragger& operator=(const KQxPlanarScaleDragger&) = default;

  bool SnapDrag(const OgmLine3d& previousRay, const OgmLine3d& currentRay);
  double GetScaleRatio() const { return m_scaleRatio; }
  bool IsValid() const { return m_valid; }

 private:
  OgmVector3d m_axis;
  OgmPlane m_plane;
  double m_scaleRatio = 0;
  OgmPoint3d m_start;
  OgmPoint3d m_current;
  bool m_valid = false;
};

/// A position in a plane, snapped to a square grid of the step.
class KQxPlanarMoveDragger {
 public:
  KQxPlanarMoveDragger(double step, const OgmPoint2d& anchor, const OgmLine3d& startRay, const OgmPoint3d& origin,
                       const OgmVector3d& uAxis, const OgmVector3d& vAxis);
  virtual ~KQxPlanarMoveDragger() = default;

  bool SnapDrag(const OgmLine3d& previousRay, const OgmLine3d& currentRay);
  const OgmPoint2d& GetCurrent() const { return m_current; }
  const OgmPoint2d& GetSnapped() const { return m_snapped; }
  bool IsValid() const { return m_valid; }

 private:
  double m_step;
  OgmPoint2d m_anchor;
  OgmPoint2d m_current;
  OgmPoint2d m_startHit;
  OgmPoint2d m_lastHit;
  OgmPoint2d m_snapped;
  OgmPlane m_plane;
  bool m_valid = false;
};

/// A translation in the plane through a point facing the start ray, without snapping.
class KQxFreeMoveDragger {
 public:
  KQxFreeMoveDragger(const OgmPoint2d& anchor, const OgmLine3d& startRay, const OgmPoint3d& planePoint);
  virtual ~KQxFreeMoveDragger() = default;

  bool FreeDrag(const OgmLine3d& previousRay, const OgmLine3d& currentRay);
  OgmVector3d GetTranslation() const { return {m_translation[0], m_translation[1], m_translation[2]}; }

 private:
  OgmPoint2d m_anchor;
  OgmPoint2d m_current;
  OgmPoint2d m_startHit;
  OgmPoint2d m_lastHit;
  OgmPoint3d m_planePoint;
  OgmPlane m_plane;
  double m_translation[3] = {0, 0, 0};
  bool m_valid = false;
};

/// A radius about a centre in a plane, moved in whole steps or caught by snap values.
class KQxRadiusDragger {
 public:
  KQxRadiusDragger(double step, double radius, const OgmLine3d& startRay, const OgmPoint3d& centre,
                   const OgmVector3d& uAxis, const OgmVector3d& vAxis);
  virtual ~KQxRadiusDragger() = default;

  bool SnapDrag(const OgmLine3d& previousRay, const OgmLine3d& currentRay);
  double GetRadialDistance() const { return m_radius; }
  void SetSnapValues(const std::vector<double>& values) { m_snapValues = values; }

 private:
  OgmPoint2d m_centre;
  OgmPlane m_plane;
  double m_step;
  double m_radius;
  bool m_valid = false;
  std::vector<double> m_snapValues;
};
