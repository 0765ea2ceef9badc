/*
 * Writes the separate parts of a selection into a transcript line and reads them back: its type
 * code, entity ids, referenced objects, points, flags and underlay data. Writers and readers come
 * in pairs that share a key with the selection's number added, so both sides need the same number.
 * Many writers cast the selection to the class they need and fail if it is another one. Readers
 * return references or look up the scene node that now shows the stored object. GetPartScenePath
 * draws on the keys of PutBodyNode and PutWorkGeometry to build a path for a part document.
 */
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Geometry/WNxUCS.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/PointClouds/KQxPointCloudNodes.h"
#include "host/Scene/WorkFeatures/KQxUCSNode.h"
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Main/Transcript/KQxTranscriptArguments.h"
#include "src/Scene/PointClouds/KQxPointCloudSelection.h"
#include "src/Scene/Selections/Joints/KQxJointSelectionInterface.h"
#include "src/Scene/Selections/Parts/VYxPartSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxUCSSelection.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

using namespace KQxTranscriptArguments;

namespace {

using Type = KQxScriptedKind::Type;
using EWhichVertex = VYxVertexSelection::EWhichVertex;

// These strings are part of the stored format. A transcript written with one spelling cannot be
// read with another, so changing a key cuts off the lines that exist already.
constexpr std::u16string_view kKindKey = u"ZJxTrnscrptEntityFlag";
constexpr std::u16string_view kEntityKey = u"ZJxTrnscrptShapeEntity";
constexpr std::u16string_view kWorkGeometryKey = u"ZJxTrnscrptWorkGeometry";
constexpr std::u16string_view kVertexEndKey = u"ZJxTrnscrptWhichEnd";
constexpr std::u16string_view kSketchGeometryKey = u"ZJxTrnscrptSketchGeomRef";
constexpr std::u16string_view kSketch3dGeometryKey = u"ZJxTrnscrptSketch3dGeomRef";
constexpr std::u16string_view kPlanarSketchKey = u"KVxTrnscrptPlanarSketch";
constexpr std::u16string_view kSketch3dKey = u"K3xTrnscrptSketch3d";
constexpr std::u16string_view kBodyKey = u"ZJxTrnscrptBodyNode";
constexpr std::u16string_view kUCSKey = u"ZJxTrnscrptUCS";
constexpr std::u16string_view kPointCloudKey = u"ZJxTrnscrptPointCloud";
constexpr std::u16string_view kJointFlagKey = u"ZJxTrnscrptJointFlag";
constexpr std::u16string_view kGeneratorKey = u"ZJxTrnscrptPlwnGenerator";
constexpr std::u16string_view kGeomPathKey = u"ZJxTrnscrptPlwnGeomPath";
constexpr std::u16string_view kShowRotationKey = u"ZJxTrnscrptPlwnShowRotation";
constexpr std::u16string_view kPointTypeKey = u"ZJxTrnscrptPlwnPointType";
constexpr std::u16string_view kItemIndexKey = u"ZJxTrnscrptPlwnGeomItemIndex";

/// A point of an origin under its key, and whether it is set under the other.
struct PointKeys {
  std::u16string_view point;
  std::u16string_view isSet;
};
constexpr PointKeys kJointOriginKeys{kJointOriginKey, u"ZJxTrnscrptHasJointOrigin"};
constexpr PointKeys kJointAxisKeys{kJointAxisPointKey, u"ZJxTrnscrptHasJointAxisPoint"};
constexpr PointKeys kOriginKeys{kOriginKey, u"KQxTrnscrptHasOrigin"};

// Several selection types share one geometry class: a work plane and its normal both refer to a
// WNxPlane, an axis and its vector to a WNxLine3. A type that is no work geometry gives false,
// which makes PutWorkGeometry refuse it.
bool IsWorkGeometryOfKind(const ZObRefBase& geometry, Type type) {
  switch (type) {
    case Type::kWorkPlane:
    case Type::kWorkPlaneNormal:
    case Type::kJointWorkPlaneNormal:
      return geometry.IsKindOf<WNxPlane>();
    case Type::kWorkAxis:
    case Type::kWorkAxisVector:
    case Type::kJointWorkAxisVector:
      return geometry.IsKindOf<WNxLine3>();
    case Type::kWorkPoint:
    case Type::kJointWorkPoint:
      return geometry.IsKindOf<WNxPoint3>();
    default:
      return false;
  }
}

// One geometry may be shown by nodes of several kinds, so the class decides which kind is asked
// for. Other classes have no work node and give null.
ZObRef<GJxSceneNode> WorkNodeOf(const ZObRefBase& geometry) {
  if (geometry.IsKindOf<WNxPlane>()) return SceneOf(geometry, GJxSceneNode::kWorkplaneNode);
  if (geometry.IsKindOf<WNxLine3>()) return SceneOf(geometry, GJxSceneNode::kWorkaxisNode);
  if (geometry.IsKindOf<WNxPoint3>()) return SceneOf(geometry, GJxSceneNode::kWorkpointNode);
  return nullptr;
}

ZObRef<WNxObject> ObjectOf(const GJxSelection& selection) {
  // A vector selection yields the geometry it was taken from; others are asked through the general
  // object selection. Null if the selection is neither.
  if (const auto* const vector = SelectionCast<KQxWorkGeomVectorSelection>(&selection)) return vector->GetGeometry();
  const auto* const ofObject = SelectionCast<KQxObjectSelection>(&selection);
  return ofObject ? ofObject->GetSelectionObject() : nullptr;
}

// The vector classes are tried one by one, as each has its own IsFlipped. A selection that has no
// direction counts as not flipped, so PutVectorDirection writes false for it and does not fail.
bool IsFlipped(const GJxSelection& selection) {
  if (const auto* const vector = SelectionCast<KVxVectorSelection>(&selection)) return vector->IsFlipped();
  if (const auto* const vector = SelectionCast<VYxVectorSelectionBase>(&selection)) return vector->IsFlipped();
  if (const auto* const vector = SelectionCast<KQxWorkGeomVectorSelection>(&selection)) return vector->IsFlipped();
  if (const auto* const vector = SelectionCast<KQxPlwnVectorSelection>(&selection)) return vector->IsFlipped();
  return false;
}

// Null if the selection does not implement the interface; PutOriginPoint turns that into a
// failure.
const KQxOriginSelectionInterface* OriginOf(const GJxSelection& selection) {
  return dynamic_cast<const KQxOriginSelectionInterface*>(&selection);
}

const KQxJointSelectionInterface* JointOf(const GJxSelection& selection) {
  return dynamic_cast<const KQxJointSelectionInterface*>(&selection);
}

HBxResult PutPoint(std::u16string& line, int32_t n, const PointKeys& keys, const std::optional<OgmPoint3d>& point) {
  // Written even if there is no point, since GetPoint requires both keys. An absent point is
  // stored as a default OgmPoint3d with the flag false, and the flag makes it absent again on
  // reading.
  HBX_TRY(Put(line, KQxTranscriptUtil::AppendInt(keys.point, n), point.value_or(OgmPoint3d())));
  return Put(line, KQxTranscriptUtil::AppendInt(keys.isSet, n), point.has_value());
}

HBxResult GetPoint(const std::u16string& line, int32_t n, const PointKeys& keys, std::optional<OgmPoint3d>& point) {
  OgmPoint3d read;
  bool isSet = false;
  HBX_TRY(Get(line, KQxTranscriptUtil::AppendInt(keys.point, n), read));
  HBX_TRY(Get(line, KQxTranscriptUtil::AppendInt(keys.isSet, n), isSet));
  // The flag decides, not the coordinates: a point equal to the default one is still a point if it
  // was set. The caller's value changes only after both reads have succeeded.
  point = isSet ? std::optional(read) : std::nullopt;
  return {};
}

// PickPoint is asked for only after HasPickPoint has agreed. Joint selections come through here as
// well, because their interface converts to this one.
std::optional<OgmPoint3d> PickPointOf(const KQxOriginSelectionInterface& origin) {
  return origin.HasPickPoint() ? std::optional(origin.PickPoint()) : std::nullopt;
}

}  // namespace

