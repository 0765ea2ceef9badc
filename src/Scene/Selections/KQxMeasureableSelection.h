#pragma once

#include <memory>

#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Geometry/WNxGeometry.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Scene/GJxSelection.h"
#include "src/Scene/Selections/KQxSelectionMessages.h"

class KJxEvent;
class OgmPlane;
class OgmSurface;
class OQxMeshData;
class OQxPartition;

/// Where a selection is to give its geometry: in the top document of the scene, or in the document that holds it.
enum class KQxSpace : bool { kWorld, kLocal };

/// Whether a selection is to give its curve as it is, or all of the line that it lies on.
enum class KQxCurveExtent : bool { kBounded, kFull };

/// The root of the library's selections: what measuring and constraining need of any of them. What a selection cannot
/// be made into comes back null, or as zero.
class KQxMeasureableSelection : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 588, kMeasurableSelectionName);

 public:
  using GeomEnum = WNxGeometry::GeomEnum;

  enum class EMainType : uint32_t {
    kNone = 0,
    kPoint = 1,
    kCurve = 2,
    kSurface = 3,
    kVector = 4,
    kLoop = 5,
    kArea = 6,
    kOnDemand = 10,
  };

  /// Each main type numbers its own.
  enum class ECurveSubType : uint32_t {
    kNone = 0,

    kWorkPoint = 1,
    kSketchPoint = 2,
    kVertex = 3,
    kMidpoint = 4,
    kCenterPoint = 5,
    kFittedPoint = 6,
    kPointOnDemand = 7,

    kWorkAxis = 1,
    kAxis = 2,
    kLine = 3,
    kArc = 4,
    kCircle = 5,
    kSpline = 6,
    kEllipse = 7,
    kArcRadius = 8,
    kCircleRadius = 9,
    kOtherCurve = 10,
    kCurveOnDemand = 11,

    kWorkPlane = 1,
    kPlanarFace = 2,
    kFaceNormalPlane = 3,
    kCylinder = 4,
    kCone = 5,
    kSphere = 6,
    kTorus = 7,
    kFreeFormSurface = 8,
    kSurfaceOnDemand = 9,

    kEdgeVector = 1,
    kFaceNormal = 2,
    kAxisVector = 3,
    kWorkPlaneNormal = 4,
    kSketchLineVector = 5,
    kSketchCircleNormal = 6,
  };

  /// Each of these calls `SetTypes` first when it holds an "on demand" or unclassified value.
  EMainType GetMainType() const;
  ECurveSubType GetSubType() const;
  GeomEnum GetRdGeomType() const;
  void SetMainType(EMainType type) { m_mainType = type; }
  void SetSubType(ECurveSubType type) { m_subType = type; }
  void SetRdSubType(GeomEnum type) { m_geomType = type; }
  /// Works out the three types and the two curve flags.
  virtual void SetTypes();

  /// Whether this is a curve of a planar sketch, or of a sketch in space.
  bool Is2dCurve() const { return m_is2dCurve; }
  bool Is3dCurve() const { return m_is3dCurve; }
  void Set2dCurve(bool isCurve) { m_is2dCurve = isCurve; }
  void Set3dCurve(bool isCurve) { m_is3dCurve = isCurve; }
  /// Whether the selection is to be measured as a direction.
  bool UseVectors() const { return m_useVectors; }
  void SetUseVectors(bool use) { m_useVectors = use; }
  /// What values measured on the selection are to be multiplied by.
  double GetScaleFactor() const { return m_scaleFactor; }
  void SetScaleFactor(double factor) { m_scaleFactor = factor; }
  /// Always the origin; the pick point is `ClosestPoint`.
  const OgmPoint3d& GetSelectionPoint() const { return OgmPoint3d::kOrigin; }

  virtual OgmPoint3d MakePoint(KQxSpace) const { return {}; }
  virtual std::unique_ptr<OgmLine3d> MakeLine(KQxSpace) const { return nullptr; }
  virtual std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType, KQxCurveExtent, KQxSpace) const { return nullptr; }
  virtual std::unique_ptr<OgmPlane> MakePlane(KQxSpace) const;
  virtual std::unique_ptr<OgmSurface> MakeSurface(KQxSpace) const;
  /// An area or a length.
  virtual double MakeValue() const { return 0; }
  /// In world coordinates, in the scratch partition.
  virtual OQxBODY MakeBody() const { return {}; }
  virtual OQxMeshData MakeMeshData() const;

  virtual bool SelectionAllowed(const KJxEvent*) const { return true; }
  virtual bool CanMeasureAgainst(const GJxSelection&) const { return false; }
  /// How the selection lies on a drawing sheet.
  virtual OgmMatrix3d SheetXForm() const { return {}; }
  virtual bool SheetIsoDimensioning() const { return false; }

  /// The real path that follows `head` down the selected path, up to the next component node. Empty when the selection
  /// does not lie below `head`.
  GJxScenePath GetLocalScenePathOf(const GJxScenePath& head) const;

  /// A wire of one edge; null without a curve.
  static OQxBODY ConvertOgmCurve3dToOQxBODY(const OgmCurve3d* curve, OQxPartition& partition);

 protected:
  KQxMeasureableSelection(const GJxScenePath& path, const OgmPoint3d& pickPoint) : GJxSelection(path, pickPoint) {}

  /// Sets the three types.
  void StoreTypes(EMainType mainType, ECurveSubType subType, GeomEnum geomType);
  /// From the selection's own space to the one that is asked for.
  OgmMatrix3d MatrixTo(KQxSpace space) const;
  /// The same for a geometric entity, which may be null.
  template <class Entity>
  std::unique_ptr<Entity> InSpace(KQxSpace space, std::unique_ptr<Entity> entity) const {
    if (entity && space == KQxSpace::kWorld) entity->transformBy(MatrixTo(space));
    return entity;
  }

  /// For `MakeBody`: a body of `MakePoint`, and a wire of `MakeCurve`.
  OQxBODY MakePointBody() const;
  OQxBODY MakeCurveBody(ECurveSubType subType = ECurveSubType::kLine) const;

 private:
  void ClassifyIf(bool needed) const;

  EMainType m_mainType = EMainType::kNone;
  ECurveSubType m_subType = ECurveSubType::kNone;
  GeomEnum m_geomType = GeomEnum::kUnclassified;
  bool m_is2dCurve = false;
  bool m_is3dCurve = false;
  bool m_useVectors = false;
  double m_scaleFactor = 1;
};
