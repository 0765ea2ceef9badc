#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Geometry/OgmPoint3d.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Utility/CObject.h"

class GJxDisplayListItem;
class GJxScenePath;
class GJxSelection;
class KQxComponentNode;
class KQxPlwnEntityNode;
class OgmCurve3d;
class NZxPathedObject;
class QFxEdgeMatch;
class QFxFaceMatch;
class VYxBodyNode;
class VYxEdgeMidpointSelection;
class VYxEdgeSelection;
class VYxPartNode;
class VYxVertexSelection;
class WNxBrepId;
class WNxComponent;
class WNxDirectedConstraint;
class WNxFragment;
class WNxGeometry2;
class WNxGeometry3;
class WNxMatchingManager;
class WNxMeshBody;
class WNxMeshEdgeLineId;
class WNxOccurrencePath;
class WNxPlane;
class WNxPlwnUnderlayGeometryId;
class WNxPoint3;
class WNxVector3;
class ZPxSceneDoc;
class ZPxSelection;
class ZPxSelectionSet;

/// Between selections and the geometry of a document. None of it keeps state; what cannot be done gives false or null,
/// without a message, and leaves the outputs as they were. The sources are named by subject.
class KQxGeomUtil {
 public:
  using Selection = SmartPtr<GJxSelection>;

  /// How an angle constraint measures. `kReferenceVector` takes a third selection, about which the angle is measured.
  enum EAngleSolution : int32_t { kDirectedAngle = 0, kUndirectedAngle = 1, kReferenceVector = 2 };
  /// Which way a mate pushes its first operand. Commands keep it; nothing here reads it.
  enum MateDirection : int32_t { kNoMateDirection = 0, kMateAlongNormal = 1, kMateAgainstNormal = 2 };

  // Points of picked edges: KQxGeomUtilEdgePoints.cpp. Each result is new, or null.

  /// At half the length of a straight edge; null for any other.
  static SmartPtr<VYxEdgeMidpointSelection> MakeMidpointSelection(VYxEdgeSelection* edge);
  /// At the end of the edge nearer to its pick point, the start on a tie.
  static SmartPtr<VYxVertexSelection> MakeVertexSelection(VYxEdgeSelection* edge);

  // Editing work planes: KQxGeomUtilWorkPlanes.cpp.

  /// Whether a plane of a part lies at an offset from a healthy plane, or at an angle to one about a healthy line.
  static bool AreReferencesHealthyForPartWorkPlane(const ZObRef<WNxPlane>& plane);
  /// Whether a work plane has an offset or an angle that a handle in the view can drag.
  static bool IsWorkPlaneCanEditedInDMUI(const ZObRef<WNxPlane>& plane);

  /// One point that stands for what was picked, in the space of its part: a centre, a middle, a root or the pick point.
  /// False for a selection of another kind, or one whose geometry is gone; `point` is then as it was.
  static bool GetSelectedPosition(const ZPxSelection* selection, OgmPoint3d& point);

  // From a selection to new geometry that follows it: KQxGeomUtilGeometry.cpp.

  /// New geometry in the component's fragment, with the constraint that keeps it on what the selection picked. `path`
  /// leads from the component to the occurrence that the selection lies in. A block in a layout gives a plane or a
  /// direction by `layoutType` (0 to 3); callers without one pass -1.
  static ZObRef<WNxGeometry3> MakeGeometry(const ZObRef<WNxComponent>& component, Selection selection,
                                           const WNxOccurrencePath& path, int32_t layoutType = -1);

  // From geometry back to a selection of what it was made from: KQxGeomUtilSelections.cpp.

  /// The stored target of that entity, and what of it the geometry stands for.
  static bool MakeSelection(const ZObRef<WNxGeometry3>& geometry, ZPxSceneDoc* active, ZPxSceneDoc* owner,
                            NZxPathedObject& target, WNxAssyTypes::WNxAssyGeomTypeHint& hint);
  /// `path` leads from the top of the scene to the component that holds the geometry.
  static bool MakeSelection(const ZObRef<WNxFragment>& fragment, const ZObRef<WNxGeometry3>& geometry,
                            Selection& selection, const GJxScenePath& path);
  /// By the exact class of the constraint that computes the geometry.
  static bool MakeSelection(Selection& selection, const ZObRef<WNxGeometry3>& geometry,
                            const ZObRef<VYxPartNode>& partNode, const ZObRef<WNxComponent>& component,
                            const GJxScenePath& path, ZObRef<WNxDirectedConstraint> constraint);
  /// The nodes through which the geometry is seen, and the constraint that computes it (null when there is none).
  /// False for geometry of an occurrence that is suppressed or not resolved.
  static bool PrepareSelectionData(const ZObRef<WNxFragment>& fragment, const ZObRef<WNxGeometry3>& geometry,
                                   ZObRef<VYxPartNode>& partNode, ZObRef<KQxComponentNode>& componentNode,
                                   ZObRef<WNxComponent>& component, ZObRef<WNxDirectedConstraint>& constraint);
  /// From the top of the scene of `active` to the node of the component that holds the geometry.
  static bool GetScenePathToComponent(const ZObRef<WNxGeometry3>& geometry, ZPxSceneDoc* active, ZPxSceneDoc* owner,
                                      GJxScenePath& path);

