#pragma once

#include "host/Geometry/OgmMatrix3d.h"
#include "host/Kernel/Underlays/WNxPlwnDrawing.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Scene/WorkFeatures/KQxKindVisAttribute.h"

class GJxScenePath;
class GJxTextStyleManager;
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

/// The fonts in which the texts of an underlay are drawn, on the underlay's node.
class KQxPlwnTextStyleMgrAttribute : public GJxAttribute {
  ZOB_CLASS(KQxPlwnTextStyleMgrAttribute, GJxAttribute);

 public:
  explicit KQxPlwnTextStyleMgrAttribute(const ZObRef<GJxTextStyleManager>& manager = {}) : m_manager(manager) {}

  ZObRef<GJxTextStyleManager> GetTextStyleManager() const { return m_manager; }

 private:
  ZObField<ZObRef<GJxTextStyleManager>> m_manager;
  ZOB_FIELDS(m_manager);
};

/// Shows or hides underlays: when hidden, the node that holds it and the underlays below.
KQX_KIND_ATTRIBUTE(KQxPlwnNodeVisAttribute, KQxKindVisAttribute);

/// Shows an underlay. Its list has the underlay's transform, and holds a list for each entity, whose item identifier is
/// its `WNxPlwnKind`. That of a block reference holds one list with the reference's transform, and that one the list of
/// the block's entities.
class KQxPlwnEntityNode : public GJxDisplayListNode {
  ZOB_CLASS(KQxPlwnEntityNode, GJxDisplayListNode);

 public:
  enum EPlwnNodeType : uint8_t {
    /// On a sheet of a drawing.
    kSheetUnderlay = 1,
    /// In a part or an assembly.
    kModelUnderlay = 2,
  };
  /// Why `UpdateCache` is called.
  enum ECacheReason : uint32_t { kListRebuilt = 1 };

  /// What the design application adds to the node's life.
  class Extra : public GJxNodeExtra<KQxPlwnEntityNode, Extra> {
   public:
    /// Gives the node the attributes that its drawing and the design views read.
    virtual void SetUpAttributes(KQxPlwnEntityNode&) {}
    virtual void SetUpNodeVisibilityAttribute(KQxPlwnEntityNode&) {}
    /// Takes what the node keeps of its generator as it is made.
    virtual void InitializeData(KQxPlwnEntityNode&) {}
    virtual void UpdateCache(KQxPlwnEntityNode&, ECacheReason) {}
    /// The path of the occurrence being edited in place; false when there is none.
    virtual bool GetEditTargetScenePath(const KQxPlwnEntityNode&, GJxScenePath&) { return false; }
  };

  explicit KQxPlwnEntityNode(const ZObRef<WNxPlwnUnderlayGenerator>& generator,
                             EPlwnNodeType type = kModelUnderlay);

  ENodeType NodeType() const override { return kUnderlayNode; }
  EPlwnNodeType GetPlwnNodeType() const { return m_type; }
  ZObRef<WNxPlwnUnderlayGenerator> GetGenerator() const;
  bool GetEditTargetScenePath(GJxScenePath& path) const { return Extra::Head().GetEditTargetScenePath(*this, path); }

  /// The matrix of the underlay's transform when the list was last built; the identity before.
  const OgmMatrix3d& GetUnderlayTransform() const { return m_underlayTransform; }
  void SetUnderlayTransform(const OgmMatrix3d& matrix) { m_underlayTransform = matrix; }
  /// Whether the node follows the news of its component's template.
  bool IsSubscribed() const { return m_subscribed; }
  void SetSubscribed(bool subscribed) { m_subscribed = subscribed; }
  /// Whether the template has said that the underlay leaves it.
  bool IsTemplateChanged() const { return m_templateChanged; }
  void SetTemplateChanged(bool changed) { m_templateChanged = changed; }

  bool OnEvent(const ZObEvent& event) override;
  void Erased(const ZObNotifier*) override;

 private:
  void OnInitialize() override;
  void OnTerminate() override;
  void BuildDisplayList(GJxDisplayList& list) override;

  EPlwnNodeType m_type = kModelUnderlay;
  // Undo brings these back with the subscription that they describe.
  ZObField<bool> m_subscribed{false};
  ZObField<bool> m_templateChanged{false};
  OgmMatrix3d m_underlayTransform;
  /// What the generator tells its news through; it identifies the generator once it is going.
  const ZObNotifier* m_generator = nullptr;
};
