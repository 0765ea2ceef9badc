#pragma once

#include <set>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Utility/SmartPtr.h"

class GJxScenePath;
class IToSurfaceProjection;
class KQxGetVectorReq;
class WNxBody;
class WNxCurveToSurfaceProjection;
class WNxCurve3;
class WNxFragment;
class WNxGeometry3;
class WNxMatchedEdge;
class WNxMatchedFace;
class WNxPart;
class WNxPlanarSketch;
class WNxPlane;
class WNxPoint3;
class WNxSketch3d;
class WNxSketchToSurfaceProjection;
class WNxVector3;
class ZPxSelectionSet;

/// What a projection onto the surfaces of a part works with: the part and the 3-D sketch that receives it, the targets
/// (faces with their bodies, whole bodies, work planes), what is projected, the direction, and the targets that an
/// edited projection had already. The command, its preview and its requests share it.
class Sketch3dProjectData {
 public:
  Sketch3dProjectData(ZObRef<WNxPart> part, ZObRef<WNxSketch3d> sketch);
  Sketch3dProjectData(const Sketch3dProjectData&);
  Sketch3dProjectData& operator=(const Sketch3dProjectData&);
  virtual ~Sketch3dProjectData();

  /// Takes the face, body and work-plane selections of the set as the targets, in place of the earlier ones. A face
  /// whose body is also taken whole is dropped, so that the body is not projected onto face by face as well.
  void PrepareSurfaceData(const SmartPtr<ZPxSelectionSet>& selections);
  /// Adds to the set a selection of each target face, body and work plane, on the nodes that show them below `path`
  /// (which leads to the part's component node). A target that the scene does not show is left out.
  void CreateSelectionsFromSurfaceData(const SmartPtr<ZPxSelectionSet>& selections, GJxScenePath path) const;
  /// Reads what the edited projection was projected onto into the previous sets and, unless `onlyPrevious`, into the
  /// targets as well. A face that cannot be found any more goes into the missing faces instead.
  void PopulateSurfaceDataFromConstraint(bool onlyPrevious);

  const ZObRef<WNxPart>& GetContainingPart() const { return m_containingPart; }
  void SetContainingPart(ZObRef<WNxPart> part) { m_containingPart = part; }
  /// Null without a part.
  ZObRef<WNxFragment> GetFragment() const;
  const ZObRef<WNxSketch3d>& GetSketch3d() const { return m_sketch3d; }
  void SetSketch3d(ZObRef<WNxSketch3d> sketch) { m_sketch3d = sketch; }
  /// The 2-D sketch whose geometry is projected; null when there is none.
  const ZObRef<WNxPlanarSketch>& GetPlanarSketch() const { return m_planarSketch; }
  void SetPlanarSketch(ZObRef<WNxPlanarSketch> sketch) { m_planarSketch = sketch; }

  /// The target faces, and the body of each at the same index.
  std::vector<OQxFACE>& GetFaces() { return m_faces; }
  const std::vector<OQxFACE>& GetFaces() const { return m_faces; }
  void SetFaces(const std::vector<OQxFACE>& faces) { m_faces = faces; }
  ZObRefVect<WNxBody>& GetFaceBodies() { return m_faceBodies; }
  void SetFaceBodies(const ZObRefVect<WNxBody>& bodies) { m_faceBodies = bodies; }
  /// The bodies that are targets whole.
  ZObRefVect<WNxBody>& GetQuilts() { return m_quilts; }
  const ZObRefVect<WNxBody>& GetQuilts() const { return m_quilts; }
  void SetQuilts(const ZObRefVect<WNxBody>& bodies) { m_quilts = bodies; }
  ZObRefVect<WNxPlane>& GetWorkplanes() { return m_workplanes; }
  const ZObRefVect<WNxPlane>& GetWorkplanes() const { return m_workplanes; }
  void SetWorkplanes(const ZObRefVect<WNxPlane>& planes) { m_workplanes = planes; }

