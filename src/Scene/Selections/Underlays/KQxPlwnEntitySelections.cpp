/*
 * Turns picks on the display items of an underlay into points, curves, vectors and bodies, and
 * into targets that can be stored and read back. A selection shares one node and one item among
 * its methods; most queries take the single leaf under the item, work in the leaf's coordinates
 * and then apply ItemTo for node or world space. OnTarget writes the generator, geometry path,
 * type code and item index, and GenerateFromTarget reads them to find the item again. The leaf's
 * kind also decides the types that SetTypes stores, which constructors of curves do at once.
 * FilterInvalidItems can replace the items later, so nothing derived from them is kept.
 */
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"

#include <algorithm>

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Underlays/WNxNZxPlwnUnderlayGeomObject.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

namespace {

using namespace KQxPlwnUnderlayUtil;
using Base = KQxPlwnEntityNodeSelectionBase;

constexpr uint32_t kModels = OZxDocument::kPart | OZxDocument::kAssembly;

// The whole entities and the segments whose targets are rebuilt. Those of block references and compounds are not.
const std::vector<NZx::ObjectTypeEnum> kRebuiltTypes{
    KQxPlwnObjectType::kArc,         KQxPlwnObjectType::kEllipticalArc, KQxPlwnObjectType::kLine,
    KQxPlwnObjectType::kPoint,       KQxPlwnObjectType::kLightPolyline, KQxPlwnObjectType::kSpline,
    KQxPlwnObjectType::kPolyline2d,  KQxPlwnObjectType::kPolyline3d,    KQxPlwnObjectType::kLineSegment,
    KQxPlwnObjectType::kArcSegment,  KQxPlwnObjectType::kEllipticalSegment, KQxPlwnObjectType::kSplineSegment};
// Must stay below kRebuiltTypes: statics of one source file are initialised in order, and this
// constructor is given that list.
const NZxSelectionGenerator entities{kModels, kRebuiltTypes, KQxPlwnEntityNodeSelection::GenerateFromTarget};

/// The display-item index of a whole entity.
constexpr uint32_t kWholeEntityIndex = 0xFFFFFFFF;

ZPxSceneDoc* DocumentOfNode(const ZObRef<KQxPlwnEntityNode>& node) {
  // Without a node or a generator the selection is built with a null document.
  const auto generator = node ? node->GetGenerator() : nullptr;
  return generator ? QHxDocUtil::DocumentOf(generator) : nullptr;
}

template <class T>
ZObRef<T> LeafAs(const Base& selection) {
  // Null when the leaf is of another kind. The tests of kind in SetTypes, Classify and the
  // geometry methods all rest on this cast.
  return ZObRef<T>::DynamicCast(selection.GetLeaf());
}

bool IsEllipse(const Base& selection) {
  return LeafAs<GJxDisplayListEllipse>(selection) || LeafAs<GJxDisplayListEllipArc>(selection);
}

/// The arc or circle of the leaf, in the leaf's own coordinates.
std::optional<OgmCircArc3d> CircularLeaf(const Base& selection) {
  if (const auto arc = LeafAs<GJxDisplayListArc>(selection)) return arc->GetArc();
  if (const auto circle = LeafAs<GJxDisplayListCircle>(selection)) return circle->GetCircle();
  return std::nullopt;
}

/// The ellipse or elliptical arc of the leaf, in the leaf's own coordinates.
std::optional<OgmEllipArc3d> EllipticalLeaf(const Base& selection) {
  if (const auto arc = LeafAs<GJxDisplayListEllipArc>(selection)) return arc->GetArc();
  if (const auto ellipse = LeafAs<GJxDisplayListEllipse>(selection)) return ellipse->GetEllipse();
  return std::nullopt;
}

/// The centre and normal of an arc, circle or ellipse leaf, in the leaf's own coordinates.
std::optional<std::pair<OgmPoint3d, OgmVector3d>> CenterAndNormal(const Base& selection) {
  // The normal is passed on as the curve gives it; callers that need unit length must see to it
  // themselves.
  if (const auto arc = CircularLeaf(selection)) return std::pair(arc->center(), arc->normal());
  if (const auto arc = EllipticalLeaf(selection)) return std::pair(arc->center(), arc->normal());
  return std::nullopt;
}

/// Sets the main and geometry types and keeps the sub type as it is. Asking for that sub type would derive the types
/// anew when it has a value that asks for it, as an ellipse has, and so come back here.
void KeepSubType(KQxMeasureableSelection& selection, KQxMeasureableSelection::EMainType mainType,
                 WNxGeometry::GeomEnum geomType) {
  selection.SetMainType(mainType);
  selection.SetRdSubType(geomType);
}

/// The flags of the measurable base that every entity of an underlay shares: a curve in space, not in a plane.
void StoreCurveFlags(KQxMeasureableSelection& selection) {
  selection.Set2dCurve(false);
  selection.Set3dCurve(true);
}

}  // namespace

