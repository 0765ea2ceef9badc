/*
 * Ties bodies to the database objects that hold them, and carries bodies and persistent names
 * through streams. A body's data point back to their wrapper, and through this link the lookups
 * get from any entity to its node and segment.
 */
#include "host/Modeler/ZObShapeEntityWrapper.h"

#include "host/Database/ZObDefine.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/Private/OQxBodyData.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxExchange.h"

ZOB_DEFINE(ZObShapeEntityWrapper);

ZObShapeEntityWrapper::ZObShapeEntityWrapper(const OQxBODY& body, uint32_t nodeId) : m_nodeId(nodeId) {
  SetEntity(body);
}

ZObRef<ZObShapeEntityWrapper> ZObShapeEntityWrapper::Of(const OQxENTITY& entity) {
  return entity ? ZObRef<ZObShapeEntityWrapper>::DynamicCast(entity.Data()->wrapper) : nullptr;
}

// A body that belongs to another wrapper is copied, so the two never share data. Setting a
// wrapper's own body again makes no copy.
void ZObShapeEntityWrapper::SetEntity(const OQxBODY& body) {
  // A deleted wrapper counts too, since undo may bring it back.
  const bool isAnothers = body && !body.Data()->wrapper.IsNull() && Of(body).Get() != this;
  m_body = isAnothers ? oqx::copy_body(body) : body;
  Claim();
}

void ZObShapeEntityWrapper::Claim() {
  if (!*m_body) return;
  m_body->Data()->wrapper = this;
  OQxScratchPartitionNoClear::GetScratchPartitionNoClear().Adopt(m_body);
}

// Gives 0 for a null entity or a body without a wrapper.
uint32_t oqx::find_node_id(const OQxENTITY& entity) {
  const auto wrapper = ZObShapeEntityWrapper::Of(entity);
  return wrapper ? wrapper->GetNodeId() : 0;
}

ZObSegment& oqx::GetEntityZObSegment(const OQxENTITY& entity) {
  return ZOb::SegmentOf(ZObShapeEntityWrapper::Of(entity));
}

void ZObExchange(ZObStream& stream, OQxBODY& body) {
  if (stream.PassThrough(body)) return;
  if (stream.IsDumping()) return stream.Write(ToUtf16(oqx::describe_body(body)));
  if (!stream.IsReading()) return stream.Write(oqx::save_body(body));
  // Has to stay in scope until restore_body is done.
  const OQxSetActivePartition lasting(OQxScratchPartitionNoClear::GetScratchPartitionNoClear());
  if (oqx::restore_body(stream.Read<std::string>(), body).Failed()) ZObStream::ThrowError("a body is damaged");
}

void ZObExchange(ZObStream& stream, QFxFeatureId& id) {
  // The identifier has no setters, so copies go through the stream and it is rebuilt after
  // reading.
  uint32_t nodeId = id.NodeId(), index = id.Index();
  stream.Values(nodeId, index);
  if (stream.IsReading()) id = QFxFeatureId(nodeId, index);
}

void ZObExchange(ZObStream& stream, QFxOrigin& origin) { stream.Values(origin.feature, origin.tag); }

void ZObExchange(ZObStream& stream, QFxName& name) {
  if (!stream.IsReading()) return stream.Write(ToUtf16(name.ToString()));
  // Parsed into a separate value, so a damaged text leaves `name` as it was.
  const auto parsed = QFxName::Parse(ToUtf8(stream.Read<std::u16string>()));
  if (!parsed) ZObStream::ThrowError("a persistent name is damaged");
  name = *parsed;
}
