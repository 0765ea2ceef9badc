#pragma once

// The items that draw the dimensions of sketches, one class per kind of dimension. An item knows the dimension it
// shows but not how to draw it: its class's hook, supplied from above, finds the dimension's state and fills the item.

#include "host/Scene/DisplayLists/KQxBaseStateDimensionItem.h"
#include "host/Scene/GJxExtra.h"

class KQxFeatureDimensionStateAttr;
class WNxAngle2;
class WNxAngle3Points2;
class WNxArcLength2;
class WNxConstraint2;
class WNxDiameter2;
class WNxDirectedDistance2;
class WNxDistance2;
class WNxMajorRadius2;
class WNxMinorRadius2;
class WNxOffsetDistance2;
class WNxRadius2;

/// The hook of one item class. Without one an item has no state and builds empty, staying invalid.
template <class Item>
class KQxDimensionItemExtra : public GJxExtraChain<KQxDimensionItemExtra<Item>> {
 public:
  virtual ZObRef<KQxDimensionStateBase> GetDimensionState(const Item&) { return nullptr; }
  virtual void BuildDisplayList(Item& item) {
    item.RemoveAll();
    item.SetInvalid();
  }
  virtual bool IsHookActive() const { return false; }
};

/// Goes between an item class and its base, and passes the state and the building on to the head of `Item::Extra`.
template <class Item, class Base>
class KQxHookedDimensionItem : public Base {
 public:
  using Extra = KQxDimensionItemExtra<Item>;

  ZObRef<KQxDimensionStateBase> GetDimensionState() const override {
    return Extra::Head().GetDimensionState(static_cast<const Item&>(*this));
  }
  void BuildDisplayList(GJxGraphicsContext*) override { Extra::Head().BuildDisplayList(static_cast<Item&>(*this)); }
  void Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) override { this->DrawBuilt(graphics, attributes); }

 protected:
  using Base::Base;
};

/// What the items of planar sketch dimensions share: the constraint they show.
class KQxSketchDimensionItem : public KQxBaseStateDimensionItem {
  ZOB_CLASS(KQxSketchDimensionItem, KQxBaseStateDimensionItem);

 public:
  /// Null once the constraint is gone.
  const ZObRef<WNxConstraint2>& GetConstraint() const { return m_constraint; }

 protected:
  explicit KQxSketchDimensionItem(ZObRef<WNxConstraint2> constraint = nullptr) : m_constraint(std::move(constraint)) {}

 private:
  ZObRef<WNxConstraint2> m_constraint;
};

#define KQX_SKETCH_DIMENSION_ITEM(Item, Constraint, Getter)                                                       \
  class Item : public KQxHookedDimensionItem<Item, KQxSketchDimensionItem> {                                    \
    ZOB_CLASS(Item, KQxSketchDimensionItem);                                                                     \
                                                                                                                 \
   public:                                                                                                       \
    explicit Item(ZObRef<Constraint> constraint = nullptr);                                                      \
    ZObRef<Constraint> Getter() const;                                                                           \
  }

KQX_SKETCH_DIMENSION_ITEM(KQxLinearDimensionItem, WNxDistance2, GetDistanceConstraint);
/// Along an axis of the sketch.
KQX_SKETCH_DIMENSION_ITEM(KQxDirectedDimensionItem, WNxDirectedDistance2, GetDistanceConstraint);
KQX_SKETCH_DIMENSION_ITEM(KQxOffsetDimensionItem, WNxOffsetDistance2, GetOffsetConstraint);
/// Of an ellipse.
KQX_SKETCH_DIMENSION_ITEM(KQxMajorRadiusDimensionItem, WNxMajorRadius2, GetDistanceConstraint);
KQX_SKETCH_DIMENSION_ITEM(KQxMinorRadiusDimensionItem, WNxMinorRadius2, GetDistanceConstraint);
/// Between two lines.
KQX_SKETCH_DIMENSION_ITEM(KQxAngularDimensionItem, WNxAngle2, GetAngleConstraint);
KQX_SKETCH_DIMENSION_ITEM(KQx3PtAngularDimensionItem, WNxAngle3Points2, GetAngleConstraint);
KQX_SKETCH_DIMENSION_ITEM(KQxArcLengthDimensionItem, WNxArcLength2, GetArcLengthConstraint);
KQX_SKETCH_DIMENSION_ITEM(KQxDiameterDimensionItem, WNxDiameter2, GetDiameterConstraint);
KQX_SKETCH_DIMENSION_ITEM(KQxRadialDimensionItem, WNxRadius2, GetRadiusConstraint);

#undef KQX_SKETCH_DIMENSION_ITEM

/// One dimension of a 3-D sketch, drawn from the state that its attribute on the constraint holds.
class KQxConstraint3DimensionItem : public KQxHookedDimensionItem<KQxConstraint3DimensionItem, KQxBaseStateDimensionItem> {
  ZOB_CLASS(KQxConstraint3DimensionItem, KQxBaseStateDimensionItem);

 public:
  explicit KQxConstraint3DimensionItem(ZObRef<KQxFeatureDimensionStateAttr> attribute = nullptr);

  const ZObRef<KQxFeatureDimensionStateAttr>& GetDimStateAttr() const { return m_attribute; }

 private:
  ZObRef<KQxFeatureDimensionStateAttr> m_attribute;
};
