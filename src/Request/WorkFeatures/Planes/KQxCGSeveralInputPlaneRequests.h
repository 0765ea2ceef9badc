#pragma once

// Work planes defined by several inputs. The inputs are given with `SetInput`: as geometry, or as the embedded request
// of a work feature that is still to be made, which then runs in the same step as the plane.

#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGMeshFace.h"

/// Through three points, from the first with u towards the second.
class ThreePointPlaneReq : public KQxCGPlaneRequest {
 public:
  ThreePointPlaneReq();

  static HBxStringResource GetWorkFeatureIdentity();
  HBxResult Script(ZPxSceneDoc* doc) override;

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  /// The box of the three points, a tenth larger.
  BBox GetCorners(ZPxSceneDoc* doc) const override;
};

/// Through two lines that cross or run side by side.
class TwoLinePlaneReq : public KQxCGPlaneRequest {
 public:
  TwoLinePlaneReq();

  static HBxStringResource GetWorkFeatureIdentity();
  HBxResult Script(ZPxSceneDoc* doc) override;

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  /// Over the part, or in an assembly over the two lines.
  BBox GetCorners(ZPxSceneDoc* doc) const override;
};

/// Midway between two parallel planes, or bisecting the angle of two that cross.
///
/// In a part the inputs are planes, given with `SetInput`. In an assembly each is a work plane of a component, whose
/// node ends the input's path (`SetScenePath`), or a planar face of a body or of a mesh body. An assembly holds the
/// plane symmetric to the two by one constraint; only planes given with `SetInput` make the request a composite one.
class TwoPlanePlaneReq : public KQxCGPlaneRequest {
 public:
  TwoPlanePlaneReq();

  /// Which of the two bisectors of crossing planes is meant; also kept for parallel ones.
  void SetNormalsOpposed(bool opposed) { m_normalsOpposed = opposed; }
  bool AreNormalsOpposed() const { return m_normalsOpposed; }
  /// Input `n` (0 or 1) is a face picked on `path`, which ends at the node of its body.
  void SetFaceInput(size_t n, const OQxFACE& face, const GJxScenePath& path);
  /// Input `n` (0 or 1) is the face that the facets of a mesh body give. `path` ends at the node of the mesh body.
  void SetMeshFaceInput(size_t n, const ZObRef<WNxMeshBody>& body, std::vector<uint32_t> facets, const BBox& box,
                        const OgmPoint3d& filterCenter, double filterRadius, const GJxScenePath& path);

  bool IsCompositeRequest() const override;
  size_t GetMaxNumConstraints() const override { return IsCompositeRequest() ? 2 : 1; }
  /// The face, the facets or the work plane that was picked; else that of a plane given with `SetInput`.
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  /// A record without "NormalsOpposed" takes it from the normals of the two planes.
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  /// What was picked in an assembly for an input.
  struct Picked {
    OQxFACE face;
    KQxCGMeshFace mesh;
  };

  /// Of input `n` in an assembly, in the space of its component; nothing when it is of no kind or not planar.
  std::optional<OgmPlane> GetPickedPlane(size_t n) const;
  /// Of input `n`, in the space of the edited component.
  std::optional<OgmPlane> GetInputPlaneOf(const ZPxSceneDoc* doc, size_t n) const;
  ZObRef<WNxPlane> GetWorkplaneOfPath(size_t n) const;
  HBxResult ScriptPicked(std::u16string& line) const;
  HBxResult InitPickedFromTranscript(const std::u16string& line);

  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  /// The plane is held symmetric to the inputs, of which the second is the third operand.
  ConstraintType GetNthConstraintType(size_t n) const override {
    return IsCompositeRequest() && n == 0 ? ConstraintType::None : ConstraintType::Symmetry;
  }
  bool GetNthConstraintOrientation(size_t) const override { return !IsCompositeRequest() && m_normalsOpposed; }
  SmartPtr<ZPxSelection> GetConstraintThirdSelection(ConstraintType) const override {
    return GetNthRefSelection(1, KQxCGSelectAs::kGeometry);
  }
  bool ScriptWorkGeomPathAllowed() const override { return !IsCompositeRequest(); }

  std::array<Picked, 2> m_picked;
  bool m_normalsOpposed = true;
};

/// Parallel to a plane, touching a surface near a pick point. Input 0 is the plane, input 1 the surface.
class PlaneSurfacePlaneReq : public KQxCGPlaneRequest {
 public:
  enum EInput : size_t { kRefPlane, kSurface };

  PlaneSurfacePlaneReq();

  /// What the builder showed: where it was picked, the plane it previewed and the side of the surface it lay on.
  void SetPick(const OgmPoint3d& pickPoint, const OgmPlane& preview, bool rightHandSide);
  const OgmPoint3d& GetPickPoint() const { return m_pickPoint; }

  size_t GetMaxNumConstraints() const override { return 2; }
  /// Records of early builds hold neither the inputs' requests nor their selections.
  bool IsCompositeRequest() const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  /// In an assembly the plane keeps its angle to the plane and touches the surface on the chosen side.
  ConstraintType GetNthConstraintType(size_t n) const override {
    return n == 0 ? ConstraintType::Angle : ConstraintType::Tangent;
  }
  bool GetNthConstraintOrientation(size_t n) const override { return n != 0 && !m_rightHandSide; }
  /// In a part, only on a surface of the part.
  bool IsValid(ZPxSceneDoc* doc) const override;

  OgmPoint3d m_pickPoint;
  OgmPlane m_preview;
  bool m_rightHandSide = false;
};

/// What the planes through a point share. Input 0 is the point; the other input gives the plane its direction.
class KQxCGPointPlaneRequest : public KQxCGPlaneRequest {
 public:
  HBxResult Script(ZPxSceneDoc* doc) override;

