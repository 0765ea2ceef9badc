#pragma once

#include "host/Kernel/Assemblies/OZxManageCompInterface.h"
#include "host/Kernel/Assemblies/OZxQueryCompInterface.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Kernel/Graph/WNxInterfaceId.h"

class WNxAssyConstraint;

/// An interface that a component offers, by which an assembly may join it to another: a preset of a constraint on one
/// of its pieces of geometry. Its glyph shows it in the component, and in each occurrence until it is matched there.
class WNxCompInterfaceDef : public WNxNode {
  ZOB_CLASS(WNxCompInterfaceDef, WNxNode);

 public:
  /// The kinds of constraint, 0 to 7; a composite interface, which holds others, is 8.
  static constexpr int32_t kComposite = 8;

  /// `location` is where its glyph stands, in the coordinates of the component.
  WNxCompInterfaceDef(ZObRef<WNxFragment> fragment, const WNxInterfaceId& id, int32_t constraintType,
                      const OgmPoint3d& location, ZObRef<WNxGeometry3> geometry = nullptr);

  const WNxInterfaceId& GetInterfaceId() const { return m_id; }
  int32_t GetConstraintType() const { return m_constraintType; }
  const OgmPoint3d& GetLocation() const { return m_location; }
  /// Moves its glyph there.
  void SetLocation(const OgmPoint3d& location);
  ZObRef<WNxGeometry3> GetGeometry() const { return m_geometry.Get(); }
  /// The composite interface that holds this one; null for one that stands by itself.
  ZObRef<WNxCompInterfaceDef> GetCompositeDef() const { return m_composite.Get(); }
  /// Moves it into `composite`, or with null out of any, and regroups its glyph.
  void SetCompositeDef(const ZObRef<WNxCompInterfaceDef>& composite);

  /// The interface of a component with this identifier; null when it has none.
  static ZObRef<WNxCompInterfaceDef> Find(const ZObRef<WNxComponent>& component, const WNxInterfaceId& id);
  static ZObRefVect<WNxCompInterfaceDef> AllOf(const ZObRef<WNxComponent>& component);

  /// The member interfaces of a composite one, in the order they joined it.
  ZObRefVect<WNxCompInterfaceDef> GetMembers() const;
  /// Whether its geometry is taken the other way round.
  bool IsFlipped() const { return m_flipped; }
  void SetFlipped(bool flipped) { m_flipped = flipped; }
  /// Whether the component's author forbids changing it: it may be neither deleted, renamed nor edited.
  bool IsLocked() const { return m_locked; }
  void SetLocked(bool locked) { m_locked = locked; }

  bool IsKeptWhenUnused() const override { return true; }
  /// Tells the component that the geometry it stands on has changed.
  HBxResult Compute(WNxComputeContext& context) override;

 protected:
  void OnDelete() override;

 private:
  WNxCompInterfaceDef() = default;

  /// The identifier of the composite interface that holds it; empty for none.
  WNxInterfaceId CompositeId() const;

  ZObField<WNxInterfaceId> m_id;
  ZObField<int32_t> m_constraintType;
  ZObField<OgmPoint3d> m_location;
  ZObField<ZObRef<WNxGeometry3>> m_geometry;
  ZObField<ZObRef<WNxCompInterfaceDef>> m_composite;
  ZObField<bool> m_flipped;
  ZObField<bool> m_locked;
  ZOB_FIELDS(m_id, m_constraintType, m_location, m_geometry, m_composite, m_flipped, m_locked);
};

/// One side of a match: an interface as one occurrence in an assembly offers it.
struct WNxInterfaceKey {
  /// From the assembly down to the occurrence.
  WNxOccurrencePath occurrence;
  WNxInterfaceId id;

  /// The definition in the occurrence's component; null when it has none of the identifier.
  ZObRef<WNxCompInterfaceDef> GetInterfaceDef() const;
  /// The composite interface that holds the definition, or null.
  ZObRef<WNxCompInterfaceDef> GetCompositeDef() const;

  ZOB_FIELDS(occurrence, id);
};

/// The record in an assembly that two interfaces of its occurrences were matched, and by what constraint. While it
/// lasts, the glyphs of those two interfaces are not shown in that assembly.
class WNxInterfaceArbitrator : public WNxNode {
  ZOB_CLASS(WNxInterfaceArbitrator, WNxNode);

 public:
  const WNxInterfaceKey& GetKey1() const { return *m_key1; }
  const WNxInterfaceKey& GetKey2() const { return *m_key2; }

  /// In the order they were made.
  static ZObRefVect<WNxInterfaceArbitrator> AllOf(const ZObRef<WNxAssembly>& assembly);

  bool IsKeptWhenUnused() const override { return true; }

 protected:
  WNxInterfaceArbitrator(ZObRef<WNxFragment> fragment, WNxInterfaceKey key1, WNxInterfaceKey key2);
  WNxInterfaceArbitrator() = default;

 private:
  ZObField<WNxInterfaceKey> m_key1;
  ZObField<WNxInterfaceKey> m_key2;
  ZOB_FIELDS(m_key1, m_key2);
};