// The base.

Base::KQxPlwnEntityNodeSelectionBase(const ZObRef<KQxPlwnEntityNode>& node, const Item& item, const Item& cursorHit,
                                     const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(DocumentOfNode(node), path, pickPoint), m_node(node), m_item(item), m_cursorHit(cursorHit) {}

ZObRef<WNxPlwnUnderlayGenerator> Base::GetGenerator() const { return m_node ? m_node->GetGenerator() : nullptr; }

WNxPlwnGeomPath Base::GetGeomPath() const {
  // An empty path stands for no item, and GenerateFromTarget refuses a target that has one.
  return m_item ? KQxPlwnUnderlayUtil::GetGeomPath(m_item) : WNxPlwnGeomPath();
}

const KQxPlwnEntityProxy* Base::GetPlwnModelProxy() const {
  return m_item ? m_item->GetModelProxy<KQxPlwnEntityProxy>() : nullptr;
}

std::u16string Base::GetPlwnDbHandle() const {
  const auto* const proxy = GetPlwnModelProxy();
  return proxy ? proxy->GetHandle() : std::u16string();
}

OgmMatrix3d Base::GetPlwnTransformMatrix() const {
  // The same matrix as ToNode gives, but with a null item allowed.
  return m_item ? GetDisplayListNetTransform(m_item).value_or(OgmMatrix3d()) : OgmMatrix3d();
}

OgmMatrix3d Base::ItemTo(KQxSpace space) const {
  const OgmMatrix3d toNode = GetPlwnTransformMatrix();
  // The item's transform applies first. If it moves by (10,0,0) and NetXform scales by 2, the
  // point (1,0,0) becomes (11,0,0) in node space and (22,0,0) in the world.
  return space == KQxSpace::kLocal ? toNode : NetXform() * toNode;
}

NZxPathedObject Base::MakeEntityTarget(uint32_t code, uint32_t indexId, uint16_t geomSubType) const {
  NZxPath path;
  // An empty scene path is left out of the target rather than converted; whether such a target is
  // acceptable is for the caller to decide.
  if (!GetPath().IsEmpty()) GetPath().ConvertTo(path);
  // The cast turns kWholeEntityIndex into -1, the negative index by which GenerateFromTarget tells
  // a whole entity from a segment.
  auto object =
      MakeSmart<WNxNZxPlwnUnderlayGeomObject>(GetGenerator(), GetGeomPath(), code, static_cast<int32_t>(indexId));
  object->SetGeomSubType(geomSubType);
  return {std::move(path), std::move(object)};
}

NZxPathedObject Base::OnTarget() const {
  if (GetPath().IsEmpty() || !GetGenerator() || !m_item) return {};
  const uint32_t code = GetItemObjectType(m_item);
  // An item of no known kind gives an empty target here. KQxPlwnEntityNodeSelection overrides this
  // and stores the code even then.
  if (code == KQxPlwnObjectType::kOther) return {};
  return MakeEntityTarget(code, kWholeEntityIndex, 0);
}

BBox Base::GetItemsBoundingBox(const std::vector<Item>& items, const OgmMatrix3d& netXform) {
  BBox box;
  for (const Item& item : items) {
    if (!item) continue;
    BBox own = item->BoundingBox();
    // Each box must reach node space before the union, as the items may lie under different lists.
    // A box from 0 to 1 moved by 10 joins an unmoved one from 0 to 1 as 0 to 11.
    if (const auto toNode = GetDisplayListNetTransform(item)) GJxDataUtil::BBoxTransformBy(own, *toNode);
    box.Extend(own);
  }
  // NetXform is common to the items, so it is applied once, to the union.
  GJxDataUtil::BBoxTransformBy(box, netXform);
  return box;
}

uint32_t Base::HashKey() const {
  const auto* const proxy = GetPlwnModelProxy();
  // Selections without a proxy share the key 0, so IsEqual alone tells them apart.
  if (!proxy) return 0;
  // The dynamic type is mixed in, so that different kinds of pick on one entity, such as its axis
  // and its centre, tend to get different keys.
  return static_cast<uint32_t>(typeid(*this).hash_code() ^ reinterpret_cast<uintptr_t>(proxy));
}

bool Base::IsEqual(const ZPxSelection& other) const {
  const auto* const entity = SelectionCast<KQxPlwnEntityNodeSelectionBase>(&other);
  // A selection without an item equals nothing, not even itself.
  if (!entity || !m_item || !entity->m_item || !GJxSelection::IsEqual(other)) return false;
  const auto* const mine = GetPlwnModelProxy();
  const auto* const theirs = entity->GetPlwnModelProxy();
  // Handles decide when both have a proxy, so two different display items can still count as the
  // same entity.
  if (mine && theirs) return mine->GetHandle() == theirs->GetHandle();
  // Without proxies the items themselves must be the same. A selection with a proxy never equals
  // one without.
  return !mine && !theirs && m_item == entity->m_item;
}

BBox Base::BoundingBox() const {
  // The item's box is in its own coordinates, which those of a block reference above it move.
  return GetItemsBoundingBox({m_item}, NetXform());
}

std::unique_ptr<OgmEntity3d> Base::MakeOgmEntity(KQxSpace space) const {
  auto entity = m_item ? MakeOgmEntityFromDisplayListItem(m_item, ESpace::kComponent) : nullptr;
  // The entity comes in node space, so only a world request needs the selection's own transform.
  if (entity && space == KQxSpace::kWorld) entity->transformBy(NetXform());
  return entity;
}

std::unique_ptr<OgmCurve3d> Base::MakeCurve(ECurveSubType, KQxCurveExtent extent, KQxSpace space) const {
  // The sub type is ignored: the base has one curve to offer, that of the item. Derived classes
  // override this to give a radius or an axis.
  auto curve = m_item ? MakeOgmCurveFromDisplayListItem(
                            m_item, extent == KQxCurveExtent::kFull ? EExtent::kUnbounded : EExtent::kBounded,
                            ESpace::kComponent)
                      : nullptr;
  if (curve && space == KQxSpace::kWorld) curve->transformBy(NetXform());
  return curve;
}

void Base::DrawDirectionArrow(HWxDrawTarget& target) const {
  const auto curve = m_item ? MakeOgmCurveFromDisplayListItem(m_item, EExtent::kBounded, ESpace::kComponent) : nullptr;
  if (!curve) return;
  // The curve is in node space, so NetXform alone places the glyph.
  const HWxStateScope state(target, NetXform());
  DrawSelectionCurveGlyph(target, *curve);
}

// Whole entities.

NZxPathedObject KQxPlwnEntityNodeSelection::OnTarget() const {
  // Unlike the base, this accepts an empty scene path; MakeEntityTarget then stores an empty one.
  if (!GetGenerator() || !GetItem()) return {};
  return MakeEntityTarget(GetItemObjectType(GetItem()), kWholeEntityIndex, m_geomSubType);
}

SmartPtr<HBxSelection> KQxPlwnEntityNodeSelection::GenerateFromTarget(const NZxPathedObject& target) {
  // Types outside the list, such as block references, are turned down before the object is looked
  // at.
  if (std::ranges::find(kRebuiltTypes, target.Type()) == kRebuiltTypes.end()) return nullptr;
  const auto* const object = dynamic_cast<const WNxNZxPlwnUnderlayGeomObject*>(target.WNxObj());
  const auto generator = object ? object->GetGenerator() : nullptr;
  if (!generator || object->GetGeomPath().empty()) return nullptr;
  const auto node = SceneOf<KQxPlwnEntityNode>(generator);
  if (!node) return nullptr;
  GJxScenePath path(target.Path());
  // The node goes on last and so becomes the top of the path, where DrawHighlightedItem looks for
  // the text styles.
  path.Push(node);
  const int32_t index = object->GetDisplayItemIndexId();
  // A whole entity has a negative index, which is no place in a list, so item 0 is fetched as a
  // way in: -1 asks for 0, while 3 asks for 3.
  const Item item = GetDisplayListItem(generator, object->GetGeomPath(), std::max(index, 0)).item;
  if (!item) return nullptr;
  SmartPtr<KQxPlwnEntityNodeSelection> selection;
  if (index < 0) {
    // The item found is just one part of the entity. The list that owns it becomes the selected
    // item, and the part itself serves as the cursor hit.
    const List owner = FindOwningGeomDisplayList(item, true);
    if (!owner) return nullptr;
    selection = MakeSmart<KQxPlwnEntityNodeSelection>(node, owner, item, path, OgmPoint3d());
  } else {
    // A segment is the very item that was found, so it is both the selected item and the cursor
    // hit.
    selection = MakeSmart<KQxPlwnComplexEntitySegmentSelection>(node, item, item, path, OgmPoint3d());
  }
  // Carried over so that storing the rebuilt selection again writes the same sub type.
  selection->SetGeomSubType(object->GetGeomSubType());
  return selection;
}

void KQxPlwnEntityNodeSelection::FilterInvalidItems() {
  std::vector<Item> items;
  FilterInvalidItemsRecurse(GetItem(), items);
  // When nothing valid is found the old item stays, so the selection does not lose its item here.
  if (!items.empty()) SetItem(items.front());
}

NZxPathedObject KQxPlwnComplexEntitySegmentSelection::OnTarget() const {
  if (!GetGenerator() || !GetItem()) return {};
  // The code and index are those of the segment, not of the entity around it; the index is what
  // makes GenerateFromTarget build a segment again.
  return MakeEntityTarget(GetPlwnSegmentTargetType(GetItem()), GetPlwnGeomDispItemIndexId(GetItem(), false),
                          GetGeomSubType());
}

// Block references.

KQxPlwnBlockRefSelection::KQxPlwnBlockRefSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item,
                                                   const Item& cursorHit, const GJxScenePath& path,
                                                   const OgmPoint3d& pickPoint)
    : KQxPlwnEntityNodeSelectionBase(node, item, cursorHit, path, pickPoint), m_items{item} {}

