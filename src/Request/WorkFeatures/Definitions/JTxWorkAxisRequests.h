#pragma once

#include "src/Request/WorkFeatures/Definitions/JTxWorkFeatureRequest.h"

// A `SetInput...` takes any form that `JTxInput::Set` does and that its input allows.

/// Where two planes meet.
class JTxAxisFrom2Planes : public JTxAxisRequest<JTxPlaneInput, JTxPlaneInput> {
 public:
  explicit JTxAxisFrom2Planes(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputPlane1(const auto&... form) { Input<0>().Set(form...); }
  void SetInputPlane2(const auto&... form) { Input<1>().Set(form...); }

 private:
  HBxResult ValidateValues() const override { return ValidateEdited(kEditedWorkAxisMissing); }
  ZObRef<WNxLine3> Create(const ZObRef<WNxPlane>& first, const ZObRef<WNxPlane>& second) override;
};

class JTxAxisFrom2Points : public JTxAxisRequest<JTxPointInput, JTxPointInput> {
 public:
  explicit JTxAxisFrom2Points(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputPoint1(const auto&... form) { Input<0>().Set(form...); }
  void SetInputPoint2(const auto&... form) { Input<1>().Set(form...); }

 private:
  HBxResult ValidateValues() const override { return ValidateEdited(kEditedWorkAxisMissing); }
  ZObRef<WNxLine3> Create(const ZObRef<WNxPoint3>& first, const ZObRef<WNxPoint3>& second) override;
};

/// The shadow of a line on a plane.
class JTxAxisFromLinePlane : public JTxAxisRequest<JTxLineInput, JTxPlaneInput> {
 public:
  explicit JTxAxisFromLinePlane(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputLine(const auto&... form) { Input<0>().Set(form...); }
  void SetInputPlane(const auto&... form) { Input<1>().Set(form...); }

 private:
  ZObRef<WNxLine3> Create(const ZObRef<WNxLine3>& line, const ZObRef<WNxPlane>& plane) override;
};

/// Parallel to a line, through a point.
class JTxAxisFromLinePoint : public JTxAxisRequest<JTxLineInput, JTxPointInput> {
 public:
  explicit JTxAxisFromLinePoint(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputLine(const auto&... form) { Input<0>().Set(form...); }
  void SetInputPoint(const auto&... form) { Input<1>().Set(form...); }

 private:
  ZObRef<WNxLine3> Create(const ZObRef<WNxLine3>& line, const ZObRef<WNxPoint3>& point) override;
};

/// Through a point, normal to a plane. `JTxAxisFromNormalToSurface` redefines such an axis.
class JTxAxisFromPointPlane : public JTxAxisRequest<JTxPointInput, JTxPlaneOrFaceInput> {
 public:
  explicit JTxAxisFromPointPlane(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputPoint(const auto&... form) { Input<0>().Set(form...); }
  void SetInputPlane(const auto&... form) { Input<1>().Set(form...); }

 private:
  using JTxAxisRequest::SetEditAxis;
  ZObRef<WNxLine3> Create(const ZObRef<WNxPoint3>& point, const ZObRef<WNxPlane>& plane) override;
};

/// A plane, or a face of any shape.
struct JTxPlaneOrCurvedFaceRole : JTxPlaneRole {
  using JTxPlaneRole::Validate;
  static HBxResult Validate(const WNxPickedFace& face) { return JTxSurfaceRole::Validate(face); }
};

/// Through a point, normal to a plane or to any face.
class JTxAxisFromNormalToSurface
    : public JTxAxisRequest<
          JTxInput<JTxPlaneOrCurvedFaceRole, ZObRef<WNxPlane>, WNxPickedFace, ZObRef<WNxPlanarSketch>>, JTxPointInput> {
 public:
  explicit JTxAxisFromNormalToSurface(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputSurface(const auto&... form) { Input<0>().Set(form...); }
  void SetInputPoint(const auto&... form) { Input<1>().Set(form...); }

 private:
  HBxResult Define() override;
  ZObRef<WNxLine3> Create(const ZObRef<WNxPlane>& plane, const ZObRef<WNxPoint3>& point) override;
};

/// A line that is no work axis yet.
struct JTxBareLineRole : JTxLineRole {
  using JTxLineRole::Validate;
  static HBxResult Validate(const ZObRef<WNxLine3>& line);
};

/// On a straight edge, on a line of a sketch, or on a straight edge of a mesh.
class JTxAxisFromLineReq : public JTxAxisRequest<> {
 public:
  explicit JTxAxisFromLineReq(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputLine(const auto&... form) { m_line.Set(form...); }

 private:
  HBxResult ValidateValues() const override { return m_line.Validate(); }
  HBxResult Define() override;

  JTxInput<JTxBareLineRole, WNxPickedEdge, WNxSketchOccGeom, ZObRef<WNxLine3>, JTxWorkGeomUtil::MeshPick> m_line;
};

struct JTxCurvedEdgeRole : JTxCurveRole {
  static constexpr HBxResultCode kMissing = kInputBodyMissing;
  static constexpr std::optional<HBxResultCode> kUnresolved = std::nullopt;
  static HBxResult Validate(const WNxPickedEdge& edge);
};

/// Through the centre of a circular or elliptical edge, along its normal.
class JTxAxisFromAnalyticEdge : public JTxAxisRequest<JTxInput<JTxCurvedEdgeRole, WNxPickedEdge>> {
 public:
  explicit JTxAxisFromAnalyticEdge(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputEdge(const ZObRef<WNxBody>& body, const OQxEDGE& edge) { Input<0>().Set(body, edge); }

 private:
  ZObRef<WNxLine3> Create(const ZObRef<WNxCurve3>& curve) override;
};

/// The axis of a cylinder, a cone or a torus.
class JTxAxisFromRevolvedFaceReq : public JTxAxisRequest<JTxFaceInput<JTxFaceShape::Revolved>> {
 public:
  explicit JTxAxisFromRevolvedFaceReq(const ZObRef<WNxPart>& part = {}, const ZObRef<WNxBody>& body = {},
                                      const OQxFACE& face = {}, bool workFeature = true);

 private:
  HBxResult ValidateValues() const override { return ValidateEdited(kEditedWorkAxisMissing); }
  ZObRef<WNxLine3> Create(const ZObRef<WNxSurface>& surface) override;
};

/// In a part or an assembly, bound to nothing.
class JTxFixedAxisReq : public JTxAxisRequest<> {
 public:
  explicit JTxFixedAxisReq(const ZObRef<WNxComponent>& component = {}, const OgmPoint3d& point = {},
                           const OgmVector3d& direction = {}, bool workFeature = true);

 private:
  using JTxAxisRequest::SetEditAxis;
  HBxResult ValidateValues() const override;
  ZObRef<WNxLine3> Create() override;

  OgmPoint3d m_point;
  OgmVector3d m_direction;
};
