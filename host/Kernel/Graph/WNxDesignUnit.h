#pragma once

#include "host/Geometry/BBox.h"
#include "host/Kernel/Graph/WNxFragment.h"

class WNxCustomParamMgr;
class WNxExternalParamMgr;
class WNxToleranceMgr;

/// The definition of a kind of thing that a model can hold instances of.
class WNxTemplate : public WNxObject {
  ZOB_CLASS(WNxTemplate, WNxObject);

 public:
  const std::u16string& GetName() const { return m_name; }
  void SetName(std::u16string name) { m_name = std::move(name); }
  const HBxGUID& GetGuid() const { return m_guid; }

 protected:
  WNxTemplate() = default;
  WNxTemplate(std::u16string name, const HBxGUID& guid) : m_name(std::move(name)), m_guid(guid) {}

 private:
  ZObField<std::u16string> m_name;
  ZObField<HBxGUID> m_guid;
  ZOB_FIELDS(m_name, m_guid);
};

/// A template that is defined by a graph of its own.
class WNxComplexTemplate : public WNxTemplate {
  ZOB_CLASS(WNxComplexTemplate, WNxTemplate);

 public:
  const ZObRef<WNxFragment>& GetFragment() const { return m_fragment; }

 protected:
  WNxComplexTemplate() = default;
  using WNxTemplate::WNxTemplate;

  void SetFragment(ZObRef<WNxFragment> fragment) { m_fragment = fragment; }
  void OnDelete() override { ZOb::Delete(m_fragment); }

 private:
  ZObField<ZObRef<WNxFragment>> m_fragment;
  ZOB_FIELDS(m_fragment);
};

/// The model of a document. It is the subject of the events about its nodes.
class WNxDesignUnit : public WNxComplexTemplate {
  ZOB_CLASS(WNxDesignUnit, WNxComplexTemplate);

 public:
  /// The unit's own events: one of its nodes has been renamed, shown or hidden; the unit itself has been renamed.
  static constexpr uint32_t kNodeLookChangedEvent = 18;
  static constexpr uint32_t kRenamedEvent = 21;

  /// Makes its fragment. The first design unit of a database becomes that database's own.
  explicit WNxDesignUnit(std::u16string name);

  /// Null when there is no database, or it has none.
  static ZObRef<WNxDesignUnit> Of(const ZObDatabase* database);

  /// The segment for the nodes of the model.
  ZObSegment& GetDCSegment() const { return Segment(); }

  const ZObRef<WNxToleranceMgr>& GetToleranceMgr() const { return m_tolerances; }
  const ZObRef<WNxCustomParamMgr>& GetCustomParamMgr() const { return m_customParams; }
  const ZObRef<WNxExternalParamMgr>& GetExternalParamMgr() const { return m_externalParams; }

  virtual bool NeedsUpdate() const { return GetFragment()->GetFragmentState() == WNxFragment::State::kBehind; }
  /// Computes what is behind, as `WNxFragment::ComputeMinimum` does.
  virtual HBxResult Compute(WNxComputeContext& context) { return GetFragment()->ComputeMinimum(context); }
  /// `Compute` with a fresh context.
  HBxResult Update();

  /// A node has joined or left the history of the fragment, or has moved in it.
  virtual void OnHistoryChanged(const WNxNode& /*node*/) {}

 protected:
  WNxDesignUnit() = default;

 private:
  ZObField<ZObOwnedRef<WNxToleranceMgr>> m_tolerances;
  ZObField<ZObOwnedRef<WNxCustomParamMgr>> m_customParams;
  ZObField<ZObOwnedRef<WNxExternalParamMgr>> m_externalParams;
  ZOB_FIELDS(m_tolerances, m_customParams, m_externalParams);
};

/// A design unit that an assembly can place: a part or another assembly.
class WNxComponent : public WNxDesignUnit {
  ZOB_CLASS(WNxComponent, WNxDesignUnit);

 public:
  explicit WNxComponent(std::u16string name) : WNxDesignUnit(std::move(name)) {}

  static ZObRef<WNxComponent> Of(const ZObDatabase* database);

  /// Ends with a `WNxComponentUpdateEvent`.
  HBxResult Compute(WNxComputeContext& context) override;

  /// The box around the component's bodies, in its own space.
  virtual BBox GetBounds() const { return {}; }

  /// Revisions tell those who depend on the component that it has changed. Undo winds them back.
  uint32_t GetDesignIntentRevision() const { return m_designIntentRevision; }
  uint32_t GetGeometryRevision() const { return m_geometryRevision; }
  void RevDesignIntent() { m_designIntentRevision = m_designIntentRevision + 1; }
  void RevGeometry() { m_geometryRevision = m_geometryRevision + 1; }

  /// Whether an assembly may change the component to fit its constraints.
  bool IsAdaptive() const { return m_adaptive; }
  void EnableAdaptive(bool adaptive) { m_adaptive = adaptive; }

 protected:
  WNxComponent() = default;

  /// What `Compute` does before it tells of it.
  virtual HBxResult ComputeNodes(WNxComputeContext& context) { return WNxDesignUnit::Compute(context); }

 private:
  ZObField<uint32_t> m_designIntentRevision;
  ZObField<uint32_t> m_geometryRevision;
  ZObField<bool> m_adaptive;
  ZOB_FIELDS(m_designIntentRevision, m_geometryRevision, m_adaptive);
};
