#pragma once

#include "src/Request/WorkFeatures/Definitions/JTxWorkFeatureRequest.h"

// A `SetInput...` takes any form that `JTxInput::Set` does and that its input allows.

/// Along the normal of a plane, by an expression that becomes a parameter. Its base may also be the planar face that
/// facets of a mesh make.
class JTxOffsetPlane
    : public JTxPlaneRequest<
          JTxInput<JTxPlaneRole, ZObRef<WNxPlane>, WNxPickedFace, ZObRef<WNxPlanarSketch>, JTxWorkGeomUtil::MeshPick>> {
 public:
  explicit JTxOffsetPlane(const ZObRef<WNxPart>& part = {}, std::u16string offset = {}, bool workFeature = true);
  void SetInputPlane(const auto&... form) { Input<0>().Set(form...); }

 private:
  HBxResult ValidateValues() const override { return m_offset.empty() ? HBxError(kOffsetTextMissing) : HBxResult(); }
  ZObRef<WNxPlane> Create(const ZObRef<WNxPlane>& base) override;

  std::u16string m_offset;
};

/// Turned from a plane about a line, by an expression that becomes a parameter.
class JTxPlaneFromLinePlaneAngleReq : public JTxPlaneRequest<JTxPlaneInput, JTxLineInput> {
 public:
  explicit JTxPlaneFromLinePlaneAngleReq(const ZObRef<WNxPart>& part = {}, std::u16string angle = {},
                                         bool workFeature = true);
  void SetInputPlane(const auto&... form) { Input<0>().Set(form...); }
  void SetInputLine(const auto&... form) { Input<1>().Set(form...); }

 private:
  HBxResult ValidateValues() const override { return m_angle.empty() ? HBxError(kAngleTextMissing) : HBxResult(); }
  ZObRef<WNxPlane> Create(const ZObRef<WNxPlane>& base, const ZObRef<WNxLine3>& line) override;

  std::u16string m_angle;
};

class JTxPlaneFrom2Lines : public JTxPlaneRequest<JTxLineInput, JTxLineInput> {
 public:
  explicit JTxPlaneFrom2Lines(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputLine1(const auto&... form) { Input<0>().Set(form...); }
  void SetInputLine2(const auto&... form) { Input<1>().Set(form...); }

 private:
  ZObRef<WNxPlane> Create(const ZObRef<WNxLine3>& first, const ZObRef<WNxLine3>& second) override;
};

/// Midway between two planes.
class JTxPlaneFrom2Planes : public JTxPlaneRequest<JTxPlaneInput, JTxPlaneInput> {
 public:
  explicit JTxPlaneFrom2Planes(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputPlane1(const auto&... form) { Input<0>().Set(form...); }
  void SetInputPlane2(const auto&... form) { Input<1>().Set(form...); }
  /// Planes that cross need one: the new plane halves the angle that it lies in.
  void SetPickPoint(const OgmPoint3d& point) { m_pickPoint = point; }

 private:
  HBxResult Define() override;

  std::optional<OgmPoint3d> m_pickPoint;
};

class JTxPlaneFrom3Points : public JTxPlaneRequest<JTxPointInput, JTxPointInput, JTxPointInput> {
 public:
  explicit JTxPlaneFrom3Points(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputPoint1(const auto&... form) { Input<0>().Set(form...); }
  void SetInputPoint2(const auto&... form) { Input<1>().Set(form...); }
  void SetInputPoint3(const auto&... form) { Input<2>().Set(form...); }

 private:
  ZObRef<WNxPlane> Create(const ZObRef<WNxPoint3>& first, const ZObRef<WNxPoint3>& second,
                          const ZObRef<WNxPoint3>& third) override;
};

/// Through a point, square to a curve.
class JTxPlaneFromPointCurve : public JTxPlaneRequest<JTxPointInput, JTxCurveInput> {
 public:
  explicit JTxPlaneFromPointCurve(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputPoint(const auto&... form) { Input<0>().Set(form...); }
  void SetInputCurve(const auto&... form) { Input<1>().Set(form...); }

 private:
  ZObRef<WNxPlane> Create(const ZObRef<WNxPoint3>& point, const ZObRef<WNxCurve3>& curve) override;
};

/// Through a point, square to a line.
class JTxPlaneFromPointLine : public JTxPlaneRequest<JTxPointInput, JTxLineInput> {
 public:
  explicit JTxPlaneFromPointLine(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputPoint(const auto&... form) { Input<0>().Set(form...); }
  void SetInputLine(const auto&... form) { Input<1>().Set(form...); }

 private:
  ZObRef<WNxPlane> Create(const ZObRef<WNxPoint3>& point, const ZObRef<WNxLine3>& line) override;
};

/// Through a point, parallel to a plane.
class JTxPlaneFromPointPlane : public JTxPlaneRequest<JTxPointInput, JTxPlaneInput> {
 public:
  explicit JTxPlaneFromPointPlane(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputPoint(const auto&... form) { Input<0>().Set(form...); }
  void SetInputPlane(const auto&... form) { Input<1>().Set(form...); }

 private:
  ZObRef<WNxPlane> Create(const ZObRef<WNxPoint3>& point, const ZObRef<WNxPlane>& plane) override;
};

/// Through a line, tangent to a face on the side of the pick point.
class JTxPlaneFromLineSurface : public JTxPlaneRequest<JTxLineInput, JTxFaceInput<JTxFaceShape::CurvedAndAnalytic>> {
 public:
  explicit JTxPlaneFromLineSurface(const ZObRef<WNxPart>& part = {}, const ZObRef<WNxBody>& body = {},
                                   const OQxFACE& face = {}, const OgmPoint3d& pickPoint = {}, bool workFeature = true);
  void SetInputLine(const auto&... form) { Input<0>().Set(form...); }

