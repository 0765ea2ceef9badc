#pragma once

#include "host/Kernel/Sketch/WNxGeometry2.h"

class WNxRigidSetInstance2;
class WNxSketchRigidSetDef;

/// The way from a sketch into nested blocks: their instances, outermost first.
class WNxSketchOccPath {
 public:
  using Instance = ZObRef<WNxRigidSetInstance2>;

  WNxSketchOccPath() = default;
  explicit WNxSketchOccPath(std::vector<Instance> instances) : m_instances(std::move(instances)) {}

  const std::vector<Instance>& Instances() const { return m_instances; }
  bool IsEmpty() const { return m_instances.empty(); }
  void Append(Instance instance) { m_instances.push_back(instance); }
  WNxSketchOccPath operator+(Instance instance) const;

  /// The sketch in which the path starts; null for an empty path.
  ZObRef<WNxPlanarSketch> GetSketch() const;
  /// From the coordinates of the innermost block to those of that sketch.
  OgmMatrix2d NetTransform() const;

  friend auto operator<=>(const WNxSketchOccPath&, const WNxSketchOccPath&) = default;

 private:
  std::vector<Instance> m_instances;
  ZOB_FIELDS(m_instances);
};

/// Sketch geometry as one occurrence shows it: directly in its sketch, or through block instances.
class WNxSketchOccGeom {
 public:
  WNxSketchOccGeom() = default;
  WNxSketchOccGeom(WNxSketchOccPath path, ZObRef<WNxGeometry2> geometry)
      : m_path(std::move(path)), m_geometry(geometry) {}
  /// For a `WNxRigidSetInstanceGeom2`, what it stands for; null for what is no 2-D geometry.
  WNxSketchOccGeom(const ZObRefBase& geometry);

  /// Also when an instance on the way is gone.
  bool IsNull() const;
  explicit operator bool() const { return !IsNull(); }
  const ZObRef<WNxGeometry2>& GetGeometry() const { return m_geometry; }
  const WNxSketchOccPath& GetSketchOccPath() const { return m_path; }

  /// The outermost sketch, in which the occurrence shows. The geometry itself knows the sketch that owns it.
  ZObRef<WNxPlanarSketch> GetPlanarSketch() const;
  /// From the geometry's own coordinates to the model's.
  OgmMatrix3d GetTransform() const;
  /// What the constraints of the outermost sketch know the occurrence as: the geometry itself or, in a block, its
  /// `WNxRigidSetInstanceGeom2`. Null when nothing has needed one yet.
  ZObRef<WNxGeometry2> FindGeomOrInstGeom() const;
  /// The same, made if need be.
  ZObRef<WNxGeometry2> GetGeomOrInstGeom() const;

  friend auto operator<=>(const WNxSketchOccGeom&, const WNxSketchOccGeom&) = default;

 private:
  WNxSketchOccPath m_path;
  ZObRef<WNxGeometry2> m_geometry;
  ZOB_FIELDS(m_path, m_geometry);
};

/// An occurrence seen as a `T`; null when it is none. It is made from an occurrence or from a reference to any operand
/// of a constraint, and answers in the coordinates of the outermost sketch.
template <class T>
class WNxSketchView : public WNxSketchOccGeom {
 public:
  WNxSketchView() = default;
  explicit WNxSketchView(const WNxSketchOccGeom& occurrence)
      : WNxSketchOccGeom(occurrence.GetGeometry().IsKindOf<T>() ? occurrence : WNxSketchOccGeom()) {}

  bool IsNotNull() const { return !IsNull(); }
  WNxGeometry::GeomEnum GetGeometryEnum() const { return GetGeometry()->GetGeometryEnum(); }
  ZObRef<T> Get() const { return ZObRef<T>::DynamicCast(GetGeometry()); }

 protected:
  /// Other geometry of the same sketch or block, in the same occurrence.
  WNxSketchOccGeom Beside(ZObRef<WNxGeometry2> other) const {
    return other ? WNxSketchOccGeom(GetSketchOccPath(), other) : WNxSketchOccGeom();
  }
  template <class Other>
  std::vector<WNxSketchOccGeom> Beside(const ZObRefVect<Other>& others) const {
    std::vector<WNxSketchOccGeom> occurrences;
    for (const auto& other : others) occurrences.push_back(Beside(other));
    return occurrences;
  }
};

using WNxIGeometry2 = WNxSketchView<WNxGeometry2>;

class WNxIPoint2 : public WNxSketchView<WNxPoint2> {
 public:
  using WNxSketchView::WNxSketchView;

  OgmPoint2d GetPosition() const { return GetSketchOccPath().NetTransform() * Get()->GetPosition(); }
  OgmPoint3d GetPosition3d() const { return GetTransform() * To3d(Get()->GetPosition()); }
  std::vector<WNxSketchOccGeom> GetCurveUses() const { return Beside(Get()->GetCurveUses()); }
  std::vector<WNxSketchOccGeom> GetCenterUses() const { return Beside(Get()->GetCenterUses()); }
  std::vector<WNxSketchOccGeom> GetAllCurveUses() const { return Beside(Get()->GetAllCurveUses()); }
};

class WNxICurve2 : public WNxSketchView<WNxCurve2> {
 public:
  using WNxSketchView::WNxSketchView;

  bool IsBounded() const { return Get()->IsBounded(); }
  WNxSketchOccGeom GetStartPointSOG() const { return Beside(Get()->GetStartPoint()); }
  WNxSketchOccGeom GetEndPointSOG() const { return Beside(Get()->GetEndPoint()); }
  WNxSketchOccGeom GetCenterSOG() const { return Beside(Get()->GetCenter()); }
  bool EndsAt(const WNxSketchOccGeom& point) const {
    return point && (point == GetStartPointSOG() || point == GetEndPointSOG());
  }
  std::vector<WNxSketchOccGeom> GetAllPointUses() const { return Beside(Get()->GetAllPointUses()); }

  /// Null for a null view, and for a curve without a shape.
  std::unique_ptr<OgmCurve2d> AllocOgmCurve2d() const;
  std::unique_ptr<OgmCurve3d> AllocOgmCurve3d() const;
};

class WNxILine2 : public WNxICurve2 {
 public:
  explicit WNxILine2(const WNxSketchOccGeom& occurrence) : WNxICurve2(WNxSketchView<WNxLine2>(occurrence)) {}

  OgmVector2d GetDirection() const;
};

class WNxIArc2 : public WNxICurve2 {
 public:
  explicit WNxIArc2(const WNxSketchOccGeom& occurrence) : WNxICurve2(WNxSketchView<WNxArc2>(occurrence)) {}

  OgmPoint2d GetCenterPosition() const { return WNxIPoint2(GetCenterSOG()).GetPosition(); }
  double GetRadius() const;
};

class WNxIOffsetCurve2 : public WNxICurve2 {
 public:
  explicit WNxIOffsetCurve2(const WNxSketchOccGeom& occurrence);

  WNxSketchOccGeom GetParentCurveSOG() const;
};