HBxResult KQxTranscriptUtil::PutSelectionType(Line& line, int32_t n, const std::type_info& selectionClass,
                                              ESelectionType& type) {
  const Type listed = KQxScriptedKind::Of(selectionClass);
  // A class that is not listed has no code to read back, so nothing is written for it.
  if (listed == Type::kNone) return HBxError(kTranscriptFailed);
  HBX_TRY(Put(line, AppendInt(kKindKey, n), listed));
  // Set last, so the caller's `type` changes only if the code is in the line.
  type = listed;
  return {};
}

HBxResult KQxTranscriptUtil::GetSelectionType(const Line& line, int32_t n, ESelectionType& type) {
  // `type` is filled before it is checked. After a failure it may hold an unknown code, so the
  // result has to be looked at first.
  HBX_TRY(Get(line, AppendInt(kKindKey, n), type));
  return KQxScriptedKind::IsKnown(type) ? HBxResult() : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::PutIntersectionPoint(Line& line, int32_t& n, const GJxSelection& selection,
                                                  Advance advance) {
  // Takes `n` by reference, unlike most functions here: NextKey may move it on. The reader has to
  // pass the same `advance` to find the point.
  return Put(line, NextKey(kIntersectionPointKey, n, advance), selection.ClosestPoint());
}

HBxResult KQxTranscriptUtil::GetIntersectionPoint(const Line& line, int32_t& n, OgmPoint3d& point, Advance advance) {
  return Get(line, NextKey(kIntersectionPointKey, n, advance), point);
}

HBxResult KQxTranscriptUtil::PutShapeEntities(Line& line, int32_t n, const ShapeEntityIdVector& entityIds) {
  const auto count = static_cast<int32_t>(entityIds.size());
  HBX_TRY(Put(line, AppendInt(kEntityCountKey, n), count));
  // The key carries two numbers, the selection's and then the entity's. For selection 2 with three
  // ids, 2 is added first, and then 0, 1 and 2 in turn. An empty list writes a count of 0 and no
  // ids.
  for (int32_t i = 0; i < count; ++i) HBX_TRY(Put(line, AppendInt(AppendInt(kEntityKey, n), i), entityIds[i]));
  return {};
}

HBxResult KQxTranscriptUtil::GetShapeEntities(const Line& line, int32_t n, ShapeEntityIdVector& entityIds) {
  int32_t count = 0;
  HBX_TRY(Get(line, AppendInt(kEntityCountKey, n), count));
  for (int32_t i = 0; i < count; ++i) {
    OgmGeomId id;
    HBX_TRY(Get(line, AppendInt(AppendInt(kEntityKey, n), i), id));
    // Ids are added to what the vector holds, and those read before a failure stay in it.
    entityIds.push_back(id);
  }
  return {};
}

HBxResult KQxTranscriptUtil::PutWorkGeometry(Line& line, int32_t n, ESelectionType type,
                                             const GJxSelection& selection) {
  const ZObRefBase geometry = ObjectOf(selection);
  // The class must suit the type before anything is written. A plane recorded as a work axis, for
  // instance, would come back from GetWorkGeometry as null.
  if (!IsWorkGeometryOfKind(geometry, type)) return HBxError(kTranscriptFailed);
  return Put(line, AppendInt(kWorkGeometryKey, n), geometry);
}

HBxResult KQxTranscriptUtil::GetWorkGeometry(const Line& line, int32_t n, ESelectionType type,
                                             ZObRef<WNxGeometry3>& geometry, ZObRef<GJxSceneNode>& node) {
  ZObRef<WNxGeometry3> read;
  HBX_TRY(GetAs(line, AppendInt(kWorkGeometryKey, n), read));
  // For a type outside the work group the call succeeds and leaves `geometry` and `node` alone,
  // though the reference itself must have been readable.
  if (!KQxScriptedKind::Has(type, KQxScriptedKind::kWork)) return {};
  // A reference whose class does not suit the type gives a null geometry, not an error. The node
  // is looked up from the checked geometry, so the two agree.
  geometry = IsWorkGeometryOfKind(read, type) ? read : nullptr;
  node = WorkNodeOf(geometry);
  return {};
}

HBxResult KQxTranscriptUtil::PutVectorDirection(Line& line, int32_t n, const GJxSelection& selection) {
  return Put(line, AppendInt(kFlipKey, n), IsFlipped(selection));
}

HBxResult KQxTranscriptUtil::GetVectorDirection(const Line& line, int32_t n, bool& flipped) {
  return Get(line, AppendInt(kFlipKey, n), flipped);
}

HBxResult KQxTranscriptUtil::PutVertexFlag(Line& line, int32_t n, const GJxSelection& selection) {
  const auto* const vertex = SelectionCast<VYxVertexSelection>(&selection);
  if (!vertex) return HBxError(kTranscriptFailed);
  EWhichVertex end = vertex->WhichVertex();
  // One that was picked by itself is found again through its edge as well.
  if (end == EWhichVertex::kNeither) {
    // Any vertex other than the edge's start counts as its end. On a closed edge, where both ends
    // are the same vertex, the comparison holds and the start is stored.
    end = vertex->Vertex() == oqx::get_start_vertex(vertex->Edge()) ? EWhichVertex::kStart : EWhichVertex::kEnd;
  }
  return Put(line, AppendInt(kVertexEndKey, n), end);
}

HBxResult KQxTranscriptUtil::GetVertexFlag(const Line& line, int32_t n, KQxScriptedSelection& parts) {
  return Get(line, AppendInt(kVertexEndKey, n), parts.vertexEnd);
}

HBxResult KQxTranscriptUtil::PutSketchGeomRef(Line& line, int32_t n, const GJxSelection& selection) {
  const auto* const inSketch = SelectionCast<KVxSketchGeomSelection>(&selection);
  // Both the selection and its geometry are checked, so a sketch selection without geometry fails
  // before a key is written.
  if (!inSketch || !inSketch->GetSketchGeomOccGeom()) return HBxError(kTranscriptFailed);
  return PutSketchOccGeom(line, AppendInt(kSketchGeometryKey, n), inSketch->GetSketchGeomOccGeom());
}

HBxResult KQxTranscriptUtil::GetSketchGeomRef(const Line& line, int32_t n, WNxSketchOccGeom& geometry) {
  // Succeeds with a null geometry if the key is absent, as GetSketchOccGeom does not insist on it.
  // Callers have to check the geometry as well as the result.
  return GetSketchOccGeom(line, AppendInt(kSketchGeometryKey, n), geometry);
}

HBxResult KQxTranscriptUtil::PutSketch3GeomRef(Line& line, int32_t n, const GJxSelection& selection) {
  const auto* const point = SelectionCast<K3xPointSelection>(&selection);
  // Of the selections in a 3D sketch, just a point is accepted here.
  return point ? Put(line, AppendInt(kSketch3dGeometryKey, n), point->GetPoint()) : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::GetSketch3GeomRef(const Line& line, int32_t n, ZObRef<WNxGeometry3>& geometry) {
  return GetAs(line, AppendInt(kSketch3dGeometryKey, n), geometry);
}

HBxResult KQxTranscriptUtil::PutPlanarSketch(Line& line, int32_t n, const GJxSelection& selection) {
  // Meant for a selection of the sketch as a whole; one of a curve or point inside it goes through
  // PutSketchGeomRef.
  const auto* const whole = SelectionCast<KVxSketchObjectSelection>(&selection);
  if (!whole) return HBxError(kTranscriptFailed);
  return Put(line, AppendInt(kPlanarSketchKey, n), whole->GetSketch(), kReferenceFailed);
}

HBxResult KQxTranscriptUtil::GetPlanarSketch(const Line& line, int32_t n, ZObRef<WNxPlanarSketch>& sketch) {
  return GetAs(line, AppendInt(kPlanarSketchKey, n), sketch, kReferenceFailed);
}

HBxResult KQxTranscriptUtil::PutSketch3d(Line& line, int32_t n, const GJxSelection& selection) {
  const auto* const whole = SelectionCast<K3xSketch3dObjectSelection>(&selection);
  if (!whole) return HBxError(kTranscriptFailed);
  return Put(line, AppendInt(kSketch3dKey, n), whole->GetSketch3d(), kReferenceFailed);
}

HBxResult KQxTranscriptUtil::GetSketch3d(const Line& line, int32_t n, ZObRef<WNxSketch3d>& sketch) {
  return GetAs(line, AppendInt(kSketch3dKey, n), sketch, kReferenceFailed);
}

HBxResult KQxTranscriptUtil::PutUCS(Line& line, int32_t n, const GJxSelection& selection) {
  const auto* const system = SelectionCast<KQxUCSSelection>(&selection);
  return system ? Put(line, AppendInt(kUCSKey, n), system->GetUCS()) : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::GetUCS(const Line& line, int32_t n, ZObRef<GJxSceneNode>& node) {
  ZObRef<WNxUCS> system;
  HBX_TRY(GetAs(line, AppendInt(kUCSKey, n), system));
  // The line holds the coordinate system and not its node, which is looked up in the scene anew. A
  // null reference gives a null node and still counts as success.
  node = system ? SceneOf<KQxUCSNode>(system) : nullptr;
  return {};
}

HBxResult KQxTranscriptUtil::PutPointCloud(Line& line, int32_t n, const GJxSelection& selection) {
  const auto* const cloud = SelectionCast<KQxPointCloudSelection>(&selection);
  // Stores the holder, from which GetPointCloud finds the base node again.
  return cloud ? Put(line, AppendInt(kPointCloudKey, n), cloud->GetHolder()) : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::GetPointCloud(const Line& line, int32_t n, ZObRef<GJxSceneNode>& node) {
  ZObRef<WNxPointCloudHolder> holder;
  HBX_TRY(GetAs(line, AppendInt(kPointCloudKey, n), holder));
  node = holder ? KQxPointCloudUtil::GetPointCloudBaseNode(holder) : nullptr;
  return {};
}

HBxResult KQxTranscriptUtil::PutJointOriginPoint(Line& line, int32_t n, const GJxSelection& selection) {
  const auto* const joint = JointOf(selection);
  return joint ? PutPoint(line, n, kJointOriginKeys, PickPointOf(*joint)) : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::GetJointOriginPoint(const Line& line, int32_t n, std::optional<OgmPoint3d>& point) {
  return GetPoint(line, n, kJointOriginKeys, point);
}

HBxResult KQxTranscriptUtil::PutJointAxisPoint(Line& line, int32_t n, const GJxSelection& selection) {
  const auto* const joint = JointOf(selection);
  if (!joint) return HBxError(kTranscriptFailed);
  // A joint without an axis point is no failure: PutPoint records it as not set, and
  // GetJointAxisPoint returns an empty optional.
  return PutPoint(line, n, kJointAxisKeys, joint->HasAxisPoint() ? std::optional(joint->AxisPoint()) : std::nullopt);
}

HBxResult KQxTranscriptUtil::GetJointAxisPoint(const Line& line, int32_t n, std::optional<OgmPoint3d>& point) {
  return GetPoint(line, n, kJointAxisKeys, point);
}

HBxResult KQxTranscriptUtil::PutJointFlag(Line& line, int32_t n, const GJxSelection& selection) {
  const auto* const joint = JointOf(selection);
  return joint ? Put(line, AppendInt(kJointFlagKey, n), joint->GetFlags()) : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::GetJointFlag(const Line& line, int32_t n, uint32_t& flags) {
  // Cleared first, so a line without the key succeeds with no flags set. The other joint readers
  // need their keys to be there.
  flags = 0;
  const std::u16string key = AppendInt(kJointFlagKey, n);
  return Has(line, key) ? Get(line, key, flags) : HBxResult();
}

HBxResult KQxTranscriptUtil::PutOriginPoint(Line& line, int32_t n, const GJxSelection& selection) {
  const auto* const origin = OriginOf(selection);
  // The selection must have an origin interface, but it need not have a pick point; a missing one
  // is stored as not set.
  return origin ? PutPoint(line, n, kOriginKeys, PickPointOf(*origin)) : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::GetOriginPoint(const Line& line, int32_t n, std::optional<OgmPoint3d>& point) {
  return GetPoint(line, n, kOriginKeys, point);
}

HBxResult KQxTranscriptUtil::PutPlwnGeometry(Line& line, int32_t n, ESelectionType type,
                                             const GJxSelection& selection) {
  const auto* const entity = SelectionCast<KQxPlwnEntityNodeSelectionBase>(&selection);
  if (!entity) return HBxError(kTranscriptFailed);
  const auto generator = entity->GetGenerator();
  const std::vector<std::u16string> path = entity->GetGeomPath();
  // All that can rule the selection out is checked before the first write. An entity with no
  // generator or an empty path could not be found again.
  if (!generator || path.empty()) return HBxError(kTranscriptFailed);
  const auto* const linePoint = SelectionCast<KQxPlwnLinePointSelection>(&selection);
  // A point type is meaningful for a line point alone. Every other selection stores 0, so that the
  // key is present in each line written here.
  const uint32_t pointType =
      type == Type::kUnderlayLinePoint && linePoint ? uint32_t(linePoint->GetLinePointType()) : 0;
  const auto* const vector = SelectionCast<KQxPlwnVectorSelection>(&selection);
  // Only these two types have a rotation to show. For another type false is stored, whatever the
  // selection says.
  const bool directed = type == Type::kUnderlayLineVector || type == Type::kUnderlayArcNormal;
  HBX_TRY(Put(line, AppendInt(kGeneratorKey, n), generator));
  HBX_TRY(Put(line, AppendInt(kGeomPathKey, n), path));
  HBX_TRY(Put(line, AppendInt(kShowRotationKey, n), directed && vector && vector->IsRotationShown()));
  HBX_TRY(Put(line, AppendInt(kPointTypeKey, n), pointType));
  const uint32_t index = KQxPlwnUnderlayUtil::GetPlwnGeomDispItemIndexId(entity->GetItem(), true);
  return Put(line, AppendInt(kItemIndexKey, n), index);
}

HBxResult KQxTranscriptUtil::GetPlwnGeometry(const Line& line, int32_t n, ZObRef<GJxSceneNode>& node,
                                             KQxScriptedSelection& parts) {
  // Every key is optional on reading, so a line with just some of them is accepted.
  const auto has = [&](Key key) { return Has(line, AppendInt(key, n)); };
  // Reset here, so a line without an index gives 0. The other fields of `parts` keep the caller's
  // values if their keys are absent.
  parts.underlayItemIndex = 0;
  if (has(kGeneratorKey)) {
    ZObRef<WNxPlwnUnderlayGenerator> generator;
    HBX_TRY(GetAs(line, AppendInt(kGeneratorKey, n), generator));
    // A generator key that leads to no generator is an error, whereas a line without the key
    // leaves `node` as it was.
    if (!generator) return HBxError(kTranscriptFailed);
    node = SceneOf<KQxPlwnEntityNode>(generator);
  }
  if (has(kGeomPathKey)) HBX_TRY(Get(line, AppendInt(kGeomPathKey, n), parts.underlayPath));
  if (has(kShowRotationKey)) HBX_TRY(Get(line, AppendInt(kShowRotationKey, n), parts.showRotation));
  if (has(kPointTypeKey)) HBX_TRY(Get(line, AppendInt(kPointTypeKey, n), parts.linePointType));
  if (has(kItemIndexKey)) HBX_TRY(Get(line, AppendInt(kItemIndexKey, n), parts.underlayItemIndex));
  return {};
}

HBxResult KQxTranscriptUtil::PutBodyNode(Line& line, int32_t n, const GJxSelection& selection) {
  const auto node = ZObRef<VYxBodyNode>::DynamicCast(selection.GetPath().Top());
  // A path that does not end in a body node is no failure. Nothing is written, and
  // GetPartScenePath then goes on to its next choice.
  return node ? Put(line, AppendInt(kBodyKey, n), node->GetBody()) : HBxResult();
}

HBxResult KQxTranscriptUtil::GetPartScenePath(const Line& line, int32_t n, ZPxSceneDoc* doc, GJxScenePath& path) {
  const auto part = doc ? SceneOf<VYxPartNode>(doc->GetComponent()) : nullptr;
  if (!part) return HBxError(kTranscriptFailed);
  // The part's node is the root of its document's scene.
  path.Push(part);

  ZObRef<GJxSceneNode> leaf;
  // A recorded body takes precedence over work geometry; if both keys are present, the second is
  // not read. A body key that leads to no body fails, and does not fall through to the next case.
  if (Has(line, AppendInt(kBodyKey, n))) {
    ZObRef<WNxBody> body;
    HBX_TRY(GetAs(line, AppendInt(kBodyKey, n), body));
    if (!body) return HBxError(kTranscriptFailed);
    leaf = SceneOf<VYxBodyNode>(body);
  } else if (Has(line, AppendInt(kWorkGeometryKey, n))) {
    ZObRefBase geometry;
    HBX_TRY(Get(line, AppendInt(kWorkGeometryKey, n), geometry));
    // May be null, if the object is no plane, axis or point, or has no node. The first solid body
    // is then used below.
    leaf = WorkNodeOf(geometry);
  }
  // The last resort, for a line with neither key or with an object that has no node in the scene.
  // If the first solid body's node is S, the path becomes the part's node followed by S.
  if (const auto solids = part->GetSolidBodyNodes(); !leaf && !solids.empty()) leaf = solids.front();
  // With no leaf at all, as in a part without solid bodies, the path ends at the part's node and
  // the call still succeeds.
  if (leaf) path.Push(leaf);
  return {};
}
