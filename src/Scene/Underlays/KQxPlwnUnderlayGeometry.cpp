/*
 * Turns the display items of an underlay back into geometry and tells what type they are. For a
 * single item, its leaf is found, its geometry copied by `MakeOgmEntity` and the copy moved by
 * `InSpace` if the component's coordinates are wanted. For a whole entity, `GeometryCollector`
 * goes down through block references, multiplying transforms on the way, and fills a map by path
 * and index. Questions of type look at the kind of the list first and at the geometry second. The
 * display lists are only read, and the geometry returned belongs to the caller.
 */
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Underlays/KQxPlwnUnderlayUtil.h"

namespace KQxPlwnUnderlayUtil {
namespace {

using GeomType = OZxPlwnUnderlay::EGeomType;

// Moves the copy it was given, so the display list is not affected. Null passes through, and
// without a net transform the geometry stays in its local coordinates.
template <class Geometry>
std::unique_ptr<Geometry> InSpace(std::unique_ptr<Geometry> geometry, const Item& leaf, ESpace space) {
  const auto matrix = space == ESpace::kComponent ? GetDisplayListNetTransform(leaf) : std::nullopt;
  if (geometry && matrix) geometry->transformBy(*matrix);
  return geometry;
}

/// 0 for a kind of list that its leaf stands for.
uint32_t ObjectTypeOf(WNxPlwnKind kind) {
  if (kind == WNxPlwnKind::kBlockReference) return KQxPlwnObjectType::kBlockReference;
  if (kind == WNxPlwnKind::kLightPolyline) return KQxPlwnObjectType::kLightPolyline;
  if (kind == WNxPlwnKind::kPolyline2d) return KQxPlwnObjectType::kPolyline2d;
  if (kind == WNxPlwnKind::kPolyline3d) return KQxPlwnObjectType::kPolyline3d;
  return IsCompoundKind(kind) ? KQxPlwnObjectType::kCompound : 0;
}

// What is neither point, line nor arc is taken for a spline. This fits `MakeOgmEntity`, which
// beyond those copies only NURBS curves.
uint32_t ObjectTypeOf(const OgmEntity3d& geometry) {
  if (geometry.as<OgmPosition3d>()) return KQxPlwnObjectType::kPoint;
  if (geometry.as<OgmLineSeg3d>()) return KQxPlwnObjectType::kLine;
  if (geometry.as<OgmCircArc3d>()) return KQxPlwnObjectType::kArc;
  return geometry.as<OgmEllipArc3d>() ? KQxPlwnObjectType::kEllipticalArc : KQxPlwnObjectType::kSpline;
}

// An empty path means the drawing itself. Any other must end at a block reference, whose block is
// then entered; the result is null if that does not lead to a list.
List BlockListAt(const Generator& generator, const WNxPlwnGeomPath& path) {
  if (path.empty()) return GetUnderlayDisplayList(generator);
  return List::DynamicCast(EnterBlockReference(GetDisplayListItem(generator, path).item).item);
}

/// Gathers the geometry of an entity, and of those in the blocks that it refers to.
class GeometryCollector {
 public:
  GeometryCollector(WNxPlwnHandleToOgmEntity3dMap& geometries, int32_t index)
      : m_geometries(geometries), m_index(index) {}

  // Sorts an entity by its kind: a reference is followed, polylines and compounds give one entry
  // per leaf, and the simple kinds give a single entry at index 0. An item without a geometry
  // proxy is treated as having no list.
  void Collect(const Item& entity, const WNxPlwnGeomPath& path, const OgmMatrix3d& matrix) {
    const List list = GeometryProxyOf(entity) ? List::DynamicCast(entity) : nullptr;
    const WNxPlwnKind kind = KindOf(list);
    if (kind == WNxPlwnKind::kBlockReference) return CollectBlock(list, path, matrix);
    if (IsPolylineKind(kind) || IsCompoundKind(kind)) return CollectLeaves(*list, path, matrix);
    // Relies on the order of the enumeration, in which the kinds with a single leaf run from the
    // point to the spline.
    if (kind < WNxPlwnKind::kPoint || kind > WNxPlwnKind::kSpline) return;

    // Local coordinates, because `matrix` already holds the transforms on the way down; asking for
    // the component's space would apply them twice.
    auto geometry = MakeOgmEntityFromDisplayListItem(list->GetItem(0), ESpace::kLocal);
    const OgmCurve3d* const curve = geometry ? geometry->as<OgmCurve3d>() : nullptr;
    // Curves without extent are dropped. A point is no curve, so it passes this test.
    if (!curve || !WNxPlwnUnderlayUtil::IsDegenerateCurve(*curve)) Enter(std::move(geometry), path, 0, matrix);
  }

