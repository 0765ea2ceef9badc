#pragma once

#include "host/Database/ZObRef.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Graph/WNxNode.h"
#include "host/Scene/GJxSceneNode.h"
#include "src/DesignViews/KQxDesignViewDisplayCfgModifier.h"

class GJxGroupNode;
class GJxInstanceNode;
class GJxScenePath;
class GJxSceneNode;
class K3xSketch3dNode;
class KQxDVNodeColorModifier;
class KQxDVBodiesColorModifier;
class KQxDVOccColorModifier;
class KQxDVOccVisibilityModifier;
class VYxBodySelection;
class ZPxRenderingStyle;
class ZPxStylesCollection;
class WNxBody;
class WNxMeshFeature;
class WNxComponentInstance;
class OZxDesignViewUtil;
class WNxNode;
class WNxSketch;
class HWxMaterial;
class OgmPlane;
class ZObDatabase;
class ZPxDesignView;

/// What other parts of the library ask of design views.
namespace KQxDesignViewUtil {

/// The database of the view's document; null without a view or a document.
ZObDatabase* GetOwnerDatabase(const ZObRef<ZPxDesignView>& view);

/// Tells those who follow the document's design views that the data of the fields in `mask` changed: bit 1 is visibility,
/// the others stand for colours, styles and the like. Nothing without a document or a component.
void RevDesignViewField(ZPxSceneDoc* doc, uint32_t mask);

/// The transient view, never offered to the user, in which a command shows only what it works on. The active one is
/// used again, and `created` is then false; a new one is neither added nor applied.
ZObRef<ZPxDesignView> GetOrCreateSystemDesignView(ZPxSceneDoc* doc, bool* created = nullptr);
/// The system view with every placed component hidden, unless `keepVisibility`.
ZObRef<ZPxDesignView> CreateSystemVisibilityDV(ZPxSceneDoc* doc, bool* created, bool keepVisibility);
/// With every occurrence of an unaltered member of the library of standard parts hidden.
ZObRef<ZPxDesignView> CreateSystemVisibilityDVForAllLB(ZPxSceneDoc* doc, bool* created);
/// With every component placed at the top of an assembly hidden; null outside an assembly.
ZObRef<ZPxDesignView> CreateSystemVisiblityDVForAllComponents(ZPxSceneDoc* doc, bool* created);
/// With every occurrence of a part hidden.
ZObRef<ZPxDesignView> CreateSystemVisiblityDVForAllParts(ZPxSceneDoc* doc, bool* created);
bool IsSystemDesignView(std::u16string_view name);
/// Whether the name ends in ".default" after some other text.
bool IsDefaultDVName(std::u16string_view name);

/// The camera of the view; null when it has none. With a document, one that has none is given the default modifiers
/// first.
ZObRef<KQxDesignViewDisplayCfgModifier> FindDisplayCfgModifier(const ZObRef<ZPxDesignView>& view,
                                                               ZPxSceneDoc* doc = nullptr);

/// These leave the outputs as they are, and answer false, when the view has no camera.
bool GetDesignViewTargetPointAndCameraPosition(const ZObRef<ZPxDesignView>& view, OgmPoint3d& target,
                                               OgmPoint3d& position);
/// A camera stored with an empty window is fitted to `root`, or to the scene of the view's document, when a view shows
/// that document.
bool GetDesignViewCamera(const ZObRef<ZPxDesignView>& view, KQxDesignViewDisplayCfgModifier::Data& camera,
                         const ZObRef<GJxGroupNode>& root = {});

/// The section that the view of this name keeps. False, and the outputs as they are, without one.
bool GetSectionInformation(const ZPxSceneDoc* doc, std::u16string_view viewName, OgmPlane& first, OgmPlane& second,
                           int32_t& kind, HWxMaterial& material);

// Visibility. An entity of a kind that no view shows or hides (a feature, a parameter) is always visible.

/// Whether the entity, in the occurrence that `occurrence` leads to (empty in a part), is seen in the view: by the
/// view's global rules for its kind, its overrides, and else the entity's own visibility. Without a view, only the
/// last. `skipGlobalAnnotationRules` is for a caller that has applied those itself.
bool IsEntityVisible(ZPxSceneDoc* doc, const WNxPassiveOccPath& occurrence, const ZObRef<WNxNode>& node,
                     const ZObRef<ZPxDesignView>& view, bool skipGlobalAnnotationRules);
/// Whether the mesh folder above a mesh feature's node is seen in the view; true when the node hangs under no folder,
/// false when it is no mesh feature node.
bool IsParentMeshFolderVisible(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view,
                               const ZObRef<GJxSceneNode>& featureNode);
/// By the node's override in the view of a part, else the user visibility of its scene node. False without either
/// node, or for a view outside a part.
bool IsSceneNodeVisibleInPart(ZPxSceneDoc* doc, const ZObRef<WNxNode>& node, const ZObRef<GJxSceneNode>& scene,
                              const ZObRef<ZPxDesignView>& view);
/// In the active view of the document that the path starts in.
bool IsSketchVisible(const GJxScenePath& path, const ZObRef<WNxSketch>& sketch);
/// The service that answers for the document's design views; null for a document that is neither part nor assembly.
OZxDesignViewUtil* GetDesignViewUtilInterface(const ZPxSceneDoc* doc);
/// The view's visibility override of a node of the document itself; null without one.
ZObRef<KQxDVOccVisibilityModifier> FindNodeVisibilityOverride(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view,
                                                              const ZObRef<WNxNode>& node);

// Visibility overrides of a part's views, for single nodes. They hold where the node differs from the kernel's choice.

/// Shows or hides the nodes in the view, skipping, when showing, those that are suppressed. False, with nothing
/// done, without a document, nodes or view, or outside a part.
bool SetVisiblityOverridesInPart(ZPxSceneDoc* doc, const WNxNodes& nodes, const ZObRef<ZPxDesignView>& view,
                                 bool visible);
/// Creates, changes or removes the node's override so that it shows `visible`; true when it did. `changed` is the
/// override afterwards, null after a removal or when nothing was done.
bool SetNodeVisibilityOverride(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view, const ZObRef<WNxNode>& node,
                               const ZObRef<GJxSceneNode>& scene, bool visible,
                               ZObRef<KQxDVOccVisibilityModifier>& changed);
/// The work features inside a 3-D sketch follow it: in the view, or in the kernel without one. Those that are not at
/// the top level stay hidden while the preference hides them.
void ChangeVisibilityOfAllWorkFeaturesIn3dSketch(const ZObRef<K3xSketch3dNode>& sketchNode, bool visible,
                                                 const ZObRef<ZPxDesignView>& view);
/// From every view of the node's document.
void RemoveVisibilityModifier(const ZObRef<WNxNode>& node);
void RemoveVisibilityModifier(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view, const ZObRef<WNxNode>& node);
/// The same, in a part only.
void RemoveDVModifier(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view, const ZObRef<WNxNode>& node);
/// In the active view of an assembly, the override of the node of this identifier in the occurrence that `path` leads
/// to, below `instance`, shows or hides it. False when there is no such override.
bool ChangeOccDVNodeVisibilityState(ZPxSceneDoc* doc, const ZObRef<WNxComponentInstance>& instance,
                                    const WNxPassiveOccPath& path, uint32_t nodeId, bool visible);
/// Takes every such override away.
void RemoveAssociatedDVAttributes(ZPxSceneDoc* doc, const ZObRef<WNxComponentInstance>& instance,
                                  const WNxPassiveOccPath& path, uint32_t nodeId);
/// Tells the body's design unit that the body was shown or hidden.
void NotifyBodyVisibilityChange(const ZObRef<WNxBody>& body);

// Colours of a part's views. A colour is the name of a rendering style of the document; where a view may be null, the
// active one is meant.

/// In place of the part's colour in the view; an empty name only takes it away, and gives null. The bodies that follow
/// the part take the new colour.
ZObRef<KQxDVOccColorModifier> SetPartColor(ZPxSceneDoc* doc, std::u16string_view color, bool followsMaterial,
                                           const ZObRef<ZPxDesignView>& view);
/// The style that the active view gives the part; null when it gives none.
ZObRef<ZPxRenderingStyle> GetPartRenderingStyle(ZPxSceneDoc* doc);
/// The name of that style; empty when there is none.
std::u16string GetPartColor(ZPxSceneDoc* doc);
/// Whether the active view of the user's gives the part a colour that does not follow its material.
bool PartHasAppearanceOverride(ZPxSceneDoc* doc);
/// Whether the view colours the part as a whole, and with what.
bool IsPartColored(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view, std::u16string& color);
void RemovePartColorModifier(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view);
/// From every view.
void RemovePartColorModifier(ZPxSceneDoc* doc);
/// Gives the bodies that follow the part this colour: in the view, or with `allDesignViews` also in every other view
/// that does not colour the part itself. Surface bodies keep theirs.
void UpdateBodyColorIfAsPart(ZPxSceneDoc* doc, std::u16string_view color, bool allDesignViews,
                             const ZObRef<ZPxDesignView>& view);
/// Views whose part colour follows the material take the material's new style.
void UpdatePartColorIfAsMaterial(ZPxSceneDoc* doc, const ZObRef<ZPxRenderingStyle>& style);
/// Colours the body in the view, which may not be null. An empty name gives it the part's colour, and it then follows
/// the part. True when an override was removed or made; `created` is the new one, or null.
bool SetBodyColor(ZPxSceneDoc* doc, const ZObRef<WNxBody>& body, std::u16string_view color,
                  const ZObRef<ZPxDesignView>& view, ZObRef<KQxDVNodeColorModifier>& created);
/// The body's colour in the active view, else that of its scene node; `followsPart` when it is the part's.
ZObRef<ZPxRenderingStyle> GetBodyColor(ZPxSceneDoc* doc, const ZObRef<WNxBody>& body, bool& followsPart);
/// The colour name that gives a mesh feature's bodies the feature's own colour.
inline constexpr std::u16string_view kAsMeshFeatureColor = u"As Feature";
/// As `SetBodyColor`, for the bodies of a mesh feature shown under a mesh folder; `kAsMeshFeatureColor` gives them
/// the feature's own colour. False without the feature's node or its folder's.
bool SetMeshFeatureColor(ZPxSceneDoc* doc, const ZObRef<WNxMeshFeature>& feature, std::u16string_view color,
                         const ZObRef<ZPxDesignView>& view, ZObRef<KQxDVBodiesColorModifier>& created);
/// The colour that the active view gives the bodies of a mesh feature, with whether it follows the part's colour
/// and whether it is the feature's own ("As Feature"); null, following the part, when the view gives none.
ZObRef<ZPxRenderingStyle> GetMeshFeatureColor(ZPxSceneDoc* doc, const ZObRef<WNxMeshFeature>& feature,
                                              bool& followsPart, bool& asFeature);
/// A style of the collection that looks like `source`, made when there is none. A name that ends in a dot and a number
/// is tried without them, and a new style takes the first free number.
ZObRef<ZPxRenderingStyle> ImportRenderingStyle(const ZObRef<ZPxStylesCollection>& target,
                                               const ZObRef<ZPxRenderingStyle>& source);
/// Null unless the selection ends at a body node.
ZObRef<WNxBody> GetBodyFromBodySel(const VYxBodySelection* selection);

// Exceptions to a view's rules for whole kinds of work geometry (categories as in `KQxDVGlobalWorkGeomVisModifier`).

/// Spares the place from every rule of the category in the view; false when the view has none.
bool AddWorkGeomVisExceptionPath(uint32_t category, const ZObRef<ZPxDesignView>& view, const GJxScenePath& path,
                                 bool unused);
void SetWorkGeomVisExceptionPath(uint32_t category, const ZObRef<ZPxDesignView>& view, const GJxScenePath& path);
/// Those that start where `root` starts; with a null root, all.
void ClearWorkGeomVisExceptionPathWithRootPath(uint32_t category, const ZObRef<ZPxDesignView>& view,
                                               const GJxScenePath* root);
void ClearWorkGeomVisExceptionPath(uint32_t category, const ZObRef<ZPxDesignView>& view);
/// Spares the children of the path's last node that are of this type: below an assembly only those marked as new,
/// whose mark it clears; below a part all, and the path itself when it is longer than one node.
void SetWorkGeomVisExceptionPathWithChildren(uint32_t category, const ZObRef<ZPxDesignView>& view,
                                             const GJxScenePath& path, GJxSceneNode::ENodeType type);
/// Shows or hides the origin's work planes, axes and points on the scene root; true when any changed.
bool ChangeOriginWorkGeometryGlobalObjectVisibility(ZPxSceneDoc* doc, bool visible);
bool RemoveOriginWorkGeometryGlobalVisibilityOverride(ZPxSceneDoc* doc);
bool RestoreOriginWorkGeometryGlobalVisibilityOverride(ZPxSceneDoc* doc);

// Design views on instances of components, and in the surface-repair environment.

/// Puts the view's visibility, colour and background overrides on the instance's attribute stack, so that a copy of
/// the document's component shows as the view shows it.
void ApplyDesignView(const ZObRef<GJxInstanceNode>& instance, ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view);
/// The path under which the view's attributes are kept for a picked place; false for a path that is not valid.
bool MakeDVAttributePath(const GJxScenePath& path, GJxScenePath& attributePath);
/// While the repair environment shows surrogates of bodies and 3-D sketches, the surrogate follows the node's
/// visibility and colour, and the body itself stays hidden; otherwise a body is shown again.
void SynchNodeVisibilityInRE(const ZObRef<GJxSceneNode>& node, bool visible);
/// From a path through the surrogate part to the path of the original node.
void AdjustScenePathInRE(GJxScenePath& path);
/// Gives the body's surrogate the colour that the active view gives the body on the path.
void SynchBodyColorInRE(const ZObRef<GJxSceneNode>& bodyNode, ZPxSceneDoc* doc, GJxScenePath path);
/// From the root of the window's scene down to the component being edited in it; empty without a window.
GJxScenePath GetEditContextScenePath(ZPxSceneDoc* window);

}  // namespace KQxDesignViewUtil

/// While the node's document is in an editing environment, shows or hides a sketch or work-feature node on the
/// occurrence that the window of the edit shows, as well. What the edit shows itself is left to it: the sketch under
/// edit, and the work features below what it edits.
void SetSketchNodeVisibleInActiveContext(const ZObRef<GJxSceneNode>& node, bool visible);
