#pragma once

#include <map>

#include "host/Geometry/OgmNurbCurve3d.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Kernel/Parts/WNxFeature.h"

/// A feature that repeats earlier features of its body, or all of the body so far. Occurrences count from 1, which is
/// the original. Hand it to `WNxPart::AddFeature` like any other.
class WNxPattern : public WNxFeature {
  ZOB_CLASS(WNxPattern, WNxFeature);

 public:
  static constexpr HBxGUID g_guid = HBxGUID::FromName("WNxPattern");

  bool IsPatternOfPart() const { return m_sources.empty(); }
  /// The features and work geometry that are repeated; for a pattern of the part, the features before it.
  WNxNodes GetExpandedFeatures() const;
  /// The shape that a pattern of the part repeats.
  OQxBODY GetSeedShape() const { return GetPreviousOnBody() ? GetPreviousOnBody()->GetResult() : OQxBODY(); }

  virtual uint32_t GetOccurrenceCount() const = 0;
  virtual OgmMatrix3d GetOccurrenceTransform(uint32_t occurrence) const = 0;

  /// With a boundary, the occurrences outside it are left out.
  bool HasBoundary() const { return m_boundary.Get().has_value(); }
  void SetBoundary(std::optional<BBox> boundary);
  /// Whether an occurrence takes the origin of the pattern's placement to a point within the boundary.
  bool IsInBounds(uint32_t occurrence) const;

 protected:
  WNxPattern() = default;
  /// Without sources it is a pattern of the part. It joins or cuts as its first feature does, and so must the others.
  WNxPattern(ZObRef<WNxFragment> fragment, const WNxNodes& sources);

 private:
  ZObVector<ZObRef<WNxNode>> m_sources;
  ZObField<std::optional<BBox>> m_boundary;
  ZOB_FIELDS(m_sources, m_boundary);
};

/// Makes the solid of a pattern: all its occurrences but the first.
class WNxPatternTemplate : public WNxFeatureTemplate {
  ZOB_CLASS(WNxPatternTemplate, WNxFeatureTemplate);

 public:
  WNxPatternTemplate();

  size_t BodyState() const override { return 0; }
  HBxResult MakeTool(const WNxFeature& feature, const OQxBODY& blank, OQxBODY& tool) const override;
};

/// Where the occurrences along one direction or one turn lie.
struct WNxPatternSteps {
  /// 0 when the pattern does not use the direction.
  uint32_t count = 0;
  /// A length or an angle: from each occurrence to the next or, when fitted, from the first to the last.
  double spacing = 0;
  bool fitted = false;
  /// The occurrences lie on either side of the original.
  bool midPlane = false;
  /// By index, the step up to that occurrence, where it is not the usual one.
  std::map<uint32_t, double> irregular;
  ZOB_FIELDS(count, spacing, fitted, midPlane, irregular);

  /// How far the occurrence with this index, from 1, lies from the original.
  double OffsetOf(uint32_t index) const;
};

struct WNxRectangularLayout {
  struct Direction {
    WNxPatternSteps steps;
    OgmVector3d vector;
    /// If there is one, the occurrences follow it from its start, in place of the vector.
    std::optional<OgmNurbCurve3d> path;
    bool flipped = false;
    /// Whether they turn with the path.
    bool orient = false;
    ZOB_FIELDS(steps, vector, path, flipped, orient);

    OgmMatrix3d TransformOf(uint32_t index) const;
  };

  /// The first runs fastest.
  std::array<Direction, 2> directions;
  ZOB_FIELDS(directions);

  uint32_t Count() const { return directions[0].steps.count * std::max(directions[1].steps.count, 1u); }
  /// The identity when the first direction has no count.
  OgmMatrix3d TransformOf(uint32_t occurrence) const;
};

struct WNxPolarLayout {
  WNxPatternSteps steps;
  OgmPoint3d root;
  OgmVector3d axis = OgmVector3d::kZAxis;
  /// With one, the occurrences move as this point does, and do not turn.
  std::optional<OgmPoint3d> radiusPoint;
  ZOB_FIELDS(steps, root, axis, radiusPoint);

  uint32_t Count() const { return steps.count; }
  OgmMatrix3d TransformOf(uint32_t occurrence) const;
};

/// Rows of which every other one is shifted by half a step.
struct WNxTriangularLayout {
  WNxPatternSteps alongRow;
  OgmVector3d rowDirection = OgmVector3d::kXAxis;
  WNxPatternSteps rows;
  OgmVector3d acrossRows = OgmVector3d::kYAxis;
  ZOB_FIELDS(alongRow, rowDirection, rows, acrossRows);

  uint32_t Count() const { return alongRow.count * std::max(rows.count, 1u); }
  OgmMatrix3d TransformOf(uint32_t occurrence) const;
};

struct WNxMirrorLayout {
  OgmPlane plane;
  ZOB_FIELDS(plane);

  uint32_t Count() const { return 2; }
  OgmMatrix3d TransformOf(uint32_t occurrence) const;
};

/// An occurrence at each of some points, turned from the base's normal to the point's.
struct WNxSketchDrivenLayout {
  struct Place {
    OgmPoint3d point;
    OgmVector3d normal = OgmVector3d::kZAxis;
    ZOB_FIELDS(point, normal);
  };

  Place base;
  std::vector<Place> places;
  ZOB_FIELDS(base, places);

  uint32_t Count() const { return places.size() + 1; }
  OgmMatrix3d TransformOf(uint32_t occurrence) const;
};

/// Holds the layout of a class of pattern.
template <class LayoutType>
class WNxPatternOf : public WNxPattern {
 public:
  using Layout = LayoutType;

  WNxPatternOf() = default;
  WNxPatternOf(ZObRef<WNxFragment> fragment, const WNxNodes& sources, Layout layout)
      : WNxPattern(fragment, sources), m_layout(std::move(layout)) {}

  const Layout& GetLayout() const { return m_layout; }
  void SetLayout(Layout layout) {
    m_layout = std::move(layout);
    MarkEdited();
  }

  uint32_t GetOccurrenceCount() const final { return m_layout->Count(); }
  OgmMatrix3d GetOccurrenceTransform(uint32_t occurrence) const final { return m_layout->TransformOf(occurrence); }

 protected:
  ZObField<Layout> m_layout;
};

class WNxRectangularPattern : public WNxPatternOf<WNxRectangularLayout> {
  ZOB_CLASS(WNxRectangularPattern, WNxPattern);
  ZOB_FIELDS(m_layout);

 public:
  using WNxPatternOf::WNxPatternOf;
};

class WNxPolarPattern : public WNxPatternOf<WNxPolarLayout> {
  ZOB_CLASS(WNxPolarPattern, WNxPattern);
  ZOB_FIELDS(m_layout);

 public:
  using WNxPatternOf::WNxPatternOf;
};

class WNxTriangularPattern : public WNxPatternOf<WNxTriangularLayout> {
  ZOB_CLASS(WNxTriangularPattern, WNxPattern);
  ZOB_FIELDS(m_layout);

 public:
  using WNxPatternOf::WNxPatternOf;
};

class WNxMirrorPattern : public WNxPatternOf<WNxMirrorLayout> {
  ZOB_CLASS(WNxMirrorPattern, WNxPattern);
  ZOB_FIELDS(m_layout);

 public:
  using WNxPatternOf::WNxPatternOf;
};

class WNxSketchDrivenPattern : public WNxPatternOf<WNxSketchDrivenLayout> {
  ZOB_CLASS(WNxSketchDrivenPattern, WNxPattern);
  ZOB_FIELDS(m_layout);

 public:
  using WNxPatternOf::WNxPatternOf;
};
