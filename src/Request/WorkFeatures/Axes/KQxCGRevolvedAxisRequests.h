#pragma once

#include "src/Request/WorkFeatures/Axes/KQxCGAxisMessages.h"
#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGMeshFace.h"

class WNxSurface;

/// The axis and the hidden surface node that the axis follows.
struct RevolvedFaceAxisReqContext : AxisRequestContext {
  RevolvedFaceAxisReqContext(const OgmLinearEnt3d& line, const ZObRef<WNxSurface>& surface)
      : AxisRequestContext(line), surface(surface) {}
  ZObRef<WNxSurface> surface;
};

/// The axis of a face of revolution. A hidden surface node is kept on the face, and the axis follows its axis.
class RevolvedFaceAxisReqBase : public KQxCGAxisRequest {
 public:
  size_t GetMaxNumConstraints() const override { return 1; }
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  explicit RevolvedFaceAxisReqBase(const ZObRef<WNxPart>& part = {})
      : KQxCGAxisRequest(kRevolvedFaceAxisIdentity), m_part(part) {}

  ZPxRecordWriter ScriptBase(ZPxSceneDoc* doc, std::u16string_view name) const;
  const ZObRef<WNxPart>& GetPart() const { return m_part; }

  virtual OQxFACE GetFace() const = 0;
  /// An empty surface node of the face's kind, which the defining constraint will fill; null for a face that does not
  /// revolve about an axis.
  virtual ZObRef<WNxSurface> GetSurface(ZPxSceneDoc* doc, const OgmSurface& surface) const = 0;

  HBxResult Execute2(ZPxSceneDoc* doc) override;
  bool CreateDirectedConstraintForSketch3d() const override { return true; }

 private:
  ZObRef<WNxPart> m_part;
};

/// On a face of a B-rep body: a cylinder, a cone or a torus.
class RevolvedFaceAxisReq : public RevolvedFaceAxisReqBase {
 public:
  RevolvedFaceAxisReq() = default;
  RevolvedFaceAxisReq(const OQxFACE& face, const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body)
      : RevolvedFaceAxisReqBase(part), m_body(body), m_face(face) {}

  static HBxStringResource GetWorkFeatureIdentity() { return kRevolvedFaceAxisName; }
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  OQxFACE GetFace() const override { return m_face; }
  ZObRef<WNxSurface> GetSurface(ZPxSceneDoc* doc, const OgmSurface& surface) const override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                             CGDirectedConstraintContext& context) override;

  ZObRef<WNxBody> m_body;
  OQxFACE m_face;
};

/// On the face that picked facets of a mesh body give.
class RevolvedMeshFaceAxisReq : public RevolvedFaceAxisReqBase {
 public:
  RevolvedMeshFaceAxisReq() = default;
  RevolvedMeshFaceAxisReq(const ZObRef<WNxPart>& part, KQxCGMeshFace face)
      : RevolvedFaceAxisReqBase(part), m_face(std::move(face)) {}

  /// The axis of the facets; null when they give no face.
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  OQxFACE GetFace() const override { return m_face.GetFace(); }
  /// The surface itself, which the mesh keeps.
  ZObRef<WNxSurface> GetSurface(ZPxSceneDoc* doc, const OgmSurface& surface) const override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                             CGDirectedConstraintContext& context) override;

  KQxCGMeshFace m_face;
};
