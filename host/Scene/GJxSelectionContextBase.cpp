/*
 * Picks by drawing: `Pick` sends a `Visitor` through the scene, which has each seen and selectable
 * occurrence draw itself onto a `Target` that makes no picture but measures primitives against the
 * ray. `Begin` must come before an occurrence draws, since `Offer` copies the path and node set
 * there into the hits. Hits gather over the whole walk, and `TakeHits` finally sorts them and
 * hands them over.
 */
#include "host/Scene/GJxSelectionContextBase.h"

#include <limits>
#include <tuple>

#include "host/Scene/DisplayLists/GJxDisplayListItem.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Scene/GJxSceneVisitor.h"
#include "host/Utility/HBxScope.h"

namespace {

using Ray = HWxWorldCamera::Ray;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Clips the ray against the three pairs of planes of the widened box and asks whether a stretch is
// left. From the origin along x, a box from 2 to 5 with margin 1 gives enter 1 and leave 6. A box
// from -5 to -2 gives leave -1 while enter stays 0, so what lies behind the origin misses. The
// direction need not be of unit length.
bool RayMeetsBox(const Ray& ray, const BBox& box, double margin) {
  if (box.IsEmpty()) return false;
  double enter = 0, leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const double low = box.min[axis] - margin - ray.origin[axis], high = box.max[axis] + margin - ray.origin[axis];
    if (ray.direction[axis] == 0) {
      // Parallel to these planes there is nothing to divide by: the origin either lies between
      // them or the box is missed.
      if (low > 0 || high < 0) return false;
      continue;
    }
    const double first = low / ray.direction[axis], second = high / ray.direction[axis];
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
  }
  return enter <= leave;
}

// Finds the point of the segment that passes closest to the line of the ray, using only the part
// of the segment that runs across the ray. For a ray from the origin along z and a segment from
// (-1, 2, 0) to (3, 2, 8), that part is (4, 0, 0), the fraction is 4 / 16, and the point is (0, 2,
// 2).
OgmPoint3d NearestOnSegment(const Ray& ray, const OgmPoint3d& start, const OgmPoint3d& end) {
  const OgmVector3d across = (end - start).orthoProject(ray.direction);
  // Of a segment seen end on, it is the near end that is seen.
  if (across.isZeroLength()) return (end - start).dotProduct(ray.direction) < 0 ? end : start;
  return start + (end - start) * std::clamp((ray.origin - start).dotProduct(across) / across.lengthSqrd(), 0.0, 1.0);
}

std::optional<OgmPoint3d> PierceTriangle(const Ray& ray, const OgmPoint3d& a, const OgmPoint3d& b,
                                         const OgmPoint3d& c) {
  // A ray along the edge between two triangles must not slip through.
  constexpr double kSlack = 1e-9;
  const OgmVector3d ab = b - a, ac = c - a, toOrigin = ray.origin - a;
  const OgmVector3d normalOfAc = ray.direction.crossProduct(ac);
  const double volume = ab.dotProduct(normalOfAc);
  // The volume vanishes when the ray runs within the triangle's plane or the triangle has no area.
  // Squaring drops the sign, so both sides of a face count, and the edge lengths make the limit
  // independent of the model's size.
  if (volume * volume <= kSlack * kSlack * ab.lengthSqrd() * ac.lengthSqrd()) return std::nullopt;
  const double u = toOrigin.dotProduct(normalOfAc) / volume;
  const double v = ray.direction.dotProduct(toOrigin.crossProduct(ab)) / volume;
  // These are the weights of `b` and `c`. Where along the ray the point lies is not checked here;
  // `Offer` drops what is behind the origin.
  if (u < -kSlack || v < -kSlack || u + v > 1 + kSlack) return std::nullopt;
  return a + ab * u + ac * v;
}

}  // namespace

class GJxSelectionContextBase::Target : public HWxDrawTarget {
 public:
  /// Looks along the ray, at a scale where `tolerance` is the usual aperture.
  Target(const Ray& ray, double tolerance) : m_ray{ray.origin, ray.direction.normal()}, m_tolerance(tolerance) {
    // Sizes the window so that the usual aperture in pixels spans `tolerance`: with a tolerance of
    // 0.5 and a viewport 800 high it is 100 units, and 4 pixels cover 0.5.
    const double window = tolerance / kDefaultAperture * GetViewport().height;
    GetDirectCamera().SetPositionTargetUpVector(ray.origin, ray.origin + m_ray.direction, ray.direction.perpVector());
    GetDirectCamera().SetNominalFieldOfView(window, window);
  }