std::vector<WNxPlwnGeomPath> Base::GetGeomPaths(const std::vector<Item>& items) {
  std::vector<WNxPlwnGeomPath> paths;
  for (const Item& item : items) {
    WNxPlwnGeomPath path = item ? KQxPlwnUnderlayUtil::GetGeomPath(item) : WNxPlwnGeomPath();
    // Null items and empty paths are dropped, so the result can be shorter than the input and its
    // positions need not match those of the items.
    if (!path.empty()) paths.push_back(std::move(path));
  }
  return paths;
}

void KQxPlwnBlockRefSelection::FilterInvalidItems() {
  // The list still holds the item from the constructor or the results of an earlier call. The
  // search starts from GetItem, which does not change, so repeated calls do not pile up. With no
  // valid item the list stays empty and Draw shows nothing.
  m_items.clear();
  FilterInvalidItemsRecurse(GetItem(), m_items);
}

void KQxPlwnEntityNodeSelection::SetTypes() {
  using enum ECurveSubType;
  if (LeafAs<GJxDisplayListPoint>(*this)) {
    StoreTypes(EMainType::kPoint, kNone, GeomEnum::kPoint3);
  } else if (LeafAs<GJxDisplayListLine>(*this)) {
    StoreTypes(EMainType::kCurve, kLine, GeomEnum::kLine3);
  } else if (LeafAs<GJxDisplayListArc>(*this)) {
    // A whole arc or circle is typed by its radius here, whereas KQxPlwnCurveSelection types the
    // same leaf as the curve itself.
    StoreTypes(EMainType::kCurve, kArcRadius, GeomEnum::kCircle3);
  } else if (LeafAs<GJxDisplayListCircle>(*this)) {
    StoreTypes(EMainType::kCurve, kCircleRadius, GeomEnum::kCircle3);
  } else if (IsEllipse(*this)) {
    StoreTypes(EMainType::kCurve, kEllipse, GeomEnum::kEllipse3);
  } else {
    // Reached when the leaf is none of the kinds tested above; the selection then has no main type
    // and no sub type.
    StoreTypes(EMainType::kNone, kNone, static_cast<GeomEnum>(34));
  }
  StoreCurveFlags(*this);
}

