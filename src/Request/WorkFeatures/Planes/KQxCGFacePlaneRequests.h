#pragma once

#include "host/Kernel/Units/WNxUnit.h"
#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGMeshFace.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPlaneMessages.h"

class JQxCollector;
class JQxRef;
class WNxEquation;

/// What the default constraint of a plane on a face has made of the offset; null without an offset.
struct PlanarFacePlaneReqContext : PlaneRequestContext {
  using PlaneRequestContext::PlaneRequestContext;
  ZObRef<WNxReal> offset;
  ZObRef<WNxEquation> equation;
};

/// A plane that lies on a face, or at an offset from it. A hidden plane is kept on the face, and the work plane copies
/// it or is offset from it by a new parameter.
class PlanarFacePlaneReqBase : public KQxCGPlaneRequest {
 public:
  size_t GetMaxNumConstraints() const override { return 1; }
  /// How the new offset parameter is to be shown. Without it, the parameter keeps the document's format.
  void SetDimFormatOverride(WNxUnit::EnglishLengthDisplay format);

  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  /// `offset` is a value with a unit, or an equation of parameters; empty for none.
  explicit PlanarFacePlaneReqBase(const ZObRef<WNxPart>& part = {}, std::u16string offset = {})
      : KQxCGPlaneRequest(kPlanarFacePlaneIdentity), m_part(part), m_offset(std::move(offset)) {}
  /// A number of centimetres other than 0 becomes an expression, so that it is a parameter as a text would be.
  PlanarFacePlaneReqBase(const ZObRef<WNxPart>& part, const double* offset);

  /// The family's part of a record, after the edit information.
  ZPxRecordWriter ScriptBase(ZPxSceneDoc* doc, std::u16string_view name) const;

  virtual OQxFACE GetFace() const = 0;
  virtual bool GetIsBuildOffset() const = 0;
  /// What the plane is built on, in the space of the edited component; nothing unless the face is planar.
  virtual std::optional<OgmPlane> GetOgmPlane() const;
  /// Puts the built plane on the face again, at its offset.
  void ResetPlaneGeometry(ZPxSceneDoc* doc);
  /// Ties the hidden plane on which the work plane is built to the face.
  virtual void KeepOnFace(WNxFragment& /*fragment*/, const ZObRef<WNxPlane>& /*onFace*/) const {}
  /// The work plane's constraint from the hidden plane on the face; null when the offset is no valid expression.
  ZObRef<WNxDirectedConstraint> GetBaseDefaultDirectedConstraint(ZPxSceneDoc* doc, PlanarFacePlaneReqContext& context,
                                                                 const ZObRef<WNxPlane>& onFace);

  const ZObRef<WNxPart>& GetPart() const { return m_part; }

  HBxResult Execute2(ZPxSceneDoc* doc) override;
  /// A hidden plane on the face, which `KeepOnFace` keeps there, and the work plane's constraint from it.
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                             CGDirectedConstraintContext& context) override;
  ZObRef<WNxDirectedConstraint> GetAdaptiveDirectedConstraint(ZPxSceneDoc* doc,
                                                              CGDirectedConstraintContext& context) override;
  ConstraintType GetNthConstraintType(size_t) const override { return ConstraintType::Offset; }
  double GetNthRefParam(size_t n, ZPxSceneDoc* doc) const override;
  std::optional<Equation> GetNthEquationAndValue(size_t n, ZPxSceneDoc* doc) const override;
  HBxResult ExecuteDimFormatOverrideReq(ZPxSceneDoc* doc, const ZObRef<WNxReal>& value) override;
  /// The face's box on the plane.
  BBox GetCorners(ZPxSceneDoc* doc) const override;
  void RegisterBuilt() override;
  /// The face requests redefine by `ResetPlaneGeometry`.
  void EditResetGeometry(CGDirectedConstraintContext&) override {}

 private:
  std::optional<Equation> EvaluateOffset(ZPxSceneDoc* doc) const;

  ZObRef<WNxPart> m_part;
  std::u16string m_offset;
  std::optional<WNxUnit::EnglishLengthDisplay> m_formatOverride;
  /// What the last run made of the offset, for the records that follow.
  ZObRef<WNxReal> m_madeOffset;
  ZObRef<WNxEquation> m_madeEquation;
};

/// On a planar face of a solid or a surface body.
class PlanarFacePlaneReq : public PlanarFacePlaneReqBase {
 public:
  PlanarFacePlaneReq() = default;
  PlanarFacePlaneReq(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body, const OQxFACE& face,
                     std::u16string offset = {});
  /// With an offset in centimetres when it is given.
  PlanarFacePlaneReq(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body, const OQxFACE& face,
                     const double* offset);

