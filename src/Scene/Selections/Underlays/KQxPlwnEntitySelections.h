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
  /// Puts the first item under the display item that is still shown in its place; the base keeps it.
  virtual void FilterInvalidItems() {}
  /// The union of the boxes of `items`, each in its own coordinates, taken by `netXform`.
  static BBox GetItemsBoundingBox(const std::vector<Item>& items, const OgmMatrix3d& netXform);
  /// The geometry paths of `items`, in their order, leaving out the empty ones.
  static std::vector<WNxPlwnGeomPath> GetGeomPaths(const std::vector<Item>& items);

  /// Stored under the code of the whole entity; empty when it has none or the underlay is gone.
  NZxPathedObject OnTarget() const override;
  uint32_t HashKey() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  bool ExcludeManipulatorFromIsEqual() const override { return true; }
  BBox BoundingBox() const override;
  /// Highlighted, the item drawn again over the underlay in the colour of previews, without depth test, and the
  /// selection's decorators; otherwise the item as it is.
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// The arrow of the item's curve: at the end of a segment, or at the centre of an arc along its normal.
  void DrawDirectionArrow(HWxDrawTarget& target) const override;
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent extent, KQxSpace space) const override;
  /// The entity of the item: a point or a curve.
  std::unique_ptr<OgmEntity3d> MakeOgmEntity(KQxSpace space) const;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override { return MakeOgmEntity(KQxSpace::kWorld); }

 protected:
  /// From the item's own coordinates to those that are asked for.
  OgmMatrix3d ItemTo(KQxSpace space) const;
  void SetItem(const Item& item) { m_item = item; }
  /// `item` drawn again in the colour of previews, without depth test, in the target's current coordinates.
  void DrawHighlightedItem(GJxGraphicsContext& context, const Item& item) const;
  /// From the item's own coordinates to those of the node; identity when there is nothing to apply.
  static OgmMatrix3d ToNode(const Item& item);

  /// The scene path as stored, with the target of `item` under the given code.
  NZxPathedObject MakeEntityTarget(uint32_t code, uint32_t indexId, uint16_t geomSubType) const;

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

  /// Stored under the code of the whole entity, even when that is the code of no kind.
  NZxPathedObject OnTarget() const override;
  /// Null when the underlay, its node or the entity is gone. A target with a display-item index is a segment.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  void SetTypes() override;
  void FilterInvalidItems() override;

 private:
  uint16_t m_geomSubType = 0;
};

/// One segment of a complex entity of an underlay, such as a polyline.
class KQxPlwnComplexEntitySegmentSelection : public KQxPlwnEntityNodeSelection {
  ZPX_SELECTION(KQxPlwnEntityNodeSelection, 510, kPlwnEntitySelectionName);

 public:
  using KQxPlwnEntityNodeSelection::KQxPlwnEntityNodeSelection;

  /// Stored under the code of the segment, with the index of its item.
  NZxPathedObject OnTarget() const override;
};

/// A block reference of an underlay, with the items that it shows.
class KQxPlwnBlockRefSelection : public KQxPlwnEntityNodeSelectionBase {
  ZPX_SELECTION(KQxPlwnEntityNodeSelectionBase, 509, kPlwnBlockRefSelectionName);

 public:
  KQxPlwnBlockRefSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item, const Item& cursorHit,
                           const GJxScenePath& path, const OgmPoint3d& pickPoint);

  const std::vector<Item>& GetItems() const { return m_items; }
  /// The geometry paths of the items, in their order, leaving out the empty ones.
  std::vector<WNxPlwnGeomPath> GetGeomPaths() const { return KQxPlwnEntityNodeSelectionBase::GetGeomPaths(m_items); }
  void FilterInvalidItems() override;
  /// Each of its items, as the base draws one; a list of only its own item draws as the base does.
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  std::vector<Item> m_items;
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
  void Draw(GJxGraphicsContext& context, bool highlight) override;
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
  /// A marker at the point, and nothing of the line.
  void Draw(GJxGraphicsContext& context, bool highlight) override;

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
  /// The item, and the radius or diameter through the point of it nearest the pick.
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// The axis of an arc, circle or ellipse of an underlay: the line through its centre along its normal.
class KQxPlwnEllipArcAxisSelection : public KQxPlwnCurveSelection {
  ZPX_SELECTION(KQxPlwnCurveSelection, 513, kPlwnEllipArcAxisSelectionName);

