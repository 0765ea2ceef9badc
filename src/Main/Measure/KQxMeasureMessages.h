/*
 * Gives the measure tool's titles and captions, each as a message with a numeric id and its
 * English text. The code that measures refers to a message by its constant and calls Text() when
 * it fills the name or the message of a record. The ids differ from one another and rise down the
 * list, with gaps, so a new entry needs an id that is not taken here.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

// The titles and captions of the measure tool.

HBX_MESSAGE(kMeasureDistance, 0x604B2854, u"Distance");
HBX_MESSAGE(kMeasureAngleTitle, 0x604B2FA2, u"Measure Angle");
HBX_MESSAGE(kMeasureAreaTitle, 0x604B2FA3, u"Measure Area");
HBX_MESSAGE(kMeasureLoopTitle, 0x604B2FA5, u"Measure Loop");
// A whole sentence, not a caption: ReportGap stores it as the record's message, beside the
// kCollision marker.
HBX_MESSAGE(kMeasureCollision, 0x604B2FA6, u"The selections touch or intersect.");
HBX_MESSAGE(kMeasureAngle, 0x604B2FA9, u"Angle");
HBX_MESSAGE(kMeasureArea, 0x604B2FAA, u"Area");
HBX_MESSAGE(kMeasureDelta, 0x604B2FAC, u"Delta");
HBX_MESSAGE(kMeasureDiameter, 0x604B2FAD, u"Diameter");
HBX_MESSAGE(kMeasureLength, 0x604B2FAE, u"Length");
HBX_MESSAGE(kMeasureLoopLength, 0x604B2FAF, u"Loop Length");
HBX_MESSAGE(kMeasurePosition, 0x604B2FB3, u"Position");
HBX_MESSAGE(kMeasureRadius, 0x604B2FB4, u"Radius");
HBX_MESSAGE(kMeasureSheetPosition, 0x604B2FC3, u"Position on Sheet");
HBX_MESSAGE(kMeasureX, 0x604B2FC5, u"X");
HBX_MESSAGE(kMeasureY, 0x604B2FC6, u"Y");
HBX_MESSAGE(kMeasureZ, 0x604B2FC7, u"Z");
HBX_MESSAGE(kMeasureRightHand, 0x604B2FF9, u"Right Hand");
HBX_MESSAGE(kMeasureLeftHand, 0x604B2FFA, u"Left Hand");
HBX_MESSAGE(kMeasureCenter, 0x604B3106, u"Center");
HBX_MESSAGE(kMeasureVolume, 0x604B3107, u"Volume");
HBX_MESSAGE(kMeasureCenterOfVolume, 0x604B3108, u"Center of Volume");
HBX_MESSAGE(kMeasurePerimeter, 0x604B310C, u"Perimeter");
HBX_MESSAGE(kMeasureMajor, 0x604B310D, u"Major");
HBX_MESSAGE(kMeasureMinor, 0x604B310E, u"Minor");
HBX_MESSAGE(kMeasureCenterToCenter, 0x604B3110, u"Center to Center");
HBX_MESSAGE(kMeasureMinimumDistance, 0x604B3111, u"Minimum Distance");
HBX_MESSAGE(kMeasureNoResult, 0x604B3112, u"These selections cannot be measured.");
HBX_MESSAGE(kMeasureMaximumDistance, 0x604B3113, u"Maximum Distance");
HBX_MESSAGE(kMeasureInfinite, 0x604B3114, u"The geometry is infinite.");