// Points.

OgmPoint3d KQxPlwnPointSelection::MakePoint(KQxSpace space) const {
  const auto point = LeafAs<GJxDisplayListPoint>(*this);
  // The transform is applied only to a real point, so the fallback is the plain origin in either
  // space.
  return point ? ItemTo(space) * point->GetPoint() : OgmPoint3d::kOrigin;
}

void KQxPlwnPointSelection::SetTypes() {
  KeepSubType(*this, EMainType::kPoint, GeomEnum::kPoint3);
  Set3dCurve(true);
}

// Curves.

KQxPlwnCurveSelection::KQxPlwnCurveSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item,
                                             const Item& cursorHit, const GJxScenePath& path,
                                             const OgmPoint3d& pickPoint)
    : KQxPlwnEntityNodeSelectionBase(node, item, cursorHit, path, pickPoint) {
  // Named with its class because a virtual call in a constructor does not reach a derived
  // override. A derived class that needs other types from the start must call its own SetTypes in
  // its constructor.
  KQxPlwnCurveSelection::SetTypes();
}

GJxSelection::EClass KQxPlwnCurveSelection::Classify() const {
  // CircularLeaf covers both arcs and circles. A leaf of another kind, a point for example, is
  // classed as a vector.
  const bool isCurve = LeafAs<GJxDisplayListLine>(*this) || CircularLeaf(*this) || IsEllipse(*this);
  return isCurve ? EClass::kCurve : EClass::kVector;
}

