/*
 * Builds the tool body of a pattern by placing copies of seed shapes and uniting them. The seeds
 * are the blank itself for a pattern of the part, or else the tools that the source features'
 * templates make. For each occurrence from 2 up, the pattern's layout turns the number into a
 * transform. The rectangular, polar and triangular layouts do so through the step arithmetic,
 * which gives a signed length or angle from the original.
 */
#include "host/Kernel/Parts/WNxPattern.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxPartMessages.h"
#include "host/Modeler/oqxBuild.h"

ZOB_DEFINE(WNxPattern);
ZOB_DEFINE_TRANSIENT(WNxPatternTemplate);
ZOB_DEFINE(WNxRectangularPattern);
ZOB_DEFINE(WNxPolarPattern);
ZOB_DEFINE(WNxTriangularPattern);
ZOB_DEFINE(WNxMirrorPattern);
ZOB_DEFINE(WNxSketchDrivenPattern);

namespace {

// Sources that are not features are passed over, and the first feature decides; with none, the
// pattern joins.
WNxFeature::Operation OperationOf(const WNxNodes& sources) {
  const auto features = ZObOfKind<WNxFeature>(sources);
  const bool cuts = !features.empty() && features.front()->GetOperation() == WNxFeature::Operation::kCut;
  return cuts ? WNxFeature::Operation::kCut : WNxFeature::Operation::kJoin;
}

/// The column and the row, from 1, of an occurrence in rows of `length`.
std::pair<uint32_t, uint32_t> PlaceInGrid(uint32_t occurrence, uint32_t length) {
  // In rows of 4, occurrence 6 is at column 5 % 4 + 1 = 2 and row 5 / 4 + 1 = 2. Both arguments
  // must be at least 1, or the subtraction wraps or the division is by zero; the callers return
  // early for that.
  return {(occurrence - 1) % length + 1, (occurrence - 1) / length + 1};
}

}  // namespace

WNxPattern::WNxPattern(ZObRef<WNxFragment> fragment, const WNxNodes& sources)
    : WNxFeature(fragment, g_guid, OperationOf(sources)), m_sources(sources) {}

WNxNodes WNxPattern::GetExpandedFeatures() const {
  WNxNodes nodes = ZObOfKind<WNxNode>(m_sources);
  // Walks back from the nearest feature and inserts at the front, so the result is in the order of
  // the history.
  for (auto feature = GetPreviousOnBody(); IsPatternOfPart() && feature; feature = feature->GetPreviousOnBody()) {
    nodes.insert(nodes.begin(), feature);
  }
  return nodes;
}

void WNxPattern::SetBoundary(std::optional<BBox> boundary) {
  m_boundary = boundary;
  MarkEdited();
}

bool WNxPattern::IsInBounds(uint32_t occurrence) const {
  // Tests a single point, so a copy that passes may still reach outside the boundary.
  return !HasBoundary() || m_boundary.Get()->Contains(GetOccurrenceTransform(occurrence) * GetPlacement().origin());
}

WNxPatternTemplate::WNxPatternTemplate() : WNxFeatureTemplate(kPatternLabel.Text(), WNxPattern::g_guid) {}

HBxResult WNxPatternTemplate::MakeTool(const WNxFeature& feature, const OQxBODY& blank, OQxBODY& tool) const {
  const auto* const pattern = ZObDynamicCast<WNxPattern>(&feature);
  if (!pattern) return HBxError(kFeatureIncomplete, feature.GetBrowserLabel());
  std::vector<OQxBODY> seeds;
  if (pattern->IsPatternOfPart()) {
    if (blank) seeds.push_back(blank);
  } else {
    for (const auto& source : ZObOfKind<WNxFeature>(pattern->GetExpandedFeatures())) {
      // A suppressed source adds no seed. The first source that fails ends the whole build with
      // its error.
      if (source->IsUnsuppressed()) HBX_TRY(source->GetTemplate()->MakeTool(*source, blank, seeds.emplace_back()));
    }
  }

  OQxBODY all;
  for (uint32_t occurrence = 2; occurrence <= pattern->GetOccurrenceCount(); ++occurrence) {
    if (!pattern->IsInBounds(occurrence)) continue;
    for (OQxBODY copy : seeds) {
      HBX_TRY(oqx::transform_body(copy, pattern->GetOccurrenceTransform(occurrence)));
      // The name carries the occurrence number, which tells copies of the same seed apart.
      copy = oqx::rename_body(copy, QFxFeatureId(feature.GetNodeId(), occurrence));
      if (all) HBX_TRY(oqx::boolean(all, copy, OQxBooleanType::kUnite, copy));
      all = copy;
    }
  }
  if (!all) return HBxError(kPatternIsEmpty, feature.GetBrowserLabel());
  // Set only on success, so the caller's tool is untouched after an error.
  tool = all;
  return {};
}

