#include "src/Request/WorkFeatures/Planes/KQxCGMeshFace.h"

#include "host/Framework/Transcript/ZPxRecord.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"

KQxCGMeshFace::KQxCGMeshFace(const ZObRef<WNxMeshBody>& body, OQxMeshData mesh, std::vector<uint32_t> facets,
                             const OgmPoint3d& filterCenter, double filterRadius, const BBox& box)
    : m_body(body),
      m_mesh(std::move(mesh)),
      m_facets(std::move(facets)),
      m_filterCenter(filterCenter),
      m_filterRadius(filterRadius),
      m_box(box) {
  m_mesh.pick = {m_facets, m_filterCenter, m_filterRadius};
}

OQxFACE KQxCGMeshFace::GetFace() const {
  if (!m_face && m_body && !m_facets.empty()) {
    m_face = KQxMeshUtil::CreateFaceFromMeshFacet(m_body, m_facets, m_filterCenter, m_filterRadius);
  }
  return m_face;
}

HBxResult KQxCGMeshFace::Script(std::u16string& line) const {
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
  if (m_box == BBox(OgmPoint3d())) m_box = BBox();
  m_face = {};
  return {};
}
