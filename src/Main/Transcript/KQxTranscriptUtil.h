#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Geometry/OgmGeomId.h"
#include "host/Utility/CObject.h"
#include "host/Utility/HBxResult.h"

class GJxSceneNode;
class GJxScenePath;
class GJxSelection;
class KQxComponentNode;
class KQxLinePropertiesData;
class KQxTranscriptDataExchange;
class NZxLayerStyle;
class NZxPathedObject;
class OgmCurve3d;
class OgmMatrix3d;
class OgmPlane;
class OQxBODY;
class OQxENTITY;
class OQxMeshData;
class QLxAbsPath;
class VYxBodyNode;
class WNxAssembly;
class WNxBody;
class WNxBodyModifyingFeature;
class WNxComponent;
class WNxComponentInstance;
class WNxGeometry3;
class WNxMeshBody;
class WNxMeshObjectId;
class WNxOccurrencePath;
class WNxPart;
class WNxPlanarSketch;
class WNxSketch3d;
class WNxSketchOccGeom;
class ZPxSceneDoc;
struct BBox;
struct HBxGUID;
struct KQxScriptedSelection;
struct OgmVector3d;
struct WNxInterfaceId;

using ShapeEntityIdVector = std::vector<OgmGeomId>;

/// Writes composite values into the record of a request, and reads them back. A number `n` is appended to the keys, so
/// that a record can hold several values of a kind. Unless said otherwise, a failed read leaves its value as it was.
class KQxTranscriptUtil {
 public:
  using Line = std::u16string;
  using Key = std::u16string_view;

  static std::u16string AppendInt(Key base, int32_t n) { return HBxFormat(u"{}{}", base, n); }

  // Plain values: KQxTranscriptUtilValues.cpp.

  /// What is read is the identifier that the replay has put in the place of the recorded one.
  static HBxResult PutGUID(Line& line, int32_t n, const HBxGUID& guid);
  static HBxResult GetGUID(const Line& line, int32_t n, HBxGUID& guid);
  static HBxResult PutInterfaceId(Line& line, int32_t n, const WNxInterfaceId& id);
  static HBxResult GetInterfaceId(const Line& line, int32_t n, WNxInterfaceId& id);

  /// An empty box comes back as the origin. Without both its keys the box stays as it is; a corner that cannot be read
  /// is the origin.
  static HBxResult PutBBox(Line& line, const BBox& box);
  static HBxResult GetBBox(const Line& line, BBox& box);

  /// Only a point and the normal are kept, to 14 digits.
  static HBxResult PutOgmPlane(Line& line, Key key, const OgmPlane& plane);
  static HBxResult GetOgmPlane(const Line& line, Key key, OgmPlane& plane);
  static HBxResult PutOgmVector3d(Line& line, Key key, const OgmVector3d& vector);
  static HBxResult GetOgmVector3d(const Line& line, Key key, OgmVector3d& vector);
  /// Six decimals are kept. The key may be absent.
  static HBxResult ScriptMatrix3d(Line& line, Key key, const OgmMatrix3d& matrix);
  static HBxResult InitTF_Matrix3d(const Line& line, Key key, OgmMatrix3d& matrix);

  /// Null writes nothing. Reading gives null for such a record, and on failure.
  static HBxResult PutLineProperties(Line& line, const KQxLinePropertiesData* properties);
  static HBxResult GetLineProperties(const Line& line, std::unique_ptr<KQxLinePropertiesData>& properties);

  /// By its name; a name that the document lacks reads as null.
  static HBxResult PutLayerStyle(Line& line, Key key, ZObRef<NZxLayerStyle> layer);
  static HBxResult GetLayerStyle(Line line, Key key, ZObRef<NZxLayerStyle>& layer, ZPxSceneDoc* doc);
  static HBxResult Transcript(KQxTranscriptDataExchange& exchange, Key key, ZObRef<NZxLayerStyle>& layer,
                              bool required = true);

  /// A list with a comma after every entry, or with none, is appended to `list`; any other replaces it.
  static HBxResult GetUint32List(const Line& line, Key key, std::vector<uint32_t>& list);

