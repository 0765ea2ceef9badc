#pragma once

#include "host/Kernel/Graph/WNxNodeRef.h"
#include "src/DesignViews/KQxDVOccColorModifier.h"

/// Gives one kernel node of a part, a body, the colour of a rendering style, in the document itself or inside one of
/// its occurrences.
class KQxDVNodeColorModifier : public KQxDVOccColorModifier {
  ZOB_CLASS(KQxDVNodeColorModifier, KQxDVOccColorModifier);

 public:
  /// A null node with an empty path is the form for loading.
  explicit KQxDVNodeColorModifier(const ZObRef<WNxNode>& node = {}, const WNxOccurrencePath& occurrence = {});

  uint32_t GetNodeId() const { return m_node->GetNodeId(); }
  ZObRef<WNxNode> GetNode() const { return m_node->TargetNode(true); }
  void SetNode(const ZObRef<WNxNode>& node) { m_node.Edit().SetNode(node); }
  bool IsSurfaceBody() const { return IsFlagOn(kSurfaceBody); }
  void SetSurfaceBody(bool on) { SetFlag(kSurfaceBody, on); }
  bool IsAsMeshFeature() const { return IsFlagOn(kAsMeshFeature); }
  void SetAsMeshFeature(bool on) { SetFlag(kAsMeshFeature, on); }

  /// Level 2 for a surface body that follows the part, and for a mesh feature's colour; else 1.
  SmartPtr<VYxPartDrawAttr> CreateColorAttribute(const GJxSceneNode& root) const override;
  uint32_t Type() const override { return kNodeColorType; }
  int Compare(const ZPxDesignViewModifier& other) const override;
  bool IsLocal() const override { return GetPassivePath().empty(); }
  bool QualifyByPassivePath(ZPxSceneDoc&, const PJDxPassiveOccPath&, uint32_t) const override { return false; }
  EQualificationMethod GetQualificationMethod(bool flag, const GJxScenePath& path,
                                              const PJDxPassiveOccPath& passive) const override;
  bool GetScenePathForReal(ZPxSceneDoc& doc, GJxScenePath& path) const override;
  void SetPassivePath(const PJDxPassiveOccPath& path) override;
  bool IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped = nullptr) override;

  void CloneFrom(const KQxDVNodeColorModifier& source, ZObCloneCommander& commander);

 private:
  ZObField<WNxNodeRef> m_node;
  ZOB_FIELDS(m_node);
};

/// Colours chosen bodies of one node, named by their identifiers, as for a mesh feature.
class KQxDVBodiesColorModifier : public KQxDVNodeColorModifier {
  ZOB_CLASS(KQxDVBodiesColorModifier, KQxDVNodeColorModifier);

 public:
  /// The identifiers are kept in ascending order.
  explicit KQxDVBodiesColorModifier(const ZObRef<WNxNode>& node = {}, std::vector<uint32_t> bodyIds = {},
                                    const WNxOccurrencePath& occurrence = {});

  const std::vector<uint32_t>& GetBodyIds() const { return m_bodyIds; }
  bool IsBodyIdExisting(uint32_t bodyId) const;
  bool CompareVal(const ZPxDesignViewModifier& other) const override;

 private:
  ZObField<std::vector<uint32_t>> m_bodyIds;
  ZOB_FIELDS(m_bodyIds);
};