/// A match that one assembly constraint carries out.
class WNxAtomicInterfaceArbitrator : public WNxInterfaceArbitrator {
  ZOB_CLASS(WNxAtomicInterfaceArbitrator, WNxInterfaceArbitrator);

 public:
  WNxAtomicInterfaceArbitrator(ZObRef<WNxFragment> fragment, WNxInterfaceKey key1, WNxInterfaceKey key2,
                               ZObRef<WNxAssyConstraint> constraint);

  ZObRef<WNxAssyConstraint> GetAssyConstraint() const;

  /// Matches two other interfaces by the constraint of `old`, which is deleted; the assembly hears of one replaced
  /// result rather than of one added and one removed. Null when `old` is no longer in a fragment.
  static ZObRef<WNxAtomicInterfaceArbitrator> Replace(const ZObRef<WNxAtomicInterfaceArbitrator>& old,
                                                      WNxInterfaceKey key1, WNxInterfaceKey key2);

 protected:
  void OnDelete() override;

 private:
  WNxAtomicInterfaceArbitrator() = default;

  /// Tells the assembly of the constraint's result.
  void Post(uint32_t code, const ZObRef<WNxInterfaceArbitrator>& old = {});

  ZObField<ZObRef<WNxAssyConstraint>> m_constraint;
  ZOB_FIELDS(m_constraint);
};

/// The constraint that carries out a match of two composite interfaces: one assembly constraint for each pair of their
/// members, on which it depends. Computing it tells the assembly of each match it carries out.
class WNxCompositeJoinletConstraint : public WNxNode {
  ZOB_CLASS(WNxCompositeJoinletConstraint, WNxNode);

 public:
  WNxCompositeJoinletConstraint(ZObRef<WNxFragment> fragment, const ZObRefVect<WNxAssyConstraint>& members);

  /// In the order of the members they join.
  ZObRefVect<WNxAssyConstraint> GetMembers() const;
  /// Whether a composite match of its assembly is carried out by it.
  bool IsInterfaceResult() const;
  /// The composite constraint that `member` belongs to; null for one that stands by itself.
  static ZObRef<WNxCompositeJoinletConstraint> Holding(const ZObRef<WNxNode>& member);
  HBxResult Compute(WNxComputeContext& context) override;

 private:
  WNxCompositeJoinletConstraint() = default;
};

/// A match of two composite interfaces, which a composite constraint carries out.
class WNxCompositeInterfaceArbitrator : public WNxInterfaceArbitrator {
  ZOB_CLASS(WNxCompositeInterfaceArbitrator, WNxInterfaceArbitrator);

 public:
  WNxCompositeInterfaceArbitrator(ZObRef<WNxFragment> fragment, WNxInterfaceKey key1, WNxInterfaceKey key2,
                                  ZObRef<WNxCompositeJoinletConstraint> constraint);

  ZObRef<WNxCompositeJoinletConstraint> GetCompositeConstraint() const { return m_constraint.Get(); }

 protected:
  void OnDelete() override;

 private:
  WNxCompositeInterfaceArbitrator() = default;

  /// Tells the assembly of the constraint's result.
  void Post(uint32_t code);

  ZObField<ZObRef<WNxCompositeJoinletConstraint>> m_constraint;
  ZOB_FIELDS(m_constraint);
};

/// The interfaces of the component of one database, answered from its definitions.
class WNxCompInterfaceQuery : public ZObInterface<OZxQueryCompInterface> {
 public:
  bool GetInterfaceId(const ZObRefBase& object, WNxInterfaceId& id) const override;
  ZObRefBase GetInterfaceObject(const WNxInterfaceId& id) const override;
  /// The label of the definition.
  std::u16string GetInterfaceName(const WNxInterfaceId& id) const override;
  WNxGeometry::GeomEnum GetGeometryEnum(const WNxInterfaceId& id) const override;
  bool IsFlipped(const WNxInterfaceId& id) const override;
  bool IsSuppressed(const WNxInterfaceId& id) const override;
  bool IsVetoed(const WNxInterfaceId& id) const override;
  ZObRef<WNxGeometry3> GetGeometry(const WNxInterfaceId& id) const override;
  size_t GetInterfaceCount() const override;
  bool GetPosition(const WNxInterfaceId& id, OgmPoint3d& position) const override;

 private:
  ZObRef<WNxCompInterfaceDef> Find(const WNxInterfaceId& id) const;
};

/// Changes the interfaces of the component of one database.
class WNxCompInterfaceManager : public ZObInterface<OZxManageCompInterface> {
 public:
  HBxResult DeleteInterface(const WNxInterfaceId& id) override;
  HBxResult SetSuppressed(const WNxInterfaceId& id, bool suppressed, bool recompute) override;
  HBxResult FindDefinition(ZObRef<WNxCompInterfaceDef>& definition, const WNxInterfaceId& id) const override;
  HBxResult UpdateLocations(size_t& moved) override;
};