  static HBxStringResource GetWorkFeatureIdentity() { return kPlanarFacePlaneName; }
  /// The face's box on the plane, each corner moved out by a tenth of its distance from the centre.
  std::optional<BBox> GetPendingExtent(const OgmPlane& preview) const override;
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  OQxFACE GetFace() const override { return m_face; }
  bool GetIsBuildOffset() const override { return m_hasOffset; }
  bool CreateDirectedConstraintForSketch3d() const override { return true; }
  void KeepOnFace(WNxFragment& fragment, const ZObRef<WNxPlane>& onFace) const override;

  ZObRef<WNxBody> m_body;
  OQxFACE m_face;
  bool m_hasOffset = false;
};

/// On a planar region of a mesh body: the face that its picked facets give.
class PlanarMeshFacePlaneReq : public PlanarFacePlaneReqBase {
 public:
  PlanarMeshFacePlaneReq() = default;
  PlanarMeshFacePlaneReq(const ZObRef<WNxPart>& part, KQxCGMeshFace face, std::u16string offset = {})
      : PlanarFacePlaneReqBase(part, offset), m_face(std::move(face)), m_hasOffset(!offset.empty()) {}

  /// The facets, or the normal of their plane; null when they give no face.
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  OQxFACE GetFace() const override { return m_face.GetFace(); }
  bool GetIsBuildOffset() const override { return m_hasOffset; }
  bool CreateDirectedConstraintForSketch3d() const override { return true; }
  void KeepOnFace(WNxFragment& fragment, const ZObRef<WNxPlane>& onFace) const override;

  KQxCGMeshFace m_face;
  bool m_hasOffset = false;
};

/// Parallel to another plane, at an offset. On a plane of another occurrence, it stands in for that plane in the edited
/// part.
class PlaneOffsetPlaneReq : public PlanarFacePlaneReqBase {
 public:
  PlaneOffsetPlaneReq() = default;
  PlaneOffsetPlaneReq(const ZObRef<WNxPart>& part, const ZObRef<WNxPlane>& plane, std::u16string offset)
      : PlanarFacePlaneReqBase(part, std::move(offset)), m_plane(plane) {}
  /// In centimetres.
  PlaneOffsetPlaneReq(const ZObRef<WNxPart>& part, const ZObRef<WNxPlane>& plane, double offset)
      : PlanarFacePlaneReqBase(part, &offset), m_plane(plane) {}

  static HBxStringResource GetWorkFeatureIdentity() { return kOffsetPlaneName; }
  const ZObRef<WNxPlane>& GetRefPlane() const { return m_plane; }
  /// What is drawn of the plane it is offset from, on the plane; nothing when that is not drawn.
  std::optional<BBox> GetPendingExtent(const OgmPlane& preview) const override;
  ZObRef<WNxGeometry3> GetNthRefGeometry(size_t) const override { return m_plane; }
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  OQxFACE GetFace() const override { return {}; }
  bool GetIsBuildOffset() const override { return true; }
  std::optional<OgmPlane> GetOgmPlane() const override;
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                             CGDirectedConstraintContext& context) override;
  ZObRef<WNxDirectedConstraint> GetAdaptiveDirectedConstraint(ZPxSceneDoc* doc,
                                                              CGDirectedConstraintContext& context) override;
  /// Those of the plane it is offset from, as they are.
  BBox GetCorners(ZPxSceneDoc* doc) const override;

  ZObRef<WNxPlane> m_plane;
};

/// A fixed plane on a planar face, edge or wire of imported construction geometry, at an optional offset. Nothing ties
/// it to its input.
class PlanarConstrGeomPlaneReq : public KQxCGPlaneRequest {
 public:
  PlanarConstrGeomPlaneReq() : KQxCGPlaneRequest(kConstructionPlaneIdentity) {}
  /// `entity` is a face or an edge of the reference's body, or the body itself when that is a wire.
  PlanarConstrGeomPlaneReq(const ZObRef<WNxPart>& part, const ZObRef<JQxCollector>& collector,
                           const ZObRef<JQxRef>& reference, const OQxENTITY& entity, std::u16string offset);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
  /// In the space of the edited component; nothing for what is not planar.
  std::optional<OgmPlane> FindPlane() const;
  /// The entity's box on the plane.
  BBox GetCorners(ZPxSceneDoc* doc) const override;

  ZObRef<WNxPart> m_part;
  ZObRef<JQxCollector> m_collector;
  /// The collector owns it.
  ZObRef<JQxRef> m_reference;
  bool m_hasOffset = false;
  std::u16string m_offset;
  OQxENTITY m_entity;
};