  // Meshes and picks on them: KQxTranscriptUtilMeshData.cpp.

  /// Without both its keys the mesh stays as it is.
  static HBxResult PutMeshData(Line& line, const OQxMeshData& mesh);
  static HBxResult GetMeshData(const Line& line, OQxMeshData& mesh);

  /// All keys are required. The box is set even when reading fails.
  static HBxResult PutMeshFaceParam(Line& line, const std::vector<uint32_t>& facets, const OgmPoint3d& sphereCenter,
                                    double sphereRadius, const BBox& box);
  static HBxResult GetMeshFaceParam(const Line& line, std::vector<uint32_t>& facets, OgmPoint3d& sphereCenter,
                                    double& sphereRadius, BBox& box);

  /// Nothing is written without facets, and every key is optional.
  static HBxResult PutMeshEdgeParam(Line& line, const std::vector<uint32_t>& facets, const OgmPoint3d& hitPoint,
                                    double fitTolerance);
  static HBxResult GetMeshEdgeParam(const Line& line, std::vector<uint32_t>& facets, OgmPoint3d& hitPoint,
                                    double& fitTolerance);
  /// The curve of the edge fitted again to the facets of a mesh edge that was read; null without a body or an edge.
  static std::unique_ptr<OgmCurve3d> MakeMeshEdgeCurve(const ZObRef<WNxMeshBody>& body,
                                                       const std::vector<uint32_t>& facets, const OgmPoint3d& hitPoint,
                                                       double fitTolerance);

  /// Every key is optional.
  static HBxResult PutMeshFaceData(Line& line, const ZObRef<WNxMeshBody>& body, const std::vector<uint32_t>& facets,
                                   const OgmPoint3d& sphereCenter, double sphereRadius, const BBox& box, int32_t n);
  static HBxResult GetMeshFaceData(const Line& line, ZObRef<WNxMeshBody>& body, std::vector<uint32_t>& facets,
                                   OgmPoint3d& sphereCenter, double& sphereRadius, BBox& box, int32_t n);

  // Paths: KQxTranscriptUtilPaths.cpp.

  /// Whether each key takes a number of its own, so that `n` is left at the next free one.
  enum class Advance : bool { kNo, kYes };

  /// Reading appends to the path.
  static HBxResult PutOccurrencePath(Line& line, int32_t& n, const WNxOccurrencePath& path, Advance advance);
  static HBxResult GetOccurrencePath(const Line& line, int32_t& n, WNxOccurrencePath& path, Advance advance);

  /// Only the occurrence is kept. It reads back as the path down to its component, or else as the root of `doc`.
  static HBxResult PutScenePath(Line& line, int32_t& n, const GJxScenePath& path, Advance advance);
  static HBxResult PutScenePath(Line& line, int32_t& n, const GJxSelection& selection, Advance advance);
  static HBxResult GetScenePath(const Line& line, int32_t& n, ZPxSceneDoc* doc, GJxScenePath& path, Advance advance);

