#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Modeler/QFxMatchingManager.h"

class WNxBody;
class WNxFeature;

/// Names a body: one of the document's own, or one of an occurrence in its assembly.
class WNxBodyRef {
 public:
  WNxBodyRef() = default;
  explicit WNxBodyRef(ZObRef<WNxBody> body, WNxOccurrence occurrence = {});

  uint32_t GetBodyId() const { return m_bodyId; }
  const WNxOccurrence& GetOccurrence() const { return m_occurrence; }
  /// Null when the body or the occurrence is gone, or its document is not open.
  ZObRef<WNxBody> GetBody() const;
  /// The present shape of the body, in the space of its part.
  OQxBODY GetShapeBody() const;

  bool operator==(const WNxBodyRef&) const = default;

 private:
  ZObRef<WNxNode> m_ownBody;
  uint32_t m_bodyId = 0;
  WNxOccurrence m_occurrence;
  ZOB_FIELDS(m_ownBody, m_bodyId, m_occurrence);
};

/// A face, an edge or a vertex as an identifier is given it.
template <class Entity>
struct WNxPicked {
  ZObRef<WNxBody> body;
  Entity entity;
  /// In an assembly, the occurrence in which it was picked.
  WNxOccurrence occurrence = {};
  /// In a part, the node identifier of the feature on whose result it was picked; 0 for the last one that is not
  /// rolled back.
  uint32_t afterFeature = 0;
};

using WNxPickedFace = WNxPicked<OQxFACE>;
using WNxPickedEdge = WNxPicked<OQxEDGE>;
using WNxPickedVertex = WNxPicked<OQxVERTEX>;

/// A constraint that computes its outputs from a face, an edge or a vertex, which it finds again by its persistent
/// name. It turns sick when the entity is gone. The outputs are in the space of the entity's own part.
///
/// In a part it looks at the body as its anchor left it: the feature that was last when the entity was picked. Later
/// features can therefore be built on it. It needs the features that made the entity, but not the anchor.
class WNxBrepId : public WNxDirectedConstraint {
  ZOB_CLASS(WNxBrepId, WNxDirectedConstraint);

 public:
  const QFxName& GetName() const { return m_name; }
  const WNxBodyRef& GetBodyRef() const { return m_bodyRef; }
  ZObRef<WNxBody> GetBody() const { return m_bodyRef->GetBody(); }
  WNxOccurrencePath GetOccurrencePath() const { return m_bodyRef->GetOccurrence().GetPath(); }

  /// Null in an assembly, and for a body without features.
  const ZObRef<WNxFeature>& GetAnchor() const { return m_anchor; }
  /// If the anchor is `feature` or depends on it, takes the last feature before that one instead.
  void AnchorBefore(ZObRef<WNxFeature> feature);
  /// The shape in which the name is looked for.
  OQxBODY GetModelerBody() const;
  /// The entity, or the pieces that it has been split into.
  std::vector<OQxENTITY> Match() const;

  HBxResult CheckWiring() const override;
  HBxResult Compute(WNxComputeContext& context) final;
  bool Needs(const WNxNode& dependency) const override;

 protected:
  WNxBrepId() = default;
  template <class Entity>
  WNxBrepId(ZObRef<WNxFragment> fragment, const WNxPicked<Entity>& picked, const WNxNodes& inputs,
            const WNxNodes& outputs)
      : WNxDirectedConstraint(fragment, inputs, outputs) {
    Bind({picked.body, picked.entity, picked.occurrence, picked.afterFeature});
  }

  /// Sets the outputs from the entity, or from the first of its pieces.
  virtual HBxResult Extract(const OQxENTITY& entity) = 0;
  /// The error of `Extract` for an entity that does not give what is wanted.
  static HBxResult WrongKind();

 private:
  void Bind(const WNxPicked<OQxENTITY>& picked);
  void SetAnchor(ZObRef<WNxFeature> anchor);
  bool IsNamedAfter(const WNxNode& feature) const;

