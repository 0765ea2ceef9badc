#pragma once

#include "host/Kernel/Underlays/WNxPlwnDrawing.h"
#include "host/Scene/GJxDisplayListNode.h"

class WNxPlwnUnderlayGenerator;

/// Ties the display list of an entity of an underlay, and all inside it, to that entity.
class KQxPlwnEntityProxy : public GJxModelProxy {
 public:
  enum EFlag : uint32_t {
    /// The entity is geometry, and not a text or another complex thing.
    kGeometry = 2,
    kWholeEllipse = 4,
  };

  KQxPlwnEntityProxy(std::u16string handle, uint32_t flags) : m_handle(std::move(handle)), m_flags(flags) {}

  const std::u16string& GetHandle() const { return m_handle; }
  bool IsFlagOn(EFlag flag) const { return m_flags & flag; }

 private:
  std::u16string m_handle;
  uint32_t m_flags;
};

/// Shows an underlay. Its list has the underlay's transform, and holds a list for each entity, whose item identifier is
/// its `WNxPlwnKind`. That of a block reference holds one list with the reference's transform, and that one the list of
/// the block's entities.
class KQxPlwnEntityNode : public GJxDisplayListNode {
  ZOB_CLASS(KQxPlwnEntityNode, GJxDisplayListNode);

 public:
  explicit KQxPlwnEntityNode(const ZObRef<WNxPlwnUnderlayGenerator>& generator);

  ENodeType NodeType() const override { return kUnderlayNode; }
  ZObRef<WNxPlwnUnderlayGenerator> GetGenerator() const;

  bool OnEvent(const ZObEvent& event) override;
  void Erased(const ZObNotifier*) override { Destroy(true); }

 private:
  void OnInitialize() override;
  void BuildDisplayList(GJxDisplayList& list) override;
};
