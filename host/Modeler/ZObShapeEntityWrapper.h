#pragma once

#include "host/Database/ZObIDed.h"
#include "host/Modeler/OQxENTITY.h"

/// Keeps a body in a document, and lets any of its entities find the way back there. Undo brings back the very body
/// that was replaced, so old handles are good again.
class ZObShapeEntityWrapper : public ZObIDed {
  ZOB_CLASS(ZObShapeEntityWrapper, ZObIDed);

 public:
  /// `nodeId` is that of the node whose body this is.
  ZObShapeEntityWrapper(const OQxBODY& body, uint32_t nodeId);

  /// The wrapper that holds the entity's body, or held it last; null for a body outside any document.
  static ZObRef<ZObShapeEntityWrapper> Of(const OQxENTITY& entity);

  const OQxBODY& GetEntity() const { return m_body; }
  uint32_t GetNodeId() const { return m_nodeId; }
  void SetNodeId(uint32_t nodeId) { m_nodeId = nodeId; }
  /// Takes the body out of its scratch partition. Of a body that has another wrapper, it takes a copy.
  void SetEntity(const OQxBODY& body);

  void PostRestore() override { Claim(); }
  void PostClone(const ZObVMeta&, ZObCloneCommander&) override { SetEntity(OQxBODY(m_body)); }

 private:
  ZObShapeEntityWrapper() = default;
  void Claim();

  ZObField<OQxBODY> m_body;
  ZObField<uint32_t> m_nodeId;
  ZOB_FIELDS(m_body, m_nodeId);
};

namespace oqx {

/// The node identifier of the entity's wrapper; 0 without one.
uint32_t find_node_id(const OQxENTITY& entity);
/// The segment of the entity's wrapper; the transient segment without one.
ZObSegment& GetEntityZObSegment(const OQxENTITY& entity);

}  // namespace oqx
