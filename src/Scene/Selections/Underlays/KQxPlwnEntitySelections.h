#pragma once

#include "host/Geometry/OgmArc3d.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "src/Scene/Selections/Underlays/KQxPlwnSelectionMessages.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"
#include "src/Scene/Underlays/KQxPlwnUnderlayUtil.h"

/// The base of the picks on one entity of an underlay. It holds the underlay's node and the display item of the
/// entity; geometry is made anew from the item on each call. Local geometry is in the space of the node: the
/// transforms of the display lists above the item applied, but not the selection's own.
class KQxPlwnEntityNodeSelectionBase : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 517);

 public:
  using Item = KQxPlwnUnderlayUtil::Item;
  enum ESelectionSubType : uint32_t {
    kNoSubType = 0,
    kPoint = 1,
    kLinePoint = 2,
    kLineVector = 3,
    kEllipArcCenterPoint = 4,
    kEllipArcAxis = 5,
    kEllipArcNormal = 6,
  };

  KQxPlwnEntityNodeSelectionBase(const ZObRef<KQxPlwnEntityNode>& node, const Item& item, const Item& cursorHit,
                                 const GJxScenePath& path, const OgmPoint3d& pickPoint);

  const ZObRef<KQxPlwnEntityNode>& GetPlwnEntityNode() const { return m_node; }
  const Item& GetItem() const { return m_item; }
  const Item& GetCursorHitItem() const { return m_cursorHit; }
  ZObRef<WNxPlwnUnderlayGenerator> GetGenerator() const;
  WNxPlwnGeomPath GetGeomPath() const;
  static Item GetLeafDisplayListItem(const Item& item) { return KQxPlwnUnderlayUtil::GetSingleDisplayListLeaf(item); }
  Item GetLeaf() const { return GetLeafDisplayListItem(m_item); }
  /// Null unless the item stands for an entity of the drawing.
  const KQxPlwnEntityProxy* GetPlwnModelProxy() const;
  /// Empty without a proxy.
  std::u16string GetPlwnDbHandle() const;
  /// From the item's own coordinates to those of the node; identity when there is nothing to apply.
  OgmMatrix3d GetPlwnTransformMatrix() const;
  virtual ESelectionSubType GetSelectionSubType() const { return kNoSubType; }

  uint32_t HashKey() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  bool ExcludeManipulatorFromIsEqual() const override { return true; }
  BBox BoundingBox() const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent extent, KQxSpace space) const override;
  /// The entity of the item: a point or a curve.
  std::unique_ptr<OgmEntity3d> MakeOgmEntity(KQxSpace space) const;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override { return MakeOgmEntity(KQxSpace::kWorld); }

 protected:
  /// From the item's own coordinates to those that are asked for.
  OgmMatrix3d ItemTo(KQxSpace space) const;

 private:
  ZObRef<KQxPlwnEntityNode> m_node;
  Item m_item;
  Item m_cursorHit;
};

/// A whole entity of an underlay.
class KQxPlwnEntityNodeSelection : public KQxPlwnEntityNodeSelectionBase {
  ZPX_SELECTION(KQxPlwnEntityNodeSelectionBase, 516, kPlwnEntitySelectionName);

 public:
  using KQxPlwnEntityNodeSelectionBase::KQxPlwnEntityNodeSelectionBase;

  uint16_t GetGeomSubType() const { return m_geomSubType; }
  void SetGeomSubType(uint16_t type) { m_geomSubType = type; }

  NZxPathedObject OnTarget() const override;
  /// Null when the underlay, its node or the entity is gone.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  void SetTypes() override;

 private:
  uint16_t m_geomSubType = 0;
};

/// A point entity of an underlay.
class KQxPlwnPointSelection : public KQxPlwnEntityNodeSelectionBase {
  ZPX_SELECTION(KQxPlwnEntityNodeSelectionBase, 522, kPlwnPointSelectionName);

 public:
  using KQxPlwnEntityNodeSelectionBase::KQxPlwnEntityNodeSelectionBase;

  ESelectionSubType GetSelectionSubType() const override { return kPoint; }
  EClass Classify() const override { return EClass::kPoint; }
  /// The origin, untransformed, when the item is not a point.
  OgmPoint3d MakePoint(KQxSpace space) const override;
  void SetTypes() override;
};

/// A curve of an underlay.
class KQxPlwnCurveSelection : public KQxPlwnEntityNodeSelectionBase {
  ZPX_SELECTION(KQxPlwnEntityNodeSelectionBase, 512, kPlwnCurveSelectionName);

 public:
  KQxPlwnCurveSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item, const Item& cursorHit,
                        const GJxScenePath& path, const OgmPoint3d& pickPoint);

  EClass Classify() const override;
  void SetTypes() override;
  OQxBODY MakeBody() const override;
};

/// The start, middle or end of a line of an underlay.
class KQxPlwnLinePointSelection : public KQxPlwnCurveSelection {
  ZPX_SELECTION(KQxPlwnCurveSelection, 518, kPlwnLinePointSelectionName);

 public:
  enum ELinePointType : uint32_t { kStart = 0, kMiddle = 1, kEnd = 2 };

  KQxPlwnLinePointSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item, const Item& cursorHit,
                            const GJxScenePath& path, ELinePointType type, const OgmPoint3d& pickPoint);

  ELinePointType GetLinePointType() const { return m_type; }
  void SetLinePointType(ELinePointType type) { m_type = type; }
  ESelectionSubType GetSelectionSubType() const override { return kLinePoint; }
  /// The origin, transformed, for another item or type.
  OgmPoint3d MakePoint(KQxSpace space) const override;

 private:
  ELinePointType m_type;
};

/// The radius of an arc of an underlay, or the diameter of a circle, through the point of it nearest the pick.
class KQxPlwnArcRadiusSelection : public KQxPlwnCurveSelection {
  ZPX_SELECTION(KQxPlwnCurveSelection, 508, kPlwnCurveSelectionName);

 public:
  KQxPlwnArcRadiusSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item, const GJxScenePath& path,
                            const OgmPoint3d& pickPoint);

  /// The arc or circle in the item's own coordinates; null for another item.
  std::unique_ptr<OgmCircArc3d> GetCurve() const;
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent extent, KQxSpace space) const override;
};
