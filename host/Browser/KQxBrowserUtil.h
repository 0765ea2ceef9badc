/*
 * Gives entry classes one place to fetch their icons from, as stateless static functions that each
 * return a QLxIcon value. Nothing is looked up or cached, so a change here reaches just those
 * callers that come through these functions.
 */
#pragma once

#include "host/Browser/QLxFixedEntryType.h"

/// The icons that entries of several classes share.
class KQxBrowserUtil {
 public:
  static QLxIcon FolderIcon() { return QLxIcon::kFolder; }
  static QLxIcon OpenFolderIcon() { return QLxIcon::kOpenFolder; }
  static QLxIcon ErrorIcon() { return QLxIcon::kError; }
  // VYxEntryBase::StateIcon returns QLxIcon::kWarning and kError directly, so another icon chosen
  // here or in ErrorIcon() would not change the state icons of model entries.
  static QLxIcon WarningIcon() { return QLxIcon::kWarning; }
  static QLxIcon RefdDocNeedsUpdateIcon() { return QLxIcon::kRefdDocNeedsUpdate; }
  static QLxIcon RepresentationsFolderIcon() { return QLxIcon::kRepresentationsFolder; }
  static QLxIcon ModelStateFolderIcon() { return QLxIcon::kModelStatesFolder; }
  // The flag picks between two separate icons: true gives kActiveRepresentation, false gives
  // kRepresentation.
  static QLxIcon RepresentationEntryIcon(bool active) {
    return active ? QLxIcon::kActiveRepresentation : QLxIcon::kRepresentation;
  }

  // Analysis folders have their own closed and open pair, apart from FolderIcon() and
  // OpenFolderIcon().
  static QLxIcon ATFolderIcon() { return QLxIcon::kAnalysisFolder; }
  static QLxIcon ATOpenFolderIcon() { return QLxIcon::kAnalysisOpenFolder; }
  static QLxIcon ATZebraIcon() { return QLxIcon::kZebraAnalysis; }
  static QLxIcon ATDraftIcon() { return QLxIcon::kDraftAnalysis; }
  static QLxIcon ATGaussianIcon() { return QLxIcon::kGaussianAnalysis; }
  static QLxIcon ATCurvatureIcon() { return QLxIcon::kCurvatureAnalysis; }
  static QLxIcon ATCrossSectionIcon() { return QLxIcon::kCrossSectionAnalysis; }
  // Unlike RepresentationEntryIcon, this pair takes no flag: the caller decides on visibility and
  // calls the matching function.
  static QLxIcon ATActiveVisibleIcon() { return QLxIcon::kAnalysisActiveVisible; }
  static QLxIcon ATActiveInVisibleIcon() { return QLxIcon::kAnalysisActiveInvisible; }
  // Differs from WarningIcon(), which returns the general kWarning.
  static QLxIcon ATWarningIcon() { return QLxIcon::kAnalysisWarning; }

  static QLxIcon CrossReferenceProjectedEdgeIcon() { return QLxIcon::kCrossReferenceProjectedEdge; }
  static QLxIcon CrossReferenceProjectedFaceIcon() { return QLxIcon::kCrossReferenceProjectedFace; }
  static QLxIcon CrossReferenceProjectedLoopIcon() { return QLxIcon::kCrossReferenceProjectedLoop; }
  static QLxIcon CrossReferenceProjectedSketchGeomIcon() { return QLxIcon::kCrossReferenceProjectedSketchGeom; }
  static QLxIcon CrossReferenceProjectedPLWNGeomIcon() { return QLxIcon::kCrossReferenceProjectedPLWNGeom; }
  static QLxIcon CrossReferenceFaceCopyIcon() { return QLxIcon::kCrossReferenceFaceCopy; }
  static QLxIcon CrossReferenceBodyCopyIcon() { return QLxIcon::kCrossReferenceBodyCopy; }
};