  Target(const HWxDrawTarget& view, double x, double y, double aperture) : m_ray(view.GetRay(x, y)) {
    SetViewport(view.GetViewport());
    SetCamera(view.GetDirectCamera());
    const HWxWorldCamera& camera = GetDirectCamera();
    const double eyeDistance = camera.GetPosition().distanceTo(m_ray.origin);
    m_tolerance = DeviceToModel(aperture, eyeDistance);
    // The tolerance grows in proportion to the distance from the eye. If it is 0.1 where the ray
    // starts, 2 from the eye, it widens by 0.05 per unit and is 0.6 after another 10.
    if (camera.IsPerspective()) m_widening = m_tolerance / eyeDistance;
  }

  GJxGraphicsContext& Graphics() { return m_graphics; }
  const Ray& GetPickRay() const { return m_ray; }
  double ToleranceAt(double distance) const { return m_tolerance + m_widening * distance; }

  /// A test of boxes in the coordinates that `toWorld` places.
  auto BoxTest(const OgmMatrix3d& toWorld) const {
    // Taking the ray into local coordinates once is cheaper than moving every box out. The base
    // tolerance is a length and must be scaled, whereas the widening is a ratio and applies to
    // local distances as it is. `farthest` overestimates on purpose, so that no box is refused too
    // early.
    const OgmMatrix3d toLocal = toWorld.inverse();
    const double scale = toLocal.scale();
    return [this, scale, ray = Ray{toLocal * m_ray.origin, toLocal * m_ray.direction}](const BBox& box) {
      const double farthest = m_widening == 0 ? 0 : ray.origin.distanceTo(box.Center()) + box.Diagonal().length();
      return RayMeetsBox(ray, box, m_tolerance * scale + m_widening * farthest);
    };
  }

  bool MayShow(const BBox& box) const override {
    const BBox inWorld = box.Transformed(GetModelingMatrix());
    return RayMeetsBox(m_ray, inWorld,
                       ToleranceAt(m_ray.origin.distanceTo(inWorld.Center()) + inWorld.Diagonal().length()));
  }

  /// What is drawn from here on belongs to this occurrence.
  void Begin(const GJxScenePath& path, GJxSceneNode& node) {
    m_path = &path;
    m_node = &node;
    // Marks where this occurrence's hits begin, so that `Offer` does not merge its first hit into
    // the last one of another node when both have a null item.
    m_firstHitOfNode = m_hits.size();
  }

  void Draw(const HWxPrimitive& primitive) override {
    const auto* const selectable = m_graphics.GetPrimAttrCtx().Current<GJxSelectablePrimAttr>();
    if (selectable && !selectable->IsSelectable()) return;
    const auto at = [&](size_t index) { return GetModelingMatrix() * primitive.points[index]; };
    if (primitive.kind == HWxPrimitive::kMarkers) {
      for (size_t i = 0; i < primitive.VertexCount(); ++i) Offer(GJxPickHit::kPoint, at(primitive.PointIndex(i)));
    }
    if (primitive.kind == HWxPrimitive::kText) {
      const OgmPoint3d &left = primitive.points[0], &right = primitive.points[1];
      // Text is picked as a rectangle standing on its baseline. From (0, 0, 0) to (4, 0, 0) with
      // size 1, `up` is (0, 1, 0).
      const OgmVector3d up = OgmVector3d::kZAxis.crossProduct(right - left).normal() * primitive.size;
      return DrawTriFan(std::array{left, right, right + up, left + up});
    }
    primitive.ForEachSegment(
        [&](size_t a, size_t b) { Offer(GJxPickHit::kLine, NearestOnSegment(m_ray, at(a), at(b))); });
    primitive.ForEachTriangle([&](size_t a, size_t b, size_t c) {
      if (const auto point = PierceTriangle(m_ray, at(a), at(b), at(c))) Offer(GJxPickHit::kFace, *point);
    });
  }

  std::vector<GJxPickHit> TakeHits() {
    // The wall is the nearest opaque face that is not an overlay; without one it stays infinite
    // and nothing counts as hidden.
    double wall = kInfinity;
    for (const GJxPickHit& hit : m_hits) {
      if (hit.hides && !hit.isOverlay) wall = std::min(wall, hit.distance);
    }
    // An edge beside the ray lies deeper than the face under it by as much as that face slopes.
    constexpr double kSteepestSlope = 3;
    // With a tolerance of 0.1 and a wall at 10, an edge at 10.2 is still within the allowance of
    // 0.3, but one at 10.5 is hidden. Hidden hits all take the same kind, which leaves distance
    // alone to order them. Among the others a miss costs six times its size: a line at 10 missed
    // by 0.1 sorts as 10.6, behind one at 10.5 that is met exactly.
    std::ranges::stable_sort(m_hits, {}, [&](const GJxPickHit& hit) {
      const double allowance = hit.kind == GJxPickHit::kFace ? 0 : kSteepestSlope * ToleranceAt(hit.distance);
      const bool isHidden = !hit.isOverlay && hit.distance > wall + allowance;
      const bool isNearMiss = !isHidden && hit.kind != GJxPickHit::kFace;
      return std::tuple(!hit.isOverlay, isHidden, isHidden ? GJxPickHit::kFace : hit.kind,
                        hit.distance + (isNearMiss ? 2 * kSteepestSlope * hit.miss : 0));
    });
    return std::exchange(m_hits, {});
  }

