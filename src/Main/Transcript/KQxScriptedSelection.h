#pragma once

#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Kernel/Graph/WNxInterfaceId.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"

/// The kinds of selection that a record can hold. The numbers are written. A loop and the two retired kinds can be
/// read, but give no selection.
enum class KQxTranscriptUtil::ESelectionType : int32_t {
  kNone = 0,
  kFace = 1,
  kEdge = 2,
  kAxis = 3,
  kVertex = 4,
  kCenterPoint = 5,
  kEdgeCenterPoint = 6,
  kFaceNormal = 7,
  kEdgeVector = 8,
  kAxisVector = 9,
  kWorkPlaneNormal = 10,
  kWorkAxisVector = 11,
  kWorkPlane = 12,
  kWorkAxis = 13,
  kWorkPoint = 14,
  kEdgeAxisVector = 15,
  kRetired16 = 16,
  kRetired17 = 17,
  kSketchPoint = 18,
  kSketchCurve = 19,
  kSketchLineVector = 20,
  kSketchCircleNormal = 21,
  kSketchCircleAxis = 22,
  kEdgeCircleAxis = 23,
  kCompInterface = 25,
  kSketch3dPoint = 29,
  kLoop = 30,
  kEdgeMidpoint = 31,
  kSketchMidpoint = 32,
  kUCS = 33,
  kPlanarSketch = 34,
  kSketch3d = 35,
  kPointCloud = 38,
  kJointFace = 39,
  kJointEdge = 40,
  kJointSketch = 41,
  kJointWorkPlaneNormal = 42,
  kJointWorkAxisVector = 43,
  kJointWorkPoint = 44,
  kJointUnderlay = 45,
  kUnderlayEntity = 47,
  kUnderlayLinePoint = 48,
  kUnderlayLineVector = 49,
  kUnderlayArcCenter = 50,
  kUnderlayArcAxis = 51,
  kUnderlayArcNormal = 52,
  kUnderlaySegment = 53,
  kMeshFace = 54,
  kMeshFaceNormal = 55,
  kMeshEdge = 56,
  kMeshAxis = 57,
  kMeshEdgeCenterPoint = 58,
  kMeshEdgeAxisVector = 59,
  kMeshAxisVector = 60,
  kMeshEdgeVector = 61,
  kMeshVertex = 62,
  kMeshEdgeMidpoint = 63,
  kMeshCenterPoint = 64,
  kMeshEdgeCircleAxis = 65,
  kJointMeshFace = 66,
  kJointMeshEdge = 67,
  kOriginFace = 68,
  kOriginEdge = 69,
};

/// A selection as it has been read from a record, before it is made again. Each kind uses only some of this.
struct KQxScriptedSelection {
  KQxTranscriptUtil::ESelectionType type{};
  ZObRef<WNxComponent> component;
  ZObRef<KQxComponentNode> componentNode;
  OgmGeomId entityId;
  GJxScenePath path;
  OgmPoint3d point;
  WNxSketchOccGeom sketchGeometry;
  /// A work feature, or a point of a 3-D sketch.
  ZObRef<WNxGeometry3> geometry;
  ZObRef<WNxPlanarSketch> planarSketch;
  ZObRef<WNxSketch3d> sketch3d;
  bool flipped = false;
  VYxVertexSelection::EWhichVertex vertexEnd = VYxVertexSelection::EWhichVertex::kNeither;
  /// Of an interface of the component.
  WNxInterfaceId interfaceId;
  /// Given to a selection of a joint or an origin once it is made.
  std::optional<OgmPoint3d> jointOrigin;
  std::optional<OgmPoint3d> jointAxisPoint;
  uint32_t jointFlags = 0;
  std::optional<OgmPoint3d> originPoint;
  /// Of an entity of an underlay: where its drawing holds it, and which leaf of it was picked.
  std::vector<std::u16string> underlayPath;
  uint32_t underlayItemIndex = 0;
  bool showRotation = false;
  uint32_t linePointType = 0;

  /// `path` down to the node of the component.
  GJxScenePath ComponentPath() const;
  /// The face or the edge of `entityId`, as the kind asks, where `path` shows it; nothing when it is gone.
  std::optional<VYxEntityPick> FindPick() const;
};

/// Ties a kind to the classes that are written with it, and to the way of making one. Define them at namespace scope.
class KQxScriptedKind {
 public:
  using Type = KQxTranscriptUtil::ESelectionType;
  /// Gives null when what was selected is not found.
  using Maker = SmartPtr<GJxSelection> (*)(const KQxScriptedSelection&);

  /// What the record of a kind holds, besides the component, the pick point and the path.
  enum ETrait : uint32_t {
    kOnFace = 0x1,
    kOnEdge = 0x2,
    kVector = 0x4,
    kWork = 0x8,
    kSketch = 0x10,
    /// Has neither a component nor a pick point.
    kInterface = 0x20,
    kPoint3d = 0x40,
    kUnderlay = 0x80,
    kJoint = 0x100,
    kOrigin = 0x200,
    kMesh = 0x400,
  };

  /// Without a maker, the class is only written; it comes back as the one of the kind that has a maker.
  KQxScriptedKind(Type type, const std::type_info& selectionClass, Maker make = nullptr);

  static bool IsKnown(Type type);
  /// Whether the kind has any of them.
  static bool Has(Type type, uint32_t traits);
  /// `kNone` unless the class is exactly one of those that are written.
  static Type Of(const std::type_info& selectionClass);
  static Maker MakerOf(Type type);
};
