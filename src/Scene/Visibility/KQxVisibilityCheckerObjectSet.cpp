/*
 * Keeps the tables behind a visibility check: a path or face is registered and gets its index as
 * identifier, and pixels read back are counted at that index. Entry 0 of each table is a
 * placeholder for the background, so real identifiers start at 1. The face set adds a second group
 * of tables, and its mode flag decides which group a count goes to. The current occurrence has to
 * be set before faces are added, as it is half of a face's identity.
 */
#include "src/Scene/Visibility/KQxVisibilityCheckerObjectSet.h"

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Scene/GJxSceneNode.h"
#include "host/Utility/HBxString.h"

namespace {

/// The tables make room for this many objects at once.
constexpr size_t kReserved = 100;
/// A report counts what has more pixels than this.
constexpr uint32_t kReportThreshold = 0;

// Joins the instance identifiers of the stored form of the path with commas, so 3 and 17 give
// "3,17".
std::u16string PassiveIds(const GJxScenePath& path) {
  NZxPath stored;
  path.ConvertTo(stored);
  std::u16string ids;
  for (const uint32_t id : stored.InstanceIds()) ids += (ids.empty() ? u"" : u",") + HBxFormat(u"{}", id);
  return ids;
}

// Skips entry 0, so background pixels never count as a visible object; the table must hold at
// least that entry. Counts {9, 5, 0, 2} with threshold 0 give 2.
uint32_t CountAbove(const std::vector<uint32_t>& counts, uint32_t threshold) {
  return static_cast<uint32_t>(
      std::ranges::count_if(counts.begin() + 1, counts.end(), [&](uint32_t count) { return count > threshold; }));
}

}  // namespace

KQxVisibilityCheckerOccurrenceObjectSet::KQxVisibilityCheckerOccurrenceObjectSet() {
  m_paths.reserve(kReserved);
  m_counts.reserve(kReserved);
  m_paths.emplace_back();
  m_counts.push_back(0);
}

// Background pixels land in entry 0 and raise no error. The error flag stays set until `Reset`.
void KQxVisibilityCheckerOccurrenceObjectSet::IncrVisibleCount(uint32_t id) {
  if (id < m_counts.size()) {
    ++m_counts[id];
  } else {
    m_error = 1;
  }
}

int32_t KQxVisibilityCheckerOccurrenceObjectSet::GetVisibleCount(uint32_t id) const {
  return id < m_counts.size() ? static_cast<int32_t>(m_counts[id]) : 0;
}

// Wraps round the table: with 4 entries and hint 3 it tries 3, 0, 1, 2, so a poor hint costs time
// but misses nothing. The placeholder keeps the size above 0, which the modulo needs.
uint32_t KQxVisibilityCheckerOccurrenceObjectSet::FindOccurrence(const GJxScenePath& path, uint32_t hint) const {
  const size_t size = m_paths.size();
  for (size_t k = 0; k < size; ++k) {
    const size_t index = (hint + k) % size;
    // The placeholder is never an answer: reaching it ends the search.
    if (m_paths[index] == path) return static_cast<uint32_t>(index);
  }
  return 0;
}

uint32_t KQxVisibilityCheckerOccurrenceObjectSet::AddOccurrence(const GJxScenePath& path, uint32_t hint) {
  if (const uint32_t known = FindOccurrence(path, hint)) return known;
  // Both tables must grow together, because one identifier indexes them both.
  m_paths.push_back(path);
  m_counts.push_back(0);
  return GetMaxID();
}

// The reference points into the table, so adding an occurrence or resetting can invalidate it.
const GJxScenePath& KQxVisibilityCheckerOccurrenceObjectSet::GetOccurrencePath(uint32_t id) const {
  return id < m_paths.size() ? m_paths[id] : m_paths.front();
}

// The flags combine: 3 gives the summary and then one line of identifiers and pixel count for each
// occurrence.
void KQxVisibilityCheckerOccurrenceObjectSet::AddToDump(std::vector<std::u16string>& report, uint32_t flags) const {
  const uint32_t last = GetMaxID();
  if (flags & kDumpSummary) {
    report.push_back(
        HBxFormat(u"<<<<<<<< visible: {} of {} objects >>>>>>>>", CountAbove(m_counts, kReportThreshold), last));
    report.emplace_back();
  }
  if (!(flags & (kDumpPaths | kDumpNodes))) return;
  for (uint32_t id = 1; id <= last; ++id) {
    if (flags & kDumpPaths) {
      report.push_back(u"[" + PassiveIds(m_paths[id]) + u"]" + HBxFormat(u" {}", m_counts[id]));
      report.emplace_back();
    }
    if (flags & kDumpNodes) {
      report.push_back(
          HBxFormat(u"========================== occurrence ({})  visPixelCount={} "
                    u"===========================",
                    id, m_counts[id]));
      report.emplace_back();
      for (const auto& node : m_paths[id]) {
        // Path entries of other classes are passed over.
        if (const auto scene = ZObRef<GJxSceneNode>::DynamicCast(node)) scene->AddToDump(report);
      }
    }
  }
}

// Identifiers handed out earlier become invalid, and the next new path gets 1 again.
void KQxVisibilityCheckerOccurrenceObjectSet::Reset() {
  KQxVisibilityCheckerObjectSet::Reset();
  m_paths.assign(1, GJxScenePath());
  m_counts.assign(1, 0);
}

