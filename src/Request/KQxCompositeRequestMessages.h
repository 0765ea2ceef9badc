#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kInterfacePropertiesIdentity, 0x604B288A, u"Component Interface Properties");
HBX_MESSAGE(kCloneSketchGeometryIdentity, 0x604B2896, u"Copy Sketch Geometry");
HBX_MESSAGE(kRemoveInterfaceMembersIdentity, 0x604B289D, u"Remove Component Interface Members");
HBX_MESSAGE(kFacePropertiesIdentity, 0x604B289F, u"Face Properties");
HBX_MESSAGE(kEditLayersIdentity, 0x604B28B9, u"Edit Layers");
HBX_MESSAGE(kDragIdentity, 0x604B28C1, u"Drag Objects");
HBX_MESSAGE(kUpdateCompositeIdentity, 0x604B28DC, u"Update Several");
HBX_MESSAGE(kPurgeStylesIdentity, 0x604B28DD, u"Purge Styles");
HBX_MESSAGE(kSplineUpdateIdentity, 0x604B2916, u"Update Spline");
HBX_MESSAGE(kLineTypeIdentity, 0x604B2921, u"Line Type");
HBX_MESSAGE(kAddToFolderIdentity, 0x604B2942, u"Add to Folder");
HBX_MESSAGE(kHatchPatternIdentity, 0x604B2950, u"Hatch Pattern");
HBX_MESSAGE(kAddAssetToLibraryIdentity, 0x604B2968, u"Add Appearance to Library");
HBX_MESSAGE(kGeneral3daEditIdentity, 0x604B297D, u"Edit 3D Annotation");
HBX_MESSAGE(kCreate3daDimIdentity, 0x604B5AC0, u"Create 3D Annotation Dimension");
HBX_MESSAGE(kEdit3daDatumCollectorIdentity, 0x604B5AE9, u"Edit Datum Collector");
