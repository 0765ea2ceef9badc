#pragma once

#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPlaneMessages.h"

class WNxPlanarSketch;

/// A plane at an origin, along two axes, that nothing moves.
class FixedPlaneReq : public KQxCGPlaneRequest {
 public:
  FixedPlaneReq() : KQxCGPlaneRequest(kFixedPlaneIdentity) {}
  /// The axes need not be units, but must not be parallel.
  FixedPlaneReq(const ZObRef<WNxPart>& part, const OgmPoint3d& origin, const OgmVector3d& xAxis,
                const OgmVector3d& yAxis, bool doNotAddTo3dSketch = false)
      : KQxCGPlaneRequest(kFixedPlaneIdentity),
        m_part(part),
        m_origin(origin),
        m_xAxis(xAxis),
        m_yAxis(yAxis),
        m_doNotAddTo3dSketch(doNotAddTo3dSketch) {}

  static HBxStringResource GetWorkFeatureIdentity() { return kFixedPlaneName; }
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
  /// Twice its axes across, about its origin; in an assembly, the origin alone.
  BBox GetCorners(ZPxSceneDoc* doc) const override;

  ZObRef<WNxPart> m_part;
  OgmPoint3d m_origin;
  OgmVector3d m_xAxis;
  OgmVector3d m_yAxis;
  bool m_doNotAddTo3dSketch = false;
};

/// The plane of a planar sketch, which follows the sketch. It is mostly a hidden input of another feature, and is not
/// shown by itself.
class SketchToPlaneReq : public KQxCGPlaneRequest {
 public:
  SketchToPlaneReq() : KQxCGPlaneRequest(kSketchPlaneIdentity) {}
  SketchToPlaneReq(const ZObRef<WNxPart>& part, const ZObRef<WNxPlanarSketch>& sketch, bool isWorkFeature);

  static HBxStringResource GetWorkFeatureIdentity() { return kSketchPlaneName; }
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
  /// Around the sketch.
  BBox GetCorners(ZPxSceneDoc* doc) const override;

  ZObRef<WNxPart> m_part;
  ZObRef<WNxPlanarSketch> m_sketch;
};