 public:
  KQxPlwnEllipArcAxisSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item, const GJxScenePath& path,
                               const OgmPoint3d& pickPoint);

  ESelectionSubType GetSelectionSubType() const override { return kEllipArcAxis; }
  /// Null for an item that is no arc, circle or ellipse.
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent extent, KQxSpace space) const override;
  void SetTypes() override;
  /// The item, and its axis four radii to either side.
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// The centre of an arc, circle or ellipse of an underlay.
class KQxPlwnEllipArcCenterPointSelection : public KQxPlwnCurveSelection {
  ZPX_SELECTION(KQxPlwnCurveSelection, 514, kPlwnEllipArcCenterPointSelectionName);

 public:
  KQxPlwnEllipArcCenterPointSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item,
                                      const GJxScenePath& path, const OgmPoint3d& pickPoint);

  ESelectionSubType GetSelectionSubType() const override { return kEllipArcCenterPoint; }
  /// The origin, transformed, for another item.
  OgmPoint3d MakePoint(KQxSpace space) const override;
  void SetTypes() override;
  /// The item, and a marker at its centre.
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// A direction of an entity of an underlay: along a line, or normal to an arc, circle or ellipse. Whether it is shown
/// flipped or with a rotation is kept for its glyph; the vector itself is never flipped.
class KQxPlwnVectorSelection : public KQxPlwnCurveSelection {
  ZPX_SELECTION(KQxPlwnCurveSelection, 523, kPlwnCurveSelectionName);

 public:
  KQxPlwnVectorSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item, const GJxScenePath& path,
                         bool flipped, bool rotationShown, const OgmPoint3d& pickPoint);

  bool IsFlipped() const { return m_flipped; }
  void Flip(bool flipped) { m_flipped = flipped; }
  bool IsRotationShown() const { return m_rotationShown; }
  void ShowRotation(bool shown) { m_rotationShown = shown; }
  /// Of unit length for a line of some length; the zero vector for an item with no direction.
  OgmVector3d GetVector(KQxSpace space) const;
  /// The item, and an arrow at the end of a line, or at the centre of an arc along its normal.
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  /// An arrow of 40 pixels from `base`, with a cross there when asked, and the rotation when it is shown.
  void DrawGlyph(HWxDrawTarget& target, const OgmPoint3d& base, const OgmVector3d& direction, bool cross) const;

 private:
  bool m_flipped;
  bool m_rotationShown;
};

/// The direction of a line of an underlay.
class KQxPlwnLineVectorSelection : public KQxPlwnVectorSelection {
  ZPX_SELECTION(KQxPlwnVectorSelection, 519, kPlwnLineVectorSelectionName);

 public:
  using KQxPlwnVectorSelection::KQxPlwnVectorSelection;

  ESelectionSubType GetSelectionSubType() const override { return kLineVector; }
  /// The zero vector for an item that is no line.
  OgmVector3d Vector(KQxSpace space) const;
  void SetTypes() override;
};

/// The normal of an arc, circle or ellipse of an underlay.
class KQxPlwnEllipArcNormalSelection : public KQxPlwnVectorSelection {
  ZPX_SELECTION(KQxPlwnVectorSelection, 515, kPlwnEllipArcNormalSelectionName);

 public:
  using KQxPlwnVectorSelection::KQxPlwnVectorSelection;

  ESelectionSubType GetSelectionSubType() const override { return kEllipArcNormal; }
  void SetTypes() override;
};
