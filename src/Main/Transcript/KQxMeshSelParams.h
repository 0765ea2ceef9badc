#pragma once

#include <vector>

#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmCurve3d.h"
#include "host/Geometry/OgmSurface.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Scene/GJxScenePath.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"

class GJxMeshBodyNode;
class KQxMeshBodyNodeSelection;
class OQxMeshData;

/// What a pick on a mesh is written and read as: one class for each kind of pick. Before reading, the caller gives it
/// the path down to the component and the pick point.
struct KQxTranscriptUtil::MeshSelParam {
  virtual ~MeshSelParam() = default;
  virtual HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const = 0;
  virtual HBxResult Script(Line& line, int32_t n, const GJxSelection& selection) const = 0;
  virtual HBxResult InitFromTranscript(const Line& line, int32_t n) = 0;

  GJxScenePath path;
  OgmPoint3d pickPoint;
};

/// The mesh body's node, the picked facets, the box and the tolerance of the fit. A record without facets takes
/// instead the curve or the mesh data that the request's existing constraint holds for the pick, when it has one.
struct KQxTranscriptUtil::MeshBodyNodeSelParam : MeshSelParam {
  using EGeomType = OQxGeometryType;

  HBxResult Script(Line& line, int32_t n, const GJxSelection& selection) const override;
  HBxResult InitFromTranscript(const Line& line, int32_t n) override;
  /// `path` on to the body's node.
  GJxScenePath PathToBody() const;

  ZObRef<GJxMeshBodyNode> bodyNode;
  std::vector<uint32_t> facets;
  BBox box;
  // Not owned: both belong to the existing constraint's mesh object.
  const OgmCurve3d* edgeCurve = nullptr;
  const OQxMeshData* meshData = nullptr;
  double fittingTolerance = 0;
};

struct KQxTranscriptUtil::MeshEdgeSelBaseParam : MeshBodyNodeSelParam {};
struct KQxTranscriptUtil::MeshVertexSelBaseParam : MeshBodyNodeSelParam {};

/// Also the ray of the pick and, for a pick made with mesh data, the point, vector and kind of its face.
struct KQxTranscriptUtil::MeshFaceSelBaseParam : MeshBodyNodeSelParam {
  HBxResult Script(Line& line, int32_t n, const GJxSelection& selection) const override;
  HBxResult InitFromTranscript(const Line& line, int32_t n) override;
  /// The face's point and vector: a plane's centre and normal, an axis, or a sphere's centre.
  virtual HBxResult GetFaceGeometry(const GJxSelection& selection, OgmPoint3d& point, OgmVector3d& vector) const;

  OgmPoint3d rayPoint;
  OgmVector3d rayDirection;
  OgmVector3d faceVector;
  OgmPoint3d facePoint;
  EGeomType geomType{};
};

/// Also the kind of the fitted geometry and how the arrow is drawn.
struct KQxTranscriptUtil::MeshVectorSelBaseParam : MeshBodyNodeSelParam {
  HBxResult Script(Line& line, int32_t n, const GJxSelection& selection) const override;
  HBxResult InitFromTranscript(const Line& line, int32_t n) override;

  bool flip = false;
  bool showRotation = false;
  bool midPlane = false;
  EGeomType geomType{};
};

struct KQxTranscriptUtil::MeshFaceSelParam : MeshFaceSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
  HBxResult InitFromTranscript(const Line& line, int32_t n) override;

  /// The analytic surface of the existing constraint's mesh face, when it has one.
  OgmShared<OgmSurface> surface;
};

struct KQxTranscriptUtil::MeshFaceNormalSelParam : MeshVectorSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
  HBxResult Script(Line& line, int32_t n, const GJxSelection& selection) const override;
  HBxResult InitFromTranscript(const Line& line, int32_t n) override;

  OgmVector3d normal;
  OgmPoint3d facePoint;
};

struct KQxTranscriptUtil::MeshEdgeSelParam : MeshEdgeSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
};

struct KQxTranscriptUtil::MeshAxisSelParam : MeshFaceSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
  HBxResult GetFaceGeometry(const GJxSelection& selection, OgmPoint3d& point, OgmVector3d& vector) const override;
};

struct KQxTranscriptUtil::MeshEdgeCenterPointSelParam : MeshEdgeSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
};

struct KQxTranscriptUtil::MeshEdgeAxisVectorSelParam : MeshVectorSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
  HBxResult Script(Line& line, int32_t n, const GJxSelection& selection) const override;
  HBxResult InitFromTranscript(const Line& line, int32_t n) override;

  OgmPoint3d circleCenter;
  OgmVector3d circleNormal;
  double radius = 0;
};

struct KQxTranscriptUtil::MeshAxisVectorSelParam : MeshVectorSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
  HBxResult Script(Line& line, int32_t n, const GJxSelection& selection) const override;
  HBxResult InitFromTranscript(const Line& line, int32_t n) override;

  OgmPoint3d axisCenter;
  OgmVector3d axisVector;
};

struct KQxTranscriptUtil::MeshEdgeVectorSelParam : MeshVectorSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
  HBxResult Script(Line& line, int32_t n, const GJxSelection& selection) const override;
  HBxResult InitFromTranscript(const Line& line, int32_t n) override;

  OgmPoint3d start;
  OgmPoint3d end;
};

/// Made again at the pick point, whatever facets were written.
struct KQxTranscriptUtil::MeshVertexSelParam : MeshVertexSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
};

struct KQxTranscriptUtil::MeshEdgeMidpointSelParam : MeshEdgeSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
};

struct KQxTranscriptUtil::MeshCenterPointSelParam : MeshFaceSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
  HBxResult GetFaceGeometry(const GJxSelection& selection, OgmPoint3d& point, OgmVector3d& vector) const override;
};

struct KQxTranscriptUtil::MeshEdgeCircleAxisSelParam : MeshEdgeSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
};

struct KQxTranscriptUtil::JointMeshFaceSelParam : MeshFaceSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
};

struct KQxTranscriptUtil::JointMeshEdgeSelParam : MeshEdgeSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
};
