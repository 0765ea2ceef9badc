/*
 * Pairs message numbers with English texts for eleven kinds of work axis, giving each kind an
 * identity that describes the axis and a name that the axis builders pass to their base class.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

/* Identity numbers in this list start with 0x604B and name numbers with 0x6004, and no number
   occurs twice. */
HBX_MESSAGE(kRevolvedFaceAxisIdentity, 0x604B286A, u"Work Axis of a Revolved Face");
HBX_MESSAGE(kRevolvedFaceAxisName, 0x60040317, u"On Revolved Face or Feature");
HBX_MESSAGE(kLinearEdgeAxisIdentity, 0x604B284A, u"Work Axis on a Linear Edge");
/* The builder with this name takes straight edges of bodies and meshes; sketch lines have names of
   their own below. */
HBX_MESSAGE(kLinearEdgeAxisName, 0x60040313, u"On Line or Edge");
HBX_MESSAGE(kLinearCurveAxisIdentity, 0x604B284B, u"Work Axis on a Sketch Line");
HBX_MESSAGE(kLinearCurveAxisName, 0x60040314, u"On Sketch Line");
HBX_MESSAGE(kLinearCurve3dAxisIdentity, 0x604B2892, u"Work Axis on a 3-D Sketch Line");
HBX_MESSAGE(kLoopCenterAxisIdentity, 0x604B291A, u"Work Axis through the Center of a Loop");
HBX_MESSAGE(kTwoPointAxisIdentity, 0x604B2849, u"Work Axis Through Two Points");
HBX_MESSAGE(kTwoPointAxisName, 0x60040312, u"Through Two Points");
HBX_MESSAGE(kPointPlaneAxisIdentity, 0x604B2869, u"Work Axis Through a Point, Normal to a Plane");
HBX_MESSAGE(kPointPlaneAxisName, 0x60040316, u"Normal to Plane through Point");
HBX_MESSAGE(kTwoPlaneAxisIdentity, 0x604B284C, u"Work Axis Where Two Planes Meet");
HBX_MESSAGE(kLinePlaneAxisIdentity, 0x604B287A, u"Work Axis Projecting a Line on a Plane");
HBX_MESSAGE(kPointLineAxisIdentity, 0x604B291B, u"Work Axis Through a Point, Parallel to a Line");
HBX_MESSAGE(kPointSurfaceAxisIdentity, 0x604B28E5, u"Work Axis Normal to a Surface");
/* The names from here on stand apart from their identities, so match the two by the shared start
   of the constants, not by position. */
HBX_MESSAGE(kLinearCurve3dAxisName, 0x60040320, u"On 3-D Sketch Line");
HBX_MESSAGE(kLoopCenterAxisName, 0x60040333, u"Through Center of Circular or Elliptical Edge");
HBX_MESSAGE(kTwoPlaneAxisName, 0x60040315, u"Intersection of Two Planes");
HBX_MESSAGE(kPointLineAxisName, 0x60040334, u"Through Point Parallel to Line");
HBX_MESSAGE(kLinePlaneAxisName, 0x60040318, u"Projection of Line onto Plane");
HBX_MESSAGE(kPointSurfaceAxisName, 0x6004032E, u"Normal to Surface through Point");
