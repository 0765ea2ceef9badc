/*
 * Declares the texts that features and patterns report as errors or use as the start of a label. A
 * placeholder in a text is filled by the caller, as with the feature's browser label.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

/* Also returned for a feature that has no template, and when the pattern template is handed a
   feature that is not a pattern. */
HBX_MESSAGE(kFeatureIncomplete, 0xE1070001, u"The feature \"{}\" lacks one of its inputs.");
HBX_MESSAGE(kFeatureHasNothingToCut, 0xE1070002, u"There is no body for \"{}\" to cut.");
HBX_MESSAGE(kFeatureLeavesNothing, 0xE1070003, u"Nothing of the body would be left after \"{}\".");
HBX_MESSAGE(kTopologyLost, 0xE1070004, u"A face, edge or vertex that something is built on no longer exists.");
HBX_MESSAGE(kTopologyOfWrongKind, 0xE1070005, u"A face or edge no longer has the shape that something is built on.");

HBX_MESSAGE(kSolidBodyLabel, 0x61070001, u"Solid");
HBX_MESSAGE(kSurfaceBodyLabel, 0x61070002, u"Srf");
HBX_MESSAGE(kBlockFeatureLabel, 0x61070003, u"Block");
HBX_MESSAGE(kCylinderFeatureLabel, 0x61070004, u"Cylinder");
HBX_MESSAGE(kConeFeatureLabel, 0x61070005, u"Cone");
HBX_MESSAGE(kSphereFeatureLabel, 0x61070006, u"Sphere");
HBX_MESSAGE(kTorusFeatureLabel, 0x61070007, u"Torus");
HBX_MESSAGE(kHoleFeatureLabel, 0x61070008, u"Hole");
HBX_MESSAGE(kBaseFeatureLabel, 0x61070009, u"Base");
HBX_MESSAGE(kExtrusionFeatureLabel, 0x6107000A, u"Extrusion");

HBX_MESSAGE(kPatternLabel, 0x61120001, u"Pattern");
/* Returned when no copy was made: no seed shape, a single occurrence, or a boundary that leaves
   out all the others. */
HBX_MESSAGE(kPatternIsEmpty, 0xE1120001, u"The pattern \"{}\" has nothing to repeat, or nowhere to put it.");
HBX_MESSAGE(kComputeInterrupted, 0xE015032E, u"The computation was stopped before it ended.");
