#include "host/Kernel/Selection/WNxNZxJointOriginObject.h"

#include "host/Database/ZObStream.h"

namespace {

const CRuntimeClass& jointOriginClass = CRuntimeClass::Of<WNxNZxJointOriginOQxObject>();

}  // namespace

void ZObExchange(ZObStream& stream, WNxJointOriginData& data) {
  std::vector<uint32_t> faceIds;
  if (data.refFaces) faceIds = {(*data.refFaces)[0].Id(), (*data.refFaces)[1].Id()};
  stream.Values(data.pickPoint, data.axisPoint, faceIds, data.offset, data.geomSubType);
  if (!stream.IsReading()) return;

  data.refFaces.reset();
  if (faceIds.size() != 2) return;
  data.refFaces = {OQxDualCurrency(OQxEntityType::kFace, faceIds[0]),
                   OQxDualCurrency(OQxEntityType::kFace, faceIds[1])};
}

WNxNZxJointOriginOQxObject::WNxNZxJointOriginOQxObject(const OQxSynchronizedDualCurrency& entity,
                                                       WNxJointOriginData data)
    : OQxNZxObject(entity.Currency().Type() == OQxEntityType::kEdge ? kEdgeType : kFaceType, entity),
      WNxNZxJointOriginObjectBase(std::move(data)) {}

void WNxNZxJointOriginOQxObject::Exchange(ZObStream& stream) {
  OQxNZxObject::Exchange(stream);
  stream.Values(m_jointOrigin);
}

bool WNxNZxJointOriginOQxObject::HasSameDetails(const NZxObject& other) const {
  return OQxNZxObject::HasSameDetails(other) &&
         m_jointOrigin == static_cast<const WNxNZxJointOriginOQxObject&>(other).m_jointOrigin;
}
