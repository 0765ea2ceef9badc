#pragma once

#include "host/Foundation/Selection/NZxObject.h"

class GJxBodyDLEntity;
class GJxCustomBodyNode;
class GJxCustomGraphicsGroupDLNode;

/// Names a graphics node of an add-in.
class XVxNZxObject : public NZxObject {
 public:
  explicit XVxNZxObject(const ZObRef<GJxCustomGraphicsGroupDLNode>& node = {},
                        NZx::ObjectTypeEnum type = NZx::kGenericObjectType);

  /// The node as it was named.
  const ZObRefBase& ObjectRef() const { return m_node; }
  /// Null when that is gone, or no graphics node.
  ZObRef<GJxCustomGraphicsGroupDLNode> Object() const;

  EMajorType MajorType() const override { return EMajorType::kClientGraphics; }
  ZObRefBase Referent() const override { return m_node; }
  const XVxNZxObject* XVxObj() const override { return this; }
  void Exchange(ZObStream& stream) override;

 private:
  ZObRefBase m_node;
};

/// Names a custom body node among the graphics of a graphics node, and one of its faces, edges or vertices.
class XVxNZxObjectEx : public XVxNZxObject {
 public:
  XVxNZxObjectEx() = default;
  XVxNZxObjectEx(const ZObRef<GJxCustomGraphicsGroupDLNode>& node, const ZObRef<GJxCustomBodyNode>& body,
                 const ZObRef<GJxBodyDLEntity>& entity, NZx::ObjectTypeEnum type);

  /// Null when there is none, or it is gone.
  ZObRef<GJxCustomBodyNode> BodyRef() const;
  ZObRef<GJxBodyDLEntity> EntityRef() const;

  void Exchange(ZObStream& stream) override;

 private:
  bool HasSameDetails(const NZxObject& other) const override;

  ZObRefBase m_body;
  ZObRefBase m_entity;
};
