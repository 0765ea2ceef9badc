/*
 * Pairs each selection name with a message id and the English text for it, covering T-spline
 * bodies, their faces, edges, vertices and points on edges, as well as matched edges, minimum
 * distances and their folders.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a pick of a T-spline body is.

HBX_MESSAGE(kTSEdgePointSelectionName, 0x604B2E1D, u"Point on T-Spline Edge");
HBX_MESSAGE(kTSBodySelectionName, 0x604B2F4A, u"T-Spline Body");
HBX_MESSAGE(kTSFaceSelectionName, 0x604B2F4B, u"T-Spline Face");
HBX_MESSAGE(kTSEdgeSelectionName, 0x604B2F4C, u"T-Spline Edge");
HBX_MESSAGE(kTSVertexSelectionName, 0x604B2F4D, u"T-Spline Vertex");
HBX_MESSAGE(kMatchedEdgeSelectionName, 0x604B2DB5, u"Matched Edge");
HBX_MESSAGE(kMatchFolderSelectionName, 0x604B2DB6, u"Matched Edges");
HBX_MESSAGE(kMiniDistanceSelectionName, 0x604B2DB7, u"Minimum Distance");
HBX_MESSAGE(kMiniDistanceFolderSelectionName, 0x604B2DB8, u"Minimum Distances");
