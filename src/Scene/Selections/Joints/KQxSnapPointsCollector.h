#pragma once

#include <span>

#include "host/Kernel/Selection/WNxNZxJointOriginObject.h"

class GJxSelection;
class KQxGeometrySelection;
class KQxOriginSelectionInterface;
class OgmEntity3d;
struct OQxAxis;

/// The points of a selection that an origin can jump to, in the selection's own space. They are worked out when they
/// are first asked for. A selection that is on neither a face nor an edge snaps to its `AllocOgmRep`.
class KQxSnapPointsCollector {
 public:
  /// Both are the selection that comes to own the collector.
  KQxSnapPointsCollector(KQxGeometrySelection& owner, const KQxOriginSelectionInterface& origin)
      : m_owner(owner), m_origin(origin) {}
  KQxSnapPointsCollector(const KQxSnapPointsCollector&) = delete;
  virtual ~KQxSnapPointsCollector() = default;

  /// Does nothing once points have been found, and so only then leaves any out.
  void Collect(std::span<const OgmPoint3d> excluded = {});

  /// No two are equal.
  const std::vector<OgmPoint3d>& SnapPoints();
  std::optional<OgmPoint3d> Center();

  /// What of a face a snap point comes from; null or `kNone` when it comes from no such thing.
  OQxEDGE EdgeAtPoint(const OgmPoint3d& point) { return SourceAt(m_edgePoints, point); }
  OQxLOOP LoopAtPoint(const OgmPoint3d& point) { return SourceAt(m_slotPoints, point); }
  KQxOrigin::EPointSubType PointSubTypeAt(const OgmPoint3d& point) { return SourceAt(m_typedPoints, point); }
  /// Of a face; null when it has none.
  OQxEDGE FirstCircularEdge();

 protected:
  virtual void CollectFacePoints(const OQxFACE& face, OQxGeometryType type);
  void CollectBoundaryPoints(const OQxFACE& face);

 private:
  template <class Source>
  using SourcedPoints = std::vector<std::pair<OgmPoint3d, Source>>;

  template <class Source>
  Source SourceAt(const SourcedPoints<Source>& points, const OgmPoint3d& point) {
    Collect();
    const auto found = std::ranges::find_if(points, [&](const auto& entry) { return IsSame(entry.first, point); });
    return found == points.end() ? Source() : found->second;
  }
  bool IsSame(const OgmPoint3d& a, const OgmPoint3d& b) const;

  void CollectOwnerPoints();
  void CollectEdgePoints(const OQxEDGE& edge);
  void CollectGeometryPoints(const OgmEntity3d* geometry);
  void CollectPlaneCenter(const OQxFACE& face);
  bool CollectConePoints(const OQxFACE& face);
  void GiveOwnerAxisOf(const OQxFACE& face);

  void AddSnapPoint(const OgmPoint3d& point);
  void AddCenter(const OgmPoint3d& center, KQxOrigin::EPointSubType type = KQxOrigin::kNone);

  KQxGeometrySelection& m_owner;
  const KQxOriginSelectionInterface& m_origin;
  bool m_collected = false;
  std::optional<OgmPoint3d> m_center;
  std::vector<OgmPoint3d> m_snapPoints;
  SourcedPoints<KQxOrigin::EPointSubType> m_typedPoints;
  SourcedPoints<OQxEDGE> m_edgePoints;
  SourcedPoints<OQxLOOP> m_slotPoints;
};

/// For direct edits, which also snap to the boundary of a free-form face.
class KQxDirectSnapPointsCollector : public KQxSnapPointsCollector {
 public:
  using KQxSnapPointsCollector::KQxSnapPointsCollector;

 protected:
  void CollectFacePoints(const OQxFACE& face, OQxGeometryType type) override;
};

/// Finds the candidate that is nearest to a point. Of two equally near, that is the first.
class KQxOriginInferenceUtil {
 public:
  struct Snap {
    size_t index;
    double distance;
  };

  /// Only among those nearer than 6 cm.
  static std::optional<Snap> SnapAs3DDistance(const OgmPoint3d& point, std::span<const OgmPoint3d> candidates);
  /// In pixels of the active view, for points in the space of `selection`. Nothing without a view.
  static std::optional<Snap> SnapAs2DDistance(const OgmPoint3d& point, std::span<const OgmPoint3d> candidates,
                                              const GJxSelection& selection);
};