  /// What is projected: edges and vertices of the model with the body of each, and sketch geometry.
  std::vector<OQxEDGE>& GetEdges() { return m_edges; }
  void SetEdges(const std::vector<OQxEDGE>& edges) { m_edges = edges; }
  ZObRefVect<WNxBody>& GetEdgeBodies() { return m_edgeBodies; }
  void SetEdgeBodies(const ZObRefVect<WNxBody>& bodies) { m_edgeBodies = bodies; }
  std::vector<OQxVERTEX>& GetVertices() { return m_vertices; }
  void SetVertices(const std::vector<OQxVERTEX>& vertices) { m_vertices = vertices; }
  ZObRefVect<WNxBody>& GetVertexBodies() { return m_vertexBodies; }
  void SetVertexBodies(const ZObRefVect<WNxBody>& bodies) { m_vertexBodies = bodies; }
  std::vector<WNxSketchOccGeom>& Get2dSketchPoints() { return m_sketch2dPoints; }
  void Set2dSketchPoints(const std::vector<WNxSketchOccGeom>& points) { m_sketch2dPoints = points; }
  std::vector<WNxSketchOccGeom>& Get2dSketchCurves() { return m_sketch2dCurves; }
  void Set2dSketchCurves(const std::vector<WNxSketchOccGeom>& curves) { m_sketch2dCurves = curves; }
  ZObRefVect<WNxPoint3>& Get3dSketchPoints() { return m_sketch3dPoints; }
  void Set3dSketchPoints(const ZObRefVect<WNxPoint3>& points) { m_sketch3dPoints = points; }
  ZObRefVect<WNxCurve3>& Get3dSketchCurves() { return m_sketch3dCurves; }
  void Set3dSketchCurves(const ZObRefVect<WNxCurve3>& curves) { m_sketch3dCurves = curves; }

  /// How to project; 1 when made.
  uint32_t GetProjectOption() const { return m_projectOption; }
  void SetProjectOption(uint32_t option) { m_projectOption = option; }
  const ZObRef<WNxVector3>& GetProjectDirection() const { return m_projectDirection; }
  void SetProjectDirection(ZObRef<WNxVector3> direction) { m_projectDirection = direction; }
  /// The request that makes the direction, which the data holds a count on.
  const SmartPtr<KQxGetVectorReq>& GetVectorReq() const { return m_vectorReq; }
  void SetVectorReq(SmartPtr<KQxGetVectorReq> request);

  /// The targets and projected geometry that the edited projection had already.
  std::set<OQxFACE>& GetPreviousFaceSet() { return m_previousFaces; }
  std::set<OQxEDGE>& GetPreviousEdgeSet() { return m_previousEdges; }
  std::set<OQxVERTEX>& GetPreviousVertexSet() { return m_previousVertices; }
  std::set<ZObRef<WNxBody>>& GetPreviousBodySet() { return m_previousBodies; }
  std::set<ZObRef<WNxPlane>>& GetPreviousPlaneSet() { return m_previousPlanes; }
  std::vector<WNxSketchOccGeom>& GetPreviousGeom2Set() { return m_previousGeom2; }
  std::set<ZObRef<WNxGeometry3>>& GetPreviousGeom3Set() { return m_previousGeom3; }
  void AddFace(const OQxFACE& face) { m_previousFaces.insert(face); }
  void AddEdge(const OQxEDGE& edge) { m_previousEdges.insert(edge); }
  void AddVertex(const OQxVERTEX& vertex) { m_previousVertices.insert(vertex); }
  void AddBody(ZObRef<WNxBody> body) { m_previousBodies.insert(body); }
  void AddPlane(ZObRef<WNxPlane> plane) { m_previousPlanes.insert(plane); }
  void AddGeometry2(const WNxSketchOccGeom& geometry) { m_previousGeom2.push_back(geometry); }
  void AddGeometry3(ZObRef<WNxGeometry3> geometry) { m_previousGeom3.insert(geometry); }

