#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Utility/CObject.h"
#include "host/Utility/HBxResult.h"

class GJxScenePath;
class GJxSelection;
class KQxComponentNode;
class QFxName;
class VYxPartNode;
class WNxBody;
class WNxBrepId;
class WNxComponent;
class WNxDirectedConstraint;
class WNxFragment;
class WNxGeometry3;
class WNxMatchedEdge;
class WNxMatchedFace;
class WNxMatchedVertex;
class WNxNode;
class WNxPart;
class WNxSketch;
class ZPxSceneDoc;

/// What commands ask of a model while they put a request together. What is missing or does not apply gives false, null
/// or `QFxBodyManager::kNoBodyId`, without a message. Where several bodies would do, the lowest identifier wins.
// TODO(OZxFlatPattern): `IsSheetMetalDocument`, `SheetMetalCreateOK` and `SheetMetalEditOK` keep features out of a flat
// pattern, in which every solid body is available.
// TODO(GJxTextureTypePrimAttr): `GetBodyTextureTypePrimAttr` finds that of the first body.
class KQxRequestUtil {
 public:
  using Part = const ZObRef<WNxPart>&;
  using Component = const ZObRef<WNxComponent>&;
  using ComponentNode = const ZObRef<KQxComponentNode>&;

  // Bodies: KQxRequestUtilBodies.cpp. A solid is available to a new feature when it has one before the roll point.

  static bool DoBodiesExist(Component component);
  /// Whether any body that has a shape, and is not rolled away, passes the test.
  static bool GetAvailableBodyEx(Part part, const std::function<bool(const ZObRef<WNxBody>&)>& test);
  static ZObRefVect<WNxBody> GetAvailableSolidBodies(Part part, const ZObRefVect<WNxBody>& candidates);
  struct SolidCounts {
    uint32_t total = 0;
    /// In the window in which the part is edited.
    uint32_t visible = 0;
  };
  static SolidCounts GetAvailableSolidCounts(Part part);
  /// Also true for a part without any. While the part is rolled back, the one solid must be visible.
  static bool IsOnlyOneSolid(Component component);
  /// Whether a new feature would make the first solid of a part.
  static bool IsBaseFeature(Component component);
  /// Whether another feature than this one is the body's first. True without a part.
  static bool BodyHasFeaturesBeforeThisFeature(Part part, uint32_t bodyId, uint32_t featureNodeId);

  /// Whether a part that is rolled back is searched as it is shown.
  enum class Roll : bool { kAsShown, kIgnored };
  static uint32_t GetBodyIdForFace(const ZObRef<WNxBrepId>& id, const QFxName& name, ComponentNode node,
                                   Roll roll = Roll::kAsShown);
  static uint32_t GetBodyIdForEdge(const ZObRef<WNxBrepId>& id, const QFxName& name, ComponentNode node);
  static uint32_t GetBodyIdForVertex(const ZObRef<WNxBrepId>& id, const QFxName& name, ComponentNode node);
  static uint32_t GetBodyIdForFace(const ZObRef<WNxMatchedFace>& face, ComponentNode node);
  static uint32_t GetBodyIdForEdge(const ZObRef<WNxMatchedEdge>& edge, ComponentNode node);
  static uint32_t GetBodyIdForVertex(const ZObRef<WNxMatchedVertex>& vertex, ComponentNode node);

  /// The entity, or its pieces, in the first of the node's bodies that has any.
  static std::vector<OQxFACE> GetPreviewFacesFromAnyBody(const ZObRef<WNxMatchedFace>& face, ComponentNode node);
  static std::vector<OQxEDGE> GetPreviewEdgesFromAnyBody(const ZObRef<WNxMatchedEdge>& edge, ComponentNode node);
  static std::vector<OQxVERTEX> GetPreviewVerticesFromAnyBody(const ZObRef<WNxMatchedVertex>& vertex,
                                                              ComponentNode node);

  // Documents: KQxRequestUtilDocuments.cpp.