 protected:
  KQxCGPointPlaneRequest(HBxStringResource identity, std::u16string_view name, std::span<const KQxCGInputRole> roles,
                         ConstraintType second)
      : KQxCGPlaneRequest(identity, roles), m_name(name), m_second(second) {}

  /// In the space of the edited component; nothing when the inputs give no plane.
  virtual std::optional<OgmPlane> FindPlane() const = 0;
  ZObRef<WNxFragment> FragmentOfPoint() const;
  /// Two units square about the plane's origin, a tenth larger.
  BBox SquareAboutOrigin() const;

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ConstraintType GetNthConstraintType(size_t n) const override {
    return n == 0 ? ConstraintType::Coincident : m_second;
  }

  std::u16string_view m_name;
  ConstraintType m_second;
};

/// Through a point, square to a line.
class PointLinePlaneReq : public KQxCGPointPlaneRequest {
 public:
  PointLinePlaneReq();
  static HBxStringResource GetWorkFeatureIdentity();

 private:
  std::optional<OgmPlane> FindPlane() const override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  /// In a part, about the plane's origin; in an assembly, over the point and the line.
  BBox GetCorners(ZPxSceneDoc* doc) const override;
};

/// Through a point, parallel to a plane and facing as it does.
class PointPlanePlaneReq : public KQxCGPointPlaneRequest {
 public:
  PointPlanePlaneReq();
  static HBxStringResource GetWorkFeatureIdentity();

 private:
  std::optional<OgmPlane> FindPlane() const override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
};

/// Through a point, square to a curve that is not straight where the plane meets it. Input 0 is the point, input 1
/// the curve, such as that of an edge or a sketch curve, which may be made by an embedded curve request.
class PointCurvePlaneReq : public KQxCGPointPlaneRequest {
 public:
  PointCurvePlaneReq();

 private:
  std::optional<OgmPlane> FindPlane() const override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  /// Two units square about the plane's origin, a tenth larger; in an assembly, what the plane is constrained to.
  BBox GetCorners(ZPxSceneDoc* doc) const override;
};

/// Touching a surface at the foot of a point.
class PointSurfacePlaneReq : public KQxCGPointPlaneRequest {
 public:
  PointSurfacePlaneReq();

 private:
  std::optional<OgmPlane> FindPlane() const override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  /// In a part, about the plane's origin; in an assembly, what the plane is constrained to.
  BBox GetCorners(ZPxSceneDoc* doc) const override;
};

/// Through a line, at an angle to a plane. The angle becomes a parameter of the plane, which can be edited later.
class LinePlanePlaneReq : public KQxCGPlaneRequest {
 public:
  enum EInput : size_t { kLine, kRefPlane };

  LinePlanePlaneReq();

  /// An expression of an angle; when empty, "90.0".
  void SetAngleStr(std::u16string angle) { m_angle = std::move(angle); }
  const ZObRef<WNxReal>& GetAngleParameter() const { return m_madeAngle; }

  size_t GetMaxNumConstraints() const override { return 2; }
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  std::u16string_view AngleText() const { return m_angle.empty() ? std::u16string_view(u"90.0") : m_angle; }
  /// In radians; nothing when the text is no angle.
  std::optional<double> EvaluateAngle(ZPxSceneDoc* doc) const;

  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  ConstraintType GetNthConstraintType(size_t n) const override {
    return n == 0 ? ConstraintType::Coincident : ConstraintType::Angle;
  }
  std::optional<Equation> GetNthEquationAndValue(size_t n, ZPxSceneDoc* doc) const override;
  /// An angle is measured about the line.
  SmartPtr<ZPxSelection> GetConstraintThirdSelection(ConstraintType type) const override;
  void RegisterBuilt() override { RegisterMade({GetPlane(), m_madeAngle}); }

  std::u16string m_angle;
  /// Whether the line was given as the direction of an angle; a replay in an assembly gives it so only then.
  mutable bool m_hasRefVector = false;
  ZObRef<WNxReal> m_madeAngle;
};

/// Through the centre of a torus, square to its axis: the plane that cuts it into mirror halves.
class TorusMidPlaneReq : public KQxCGPlaneRequest {
 public:
  TorusMidPlaneReq();

  size_t GetMaxNumConstraints() const override { return 2; }
  /// The torus's axis, as the normal of its face, for the first; its centre for the second.
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  ConstraintType GetNthConstraintType(size_t n) const override {
    return n == 0 ? ConstraintType::Angle : ConstraintType::Coincident;
  }
  ZObRef<WNxGeometry3> GetNthRefGeometry(size_t) const override { return Input<WNxGeometry3>(0); }
  /// A little more than the torus, about the plane's origin.
  BBox GetCorners(ZPxSceneDoc* doc) const override;
  /// The surface of a torus of another occurrence stays a hidden input, made in the edited part.
  void ConvertToWorkGeometryRequests() override;
};

/// Through a line, touching a surface near a pick point. Input 0 is the surface, input 1 the line.
class LineSurfacePlaneReq : public KQxCGPlaneRequest {
 public:
  enum EInput : size_t { kSurface, kLine };

  LineSurfacePlaneReq();

  /// Where the builder was picked, and the plane it previewed.
  void SetPick(const OgmPoint3d& pickPoint, const OgmPlane& preview);

  size_t GetMaxNumConstraints() const override { return 2; }
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  /// In a part, only on a surface of the part.
  bool IsValid(ZPxSceneDoc* doc) const override;
  ConstraintType GetNthConstraintType(size_t n) const override {
    return n == kSurface ? ConstraintType::Tangent : ConstraintType::Coincident;
  }

  OgmPoint3d m_pickPoint;
  OgmPlane m_preview;
};
