#pragma once

#include "host/Kernel/Parts/WNxTSplineConstraints.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "src/Scene/Dimensions/KQxDimensionItems.h"

// The scene of the minimum distances of T-spline bodies: a folder node holds a node for each constraint. The host's
// T-spline commands make and fill them; all of them are transient.

/// Shows one minimum-distance constraint while the constraint exists: erasing the constraint destroys the node.
class KQxTSMiniDistanceNodeBase : public GJxDisplayListNode {
  ZOB_CLASS(KQxTSMiniDistanceNodeBase, GJxDisplayListNode);

 public:
  explicit KQxTSMiniDistanceNodeBase(const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint);

  const ZObRef<WNxTSplineMiniDistanceConstraint>& MiniDistance() const { return m_constraint; }

  bool OnEvent(const ZObEvent&) override { return false; }
  void Erased(const ZObNotifier*) override { Destroy(true); }

 protected:
  ~KQxTSMiniDistanceNodeBase() override;

 private:
  KQxTSMiniDistanceNodeBase() = default;

  ZObRef<WNxTSplineMiniDistanceConstraint> m_constraint;
};

/// Holds the nodes of the minimum distances of a T-spline body.
class KQxTSMiniDistanceFolderNodeBase : public GJxGroupNode {
  ZOB_CLASS(KQxTSMiniDistanceFolderNodeBase, GJxGroupNode);

 public:
  KQxTSMiniDistanceFolderNodeBase() = default;

  /// The display list of the node of the constraint; null without such a node.
  virtual ZObRef<GJxDisplayList> GetDisplayList(const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint) const;
  /// The first child, in the order of the children, that shows the constraint; null when none does.
  virtual ZObRef<KQxTSMiniDistanceNodeBase> GetMiniDistanceNode(
      const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint) const;
};

/// The display list of a placement dimension, with the keys that tell which dimension it draws.
class KQxPlacementDimensionDisplayList : public GJxDisplayList {
  ZOB_CLASS(KQxPlacementDimensionDisplayList, GJxDisplayList);

 public:
  KQxPlacementDimensionDisplayList() = default;

  uint32_t GetDimensionTypeKey() const { return m_dimensionTypeKey; }
  void SetDimensionTypeKey(uint32_t key) { m_dimensionTypeKey = key; }
  uint64_t GetRelativeKey() const { return m_relativeKey; }
  void SetRelativeKey(uint64_t key) { m_relativeKey = key; }

 private:
  uint32_t m_dimensionTypeKey = 0;
  uint64_t m_relativeKey = 0;
};

/// The placement dimension that shows the distance of a minimum-distance constraint.
class KQxTSMiniDistanceDimensionItem : public KQxPlacementDimensionItem {
  ZOB_CLASS(KQxTSMiniDistanceDimensionItem, KQxPlacementDimensionItem);

 public:
  explicit KQxTSMiniDistanceDimensionItem(ZObRef<WNxTSplineMiniDistanceConstraint> constraint = nullptr,
                                          ZObRef<KQxDimensionStateBase> state = nullptr,
                                          ZObRef<WNxUnitManager> unitManager = nullptr,
                                          RVECModifyToleranceReq* toleranceRequest = nullptr)
      : KQxPlacementDimensionItem(std::move(state), std::move(unitManager), toleranceRequest),
        m_constraint(std::move(constraint)) {}

  const ZObRef<WNxTSplineMiniDistanceConstraint>& GetMiniDistance() const { return m_constraint; }

 private:
  ZObRef<WNxTSplineMiniDistanceConstraint> m_constraint;
};
