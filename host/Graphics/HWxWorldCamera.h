#pragma once

#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmMatrix3d.h"

/// A view of the world. In view coordinates the eye is at the origin and looks down the negative z axis, with y up.
class HWxWorldCamera {
 public:
  enum EProjection { kParallel = 0, kPerspective = 1 };

  struct Extent {
    double width = 0;
    double height = 0;
  };
  /// The z coordinates, in the view, between which things are seen. In front of the eye they are negative.
  struct DepthLimits {
    double front = 0;
    double back = 0;
  };
  struct Ray {
    OgmPoint3d origin;
    /// Of unit length.
    OgmVector3d direction;
  };

  /// A parallel view of the origin from the positive z axis.
  explicit HWxWorldCamera(double width = 2, double height = 2);

  EProjection GetProjection() const { return m_projection; }
  void SetProjection(EProjection projection) { m_projection = projection; }
  bool IsPerspective() const { return m_projection == kPerspective; }

  const OgmPoint3d& GetPosition() const { return m_position; }
  const OgmPoint3d& GetTarget() const { return m_target; }
  const OgmVector3d& GetUpVector() const { return m_up; }
  void SetPosition(const OgmPoint3d& position) { m_position = position; }
  void SetTarget(const OgmPoint3d& target) { m_target = target; }
  void SetUpVector(const OgmVector3d& up) { m_up = up; }
  void SetPositionTargetUpVector(const OgmPoint3d& position, const OgmPoint3d& target, const OgmVector3d& up);
  /// From the eye to the target, of unit length.
  OgmVector3d GetViewDirection() const;
  double GetTargetDistance() const { return m_position.distanceTo(m_target); }

  /// The window that is seen, measured at the target.
  Extent GetFieldOfView() const { return m_field; }
  void SetFieldOfView(double width, double height) { m_field = {width, height}; }
  /// The window that was asked for, before it was widened to the shape of a viewport.
  Extent GetNominalFieldOfView() const { return m_nominalField; }
  /// Sets the field of view as well.
  void SetNominalFieldOfView(double width, double height) { m_field = m_nominalField = {width, height}; }
  double GetAspectRatio() const { return m_field.height > 0 ? m_field.width / m_field.height : 1; }
  /// Makes the field of view the smallest window of this width to height that holds the nominal one.
  void SetAspectRatio(double aspect);

  DepthLimits GetDepthLimits() const { return m_depthLimits; }
  void SetDepthLimits(double front, double back) { m_depthLimits = {front, back}; }

  /// Moves and zooms, without turning, until all of `box` is seen. An empty box changes nothing.
  void Fit(const BBox& box);

  /// From world to view coordinates.
  OgmMatrix3d GetViewingMatrix() const { return ViewToWorld().inverse(); }
  /// From view coordinates to x and y from -1 to 1 across the window, and z from 0 at the front to 1 at the back.
  /// In perspective the point must lie in front of the eye.
  OgmPoint3d Project(const OgmPoint3d& viewPoint) const;
  /// The inverse of `Project`.
  OgmPoint3d Unproject(const OgmPoint3d& projected) const;
  /// The line of sight through a place of the window, each coordinate from -1 to 1. It starts at the front limit.
  Ray GetRay(double x, double y) const;
  /// How much larger the window is at `distance` from the eye than at the target.
  double WindowScaleAt(double distance) const;

 private:
  OgmMatrix3d ViewToWorld() const;
  /// The depth limits as distances from the eye, made fit to divide by.
  DepthLimits UsableDistances() const;

  EProjection m_projection = kParallel;
  OgmPoint3d m_position{0, 0, 100};
  OgmPoint3d m_target{0, 0, 0};
  OgmVector3d m_up{0, 1, 0};
  Extent m_field;
  Extent m_nominalField;
  DepthLimits m_depthLimits{0, -200};
};