 private:
  // Path and matrix are taken by value: each level extends its own copies, and the caller's stay
  // right for the next sibling.
  void CollectBlock(const List& reference, WNxPlwnGeomPath path, OgmMatrix3d matrix) {
    const FoundItem block = EnterBlockReference(reference);
    if (!block.item) return;
    // The outer transform stays on the left, so the innermost acts first. A shift by 10 times a
    // scaling by 2 takes x = 1 to 12, not 22.
    for (const OgmMatrix3d& step : block.transforms) matrix = matrix * step;
    // One slot for the handle, overwritten for each entity: below the reference A, the paths are
    // A, B1 and then A, B2.
    path.emplace_back();
    for (const Item& entity : List::DynamicCast(block.item)->GetItemList()) {
      path.back() = HandleOf(entity);
      Collect(entity, path, matrix);
    }
  }

  void CollectLeaves(const GJxDisplayList& list, const WNxPlwnGeomPath& path, const OgmMatrix3d& matrix) {
    uint32_t count = 0;
    for (const Item& item : list.GetItemList()) {
      if (const List inner = List::DynamicCast(item)) {
        CollectLeaves(*inner, path, matrix);
      } else if (item && (m_index <= 0 || item->GetItemID() <= 0)) {
        // Reached when no positive index was asked for, or when the item was never numbered. The
        // place counted here, from 0, then serves as the key.
        Enter(MakeOgmEntityFromDisplayListItem(item, ESpace::kLocal), path, count, matrix);
      } else if (item && item->GetItemID() - 1 == m_index) {
        Enter(MakeOgmEntityFromDisplayListItem(item, ESpace::kLocal), path, m_index, matrix);
      }
      ++count;
    }
  }

  /// What the map has already stays as it is.
  void Enter(std::unique_ptr<OgmEntity3d> geometry, const WNxPlwnGeomPath& path, uint32_t index,
             const OgmMatrix3d& matrix) {
    // Tested before the map is touched, since looking up the path would already leave an empty
    // entry for it.
    if (!geometry) return;
    const auto [entry, added] = m_geometries[path].try_emplace(index, std::move(geometry));
    // Only a new entry is moved; one that was there has had its transform, and a second would
    // displace it.
    if (added) entry->second->transformBy(matrix);
  }

