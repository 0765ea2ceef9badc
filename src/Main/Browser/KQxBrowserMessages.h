/*
 * Gives each browser text a constant and a numeric id, so that code refers to the constant and not
 * to the literal. The entries are folder labels, tooltips, filter names, request names and the
 * headings and kinds used for reference sources. Each id occurs once in this list, and a new entry
 * needs one that is not yet taken.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kNewFolderBaseName, 0x604B2FD8, u"Folder");
HBX_MESSAGE(kRefdDocNeedsUpdateTooltip, 0x604B2DBB, u"A referenced document needs to be updated.");
/* Names the composite request that `KQxFolderReorderHandler` builds when folders are dropped
   beside an entry. */
HBX_MESSAGE(kReorderFoldersIdentity, 0x604B2943, u"Reorder Folders");
HBX_MESSAGE(kReorderIntoFolderIdentity, 0x604B2947, u"Move into Folder");
HBX_MESSAGE(kAddModelStateTooltip, 0x604B3001, u"Add a model state to the document.");
HBX_MESSAGE(kModelStatesFolderLabel, 0x604B3117, u"Model States");
HBX_MESSAGE(kModelStateNotActiveTooltip, 0x604B2FF4, u"This model state is not active.");
HBX_MESSAGE(kRepresentationsFolderLabel, 0x604B2FE9, u"Representations");
HBX_MESSAGE(kAnalysisFolderLabel, 0x604B2E19, u"Analysis");
HBX_MESSAGE(kAnalysesShown, 0x604B2F6C, u"Visible");
HBX_MESSAGE(kAnalysesHidden, 0x604B2F6B, u"Hidden");
HBX_MESSAGE(kReferenceFeaturesFilter, 0x604B2C01, u"Reference Features Without Sources");
/* Singular and plural are separate messages, so the code that shows a heading has to choose by the
   number of sources. */
HBX_MESSAGE(kReferenceSourceHeading, 0x604B3201, u"Reference source:");
HBX_MESSAGE(kReferenceSourcesHeading, 0x604B3202, u"Reference sources:");
HBX_MESSAGE(kProjectedFaceKind, 0x604B3203, u"Projected Face");
HBX_MESSAGE(kProjectedEdgeKind, 0x604B3204, u"Projected Edge");
HBX_MESSAGE(kProjectedLoopKind, 0x604B3205, u"Projected Loop");
HBX_MESSAGE(kProjectedSketchGeometryKind, 0x604B3206, u"Projected Sketch Geometry");
HBX_MESSAGE(kProjectedDrawingGeometryKind, 0x604B3207, u"Projected Drawing Geometry");
HBX_MESSAGE(kProjectedCutEdgesKind, 0x604B3208, u"Projected Cut Edges");
HBX_MESSAGE(kProjectedSilhouetteKind, 0x604B3209, u"Projected Silhouette");
HBX_MESSAGE(kProjectedPointKind, 0x604B320A, u"Projected Point");
HBX_MESSAGE(kFaceCopyKind, 0x604B320B, u"Face Copy");
HBX_MESSAGE(kBodyCopyKind, 0x604B320C, u"Body Copy");
/* The plural kinds have ids of their own too and are not formed from the singular texts. */
HBX_MESSAGE(kFaceCopiesKind, 0x604B320D, u"Face Copies");
HBX_MESSAGE(kBodyCopiesKind, 0x604B320E, u"Body Copies");
HBX_MESSAGE(kCompInterfacesFilter, 0x604B2BCF, u"Component Interfaces");
