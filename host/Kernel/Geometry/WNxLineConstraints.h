/*
 * Declares directed relations that derive one line from other geometry of a fragment. A
 * constructor passes its inputs to the base as an ordered list, and the driven line apart from
 * them. Getters and Solve address the inputs by their position in that list, so the list, the
 * getters and Solve have to change together. The last class differs: it has no inputs and no
 * Solve, and only marks its line.
 */
#pragma once

#include "host/Kernel/Geometry/WNxFaceSet.h"
#include "host/Kernel/Geometry/WNxGeometryConstraint.h"

// Makes one line follow another: Solve returns the line of input 0 with no offset or reversal.
class WNxLineCopyLine : public WNxLineConstraint {
  ZOB_CLASS(WNxLineCopyLine, WNxLineConstraint);

 public:
  // `source` and `line` have the same type, so the compiler can't catch a swap: the first is read,
  // the second is driven.
  WNxLineCopyLine(ZObRef<WNxFragment> fragment, ZObRef<WNxLine3> source, ZObRef<WNxLine3> line)
      : WNxLineConstraint(fragment, {source}, line) {}

  ZObRef<WNxLine3> GetRefLine() const { return Input<WNxLine3>(0); }

 private:
  WNxLineCopyLine() = default;
  std::optional<OgmLine3d> Solve() const override;
};

// Line through two points. The helper's result is reduced to the line it lies on, and an empty
// result stays empty.
class WNxPointPointColinearLine : public WNxLineConstraint {
  ZOB_CLASS(WNxPointPointColinearLine, WNxLineConstraint);

 public:
  WNxPointPointColinearLine(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> first, ZObRef<WNxPoint3> second,
                            ZObRef<WNxLine3> line)
      : WNxLineConstraint(fragment, {first, second}, line) {}

 private:
  WNxPointPointColinearLine() = default;
  std::optional<OgmLine3d> Solve() const override;
};

// Line in which two planes meet. The planes are told apart by position alone: GetRefPlane0 gives
// the constructor's `first` and GetRefPlane1 its `second`. Parallel planes have no single line in
// common; whatever the helper answers, empty or not, is passed on.
class WNxPlanePlaneIntersectionLine : public WNxLineConstraint {
  ZOB_CLASS(WNxPlanePlaneIntersectionLine, WNxLineConstraint);

 public:
  WNxPlanePlaneIntersectionLine(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> first, ZObRef<WNxPlane> second,
                                ZObRef<WNxLine3> line)
      : WNxLineConstraint(fragment, {first, second}, line) {}

  ZObRef<WNxPlane> GetRefPlane0() const { return Input<WNxPlane>(0); }
  ZObRef<WNxPlane> GetRefPlane1() const { return Input<WNxPlane>(1); }

 private:
  WNxPlanePlaneIntersectionLine() = default;
  std::optional<OgmLine3d> Solve() const override;
};

// Line through a point, square to a plane. The point need not lie on the plane: (1, 2, 5) and the
// xy plane give the vertical line through x = 1, y = 2.
class WNxPointPlaneNormalLine : public WNxLineConstraint {
  ZOB_CLASS(WNxPointPlaneNormalLine, WNxLineConstraint);

 public:
  WNxPointPlaneNormalLine(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, ZObRef<WNxPlane> plane,
                          ZObRef<WNxLine3> line)
      : WNxLineConstraint(fragment, {point, plane}, line) {}

  ZObRef<WNxPoint3> GetRefPoint() const { return Input<WNxPoint3>(0); }
  ZObRef<WNxPlane> GetRefPlane() const { return Input<WNxPlane>(1); }

 private:
  WNxPointPlaneNormalLine() = default;
  std::optional<OgmLine3d> Solve() const override;
};

// Line through a point along the normal of one given surface. The variant with the suffix Ex takes
// a set of faces instead and picks one of them by distance.
class WNxPointSurfaceNormalLine : public WNxLineConstraint {
  ZOB_CLASS(WNxPointSurfaceNormalLine, WNxLineConstraint);

 public:
  WNxPointSurfaceNormalLine(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, ZObRef<WNxSurface> surface,
                            ZObRef<WNxLine3> line)
      : WNxLineConstraint(fragment, {point, surface}, line) {}

  ZObRef<WNxPoint3> GetRefPoint() const { return Input<WNxPoint3>(0); }
  ZObRef<WNxSurface> GetRefSurface() const { return Input<WNxSurface>(1); }

 private:
  WNxPointSurfaceNormalLine() = default;
  std::optional<OgmLine3d> Solve() const override;
};

/// Through a point that lies off the faces, along the normal of the one that is nearest to it.
class WNxPointSurfaceNormalLineEx : public WNxLineConstraint {
  // The chosen face is not stored. Solve measures the distances again each time, so a moved point
  // or a changed face set can switch the line to the normal of another face.
  ZOB_CLASS(WNxPointSurfaceNormalLineEx, WNxLineConstraint);