  WNxPlwnHandleToOgmEntity3dMap& m_geometries;
  int32_t m_index;
};

}  // namespace

// Unbounded turns a segment into its infinite line and an arc into the full turn. Points and NURBS
// curves are copied as they are for either extent, and other geometry gives null.
std::unique_ptr<OgmEntity3d> MakeOgmEntity(const OgmEntity3d& geometry, EExtent extent) {
  const bool unbounded = extent == EExtent::kUnbounded;
  if (const auto* const line = geometry.as<OgmLineSeg3d>()) return unbounded ? line->getLine().copy() : line->copy();
  if (const auto* const arc = geometry.as<OgmArc3d>()) {
    auto copy = OgmCopy(*arc);
    // Set on the copy, so the arc in the display list keeps its angles.
    if (unbounded) copy->setAngles(0, kTwoPi);
    return copy;
  }
  return geometry.as<OgmPosition3d>() || geometry.as<OgmNurbCurve3d>() ? geometry.copy() : nullptr;
}

std::unique_ptr<OgmCurve3d> MakeOgmCurveFromDisplayListItem(const Item& item, EExtent extent, ESpace space) {
  const auto leaf = ZObRef<GJxDisplayListCurve>::DynamicCast(GetSingleDisplayListLeaf(item));
  return leaf ? InSpace(OgmCast<OgmCurve3d>(MakeOgmEntity(leaf->GetCurve(), extent)), leaf, space) : nullptr;
}

std::unique_ptr<OgmEntity3d> MakeOgmEntityFromDisplayListItem(const Item& item, ESpace space) {
  // Points are tried first, because the curve function below answers null for them.
  const auto point = ZObRef<GJxDisplayListPoint>::DynamicCast(GetSingleDisplayListLeaf(item));
  if (point) return InSpace(OgmPosition3d(point->GetPoint()).copy(), point, space);
  return MakeOgmCurveFromDisplayListItem(item, EExtent::kBounded, space);
}

std::unique_ptr<OgmEntity3d> MakeOgmEntityPlwnGeomPath(const Generator& generator, const WNxPlwnGeomPath& path,
                                                       int32_t index) {
  return MakeOgmEntityFromDisplayListItem(GetDisplayListItem(generator, path, index).item, ESpace::kComponent);
}

GeomType GetPlwnGeomType(const Generator& generator, const WNxPlwnGeomPath& path) {
  const Item item = GetDisplayListItem(generator, path).item;
  const WNxPlwnKind kind = GeometryProxyOf(item) ? KindOf(item) : WNxPlwnKind::kNone;
  if (kind == WNxPlwnKind::kBlockReference) return GeomType::kBlockReference;
  if (IsCompoundKind(kind)) return GeomType::kCompound;
  // Keeps the cast below in range: a kind outside this run has no counterpart at the same
  // distance.
  if (kind < WNxPlwnKind::kPoint || kind > WNxPlwnKind::kPolyline3d) return GeomType::kNone;
  // From the point to the last polyline, both run in the same order.
  constexpr int32_t kOffset = static_cast<int32_t>(WNxPlwnKind::kPoint) - static_cast<int32_t>(GeomType::kPoint);
  // If, say, the point were 5 in one enumeration and 2 in the other, the offset would be 3 and a
  // kind of 7 would become type 4.
  return static_cast<GeomType>(static_cast<int32_t>(kind) - kOffset);
}

// A list is judged by its kind alone; geometry is made only for a leaf, and just to read its type.
uint32_t GetItemObjectType(const Item& item) {
  if (const uint32_t type = ObjectTypeOf(KindOf(item))) return type;
  const auto geometry =
      item.IsKindOf<GJxDisplayList>() ? nullptr : MakeOgmEntityFromDisplayListItem(item, ESpace::kLocal);
  return geometry ? ObjectTypeOf(*geometry) : KQxPlwnObjectType::kOther;
}

// Gives the codes for parts of a complex entity instead of those for entities on their own. A
// point is no segment, so it ends as `kOther`, like a null item or a list.
uint32_t GetPlwnSegmentTargetType(const Item& item) {
  using namespace KQxPlwnObjectType;
  const auto geometry =
      !item || item.IsKindOf<GJxDisplayList>() ? nullptr : MakeOgmEntityFromDisplayListItem(item, ESpace::kLocal);
  switch (geometry ? ObjectTypeOf(*geometry) : kOther) {
    case kLine: return kLineSegment;
    case kArc: return kArcSegment;
    case kEllipticalArc: return kEllipticalSegment;
    case kSpline: return kSplineSegment;
    default: return kOther;
  }
}

bool IsSupportedUnderlayItem(const Item& item, bool allowPoints) {
  const Item leaf = GetSingleDisplayListLeaf(item);
  // The kind is asked of `item`, not of the leaf, and refuses the whole geometry even if its leaf
  // is a plain line.
  if (!leaf || IsVRTGeometry(item)) return false;
  if (allowPoints && leaf.IsKindOf<GJxDisplayListPoint>()) return true;
  const auto curve = ZObRef<GJxDisplayListCurve>::DynamicCast(leaf);
  // Splines are refused: only segments and arcs pass.
  return curve && (curve->GetCurve().as<OgmLineSeg3d>() || curve->GetCurve().as<OgmArc3d>());
}

// Differs from `CanSupportJoint` only in refusing points.
bool CanSupportConstraint(const Item& item) { return IsSupportedUnderlayItem(item, false); }

bool CanSupportJoint(const Item& item) { return IsSupportedUnderlayItem(item, true); }

// Looks from the item to the geometry list that owns it, so the answer holds for a leaf as well as
// for the list.
bool IsVRTGeometry(const Item& item) { return KindOf(FindOwningGeomDisplayList(item, false)) == WNxPlwnKind::kVRT; }

bool IsVRTGeometrySelection(const SmartPtr<ZPxSelection>& selection) {
  // A null selection or one of another class fails the cast, and the answer is then false.
  const auto* const pick = dynamic_cast<const KQxPlwnEntityNodeSelectionBase*>(selection.Get());
  return pick && IsVRTGeometry(pick->GetItem());
}

void GetPlwnGeom(const Generator& generator, const WNxPlwnGeomPath& path, WNxPlwnHandleToOgmEntity3dMap& geometries,
                 OZxPlwnUnderlay::ESpace space, int32_t index) {
  FoundItem found = GetDisplayListItem(generator, path);
  if (!found.item) return;
  if (space == OZxPlwnUnderlay::ESpace::kDrawing) {
    // For the drawing's own space the first transform gives way to a mere change of units, and the
    // later ones stay: {A, B} becomes {scaling, B}. The resize makes sure that a first exists even
    // in an empty chain.
    found.transforms.resize(std::max<size_t>(found.transforms.size(), 1));
    found.transforms.front() = OgmMatrix3d::scaling(generator->GetUnitConversionFactor());
  }
  OgmMatrix3d matrix;
  for (const OgmMatrix3d& step : found.transforms) matrix = matrix * step;
  // The path given here starts the keys of the map; entities in blocks extend it by their handles.
  GeometryCollector(geometries, index).Collect(found.item, path, matrix);
}

// Describes one level only: a block reference is listed with its transform, and its contents are
// not entered. A path that leads to no block gives an empty record.
KQxPlwnBlockTableRecord GetPlwnBlockTableRecord(const Generator& generator, const WNxPlwnGeomPath& path) {
  const List block = BlockListAt(generator, path);
  if (!block) return {};
  KQxPlwnBlockTableRecord record{HandleOf(block)};
  for (const List& entity : block->GetItemsOfKind<GJxDisplayList>()) {
    // A list can be empty after clipping, which clears complex entities that lost a leaf. Skipping
    // it also guarantees the first item that is read below.
    if (entity->Size() == 0) continue;
    KQxPlwnEntityInfo info{HandleOf(entity), ObjectTypeOf(KindOf(entity))};
    if (KindOf(entity) == WNxPlwnKind::kBlockReference) {
      // Combines the steps into one matrix that takes the contents of the referenced block into
      // this one.
      for (const OgmMatrix3d& step : EnterBlockReference(entity).transforms) info.transform = info.transform * step;
    } else if (info.objectType == 0) {
      // The kind has no code of its own, so the single leaf supplies both geometry and type.
      // Without geometry the entity is left out of the record.
      info.geometry = MakeOgmEntityFromDisplayListItem(entity->GetItem(0), ESpace::kLocal);
      if (!info.geometry) continue;
      info.objectType = ObjectTypeOf(*info.geometry);
    }
    record.entities.push_back(std::move(info));
  }
  return record;
}

// Answers with the handle of the block itself, not with that of the reference at the end of
// `path`.
std::u16string GetPlwnDefinitionIdInBlockReference(const Generator& generator, const WNxPlwnGeomPath& path) {
  return HandleOf(BlockListAt(generator, path));
}

}  // namespace KQxPlwnUnderlayUtil
