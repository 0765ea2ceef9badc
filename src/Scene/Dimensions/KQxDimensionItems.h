#pragma once

#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"
#include "host/Scene/DisplayLists/KQxSketchDimensionItems.h"

class RVECModifyToleranceReq;
class WNxUnitManager;

/// Ties what is drawn of a feature dimension to the feature's dimension, for picks.
class KQxFeatureDimensionModelProxy : public GJxDLModelProxy {
 public:
  explicit KQxFeatureDimensionModelProxy(ZObRef<KQxFeatureDimensionStateAttr> attribute)
      : m_attribute(std::move(attribute)) {}

  const ZObRef<KQxFeatureDimensionStateAttr>& GetAttribute() const { return m_attribute; }

 private:
  ZObRef<KQxFeatureDimensionStateAttr> m_attribute;
};

/// One dimension of a part feature, drawn from the state its attribute holds and placed where the feature put it.
class KQxFeatureDimensionItem : public KQxBaseStateDimensionItem {
  ZOB_CLASS(KQxFeatureDimensionItem, KQxBaseStateDimensionItem);

 public:
  explicit KQxFeatureDimensionItem(ZObRef<KQxFeatureDimensionStateAttr> attribute = nullptr)
      : m_attribute(std::move(attribute)) {}

  const ZObRef<KQxFeatureDimensionStateAttr>& GetAttribute() const { return m_attribute; }

  ZObRef<KQxDimensionStateBase> GetDimensionState() const override;
  /// Shows the nominal value of the feature's parameter; empty when the dimension has none.
  void BuildDisplayList(GJxGraphicsContext* graphics) override;
  void Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) override;

 private:
  ZObRef<KQxFeatureDimensionStateAttr> m_attribute;
};

/// A dimension whose state and anchor points its creator hands over.
class KQxPlacementDimensionItem : public KQxBaseStateDimensionItem {
  ZOB_CLASS(KQxPlacementDimensionItem, KQxBaseStateDimensionItem);

 public:
  /// The unit manager and the tolerance request are kept for the classes that derive from this one.
  explicit KQxPlacementDimensionItem(ZObRef<KQxDimensionStateBase> state = nullptr,
                                     ZObRef<WNxUnitManager> unitManager = nullptr,
                                     RVECModifyToleranceReq* toleranceRequest = nullptr)
      : m_state(std::move(state)), m_unitManager(std::move(unitManager)), m_toleranceRequest(toleranceRequest) {}

  ZObRef<KQxDimensionStateBase> GetDimensionState() const override { return m_state; }
  /// The list is not built anew: mark the item invalid for that.
  void SetDimensionState(ZObRef<KQxDimensionStateBase> state) { m_state = std::move(state); }

  const std::vector<OgmPoint3d>& GetAnchorPoints() const { return m_anchors; }
  void UpdateAnchorPoints(const std::vector<OgmPoint3d>& points) { m_anchors = points; }
  /// Appends the two, after those already held.
  void UpdateAnchorPoints(const OgmPoint3d& first, const OgmPoint3d& second);

  const ZObRef<WNxUnitManager>& GetUnitManager() const { return m_unitManager; }
  RVECModifyToleranceReq* GetToleranceRequest() const { return m_toleranceRequest; }

  void BuildDisplayList(GJxGraphicsContext* graphics) override;
  void Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) override;

 private:
  ZObRef<KQxDimensionStateBase> m_state;
  std::vector<OgmPoint3d> m_anchors;
  ZObRef<WNxUnitManager> m_unitManager;
  RVECModifyToleranceReq* m_toleranceRequest = nullptr;
};
