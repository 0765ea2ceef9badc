/*
 * Declares the requests that make a work point out of other geometry, one class for each
 * definition. Where the base class is given input types, `Input<N>` and the matching parameter of
 * `Create` stand for the same input, so the type, its setter and that parameter have to change
 * together. The centroid and point-on-point requests give the base no input types; they hold their
 * own values and override `ValidateValues` and `Define` instead. A fixed point has no inputs at
 * all and overrides a `Create` without parameters. Inputs and pick points have to be set before
 * the request runs.
 */
#pragma once

#include "src/Request/WorkFeatures/Definitions/JTxWorkFeatureRequest.h"

// A `SetInput...` takes any form that `JTxInput::Set` does and that its input allows.

class JTxPointFrom2Lines : public JTxPointRequest<JTxLineInput, JTxLineInput> {
 public:
  explicit JTxPointFrom2Lines(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputLine1(const auto&... form) { Input<0>().Set(form...); }
  void SetInputLine2(const auto&... form) { Input<1>().Set(form...); }

 private:
  ZObRef<WNxPoint3> Create(const ZObRef<WNxLine3>& first, const ZObRef<WNxLine3>& second) override;
};

// The three inputs have the same type, so the compiler cannot notice a swapped index; only the
// number in `Input<N>` ties a setter to its place in `Create`.
class JTxPointFrom3Planes : public JTxPointRequest<JTxPlaneInput, JTxPlaneInput, JTxPlaneInput> {
 public:
  explicit JTxPointFrom3Planes(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputPlane1(const auto&... form) { Input<0>().Set(form...); }
  void SetInputPlane2(const auto&... form) { Input<1>().Set(form...); }
  void SetInputPlane3(const auto&... form) { Input<2>().Set(form...); }

 private:
  ZObRef<WNxPoint3> Create(const ZObRef<WNxPlane>& first, const ZObRef<WNxPlane>& second,
                           const ZObRef<WNxPlane>& third) override;
};

/// The crossing that is nearest to the pick point.
class JTxPointFromCurvePlane : public JTxPointRequest<JTxCurveInput, JTxPlaneOrFaceInput> {
 public:
  // `pickPoint` follows `workFeature`, so a caller that passes a pick point here has to pass the
  // flag as well.
  explicit JTxPointFromCurvePlane(const ZObRef<WNxPart>& part = {}, bool workFeature = true,
                                  const OgmPoint3d& pickPoint = {});
  void SetInputCurve(const auto&... form) { Input<0>().Set(form...); }
  void SetInputPlane(const auto&... form) { Input<1>().Set(form...); }
  void SetInputPickPoint(const OgmPoint3d& point) { m_pickPoint = point; }

 private:
  ZObRef<WNxPoint3> Create(const ZObRef<WNxCurve3>& curve, const ZObRef<WNxPlane>& plane) override;

