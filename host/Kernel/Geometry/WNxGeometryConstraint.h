#pragma once

#include "host/Database/ZObMap.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Geometry/WNxVector3.h"
#include "host/Kernel/Graph/WNxConstraint.h"

/// A constraint that defines one piece of geometry. A subclass only says what follows from its inputs, in `Solve`;
/// when that is nothing, the constraint turns sick and the geometry keeps its last value.
///
/// When the geometry has an occurrence, inputs may lie in that occurrence's component. No edge then leads into the
/// other document: they are looked up by their identifiers, and the assembly says when to compute again.
class WNxGeometryConstraint : public WNxDirectedConstraint {
  ZOB_CLASS(WNxGeometryConstraint, WNxDirectedConstraint);

 public:
  ZObRef<WNxGeometry3> GetGeometry() const { return Output<WNxGeometry3>(); }
  /// These two also find the inputs in another document.
  template <class T>
  ZObRef<T> Input(size_t slot) const {
    return ZObRef<T>::DynamicCast(FindInput(slot));
  }
  WNxNodes FindInputs() const;
  /// The inputs that are geometry, in order.
  ZObRefVect<WNxGeometry3> GetInputGeometries() const;

  HBxResult Compute(WNxComputeContext& context) override;

 protected:
  WNxGeometryConstraint() = default;
  WNxGeometryConstraint(ZObRef<WNxFragment> fragment, const WNxNodes& inputs, ZObRef<WNxGeometry3> output);

  /// The input of a slot that `Solve` cannot do without. Without one the computation ends there, with an error.
  template <class T>
  const T& Required(size_t slot) const {
    const ZObRef<T> input = Input<T>(slot);
    if (!input) throw MissingInput();
    return *input;
  }
  /// The values of required inputs.
  OgmPoint3d PointIn(size_t slot) const { return Required<WNxPoint3>(slot).GetPoint(); }
  OgmLineSeg3d LineIn(size_t slot) const { return Required<WNxLine3>(slot).GetLine3(); }
  OgmPlane PlaneIn(size_t slot) const { return Required<WNxPlane>(slot).GetPlane(); }
  OgmShared<OgmCurve3d> CurveIn(size_t slot) const { return Required<WNxCurve3>(slot).GetCurve(); }
  OgmShared<OgmSurface> SurfaceIn(size_t slot) const { return Required<WNxSurface>(slot).GetSurface(); }

 private:
  struct MissingInput {};

  /// Solves, and stores the answer as being in `space`.
  virtual HBxResult Define(WNxSpace space) = 0;
  ZObRef<WNxNode> FindInput(size_t slot) const;

  /// By slot, the identifiers of the inputs that lie in the occurrence's component.
  ZObMap<uint32_t, uint32_t> m_foreignInputs;
  ZOB_FIELDS(m_foreignInputs);
};

class WNxPointConstraint : public WNxGeometryConstraint {
  ZOB_CLASS(WNxPointConstraint, WNxGeometryConstraint);

 public:
  ZObRef<WNxPoint3> GetPoint() const { return Output<WNxPoint3>(); }

 protected:
  using WNxGeometryConstraint::WNxGeometryConstraint;
  WNxPointConstraint() = default;
  virtual std::optional<OgmPoint3d> Solve() const = 0;

 private:
  HBxResult Define(WNxSpace space) final;
};

class WNxVectorConstraint : public WNxGeometryConstraint {
  ZOB_CLASS(WNxVectorConstraint, WNxGeometryConstraint);

 public:
  ZObRef<WNxVector3> GetVector3() const { return Output<WNxVector3>(); }

 protected:
  using WNxGeometryConstraint::WNxGeometryConstraint;
  WNxVectorConstraint() = default;
  /// Zero when there is none.
  virtual OgmVector3d Solve() const = 0;

 private:
  HBxResult Define(WNxSpace space) final;
};

class WNxCurveConstraint : public WNxGeometryConstraint {
  ZOB_CLASS(WNxCurveConstraint, WNxGeometryConstraint);

 public:
  ZObRef<WNxCurve3> GetCurve() const { return Output<WNxCurve3>(); }

 protected:
  using WNxGeometryConstraint::WNxGeometryConstraint;
  WNxCurveConstraint() = default;
  virtual std::unique_ptr<OgmCurve3d> Solve() const = 0;

 private:
  HBxResult Define(WNxSpace space) final;
};

class WNxLineConstraint : public WNxGeometryConstraint {
  ZOB_CLASS(WNxLineConstraint, WNxGeometryConstraint);

 public:
  ZObRef<WNxLine3> GetLine() const { return Output<WNxLine3>(); }

 protected:
  using WNxGeometryConstraint::WNxGeometryConstraint;
  WNxLineConstraint() = default;
  /// A line that is held as a segment stays one, from parameter 0 to 1 of the answer.
  virtual std::optional<OgmLine3d> Solve() const = 0;

 private:
  HBxResult Define(WNxSpace space) final;
};

class WNxPlaneConstraint : public WNxGeometryConstraint {
  ZOB_CLASS(WNxPlaneConstraint, WNxGeometryConstraint);

 public:
  ZObRef<WNxPlane> GetPlane() const { return Output<WNxPlane>(); }
  WNxPlaneAxes GetAxesRule() const { return m_axes; }
  /// Whether the plane faces away from the one that its inputs give. Flipping marks it for recompute.
  bool IsFlipped() const { return m_flipped; }
  void Flip();

  /// Files from before planes could be flipped hold only the rule of the axes.
  void LoadMigrate(ZObStream& stream, uint32_t revision);

 protected:
  WNxPlaneConstraint() = default;
  WNxPlaneConstraint(ZObRef<WNxFragment> fragment, const WNxNodes& inputs, ZObRef<WNxPlane> plane,
                     WNxPlaneAxes axes = WNxPlaneAxes::kFromInputs)
      : WNxGeometryConstraint(fragment, inputs, plane), m_axes(axes) {}
  virtual std::optional<OgmPlane> Solve() const = 0;

 private:
  HBxResult Define(WNxSpace space) final;

  ZObField<WNxPlaneAxes> m_axes;
  ZObField<bool> m_flipped;
  ZOB_FIELDS(m_axes, m_flipped);
};
