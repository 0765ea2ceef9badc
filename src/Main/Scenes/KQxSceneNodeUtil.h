#pragma once

#include <optional>

#include "host/Scene/GJxScenePath.h"

class KQxComponentNode;
class OgmPlane;
class VYxBodyNode;
class WNxComponent;
class WNxNode;
class ZPxRenderingStyle;
class ZPxSceneDoc;

/// Shows or hides a scene node as the user's choice, and with it the document node `object`, if one is given. A node
/// that has attributes, but none of visibility, is left alone.
void SetSceneNodeVisibilityAttr(const ZObRef<GJxSceneNode>& node, const ZObRef<WNxNode>& object, bool visible);
void MarkSceneNodeDirty(const ZObRef<GJxSceneNode>& node);

/// Changes how a scene node, or one occurrence of it, is drawn, without touching the model. A null node is no error.
namespace KQxSceneNodeUtil {

using Node = ZObRef<GJxSceneNode>;

// Legal visibility is the model's own verdict, which no choice of the user overrides.

void MakeNodeLegallyInvisible(const Node& node);
void MakeNodeLegallyVisible(const Node& node);
bool IsNodeLegallyVisible(const Node& node);
/// These two go by the nodes that `GetSceneNodesOf` gives.
bool IsNodeLegallyVisible(const ZObRef<WNxNode>& object);
void ChangeNodesLegalVisibility(const ZObRefVect<WNxNode>& objects, bool visible);
/// The nodes of a sketch that is visible, or that of a work feature whether it is or not.
ZObRefVect<GJxSceneNode> GetSceneNodesOf(const ZObRef<WNxNode>& object);
void UpdateVisibilityOfNodesAfterStopNode(const ZObRef<WNxComponent>& component);

void MakeNodeUserVisible(const Node& node, const ZObRef<WNxNode>& object);
void MakeNodeUserInvisible(const Node& node, const ZObRef<WNxNode>& object);
bool IsNodeUserVisible(const Node& node);
/// Makes the node follow the visibility and the suppression of its object.
void OnNodeEdited(const Node& node, const ZObRef<WNxNode>& object);

ZObRef<KQxComponentNode> GetCompNodeOf(const ZPxSceneDoc* doc);
/// The colour that the part's design view gives the body, else the node's own; null when it has neither.
ZObRef<ZPxRenderingStyle> GetCurrentBodyColor(const ZObRef<VYxBodyNode>& body);
/// A null style takes the body's colour off.
void SetNodeLegallyColor(const ZObRef<VYxBodyNode>& body, const ZObRef<ZPxRenderingStyle>& style);

/// Cuts an occurrence open along a plane given in the coordinates of the path's root, in place of an earlier such cut.
void SliceNode(const GJxScenePath& path, const OgmPlane& plane, const std::optional<GJxScenePath>& exception = {});
void UnSliceNode(const GJxScenePath& path);

struct OccurrenceVisibility {
  /// Of the one occurrence, and of all others of the node.
  bool occurrence = true;
  bool child = false;
  bool transient = false;
  /// Whether the root of the path is marked for redrawing.
  bool markRoot = true;
};
void MakeChildrenNodeOccurencesVisible(const ZObRefVect<GJxSceneNode>& children, const GJxScenePath& parentPath,
                                       const OccurrenceVisibility& visibility);
/// The path ends at the node.
void MakeNodeOccurenceVisible(const Node& node, const GJxScenePath& path, const OccurrenceVisibility& visibility);
void MakeNodeOccurenceVisibleTransiently(const Node& node, const GJxScenePath& path, bool visible);

/// What the root of the path is told when occurrence visibility is taken off.
enum class RootRefresh : uint8_t { kDirty = 0, kVisibility = 1, kNone = 2 };
void RemoveChildrenOccurenceVisibilityAttribute(const ZObRefVect<GJxSceneNode>& nodes, RootRefresh refresh);
void RemoveOccurenceVisibilityAttribute(const Node& node, RootRefresh refresh);

/// The node of a planar or a 3-D sketch; null for any other object.
Node SketchNodeOf(const ZObRefBase& object);
/// The nodes of the sketches that a feature is made from and that are not visible.
ZObRefVect<GJxSceneNode> HiddenSketchNodesOf(const ZObRef<WNxNode>& feature);
/// Whether the object is a sketch that defines a block, and so is seen only through its instances.
bool IsBlockDefinition(const ZObRefBase& object);
/// Whether the node shows a work plane, axis or point, a coordinate system or an underlay.
bool IsWorkFeatureNode(const Node& node);

}  // namespace KQxSceneNodeUtil