 private:
  ZObRef<WNxPlane> Create(const ZObRef<WNxLine3>& line, const ZObRef<WNxSurface>& surface) override;

  OgmPoint3d m_pickPoint;
};

/// Parallel to a plane, tangent to a face on the side of the pick point.
class JTxPlaneFromPlaneSurface : public JTxPlaneRequest<JTxPlaneInput, JTxFaceInput<JTxFaceShape::CurvedAndAnalytic>> {
 public:
  explicit JTxPlaneFromPlaneSurface(const ZObRef<WNxPart>& part = {}, const ZObRef<WNxBody>& body = {},
                                    const OQxFACE& face = {}, const OgmPoint3d& pickPoint = {},
                                    bool workFeature = true);
  void SetInputPlane(const auto&... form) { Input<0>().Set(form...); }

 private:
  ZObRef<WNxPlane> Create(const ZObRef<WNxPlane>& plane, const ZObRef<WNxSurface>& surface) override;

  OgmPoint3d m_pickPoint;
};

/// Tangent to a face at a point.
class JTxPlaneFromPointSurface : public JTxPlaneRequest<JTxPointInput, JTxFaceInput<JTxFaceShape::Curved>> {
 public:
  explicit JTxPlaneFromPointSurface(const ZObRef<WNxPart>& part = {}, const ZObRef<WNxBody>& body = {},
                                    const OQxFACE& face = {}, bool workFeature = true);
  void SetInputPoint(const auto&... form) { Input<0>().Set(form...); }

 private:
  ZObRef<WNxPlane> Create(const ZObRef<WNxPoint3>& point, const ZObRef<WNxSurface>& surface) override;
};

class JTxPlaneFromTorusMidPlane : public JTxPlaneRequest<JTxFaceInput<JTxFaceShape::Toroidal>> {
 public:
  explicit JTxPlaneFromTorusMidPlane(const ZObRef<WNxPart>& part = {}, const ZObRef<WNxBody>& body = {},
                                     const OQxFACE& face = {}, bool workFeature = true);

 private:
  ZObRef<WNxPlane> Create(const ZObRef<WNxSurface>& torus) override;
};

/// In a part or an assembly, bound to nothing. The two directions must be perpendicular.
class JTxFixedPlaneReq : public JTxPlaneRequest<> {
 public:
  explicit JTxFixedPlaneReq(const ZObRef<WNxComponent>& component = {}, const OgmPoint3d& origin = {},
                            const OgmVector3d& uAxis = {}, const OgmVector3d& vAxis = {}, bool workFeature = true);

 private:
  using JTxPlaneRequest::SetEditPlane;
  HBxResult ValidateValues() const override;
  ZObRef<WNxPlane> Create() override;

  OgmPoint3d m_origin;
  OgmVector3d m_uAxis;
  OgmVector3d m_vAxis;
};
