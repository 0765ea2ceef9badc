/*
 * Defines the codes and texts with which the work-feature requests name themselves and report
 * failures. Codes of failures begin with 0xE, and those of request names with 0x6. The first group
 * holds faults of single inputs, the groups by definition hold what a request is called and its
 * overall failure, and the last ones serve visibility, the reading of planes and coordinate
 * systems. The failure codes of the first two groups interleave, so a new code has to be compared
 * with the whole list and not just with its neighbours.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"
#include "src/Main/KQxMessages.h"

// Concerns the text of the angle; `kOffsetTextMissing` is its counterpart for an offset.
HBX_MESSAGE(kAngleTextMissing, 0xE04B3520, u"The angle of the work plane is missing.");
// `JTxWorkPlaneResizeReq` also returns this one, both for no object and for an object that is not
// a plane.
HBX_MESSAGE(kPlaneInputMissing, 0xE04B3521, u"A plane that defines the work feature is missing.");
// One message for three kinds of entity, so it does not tell which of them lacks its body. A body
// that is given but does not hold the entity has `kInputEntityNotInBody`.
HBX_MESSAGE(kInputBodyMissing, 0xE04B3522,
            u"The body of a face, edge or vertex that defines the work feature is missing.");
HBX_MESSAGE(kInputFaceMissing, 0xE04B3523, u"A face that defines the work feature is missing.");
// For a face that is present but of the wrong shape; `kInputFaceMissing` is for none at all. Edges
// have the same pair of messages below.
HBX_MESSAGE(kInputFaceNotPlanar, 0xE04B3524, u"The face that is to serve as a plane is not planar.");
HBX_MESSAGE(kInputWorkPlaneMissing, 0xE04B3525, u"A work plane that defines the work feature is missing.");
// `JTxWorkAxisResizeReq` returns it for a null axis, so a change of its wording shows there too.
HBX_MESSAGE(kLineInputMissing, 0xE04B3526, u"A line that defines the work feature is missing.");
HBX_MESSAGE(kInputEdgeMissing, 0xE04B3527, u"An edge that defines the work feature is missing.");
HBX_MESSAGE(kInputEdgeNotStraight, 0xE04B3528, u"The edge that is to serve as a line is not straight.");
HBX_MESSAGE(kInputWorkAxisMissing, 0xE04B3529, u"A work axis that the request needs is missing.");
HBX_MESSAGE(kInputSketchLineMissing, 0xE04B352A, u"A sketch line that defines the work feature is missing.");
// The text speaks of a component because a work feature can also lie in an assembly, as a fixed
// point can.
HBX_MESSAGE(kWorkFeaturePartMissing, 0xE04B352B, u"The component of the work feature is missing.");
// Covers both an absent point and an unsuitable one, so the code alone does not tell the two
// apart.
HBX_MESSAGE(kPointInputMissing, 0xE04B352C, u"A point that defines the work feature is missing or cannot be used.");
HBX_MESSAGE(kInputWorkPointMissing, 0xE04B352D, u"A work point that defines the work feature is missing.");
HBX_MESSAGE(kInputVertexMissing, 0xE04B352E, u"A vertex that defines the work feature is missing.");
HBX_MESSAGE(kInputSketchPointMissing, 0xE04B352F, u"A sketch point that defines the work feature is missing.");
// A sphere is not among the accepted shapes: every line through its centre is an axis of it, so it
// singles out none.
HBX_MESSAGE(kInputFaceNotRevolved, 0xE04B3532, u"The face is neither a cylinder, a cone nor a torus.");
// The rule asks for a right angle and not for unit length. (1, 0, 0) and (0, 2, 0) satisfy it with
// a dot product of 0; (1, 0, 0) and (1, 1, 0) do not, with a product of 1.
HBX_MESSAGE(kFixedPlaneAxesInvalid, 0xE04B3537,
            u"The two directions of a fixed work plane must be perpendicular, and not zero.");
HBX_MESSAGE(kFixedAxisDirectionZero, 0xE04B3539, u"The direction of a fixed work axis must not be zero.");
HBX_MESSAGE(kOffsetTextMissing, 0xE04B3542, u"The offset of the work plane is missing.");
// The tangent plane of a planar face is the plane of that face at every point, so tangency would
// not single out a new plane.
HBX_MESSAGE(kTangentFaceIsPlanar, 0xE04B3549, u"A work plane cannot be made tangent to a planar face.");
// The limit holds for particular kinds of tangent plane, not for spline faces in general, so the
// text must not promise more.
HBX_MESSAGE(kTangentFaceIsSpline, 0xE04B354A, u"This kind of work plane cannot be made tangent to a spline face.");
HBX_MESSAGE(kInputSketch3dPointMissing, 0xE04B354B, u"The point of the 3-D sketch is missing.");
HBX_MESSAGE(kInputSketch3dLineMissing, 0xE04B354C, u"The line of the 3-D sketch is missing.");
// For a point that exists but lies elsewhere; `kInputSketch3dPointMissing` is for no point. The
// messages for lines are split in the same way.
HBX_MESSAGE(kInputPointNotInSketch3d, 0xE04B354D, u"The point does not belong to a 3-D sketch.");
HBX_MESSAGE(kInputLineNotInSketch3d, 0xE04B354E, u"The line does not belong to a 3-D sketch.");
// The general message for a curve; the two after it name the form in which the curve was expected.
HBX_MESSAGE(kCurveInputMissing, 0xE04B3555, u"The curve that defines the work feature is missing.");
HBX_MESSAGE(kInputSketchCurveMissing, 0xE04B3556, u"The sketch curve that defines the work feature is missing.");
HBX_MESSAGE(kInputCurve3Missing, 0xE04B3557, u"The curve in space that defines the work feature is missing.");
// Narrower than `kInputFaceNotRevolved`, which lets cylinders and cones pass besides a torus.
HBX_MESSAGE(kInputFaceNotToroidal, 0xE04B3560, u"The face is not a torus.");
// This and the next two concern the feature that is being redefined, not the inputs that define
// it.
HBX_MESSAGE(kEditedWorkPlaneMissing, 0xE04B3566, u"The work plane to redefine is missing.");
HBX_MESSAGE(kEditedWorkPointMissing, 0xE04B3567, u"The work point to redefine is missing.");
HBX_MESSAGE(kEditedWorkAxisMissing, 0xE04B3568, u"The work axis to redefine is missing.");
HBX_MESSAGE(kRedefinePointFromPointFailed, 0xE04B3569, u"The work point could not be moved to the given point.");
HBX_MESSAGE(kInputPlanarSketchMissing, 0xE04B356A, u"A sketch whose plane defines the work feature is missing.");
// A full circle ends where it starts, so halfway along it depends on an arbitrary starting point.
HBX_MESSAGE(kInputEdgeIsClosed, 0xE04B356B, u"A closed edge has no midpoint.");
// An arc has an axis through its centre and normal to its plane; a straight edge has neither
// centre nor plane of its own.
HBX_MESSAGE(kInputEdgeIsStraight, 0xE04B356C, u"A straight edge has no axis.");
// Either kind of input is enough, as `JTxPointFromCentroid` falls back on a loop when it has no
// edges.
HBX_MESSAGE(kCentroidEdgesMissing, 0xE04B356D, u"A centroid needs edges or a loop.");
// Returned by the execution of a resize request when the plane has no scene node; the next but one
// of these codes is not needed for an absent input, which validation reports first.
HBX_MESSAGE(kWorkPlaneResizeFailed, 0xE04B356F, u"The work plane is not shown, and cannot be resized.");
HBX_MESSAGE(kWorkAxisResizeFailed, 0xE04B3570, u"The work axis is not shown, and cannot be resized.");
HBX_MESSAGE(kInputFaceNotSpherical, 0xE04B357A, u"The face is not a sphere.");
// Its number lies outside the block that the other input faults share.
HBX_MESSAGE(kInputEntityNotInBody, 0xE1200001, u"The face, edge or vertex does not belong to that body of the part.");

// The two resize requests hand these names to their base class on construction.
HBX_MESSAGE(kResizeWorkPlaneIdentity, 0x604B3439, u"Resize Work Plane");
HBX_MESSAGE(kResizeWorkAxisIdentity, 0x604B343A, u"Resize Work Axis");

// Each definition has a name for creating, one for redefining, and a failure.

HBX_MESSAGE(kCreateAxisFrom2Planes, 0x604B33FE, u"Create Work Axis from Two Planes");
HBX_MESSAGE(kRedefineAxisFrom2Planes, 0x604B3433, u"Redefine Work Axis from Two Planes");
// The message for inputs that may each be valid and still fail together: two parallel planes have
// no line in common.
HBX_MESSAGE(kAxisFrom2PlanesFailed, 0xE04B353D, u"The inputs give no work axis from two planes.");

HBX_MESSAGE(kCreateAxisFrom2Points, 0x604B33FF, u"Create Work Axis from Two Points");
HBX_MESSAGE(kRedefineAxisFrom2Points, 0x604B3434, u"Redefine Work Axis from Two Points");
// Two points in the same place fix no direction for an axis.
HBX_MESSAGE(kAxisFrom2PointsFailed, 0xE04B353E, u"The inputs give no work axis from two points.");

HBX_MESSAGE(kCreateAxisFromLinePlane, 0x604B3402, u"Create Work Axis from Line and Plane");
HBX_MESSAGE(kRedefineAxisFromLinePlane, 0x604B3437, u"Redefine Work Axis from Line and Plane");
HBX_MESSAGE(kAxisFromLinePlaneFailed, 0xE04B3541, u"The inputs give no work axis from line and plane.");

HBX_MESSAGE(kCreateAxisFromLinePoint, 0x604B341B, u"Create Work Axis from Line and Point");
HBX_MESSAGE(kRedefineAxisFromLinePoint, 0x604B342D, u"Redefine Work Axis from Line and Point");
HBX_MESSAGE(kAxisFromLinePointFailed, 0xE04B3564, u"The inputs give no work axis from line and point.");

// This definition has no name for redefining, and neither have the fixed axis, fixed plane and
// fixed point below.
HBX_MESSAGE(kCreateAxisFromPointPlane, 0x604B3401, u"Create Work Axis from Point and Plane");
HBX_MESSAGE(kAxisFromPointPlaneFailed, 0xE04B3540, u"The inputs give no work axis from point and plane.");

HBX_MESSAGE(kCreateAxisNormalToSurface, 0x604B341C, u"Create Work Axis Normal to Surface");
HBX_MESSAGE(kRedefineAxisNormalToSurface, 0x604B342E, u"Redefine Work Axis Normal to Surface");
HBX_MESSAGE(kAxisNormalToSurfaceFailed, 0xE04B3565, u"The inputs give no work axis normal to surface.");

HBX_MESSAGE(kCreateAxisFromLine, 0x604B33F7, u"Create Work Axis on Line");
HBX_MESSAGE(kRedefineAxisFromLine, 0x604B3436, u"Redefine Work Axis on Line");
HBX_MESSAGE(kAxisFromLineFailed, 0xE04B3534, u"The inputs give no work axis on line.");

HBX_MESSAGE(kCreateAxisFromAnalyticEdge, 0x604B341A, u"Create Work Axis of Round Edge");
HBX_MESSAGE(kRedefineAxisFromAnalyticEdge, 0x604B3432, u"Redefine Work Axis of Round Edge");
HBX_MESSAGE(kAxisFromAnalyticEdgeFailed, 0xE04B3563, u"The inputs give no work axis of round edge.");

HBX_MESSAGE(kCreateAxisFromRevolvedFace, 0x604B33F6, u"Create Work Axis of Revolved Face");
HBX_MESSAGE(kRedefineAxisFromRevolvedFace, 0x604B3435, u"Redefine Work Axis of Revolved Face");
HBX_MESSAGE(kAxisFromRevolvedFaceFailed, 0xE04B3533, u"The inputs give no work axis of revolved face.");

HBX_MESSAGE(kCreateFixedAxis, 0x604B33FA, u"Create Work Axis at Fixed Position");
// The general failure; a direction of zero has the more exact `kFixedAxisDirectionZero`.
HBX_MESSAGE(kFixedAxisFailed, 0xE04B3538, u"The inputs give no work axis at fixed position.");

HBX_MESSAGE(kCreatePlaneFrom2Lines, 0x604B3400, u"Create Work Plane from Two Lines");
HBX_MESSAGE(kRedefinePlaneFrom2Lines, 0x604B3422, u"Redefine Work Plane from Two Lines");
// Skew lines, which neither meet nor run parallel, lie in no common plane.
HBX_MESSAGE(kPlaneFrom2LinesFailed, 0xE04B353F, u"The inputs give no work plane from two lines.");

HBX_MESSAGE(kCreatePlaneFrom2Planes, 0x604B340D, u"Create Work Plane between Two Planes");
HBX_MESSAGE(kRedefinePlaneFrom2Planes, 0x604B3427, u"Redefine Work Plane between Two Planes");
HBX_MESSAGE(kPlaneFrom2PlanesFailed, 0xE04B355A, u"The inputs give no work plane between two planes.");

HBX_MESSAGE(kCreatePlaneFrom3Points, 0x604B33F5, u"Create Work Plane from Three Points");
HBX_MESSAGE(kRedefinePlaneFrom3Points, 0x604B3423, u"Redefine Work Plane from Three Points");
// Three points on one line, such as (0, 0, 0), (1, 0, 0) and (2, 0, 0), leave the plane free to
// turn about that line.
HBX_MESSAGE(kPlaneFrom3PointsFailed, 0xE04B3531, u"The inputs give no work plane from three points.");

// The angle and offset definitions are the two that `KQxCGPlaneData::eType` tells apart for the
// editing dialog.
HBX_MESSAGE(kCreatePlaneFromLinePlaneAngle, 0x604B33F4, u"Create Work Plane at Angle");
HBX_MESSAGE(kRedefinePlaneFromLinePlaneAngle, 0x604B341E, u"Redefine Work Plane at Angle");
HBX_MESSAGE(kPlaneFromLinePlaneAngleFailed, 0xE04B3530, u"The inputs give no work plane at angle.");

HBX_MESSAGE(kCreatePlaneFromPointCurve, 0x604B340C, u"Create Work Plane Normal to Curve");
HBX_MESSAGE(kRedefinePlaneFromPointCurve, 0x604B3420, u"Redefine Work Plane Normal to Curve");
HBX_MESSAGE(kPlaneFromPointCurveFailed, 0xE04B3559, u"The inputs give no work plane normal to curve.");

HBX_MESSAGE(kCreatePlaneFromPointLine, 0x604B3404, u"Create Work Plane Normal to Line");
HBX_MESSAGE(kRedefinePlaneFromPointLine, 0x604B341F, u"Redefine Work Plane Normal to Line");
HBX_MESSAGE(kPlaneFromPointLineFailed, 0xE04B3544, u"The inputs give no work plane normal to line.");

HBX_MESSAGE(kCreatePlaneFromPointPlane, 0x604B3405, u"Create Work Plane Parallel through Point");
HBX_MESSAGE(kRedefinePlaneFromPointPlane, 0x604B3421, u"Redefine Work Plane Parallel through Point");
HBX_MESSAGE(kPlaneFromPointPlaneFailed, 0xE04B3545, u"The inputs give no work plane parallel through point.");

HBX_MESSAGE(kCreateOffsetPlane, 0x604B3403, u"Create Work Plane at Offset");
HBX_MESSAGE(kRedefineOffsetPlane, 0x604B341D, u"Redefine Work Plane at Offset");
HBX_MESSAGE(kOffsetPlaneFailed, 0xE04B3543, u"The inputs give no work plane at offset.");

HBX_MESSAGE(kCreateFixedPlane, 0x604B33F9, u"Create Work Plane at Fixed Position");
HBX_MESSAGE(kFixedPlaneFailed, 0xE04B3536, u"The inputs give no work plane at fixed position.");

HBX_MESSAGE(kCreatePlaneFromLineSurface, 0x604B3407, u"Create Work Plane Tangent through Line");
HBX_MESSAGE(kRedefinePlaneFromLineSurface, 0x604B3424, u"Redefine Work Plane Tangent through Line");
// A line can run too close for tangency. Past a sphere of radius 5 at a distance of 3 from its
// centre, every plane through the line is at most 3 from the centre and so cuts the sphere.
HBX_MESSAGE(kPlaneFromLineSurfaceFailed, 0xE04B3547, u"The inputs give no work plane tangent through line.");

// Such a plane need not be unique: a sphere of radius 5 around the origin has z = 5 and z = -5 as
// tangent planes parallel to z = 0.
HBX_MESSAGE(kCreatePlaneFromPlaneSurface, 0x604B3408, u"Create Work Plane Tangent and Parallel");
HBX_MESSAGE(kRedefinePlaneFromPlaneSurface, 0x604B3425, u"Redefine Work Plane Tangent and Parallel");
HBX_MESSAGE(kPlaneFromPlaneSurfaceFailed, 0xE04B3548, u"The inputs give no work plane tangent and parallel.");

HBX_MESSAGE(kCreatePlaneFromPointSurface, 0x604B3416, u"Create Work Plane Tangent through Point");
HBX_MESSAGE(kRedefinePlaneFromPointSurface, 0x604B3428, u"Redefine Work Plane Tangent through Point");
// No tangent plane of a sphere passes through a point inside it.
HBX_MESSAGE(kPlaneFromPointSurfaceFailed, 0xE04B355E, u"The inputs give no work plane tangent through point.");

// The plane of a torus and its centre point, further below, are separate definitions with codes of
// their own.
HBX_MESSAGE(kCreatePlaneFromTorus, 0x604B3417, u"Create Work Plane at Middle of Torus");
HBX_MESSAGE(kRedefinePlaneFromTorus, 0x604B3429, u"Redefine Work Plane at Middle of Torus");
HBX_MESSAGE(kPlaneFromTorusFailed, 0xE04B355F, u"The inputs give no work plane at middle of torus.");

HBX_MESSAGE(kCreateFixedPoint, 0x604B33FB, u"Create Work Point at Fixed Position");
HBX_MESSAGE(kFixedPointFailed, 0xE04B353A, u"The inputs give no work point at fixed position.");

HBX_MESSAGE(kCreatePointFrom2Lines, 0x604B33FD, u"Create Work Point from Two Lines");
HBX_MESSAGE(kRedefinePointFrom2Lines, 0x604B3426, u"Redefine Work Point from Two Lines");
// Lines in space usually miss each other; parallel or skew ones have no crossing.
HBX_MESSAGE(kPointFrom2LinesFailed, 0xE04B353C, u"The inputs give no work point from two lines.");

HBX_MESSAGE(kCreatePointFrom3Planes, 0x604B33FC, u"Create Work Point from Three Planes");
HBX_MESSAGE(kRedefinePointFrom3Planes, 0x604B342F, u"Redefine Work Point from Three Planes");
// Three planes meet in one point only if their normals are independent. The planes z = 0, z = 1
// and x = 0 share none.
HBX_MESSAGE(kPointFrom3PlanesFailed, 0xE04B353B, u"The inputs give no work point from three planes.");

HBX_MESSAGE(kCreatePointFromCentroid, 0x604B3419, u"Create Work Point at Centroid");
HBX_MESSAGE(kRedefinePointFromCentroid, 0x604B342C, u"Redefine Work Point at Centroid");
HBX_MESSAGE(kPointFromCentroidFailed, 0xE04B3562, u"The inputs give no work point at centroid.");

HBX_MESSAGE(kCreatePointFromCurvePlane, 0x604B340B, u"Create Work Point from Curve and Plane");
HBX_MESSAGE(kRedefinePointFromCurvePlane, 0x604B3431, u"Redefine Work Point from Curve and Plane");
// A curve may stay clear of the plane: a circle of radius 5 around the origin never reaches z = 6.
HBX_MESSAGE(kPointFromCurvePlaneFailed, 0xE04B3558, u"The inputs give no work point from curve and plane.");

HBX_MESSAGE(kCreatePointFromLineSurface, 0x604B3406, u"Create Work Point from Line and Surface");
HBX_MESSAGE(kRedefinePointFromLineSurface, 0x604B3430, u"Redefine Work Point from Line and Surface");
// A pick point chooses between crossings but cannot supply one when the line misses the surface.
HBX_MESSAGE(kPointFromLineSurfaceFailed, 0xE04B3546, u"The inputs give no work point from line and surface.");

HBX_MESSAGE(kCreatePointFromPoint, 0x604B33F8, u"Create Work Point on Point");
HBX_MESSAGE(kRedefinePointFromPoint, 0x604B342B, u"Redefine Work Point on Point");
// `kRedefinePointFromPointFailed` above is the separate message for moving an existing point.
HBX_MESSAGE(kPointFromPointFailed, 0xE04B3535, u"The inputs give no work point on point.");

HBX_MESSAGE(kCreatePointFromSphere, 0x604B3445, u"Create Work Point at Center of Sphere");
HBX_MESSAGE(kRedefinePointFromSphere, 0x604B3446, u"Redefine Work Point at Center of Sphere");
HBX_MESSAGE(kPointFromSphereFailed, 0xE04B357B, u"The inputs give no work point at center of sphere.");

HBX_MESSAGE(kCreatePointFromTorus, 0x604B3418, u"Create Work Point at Center of Torus");
HBX_MESSAGE(kRedefinePointFromTorus, 0x604B342A, u"Redefine Work Point at Center of Torus");
HBX_MESSAGE(kPointFromTorusFailed, 0xE04B3561, u"The inputs give no work point at center of torus.");

HBX_MESSAGE(kWorkFeatureVisibilityIdentity, 0x604B2897, u"Object Visibility");

// The two names follow the two kinds of plane definition, offset and angle, while one failure
// serves both.
HBX_MESSAGE(kReadOffsetPlaneIdentity, 0x604B2960, u"Read Offset Work Plane");
HBX_MESSAGE(kReadAnglePlaneIdentity, 0x604B2961, u"Read Angled Work Plane");
HBX_MESSAGE(kPlaneDefinitionUnreadable, 0xE04B2A2F, u"The definition of the work plane cannot be read.");

// Four names stand against three failures here: renaming has no failure message of its own in this
// group.
HBX_MESSAGE(kCreateUCSIdentity, 0x604B2E31, u"Create Coordinate System");
HBX_MESSAGE(kReadUCSIdentity, 0x604B2E34, u"Read Coordinate System");
HBX_MESSAGE(kEditUCSIdentity, 0x604B2E35, u"Edit Coordinate System");
HBX_MESSAGE(kRenameUCSIdentity, 0x604B2E36, u"Rename Coordinate System");
HBX_MESSAGE(kCreateUCSFailed, 0xE04B2A1F, u"The coordinate system could not be created.");
HBX_MESSAGE(kUCSMissing, 0xE04B2A20, u"The coordinate system is missing.");
HBX_MESSAGE(kEditUCSFailed, 0xE04B2A21, u"The coordinate system could not be changed.");