void KQxPlwnCurveSelection::SetTypes() {
  using enum ECurveSubType;
  if (LeafAs<GJxDisplayListLine>(*this)) {
    StoreTypes(EMainType::kCurve, kLine, GeomEnum::kLine3);
  } else if (LeafAs<GJxDisplayListArc>(*this)) {
    // The sub types name the curve, not its radius, and so differ from those of a whole entity.
    StoreTypes(EMainType::kCurve, kArc, GeomEnum::kCircle3);
  } else if (LeafAs<GJxDisplayListCircle>(*this)) {
    StoreTypes(EMainType::kCurve, kCircle, GeomEnum::kCircle3);
  } else if (IsEllipse(*this)) {
    StoreTypes(EMainType::kCurve, kEllipse, GeomEnum::kEllipse3);
  } else {
    StoreTypes(EMainType::kNone, kNone, GeomEnum::kPoint3);
  }
  StoreCurveFlags(*this);
  SetScaleFactor(1.0);
}

OQxBODY KQxPlwnCurveSelection::MakeBody() const {
  // The class's own curve: the radius, diameter or axis where it makes one.
  const auto curve = MakeCurve(ECurveSubType::kLine, KQxCurveExtent::kFull, KQxSpace::kWorld);
  // The body is made in the scratch partition, apart from the parts of the document.
  return ConvertOgmCurve3dToOQxBODY(curve.get(), OQxScratchPartition::GetScratchPartition());
}

