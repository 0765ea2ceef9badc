/*
 * Holds the messages of the requests that change a model: first the errors they report, then the
 * names that identify them.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kPartDocumentNeeded, 0xE1070401, u"Features can only be added to a part.");
HBX_MESSAGE(kAssemblyDocumentNeeded, 0xE1070402, u"Components can only be placed in an assembly.");
/* Takes the name of the feature first and the number of dimensions second. */
HBX_MESSAGE(kFeatureKindUnknown, 0xE1070403, u"There is no kind of feature named \"{}\" that takes {} dimensions.");
HBX_MESSAGE(kFeatureOptionsInvalid, 0xE1070404, u"The feature's operation, axis or body is not valid.");
HBX_MESSAGE(kDimensionUnknown, 0xE1070405, u"The model has no length named \"{}\".");
HBX_MESSAGE(kExtrusionNeedsSketch, 0xE1070406, u"An extrusion needs a planar sketch above the end of its own part.");

HBX_MESSAGE(kAddFeatureIdentity, 0x61070401, u"Add Feature");
HBX_MESSAGE(kSetDimensionIdentity, 0x61070402, u"Set Dimension");
HBX_MESSAGE(kPlaceOccurrenceIdentity, 0x61070403, u"Place Occurrence");
HBX_MESSAGE(kUpdateModelIdentity, 0x61070404, u"Update Model");