  /// The faces and edges of the edited projection that can no longer be found.
  std::set<ZObRef<WNxMatchedFace>>& GetMissingFaceSet() { return m_missingFaces; }
  std::set<ZObRef<WNxMatchedEdge>>& GetMissingEdgeSet() { return m_missingEdges; }
  void AddMissingFace(ZObRef<WNxMatchedFace> face) { m_missingFaces.insert(face); }
  void AddMissingEdge(ZObRef<WNxMatchedEdge> edge) { m_missingEdges.insert(edge); }

  /// The projection being edited: a curve projection, a sketch projection, or neither.
  const ZObRef<WNxCurveToSurfaceProjection>& GetCurveProjection() const { return m_curveProjection; }
  void SetCurveProjection(ZObRef<WNxCurveToSurfaceProjection> projection);
  const ZObRef<WNxSketchToSurfaceProjection>& GetSketchProjection() const { return m_sketchProjection; }
  void SetSketchProjection(ZObRef<WNxSketchToSurfaceProjection> projection);
  /// That of the curve projection when there is one, else that of the sketch projection; null for neither. A projection
  /// that has been deleted since it was set counts as none.
  IToSurfaceProjection* GetToSurfaceProjection() const;

  /// An existing projection is being edited.
  bool GetIfEditing() const { return m_ifEditing; }
  void SetIfEditing(bool editing) { m_ifEditing = editing; }
  /// The projected geometry is for construction.
  bool GetConstructionFlag() const { return m_constructionFlag; }
  void SetConstructionFlag(bool construction) { m_constructionFlag = construction; }
  /// A feature identifier of the caller's.
  uint32_t GetLastFeatureInBrep() const { return m_lastFeatureInBrep; }
  void SetLastFeatureInBrep(uint32_t feature) { m_lastFeatureInBrep = feature; }
  /// The part is rolled back, so that its bodies are those before the roll point.
  bool GetIsRolledBack() const { return m_isRolledBack; }
  void SetIsRolledBack(bool rolledBack) { m_isRolledBack = rolledBack; }

 private:
  /// Finds the face of a target of the edited projection, in the rolled-back part when it is rolled back.
  void ProcessFace(const ZObRef<WNxMatchedFace>& matched, bool onlyPrevious);

  ZObRef<WNxPart> m_containingPart;
  ZObRef<WNxSketch3d> m_sketch3d;
  ZObRef<WNxPlanarSketch> m_planarSketch;
  std::vector<OQxFACE> m_faces;
  ZObRefVect<WNxBody> m_faceBodies;
  ZObRefVect<WNxBody> m_quilts;
  ZObRefVect<WNxPlane> m_workplanes;
  std::vector<OQxEDGE> m_edges;
  ZObRefVect<WNxBody> m_edgeBodies;
  std::vector<OQxVERTEX> m_vertices;
  ZObRefVect<WNxBody> m_vertexBodies;
  std::vector<WNxSketchOccGeom> m_sketch2dPoints;
  std::vector<WNxSketchOccGeom> m_sketch2dCurves;
  ZObRefVect<WNxPoint3> m_sketch3dPoints;
  ZObRefVect<WNxCurve3> m_sketch3dCurves;
  uint32_t m_projectOption = 1;
  std::set<OQxFACE> m_previousFaces;
  std::set<OQxEDGE> m_previousEdges;
  std::set<OQxVERTEX> m_previousVertices;
  std::set<ZObRef<WNxBody>> m_previousBodies;
  std::set<ZObRef<WNxPlane>> m_previousPlanes;
  std::vector<WNxSketchOccGeom> m_previousGeom2;
  std::set<ZObRef<WNxGeometry3>> m_previousGeom3;
  std::set<ZObRef<WNxMatchedFace>> m_missingFaces;
  std::set<ZObRef<WNxMatchedEdge>> m_missingEdges;
  ZObRef<WNxVector3> m_projectDirection;
  SmartPtr<KQxGetVectorReq> m_vectorReq;
  ZObRef<WNxCurveToSurfaceProjection> m_curveProjection;
  ZObRef<WNxSketchToSurfaceProjection> m_sketchProjection;
  bool m_ifEditing = false;
  bool m_constructionFlag = false;
  uint32_t m_lastFeatureInBrep = 0;
  bool m_isRolledBack = false;
};
