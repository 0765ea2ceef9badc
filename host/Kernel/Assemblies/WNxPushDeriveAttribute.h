#pragma once

#include "host/Kernel/Assemblies/WNxAssembly.h"

/// Marks an instance or a constraint of an assembly as made from a node of a layout part.
class WNxPushDeriveAttribute : public WNxAttribute {
  ZOB_CLASS(WNxPushDeriveAttribute, WNxAttribute);

 public:
  enum class EPushDeriveType : int32_t { kComponent = 0, kLayoutPart = 1, kConstraint = 2 };

  /// Stands for the layout that was pushed into the owner's assembly.
  static constexpr uint32_t kOwnLayout = 0;

  WNxPushDeriveAttribute(ZObRef<WNxObject> owner, uint32_t sourceNodeId, uint32_t layoutInstanceId,
                         EPushDeriveType type)
      : WNxAttribute(owner), m_sourceNodeId(sourceNodeId), m_layoutInstanceId(layoutInstanceId), m_type(type) {}

  /// The first instance that is marked as the layout part, and is neither suppressed nor unresolved; or null.
  static ZObRef<WNxComponentInstance> FindLayoutIn(ZObRef<WNxAssembly> assembly);

  uint32_t GetSourceNodeId() const { return m_sourceNodeId; }
  /// Null when it is gone.
  ZObRef<WNxComponentInstance> GetLayoutInst() const;
  bool IsPushedComponent() const { return m_type == EPushDeriveType::kComponent; }
  bool IsPushedLayoutPart() const { return m_type == EPushDeriveType::kLayoutPart; }

 private:
  WNxPushDeriveAttribute() = default;

  ZObField<uint32_t> m_sourceNodeId;
  ZObField<uint32_t> m_layoutInstanceId;
  ZObField<EPushDeriveType> m_type;
  ZOB_FIELDS(m_sourceNodeId, m_layoutInstanceId, m_type);
};