// Line points.

KQxPlwnLinePointSelection::KQxPlwnLinePointSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item,
                                                     const Item& cursorHit, const GJxScenePath& path,
                                                     ELinePointType type, const OgmPoint3d& pickPoint)
    : KQxPlwnCurveSelection(node, item, cursorHit, path, pickPoint), m_type(type) {}

OgmPoint3d KQxPlwnLinePointSelection::MakePoint(KQxSpace space) const {
  OgmPoint3d point = OgmPoint3d::kOrigin;
  if (const auto line = LeafAs<GJxDisplayListLine>(*this)) {
    const OgmPoint3d start = line->GetStartPt();
    const OgmPoint3d end = line->GetEndPt();
    if (m_type == kStart) point = start;
    // For a line from (2,0,0) to (10,0,0) this gives (6,0,0). Taking the middle before the
    // transform is sound, since an affine transform keeps midpoints.
    if (m_type == kMiddle) point = start + 0.5 * (end - start);
    if (m_type == kEnd) point = end;
  }
  return ItemTo(space) * point;
}

// Arc radii.

KQxPlwnArcRadiusSelection::KQxPlwnArcRadiusSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item,
                                                     const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : KQxPlwnCurveSelection(node, item, nullptr, path, pickPoint) {
  KQxPlwnCurveSelection::SetTypes();
}

std::unique_ptr<OgmCircArc3d> KQxPlwnArcRadiusSelection::GetCurve() const {
  const auto arc = CircularLeaf(*this);
  // A copy that the caller owns; changing it does not touch the display item.
  return arc ? std::make_unique<OgmCircArc3d>(*arc) : nullptr;
}

std::unique_ptr<OgmCurve3d> KQxPlwnArcRadiusSelection::MakeCurve(ECurveSubType, KQxCurveExtent, KQxSpace space) const {
  const auto arc = GetCurve();
  if (!arc) return nullptr;
  // The pick point is in the model; the arc is in the coordinates of its item. Both are compared in the latter.
  const OgmPoint3d pick = ItemTo(KQxSpace::kWorld).inverse() * ClosestPoint();
  const OgmPoint3d near = arc->closestPointTo(pick);
  const OgmPoint3d center = arc->center();
  // A closed curve gives the diameter, an open one the radius. With centre (0,0,0), radius 5 and a
  // pick at (8,0,0), near is (5,0,0): a circle starts at (-5,0,0) and is 10 long, an open arc
  // starts at the centre and is 5 long.
  const OgmPoint3d start = arc->isClosed() ? center + (center - near) : center;
  auto radius = std::make_unique<OgmLineSeg3d>(start, near);
  // Both ends are found in the item's coordinates and moved together, so the segment still meets
  // the arc after the transform.
  radius->transformBy(ItemTo(space));
  return radius;
}

// Axes, centres and normals of arcs.

KQxPlwnEllipArcAxisSelection::KQxPlwnEllipArcAxisSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item,
                                                           const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : KQxPlwnCurveSelection(node, item, nullptr, path, pickPoint) {
  // The base constructor has just stored the types of the arc; this replaces them with those of a
  // line.
  KQxPlwnEllipArcAxisSelection::SetTypes();
}

