#pragma once

#include <set>

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Assemblies/WNxRigidBodyState.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"

class PJDxRep;
class WNxAssyConstraint;
class WNxComponentPatternElement;

/// One placement of a component, which lies in another document, in an assembly. While that document is not open the
/// instance is unresolved: it keeps its place and its name, and has no component.
class WNxComponentInstance : public WNxState {
  ZOB_CLASS(WNxComponentInstance, WNxState);

 public:
  /// Sent from the instance itself. The first tells of suppression and grounding.
  static constexpr uint32_t kStateChangedEvent = 12;
  static constexpr uint32_t kMovedEvent = 13;

  /// `WNxAssembly::AddInstance` makes them.
  WNxComponentInstance(ZObRef<WNxFragment> fragment, ZObRef<WNxComponent> component, const OgmMatrix3d& position);

  uint32_t GetId() const { return GetNodeId(); }
  /// The number by which other instances name this one, as in a rigid-body state.
  uint32_t GetOrderId() const { return GetNodeId(); }
  /// Such as "Bolt:2".
  std::u16string GetName() const { return GetBrowserLabel(); }
  bool IsDefaultNamed() const { return GetName() == *m_defaultName; }
  ZObRef<WNxAssembly> GetAssembly() const;

  ZObRef<WNxComponent> GetComponent() const { return m_component.Get(); }
  ZObRef<PJDxRep> RefdRep() const;
  bool IsComponentDefUnresolved() const { return !m_component; }
  /// The name that the component had when it was last seen.
  const std::u16string& GetPJDxCachedCompName() const { return m_componentName; }

  /// From the space of the component to that of the assembly.
  const OgmMatrix3d& GetPosition() const { return m_position; }
  void SetPosition(const OgmMatrix3d& position);
  /// In the space of the assembly.
  BBox GetBounds() const;

  /// Constraints do not move a grounded instance.
  bool IsGrounded() const { return IsFixed(); }
  void SetGrounded(bool grounded);
  bool IsSuppressed() const { return !IsUnsuppressed(); }
  /// Whether the instance takes its shape from the assembly, which its component must allow as well.
  bool IsAdaptive() const { return m_adaptive; }
  void SetAdaptive(bool adaptive);

  /// What its constraints leave it free to do. Setting it tells the instance's observers of a change of state.
  const WNxRigidBodyState& GetState() const { return m_freedoms; }
  void SetState(const WNxRigidBodyState& state);
  /// The definition that it places.
  ZObRef<WNxComponent> GetComponentDef() const { return GetComponent(); }

  /// Null for an instance that no pattern made.
  ZObRef<WNxComponentPatternElement> GetPatternElement() const;
  bool IsPatternInstance() const { return !GetPatternElement().IsNull(); }

  HBxResult Compute(WNxComputeContext& context) override;

 private:
  friend WNxAssembly;

  WNxComponentInstance() = default;
  void OnNotComputed() override { Acknowledge(); }
  void OnDelete() override;

  /// Whether the component has changed, come or gone since the last compute.
  bool IsStale() const { return m_seenRevision != PresentRevision(); }
  int64_t PresentRevision() const;
  void Acknowledge();

  ZObField<ZObRef<WNxComponent>> m_component;
  ZObField<std::u16string> m_componentName;
  ZObField<std::u16string> m_defaultName;
  ZObField<OgmMatrix3d> m_position;
  ZObField<int64_t> m_seenRevision;
  ZObField<bool> m_adaptive;
  ZObField<WNxRigidBodyState> m_freedoms;
  ZOB_FIELDS(m_component, m_componentName, m_defaultName, m_position, m_seenRevision, m_adaptive, m_freedoms);

  /// Files of revision 0 knew neither adaptivity nor freedoms.
  void LoadMigrate(ZObStream& stream, uint32_t revision);
};

using PJDxInstance = WNxComponentInstance;

/// An instance has joined the assembly that sends this, or is about to leave it.
class WNxComponentInstanceEvent : public ZObEvent {
 public:
  static constexpr uint32_t kAdded = 32;
  static constexpr uint32_t kRemoving = 33;

  WNxComponentInstanceEvent(ZObSubject assembly, uint32_t code, ZObRef<WNxComponentInstance> instance)
      : ZObEvent(assembly, code), m_instance(instance) {}

  const ZObRef<WNxComponentInstance>& GetInstance() const { return m_instance; }

 private:
  ZObRef<WNxComponentInstance> m_instance;
};

/// A component made of placed instances of others.
class WNxAssembly : public WNxComponent {
  ZOB_CLASS(WNxAssembly, WNxComponent);

 public:
  explicit WNxAssembly(std::u16string name) : WNxComponent(std::move(name)) {}

  static ZObRef<WNxAssembly> Of(const ZObDatabase* database);

  /// Refuses a missing component, one that contains this assembly, and a position that scales or mirrors.
  HBxResult ValidatePlacement(ZObRef<WNxComponent> component, const OgmMatrix3d& position) const;
  /// The placement must be valid. `parent` is what the browser shows the instance under.
  ZObRef<WNxComponentInstance> AddInstance(ZObRef<WNxComponent> component, const OgmMatrix3d& position,
                                           ZObRef<WNxNode> parent = nullptr);
  /// In the order of placing, with those of patterns.
  const ZObRefVect<WNxComponentInstance>& GetInstances() const { return m_instances; }
  ZObRef<WNxComponentInstance> FindInstance(uint32_t id) const;
  /// The null occurrence unless the path passes through this assembly and goes on.
  WNxOccurrence GetOccurrencePtr(WNxOccurrencePath path) const;

  /// Each component that is placed here, once.
  ZObRefVect<WNxComponent> GetComponents() const;
  /// Whether `component` is placed here, at any depth.
  bool Contains(ZObRef<WNxComponent> component) const;
  BBox GetBounds() const override;

  ZObRefVect<WNxAssyConstraint> GetConstraints() const;
  void RemoveConstraint(ZObRef<WNxAssyConstraint> constraint);

  bool NeedsUpdate() const override;

 private:
  friend WNxAssyConstraint;
  friend WNxComponentInstance;

  WNxAssembly() = default;

  /// Computes a second time when constraints have moved adaptive geometry of a component.
  HBxResult ComputeNodes(WNxComputeContext& context) override;
  /// Updates the components first, then computes until the instances have come to rest.
  HBxResult ComputeOnce(WNxComputeContext& context);
  void MarkWhatFollowsInstances();

  ZObVector<ZObRef<WNxComponentInstance>> m_instances;
  ZOB_FIELDS(m_instances);

  /// The instances that have moved or changed since the geometry picked on them was last marked behind.
  std::set<uint32_t> m_changedInstances;
  /// While set, a constraint that is not met fails instead of moving anything.
  bool m_atRest = false;
};
