#pragma once

#include "host/Kernel/Graph/WNxNodeRef.h"
#include "src/DesignViews/KQxDVOccVisibilityModifier.h"

/// Shows or hides one kernel node (a body, sketch, work feature, sketch block, underlay or client feature) of the
/// document, or inside one of its occurrences, through a visibility attribute aimed at the node's scene node.
class KQxDVNodeVisibilityModifier : public KQxDVOccVisibilityModifier {
  ZOB_CLASS(KQxDVNodeVisibilityModifier, KQxDVOccVisibilityModifier);

 public:
  /// The priorities of the attribute: what a design view says of a node beats what the user chose in the kernel.
  static constexpr GJxAttributePriority kOccurrencePriority = 2;
  static constexpr GJxAttributePriority kNodePriority = 5;
  static constexpr GJxAttributePriority kBlockPriority = 8;

  /// A null node with an empty path is the form for loading. `occurrence` is empty for a node of the document itself.
  explicit KQxDVNodeVisibilityModifier(const ZObRef<WNxNode>& node = {}, const WNxOccurrencePath& occurrence = {});

  uint32_t GetNodeId() const { return m_node->GetNodeId(); }
  ZObRef<WNxNode> GetNode() const { return m_node->TargetNode(true); }
  void SetNode(const ZObRef<WNxNode>& node) { m_node.Edit().SetNode(node); }
  const WNxNodeRef& GetNodeRef() const { return m_node; }

  uint32_t Type() const override { return kNodeVisibilityType; }
  ZPxDesignViewRevision::EType RevisionType() const override { return ZPxDesignViewRevision::kNodeVisibility; }
  /// By target, and then by node identifier, without subtracting.
  int Compare(const ZPxDesignViewModifier& other) const override;
  bool IsLocal() const override { return GetPassivePath().empty(); }
  bool QualifyByPassivePath(ZPxSceneDoc&, const PJDxPassiveOccPath&, uint32_t) const override { return false; }
  EQualificationMethod GetQualificationMethod(bool flag, const GJxScenePath& path,
                                              const PJDxPassiveOccPath& passive) const override;
  GJxAttributePriority GetDefaultPriority(const GJxAttribute& attribute) const override;

  /// Down to the node's scene node; false when the node or its scene node is gone.
  bool GetScenePathForReal(ZPxSceneDoc& doc, GJxScenePath& path) const override;
  /// Aims the node reference again when the occurrence changes.
  void SetPassivePath(const PJDxPassiveOccPath& path) override;
  void MigrateToR16() override;
  bool IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped = nullptr) override;

  void CloneFrom(const KQxDVNodeVisibilityModifier& source, ZObCloneCommander& commander);

 private:
  /// The first revision stored only the identifier of the node.
  void LoadMigrate(ZObStream& stream, uint32_t revision);
  void Retarget(const PJDxPassiveOccPath& path);

  ZObField<WNxNodeRef> m_node;
  ZOB_FIELDS(m_node);
};

/// Shows or hides chosen bodies of one node, named by their identifiers, as for a multi-body or mesh feature.
class KQxDVBodiesVisibilityModifier : public KQxDVNodeVisibilityModifier {
  ZOB_CLASS(KQxDVBodiesVisibilityModifier, KQxDVNodeVisibilityModifier);

 public:
  /// The identifiers are kept in ascending order.
  explicit KQxDVBodiesVisibilityModifier(const ZObRef<WNxNode>& node = {}, std::vector<uint32_t> bodyIds = {},
                                         const WNxOccurrencePath& occurrence = {});

  const std::vector<uint32_t>& GetBodyIds() const { return m_bodyIds; }
  bool IsBodyIdExisting(uint32_t bodyId) const;

  ZPxDesignViewRevision::EType RevisionType() const override { return ZPxDesignViewRevision::kBodyVisibility; }
  bool CompareVal(const ZPxDesignViewModifier& other) const override;

 private:
  ZObField<std::vector<uint32_t>> m_bodyIds;
  ZOB_FIELDS(m_bodyIds);
};
