/*
 * Keeps the facets, hit point and tolerance of a picked mesh edge and fits the edge from them on
 * demand. `Of` takes them from a pick and `InitFromTranscript` from a record such as `Script`
 * writes, while `GetEdge` does the fitting and caches the result.
 */
#include "src/Request/WorkFeatures/Base/KQxCGMeshEdge.h"

#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"

KQxCGMeshEdge::KQxCGMeshEdge() : m_fitTolerance(10.0 * oqx::get_resfit()) {}

KQxCGMeshEdge::KQxCGMeshEdge(const ZObRef<WNxMeshBody>& body, std::vector<uint32_t> facets, const OgmPoint3d& hitPoint,
                             double fitTolerance)
    : m_body(body), m_facets(std::move(facets)), m_hitPoint(hitPoint), m_fitTolerance(fitTolerance) {}

KQxCGMeshEdge KQxCGMeshEdge::Of(const KQxMeshBodyNodeSelection& pick) {
  const auto& node = pick.GetBodyNode();
  return KQxCGMeshEdge(node ? node->GetMeshBody() : nullptr, pick.GetSelectedMeshIndexVec(), pick.ClosestPoint(),
                       pick.GetTol());
}

OQxEDGE KQxCGMeshEdge::GetEdge() const {
  // A fit that gives no edge leaves `m_edge` null, so the next call tries again.
  if (!m_edge && m_body && !m_facets.empty()) {
    m_edge = KQxMeshUtil::CreateEdgeFromMeshFacet(m_body, m_facets, m_hitPoint, m_fitTolerance);
  }
  return m_edge;
}

HBxResult KQxCGMeshEdge::Script(std::u16string& line) const {
  HBX_TRY(QHxUtil::GetTranscriptMgr().Put(line, u"MeshBody", m_body));
  return KQxTranscriptUtil::PutMeshEdgeParam(line, m_facets, m_hitPoint, m_fitTolerance);
}

HBxResult KQxCGMeshEdge::InitFromTranscript(const std::u16string& line, bool bodyRequired) {
  ZPxRecordReader reader(line);
  HBX_TRY((bodyRequired ? reader.Get(u"MeshBody", m_body) : reader.Optional(u"MeshBody", m_body)).Result());
  // An edge fitted from the former facets must go, or `GetEdge` would keep returning it for the
  // new ones.
  m_edge = {};
  return KQxTranscriptUtil::GetMeshEdgeParam(line, m_facets, m_hitPoint, m_fitTolerance);
}