  /// Succeeds without either document.
  static HBxResult CopyDocumentSettings(const ZPxSceneDoc* source, ZPxSceneDoc* target);
  /// Appends the documents that an assembly places.
  static void GetAllDependents(const ZPxSceneDoc* doc, std::vector<ZPxSceneDoc*>& documents);
  /// Rolls a part back to a feature, or ends the roll of a part or an assembly.
  enum class Rollback : bool { kSet, kClear };
  static void ExecuteRollback(Component component, const ZObRef<WNxNode>& feature, ZPxSceneDoc* doc, Rollback what);
  enum class Quantity : bool { kAngle, kLength };
  static bool IsValueValid(const ZPxSceneDoc* doc, std::u16string_view expression, Quantity quantity);

  using NamedValues = std::vector<std::pair<std::u16string, std::u16string>>;
  /// Appends the new list with "N/C" for each value that has not changed. The two must be equally long.
  static bool QMTDataDelta(const NamedValues& before, const NamedValues& after, NamedValues& delta);

  // From a selection to new geometry of a component that follows it: KQxRequestUtilGeometry.cpp. The selection must lie
  // in the component, or in one of its occurrences.

  using Geometry = ZObRef<WNxGeometry3>;
  static ZObRef<WNxSketch> GetSketchFromSelection(const GJxSelection* selection);
  static Geometry MakeGeometryFromSketchPointSelection(const GJxSelection* selection, Component component);
  static Geometry MakeGeometryFromSketchMidPointSelection(const GJxSelection* selection, Component component);
  /// The centre.
  static Geometry MakeGeometryFromSketchEllipseSelection(const GJxSelection* selection, Component component);
  static Geometry MakeGeometryFromSketch3dPointSelection(const GJxSelection* selection, Component component);
  static Geometry MakeGeometryFromVertexSelection(const GJxSelection* selection, Component component);
  static Geometry MakeGeometryFromWorkpointSelection(const GJxSelection* selection, Component component);
  // The point that an origin pick has snapped to. The geometry goes into `fragment` when that is given, else into the
  // component's.
  /// The point of the edge at the pick point.
  static Geometry MakeGeometryFromOriginEdgeSelection(const GJxSelection* selection, Component component,
                                                      const ZObRef<WNxFragment>& fragment = nullptr);
  /// With `wholeFace`, the face itself. Else on a flat face the point of the edge at the pick point, or the centre of
  /// the face or of a slot in it; the centre of a sphere or a torus; one of the cone points of a cylinder or a cone, or
  /// else the point of the edge at the pick point, as on a spline face.
  static Geometry MakeGeometryFromOriginFaceSelection(const GJxSelection* selection, Component component,
                                                      bool wholeFace, const ZObRef<WNxFragment>& fragment = nullptr);

  // And back, for geometry of a part: KQxRequestUtilSelections.cpp. `path` leads to the part's node.

  using Selection = SmartPtr<GJxSelection>;
  using Definition = const ZObRef<WNxDirectedConstraint>&;
  using PartNode = const ZObRef<VYxPartNode>&;
  /// The constraint that defines the geometry.
  static ZObRef<WNxDirectedConstraint> GetDependency(const ZObRef<WNxGeometry3>& geometry);
  /// Of what the geometry was made from, by one of the functions below.
  static Selection MakeReferenceSelection(const Geometry& geometry, PartNode node, const GJxScenePath& path);
  static Selection MakeSelectionFromFaceId(Definition id, PartNode node, const GJxScenePath& path);
  static Selection MakeSelectionFromEdgeId(Definition id, PartNode node, const GJxScenePath& path);
  static Selection MakeSelectionFromVertexId(Definition id, PartNode node, const GJxScenePath& path);
  /// A point on a straight edge gives the nearest of its ends and its middle.
  static Selection MakeSelectionFromPointId(Definition id, PartNode node, const GJxScenePath& path);
  static Selection MakeSelectionFromSketchConstraint(Definition copy, const GJxScenePath& path);
  static Selection MakeSelectionFromWorkGeometryConstraint(Definition copy, const GJxScenePath& path);
};
