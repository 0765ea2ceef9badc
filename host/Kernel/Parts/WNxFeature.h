#pragma once

#include "host/Geometry/OgmMatrix3d.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Modeler/QFxName.h"

class WNxBody;
class WNxFeature;
class WNxSketch;
class ZObShapeEntityWrapper;

/// A kind of feature: the states it takes, and how it makes its solid from them. There is one object of each kind.
class WNxFeatureTemplate : public WNxTemplate {
  ZOB_CLASS(WNxFeatureTemplate, WNxTemplate);

 public:
  /// The index of the state that is the feature's output body.
  virtual size_t BodyState() const = 0;
  /// Makes the solid that the feature adds or takes away. `blank` is the body so far, and may be null.
  virtual HBxResult MakeTool(const WNxFeature& feature, const OQxBODY& blank, OQxBODY& tool) const = 0;

 protected:
  using WNxTemplate::WNxTemplate;
};

/// The kinds of feature that the kernel has.
class WNxTemplateMgr {
 public:
  static WNxTemplateMgr& Get();

  /// Null when there is no such kind.
  ZObRef<WNxFeatureTemplate> GetTemplate(const HBxGUID& guid) const;
  ZObRef<WNxFeatureTemplate> GetTemplate(std::u16string_view name) const;

 private:
  WNxTemplateMgr();

  ZObRefVect<WNxFeatureTemplate> m_templates;
};

/// A use of a template, with a state for each of its arguments.
class WNxInstance : public WNxDirectedConstraint {
  ZOB_CLASS(WNxInstance, WNxDirectedConstraint);

 public:
  const HBxGUID& GetTemplateGUID() const { return m_templateGuid; }
  ZObRef<WNxFeatureTemplate> GetTemplate() const { return WNxTemplateMgr::Get().GetTemplate(*m_templateGuid); }

  /// By the template's indexes, inputs and output alike. One that is not set is null.
  ZObRefVect<WNxState> GetStates() const;
  HBxResult SetState(size_t index, ZObRef<WNxState> state);

 protected:
  WNxInstance() = default;
  WNxInstance(ZObRef<WNxFragment> fragment, const HBxGUID& templateGuid)
      : WNxDirectedConstraint(fragment, {}, {}), m_templateGuid(templateGuid) {}

 private:
  ZObField<HBxGUID> m_templateGuid;
  ZOB_FIELDS(m_templateGuid);
};

/// A step in the history of a part: it takes its body as the feature before it left it, and joins or cuts its own
/// solid. While it is suppressed, comatose or sick, it passes the body on as it came.
///
/// Make it, set its states, and hand it to `WNxPart::AddFeature`.
class WNxFeature : public WNxInstance {
  ZOB_CLASS(WNxFeature, WNxInstance);

 public:
  enum class Operation : uint8_t { kJoin, kCut, kIntersect, kNewBody };

  WNxFeature(ZObRef<WNxFragment> fragment, const HBxGUID& templateGuid, Operation operation = Operation::kJoin,
             const OgmMatrix3d& placement = {});

  uint32_t GetObjectType() const override;
  Operation GetOperation() const { return m_operation; }
  /// The frame that the solid is built in, for the kinds that have no sketch.
  const OgmMatrix3d& GetPlacement() const { return m_placement; }
  void SetPlacement(const OgmMatrix3d& placement);
  /// What its faces are named after.
  QFxFeatureId GetFeatureId() const { return QFxFeatureId(GetNodeId()); }

  ZObRef<WNxBody> GetOutputBody() const;
  ZObRefVect<WNxBody> GetOutputBodies() const;
  bool IsSurfaceFeature() const;
  /// Those whose profiles it takes.
  ZObRefVect<WNxSketch> GetSketches() const;
  /// The shape of the output body just after this feature; null when it has none yet.
  OQxBODY GetResult() const;

  /// The neighbours in the history, whichever body they work on; null at its ends.
  ZObRef<WNxFeature> GetPrevious() const;
  ZObRef<WNxFeature> GetNextFeature() const;
  const ZObRef<WNxFeature>& GetPreviousOnBody() const { return m_previousOnBody; }

  /// From now on each computation keeps the solid that the feature adds or takes away in a `WNxToolBodyAttribute`.
  /// One made `forPreview` keeps only what previews make, and goes when the feature next computes into its part.
  /// Does nothing when the feature has one already.
  void AddToolBodyAttribute(bool forPreview);

  HBxResult Compute(WNxComputeContext& context) override;
  bool Needs(const WNxNode& dependency) const override { return !dependency.IsKindOf<WNxFeature>(); }

 protected:
  WNxFeature() = default;

  void OnNotComputed() override { SetResult(Blank()); }
  void OnDelete() override;

 private:
  friend class WNxPart;

  OQxBODY Blank() const { return m_previousOnBody ? m_previousOnBody->GetResult() : OQxBODY(); }
  void SetResult(const OQxBODY& result);
  void Follow(ZObRef<WNxFeature> previous);

  ZObField<Operation> m_operation;
  ZObField<OgmMatrix3d> m_placement;
  ZObField<ZObRef<WNxFeature>> m_previousOnBody;
  ZObField<ZObOwnedRef<ZObShapeEntityWrapper>> m_result;
  ZOB_FIELDS(m_operation, m_placement, m_previousOnBody, m_result);
};
