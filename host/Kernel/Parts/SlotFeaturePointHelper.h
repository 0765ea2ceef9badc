#pragma once

#include <array>
#include <memory>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Modeler/OQxENTITY.h"

class WNxComponent;

/// A slot with round ends, as a picked edge or wall of it shows one: a loop of two parallel straight edges and two
/// half circles of one radius in a plane, the straight edges as long as the circles' centres lie apart. It tells where
/// a pin would go into it.
class SlotFeaturePointHelper {
 public:
  /// Where in the slot the point is.
  enum ESlotPointType : int32_t {
    /// The centre of the round end nearer the pick.
    kEndCenter = 1,
    /// Half way between the centres of the two ends.
    kSlotCenter = 2,
  };

  /// The slot of an edge of its outline. Null when the edge lies on none.
  static std::unique_ptr<SlotFeaturePointHelper> Create(const OQxEDGE& edge, const ZObRef<WNxComponent>& component);
  /// The slot of a wall that was picked at `point`: a face that shares an edge with the outline but does not hold it.
  static std::unique_ptr<SlotFeaturePointHelper> Create(const OQxFACE& face, const OgmPoint3d& point,
                                                        const ZObRef<WNxComponent>& component);

  /// The point asked for by `type` (the end nearer the pick, or for an end asked by a straight edge, where no pick
  /// tells which, the middle), with the type it is, the normal of the outline's plane, the edges of that end (all four
  /// for the middle) and the radius of the ends.
  bool InferSlotPoint(int32_t& type, OgmPoint3d& point, OgmVector3d& vector, std::vector<OQxEDGE>& edges,
                      double& value) const;
  /// From the centre of the first end to that of the second, of unit length.
  OgmVector3d CalculateSlotDirection() const;
  /// The plane of the outline, through the centre of the first end.
  OgmPlane GetLoopPlane() const;
  const ZObRef<WNxComponent>& GetComponent() const { return m_component; }

 private:
  struct End {
    OQxEDGE arc;
    OgmPoint3d center;
  };

  SlotFeaturePointHelper() = default;
  /// The slot whose outline is the loop, when it is one.
  static std::unique_ptr<SlotFeaturePointHelper> FromLoop(const OQxLOOP& loop);
  /// Of the loops of the faces on the edge, the first that is a slot's outline, with the face that holds it.
  static std::unique_ptr<SlotFeaturePointHelper> FromEdge(const OQxEDGE& edge, OQxFACE* holder);

  std::array<End, 2> m_ends;
  std::array<OQxEDGE, 2> m_sides;
  OgmVector3d m_normal;
  double m_radius = 0;
  /// The end that the pick chose; none when it did not choose.
  std::optional<size_t> m_picked;
  ZObRef<WNxComponent> m_component;
};