  // A plain value beside the input list. It decides between several crossings: a circle of radius
  // 5 around the origin in the XZ plane meets the plane z = 3 at x = 4 and x = -4, and a pick at x
  // = 3 selects the first.
  OgmPoint3d m_pickPoint;
};

struct JTxPiercingLineRole : JTxLineRole {
  // An empty optional, so this role offers no result code under this name, and it hides one that
  // `JTxLineRole` may have.
  static constexpr std::optional<HBxResultCode> kUnresolved = std::nullopt;
};

/// The crossing that is nearest to the pick point.
class JTxPointFromLineSurface
    : public JTxPointRequest<JTxInput<JTxPiercingLineRole, ZObRef<WNxLine3>, WNxPickedEdge, WNxSketchOccGeom>,
                             JTxInput<JTxSurfaceRole, ZObRef<WNxPlane>, WNxPickedFace>> {
 public:
  explicit JTxPointFromLineSurface(const ZObRef<WNxPart>& part = {}, bool workFeature = true,
                                   const OgmPoint3d& pickPoint = {});
  void SetInputLine(const auto&... form) { Input<0>().Set(form...); }
  void SetInputSurface(const auto&... form) { Input<1>().Set(form...); }
  void SetInputPickPoint(const OgmPoint3d& point) { m_pickPoint = point; }

 private:
  // The second parameter is the general surface type because that input can be a plane or a picked
  // face.
  ZObRef<WNxPoint3> Create(const ZObRef<WNxLine3>& line, const ZObRef<WNxSurface>& surface) override;

  OgmPoint3d m_pickPoint;
};

/// The centroid of some edges or, when there are none, of a loop.
class JTxPointFromCentroid : public JTxPointRequest<> {
 public:
  explicit JTxPointFromCentroid(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  /// Each takes the bodies that its entities lie in, in any order.
  void SetInputEdges(ZObRefVect<WNxBody> bodies, std::vector<OQxEDGE> edges);
  void SetInputLoop(ZObRefVect<WNxBody> bodies, const OQxLOOP& loop);

 private:
  HBxResult ValidateValues() const override;
  HBxResult Define() override;
  // The pick is passed by non-const reference and can be completed in place, while the request
  // itself stays unchanged.
  template <class Entity>
  HBxResult Identify(WNxPicked<Entity>& picked) const;

  ZObRefVect<WNxBody> m_bodies;
  std::vector<OQxEDGE> m_edges;
  OQxLOOP m_loop;
};

/// A point that is no work point yet.
struct JTxBarePointRole : JTxPointRole {
  using JTxPointRole::Validate;
  // These two add to the inherited overloads. Without the using-declaration above, they would hide
  // the `Validate` functions of `JTxPointRole` for the other forms of input.
  static HBxResult Validate(const ZObRef<WNxPoint3>& point);
  static HBxResult Validate(const WNxPickedEdge& edge);
};

/// On a vertex, the middle of an open edge, a point of a sketch, or a vertex of a mesh.
class JTxPointFromPointReq : public JTxPointRequest<> {
 public:
  explicit JTxPointFromPointReq(const ZObRef<WNxPart>& part = {}, bool workFeature = true);
  void SetInputPoint(const auto&... form) { m_point.Set(form...); }
  ZObRef<WNxPoint3> GetWorkpoint() const { return GetPoint(); }

 private:
  // The base has no input types here, so `m_point` is checked only because this override passes
  // the call on to it.
  HBxResult ValidateValues() const override { return m_point.Validate(); }
  HBxResult Define() override;

  JTxInput<JTxBarePointRole, WNxPickedEdge, WNxPickedVertex, WNxSketchOccGeom, ZObRef<WNxPoint3>,
           JTxWorkGeomUtil::MeshPick>
      m_point;
};

class JTxPointFromSphereCenterPoint : public JTxPointRequest<JTxFaceInput<JTxFaceShape::Spherical>> {
 public:
  // `workFeature` comes last here, after body and face, whereas it is the second parameter of the
  // requests above.
  explicit JTxPointFromSphereCenterPoint(const ZObRef<WNxPart>& part = {}, const ZObRef<WNxBody>& body = {},
                                         const OQxFACE& face = {}, bool workFeature = true);

 private:
  // The parameter is a general surface; the `Spherical` argument of the input is what narrows the
  // choice of face.
  ZObRef<WNxPoint3> Create(const ZObRef<WNxSurface>& sphere) override;
};

class JTxPointFromTorusCenterPoint : public JTxPointRequest<JTxFaceInput<JTxFaceShape::Toroidal>> {
 public:
  explicit JTxPointFromTorusCenterPoint(const ZObRef<WNxPart>& part = {}, const ZObRef<WNxBody>& body = {},
                                        const OQxFACE& face = {}, bool workFeature = true);

 private:
  ZObRef<WNxPoint3> Create(const ZObRef<WNxSurface>& torus) override;
};

/// In a part or an assembly, bound to nothing.
class JTxFixedPointReq : public JTxPointRequest<> {
 public:
  // Takes any component, not just a part. The class redeclares `SetEditPoint` as private, so it
  // cannot be called through this type to redefine an existing point.
  explicit JTxFixedPointReq(const ZObRef<WNxComponent>& component = {}, const OgmPoint3d& position = {},
                            bool workFeature = true);

 private:
  using JTxPointRequest::SetEditPoint;
  ZObRef<WNxPoint3> Create() override;

  OgmPoint3d m_position;
};
