#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Underlays/WNxNZxPlwnUnderlayGeomObject.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

namespace {

using namespace KQxPlwnUnderlayUtil;
using Base = KQxPlwnEntityNodeSelectionBase;

constexpr uint32_t kModels = OZxDocument::kPart | OZxDocument::kAssembly;

// The whole entities whose targets are rebuilt. Those of block references and compounds are not.
const NZxSelectionGenerator entities{
    kModels,
    {KQxPlwnObjectType::kArc, KQxPlwnObjectType::kEllipticalArc, KQxPlwnObjectType::kLine, KQxPlwnObjectType::kPoint,
     KQxPlwnObjectType::kLightPolyline, KQxPlwnObjectType::kSpline, KQxPlwnObjectType::kPolyline2d,
     KQxPlwnObjectType::kPolyline3d},
    KQxPlwnEntityNodeSelection::GenerateFromTarget};

ZPxSceneDoc* DocumentOfNode(const ZObRef<KQxPlwnEntityNode>& node) {
  const auto generator = node ? node->GetGenerator() : nullptr;
  return generator ? QHxDocUtil::DocumentOf(generator) : nullptr;
}

template <class T>
ZObRef<T> LeafAs(const Base& selection) {
  return ZObRef<T>::DynamicCast(selection.GetLeaf());
}

bool IsEllipse(const Base& selection) {
  return LeafAs<GJxDisplayListEllipse>(selection) || LeafAs<GJxDisplayListEllipArc>(selection);
}

/// The arc or circle of the leaf, or the circle of an ellipse leaf, in the leaf's own coordinates.
std::optional<OgmCircArc3d> CircularLeaf(const Base& selection) {
  if (const auto arc = LeafAs<GJxDisplayListArc>(selection)) return arc->GetArc();
  if (const auto circle = LeafAs<GJxDisplayListCircle>(selection)) return circle->GetCircle();
  return std::nullopt;
}

}  // namespace

// The base.

Base::KQxPlwnEntityNodeSelectionBase(const ZObRef<KQxPlwnEntityNode>& node, const Item& item, const Item& cursorHit,
                                     const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(DocumentOfNode(node), path, pickPoint), m_node(node), m_item(item), m_cursorHit(cursorHit) {}

ZObRef<WNxPlwnUnderlayGenerator> Base::GetGenerator() const { return m_node ? m_node->GetGenerator() : nullptr; }

WNxPlwnGeomPath Base::GetGeomPath() const {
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
  return m_item ? GetDisplayListNetTransform(m_item).value_or(OgmMatrix3d()) : OgmMatrix3d();
}

OgmMatrix3d Base::ItemTo(KQxSpace space) const {
  const OgmMatrix3d toNode = GetPlwnTransformMatrix();
  return space == KQxSpace::kLocal ? toNode : NetXform() * toNode;
}

uint32_t Base::HashKey() const {
  const auto* const proxy = GetPlwnModelProxy();
  if (!proxy) return 0;
  return static_cast<uint32_t>(typeid(*this).hash_code() ^ reinterpret_cast<uintptr_t>(proxy));
}

bool Base::IsEqual(const ZPxSelection& other) const {
  const auto* const entity = SelectionCast<KQxPlwnEntityNodeSelectionBase>(&other);
  if (!entity || !m_item || !entity->m_item || !GJxSelection::IsEqual(other)) return false;
  const auto* const mine = GetPlwnModelProxy();
  const auto* const theirs = entity->GetPlwnModelProxy();
  if (mine && theirs) return mine->GetHandle() == theirs->GetHandle();
  return !mine && !theirs && m_item == entity->m_item;
}

BBox Base::BoundingBox() const {
  BBox box;
  if (m_item) box.Extend(m_item->BoundingBox());
  // The item's box is in its own coordinates, which those of a block reference above it move.
  GJxDataUtil::BBoxTransformBy(box, ItemTo(KQxSpace::kWorld));
  return box;
}

std::unique_ptr<OgmEntity3d> Base::MakeOgmEntity(KQxSpace space) const {
  auto entity = m_item ? MakeOgmEntityFromDisplayListItem(m_item, ESpace::kComponent) : nullptr;
  if (entity && space == KQxSpace::kWorld) entity->transformBy(NetXform());
  return entity;
}

std::unique_ptr<OgmCurve3d> Base::MakeCurve(ECurveSubType, KQxCurveExtent extent, KQxSpace space) const {
  auto curve = m_item ? MakeOgmCurveFromDisplayListItem(
                            m_item, extent == KQxCurveExtent::kFull ? EExtent::kUnbounded : EExtent::kBounded,
                            ESpace::kComponent)
                      : nullptr;
  if (curve && space == KQxSpace::kWorld) curve->transformBy(NetXform());
  return curve;
}

void Base::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  // The entity as it is shown, in the coordinates of the node.
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  const auto entity = MakeOgmEntity(KQxSpace::kLocal);
  if (const auto* const curve = entity ? entity->as<OgmCurve3d>() : nullptr) {
    context.GetDrawTarget().SetLineStyle(KQxHighlightUtil::SelectLineStyle());
    context.GetDrawTarget().DrawCurve(*curve);
  } else if (const auto* const point = entity ? entity->as<OgmPosition3d>() : nullptr) {
    KQxHighlightUtil::DrawPointHighlight(*this, context, point->point3d());
  }
}

// Whole entities.

