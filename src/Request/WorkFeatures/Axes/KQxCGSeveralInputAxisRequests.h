#pragma once

// Work axes defined by two inputs, given with `SetInput` as geometry or as the embedded request of a work feature that
// is still to be made.

#include "src/Request/WorkFeatures/Axes/KQxCGAxisMessages.h"
#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"

class WNxFaceSet;

/// What the two-input axes share: they differ in the line they find and in what holds it there.
class KQxCGTwoInputAxisRequest : public KQxCGAxisRequest {
 public:
  HBxResult Script(ZPxSceneDoc* doc) override;

 protected:
  /// `first` and `second` tie the axis to each input in an assembly or a 3-D sketch.
  KQxCGTwoInputAxisRequest(HBxStringResource identity, std::u16string_view name, std::span<const KQxCGInputRole> roles,
                           ConstraintType first = ConstraintType::Coincident,
                           ConstraintType second = ConstraintType::Coincident)
      : KQxCGAxisRequest(identity, roles), m_name(name), m_types{first, second} {}

  /// In the space of the edited component; nothing when the inputs give no line.
  virtual std::optional<OgmLineSeg3d> FindLine() = 0;
  /// The constraint goes where the first input is defined.
  static ZObRef<WNxFragment> FragmentOfInput(const ZObRef<WNxGeometry3>& input);

  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ConstraintType GetNthConstraintType(size_t n) const override { return m_types[n == 0 ? 0 : 1]; }

 private:
  std::u16string_view m_name;
  std::array<ConstraintType, 2> m_types;
};

/// From the first point to the second.
class TwoPointAxisReq : public KQxCGTwoInputAxisRequest {
 public:
  TwoPointAxisReq();
  static HBxStringResource GetWorkFeatureIdentity() { return kTwoPointAxisName; }

 private:
  std::optional<OgmLineSeg3d> FindLine() override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
};

/// Through a point along the normal of a plane.
class PointPlaneAxisReq : public KQxCGTwoInputAxisRequest {
 public:
  PointPlaneAxisReq();
  static HBxStringResource GetWorkFeatureIdentity() { return kPointPlaneAxisName; }

 private:
  std::optional<OgmLineSeg3d> FindLine() override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
};

/// Where two planes meet.
class TwoPlaneAxisReq : public KQxCGTwoInputAxisRequest {
 public:
  TwoPlaneAxisReq();

 private:
  std::optional<OgmLineSeg3d> FindLine() override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
};

/// The shadow of a line on a plane.
class LinePlaneAxisReq : public KQxCGTwoInputAxisRequest {
 public:
  LinePlaneAxisReq();

 private:
  std::optional<OgmLineSeg3d> FindLine() override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
};

/// Through a point, parallel to a line and in its sense.
class PointLineAxisReq : public KQxCGTwoInputAxisRequest {
 public:
  PointLineAxisReq();

 private:
  std::optional<OgmLineSeg3d> FindLine() override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
};

/// Along the normal of a surface, where the point lies on it or else at the point's foot on it.
class PointSurfaceAxisReq : public KQxCGTwoInputAxisRequest {
 public:
  PointSurfaceAxisReq();

  bool IsPointOnSurface() const { return m_pointOnSurface; }
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  /// Also takes the face, and the set of faces it becomes, from a request that makes the surface of a solid's face.
  HBxResult FireEmbeddedRequests(ZPxSceneDoc* doc) override;
  /// Inputs of other components may be curved surfaces, and in a part only with a point of the part.
  bool IsValid(ZPxSceneDoc* doc) const override;
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  std::optional<OgmLineSeg3d> FindLine() override;
  /// A point off the surface follows the faces that the picked one becomes, when they are known.
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  ZObRef<WNxPart> PartOfPoint() const;

  OQxFACE m_face;
  ZObRef<WNxFaceSet> m_faceSet;
  /// Where a record found the face, when the point was off the surface.
  ZObRef<WNxPart> m_recordedPart;
  ZObRef<WNxBody> m_recordedBody;
  bool m_pointOnSurface = true;
  /// What made the input that the constraint does not use, to be deleted once the inputs are recorded.
  ZObRef<WNxNode> m_unused;
};
