#pragma once

#include "host/Geometry/BBox.h"
#include "host/Kernel/Geometry/WNxTransform.h"
#include "host/Kernel/Sketch/WNxSketch.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"

class WNxPicture;
class WNxPlane;
class WNxString;

using WNxSketchRigidSetDefSet = HBxSequentialSet<ZObRef<WNxSketchRigidSetDef>>;

/// The ways in which a piece of geometry can still move.
struct WNxDOFInfo {
  /// How a single translation is to be read.
  enum class Direction : int32_t { kNone = 0, kAcrossItself = 1, kAlongVector = 2, kAlongCurve = 3, kAboutPoint = 4 };

  bool rotation = false;
  int translations = 0;
  bool radius = false;
  bool minorRadius = false;
  Direction direction = Direction::kNone;
  OgmVector2d vector;
};

/// A sketch in a plane, which its transform places in the model.
class WNxPlanarSketch : public WNxSketch {
  ZOB_CLASS(WNxPlanarSketch, WNxSketch);

 public:
  static constexpr uint32_t kObjectType = 0x05009700;

  WNxPlanarSketch(ZObRef<WNxFragment> fragment, ZObRef<WNxTransform> transform);
  /// A new sketch that follows the plane, at the end of the browser under a numbered label.
  static ZObRef<WNxPlanarSketch> CreateOn(ZObRef<WNxPlane> plane);

  const ZObRef<WNxTransform>& GetTransform() const { return m_transform; }
  /// From the sketch's coordinates to the model's; the identity without a transform.
  OgmMatrix3d GetMatrix() const { return m_transform ? m_transform->GetTransform() : OgmMatrix3d(); }
  OgmVector3d GetNormal() const { return GetMatrix().zAxis().normal(); }
  /// Of the geometry, that of blocks included, in the model.
  BBox BoundingBox() const;

  /// The blocks placed in this sketch itself.
  ZObRefVect<WNxRigidSetInstance2> GetAllInstances() const;
  /// The definitions of those blocks.
  WNxSketchRigidSetDefSet GetSketchBlockDefs() const;
  /// Every point and curve, also those in blocks at any depth.
  std::vector<WNxSketchOccGeom> GetAllSketchOccGeoms() const;

  HBxResult AddText(ZObRef<WNxString> text);
  ZObRefVect<WNxString> GetText() const;
  HBxResult AddPicture(ZObRef<WNxPicture> picture);
  ZObRefVect<WNxPicture> GetPictures() const;

  /// Puts `geometry` in the place of `old` among the operands of a constraint.
  void ReplaceConstraintGeom(ZObRef<WNxGeometry2> old, ZObRef<WNxGeometry2> geometry, ZObRef<WNxConstraint> constraint);
  /// Nothing for what is no point, line, arc, ellipse or block of this sketch.
  std::optional<WNxDOFInfo> GetDOFInfo(ZObRef<WNxGeometry2> geometry) const;

  /// Deletes the geometry that is projected into the sketch, what drives it and the constraints on it. A projected
  /// point that a curve of the sketch's own ends at stays, as geometry of the sketch's own.
  void CleanAllReferenceGeometry();
  /// After the plane of the sketch has turned over, the arcs projected into it run the other way round in its
  /// coordinates.
  void FlipArcReferenceGeometry();

  /// A copy that a feature keeps of a sketch that lay elsewhere.
  bool IsCopiedURSketch() const { return m_copied; }
  void MarkAsCopiedURSketch(bool copied) { m_copied = copied; }

  uint32_t GetObjectType() const override { return kObjectType; }

 protected:
  WNxPlanarSketch() = default;

 private:
  ZObField<ZObRef<WNxTransform>> m_transform;
  ZObField<bool> m_copied;
  ZOB_FIELDS(m_transform, m_copied);
};

/// Lays a sketch's transform on a plane, with the plane's origin and axes.
class WNxPlaneAligner : public WNxDirectedConstraint {
  ZOB_CLASS(WNxPlaneAligner, WNxDirectedConstraint);

 public:
  WNxPlaneAligner(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> plane, ZObRef<WNxTransform> transform);

  ZObRef<WNxPlane> GetPlane() const;
  HBxResult Compute(WNxComputeContext& context) override;

 private:
  WNxPlaneAligner() = default;
};
