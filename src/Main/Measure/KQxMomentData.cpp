/*
 * Computes the area properties, perimeter and centroid of the selected profiles and formats them
 * in primary or dual units. Compute turns each loop set into sheet faces, measures them together
 * in the frame of the first sketch found, and stores plain numbers. The text functions only read
 * those numbers, so Compute must run again after loop sets are added, changed or removed.
 */
#include "src/Main/Measure/KQxMomentData.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxProfile.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"

namespace {

const KVxCurveAreaSelection* ProfileOf(const KQxMomentLoopSet& loopSet) {
  const auto& set = loopSet.GetSelectionSet();
  if (!set || set->IsEmpty()) return nullptr;
  return SelectionCast<KVxCurveAreaSelection>(set->GetSelections().front());
}

// No value, as for kNone, makes FormatValue return empty text.
std::optional<WNxUnitSimple> UnitOf(KQxMomentData::EDualUnit unit) {
  using enum KQxMomentData::EDualUnit;
  switch (unit) {
    case kInch:
      return WNxUnitInch();
    case kFoot:
      return WNxUnitFoot();
    case kCentimeter:
      return WNxUnitMeter(0.01);
    case kMillimeter:
      return WNxUnitMeter(0.001);
    case kMeter:
      return WNxUnitMeter();
    case kMicron:
      return WNxUnitMicron();
    default:
      return std::nullopt;
  }
}

}  // namespace

// The manager is held by a plain pointer and must outlive this object.
KQxMomentLoopSet::~KQxMomentLoopSet() {
  if (m_manager && m_selections) m_manager->RemoveSelectionSet(kSelectionSetName, m_selections);
}

double KQxMomentData::GetAccuracy(int level) {
  constexpr std::array kAccuracies{0.1, 0.01, 0.001, 0.0001};
  // Clamping as int keeps a negative level negative, so -1 gives 0.1 and 7 gives 0.0001.
  return kAccuracies[std::clamp<int>(level, 0, kAccuracies.size() - 1)];
}

void KQxMomentData::RemoveLoopSet(size_t index) {
  // Erasing destroys the loop set, which also leaves the manager. Pointers to it from AddLoopSet
  // or GetLoopSet dangle, and later sets move down one index.
  if (index < m_loopSets.size()) m_loopSets.erase(m_loopSets.begin() + index);
}

// Goes from the back, so the sets leave the manager in the reverse of the order they were added
// in.
void KQxMomentData::ClearLoopSets() {
  while (!m_loopSets.empty()) m_loopSets.pop_back();
}

void KQxMomentData::Compute() {
  OQxScratchPartition& scratch = OQxScratchPartition::GetScratchPartition();
  const OQxSetActivePartition active(scratch);
  // Drops every body built below on any way out. It is declared after the active partition, so it
  // runs first, while the scratch partition is still active.
  const HBxScopeExit rollBack([&, mark = scratch.MarkState()] { scratch.AbortTo(mark); });

  const OgmMatrix3d frame = FindSketchTransform();
  const std::vector<OQxFACE> faces = CollectProfileFaces();
  const auto region = faces.empty() ? std::nullopt : oqx::planar_faces_properties(faces, frame);
  m_region = region.value_or(OQxRegionProperties());
  m_perimeter = ComputePerimeter(faces);
  // The centroid comes in model space. If the sketch origin lies at (10, 0, 0) without rotation, a
  // centroid at (12, 3, 0) becomes (2, 3).
  const OgmPoint3d inSketch = region ? frame.inverse() * region->centroid : OgmPoint3d();
  m_projectedCentroid = {inSketch.x, inSketch.y};
}

OgmMatrix3d KQxMomentData::FindSketchTransform() const {
  for (const auto& loopSet : m_loopSets) {
    const auto* const profile = ProfileOf(*loopSet);
    if (const auto sketch = profile ? profile->GetOwningSketch() : nullptr) return sketch->GetMatrix();
  }
  return {};
}

std::vector<OQxFACE> KQxMomentData::CollectProfileFaces() const {
  std::vector<OQxFACE> faces;
  for (const auto& loopSet : m_loopSets) {
    const auto* const profile = ProfileOf(*loopSet);
    OQxBODY region;
    // A loop set without a usable profile is skipped, and the others still count.
    if (!profile || !profile->GetLoop() ||
        WNxProfileUtil::MakeSheetFromProfileLoop(profile->GetLoop(), region).Failed())
      continue;
    std::ranges::copy(oqx::get_all_faces(region), std::back_inserter(faces));
  }
  return faces;
}

// Unites the sheets first, so that edges shared by neighbouring regions drop out. Two unit squares
// side by side give 6, not 8. If a union fails the result is 0, not a partial sum.
double KQxMomentData::ComputePerimeter(const std::vector<OQxFACE>& faces) {
  OQxBODY united;
  for (const OQxFACE& face : faces) {
    const OQxBODY sheet = oqx::make_sheet_from_face(face);
    if (!united) {
      united = sheet;
    } else if (oqx::boolean(united, sheet, OQxBooleanType::kUnite, united).Failed()) {
      return 0;
    }
  }
  double perimeter = 0;
  for (const OQxEDGE& edge : oqx::get_all_edges(united)) {
    // Regions that face opposite ways are not merged, and keep the edge between them.
    if (oqx::get_all_faces(edge).size() == 1) perimeter += oqx::edge_length(edge);
  }
  return perimeter;
}

std::u16string KQxMomentData::FormatValue(double value, Quantity quantity, Units units) const {
  const ZPxSceneDoc* const doc = QHxDocUtil::GetActiveDocument();
  if (!doc) return {};
  WNxUnitContext context(doc->GetUnitMgr());
  context.DisplaySettings().SetTrailingZero(false);
  context.DisplaySettings().SetCompressUnits(true);

  const WNxUnitSystem& system = context.CurrentUnitSystem();
  const auto length = units == kDual ? UnitOf(m_dualUnit) : system.Length();
  if (!length) return {};
  // The quantity is the exponent of the length unit, so a moment in millimetres is shown in mm to
  // the fourth power. Angles ignore the length unit.
  const WNxUnitComplex unit = quantity == kAngle ? system.InstanceAngle() : WNxUnitComplex(*length, quantity);
  // Rounding noise below the modeller's resolution is shown as plain 0, which also loses its minus
  // sign.
  return WNxUnitUtil::ConvertAndDisplayDouble(context, unit, std::abs(value) < oqx::get_resabs() ? 0 : value);
}

KQxMomentData::Texts KQxMomentData::FormatMoments(Units units) const {
  Texts texts;
  for (const double moment : {m_region.ixx, m_region.ixy, m_region.ixy, m_region.iyy}) {
    texts.push_back(FormatValue(moment, kMoment, units));
  }
  return texts;
}

KQxMomentData::Texts KQxMomentData::FormatCentroid(Units units) const {
  return {FormatValue(m_projectedCentroid.x, kLength, units), FormatValue(m_projectedCentroid.y, kLength, units)};
}
