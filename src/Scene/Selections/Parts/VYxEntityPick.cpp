/*
 * Builds the picks that selections on a body are made from, starting from a body, a hit under the
 * cursor or a stored target. FromHit, FromTarget and OnBody go through OnBodyNode, which fills in
 * the document and the key of the node. Detached bypasses it and leaves the document null, which
 * is what IsDetached tests. The With methods change a copy and leave the pick they are called on
 * as it was, so they can be chained.
 */
#include "src/Scene/Selections/Parts/VYxEntityPick.h"

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Foundation/Selection/OQxNZxObject.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSelectionContextBase.h"

namespace {

// A null node comes back as null, so the result of a failed lookup or cast can be passed straight
// in.
ZObRef<VYxBodyNode> SurrogateOrSelf(const ZObRef<VYxBodyNode>& node) {
  return node && node->HasSurrogateNode() ? node->GetSurrogateNode() : node;
}

// FromTarget needs both nodes: `own` completes the path, while `shown` is asked for the entity and
// becomes the node of the pick.
struct BodyPlace {
  /// The node in the component, and the one that is shown for it.
  ZObRef<VYxBodyNode> own;
  ZObRef<VYxBodyNode> shown;
};

/// The bodies at the end of `path`. Seen from another document than their own, they are as its features have cut them.
std::vector<BodyPlace> BodiesAt(const GJxScenePath& path, const ZObDatabase* database) {
  std::vector<BodyPlace> places;
  const auto component = path.FindLast<KQxComponentNode>();
  for (const auto& own : component ? component->GetBodyNodes() : ZObRefVect<VYxBodyNode>()) {
    ZObRef<GJxSceneNode> shown = own;
    if (ZOb::DatabaseOf(own) != database) shown = &GJxSceneContext(nullptr, path + own).ShownNode();
    // A shown node that is not a body node casts to null, and its body is then left out.
    if (const auto body = SurrogateOrSelf(ZObRef<VYxBodyNode>::DynamicCast(shown))) places.push_back({own, body});
  }
  return places;
}

/// The body that holds the entity or, once the entity's own has changed, the one that holds its successor.
std::optional<BodyPlace> FindHolder(const std::vector<BodyPlace>& places, const OQxDualCurrency& entity) {
  std::optional<BodyPlace> holder;
  for (const BodyPlace& place : places) {
    const OQxENTITY found = place.shown->Activate(entity);
    // The first body that knows the entity is taken for now, and a later one replaces it only if
    // it holds the very entity that was stored. If body A yields a successor and body B the entity
    // itself, B wins in either order.
    if (found && (!holder || found == entity.Entity())) holder = place;
  }
  return holder;
}

}  // namespace

VYxEntityPick VYxEntityPick::OnBodyNode(const ZObRef<VYxBodyNode>& bodyNode, const OQxDualCurrency& entity,
                                        const GJxScenePath& path, const OgmPoint3d& point) {
  VYxEntityPick pick{.bodyNode = bodyNode, .entity = entity, .path = path, .point = point};
  // Without a node the document stays null, so the pick counts as detached.
  if (!bodyNode) return pick;
  // A surrogate may lie in another document than the body that it shows.
  pick.document = bodyNode->GetBody() ? ZPxSceneDoc::Of(bodyNode->GetBody()) : ZPxSceneDoc::Of(bodyNode);
  pick.bodyKey = bodyNode->GetNodeId();
  return pick;
}

VYxEntityPick VYxEntityPick::OnBody(const ZObRef<WNxBody>& body, const OQxDualCurrency& entity,
                                    const GJxScenePath& path, const OgmPoint3d& point) {
  VYxEntityPick pick = OnBodyNode(SurrogateOrSelf(SceneOf<VYxBodyNode>(body)), entity, path, point);
  // Set again from the body itself, because OnBodyNode leaves the document null when it gets no
  // node.
  pick.document = ZPxSceneDoc::Of(body);
  return pick;
}

VYxEntityPick VYxEntityPick::OnBody(const ZObRef<WNxBody>& body, const GJxBodyDLEntity& item, const GJxScenePath& path,
                                    const OgmPoint3d& point) {
  return OnBody(body, item.GetEntity(), path, point);
}

std::optional<VYxEntityPick> VYxEntityPick::FromHit(const GJxPickHit& hit, const HWxWorldCamera::Ray& ray) {
  const auto bodyNode = ZObRef<VYxBodyNode>::DynamicCast(hit.node);
  const auto item = ZObRef<GJxBodyDLEntity>::DynamicCast(hit.item);
  if (!bodyNode || !item) return std::nullopt;
  // The hit point is moved from world space into that of the body, while the ray stays in world
  // coordinates. With a path that shifts by (10, 0, 0), a hit at (12, 0, 0) is kept as (2, 0, 0).
  return OnBodyNode(bodyNode, item->GetEntity(), hit.path, hit.path.NetXform().inverse() * hit.point)
      .WithRay(ray.origin, ray.direction);
}

VYxEntityPick VYxEntityPick::Detached(const OQxDualCurrency& entity, OQxGeometryType geomType, const OgmPoint3d& point,
                                      const BBox& box) {
  return {.entity = entity, .geomType = geomType, .point = point, .box = box};
}

std::optional<VYxEntityPick> VYxEntityPick::FromTarget(const NZxPathedObject& target) {
  GJxScenePath path(target.Path());
  if (!target.OQxObj() || path.IsEmpty()) return std::nullopt;

  const OQxDualCurrency& stored = target.OQxObj()->DualCurrency().Currency();
  const auto holder = FindHolder(BodiesAt(path, target.Database()), stored);
  if (!holder) return std::nullopt;
  // A path that stops at the part does not yet say which body is meant. The component's own node
  // is added, not the shown one, which may be a surrogate.
  if (path.Top().IsExactly<VYxPartNode>()) path.Push(holder->own);
  return OnBodyNode(holder->shown, holder->shown->Activate(stored), path);
}

VYxEntityPick VYxEntityPick::WithEntity(const OQxDualCurrency& newEntity) const {
  // The box and the geometric type describe the old entity, so both are cleared; the point, the
  // path and the ray are kept.
  VYxEntityPick pick = WithBox({});
  pick.entity = newEntity;
  pick.geomType = OQxGeometryType::kUnknown;
  return pick;
}

VYxEntityPick VYxEntityPick::WithPoint(const OgmPoint3d& newPoint) const {
  VYxEntityPick pick = *this;
  pick.point = newPoint;
  return pick;
}

VYxEntityPick VYxEntityPick::WithBox(const BBox& newBox) const {
  VYxEntityPick pick = *this;
  pick.box = newBox;
  return pick;
}

VYxEntityPick VYxEntityPick::WithRay(const OgmPoint3d& origin, const OgmVector3d& direction) const {
  VYxEntityPick pick = *this;
  pick.rayOrigin = origin;
  pick.rayDirection = direction;
  return pick;
}
