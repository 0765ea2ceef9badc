/*
 * Names add-in graphics in selections through untyped references, to a graphics node and, in the
 * derived class, also to a body node and one of its entities. Each reference is cast to its type
 * when it is asked for, so a name can outlast what it refers to.
 */
#include "host/Scene/ClientGraphics/XVxNZxObject.h"

#include "host/Database/ZObStream.h"
#include "host/Scene/ClientGraphics/GJxCustomGraphicsNodes.h"

namespace {

const CRuntimeClass& graphicsClass = CRuntimeClass::Of<XVxNZxObject>();
const CRuntimeClass& bodyGraphicsClass = CRuntimeClass::Of<XVxNZxObjectEx>();

}  // namespace

XVxNZxObject::XVxNZxObject(const ZObRef<GJxCustomGraphicsGroupDLNode>& node, NZx::ObjectTypeEnum type)
    : NZxObject(type), m_node(node) {}

ZObRef<GJxCustomGraphicsGroupDLNode> XVxNZxObject::Object() const {
  return ZObRef<GJxCustomGraphicsGroupDLNode>::DynamicCast(m_node);
}

void XVxNZxObject::Exchange(ZObStream& stream) {
  // The base class comes first; the order of these calls fixes the order of the values in the
  // stream.
  NZxObject::Exchange(stream);
  stream.Exchange(m_node);
}

XVxNZxObjectEx::XVxNZxObjectEx(const ZObRef<GJxCustomGraphicsGroupDLNode>& node, const ZObRef<GJxCustomBodyNode>& body,
                               const ZObRef<GJxBodyDLEntity>& entity, NZx::ObjectTypeEnum type)
    : XVxNZxObject(node, type), m_body(body), m_entity(entity) {}

ZObRef<GJxCustomBodyNode> XVxNZxObjectEx::BodyRef() const { return ZObRef<GJxCustomBodyNode>::DynamicCast(m_body); }

ZObRef<GJxBodyDLEntity> XVxNZxObjectEx::EntityRef() const { return ZObRef<GJxBodyDLEntity>::DynamicCast(m_entity); }

void XVxNZxObjectEx::Exchange(ZObStream& stream) {
  XVxNZxObject::Exchange(stream);
  stream.Values(m_body, m_entity);
}

// Compares only what this class adds. The caller has to pass an object of this class, as the cast
// is unchecked.
bool XVxNZxObjectEx::HasSameDetails(const NZxObject& other) const {
  const auto& same = static_cast<const XVxNZxObjectEx&>(other);
  return m_body == same.m_body && m_entity == same.m_entity;
}