 private:
  void Offer(GJxPickHit::EKind kind, const OgmPoint3d& point) {
    const double distance = (point - m_ray.origin).dotProduct(m_ray.direction);
    const double miss = kind == GJxPickHit::kFace ? 0 : point.distanceTo(m_ray.origin + m_ray.direction * distance);
    // Slicing is tested on the point met, so a primitive that is partly cut away can still be
    // picked where it remains.
    if (distance < 0 || miss > ToleranceAt(distance) || State().slicing.Removes(point)) return;

    const bool isOverlay = !State().depthTest || State().depthRange.back <= kOverlayDepthRange.back;
    const bool hides = kind == GJxPickHit::kFace && GetColor().alpha >= 1;
    GJxPickHit hit{*m_path,   m_node, m_graphics.GetPrimAttrCtx().CurrentItem(), kind, point, distance, miss,
                   isOverlay, hides};
    // An item is drawn in one go, so an earlier hit of it is the last one.
    if (m_hits.size() == m_firstHitOfNode || m_hits.back().item != hit.item) return m_hits.push_back(std::move(hit));
    // Lower is better: within one item a point beats a line and a line beats a face, then the
    // smaller miss wins, then the nearer hit. On a tie the earlier hit stays.
    const auto rank = [](const GJxPickHit& h) { return std::tuple(h.kind, h.miss, h.distance); };
    if (rank(hit) < rank(m_hits.back())) m_hits.back() = std::move(hit);
  }

  GJxGraphicsContext m_graphics{*this};
  Ray m_ray;
  double m_tolerance = 0;
  double m_widening = 0;
  const GJxScenePath* m_path = nullptr;
  GJxSceneNode* m_node = nullptr;
  std::vector<GJxPickHit> m_hits;
  size_t m_firstHitOfNode = 0;
};

class GJxSelectionContextBase::Visitor : public GJxSceneVisitor {
 public:
  explicit Visitor(GJxSelectionContextBase& pick) : GJxSceneVisitor(pick), m_pick(pick), m_target(*pick.m_target) {}

  void Visit(GJxSceneNode& node) override {
    // Failing this test skips only the node itself; the walk still goes below it, where each
    // occurrence is asked anew.
    if (m_pick.IsVisible() && m_pick.IsSelectable()) {
      const HWxStateScope scope(m_target);
      GJxSceneNode& shown = m_pick.ShownNode();
      m_pick.ApplyToDrawTarget();
      m_target.Begin(m_pick.Path(), shown);
      shown.Select(m_pick);
    }

    // The extents of nodes know nothing of occurrences that an attribute has moved.
    const HBxScopedValue moved(m_belowMove, m_belowMove || node.FindAttribute<GJxSceneTransformAttr>());
    const auto* const group = ZObDynamicCast<GJxGroupNode>(&node);
    // Only a group whose boxes can be relied on may leave out children by them. Below a moved
    // occurrence each child is visited, or things drawn away from their stored extents would be
    // missed.
    if (!group || m_belowMove) return VisitChildren(node);
    group->ForEachChildWhere(m_target.BoxTest(m_pick.CurrentMatrix()), [this](auto& child) { child.Accept(*this); });
  }

 private:
  GJxSelectionContextBase& m_pick;
  Target& m_target;
  bool m_belowMove = false;
};

// The base is initialised before the member, so `target` still holds its object when `Graphics` is
// called, and moving the pointer afterwards leaves that object where it is.
GJxSelectionContextBase::GJxSelectionContextBase(std::unique_ptr<Target> target)
    : GJxRenderContext(target->Graphics()), m_target(std::move(target)) {}

GJxSelectionContextBase::GJxSelectionContextBase(const Ray& ray, double tolerance)
    : GJxSelectionContextBase(std::make_unique<Target>(ray, tolerance)) {}

GJxSelectionContextBase::GJxSelectionContextBase(const HWxDrawTarget& view, double x, double y, double aperture)
    : GJxSelectionContextBase(std::make_unique<Target>(view, x, y, aperture)) {}

GJxSelectionContextBase::~GJxSelectionContextBase() = default;

const OgmPoint3d& GJxSelectionContextBase::GetPickPoint() const { return m_target->GetPickRay().origin; }

const OgmVector3d& GJxSelectionContextBase::GetViewDirection() const { return m_target->GetPickRay().direction; }

double GJxSelectionContextBase::GetSelectionTol() const { return m_target->ToleranceAt(0); }

std::vector<GJxPickHit> GJxSelectionContextBase::Pick(GJxSceneNode& root) {
  Visitor visitor(*this);
  root.Accept(visitor);
  return m_target->TakeHits();
}