KQxVisibilityCheckerFaceOccurrenceSet::KQxVisibilityCheckerFaceOccurrenceSet(bool acceptUnshrunkBodies)
    : m_acceptUnshrunkBodies(acceptUnshrunkBodies) {
  m_faces.reserve(kReserved);
  PutBackPlaceholders();
}

// Sizes the occurrence marks from the path table, so that table must already be in its final state
// when this runs. The map gets no placeholder, since it is searched by face and not by index.
void KQxVisibilityCheckerFaceOccurrenceSet::PutBackPlaceholders() {
  m_faces.assign(1, nullptr);
  m_faceIds.clear();
  m_faceOwners.assign(1, 0);
  m_faceCounts.assign(1, 0);
  m_visibleOccurrences.assign(m_paths.size(), false);
  m_visibleFaces.assign(1, false);
}

// The same number means an occurrence in one mode and a face in the other, so the mode must match
// the identifiers that the view was drawn with.
void KQxVisibilityCheckerFaceOccurrenceSet::IncrVisibleCount(uint32_t id) {
  if (!m_faceMode) return KQxVisibilityCheckerOccurrenceObjectSet::IncrVisibleCount(id);
  if (id < m_faceCounts.size()) {
    ++m_faceCounts[id];
  } else {
    m_error = 1;
  }
}

int32_t KQxVisibilityCheckerFaceOccurrenceSet::GetVisibleCount(uint32_t id) const {
  if (!m_faceMode) return KQxVisibilityCheckerOccurrenceObjectSet::GetVisibleCount(id);
  return id < m_faceCounts.size() ? static_cast<int32_t>(m_faceCounts[id]) : 0;
}

void KQxVisibilityCheckerFaceOccurrenceSet::ClearCount(uint32_t id) {
  auto& counts = m_faceMode ? m_faceCounts : m_counts;
  if (id < counts.size()) counts[id] = 0;
}

// A known path keeps its mark; only a new identifier lies past the end of the marks and extends
// them.
uint32_t KQxVisibilityCheckerFaceOccurrenceSet::AddOccurrence(const GJxScenePath& path, uint32_t hint) {
  const uint32_t id = KQxVisibilityCheckerOccurrenceObjectSet::AddOccurrence(path, hint);
  // An occurrence first met in face mode has not been through a part pass, and so is drawn.
  if (id >= m_visibleOccurrences.size()) m_visibleOccurrences.resize(id + 1, m_faceMode);
  return id;
}

// One entity can be drawn in several occurrences, hence the multimap: a face met in occurrences 1
// and 2 gets two identifiers, each with its own count and mark. The loop picks the one whose owner
// is the current occurrence.
uint32_t KQxVisibilityCheckerFaceOccurrenceSet::AddFace(const GJxBodyDLEntity* face) {
  const auto [first, last] = m_faceIds.equal_range(face);
  for (auto entry = first; entry != last; ++entry) {
    if (entry->second > 0 && m_faceOwners[entry->second] == m_currentOccurrence) return entry->second;
  }
  const auto id = static_cast<uint32_t>(m_faces.size());
  m_faces.push_back(face);
  m_faceOwners.push_back(m_currentOccurrence);
  m_faceCounts.push_back(0);
  m_visibleFaces.push_back(false);
  m_faceIds.emplace(face, id);
  return id;
}

void KQxVisibilityCheckerFaceOccurrenceSet::MarkOccurrence(uint32_t id) {
  if (id < m_visibleOccurrences.size()) m_visibleOccurrences[id] = true;
}

void KQxVisibilityCheckerFaceOccurrenceSet::MarkFace(uint32_t id) {
  if (id < m_visibleFaces.size()) m_visibleFaces[id] = true;
}

// Pixel counts are left alone; `ClearCount` resets those one at a time.
void KQxVisibilityCheckerFaceOccurrenceSet::ClearMarks() {
  std::fill(m_visibleOccurrences.begin(), m_visibleOccurrences.end(), false);
  std::fill(m_visibleFaces.begin(), m_visibleFaces.end(), false);
}

// Reports faces whatever the mode, and does not call the base version, so occurrences are not
// listed. The total leaves out the placeholder.
void KQxVisibilityCheckerFaceOccurrenceSet::AddToDump(std::vector<std::u16string>& report, uint32_t flags) const {
  if (!(flags & kDumpSummary)) return;
  report.push_back(HBxFormat(u"<<<<<<<< visible: {} of {} Faces >>>>>>>>", CountAbove(m_faceCounts, kReportThreshold),
                             GetFaceCount() - 1));
  report.emplace_back();
}

void KQxVisibilityCheckerFaceOccurrenceSet::Reset() {
  // Must come first: the placeholders are sized from the path table that this call cuts back to
  // one entry.
  KQxVisibilityCheckerOccurrenceObjectSet::Reset();
  PutBackPlaceholders();
  m_currentOccurrence = 0;
  m_faceMode = false;
  m_partPassDone = false;
  // Every path counts as included again, whatever the included list still holds. The excluded list
  // is not cleared and stays in force.
  m_includeAll = true;
}
