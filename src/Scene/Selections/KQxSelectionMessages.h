/*
 * Lists the names by which selections are shown to the user, each tying a constant to a message
 * number and a UTF-16 text. `KQxMeasureableSelection` takes its own name from here through its
 * `ZPX_SELECTION` line. The entries are grouped by what is selected, and no two of them share a
 * number.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a selection is.

HBX_MESSAGE(kMeasurableSelectionName, 0x604B2F23, u"Measurable Item");
// Names for broad kinds come first: objects, geometry, and items of a part or body.
HBX_MESSAGE(kObjectSelectionName, 0x604B2F25, u"Model Object");
HBX_MESSAGE(kGeometrySelectionName, 0x604B2EF4, u"Model Geometry");
HBX_MESSAGE(kPartSelectionBaseName, 0x604B2ED9, u"Item of a Part");
HBX_MESSAGE(kBodyNodeSelectionName, 0x604B2EDA, u"Item of a Body");
HBX_MESSAGE(kPartSelectionName, 0x604B2EDB, u"Whole Part");
HBX_MESSAGE(kWorkGeomVectorSelectionName, 0x604B2EDC, u"Work Geometry Direction");
HBX_MESSAGE(kCustomGraphicsSelectionName, 0x604B2EDD, u"Add-In Graphics");

// What can be picked on an edge. The numbers have gaps, such as 0x604B2EE0 and 0x604B2EE2, so a
// position in the list does not give the number.
HBX_MESSAGE(kEdgeSelectionBaseName, 0x604B2EDE, u"Item of an Edge");
HBX_MESSAGE(kEdgeSelectionName, 0x604B2EDF, u"Body Edge");
HBX_MESSAGE(kVertexSelectionName, 0x604B2EE1, u"Body Vertex");
HBX_MESSAGE(kEdgePointSelectionName, 0x604B2EE3, u"Point on Edge");
HBX_MESSAGE(kEdgeMidpointSelectionName, 0x604B2EE4, u"Edge Midpoint");
HBX_MESSAGE(kEdgeCenterPointSelectionName, 0x604B2EE5, u"Edge Center Point");
HBX_MESSAGE(kEdgeCircleAxisSelectionName, 0x604B2EE6, u"Axis of Circular Edge");
HBX_MESSAGE(kEdgeArcRadiusSelectionName, 0x604B2EE7, u"Radius of Circular Edge");

// What can be picked on a face, followed by the directions of both faces and edges.
HBX_MESSAGE(kFaceSelectionBaseName, 0x604B2EE8, u"Item of a Face");
HBX_MESSAGE(kFaceSelectionName, 0x604B2EE9, u"Body Face");
HBX_MESSAGE(kSilhouetteEdgeSelectionName, 0x604B2EEB, u"Silhouette Edge");
HBX_MESSAGE(kLoopSelectionName, 0x604B2EEC, u"Face Loop");
HBX_MESSAGE(kAxisSelectionName, 0x604B2EEE, u"Face Axis");
HBX_MESSAGE(kCenterPointSelectionName, 0x604B2EEF, u"Face Center Point");
// The directions have a run of numbers of their own, 0x604B2F27 to 0x604B2F2B, apart from the
// other face and edge entries.
HBX_MESSAGE(kVectorSelectionBaseName, 0x604B2F27, u"Direction on a Body");
HBX_MESSAGE(kFaceNormalSelectionName, 0x604B2F28, u"Face Normal");
HBX_MESSAGE(kAxisVectorSelectionName, 0x604B2F29, u"Face Axis Direction");
HBX_MESSAGE(kEdgeVectorSelectionName, 0x604B2F2A, u"Edge Direction");
HBX_MESSAGE(kEdgeAxisVectorSelectionName, 0x604B2F2B, u"Edge Axis Direction");

// Features and whole bodies. The order is not that of the numbers: the pattern occurrence,
// 0x604B2EF2, stands before the composite feature, 0x604B2EF1.
HBX_MESSAGE(kBrowserCollectorSelectionName, 0x604B2ED8, u"Browser Collector");
HBX_MESSAGE(kFeatureSelectionName, 0x604B2EF0, u"Feature");
HBX_MESSAGE(kPatternOccurrenceSelectionName, 0x604B2EF2, u"Pattern Occurrence");
HBX_MESSAGE(kCompositeFeatureSelectionName, 0x604B2EF1, u"Composite Feature");
HBX_MESSAGE(kClientFeatureSelectionName, 0x604B2EF3, u"Client Feature");
HBX_MESSAGE(kDirectFeatureSelectionName, 0x604B2F49, u"Direct Edit");
HBX_MESSAGE(kPartitionFeatureSelectionName, 0x604B2F61, u"Partition");
HBX_MESSAGE(kBodySelectionName, 0x604B2ED5, u"Body");
HBX_MESSAGE(kTerminatorSelectionName, 0x604B2ED6, u"Terminating Body");
