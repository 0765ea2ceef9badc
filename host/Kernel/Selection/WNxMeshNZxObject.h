#pragma once

#include <vector>

#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Kernel/Selection/WNxNZxObject.h"

/// Names a face, an edge or a vertex fitted to facets of a mesh body by the pick that found it: the seed facets, the
/// point and the tolerance of the fit. The entity is fitted again from them.
class WNxMeshNZxObject : public WNxNZxObject {
 public:
  static constexpr NZx::ObjectTypeEnum kMeshFaceObjectType = 0x5029400;
  static constexpr NZx::ObjectTypeEnum kMeshEdgeObjectType = 0x5029500;
  static constexpr NZx::ObjectTypeEnum kMeshVertexObjectType = 0x5029600;

  WNxMeshNZxObject() = default;
  WNxMeshNZxObject(const ZObRef<WNxMeshBody>& body, std::vector<uint32_t> seeds, const OgmPoint3d& point,
                   double tolerance, NZx::ObjectTypeEnum type);

  ZObRef<WNxMeshBody> GetMeshBody() const { return ZObRef<WNxMeshBody>::DynamicCast(ObjectRef()); }
  const std::vector<uint32_t>& GetSeeds() const { return m_seeds; }
  const OgmPoint3d& GetPoint() const { return m_point; }
  double GetTolerance() const { return m_tolerance; }

  void Exchange(ZObStream& stream) override;

 protected:
  bool HasSameDetails(const NZxObject& other) const override;

 private:
  std::vector<uint32_t> m_seeds;
  OgmPoint3d m_point;
  double m_tolerance = 0;
};