NZxPathedObject KQxPlwnEntityNodeSelection::OnTarget() const {
  const auto generator = GetGenerator();
  if (!generator || !GetItem()) return {};
  NZxPath path;
  if (!GetPath().IsEmpty()) GetPath().ConvertTo(path);
  auto object = MakeSmart<WNxNZxPlwnUnderlayGeomObject>(generator, GetGeomPath(), GetItemObjectType(GetItem()));
  object->SetGeomSubType(m_geomSubType);
  return {std::move(path), std::move(object)};
}

SmartPtr<HBxSelection> KQxPlwnEntityNodeSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto* const object = dynamic_cast<const WNxNZxPlwnUnderlayGeomObject*>(target.WNxObj());
  const auto generator = object ? object->GetGenerator() : nullptr;
  if (!generator || object->GetGeomPath().empty()) return nullptr;
  const auto node = SceneOf<KQxPlwnEntityNode>(generator);
  if (!node) return nullptr;
  GJxScenePath path(target.Path());
  path.Push(node);
  const int32_t index = object->GetDisplayItemIndexId();
  const Item item = GetDisplayListItem(generator, object->GetGeomPath(), std::max(index, 0)).item;
  if (!item || index >= 0) return nullptr;  // Segments of complex entities are not rebuilt yet.
  const List owner = FindOwningGeomDisplayList(item, true);
  if (!owner) return nullptr;
  auto selection = MakeSmart<KQxPlwnEntityNodeSelection>(node, owner, item, path, OgmPoint3d());
  selection->SetGeomSubType(object->GetGeomSubType());
  return selection;
}

void KQxPlwnEntityNodeSelection::SetTypes() {
  using enum ECurveSubType;
  if (LeafAs<GJxDisplayListPoint>(*this)) {
    StoreTypes(EMainType::kPoint, kNone, GeomEnum::kPoint3);
  } else if (LeafAs<GJxDisplayListLine>(*this)) {
    StoreTypes(EMainType::kCurve, kLine, GeomEnum::kLine3);
  } else if (LeafAs<GJxDisplayListArc>(*this)) {
    StoreTypes(EMainType::kCurve, kArcRadius, GeomEnum::kCircle3);
  } else if (LeafAs<GJxDisplayListCircle>(*this)) {
    StoreTypes(EMainType::kCurve, kCircleRadius, GeomEnum::kCircle3);
  } else if (IsEllipse(*this)) {
    StoreTypes(EMainType::kCurve, kEllipse, GeomEnum::kEllipse3);
  } else {
    StoreTypes(EMainType::kNone, kNone, static_cast<GeomEnum>(34));
  }
}

// Points.

OgmPoint3d KQxPlwnPointSelection::MakePoint(KQxSpace space) const {
  const auto point = LeafAs<GJxDisplayListPoint>(*this);
  return point ? ItemTo(space) * point->GetPoint() : OgmPoint3d::kOrigin;
}

void KQxPlwnPointSelection::SetTypes() { StoreTypes(EMainType::kPoint, GetSubType(), GeomEnum::kPoint3); }

// Curves.

KQxPlwnCurveSelection::KQxPlwnCurveSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item,
                                             const Item& cursorHit, const GJxScenePath& path,
                                             const OgmPoint3d& pickPoint)
    : KQxPlwnEntityNodeSelectionBase(node, item, cursorHit, path, pickPoint) {
  KQxPlwnCurveSelection::SetTypes();
}

GJxSelection::EClass KQxPlwnCurveSelection::Classify() const {
  const bool isCurve = LeafAs<GJxDisplayListLine>(*this) || CircularLeaf(*this) || IsEllipse(*this);
  return isCurve ? EClass::kCurve : EClass::kVector;
}

void KQxPlwnCurveSelection::SetTypes() {
  using enum ECurveSubType;
  if (LeafAs<GJxDisplayListLine>(*this)) {
    StoreTypes(EMainType::kCurve, kLine, GeomEnum::kLine3);
  } else if (LeafAs<GJxDisplayListArc>(*this)) {
    StoreTypes(EMainType::kCurve, kArc, GeomEnum::kCircle3);
  } else if (LeafAs<GJxDisplayListCircle>(*this)) {
    StoreTypes(EMainType::kCurve, kCircle, GeomEnum::kCircle3);
  } else if (IsEllipse(*this)) {
    StoreTypes(EMainType::kCurve, kEllipse, GeomEnum::kEllipse3);
  } else {
    StoreTypes(EMainType::kNone, kNone, GeomEnum::kPoint3);
  }
  SetScaleFactor(1.0);
}

OQxBODY KQxPlwnCurveSelection::MakeBody() const {
  const auto curve = MakeCurve(ECurveSubType::kLine, KQxCurveExtent::kFull, KQxSpace::kWorld);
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
  return arc ? std::make_unique<OgmCircArc3d>(*arc) : nullptr;
}

std::unique_ptr<OgmCurve3d> KQxPlwnArcRadiusSelection::MakeCurve(ECurveSubType, KQxCurveExtent, KQxSpace space) const {
  const auto arc = GetCurve();
  if (!arc) return nullptr;
  // The pick point is in the model; the arc is in the coordinates of its item. Both are compared in the latter.
  const OgmPoint3d pick = ItemTo(KQxSpace::kWorld).inverse() * ClosestPoint();
  const OgmPoint3d near = arc->closestPointTo(pick);
  const OgmPoint3d center = arc->center();
  const OgmPoint3d start = arc->isClosed() ? center + (center - near) : center;
  auto radius = std::make_unique<OgmLineSeg3d>(start, near);
  radius->transformBy(ItemTo(space));
  return radius;
}
