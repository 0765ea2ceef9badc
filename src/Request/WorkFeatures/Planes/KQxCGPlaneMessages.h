/*
 * Gives the work plane features their numbered, user-visible texts, each entry tying a constant to
 * an id and a UTF-16 string. Constants ending in Identity hold a longer title for the feature, and
 * those ending in Name a short label for the way of picking. The plane builders pass their Name
 * constant to the base class constructor. Entries follow no id order, so search the whole list
 * before taking a number for a new one.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kPlanarFacePlaneIdentity, 0x604B2843, u"Work Plane on a Planar Face");
HBX_MESSAGE(kPlanarFacePlaneName, 0x60040304, u"On Planar Face");
HBX_MESSAGE(kFlipPlanesIdentity, 0x604B289C, u"Flip Work Plane Normals");
/* The one text here that reports a failure; its id starts with 0xE, while the others start with
   0x6. */
HBX_MESSAGE(kFlipFailed, 0xE04B29C9, u"The normal of the work plane cannot be flipped.");
HBX_MESSAGE(kOffsetPlaneIdentity, 0x604B2860, u"Work Plane Offset from a Plane");
HBX_MESSAGE(kOffsetPlaneName, 0x60040307, u"Offset from Plane");
HBX_MESSAGE(kFixedPlaneIdentity, 0x604B288B, u"Fixed Work Plane");
HBX_MESSAGE(kFixedPlaneName, 0x6004031B, u"Fixed");
HBX_MESSAGE(kSketchPlaneIdentity, 0x604B2870, u"Work Plane of a Sketch");
HBX_MESSAGE(kSketchPlaneName, 0x60040324, u"On Sketch Plane");
HBX_MESSAGE(kFaceSurfaceIdentity, 0x604B2861, u"Construction Surface of a Face");
HBX_MESSAGE(kFaceSurfaceName, 0x60040323, u"On Face");
HBX_MESSAGE(kConstructionPlaneIdentity, 0x604B28C4, u"Work Plane on Imported Construction Geometry");
HBX_MESSAGE(kThreePointPlaneIdentity, 0x604B2842, u"Work Plane Through Three Points");
HBX_MESSAGE(kThreePointPlaneName, 0x60040303, u"Three Points");
HBX_MESSAGE(kTwoLinePlaneIdentity, 0x604B2841, u"Work Plane Through Two Lines");
/* Coplanar covers both cases the builder accepts, crossing and side by side, since skew lines
   share no plane. */
HBX_MESSAGE(kTwoLinePlaneName, 0x60040302, u"Two Coplanar Lines");
/* Pairs with kTwoPlanePlaneName below, although the two constants share no stem. */
HBX_MESSAGE(kBisectingPlaneIdentity, 0x604B28A5, u"Work Plane Bisecting Two Planes");
/* Pairs with kPlaneSurfacePlaneName, again under a different stem. */
HBX_MESSAGE(kParallelTangentPlaneIdentity, 0x604B2864, u"Work Plane Parallel to a Plane and Tangent to a Surface");
/* One label serves both results of the builder: the mid plane of parallel picks and the bisector
   of crossing ones. */
HBX_MESSAGE(kTwoPlanePlaneName, 0x6004032A, u"Midplane between Two Planes");
HBX_MESSAGE(kPlaneSurfacePlaneName, 0x6004030B, u"Parallel to Plane and Tangent to Surface");
HBX_MESSAGE(kPointLinePlaneIdentity, 0x604B2844, u"Work Plane Through a Point, Normal to a Line");
HBX_MESSAGE(kPointLinePlaneName, 0x60040305, u"Normal to Axis through Point");
HBX_MESSAGE(kPointPlanePlaneIdentity, 0x604B2845, u"Work Plane Through a Point, Parallel to a Plane");
HBX_MESSAGE(kPointPlanePlaneName, 0x60040306, u"Parallel to Plane through Point");
HBX_MESSAGE(kPointSurfacePlaneIdentity, 0x604B28E6, u"Work Plane Through a Point, Tangent to a Surface");
HBX_MESSAGE(kLinePlanePlaneIdentity, 0x604B2862, u"Work Plane Through a Line at an Angle to a Plane");
HBX_MESSAGE(kTorusMidPlaneIdentity, 0x604B28F4, u"Work Plane Through the Middle of a Torus");
HBX_MESSAGE(kLineSurfacePlaneIdentity, 0x604B2863, u"Work Plane Through a Line, Tangent to a Surface");
HBX_MESSAGE(kLineSurfacePlaneName, 0x6004030A, u"Through Edge and Tangent to Surface");
HBX_MESSAGE(kPointCloudPlaneIdentity, 0x604B297F, u"Work Plane on a Plane of a Point Cloud");
HBX_MESSAGE(kPointCloudPlaneName, 0x6004033F, u"On Plane of Point Cloud");
HBX_MESSAGE(kPointCurvePlaneIdentity, 0x604B28A4, u"Work Plane Through a Point, Normal to a Curve");
/* Its Identity stands apart, further up, so change the two texts together. */
HBX_MESSAGE(kLinePlanePlaneName, 0x60040309, u"Angle to Plane around Edge");
HBX_MESSAGE(kPointSurfacePlaneName, 0x6004032F, u"Tangent to Surface through Point");
HBX_MESSAGE(kPointCurvePlaneName, 0x60040329, u"Normal to Curve at Point");
HBX_MESSAGE(kTorusMidPlaneName, 0x60040330, u"Through Center of Torus");