  // Picks on underlays and meshes made again: KQxGeomUtilRebuilt.cpp.

  /// The node that shows the id's underlay, and the item of its entity there. False when the underlay or its node is
  /// gone, or the underlay shows no such entity.
  static bool GetPlwnUnderlayGeometryDisplayListItem(const ZObRef<WNxPlwnUnderlayGeometryId>& id,
                                                     ZObRef<KQxPlwnEntityNode>& node, ZObRef<GJxDisplayListItem>& item);
  /// A mesh edge selection of the curve on the node that shows the body, which ends the path as in a pick; null
  /// without body, curve or node.
  static Selection MakeMeshEdgeSelection(const ZObRef<WNxMeshBody>& body, const OgmCurve3d* curve,
                                         const GJxScenePath& path);
  /// Of the line that the id keeps, on its mesh body.
  static Selection MakeMeshEdgeSelection(const ZObRef<WNxMeshEdgeLineId>& id, const GJxScenePath& path);

  // Around those: KQxGeomUtilDerived.cpp.

  /// The selections of what a stored direction was taken from, added to `selections`: faces, edges, work features and
  /// lines of sketches. False when one of them is gone, or none is added.
  static bool MakeSelectionFromVector3(ZPxSceneDoc* doc, const ZObRef<WNxComponent>& component,
                                       const ZObRef<KQxComponentNode>& componentNode, const GJxScenePath& path,
                                       const ZObRef<WNxVector3>& vector, const ZObRef<WNxFragment>& fragment,
                                       SmartPtr<ZPxSelectionSet>& selections);
  /// Whether sketch geometry is driven from outside its sketch.
  static bool IsProjectedGeometry(const ZObRef<WNxGeometry2>& geometry);
  /// By edge, whether it runs along a chain of one.
  using EdgeDirections = std::unordered_map<OQxEDGE, bool, OQxCurrencyHash>;
  /// Whether the edge meets the next one of the chain with its end, or the one before with its start. True for an
  /// edge that is not in the chain.
  static bool IsEdgeDirectionSameAsEdgeChain(const std::vector<OQxEDGE>& chain, const EdgeDirections& directions,
                                             const OQxEDGE& edge);

  // Finding faces and edges by their names: KQxGeomUtilMatching.cpp.

  /// Body identifiers, with the shape that stands in for each.
  using OverrideBodies = std::set<std::pair<uint32_t, OQxBODY>>;
  /// The shape that the identifier's name is looked for in; with an entity, the one that holds it, if that is one of
  /// the body's. Null when the body is gone.
  static OQxBODY GetModelerBody(const ZObRef<WNxBrepId>& id, const OQxENTITY& entity = {});
  static void InitMatchingManager(const ZObRef<WNxBrepId>& id, WNxMatchingManager& manager,
                                  const OverrideBodies& overrides = {});
  /// Of several candidates, the first of the identifier's own body.
  static OQxEDGE GetValidEdgeThruBrepBody(const QFxEdgeMatch& match, const ZObRef<WNxBrepId>& id);
  static OQxFACE GetValidFaceThruBrepBody(const QFxFaceMatch& match, const ZObRef<WNxBrepId>& id);
  /// Of several candidates, those of the right body, then those on the entity that `point` was taken from, and then the
  /// one nearest to it. Null only when there is no candidate.
  static OQxEDGE GetBestEdgeFromCandidates(const QFxEdgeMatch& match, const ZObRef<WNxBrepId>& id,
                                           const ZObRef<WNxPoint3>& point, const OverrideBodies& overrides = {});
  static OQxFACE GetBestFaceFromCandidates(const QFxFaceMatch& match, const ZObRef<WNxBrepId>& id,
                                           const ZObRef<WNxPoint3>& point, const OverrideBodies& overrides = {});
  /// The edge or the face that a stored target names.
  static OQxEDGE GetEdgeFromNZxPathedObject(const NZxPathedObject& target);
  static OQxFACE GetFaceFromNZxPathedObject(const NZxPathedObject& target);

  // Rebuilding selections of faces and edges: KQxGeomUtilBrep.cpp.

  /// The node that shows the body of the identifier's entity. Without an entity, `partNode` is not used.
  static ZObRef<VYxBodyNode> GetBodyNode(const ZObRef<WNxBrepId>& id, const ZObRef<VYxPartNode>& partNode,
                                         const OQxENTITY& entity, const ZObRef<WNxComponent>& component);
  /// The selection that a pick on the face, edge or point of a body identifier makes. True without one where the
  /// entity is found but not shown.
  static bool MakeBrepSelection(Selection& selection, const ZObRef<VYxPartNode>& partNode,
                                const ZObRef<WNxComponent>& component, const GJxScenePath& path,
                                const ZObRef<WNxBrepId>& id);
};
