#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kAssemblyExtrudeLabel, 0x6004002A, u"Extrusion");
HBX_MESSAGE(kAssemblyRevolveLabel, 0x60040028, u"Revolution");
HBX_MESSAGE(kAssemblyHoleLabel, 0x60040026, u"Hole");
HBX_MESSAGE(kAssemblyFilletWeldLabel, 0x60040115, u"Fillet Weld");
HBX_MESSAGE(kAssemblyCosmeticWeldLabel, 0x60040116, u"Cosmetic Weld");
HBX_MESSAGE(kAssemblyChamferLabel, 0x60040029, u"Chamfer");
HBX_MESSAGE(kAssemblyFilletLabel, 0x6004002F, u"Fillet");
HBX_MESSAGE(kAssemblySweepLabel, 0x60040032, u"Sweep");
HBX_MESSAGE(kAssemblyMoveFaceLabel, 0x600400BC, u"Move Face");
HBX_MESSAGE(kAssemblyRectangularPatternLabel, 0x6004002D, u"Rectangular Pattern");
HBX_MESSAGE(kAssemblyCircularPatternLabel, 0x6004002C, u"Circular Pattern");
HBX_MESSAGE(kAssemblyMirrorLabel, 0x6004002E, u"Mirror");
HBX_MESSAGE(kAssemblyGrooveWeldLabel, 0x60040117, u"Groove Weld");
HBX_MESSAGE(kAssemblyThreadLabel, 0x60040092, u"Thread");
HBX_MESSAGE(kAssemblyEndFillLabel, 0x60040114, u"End Fill");
HBX_MESSAGE(kAssemblyCutLabel, 0x60040050, u"Cut");
HBX_MESSAGE(kAssemblyPreparationLabel, 0x60040119, u"Preparation");
HBX_MESSAGE(kAssemblyMachiningLabel, 0x6004011A, u"Machining");
HBX_MESSAGE(kAssemblySketchDrivenPatternLabel, 0x6004005D, u"Sketch Driven Pattern");

HBX_MESSAGE(kModelParametersGroup, 0x604B32BE, u"Model Parameters");
HBX_MESSAGE(kUserParametersGroup, 0x604B32BF, u"User Parameters");
HBX_MESSAGE(kReferenceParametersGroup, 0x604B32C0, u"Reference Parameters");
HBX_MESSAGE(kSheetMetalParametersGroup, 0x604B32C1, u"Sheet Metal Parameters");
HBX_MESSAGE(kFinishParametersGroup, 0x604B32C2, u"Finish Parameters");
HBX_MESSAGE(kLinkedParametersGroup, 0x604B32C6, u"File: {} (Linked)");
HBX_MESSAGE(kReadingCatalogue, 0x604B2FA7, u"Reading the catalogue...");