double WNxPatternSteps::OffsetOf(uint32_t index) const {
  // Fitted, 5 occurrences over 100 are 25 apart. With a count of 1 the spacing is used as it is,
  // which avoids dividing by zero.
  const double usual = fitted && count > 1 ? spacing / (count - 1) : spacing;
  // Around a mid plane the even indices lie ahead of the original and the odd ones behind it.
  const uint32_t stride = midPlane ? 2 : 1;
  double offset = 0;
  // Adds up the steps back to the original. With a usual step of 10 and 15 for index 3, index 4
  // lies at 10 + 15 + 10 = 35. Around a mid plane it skips the other side: indices 1 to 5 lie at
  // 0, 10, -10, 20 and -20 if no step is irregular.
  for (int64_t at = index; at > 1; at -= stride) offset += irregular.contains(at) ? irregular.at(at) : usual;
  return midPlane && index % 2 == 1 ? -offset : offset;
}

OgmMatrix3d WNxRectangularLayout::Direction::TransformOf(uint32_t index) const {
  if (steps.count == 0) return {};
  const double offset = steps.OffsetOf(index);
  if (!path) return OgmMatrix3d::translation(vector.normal() * (flipped ? -offset : offset));
  const double start = flipped ? path->getInterval().upperBound() : path->getInterval().lowerBound();
  const double there = path->paramAtLength(start, flipped ? -offset : offset);
  const OgmMatrix3d turn = orient ? path->tangentAt(start).rotateTo(path->tangentAt(there)) : OgmMatrix3d();
  // Applied from right to left: the path's start goes to the origin, the turn happens there, and
  // the result moves to the point reached on the path.
  return OgmMatrix3d::translation(path->evalPoint(there).asVector()) * turn *
         OgmMatrix3d::translation(-path->evalPoint(start).asVector());
}

OgmMatrix3d WNxRectangularLayout::TransformOf(uint32_t occurrence) const {
  if (directions[0].steps.count == 0 || occurrence == 0) return {};
  const auto [column, row] = PlaceInGrid(occurrence, directions[0].steps.count);
  return directions[0].TransformOf(column) * directions[1].TransformOf(row);
}

OgmMatrix3d WNxPolarLayout::TransformOf(uint32_t occurrence) const {
  // In a full turn the last occurrence would fall on the first.
  WNxPatternSteps angles = steps;
  // Four occurrences over a full turn count as five here, so they lie 90 degrees apart and not
  // 120. Only the local copy changes; the pattern still has four.
  if (angles.fitted && std::abs(std::abs(angles.spacing) - kTwoPi) < OgmTol().equalVector()) ++angles.count;
  const OgmMatrix3d turn = OgmMatrix3d::rotation(angles.OffsetOf(occurrence), axis, root);
  return radiusPoint ? OgmMatrix3d::translation(turn * *radiusPoint - *radiusPoint) : turn;
}

OgmMatrix3d WNxTriangularLayout::TransformOf(uint32_t occurrence) const {
  if (alongRow.count == 0 || occurrence == 0) return {};
  const auto [column, row] = PlaceInGrid(occurrence, alongRow.count);
  // Around a mid plane rows 2 and 3 are both one away from the first, so both are shifted, while
  // rows 4 and 5 are not.
  const uint32_t rowsAway = rows.midPlane ? row / 2 : row - 1;
  const double stagger = rowsAway % 2 == 1 ? alongRow.OffsetOf(2) / 2 : 0;
  return OgmMatrix3d::translation(rowDirection.normal() * (alongRow.OffsetOf(column) + stagger) +
                                  acrossRows.normal() * rows.OffsetOf(row));
}

OgmMatrix3d WNxMirrorLayout::TransformOf(uint32_t occurrence) const {
  return occurrence == 2 ? OgmMatrix3d::mirroring(plane.pointOnPlane(), plane.normal()) : OgmMatrix3d();
}

OgmMatrix3d WNxSketchDrivenLayout::TransformOf(uint32_t occurrence) const {
  // Occurrence 1 is the base and has no entry in the places, so occurrence 2 uses the first; the
  // check keeps the index in range.
  if (occurrence < 2 || occurrence > Count()) return {};
  const Place& place = places[occurrence - 2];
  return OgmMatrix3d::translation(place.point.asVector()) * base.normal.rotateTo(place.normal) *
         OgmMatrix3d::translation(-base.point.asVector());
}
