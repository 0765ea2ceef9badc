/*
 * Keeps a group of facets picked on a mesh body and turns it into what plane requests need: a
 * modeler face, selections for a given scene path, and transcript fields. The facets, filter
 * centre and filter radius are held twice, as members and inside the mesh data, and both the
 * constructor and InitFromTranscript bring the two into step. The face is worked out on first use
 * and cached until a record is read.
 */
#include "src/Request/WorkFeatures/Planes/KQxCGMeshFace.h"

#include "host/Framework/Transcript/ZPxRecord.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"

namespace {

/// Where the picks of a face look from, as none was made in a view.
const OgmVector3d kRayDirection(0, 0, -1);

}  // namespace

KQxCGMeshFace::KQxCGMeshFace(const ZObRef<WNxMeshBody>& body, OQxMeshData mesh, std::vector<uint32_t> facets,
                             const OgmPoint3d& filterCenter, double filterRadius, const BBox& box)
    : m_body(body),
      m_mesh(std::move(mesh)),
      m_facets(std::move(facets)),
      m_filterCenter(filterCenter),
      m_filterRadius(filterRadius),
      m_box(box) {
  // Copies from the members, not from the parameters, since the facet vector has been moved from
  // by now.
  m_mesh.pick = {m_facets, m_filterCenter, m_filterRadius};
}

OQxFACE KQxCGMeshFace::GetFace() const {
  // Only a face that was made is kept. After a null result the next call tries again, and without
  // a body or facets nothing is tried at all.
  if (!m_face && m_body && !m_facets.empty()) {
    m_face = KQxMeshUtil::CreateFaceFromMeshFacet(m_body, m_facets, m_filterCenter, m_filterRadius);
  }
  return m_face;
}

SmartPtr<ZPxSelection> KQxCGMeshFace::MakeFaceSelection(const GJxScenePath& path) const {
  const auto node = KQxCGSelectUtil::GetMeshBodyNode(path, m_body);
  if (!node) return nullptr;
  // The default point and the fixed direction take the place of the view ray that a pick by hand
  // would have supplied.
  return MakeSmart<KQxMeshFaceSelection>(node, m_facets, path, m_filterCenter, m_filterRadius, OgmPoint3d(),
                                         kRayDirection, m_box);
}

SmartPtr<ZPxSelection> KQxCGMeshFace::MakeNormalSelection(const GJxScenePath& path, const OgmVector3d* normal) const {
  const auto node = KQxCGSelectUtil::GetMeshBodyNode(path, m_body);
  if (!node) return nullptr;
  const auto selection = MakeSmart<KQxMeshFaceNormalSelection>(node, m_facets, path, m_filterCenter, m_filterRadius,
                                                               m_box, OQxGeometryType::kPlane);
  // Without a given normal, the selection keeps whatever vector it was built with.
  if (normal) selection->SetVector(*normal);
  return selection;
}

SmartPtr<ZPxSelection> KQxCGMeshFace::MakeAxisSelection(const GJxScenePath& path) const {
  const auto node = KQxCGSelectUtil::GetMeshBodyNode(path, m_body);
  if (!node) return nullptr;
  return MakeSmart<KQxMeshAxisSelection>(node, m_facets, path, m_filterCenter, m_filterRadius, OgmPoint3d(),
                                         kRayDirection, m_box);
}

HBxResult KQxCGMeshFace::Script(std::u16string& line) const {
  // The fields are appended to the line in this order, and the first that fails ends the writing.
  HBX_TRY(QHxUtil::GetTranscriptMgr().Put(line, u"MeshBody", m_body));
  HBX_TRY(KQxTranscriptUtil::PutMeshData(line, m_mesh));
  return KQxTranscriptUtil::PutMeshFaceParam(line, m_facets, m_filterCenter, m_filterRadius, m_box);
}

HBxResult KQxCGMeshFace::InitFromTranscript(const std::u16string& line) {
  HBX_TRY(ZPxRecordReader(line).Get(u"MeshBody", m_body).Result());
  HBX_TRY(KQxTranscriptUtil::GetMeshData(line, m_mesh));
  HBX_TRY(KQxTranscriptUtil::GetMeshFaceParam(line, m_facets, m_filterCenter, m_filterRadius, m_box));
  // A record holds the pick in its own keys, and writes a box that was not measured as the origin twice.
  m_mesh.pick = {m_facets, m_filterCenter, m_filterRadius};
  // A box whose two corners are both the origin is turned back into an empty one, so that a
  // replayed pick again counts as having no measured box.
  if (m_box == BBox(OgmPoint3d())) m_box = BBox();
  // A cached face would belong to the body and facets held before the read, and GetFace would go
  // on returning it.
  m_face = {};
  return {};
}
