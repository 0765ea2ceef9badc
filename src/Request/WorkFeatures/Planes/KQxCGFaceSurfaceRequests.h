#pragma once

#include "src/Request/WorkFeatures/Base/KQxCGRequest.h"
#include "src/Request/WorkFeatures/Planes/KQxCGMeshFace.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPlaneMessages.h"

class WNxFaceSet;

/// The surface of a face, as the input of a work feature. A planar one is shown as a work plane when it is a work
/// feature itself.
class FaceSurfaceReqBase : public KQxCGRequest {
 public:
  ZObRef<WNxGeometry3> GetBuiltGeometry() const override { return m_surface; }
  const ZObRef<WNxSurface>& GetSurface() const { return m_surface; }
  size_t GetMaxNumConstraints() const override { return 1; }
  SmartPtr<ZPxSelection> GetWorkGeometrySelection(ZPxSceneDoc* doc, ConstraintType type) const override;

  /// The surface is that of an axis through a point, which also needs the face itself to be found again.
  void SetAxisPointSurface() { m_axisPointSurface = true; }
  /// Accepts a face that is no planar face of the edited part.
  void SetAllowForwardCreation(bool allow) { m_allowForwardCreation = allow; }

  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;
  /// Null for facets that give no face.
  virtual OQxFACE GetFace() const = 0;

 protected:
  explicit FaceSurfaceReqBase(const ZObRef<WNxPart>& part = {}) : KQxCGRequest(kFaceSurfaceIdentity), m_part(part) {}

  /// What the request needs of its face before the surface is placed; an error stops it.
  virtual HBxResult Execute3(ZPxSceneDoc*) { return {}; }
  ZPxRecordWriter ScriptBase(ZPxSceneDoc* doc, std::u16string_view name) const;

  const ZObRef<WNxPart>& GetPart() const { return m_part; }
  bool IsAxisPointSurface() const { return m_axisPointSurface; }

  HBxResult Execute2(ZPxSceneDoc* doc) override;
  bool IsValid(ZPxSceneDoc* doc) const override;
  bool CreateDirectedConstraintForSketch3d() const override { return true; }
  ZObRef<WNxDirectedConstraint> GetAdaptiveDirectedConstraint(ZPxSceneDoc* doc,
                                                              CGDirectedConstraintContext& context) override;
  ConstraintType GetNthConstraintType(size_t) const override { return ConstraintType::Offset; }

 private:
  /// The rectangle of a planar surface: its face's box on the plane.
  BBox GetRefDisplayBox() const;
  void ShowAsWorkPlane(ZPxSceneDoc* doc) const;

  ZObRef<WNxPart> m_part;
  bool m_axisPointSurface = false;
  ZObRef<WNxSurface> m_surface;
  bool m_allowForwardCreation = false;
};

/// Of a face of a B-rep body.
class FaceSurfaceReq : public FaceSurfaceReqBase {
 public:
  FaceSurfaceReq() = default;
  FaceSurfaceReq(const OQxFACE& face, const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body)
      : FaceSurfaceReqBase(part), m_body(body), m_face(face) {}

  static HBxStringResource GetWorkFeatureIdentity() { return kFaceSurfaceName; }
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;
  OQxFACE GetFace() const override { return m_face; }
  /// For an axis through a point in a part: the face as a set, which the axis takes when the point is off the
  /// surface. Null until the request has run.
  const ZObRef<WNxFaceSet>& GetFaceSet() const { return m_faceSet; }

 private:
  HBxResult Execute3(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  ZObRef<WNxBody> m_body;
  OQxFACE m_face;
  ZObRef<WNxFaceSet> m_faceSet;
};

/// Of the face that picked facets of a mesh body give.
class MeshFaceSurfaceReq : public FaceSurfaceReqBase {
 public:
  MeshFaceSurfaceReq() = default;
  MeshFaceSurfaceReq(const ZObRef<WNxPart>& part, KQxCGMeshFace face)
      : FaceSurfaceReqBase(part), m_face(std::move(face)) {}

  /// The facets, or a normal that is not set yet, whether or not they give a face.
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;
  OQxFACE GetFace() const override { return m_face.GetFace(); }

 private:
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  KQxCGMeshFace m_face;
};