  ZObField<WNxBodyRef> m_bodyRef;
  ZObField<QFxName> m_name;
  ZObField<ZObRef<WNxFeature>> m_anchor;
  ZObField<bool> m_circular;
  ZOB_FIELDS(m_bodyRef, m_name, m_anchor, m_circular);
};

/// Matches names against the body of an identifier.
class WNxMatchingManager : public QFxMatchingManager {
 public:
  /// Adds the present shape of the identifier's body, which is what the scene shows.
  void MakeMatchManager(ZObRef<WNxBrepId> id);
};

/// A state that stands for the face, edge or vertex that its identifier names.
class WNxMatchedEntity : public WNxState {
  ZOB_CLASS(WNxMatchedEntity, WNxState);

 public:
  /// The entity or its pieces, where the identifier looks for them; or else in `body`.
  std::vector<OQxENTITY> GetEntities() const;
  std::vector<OQxENTITY> GetEntities(const OQxBODY& body) const;
  bool IsNull() const override { return GetEntities().empty(); }

 protected:
  explicit WNxMatchedEntity(ZObRef<WNxFragment> fragment = nullptr) : WNxState(fragment) {}

  OQxENTITY First() const;
};

class WNxMatchedFace : public WNxMatchedEntity {
  ZOB_CLASS(WNxMatchedFace, WNxMatchedEntity);

 public:
  explicit WNxMatchedFace(ZObRef<WNxFragment> fragment = nullptr) : WNxMatchedEntity(fragment) {}
  OQxFACE GetFace() const { return OQxFACE(First()); }
};

class WNxMatchedEdge : public WNxMatchedEntity {
  ZOB_CLASS(WNxMatchedEdge, WNxMatchedEntity);

 public:
  explicit WNxMatchedEdge(ZObRef<WNxFragment> fragment = nullptr) : WNxMatchedEntity(fragment) {}
  OQxEDGE GetEdge() const { return OQxEDGE(First()); }
};

class WNxMatchedVertex : public WNxMatchedEntity {
  ZOB_CLASS(WNxMatchedVertex, WNxMatchedEntity);

 public:
  explicit WNxMatchedVertex(ZObRef<WNxFragment> fragment = nullptr) : WNxMatchedEntity(fragment) {}
  OQxVERTEX GetVertex() const { return OQxVERTEX(First()); }
};

/// Binds a matched state, which finds its entity through it.
template <class Entity, class Matched>
class WNxMatchedId : public WNxBrepId {
 public:
  WNxMatchedId() = default;
  WNxMatchedId(ZObRef<WNxFragment> fragment, const WNxPicked<Entity>& picked, ZObRef<Matched> matched)
      : WNxBrepId(fragment, picked, {}, {matched}) {}

 private:
  HBxResult Extract(const OQxENTITY&) override { return {}; }
};

class WNxFaceId : public WNxMatchedId<OQxFACE, WNxMatchedFace> {
  ZOB_CLASS(WNxFaceId, WNxBrepId);

 public:
  using WNxMatchedId::WNxMatchedId;
};

/// A face of which the outline matters, and not only the surface.
class WNxBoundedFaceId : public WNxFaceId {
  ZOB_CLASS(WNxBoundedFaceId, WNxFaceId);

 public:
  using WNxFaceId::WNxFaceId;
};

class WNxEdgeId : public WNxMatchedId<OQxEDGE, WNxMatchedEdge> {
  ZOB_CLASS(WNxEdgeId, WNxBrepId);

 public:
  using WNxMatchedId::WNxMatchedId;
};

class WNxVertexId : public WNxMatchedId<OQxVERTEX, WNxMatchedVertex> {
  ZOB_CLASS(WNxVertexId, WNxBrepId);

 public:
  using WNxMatchedId::WNxMatchedId;
};
