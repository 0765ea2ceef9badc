#pragma once

#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"

class WNxPart;

/// Shows a part: its children are the nodes of its bodies, sketches and work geometry. While the part is rolled back,
/// one of them is a surrogate part node, which the rolled-back occurrence shows in place of all the others.
class VYxPartNode : public KQxComponentNode {
  ZOB_CLASS(VYxPartNode, KQxComponentNode);

 public:
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void CreateRollBodyNodes(VYxPartNode& /*surrogate*/, VYxPartNode&, const BodyDataMap&,
                                     const SetOfBodyRefs&) {}
    virtual void SetSurrogateBodyDisplayLists(VYxPartNode&, const BodyDataMap&) {}
    virtual void InvalidateBodyNodes(VYxPartNode&, const BodyChangeMap&) {}
    virtual void AddToDump(const VYxPartNode&, std::vector<std::u16string>&) {}
    virtual ZObRef<VYxPartNode> CreateSurrogateNode(VYxPartNode&, ZObSegment&, const BodyDataMap&,
                                                    const SetOfBodyRefs&) {
      return nullptr;
    }
    virtual bool DestroySurrogateNode(VYxPartNode& /*surrogate*/, bool /*clearBodies*/) { return false; }
    virtual bool ApplyRollToScene(VYxPartNode&, ZObSegment&, const ZObRef<VYxPartNode>& /*surrogate*/,
                                  const ZObRef<WNxNode>& /*rolledTo*/, GJxScenePath, bool /*showFeatureSketches*/) {
      return false;
    }
    virtual bool ClearRollFromScene(VYxPartNode&) { return false; }
  };

  /// `KQxComponentNode::Build` makes it.
  explicit VYxPartNode(const ZObRef<WNxPart>& part);
  /// A surrogate for `source`.
  VYxPartNode(VYxPartNode& source, const BodyDataMap& shapes, const SetOfBodyRefs& bodies);

  ENodeType NodeType() const override { return kPartNode; }
  ZObRef<WNxPart> GetPart() const;

  ZObRefVect<VYxBodyNode> GetSolidBodyNodes() const;
  std::vector<OQxBODY> GetSolidModelerBodies() const;
  /// For highlights: those of the body nodes that are visible.
  void DrawFaces(GJxGraphicsContext& graphics) const;
  void DrawEdges(GJxGraphicsContext& graphics) const;

  using KQxComponentNode::Invalidate;
  void Invalidate(const BodyChangeMap& changes) { Extra::Head().InvalidateBodyNodes(*this, changes); }
  void SetSurrogateBodyDisplayLists(const BodyDataMap& shapes) {
    Extra::Head().SetSurrogateBodyDisplayLists(*this, shapes);
  }

  bool HasSurrogateNode() const { return m_surrogate.IsLoaded(); }
  ZObRef<VYxPartNode> GetSurrogateNode() const { return m_surrogate; }
  void SetSurrogateNode(const ZObRef<VYxPartNode>& surrogate) { m_surrogate = surrogate; }
  void ClearSurrogateNode() { m_surrogate = nullptr; }
  /// The child that places another document's model while a sketch on it is edited, or null.
  ZObRef<GJxInstanceNode> GetEEInstanceNode() const { return FindChildOfKind<GJxInstanceNode>(); }

  ZObRef<KQxComponentNode> CreateRollNode(ZObSegment& segment, const BodyDataMap& shapes,
                                          const SetOfBodyRefs& bodies) override;
  bool ApplyRollToScene(ZObSegment& segment, const ZObRef<KQxComponentNode>& rollNode, const ZObRef<WNxNode>& rolledTo,
                        GJxScenePath path, bool showFeatureSketches) override;
  bool ClearRollFromScene() override { return Extra::Head().ClearRollFromScene(*this); }
  bool DestroyRollNode(bool clearBodies) override { return Extra::Head().DestroySurrogateNode(*this, clearBodies); }

  void AddToDump(std::vector<std::u16string>& lines) const override { Extra::Head().AddToDump(*this, lines); }
  bool OnEvent(const ZObEvent& event) override;

 private:
  /// Gives each body that has none a node.
  void BuildOwnNodes() override;

  ZObField<ZObRef<VYxPartNode>> m_surrogate;
};
