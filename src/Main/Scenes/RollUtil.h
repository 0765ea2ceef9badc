#pragma once

#include "host/Scene/Components/BodyDataMap.h"
#include "host/Scene/GJxScenePath.h"
#include "host/Utility/HBxResult.h"

class KQxComponentNode;
class VYxPartNode;
class WNxComponent;
class WNxNode;
class WNxPart;
class ZObSegment;
class ZPxSceneDoc;

/// Shows a component as it was before one of its nodes, while that node is edited. Every feature keeps its result, so
/// rolling computes nothing and leaves the model as it is; only `RepositionStopNode` changes that.
namespace RollUtil {

struct Options {
  /// Where the roll node and its attributes are made; by default the transacted transient segment.
  ZObSegment* segment = nullptr;
  /// Whether the hidden sketches of a feature that is edited are shown.
  bool featureFirst = true;
  /// Hidden bodies that are to be shown all the same.
  SetOfBodyRefs bodies;
  /// Shapes to show in place of the component's own.
  BodyDataMap shapes;
  bool buildScene = true;
};

struct Roll {
  /// What to hand to `CleanAfterRollback`; null when no scene was built.
  ZObRef<KQxComponentNode> node;
  /// The first feature that has been rolled away, if any.
  ZObRef<WNxNode> stopCandidate;
};

/// `path` leads to the occurrence of the component that is to be seen rolled back. Fails for a node that lies below the
/// stop node. A component that has no scene is left alone.
HBxResult RollForEdit(const ZObRef<WNxNode>& node, const ZObRef<WNxComponent>& component, const GJxScenePath& path,
                      Roll& roll, const Options& options = {});
/// Sets the roll point, without changing the scene.
HBxResult NonTransparentRollForEdit(const ZObRef<WNxNode>& node, const ZObRef<WNxComponent>& component,
                                    const GJxScenePath& path);
void ClearRollPoint(const ZObRef<WNxComponent>& component);
/// Ends a roll, and updates the component.
HBxResult CleanAfterRollback(const ZObRef<WNxComponent>& component, bool clearBodies,
                             ZObRef<KQxComponentNode> rollNode);

/// Takes the roll off the scene so that a request can run, but keeps the roll node: if the request fails,
/// `ReinitializeForRetry` puts it back, and otherwise `CleanAfterRetryRequestExecute` ends it.
void PrepareForRetryRequestExecute(const ZObRef<WNxComponent>& component);
HBxResult ReinitializeForRetry(const ZObRef<KQxComponentNode>& rollNode, const GJxScenePath& path,
                               const ZObRef<WNxNode>& feature, bool showFeatureSketches);
HBxResult CleanAfterRetryRequestExecute(const ZObRef<KQxComponentNode>& rollNode);

enum class Side : bool { kBefore, kAfter };
/// Moves the end of the part next to `node`, rebuilds the part, and hides the sketches and work features after it.
HBxResult RepositionStopNode(const ZObRef<WNxPart>& part, const ZObRef<WNxNode>& node, Side side);

/// While `node` is edited: shows its hidden sketches, and hides the sketches and work features that follow it.
// TODO(KQx3daFrameworkUtility::Get3daViewNode): on request, these hide and show the 3-D annotations as well.
void AddRolledVisibilityOverrides(const ZObRef<WNxNode>& node, ZPxSceneDoc* doc);
void RemoveRolledVisibilityOverrides(const ZObRef<WNxNode>& node, ZPxSceneDoc* doc);

BodyDataMap GetShapeBodyFromPartNode(const ZObRef<VYxPartNode>& node);
/// Empty unless the part is rolled back.
BodyDataMap GetShapeBodyFromRolledPart(const ZObRef<WNxPart>& part);

}  // namespace RollUtil