  static HBxResult PutComponentRef(Line& line, int32_t n, const ZObRef<WNxComponent>& component);
  static HBxResult PutComponentRef(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetComponentRef(const Line& line, int32_t n, ZObRef<WNxComponent>& component);

  /// An occurrence under keys of the caller's choice. `part` is set unless it is the active document itself.
  static HBxResult PutPath(Line& line, Key keyBase, Key countKey, const GJxScenePath& path);
  static HBxResult GetPathAndPart(const Line& line, Key keyBase, Key countKey, GJxScenePath& path,
                                  ZObRef<WNxPart>& part);

  /// Absent keys read as null geometry, and as no elements to append.
  static HBxResult PutSketchOccGeom(Line& line, Key key, const WNxSketchOccGeom& geometry);
  static HBxResult GetSketchOccGeom(const Line& line, Key key, WNxSketchOccGeom& geometry);
  static HBxResult PutSketchOccGeomVect(Line& line, Key key, const std::vector<WNxSketchOccGeom>& geometries);
  static HBxResult GetSketchOccGeomVect(const Line& line, Key key, std::vector<WNxSketchOccGeom>& geometries);

  // Selections: KQxTranscriptUtilSelections.cpp. What they are made of is in KQxScriptedSelection.h.

  enum class ESelectionType : int32_t;

  /// For a selection in a part: its occurrence is not kept. It must not be null.
  static HBxResult ScriptSelection(Line& line, SmartPtr<GJxSelection> selection, int32_t n,
                                   const ShapeEntityIdVector& entityIds);
  static HBxResult InitFTSelection(ZPxSceneDoc* doc, const Line& line, SmartPtr<GJxSelection>& selection, int32_t n);
  /// For a selection anywhere in an assembly or a part, or for none.
  static HBxResult ScriptAssemblySelection(Line& line, SmartPtr<GJxSelection> selection, int32_t n,
                                           const ShapeEntityIdVector& entityIds);
  static HBxResult InitAssemblyFTSelection(ZPxSceneDoc* doc, const Line& line, SmartPtr<GJxSelection>& selection,
                                           int32_t n);
  /// Appends the identifier of the face or edge that the selection is on, if any. A request that changes that entity
  /// asks before it runs; any other can use the two short forms.
  static HBxResult ShapeIdsFromSelection(SmartPtr<GJxSelection> selection, ShapeEntityIdVector& entityIds);
  static HBxResult ScriptSelection(Line& line, SmartPtr<GJxSelection> selection, int32_t n);
  static HBxResult ScriptAssemblySelection(Line& line, SmartPtr<GJxSelection> selection, int32_t n);

  // Their parts: KQxTranscriptUtilSelectionParts.cpp. A writer fails for a selection that has no such part.

  /// The class must be exactly one that has a kind. The kind is read even when it is then refused.
  static HBxResult PutSelectionType(Line& line, int32_t n, const std::type_info& selectionClass, ESelectionType& type);
  static HBxResult GetSelectionType(const Line& line, int32_t n, ESelectionType& type);
  static HBxResult PutIntersectionPoint(Line& line, int32_t& n, const GJxSelection& selection, Advance advance);
  static HBxResult GetIntersectionPoint(const Line& line, int32_t& n, OgmPoint3d& point, Advance advance);
  static HBxResult PutShapeEntities(Line& line, int32_t n, const ShapeEntityIdVector& entityIds);
  static HBxResult GetShapeEntities(const Line& line, int32_t n, ShapeEntityIdVector& entityIds);
  static HBxResult PutWorkGeometry(Line& line, int32_t n, ESelectionType type, const GJxSelection& selection);
  static HBxResult GetWorkGeometry(const Line& line, int32_t n, ESelectionType type, ZObRef<WNxGeometry3>& geometry,
                                   ZObRef<GJxSceneNode>& node);
  /// What is no direction writes false.
  static HBxResult PutVectorDirection(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetVectorDirection(const Line& line, int32_t n, bool& flipped);
  static HBxResult PutVertexFlag(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetVertexFlag(const Line& line, int32_t n, KQxScriptedSelection& parts);
  static HBxResult PutSketchGeomRef(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetSketchGeomRef(const Line& line, int32_t n, WNxSketchOccGeom& geometry);
  static HBxResult PutSketch3GeomRef(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetSketch3GeomRef(const Line& line, int32_t n, ZObRef<WNxGeometry3>& geometry);
  static HBxResult PutPlanarSketch(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetPlanarSketch(const Line& line, int32_t n, ZObRef<WNxPlanarSketch>& sketch);
  static HBxResult PutSketch3d(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetSketch3d(const Line& line, int32_t n, ZObRef<WNxSketch3d>& sketch);
  /// Read as the node that shows the system, or the scan; null when there is none.
  static HBxResult PutUCS(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetUCS(const Line& line, int32_t n, ZObRef<GJxSceneNode>& node);
  static HBxResult PutPointCloud(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetPointCloud(const Line& line, int32_t n, ZObRef<GJxSceneNode>& node);
  /// The points of a joint or of an origin, in the selection's own space; a point that was not set reads as none.
  static HBxResult PutJointOriginPoint(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetJointOriginPoint(const Line& line, int32_t n, std::optional<OgmPoint3d>& point);
  static HBxResult PutJointAxisPoint(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetJointAxisPoint(const Line& line, int32_t n, std::optional<OgmPoint3d>& point);
  /// The low half of the flags of the joint's origin. A record without them reads as 0.
  static HBxResult PutJointFlag(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetJointFlag(const Line& line, int32_t n, uint32_t& flags);
  static HBxResult PutOriginPoint(Line& line, int32_t n, const GJxSelection& selection);
  static HBxResult GetOriginPoint(const Line& line, int32_t n, std::optional<OgmPoint3d>& point);
  /// An entity of an underlay, by its path in the drawing. Reading gives the underlay's node, or null.
  static HBxResult PutPlwnGeometry(Line& line, int32_t n, ESelectionType type, const GJxSelection& selection);
  static HBxResult GetPlwnGeometry(const Line& line, int32_t n, ZObRef<GJxSceneNode>& node,
                                   KQxScriptedSelection& parts);
  /// Writes nothing unless the selection's path ends at a body.
  static HBxResult PutBodyNode(Line& line, int32_t n, const GJxSelection& selection);
  /// Appends the way to the body or the work feature that the record names, or else to the part's first solid.
  static HBxResult GetPartScenePath(const Line& line, int32_t n, ZPxSceneDoc* doc, GJxScenePath& path);

  // Making them again: KQxScriptedSelection.cpp.

  /// Succeeds without a selection for a coordinate system or a point cloud whose node the path does not end at.
  static HBxResult CreateSelection(const KQxScriptedSelection& parts, SmartPtr<GJxSelection>& selection);
  /// What was read of a joint or an origin, given to the selection made of the rest. Each fails for a selection that
  /// has no such origin.
  static HBxResult SetJointOrigin(GJxSelection& selection, const OgmPoint3d& point);
  static HBxResult SetJointAxisPoint(GJxSelection& selection, const OgmPoint3d& point);
  static HBxResult AddJointFlags(GJxSelection& selection, uint32_t flags);
  static HBxResult SetOriginPoint(GJxSelection& selection, const OgmPoint3d& point);
  /// An axis vector on the edge of that identifier among the bodies of the instance, seen along `path`. Fails, making
  /// nothing, when the edge is not found there.
  static HBxResult CreateEdgeAxisVectorSelectionFromEntityId(const ZObRef<WNxComponentInstance>& instance,
                                                             const OgmGeomId& id, const GJxScenePath& path,
                                                             const OgmPoint3d& point, bool flipped,
                                                             SmartPtr<GJxSelection>& result);
  /// The shapes of the component as the occurrence shows them, cut by the assembly's features, and then its own.
  static std::vector<OQxBODY> GetBodies(const ZObRef<KQxComponentNode>& component, const GJxScenePath& path);
  /// The node that shows one of those, or null.
  static ZObRef<VYxBodyNode> FindBodyNode(const OQxENTITY& entity, const ZObRef<KQxComponentNode>& component,
                                          const GJxScenePath& path);

  // Picks on meshes: KQxTranscriptUtilMeshSelections.cpp, with the records of their kinds in KQxMeshSelParams.h.

  struct MeshSelParam;
  struct MeshBodyNodeSelParam;
  struct MeshEdgeSelBaseParam;
  struct MeshVertexSelBaseParam;
  struct MeshFaceSelBaseParam;
  struct MeshVectorSelBaseParam;
  struct MeshFaceSelParam;
  struct MeshFaceNormalSelParam;
  struct MeshEdgeSelParam;
  struct MeshAxisSelParam;
  struct MeshEdgeCenterPointSelParam;
  struct MeshEdgeAxisVectorSelParam;
  struct MeshAxisVectorSelParam;
  struct MeshEdgeVectorSelParam;
  struct MeshVertexSelParam;
  struct MeshEdgeMidpointSelParam;
  struct MeshCenterPointSelParam;
  struct MeshEdgeCircleAxisSelParam;
  struct JointMeshFaceSelParam;
  struct JointMeshEdgeSelParam;
  /// Null for a kind that is no pick on a mesh.
  static std::unique_ptr<MeshSelParam> CreateMeshSelParam(ESelectionType type);
  static HBxResult PutMeshSelParams(Line& line, int32_t n, ESelectionType type, const GJxSelection& selection);
  /// The mesh id that gives the geometry of operand n of the request's "ExistingConstraint"; null without one.
  static ZObRef<WNxMeshObjectId> GetExistingConstraintMeshObject(const Line& line, int32_t n);
  /// `param` has been given the path and the pick point.
  static HBxResult CreateMeshSelection(const Line& line, int32_t n, MeshSelParam* param,
                                       SmartPtr<GJxSelection>& selection);

  // Pathed objects: KQxTranscriptUtilPathedObjects.cpp.

  /// An entity is written against `body`; without one, against the body that holds it, and it fails if none does.
  /// `entityId` is its identifier if that was taken earlier.
  static HBxResult ScriptPathedObject(Line& line, Key prefix, int32_t n, const NZxPathedObject& object,
                                      const ZObRef<WNxBody>& body = {}, const OgmGeomId* entityId = nullptr);
  /// `fallbackBody` is searched when the record names no body.
  static HBxResult InitPathedObjectFromTranscript(const Line& line, Key prefix, int32_t n, NZxPathedObject& object,
                                                  const OQxBODY* fallbackBody = nullptr);
  /// Writes the object as seen from `assembly`, against the body that `feature` works on.
  static HBxResult ScriptPathedObjectHelper(Line& line, Key prefix, int32_t n, const ZObRef<WNxAssembly>& assembly,
                                            const NZxPathedObject& object,
                                            const ZObRef<WNxBodyModifyingFeature>& feature,
                                            const OgmGeomId* entityId = nullptr);
  /// With the node of a part, the entity must be shown there, and the body of a surrogate is taken.
  static HBxResult GetBodyForScriptingPathedObject(const NZxPathedObject& object, const ZObRef<WNxComponent>& component,
                                                   ZObRef<WNxBody>& body,
                                                   const ZObRef<KQxComponentNode>& surrogatesOf = {});
  /// The body, in the part of the occurrence, that the entity lies in or was cut from; null when there is none.
  static ZObRef<WNxBody> GetLeafBody(const OQxENTITY& entity, const WNxOccurrencePath& path);

  /// Browser paths: KQxTranscriptUtilBrowserPaths.cpp. A path is written as its document and the texts of its entries;
  /// one that can no longer be followed is left as far as it was.
  struct ScriptAbsPath {
    static HBxResult ScriptQLxAbsPath(Line& line, Key key, const QLxAbsPath& path);
    static HBxResult InitQLxAbsPathFromTranscript(const Line& line, Key key, QLxAbsPath& path);
    /// Under the key with the numbers from 0, of which there may be none.
    static HBxResult ScriptQLxAbsPaths(Line& line, Key key, const std::vector<QLxAbsPath>& paths);
    static HBxResult InitQLxAbsPathsFromTranscript(const Line& line, Key key, std::vector<QLxAbsPath>& paths);

    /// The same as steps for the `With` of a record's writer or reader.
    static auto Writing(Key key, const QLxAbsPath& path) {
      return [key, &path](Line& line) { return ScriptQLxAbsPath(line, key, path); };
    }
    static auto Writing(Key key, const std::vector<QLxAbsPath>& paths) {
      return [key, &paths](Line& line) { return ScriptQLxAbsPaths(line, key, paths); };
    }
    static auto Reading(Key key, QLxAbsPath& path) {
      return [key, &path](const Line& line) { return InitQLxAbsPathFromTranscript(line, key, path); };
    }
    static auto Reading(Key key, std::vector<QLxAbsPath>& paths) {
      return [key, &paths](const Line& line) { return InitQLxAbsPathsFromTranscript(line, key, paths); };
    }
  };

 private:
  static HBxResult PutBoxCorners(Line& line, Key suffix, const BBox& box);
  static HBxResult GetBoxCorners(const Line& line, Key suffix, BBox& box);
  static bool HasBoxCorners(const Line& line, Key suffix);
};
