#pragma once

#include <vector>

#include "host/Geometry/BBox.h"
#include "host/Scene/GJxScenePath.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"

class GJxMeshBodyNode;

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

/// The mesh body's node, the picked facets, the box and the tolerance of the fit.
struct KQxTranscriptUtil::MeshBodyNodeSelParam : MeshSelParam {
  HBxResult Script(Line& line, int32_t n, const GJxSelection& selection) const override;
  HBxResult InitFromTranscript(const Line& line, int32_t n) override;
  /// `path` on to the body's node.
  GJxScenePath PathToBody() const;

  ZObRef<GJxMeshBodyNode> bodyNode;
  std::vector<uint32_t> facets;
  BBox box;
  // TODO(KQxMeshFaceSelection::KQxMeshFaceSelection): a record without facets takes the curve or the mesh data of
  // the request's existing constraint, and a face picked with mesh data is written with the point, the vector and the
  // kind of the face, once picks can be made of those.
  double fittingTolerance = 0;
};

struct KQxTranscriptUtil::MeshVertexSelBaseParam : MeshBodyNodeSelParam {};

/// Also the ray of the pick.
struct KQxTranscriptUtil::MeshFaceSelBaseParam : MeshBodyNodeSelParam {
  HBxResult Script(Line& line, int32_t n, const GJxSelection& selection) const override;
  HBxResult InitFromTranscript(const Line& line, int32_t n) override;

  OgmPoint3d rayPoint;
  OgmVector3d rayDirection;
};

struct KQxTranscriptUtil::MeshFaceSelParam : MeshFaceSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
};

/// Made again at the pick point, whatever facets were written.
struct KQxTranscriptUtil::MeshVertexSelParam : MeshVertexSelBaseParam {
  HBxResult MakeSelection(SmartPtr<GJxSelection>& selection) const override;
};
