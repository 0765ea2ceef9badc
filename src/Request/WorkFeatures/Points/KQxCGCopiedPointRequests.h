/*
 * Declares requests that put a work point on an existing point or at given coordinates. The
 * copying ones hold a source, give it out as their single reference and override Execute2 to place
 * the point. KQxCGPoint3CopyRequest does this for both kinds of points in space, and its derived
 * classes add a name, finishing options and a matching selection. The coordinate request has no
 * source and overrides _Execute.
 */
#pragma once

// Work points on other points, and at coordinates.

#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGPointMessages.h"

/// On a point of a planar sketch.
class SketchCGPointReq : public KQxCGPointRequest {
 public:
  // The default argument leaves the source empty, to be filled by InitFromTranscript before
  // execution.
  explicit SketchCGPointReq(WNxSketchOccGeom point = {})
      : KQxCGPointRequest(kSketchPointPointIdentity), m_source(std::move(point)) {}

  static HBxStringResource GetWorkFeatureIdentity() { return kSketchPointPointName; }
  size_t GetMaxNumConstraints() const override { return 1; }
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  // The sketch point together with its sketch, from which the selection and the record are made.
  WNxSketchOccGeom m_source;
};

/// On a point in space. Its record has that point under the record's own name.
class KQxCGPoint3CopyRequest : public KQxCGPointRequest {
 public:
  size_t GetMaxNumConstraints() const override { return 1; }
  // There is one source, so the index is not looked at.
  ZObRef<WNxGeometry3> GetNthRefGeometry(size_t) const override { return m_source; }
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  // `name` is kept as a view and not copied, so it has to refer to text that outlives the request,
  // such as a constant.
  KQxCGPoint3CopyRequest(HBxStringResource identity, std::u16string_view name, const ZObRef<WNxPoint3>& source,
                         const Finishing& finishing)
      : KQxCGPointRequest(identity), m_name(name), m_source(source), m_finishing(finishing) {}

  const ZObRef<WNxPoint3>& GetSource() const { return m_source; }

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  // Names the record and is also the key of the source within it.
  std::u16string_view m_name;
  ZObRef<WNxPoint3> m_source;
  // Passed unchanged to PlacePoint, so a derived class sets its options once, in its constructor.
  Finishing m_finishing;
};

/// On a point of a 3-D sketch.
class Sketch3dCGPointReq : public KQxCGPoint3CopyRequest {
 public:
  explicit Sketch3dCGPointReq(const ZObRef<WNxPoint3>& source = {});

  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs) const override;
};

/// On a work point, usually one of another part.
class WorkpointPointReq : public KQxCGPoint3CopyRequest {
 public:
  explicit WorkpointPointReq(const ZObRef<WNxPoint3>& source = {});

  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs) const override;
};

/// At coordinates of a part, where nothing defines it.
class CoordWorkPointReq : public KQxCGPointRequest {
 public:
  CoordWorkPointReq() : KQxCGPointRequest(kCoordPointIdentity) {}
  // The part has to be the design part at execution, or _Execute fails.
  CoordWorkPointReq(const OgmPoint3d& coordinate, const ZObRef<WNxPart>& part)
      : KQxCGPointRequest(kCoordPointIdentity), m_part(part), m_coordinate(coordinate) {}

  static HBxStringResource GetWorkFeatureIdentity() { return kCoordPointName; }
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  // Creates the point from m_coordinate directly, without an input transform or a constraint.
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  ZObRef<WNxPart> m_part;
  // In the space of m_part, and used as it stands.
  OgmPoint3d m_coordinate;
};