std::unique_ptr<OgmCurve3d> KQxPlwnEllipArcAxisSelection::MakeCurve(ECurveSubType, KQxCurveExtent,
                                                                    KQxSpace space) const {
  const auto axis = CenterAndNormal(*this);
  if (!axis) return nullptr;
  // An unbounded line whatever extent is asked for, so Draw has to choose a length for itself.
  auto line = std::make_unique<OgmLine3d>(axis->first, axis->second);
  line->transformBy(ItemTo(space));
  return line;
}

void KQxPlwnEllipArcAxisSelection::SetTypes() {
  // The types do not depend on the leaf: even where MakeCurve gives null, the selection is typed
  // as a line.
  StoreTypes(EMainType::kCurve, ECurveSubType::kLine, GeomEnum::kLine3);
}

KQxPlwnEllipArcCenterPointSelection::KQxPlwnEllipArcCenterPointSelection(const ZObRef<KQxPlwnEntityNode>& node,
                                                                         const Item& item, const GJxScenePath& path,
                                                                         const OgmPoint3d& pickPoint)
    : KQxPlwnCurveSelection(node, item, nullptr, path, pickPoint) {}

OgmPoint3d KQxPlwnEllipArcCenterPointSelection::MakePoint(KQxSpace space) const {
  const auto axis = CenterAndNormal(*this);
  // The fallback origin goes through the transform too, unlike that of KQxPlwnPointSelection, so
  // it lands at the item's own origin.
  return ItemTo(space) * (axis ? axis->first : OgmPoint3d::kOrigin);
}

void KQxPlwnEllipArcCenterPointSelection::SetTypes() {
  // The sub type stays as the curve constructor stored it, kArc for an arc for example, while the
  // main type becomes a point.
  KeepSubType(*this, EMainType::kPoint, GeomEnum::kPoint3);
  Set3dCurve(true);
}

// Vectors.

KQxPlwnVectorSelection::KQxPlwnVectorSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item,
                                               const GJxScenePath& path, bool flipped, bool rotationShown,
                                               const OgmPoint3d& pickPoint)
    : KQxPlwnCurveSelection(node, item, nullptr, path, pickPoint), m_flipped(flipped), m_rotationShown(rotationShown) {}

OgmVector3d KQxPlwnVectorSelection::GetVector(KQxSpace space) const {
  OgmVector3d vector = OgmVector3d::kIdentity;
  if (const auto line = LeafAs<GJxDisplayListLine>(*this)) {
    // Brought to unit length in the item's coordinates, before the transform below is applied.
    vector = (line->GetEndPt() - line->GetStartPt()).normal();
  } else if (const auto axis = CenterAndNormal(*this)) {
    vector = axis->second;
  }
  // Asked in node or world space, a vector is turned by the transform but not moved by its
  // translation.
  return ItemTo(space) * vector;
}

OgmVector3d KQxPlwnLineVectorSelection::Vector(KQxSpace space) const {
  const auto line = LeafAs<GJxDisplayListLine>(*this);
  if (!line) return OgmVector3d::kIdentity;
  OgmLineSeg3d segment = line->GetLine();
  // The whole segment is moved first and its direction read afterwards, so the result comes from
  // the transformed line; GetVector works the other way round.
  segment.transformBy(ItemTo(space));
  return segment.direction();
}

void KQxPlwnLineVectorSelection::SetTypes() {
  KeepSubType(*this, EMainType::kVector, GeomEnum::kDirection);
  Set3dCurve(true);
}

// The curve flags need no setting here, as the constructor of KQxPlwnCurveSelection has already
// stored them.
void KQxPlwnEllipArcNormalSelection::SetTypes() { KeepSubType(*this, EMainType::kVector, GeomEnum::kDirection); }
