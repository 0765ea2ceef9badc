#pragma once

#include "src/Request/WorkFeatures/Base/KQxCGBodyEntity.h"
#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGPointMessages.h"

/// At the centroid of a loop of a face, or of a chain of edges. Each edge is an input with a path of its own.
class LoopCenterPointReq : public KQxCGPointRequest {
 public:
  LoopCenterPointReq() : KQxCGPointRequest(kLoopCenterPointIdentity) {}
  /// One loop, or edges that all belong to one part.
  explicit LoopCenterPointReq(const std::vector<KQxCGBodyEntity>& entities);

  /// In the space of their part; nothing without entities. A single arc starts out at its centre.
  std::optional<OgmPoint3d> FindCenter() const;

  size_t GetMaxNumConstraints() const override { return m_loop ? 1 : m_edges.size(); }
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  bool ScriptsInputCount() const override { return true; }

  HBxResult ScriptEntities(std::u16string& line) const;
  HBxResult InitBodiesFromTranscript(const std::u16string& line);
  HBxResult InitEntitiesFromTranscript(const std::u16string& line);

  ZObRef<WNxPart> m_part;
  ZObRefVect<WNxBody> m_bodies;
  /// Only one of these is in use.
  OQxLOOP m_loop;
  std::vector<OQxEDGE> m_edges;
};

/// At the centre of a sphere or a torus, which is input 0: a hidden surface that an embedded request makes.
class KQxCGSurfaceCenterRequest : public KQxCGPointRequest {
 public:
  bool IsCompositeRequest() const override { return false; }
  /// The centre of the picked face; after a replay into an assembly, which keeps no surface request, what the record
  /// stored of input `n`.
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs) const final;

 protected:
  explicit KQxCGSurfaceCenterRequest(HBxStringResource identity);

  /// Nothing for a surface of the wrong kind.
  virtual std::optional<OgmPoint3d> CenterOf(const OgmSurface& surface) const = 0;
  virtual SmartPtr<ZPxSelection> SelectCenter() const = 0;
  /// The selection of the centre of a face of a body.
  SmartPtr<ZPxSelection> SelectCenterOf(const KQxCGBodyEntity& face) const;

  HBxResult Execute2(ZPxSceneDoc* doc) override;
};

class SphereCenterPointReqBase : public KQxCGSurfaceCenterRequest {
 protected:
  SphereCenterPointReqBase() : KQxCGSurfaceCenterRequest(kSphereCenterPointIdentity) {}

 private:
  std::optional<OgmPoint3d> CenterOf(const OgmSurface& surface) const override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
};

class SphereCenterPointReq : public SphereCenterPointReqBase {
 public:
  explicit SphereCenterPointReq(KQxCGBodyEntity face = {}) : m_face(std::move(face)) {}

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  bool IsValid(ZPxSceneDoc*) const override { return m_face.part.IsLoaded(); }
  SmartPtr<ZPxSelection> SelectCenter() const override { return SelectCenterOf(m_face); }

  KQxCGBodyEntity m_face;
};

class TorusCenterPointReq : public KQxCGSurfaceCenterRequest {
 public:
  explicit TorusCenterPointReq(KQxCGBodyEntity face = {})
      : KQxCGSurfaceCenterRequest(kTorusCenterPointIdentity), m_face(std::move(face)) {}

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  bool IsValid(ZPxSceneDoc*) const override { return m_face.part.IsLoaded() && m_face.body.IsLoaded(); }
  SmartPtr<ZPxSelection> SelectCenter() const override { return SelectCenterOf(m_face); }
  std::optional<OgmPoint3d> CenterOf(const OgmSurface& surface) const override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  KQxCGBodyEntity m_face;
};
