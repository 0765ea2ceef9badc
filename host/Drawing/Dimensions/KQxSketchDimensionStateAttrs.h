#pragma once

// The dimension states that the drawing library keeps on the dimensions of planar sketches. Each attribute knows which
// geometry of the sketch its dimension measures, by slot, and finds its anchor points on that geometry.

#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"

class WNxDimension2;
class WNxGeometry2;

/// The state of one dimension of a planar sketch. The geometry slots are numbered from 1; anchor points are in the
/// coordinates of the sketch.
class KQxDimensionStateAttr : public KQxBaseDimensionStateAttr {
  ZOB_CLASS(KQxDimensionStateAttr, KQxBaseDimensionStateAttr);

 public:
  static constexpr size_t kSlots = 3;

  /// Null for an empty slot or one out of range.
  ZObRef<WNxGeometry2> GetIndexedGeom(size_t index) const;
  /// Does nothing for a slot out of range.
  void ReplaceIndexedGeom(size_t index, const ZObRef<WNxGeometry2>& geometry);

  /// Gives the state what the dimension says of itself: whether it drives its geometry and, when the dimension's text
  /// point has moved since, where its text and line are. Otherwise the state keeps its layout.
  void SyncWithDimension();

  /// Attaches to a dimension the state of its kind, with the type that its operands give and its geometry in the
  /// slots that its display reads, and returns it; an attribute that the dimension has already is brought in step.
  /// Null for a dimension of no kind that is drawn, or whose operands are not what its kind measures.
  static ZObRef<KQxDimensionStateAttr> Attach(const ZObRef<WNxDimension2>& dimension);
  /// The state attribute that the dimension has; null when it has none.
  static ZObRef<KQxDimensionStateAttr> Of(const ZObRef<WNxDimension2>& dimension);

 protected:
  KQxDimensionStateAttr() = default;
  KQxDimensionStateAttr(ZObRef<WNxObject> owner, ZObRef<XLxDimState> state, EDimTypes type)
      : KQxBaseDimensionStateAttr(owner, state, type) {}

 private:
  ZObField<ZObRef<WNxGeometry2>> m_geometry1;
  ZObField<ZObRef<WNxGeometry2>> m_geometry2;
  ZObField<ZObRef<WNxGeometry2>> m_geometry3;
  /// The dimension's text point when the state last took it.
  ZObField<OgmPoint2d> m_textPoint;
  ZOB_FIELDS(m_geometry1, m_geometry2, m_geometry3, m_textPoint);
};

// The kinds differ only in where they find their anchor points.
#define KQX_SKETCH_DIMENSION_STATE_ATTR(Attr)                                                    \
  class Attr : public KQxDimensionStateAttr {                                                     \
    ZOB_CLASS(Attr, KQxDimensionStateAttr);                                                       \
                                                                                                  \
   public:                                                                                        \
    Attr(ZObRef<WNxObject> owner, ZObRef<XLxDimState> state, EDimTypes type)                      \
        : KQxDimensionStateAttr(owner, state, type) {}                                            \
                                                                                                  \
    std::vector<OgmPoint3d> GetAnchorPoints() const override;                                     \
                                                                                                  \
   private:                                                                                       \
    Attr() = default;                                                                             \
  }

/// Distances: the two ends, or the centre and the end of an axis of an ellipse. An end on a line is where the other
/// end meets it square.
KQX_SKETCH_DIMENSION_STATE_ATTR(KQxLinearDimensionStateAttr);
/// The angle between two lines: two points of each.
KQX_SKETCH_DIMENSION_STATE_ATTR(KQxAngularDimensionStateAttr);
/// The angle at a point between two others. Slot 1 holds the apex, slots 2 and 3 the points of the legs.
/// Anchor points: the apex and the first leg's point, the apex and the second's, then the apex again.
KQX_SKETCH_DIMENSION_STATE_ATTR(KQx3PtAngularDimensionStateAttr);
/// The length of an arc: its start, its end and its centre. This host has no state that draws it.
KQX_SKETCH_DIMENSION_STATE_ATTR(KQxArcLengthDimensionStateAttr);
/// Radii and diameters: the centre, then the point of the rim towards the text.
KQX_SKETCH_DIMENSION_STATE_ATTR(KQxDiameterDimensionStateAttr);
KQX_SKETCH_DIMENSION_STATE_ATTR(KQxRadialDimensionStateAttr);

#undef KQX_SKETCH_DIMENSION_STATE_ATTR
