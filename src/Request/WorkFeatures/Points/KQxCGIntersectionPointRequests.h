#pragma once

// Work points where other geometry crosses. Their inputs are given with `SetInput`.

#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"

class ThreePlanePointReq : public KQxCGPointRequest {
 public:
  ThreePlanePointReq();

  HBxResult Script(ZPxSceneDoc* doc) override;

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  void RegisterBuilt() override;
};

class TwoLinePointReq : public KQxCGPointRequest {
 public:
  TwoLinePointReq();

  HBxResult Script(ZPxSceneDoc* doc) override;

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
};

/// Where a curve, extended if need be, crosses a surface. Of several crossings it takes the one nearest to the pick
/// point, which is in the space of the edited component.
class KQxCGCrossingPointRequest : public KQxCGPointRequest {
 public:
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  /// Of the two roles, `curveInput` is that of the curve.
  KQxCGCrossingPointRequest(HBxStringResource identity, std::u16string_view name, std::span<const KQxCGInputRole> roles,
                            size_t curveInput, const OgmPoint3d& pickPoint)
      : KQxCGPointRequest(identity, roles), m_name(name), m_curveInput(curveInput), m_pickPoint(pickPoint) {}

  const OgmPoint3d& GetPickPoint() const { return m_pickPoint; }
  /// Whether the input lies in some occurrence of the document's own component.
  bool LiesInDesignComponent(const ZPxSceneDoc* doc, size_t n) const;

  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

 private:
  std::u16string_view m_name;
  size_t m_curveInput;
  OgmPoint3d m_pickPoint;
};

/// Of a curve that is not straight.
class CurvePlanePointReq : public KQxCGCrossingPointRequest {
 public:
  enum EInput : size_t { kCurve, kPlane };

  explicit CurvePlanePointReq(const OgmPoint3d& pickPoint = {});

  /// A 3-D sketch is told of the plane first.
  ZObRef<WNxGeometry3> GetNthRefGeometry(size_t n) const override {
    return Input<WNxGeometry3>(n == 0 ? kPlane : kCurve);
  }
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t, KQxCGSelectAs) const override { return nullptr; }

 private:
  bool IsValid(ZPxSceneDoc* doc) const override;
};

class LineSurfacePointReq : public KQxCGCrossingPointRequest {
 public:
  enum EInput : size_t { kSurface, kLine };

  explicit LineSurfacePointReq(const OgmPoint3d& pickPoint = {});

 private:
  bool IsValid(ZPxSceneDoc* doc) const override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
};
