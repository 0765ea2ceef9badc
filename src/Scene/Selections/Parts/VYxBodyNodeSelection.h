#pragma once

#include "host/Foundation/Selection/OQxNZxObject.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "src/Scene/Selections/Parts/VYxEntityPick.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"

class GJxBodyDisplayList;
class GJxGCAttachedObserverRenderingContext;

/// The base of the selections of one face or one edge of a body, and of what is derived from them.
class VYxBodyNodeSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 340, kBodyNodeSelectionName);

 public:
  using EGeomType = OQxGeometryType;

  /// What to make another selection on the same entity from. It has no box, so that the other finds its own.
  virtual VYxEntityPick GetPick() const;

  virtual ZObRef<VYxBodyNode> GetBodyNode() const { return m_bodyNode; }
  uint32_t GetBodyNodeId() const { return m_bodyKey; }
  /// The item that shows the entity, or null.
  ZObRef<GJxBodyDLEntity> GetDLEntity() const;
  EGeomType GetGeomType() const;

  /// The face or the edge as it is held, which may be passive.
  const OQxDualCurrency& Currency() const { return m_entity; }
  /// These activate it first. They are null for an entity of the other kind, and for one that is gone.
  OQxFACE Face() const { return OQxFACE(ActiveEntity()); }
  OQxEDGE Edge() const { return OQxEDGE(ActiveEntity()); }
  /// What the selection stands for in the modeller.
  virtual OQxENTITY GetEntity() const { return ActiveEntity(); }

  bool IsActive() const { return m_entity.IsActive(); }
  /// Finds the entity in the body as that is now.
  void ActivateEntity() const;
  void PassivateEntity() { m_entity.Passivate(); }
  void ResetEntityAfterReactivation(const OQxDualCurrency& entity) { m_entity = entity; }
  void Reset() override;
  void Rebuild() override;

  /// In the space of the body.
  const BBox& GetBoundingBox() const { return m_box; }
  void SetBoundingBox(const BBox& box);
  BBox BoundingBox() const override { return m_box.Transformed(NetXform()); }

  /// The selection in a light-weight scene that this one was made from, or null.
  VYxBodyNodeSelection* GetOriginator() const { return m_originator.Get(); }
  /// Takes only a cached face or edge selection.
  void SetOriginator(GJxSelection* originator);

  BBox GetBodyBBox() const;
  WNxBody::Type GetBodyType() const;
  WNxBody::Use GetBodyUse() const;
  bool IsMultiBody() const;

  bool IsComponentOf(const ZPxSelection& other) const override { return IsInPart(other); }
  uint32_t HashKey() const override;

 protected:
  /// Where a renderer that keeps its graphics takes this selection's highlight.
  struct Retained {
    GJxGCAttachedObserverRenderingContext& renderer;
    ZObRef<GJxSceneNode> node;
  };

  explicit VYxBodyNodeSelection(const VYxEntityPick& pick);

  /// A `T` on the entity of a stored target; null when that is gone.
  template <class T>
  static SmartPtr<T> MakeFromTarget(const NZxPathedObject& target) {
    const auto pick = VYxEntityPick::FromTarget(target);
    return pick ? MakeSmart<T>(*pick) : nullptr;
  }

  void SetBodyNodeId(uint32_t id) { m_bodyKey = id; }
  /// These give a selection that has no box that of its entity, or that of its pick point unless it is the origin.
  void DefaultBoxToEntity();
  void DefaultBoxToPickPoint();

  /// Of the same body, in the same component.
  bool IsSameEntity(const VYxBodyNodeSelection& other) const;
  bool IsAtSamePoint(const VYxBodyNodeSelection& other) const;
  /// `other` as a `T` if it is one, on the same entity and the same path; otherwise null. Most of `IsEqual`.
  template <class T>
  const T* OnSameEntity(const ZPxSelection& other) const {
    const T* const same = SelectionCast<T>(&other);
    return same && IsSameEntity(*same) && GJxSelection::IsEqual(other) ? same : nullptr;
  }

  /// `OnTarget` for an entity of the body.
  NZxPathedObject MakeEntityTarget(const OQxDualCurrency& entity,
                                   OQxNZxObject::EInferredType inferred = OQxNZxObject::EInferredType::kEntity) const;

  /// What draws the entities of the body; null without a body node.
  const GJxBodyDisplayList* BodyGraphics() const;
  /// Nothing when the selection must draw itself.
  std::optional<Retained> FindRetained(const GJxGraphicsContext& context) const;

 private:
  const OQxENTITY& ActiveEntity() const;

  ZObRef<VYxBodyNode> m_bodyNode;
  uint32_t m_bodyKey;
  mutable OQxDualCurrency m_entity;
  mutable EGeomType m_geomType;
  BBox m_box;
  SmartPtr<VYxBodyNodeSelection> m_originator;
  /// 0 until it has been worked out.
  mutable uint32_t m_hashKey = 0;
};
