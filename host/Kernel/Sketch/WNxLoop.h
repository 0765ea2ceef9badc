#pragma once

#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Modeler/OQxENTITY.h"

/// A sketch curve as a loop runs along it.
class WNxCurveTraversal : public WNxObject {
  ZOB_CLASS(WNxCurveTraversal, WNxObject);

 public:
  /// Whether it runs the way of its curve.
  bool IsForward() const { return m_forward; }
  virtual void Reverse() { m_forward = !m_forward; }

  virtual ZObRef<WNxSketch> GetSketch() const = 0;
  /// The stretch from point to point, in the model and in the direction of travel. Null when the curve is gone.
  virtual std::unique_ptr<OgmCurve3d> AllocOgmCurve3d() const = 0;
  /// What the edges and faces made from it are named after. It lasts as long as the curve.
  virtual uint32_t GetTag() const = 0;

 protected:
  WNxCurveTraversal() = default;
  explicit WNxCurveTraversal(bool forward) : m_forward(forward) {}

  /// Cuts a line or an arc to the stretch between two points on it, and turns any curve the way of travel.
  std::unique_ptr<OgmCurve3d> Travel(std::unique_ptr<OgmCurve3d> curve, const std::optional<OgmPoint3d>& from,
                                     const std::optional<OgmPoint3d>& to) const;

 private:
  ZObField<bool> m_forward;
  ZOB_FIELDS(m_forward);
};

class WNxCurve2Traversal : public WNxCurveTraversal {
  ZOB_CLASS(WNxCurve2Traversal, WNxCurveTraversal);

 public:
  /// A closed curve has null points.
  WNxCurve2Traversal(const WNxSketchOccGeom& curve, const WNxSketchOccGeom& from, const WNxSketchOccGeom& to,
                     bool forward)
      : WNxCurveTraversal(forward), m_curve(curve), m_from(from), m_to(to) {}

  const WNxSketchOccGeom& GetCurve() const { return m_curve; }
  const WNxSketchOccGeom& GetFromPoint() const { return m_from; }
  const WNxSketchOccGeom& GetToPoint() const { return m_to; }

  void Reverse() override;
  ZObRef<WNxSketch> GetSketch() const override;
  std::unique_ptr<OgmCurve3d> AllocOgmCurve3d() const override;
  uint32_t GetTag() const override;

 private:
  WNxCurve2Traversal() = default;

  ZObField<WNxSketchOccGeom> m_curve;
  ZObField<WNxSketchOccGeom> m_from;
  ZObField<WNxSketchOccGeom> m_to;
  ZOB_FIELDS(m_curve, m_from, m_to);
};

class WNxCurve3Traversal : public WNxCurveTraversal {
  ZOB_CLASS(WNxCurve3Traversal, WNxCurveTraversal);

 public:
  WNxCurve3Traversal(ZObRef<WNxCurve3> curve, ZObRef<WNxPoint3> from, ZObRef<WNxPoint3> to, bool forward)
      : WNxCurveTraversal(forward), m_curve(curve), m_from(from), m_to(to) {}

  const ZObRef<WNxCurve3>& GetCurve() const { return m_curve; }
  const ZObRef<WNxPoint3>& GetFromPoint() const { return m_from; }
  const ZObRef<WNxPoint3>& GetToPoint() const { return m_to; }

  void Reverse() override;
  ZObRef<WNxSketch> GetSketch() const override { return m_curve ? m_curve->GetSketch() : nullptr; }
  std::unique_ptr<OgmCurve3d> AllocOgmCurve3d() const override;
  uint32_t GetTag() const override;

 private:
  WNxCurve3Traversal() = default;

  ZObField<ZObRef<WNxCurve3>> m_curve;
  ZObField<ZObRef<WNxPoint3>> m_from;
  ZObField<ZObRef<WNxPoint3>> m_to;
  ZOB_FIELDS(m_curve, m_from, m_to);
};

/// A chain of sketch curves, closed or not. It owns its traversals.
class WNxLoop : public WNxObject {
  ZOB_CLASS(WNxLoop, WNxObject);

 public:
  WNxLoop() = default;
  /// A copy in another segment, of any database, that runs along the same curves.
  ZObRef<WNxLoop> CopyTo(ZObSegment& segment) const;

  template <class T = WNxCurveTraversal>
  ZObRefVect<T> GetTraversals() const {
    return ZObOfKind<T>(m_traversals);
  }
  void AddTraversal(ZObRef<WNxCurveTraversal> traversal) { m_traversals.push_back(traversal); }
  /// Leaves the traversal to the caller.
  void RemoveTraversal(ZObRef<WNxCurveTraversal> traversal) { m_traversals.Remove(traversal); }
  void Reverse();

  /// False for the boundary of a hole.
  bool AddsMaterial() const { return !m_hole; }
  void SetAddsMaterial(bool adds) { m_hole = !adds; }

  /// Whether two of its curves meet anywhere but where one follows the other.
  bool IsSelfIntersecting() const;
  /// Builds it in the model, with the traversals' tags on its edges.
  HBxResult GetWire(OQxBODY& wire) const;

 private:
  ZObVector<ZObOwnedRef<WNxCurveTraversal>> m_traversals;
  ZObField<bool> m_hole;
  ZOB_FIELDS(m_traversals, m_hole);
};

/// A loop in space, which may mix the curves of several sketches.
class WNxLoop3 : public WNxLoop {
  ZOB_CLASS(WNxLoop3, WNxLoop);

 public:
  WNxLoop3() = default;
};
