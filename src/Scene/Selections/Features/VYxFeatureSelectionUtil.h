#pragma once

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/GJxScenePath.h"

class HWxDrawTarget;
class KQxCommandCtx;
class VYxPartNode;

/// What the selections of features and of the collectors that group them share.
namespace VYxFeatureSelectionUtil {

/// The node of the part that a real part node stands for, in place of a surrogate.
ZObRef<VYxPartNode> RealPartNode(ZObRef<VYxPartNode> node);
/// The part node that holds the outlines of what the path leads to: its top node, or the part of its top body node.
ZObRef<VYxPartNode> PartNodeOf(const GJxScenePath& path);
/// The part node below the node of a picked occurrence of a pattern.
ZObRef<VYxPartNode> PartNodeBelowOccurrence(GJxScenePath path);

/// The outline style: a thick centre line over the outline, in the space of the top document.
void SetOutlineStyle(HWxDrawTarget& target, const OgmMatrix3d& netXform);

/// Null unless the document is in that environment.
const KQxCommandCtx* ActiveContext(const ZPxSceneDoc& doc, ZPxSceneDoc::EEnvironment environment);
/// Whether the user works on `doc` now: it is the active document, or the active one edits it in place.
bool IsWorkedOn(const ZPxSceneDoc* doc);

}  // namespace VYxFeatureSelectionUtil
