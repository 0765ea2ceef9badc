/*
 * Defines the constructors and typed constraint getters of the sketch dimension items, and
 * registers their classes with the object database. The items for planar sketches hand their
 * constraint to a common base, which keeps it as a WNxConstraint2; the item for 3-D sketches holds
 * a state attribute instead. Drawing and building are inherited from the hooked base.
 */
#include "host/Scene/DisplayLists/KQxSketchDimensionItems.h"

#include "host/Database/ZObDefine.h"
#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"
#include "host/Kernel/Sketch/WNxDimension2.h"

ZOB_DEFINE_TRANSIENT(KQxSketchDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxLinearDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxDirectedDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxOffsetDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxMajorRadiusDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxMinorRadiusDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxAngularDimensionItem);
ZOB_DEFINE_TRANSIENT(KQx3PtAngularDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxArcLengthDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxDiameterDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxRadialDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxConstraint3DimensionItem);

// The constructor widens the constraint to the type that the base stores, and the getter casts it
// back to the item's own kind. The header's macro of the same name is undefined there, so the name
// is free for this one.
#define KQX_SKETCH_DIMENSION_ITEM(Item, Constraint, Getter)                                              \
  Item::Item(ZObRef<Constraint> constraint) : KQxHookedDimensionItem(ZObRef<WNxConstraint2>(constraint)) {} \
  ZObRef<Constraint> Item::Getter() const { return ZObRef<Constraint>::DynamicCast(GetConstraint()); }

// Each line must name the same constraint and getter as the header's line for that item, since
// these are the definitions of what is declared there.
KQX_SKETCH_DIMENSION_ITEM(KQxLinearDimensionItem, WNxDistance2, GetDistanceConstraint)
KQX_SKETCH_DIMENSION_ITEM(KQxDirectedDimensionItem, WNxDirectedDistance2, GetDistanceConstraint)
KQX_SKETCH_DIMENSION_ITEM(KQxOffsetDimensionItem, WNxOffsetDistance2, GetOffsetConstraint)
KQX_SKETCH_DIMENSION_ITEM(KQxMajorRadiusDimensionItem, WNxMajorRadius2, GetDistanceConstraint)
KQX_SKETCH_DIMENSION_ITEM(KQxMinorRadiusDimensionItem, WNxMinorRadius2, GetDistanceConstraint)
KQX_SKETCH_DIMENSION_ITEM(KQxAngularDimensionItem, WNxAngle2, GetAngleConstraint)
KQX_SKETCH_DIMENSION_ITEM(KQx3PtAngularDimensionItem, WNxAngle3Points2, GetAngleConstraint)
KQX_SKETCH_DIMENSION_ITEM(KQxArcLengthDimensionItem, WNxArcLength2, GetArcLengthConstraint)
KQX_SKETCH_DIMENSION_ITEM(KQxDiameterDimensionItem, WNxDiameter2, GetDiameterConstraint)
KQX_SKETCH_DIMENSION_ITEM(KQxRadialDimensionItem, WNxRadius2, GetRadiusConstraint)

#undef KQX_SKETCH_DIMENSION_ITEM

KQxConstraint3DimensionItem::KQxConstraint3DimensionItem(ZObRef<KQxFeatureDimensionStateAttr> attribute)
    : m_attribute(std::move(attribute)) {}
