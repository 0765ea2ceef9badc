#pragma once

#include "host/Kernel/Underlays/OZxPlwnUnderlay.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Utility/SmartPtr.h"
#include "src/Scene/Underlays/KQxPlwnRecords.h"

class GJxScenePath;
class KQxPlwnEntityProxy;
class OgmCurve3d;
class ZPxSceneDoc;
class ZPxSelection;

/// Reads an underlay through its display lists (see `KQxPlwnEntityNode`), so only one that is shown has anything to
/// give. What is missing or does not apply gives null, false or nothing.
namespace KQxPlwnUnderlayUtil {

using Generator = ZObRef<WNxPlwnUnderlayGenerator>;
using Item = ZObRef<GJxDisplayListItem>;
using List = ZObRef<GJxDisplayList>;

/// An item, with the transforms above it, outermost first.
struct FoundItem {
  Item item;
  std::vector<OgmMatrix3d> transforms;
};

// Searching.

/// `kNone` for a leaf, whose identifier is its number once it has been cropped.
WNxPlwnKind KindOf(const Item& item);
/// The proxy of an item that is geometry.
const KQxPlwnEntityProxy* GeometryProxyOf(const Item& item);
/// Empty for an item that belongs to no entity.
std::u16string HandleOf(const Item& item);

List GetUnderlayDisplayList(const Generator& generator);
FoundItem GetDisplayListItem(const List& list, const WNxPlwnGeomPath& path);
/// With an index, that leaf of the entity; of one that the crop has cut into pieces, the first.
FoundItem GetDisplayListItem(const Generator& generator, const WNxPlwnGeomPath& path,
                             int32_t index = OZxPlwnUnderlay::kWholeEntity);
/// The list of the entities that a block reference shows, and the transforms that lead there.
FoundItem EnterBlockReference(const Item& reference);

/// Into the coordinates of the component; nothing when there is none to apply.
std::optional<OgmMatrix3d> GetDisplayListNetTransform(const Item& item);
std::optional<OgmMatrix3d> GetDisplayListNetTransform(const Generator& generator, const WNxPlwnGeomPath& path);

/// The list of the entity that an item belongs to.
List FindOwningGeomDisplayList(const Item& item, bool onlyGeometry);
/// The outermost block reference that an item is, or lies in.
List FindTopBlkRefDisplayList(const Item& item);
WNxPlwnGeomPath GetGeomPath(const Item& item);
/// The index of a leaf within its entity: by its place or, with `useIdentifier`, by the place it had before cropping.
uint32_t GetPlwnGeomDispItemIndexId(const Item& item, bool useIdentifier);
/// The leaf that an item is, or that is all it holds.
Item GetSingleDisplayListLeaf(const Item& item);

bool FindAnyDisplayListEntity(const Generator& generator);
/// The outermost complex list that a list is, or lies in.
List IsItemFromComplexDisplayList(const List& list);
/// Whether the crop has cut or emptied the list, or one inside it.
bool IsDisplayListClipped(const List& list);
/// Appends one item for each entity inside a list: its first leaf or, when it has several and is not cut, its list.
void FilterInvalidItemsRecurse(const Item& item, std::vector<Item>& items);

// Geometry.

enum class EExtent : bool { kBounded, kUnbounded };
enum class ESpace : bool { kComponent, kLocal };

/// A copy of a point or a curve. Unbounded, a segment becomes a line and an arc the whole of its circle or ellipse.
std::unique_ptr<OgmEntity3d> MakeOgmEntity(const OgmEntity3d& geometry, EExtent extent);
std::unique_ptr<OgmCurve3d> MakeOgmCurveFromDisplayListItem(const Item& item, EExtent extent, ESpace space);
std::unique_ptr<OgmEntity3d> MakeOgmEntityFromDisplayListItem(const Item& item, ESpace space);
std::unique_ptr<OgmEntity3d> MakeOgmEntityPlwnGeomPath(const Generator& generator, const WNxPlwnGeomPath& path,
                                                       int32_t index);

OZxPlwnUnderlay::EGeomType GetPlwnGeomType(const Generator& generator, const WNxPlwnGeomPath& path);
/// One of `KQxPlwnObjectType`.
uint32_t GetItemObjectType(const Item& item);
/// One of the segment codes of `KQxPlwnObjectType`, for an item that is a segment of a complex entity.
uint32_t GetPlwnSegmentTargetType(const Item& item);
/// A line, arc, circle, ellipse or elliptical arc, or with `allowPoints` a point, that is not special object geometry;
/// a list counts only when it holds one item.
bool IsSupportedUnderlayItem(const Item& item, bool allowPoints);
bool CanSupportConstraint(const Item& item);
bool CanSupportJoint(const Item& item);
bool IsVRTGeometry(const Item& item);
/// `IsVRTGeometry` of the item of a pick on an underlay entity; false for any other pick.
bool IsVRTGeometrySelection(const SmartPtr<ZPxSelection>& selection);

void GetPlwnGeom(const Generator& generator, const WNxPlwnGeomPath& path, WNxPlwnHandleToOgmEntity3dMap& geometries,
                 OZxPlwnUnderlay::ESpace space, int32_t index);
/// The block that the reference at `path` shows; with an empty path, the drawing itself.
KQxPlwnBlockTableRecord GetPlwnBlockTableRecord(const Generator& generator, const WNxPlwnGeomPath& path);
std::u16string GetPlwnDefinitionIdInBlockReference(const Generator& generator, const WNxPlwnGeomPath& path);

/// The chain of curves, among the entities of the same block, that continues an entity end to end: one that closes if
/// there is one, and else the longest that is met. A polyline is given by its list, any other curve by its leaf.
std::vector<Item> FindConnectedPlwnCurves(const List& entity);

// Links and dependencies.

/// Whether the link is broken now.
bool BreaklinkAssociation(const ZPxSceneDoc* doc, const Generator& generator);
/// Deletes what exists only for the node to depend on.
void DisconnectNodes(const ZObRef<WNxNode>& node);
bool IsSickCausedByMissingRefGeom(const Generator& generator);
/// Whether the path ends at an underlay of the assembly that is being edited, and not at one of a component.
bool IsAssemblyPlwnUnderlayScenePath(const GJxScenePath& path);
std::u16string GetBrowserEntryHelp();

}  // namespace KQxPlwnUnderlayUtil
