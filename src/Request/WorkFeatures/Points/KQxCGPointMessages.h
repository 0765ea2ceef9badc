/*
 * Defines the message ids and texts that work point requests and their builders hand to their base
 * constructors. A request passes its Identity message and a builder its Name message, so the two
 * halves of a pair are used by different classes.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

// Each definition has a name for its request, and one that the command shows for its builder.

HBX_MESSAGE(kThreePlanePointIdentity, 0x604B2847, u"Work Point where Three Planes Meet");
HBX_MESSAGE(kThreePlanePointName, 0x6004030C, u"Intersection of Three Planes");
HBX_MESSAGE(kLineSurfacePointIdentity, 0x604B2848, u"Work Point where a Line Meets a Surface");
HBX_MESSAGE(kLineSurfacePointName, 0x6004030D, u"Intersection of Line and Surface");
// VertexPointReqBuilder can make a mesh request too, and MeshVertexPointReq passes this same
// identity, so the text has to suit vertices of both bodies and meshes.
HBX_MESSAGE(kVertexPointIdentity, 0x604B2865, u"Work Point on a Vertex");
HBX_MESSAGE(kVertexPointName, 0x6004030E, u"On Vertex");
// MeshEdgeMidpointPointReq passes this one as well, so it also covers edges of meshes.
HBX_MESSAGE(kEdgeMidpointPointIdentity, 0x604B2866, u"Work Point at the Middle of an Edge");
HBX_MESSAGE(kEdgeMidpointPointName, 0x6004030F, u"On Midpoint of Edge");
HBX_MESSAGE(kSketchPointPointIdentity, 0x604B2867, u"Work Point on a Sketch Point");
HBX_MESSAGE(kSketchPointPointName, 0x60040310, u"On Sketch Point");
HBX_MESSAGE(kTwoLinePointIdentity, 0x604B2868, u"Work Point where Two Lines Meet");
HBX_MESSAGE(kTwoLinePointName, 0x60040311, u"Intersection of Two Lines");
HBX_MESSAGE(kCoordPointIdentity, 0x604B2879, u"Work Point at Coordinates");
// Identity ids rise down the list, but name ids do not: 0x60040325 here comes before 0x6004031F
// below. One id of a pair can't be worked out from the other.
HBX_MESSAGE(kCoordPointName, 0x60040325, u"At Coordinates");
HBX_MESSAGE(kSketch3dPointPointIdentity, 0x604B2893, u"Work Point on a 3-D Sketch Point");
HBX_MESSAGE(kSketch3dPointPointName, 0x6004031F, u"On 3-D Sketch Point");
HBX_MESSAGE(kWorkpointPointIdentity, 0x604B2895, u"Work Point on a Work Point");
HBX_MESSAGE(kWorkpointPointName, 0x60040322, u"On Work Point");
HBX_MESSAGE(kCurvePlanePointIdentity, 0x604B28A3, u"Work Point where a Curve Meets a Plane");
HBX_MESSAGE(kCurvePlanePointName, 0x60040328, u"Intersection of Curve and Plane");
HBX_MESSAGE(kTorusCenterPointIdentity, 0x604B28F5, u"Work Point at the Center of a Torus");
HBX_MESSAGE(kTorusCenterPointName, 0x60040331, u"Center of Torus");
HBX_MESSAGE(kLoopCenterPointIdentity, 0x604B2919, u"Work Point at the Center of a Loop");
HBX_MESSAGE(kLoopCenterPointName, 0x60040332, u"Center of Loop of Edges");
// PointCloudPointReq passes this identity, and PointCloudPointReqBuilder the name below.
HBX_MESSAGE(kPointCloudPointIdentity, 0x604B2963, u"Work Point on a Point Cloud");
HBX_MESSAGE(kPointCloudPointName, 0x6004033C, u"On Point of Cloud");
HBX_MESSAGE(kSphereCenterPointIdentity, 0x604B297C, u"Work Point at the Center of a Sphere");
HBX_MESSAGE(kSphereCenterPointName, 0x6004033D, u"Center of Sphere");
