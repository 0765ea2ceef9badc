/*
 * Ties the wording shown for each kind of sketch selection to a numeric message identifier. The
 * constraint, dimension and text selections hand theirs to ZPX_SELECTION as its third argument,
 * while the cached curve, point and dimension selections pass none. The entries run from planar
 * sketches through joint origins and plain origins to 3-D sketches. Identifiers do not rise
 * steadily down the list, but no two are equal, so a new number has to be compared with the whole
 * list and not just with its neighbours.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a selection in a sketch is.

HBX_MESSAGE(kSketchSelectionName, 0x604B2F09, u"Item of a Sketch");
HBX_MESSAGE(kSketchObjectSelectionName, 0x604B2F0A, u"Whole Sketch");
HBX_MESSAGE(kSketchWithoutGeomSelectionName, 0x604B2F0B, u"Sketch Without Its Geometry");
HBX_MESSAGE(kSketchGeomSelectionName, 0x604B2F0C, u"Geometry of a Sketch");
HBX_MESSAGE(kSketchCurveSelectionName, 0x604B2F0D, u"Curve of a Sketch");
HBX_MESSAGE(kSketchCurvePointSelectionName, 0x604B2F0E, u"Point on Sketch Curve");
HBX_MESSAGE(kSketchEllipseSelectionName, 0x604B2F0F, u"Ellipse of a Sketch");
HBX_MESSAGE(kSketchCircleAxisSelectionName, 0x604B2F10, u"Axis of Sketch Circle");
HBX_MESSAGE(kSketchArcRadiusSelectionName, 0x604B2F11, u"Radius of Sketch Arc");
HBX_MESSAGE(kSketchCurveLoopSelectionName, 0x604B2F12, u"Loop of Sketch Curves");
HBX_MESSAGE(kSketchCurveAreaSelectionName, 0x604B2F13, u"Area Within Sketch Curves");
HBX_MESSAGE(kSketchPointSelectionName, 0x604B2F14, u"Point of a Sketch");
HBX_MESSAGE(kSketchMidPointSelectionName, 0x604B2F15, u"Midpoint of Sketch Curve");
HBX_MESSAGE(kSketchVectorSelectionName, 0x604B2F16, u"Direction in a Sketch");
HBX_MESSAGE(kSketchLineVectorSelectionName, 0x604B2F17, u"Direction of Sketch Line");
HBX_MESSAGE(kSketchCircleNormalSelectionName, 0x604B2F18, u"Normal of Sketch Circle");
HBX_MESSAGE(kSketchConstraintSelectionName, 0x604B2F19, u"Constraint of a Sketch");
HBX_MESSAGE(kSketchDimensionSelectionName, 0x604B2F1A, u"Dimension of a Sketch");
HBX_MESSAGE(kSketchTextSelectionName, 0x604B2F1B, u"Text of a Sketch");
HBX_MESSAGE(kLoopProjectionSelectionName, 0x604B2F1C, u"Projected Edge Loop");
HBX_MESSAGE(kProjectCutEdgesSelectionName, 0x604B2F1D, u"Projected Cut Edges");
// The numbers step back here. 0x604B2F07 and 0x604B2F08 fill the space between the helical curve
// at 0x604B2F06 and kSketchSelectionName at 0x604B2F09, so there is no gap left below the first
// entry.
HBX_MESSAGE(kSketchFragmentSelectionName, 0x604B2F07, u"Fragment of a Sketch");
HBX_MESSAGE(kSketchBlockSelectionName, 0x604B2F08, u"Instance of Sketch Block");
// This and the pattern below lie outside the run that ends at 0x604B2F1D, so their numbers do not
// follow from their position.
HBX_MESSAGE(kEquationCurveSelectionName, 0x604B2F3B, u"Curve of an Equation");
HBX_MESSAGE(kSketchPatternSelectionName, 0x604B2FE8, u"Pattern of a Sketch");

// Five places on a sketch, in the same order as in the origin group below: point, curve, end,
// middle, center.
HBX_MESSAGE(kSketchJointPointName, 0x604B2F43, u"Joint Origin at Sketch Point");
HBX_MESSAGE(kSketchJointCurveName, 0x604B2F44, u"Joint Origin on Sketch Curve");
HBX_MESSAGE(kSketchJointEndPointName, 0x604B2F45, u"Joint Origin at End of Sketch Curve");
// Worded for a line, whereas kSketchMidPointSelectionName speaks of a curve.
HBX_MESSAGE(kSketchJointMidPointName, 0x604B2F46, u"Joint Origin at Middle of Sketch Line");
HBX_MESSAGE(kSketchJointCenterName, 0x604B2F47, u"Joint Origin at Center of Sketch Curve");
// Each of these lies 0x188 above its joint counterpart, for example 0x604B2F43 + 0x188 =
// 0x604B30CB.
HBX_MESSAGE(kSketchOriginPointName, 0x604B30CB, u"Origin at Sketch Point");
HBX_MESSAGE(kSketchOriginCurveName, 0x604B30CC, u"Origin on Sketch Curve");
HBX_MESSAGE(kSketchOriginEndPointName, 0x604B30CD, u"Origin at End of Sketch Curve");
HBX_MESSAGE(kSketchOriginMidPointName, 0x604B30CE, u"Origin at Middle of Sketch Line");
HBX_MESSAGE(kSketchOriginCenterName, 0x604B30CF, u"Origin at Center of Sketch Curve");

// Sixteen numbers without a gap, from here to 0x604B2F06. The next one up belongs to the sketch
// fragment, so the run cannot grow upwards.
HBX_MESSAGE(kSketch3dSelectionName, 0x604B2EF7, u"Item of a 3D Sketch");
HBX_MESSAGE(kSketch3dObjectSelectionName, 0x604B2EF8, u"Whole 3D Sketch");
HBX_MESSAGE(kSketch3dGeomSelectionName, 0x604B2EF9, u"Geometry of a 3D Sketch");
HBX_MESSAGE(kSketch3dConstraintSelectionName, 0x604B2EFA, u"Constraint of a 3D Sketch");
HBX_MESSAGE(kSketch3dCurveSelectionName, 0x604B2EFB, u"Curve of a 3D Sketch");
HBX_MESSAGE(kSketch3dCurvePointSelectionName, 0x604B2EFC, u"Point on 3D Sketch Curve");
HBX_MESSAGE(kSketch3dPointSelectionName, 0x604B2EFD, u"Point of a 3D Sketch");
HBX_MESSAGE(kSketch3dMidPointSelectionName, 0x604B2EFE, u"Midpoint of 3D Sketch Curve");
HBX_MESSAGE(kSketch3dArcRadiusSelectionName, 0x604B2EFF, u"Radius of 3D Sketch Arc");
HBX_MESSAGE(kSketch3dCurveLoopSelectionName, 0x604B2F00, u"Loop of 3D Sketch Curves");
HBX_MESSAGE(kIntersectionCurveSelectionName, 0x604B2F01, u"Curve of an Intersection");
HBX_MESSAGE(kProjectionSelectionName, 0x604B2F02, u"Projection to a Surface");
HBX_MESSAGE(kProjectionCurveSelectionName, 0x604B2F03, u"Curve Projected to a Surface");
HBX_MESSAGE(kProjectionSketchSelectionName, 0x604B2F04, u"Sketch Projected to a Surface");
HBX_MESSAGE(kSilhouetteCurveSelectionName, 0x604B2F05, u"Curve of a Silhouette");
HBX_MESSAGE(kHelixCurveSelectionName, 0x604B2F06, u"Helical Curve");
// Stands apart from the run above, with the lowest number in the list.
HBX_MESSAGE(kDerivedCurve3SelectionName, 0x604B2DBA, u"Derived 3D Sketch Curve");
