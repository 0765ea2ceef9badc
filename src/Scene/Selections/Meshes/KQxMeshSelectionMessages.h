/*
 * Gives each kind of mesh pick a message constant, made of a numeric id and the text shown for it.
 * The selection classes pass these constants to their ZPX_SELECTION declarations. The ids run
 * without a gap or a repeat from 0x604B30E6 to 0x604B3104, but the entries are grouped by kind and
 * not by number.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a pick on a mesh body is.

HBX_MESSAGE(kMeshBodyNodeSelectionName, 0x604B30E6, u"Item of a Mesh Body");
HBX_MESSAGE(kMeshFaceSelectionBaseName, 0x604B30E7, u"Item of a Mesh Face");
HBX_MESSAGE(kMeshFaceSelectionName, 0x604B30E8, u"Mesh Face");
HBX_MESSAGE(kMeshEdgeSelectionName, 0x604B30E9, u"Mesh Edge");
// Shared by the vertex base class and the vertex selection derived from it, whereas the face
// classes have a name each.
HBX_MESSAGE(kMeshVertexSelectionName, 0x604B30EA, u"Mesh Vertex");
HBX_MESSAGE(kMeshFacetSelectionName, 0x604B30EB, u"Mesh Facet");
// From here on the order of the lines no longer follows the ids: this one is 0x604B30F0, while
// 0x604B30EC to 0x604B30EF stand further down.
HBX_MESSAGE(kMeshEdgeMidPointSelectionName, 0x604B30F0, u"Mid Point of a Mesh Edge");
HBX_MESSAGE(kMeshAxisSelectionName, 0x604B30F1, u"Axis of a Mesh Face");
HBX_MESSAGE(kMeshEdgeCenterPointSelectionName, 0x604B30F2, u"Center of a Mesh Edge");
HBX_MESSAGE(kMeshEdgeArcRadiusSelectionName, 0x604B30F3, u"Radius of a Mesh Edge");
// The unqualified centre is that of a face; the centre of an edge has its own message above.
HBX_MESSAGE(kMeshCenterPointSelectionName, 0x604B30F5, u"Center of a Mesh Face");
HBX_MESSAGE(kMeshEdgeCircleAxisSelectionName, 0x604B30F6, u"Axis of a Mesh Edge");
HBX_MESSAGE(kMeshVectorSelectionBaseName, 0x604B30EC, u"Direction on a Mesh Body");
HBX_MESSAGE(kMeshFaceNormalSelectionName, 0x604B30ED, u"Normal of a Mesh Face");
HBX_MESSAGE(kMeshEdgeAxisVectorSelectionName, 0x604B30F4, u"Axis Direction of a Mesh Edge");
HBX_MESSAGE(kMeshAxisVectorSelectionName, 0x604B30F7, u"Axis Direction of a Mesh Face");
HBX_MESSAGE(kMeshEdgeVectorSelectionName, 0x604B30F8, u"Direction of a Mesh Edge");
HBX_MESSAGE(kOriginMeshFaceSelectionName, 0x604B30F9, u"Origin on a Mesh Face");
HBX_MESSAGE(kOriginMeshFaceCenterSelectionName, 0x604B30FA, u"Origin at the Center of a Mesh Face");
HBX_MESSAGE(kOriginMeshEdgeSelectionName, 0x604B30FB, u"Origin on a Mesh Edge");
HBX_MESSAGE(kOriginMeshVertexSelectionName, 0x604B30FC, u"Origin at an End of a Mesh Edge");
HBX_MESSAGE(kOriginMeshMidpointSelectionName, 0x604B30FD, u"Origin at the Mid Point of a Mesh Edge");
HBX_MESSAGE(kOriginMeshEdgeCenterSelectionName, 0x604B30FE, u"Origin at the Center of a Mesh Edge");
HBX_MESSAGE(kJointMeshEdgeSelectionName, 0x604B30FF, u"Joint Origin on a Mesh Edge");
HBX_MESSAGE(kJointMeshVertexSelectionName, 0x604B3100, u"Joint Origin at an End of a Mesh Edge");
HBX_MESSAGE(kJointMeshMidpointSelectionName, 0x604B3101, u"Joint Origin at the Mid Point of a Mesh Edge");
HBX_MESSAGE(kJointMeshEdgeCenterSelectionName, 0x604B3102, u"Joint Origin at the Center of a Mesh Edge");
HBX_MESSAGE(kJointMeshFaceSelectionName, 0x604B3103, u"Joint Origin on a Mesh Face");
HBX_MESSAGE(kJointMeshFaceCenterSelectionName, 0x604B3104, u"Joint Origin at the Center of a Mesh Face");
// The last two entries have lower ids than many above them, so the highest id in use has to be
// found by value, not by position.
HBX_MESSAGE(kMeshFeatureSelectionName, 0x604B30EE, u"Mesh Feature");
HBX_MESSAGE(kMeshFolderSelectionName, 0x604B30EF, u"Mesh Folder");
