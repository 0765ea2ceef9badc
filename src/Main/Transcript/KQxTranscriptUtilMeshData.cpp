/*
 * Puts mesh geometry and the picks made on it into transcript lines under fixed keys, and reads
 * them back. Each Put function has a Get function that must use the same keys and the same rule
 * for what may be absent. The functions that take n append it to their keys, so one line can hold
 * several bodies. MakeMeshEdgeCurve stands apart and turns the values of an edge record into a
 * curve.
 */
#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Geometry/BBox.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Modeler/OQxMeshData.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"

namespace {

constexpr std::u16string_view kVertices = u"MeshDataVertex";
// PutMeshEdgeParam stores its facets under this key too, so an edge record and mesh data need
// separate lines.
constexpr std::u16string_view kTriangles = u"MeshDataTriangles";
constexpr std::u16string_view kBrushedFacets = u"BrushedMeshTriangles";
constexpr std::u16string_view kSphereCenter = u"FilterSphereCenterPoint";
constexpr std::u16string_view kSphereRadius = u"FilterSphereRadius";
constexpr std::u16string_view kHitPoint = u"HitPoint";
constexpr std::u16string_view kFitTolerance = u"FitTol";
constexpr std::u16string_view kMeshBody = u"MeshBody";

HBxResult Put(std::u16string& line, std::u16string_view key, const auto& value) {
  return QHxUtil::GetTranscriptMgr().Put(line, key, value);
}

}  // namespace

HBxResult KQxTranscriptUtil::PutMeshData(Line& line, const OQxMeshData& mesh) {
  HBX_TRY(Put(line, kVertices, mesh.GetVertices()));
  return Put(line, kTriangles, mesh.GetTriangleIndices());
}

HBxResult KQxTranscriptUtil::GetMeshData(const Line& line, OQxMeshData& mesh) {
  ZPxRecordReader record(line);
  // A line without both keys is no error: mesh stays as it was and the caller sees success.
  if (!record.Has(kVertices) || !record.Has(kTriangles)) return {};
  std::vector<float> vertices;
  std::vector<uint32_t> triangles;
  HBX_TRY(record.Get(kVertices, vertices).Get(kTriangles, triangles).Result());
  // The lists are moved into mesh, which can refuse them; a refusal is reported as a failed
  // transcript.
  return mesh.SetMeshData(std::move(vertices), std::move(triangles)) ? HBxResult() : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::PutMeshFaceParam(Line& line, const std::vector<uint32_t>& facets,
                                              const OgmPoint3d& sphereCenter, double sphereRadius, const BBox& box) {
  HBX_TRY(Put(line, kBrushedFacets, facets));
  HBX_TRY(Put(line, kSphereCenter, sphereCenter));
  HBX_TRY(Put(line, kSphereRadius, sphereRadius));
  return PutBoxCorners(line, {}, box);
}

HBxResult KQxTranscriptUtil::GetMeshFaceParam(const Line& line, std::vector<uint32_t>& facets, OgmPoint3d& sphereCenter,
                                              double& sphereRadius, BBox& box) {
  // Done before any read, so the caller's old box is gone even when a later key fails.
  box = BBox(OgmPoint3d::kOrigin);
  ZPxRecordReader record(line);
  HBX_TRY(
      record.Get(kBrushedFacets, facets).Get(kSphereCenter, sphereCenter).Get(kSphereRadius, sphereRadius).Result());
  return GetBoxCorners(line, {}, box);
}

HBxResult KQxTranscriptUtil::PutMeshEdgeParam(Line& line, const std::vector<uint32_t>& facets,
                                              const OgmPoint3d& hitPoint, double fitTolerance) {
  // No facets means no pick: nothing is written, not even the hit point. The reader therefore
  // takes all three keys as optional.
  if (facets.empty()) return {};
  HBX_TRY(Put(line, kTriangles, facets));
  HBX_TRY(Put(line, kHitPoint, hitPoint));
  return Put(line, kFitTolerance, fitTolerance);
}

HBxResult KQxTranscriptUtil::GetMeshEdgeParam(const Line& line, std::vector<uint32_t>& facets, OgmPoint3d& hitPoint,
                                              double& fitTolerance) {
  return ZPxRecordReader(line)
      .Optional(kTriangles, facets)
      .Optional(kHitPoint, hitPoint)
      .Optional(kFitTolerance, fitTolerance)
      .Result();
}

std::unique_ptr<OgmCurve3d> KQxTranscriptUtil::MakeMeshEdgeCurve(const ZObRef<WNxMeshBody>& body,
                                                                 const std::vector<uint32_t>& facets,
                                                                 const OgmPoint3d& hitPoint, double fitTolerance) {
  // A null body gives an empty edge, and an empty edge gives a null curve, so the caller must test
  // the result.
  const OQxEDGE edge = body ? KQxMeshUtil::CreateEdgeFromMeshFacet(body, facets, hitPoint, fitTolerance) : OQxEDGE();
  return edge ? oqx::make_curve3d(edge) : nullptr;
}

HBxResult KQxTranscriptUtil::PutMeshFaceData(Line& line, const ZObRef<WNxMeshBody>& body,
                                             const std::vector<uint32_t>& facets, const OgmPoint3d& sphereCenter,
                                             double sphereRadius, const BBox& box, int32_t n) {
  // Body and facets are left out when null or empty; the sphere and the box are written
  // regardless.
  if (body) HBX_TRY(Put(line, AppendInt(kMeshBody, n), body));
  if (!facets.empty()) HBX_TRY(Put(line, AppendInt(kBrushedFacets, n), facets));
  HBX_TRY(Put(line, AppendInt(kSphereCenter, n), sphereCenter));
  HBX_TRY(Put(line, AppendInt(kSphereRadius, n), sphereRadius));
  return PutBoxCorners(line, AppendInt({}, n), box);
}

HBxResult KQxTranscriptUtil::GetMeshFaceData(const Line& line, ZObRef<WNxMeshBody>& body, std::vector<uint32_t>& facets,
                                             OgmPoint3d& sphereCenter, double& sphereRadius, BBox& box, int32_t n) {
  ZPxRecordReader record(line);
  // Without the key the caller's body is kept. With it, body is replaced, and becomes null if the
  // object is of another class.
  if (const auto key = AppendInt(kMeshBody, n); record.Has(key)) {
    ZObRefBase object;
    HBX_TRY(record.Get(key, object).Result());
    body = ZObRef<WNxMeshBody>::DynamicCast(object);
  }
  HBX_TRY(record.Optional(AppendInt(kBrushedFacets, n), facets)
              .Optional(AppendInt(kSphereCenter, n), sphereCenter)
              .Optional(AppendInt(kSphereRadius, n), sphereRadius)
              .Result());
  // Has to be built as in PutMeshFaceData, where the corner keys take n alone as their suffix. If
  // the corners are absent, box keeps its value.
  const auto suffix = AppendInt({}, n);
  return HasBoxCorners(line, suffix) ? GetBoxCorners(line, suffix, box) : HBxResult();
}
