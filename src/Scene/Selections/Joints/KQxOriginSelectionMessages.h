/*
 * Names an origin pick in four wordings (plain origin, direct edit, tweak and joint origin), each
 * covering the same six places on an edge or a face. Each entry ties a constant to its own number
 * and a UTF-16 text.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that the pick of an origin is.

HBX_MESSAGE(kOriginEdgeSelectionName, 0x604B30E2, u"Origin on Edge");
HBX_MESSAGE(kOriginVertexSelectionName, 0x604B30E3, u"Origin at Vertex");
HBX_MESSAGE(kOriginMidpointSelectionName, 0x604B30E4, u"Origin at Edge Midpoint");
HBX_MESSAGE(kOriginEdgeCenterSelectionName, 0x604B30E5, u"Origin at Edge Center");
// The face pair is numbered below the edge entries here (0x604B30E0 against 0x604B30E2), so
// listing order is not number order.
HBX_MESSAGE(kOriginFaceSelectionName, 0x604B30E0, u"Origin on Face");
HBX_MESSAGE(kOriginFaceCenterSelectionName, 0x604B30E1, u"Origin at Face Center");

// These numbers do run in listing order, so face is edge plus 4 (C5 to C9), where the group above
// has edge minus 2.
HBX_MESSAGE(kDirectEdgeSelectionName, 0x604B30C5, u"Direct Edit on Edge");
HBX_MESSAGE(kDirectVertexSelectionName, 0x604B30C6, u"Direct Edit at Vertex");
HBX_MESSAGE(kDirectMidpointSelectionName, 0x604B30C7, u"Direct Edit at Edge Midpoint");
HBX_MESSAGE(kDirectEdgeCenterSelectionName, 0x604B30C8, u"Direct Edit at Edge Center");
HBX_MESSAGE(kDirectFaceSelectionName, 0x604B30C9, u"Direct Edit on Face");
HBX_MESSAGE(kDirectFaceCenterSelectionName, 0x604B30CA, u"Direct Edit at Face Center");

// Numbered like the first group: face at 7A, two below edge at 7C.
HBX_MESSAGE(kTweakEdgeSelectionName, 0x604B2F7C, u"Tweak on Edge");
HBX_MESSAGE(kTweakVertexSelectionName, 0x604B2F7D, u"Tweak at Vertex");
HBX_MESSAGE(kTweakMidpointSelectionName, 0x604B2F7E, u"Tweak at Edge Midpoint");
HBX_MESSAGE(kTweakEdgeCenterSelectionName, 0x604B2F7F, u"Tweak at Edge Center");
HBX_MESSAGE(kTweakFaceSelectionName, 0x604B2F7A, u"Tweak on Face");
HBX_MESSAGE(kTweakFaceCenterSelectionName, 0x604B2F7B, u"Tweak at Face Center");

// Numbered in listing order again, 3D to 42.
HBX_MESSAGE(kJointEdgeSelectionName, 0x604B2F3D, u"Joint Origin on Edge");
HBX_MESSAGE(kJointVertexSelectionName, 0x604B2F3E, u"Joint Origin at Vertex");
HBX_MESSAGE(kJointMidpointSelectionName, 0x604B2F3F, u"Joint Origin at Edge Midpoint");
HBX_MESSAGE(kJointEdgeCenterSelectionName, 0x604B2F40, u"Joint Origin at Edge Center");
HBX_MESSAGE(kJointFaceSelectionName, 0x604B2F41, u"Joint Origin on Face");
HBX_MESSAGE(kJointFaceCenterSelectionName, 0x604B2F42, u"Joint Origin at Face Center");