 public:
  WNxPointSurfaceNormalLineEx(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, ZObRef<WNxFaceSet> faces,
                              ZObRef<WNxLine3> line)
      : WNxLineConstraint(fragment, {point, faces}, line) {}

  ZObRef<WNxPoint3> GetRefPoint() const { return Input<WNxPoint3>(0); }
  // Gives the whole set, not the face in use; which face supplies the normal is known only inside
  // Solve.
  ZObRef<WNxFaceSet> GetFaceSet() const { return Input<WNxFaceSet>(1); }

 private:
  WNxPointSurfaceNormalLineEx() = default;
  std::optional<OgmLine3d> Solve() const override;
};

/// Through a point, along another line.
class WNxPointLineNormalLine : public WNxLineConstraint {
  ZOB_CLASS(WNxPointLineNormalLine, WNxLineConstraint);

 public:
  // Only the direction of `along` counts, not its position: the point (0, 0, 3) and any line along
  // x give the line y = 0, z = 3.
  WNxPointLineNormalLine(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, ZObRef<WNxLine3> along,
                         ZObRef<WNxLine3> line)
      : WNxLineConstraint(fragment, {point, along}, line) {}

  ZObRef<WNxPoint3> GetRefPoint() const { return Input<WNxPoint3>(0); }
  ZObRef<WNxLine3> GetRefLine() const { return Input<WNxLine3>(1); }

 private:
  WNxPointLineNormalLine() = default;
  std::optional<OgmLine3d> Solve() const override;
};

// Projects a line onto a plane. A line square to the plane shrinks to a point there, so not every
// pair of inputs has an answer.
class WNxLinePlaneProjectLine : public WNxLineConstraint {
  ZOB_CLASS(WNxLinePlaneProjectLine, WNxLineConstraint);

 public:
  WNxLinePlaneProjectLine(ZObRef<WNxFragment> fragment, ZObRef<WNxLine3> source, ZObRef<WNxPlane> plane,
                          ZObRef<WNxLine3> line)
      : WNxLineConstraint(fragment, {source, plane}, line) {}

  ZObRef<WNxLine3> GetRefLine() const { return Input<WNxLine3>(0); }
  ZObRef<WNxPlane> GetRefPlane() const { return Input<WNxPlane>(1); }

 private:
  WNxLinePlaneProjectLine() = default;
  std::optional<OgmLine3d> Solve() const override;
};

// Axis of a surface of revolution, such as a cylinder or a cone. The input is typed as a general
// surface, so the compiler doesn't keep out one without an axis; the helper's optional result
// covers that choice.
class WNxSurfaceRevolutionAxisLine : public WNxLineConstraint {
  ZOB_CLASS(WNxSurfaceRevolutionAxisLine, WNxLineConstraint);

 public:
  WNxSurfaceRevolutionAxisLine(ZObRef<WNxFragment> fragment, ZObRef<WNxSurface> surface, ZObRef<WNxLine3> line)
      : WNxLineConstraint(fragment, {surface}, line) {}

  ZObRef<WNxSurface> GetRefSurface() const { return Input<WNxSurface>(0); }

 private:
  WNxSurfaceRevolutionAxisLine() = default;
  std::optional<OgmLine3d> Solve() const override;
};

/// The axis of a circular or elliptical arc.
class WNxLoopNormalLine : public WNxLineConstraint {
  ZOB_CLASS(WNxLoopNormalLine, WNxLineConstraint);

 public:
  // `arc` is typed as a general curve, so it is up to the caller to pass one that has a centre
  // axis.
  WNxLoopNormalLine(ZObRef<WNxFragment> fragment, ZObRef<WNxCurve3> arc, ZObRef<WNxLine3> line)
      : WNxLineConstraint(fragment, {arc}, line) {}

  ZObRef<WNxCurve3> GetRefCurve() const { return Input<WNxCurve3>(0); }

 private:
  WNxLoopNormalLine() = default;
  std::optional<OgmLine3d> Solve() const override;
};

/// Marks a line that nothing in its own part defines: the constraints of an assembly move it.
class WNxNonParametricLine : public WNxDirectedConstraint {
  // Derives from WNxDirectedConstraint and not from WNxLineConstraint, since there is nothing to
  // solve: the input list is empty and the line is the only output.
  ZOB_CLASS(WNxNonParametricLine, WNxDirectedConstraint);

 public:
  WNxNonParametricLine(ZObRef<WNxFragment> fragment, ZObRef<WNxLine3> line)
      : WNxDirectedConstraint(fragment, {}, {line}) {}

 private:
  WNxNonParametricLine() = default;
};
