/*
 * Names faces, edges and vertices after the origins they stem from, and finds them again in other
 * bodies. SourcesOf collects the origin lists behind an entity, NameOrigins reduces them to one
 * sorted list, and Candidates searches a body for the entities that fit such a list. A QFxName
 * adds which of how many candidates was meant. The sources are pointers into the body's records,
 * so labels must not change while they are in use.
 */
#include "host/Modeler/QFxName.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "host/Modeler/OQxDualCurrency.h"
#include "host/Modeler/Private/OQxBodyData.h"
#include "host/Modeler/oqxTopology.h"

using enum OQxEntityType;

namespace {

/// The first letter of a written name, by entity type.
constexpr std::string_view kTypeLetters = "FEV";

/// The origins of each thing that an entity is named after.
using Sources = std::vector<const std::vector<QFxOrigin>*>;

// An entity's own origins take precedence over those of its surroundings. Empty lists are left
// out, so that each source has a first origin for NameOrigins to take.
Sources SourcesOf(const OQxENTITY& entity) {
  if (const auto& own = RecordOf(entity).label.origins; !own.empty()) return {&own};
  Sources sources;
  // The vertices of solids are named after faces; those of wires and their covers, after edges.
  for (const OQxEntityType type : {kEdge, kFace}) {
    for (const uint32_t index : RelatedIndices(entity, type)) {
      const auto& origins = entity.Data()->records[type][index].label.origins;
      if (!origins.empty()) sources.push_back(&origins);
    }
    if (!sources.empty()) break;
  }
  return sources;
}

bool Holds(const std::vector<QFxOrigin>& origins, const QFxOrigin& origin) {
  return std::ranges::find(origins, origin) != origins.end();
}

/// The entities that have all these origins and no other source. A vertex at which more faces meet than before is
/// still the same corner, so such vertices count when there is no exact one.
std::vector<OQxENTITY> Candidates(const OQxBODY& body, OQxEntityType type, const std::vector<QFxOrigin>& origins) {
  constexpr size_t kFacesThatFixACorner = 3;
  std::vector<OQxENTITY> exact, wider;
  for (const uint32_t index : RelatedIndices(body, type)) {
    const OQxENTITY entity(body.Data(), type, index);
    const Sources sources = SourcesOf(entity);
    const auto isPresent = [&](const QFxOrigin& origin) {
      return std::ranges::any_of(sources, [&](const auto* source) { return Holds(*source, origin); });
    };
    const auto isNamed = [&](const auto* source) {
      return std::ranges::find_first_of(*source, origins) != source->end();
    };
    // For the origins A, B, C a corner of just these faces is exact, and one where D meets them
    // too is wider. The wider one counts only if no exact one exists and at least three origins
    // were given, so an edge named after two faces needs an exact match.
    if (!std::ranges::all_of(origins, isPresent)) continue;
    (std::ranges::all_of(sources, isNamed) ? exact : wider).push_back(entity);
  }
  return exact.empty() && origins.size() >= kFacesThatFixACorner ? wider : exact;
}

// FNV-1a over the words' bytes, lowest first. Shifting instead of reading memory makes the result
// independent of the machine's byte order.
uint32_t HashOf(const std::vector<QFxOrigin>& origins) {
  constexpr uint32_t kFnvBasis = 2166136261, kFnvPrime = 16777619;
  uint32_t hash = kFnvBasis;
  for (const QFxOrigin& origin : origins) {
    for (const uint32_t word : {origin.feature.NodeId(), origin.feature.Index(), origin.tag}) {
      for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ static_cast<uint8_t>(word >> shift)) * kFnvPrime;
    }
  }
  return hash;
}

/// Reads a separator and a number from the front of `text`.
bool Take(std::string_view& text, char separator, uint32_t& number) {
  // From "/1f:2" it reads 31 and leaves ":2". Missing digits or a number beyond 32 bits give
  // false, and `text` may have advanced by then, so callers have to give up.
  if (!text.starts_with(separator)) return false;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), number, 16);
  text.remove_prefix(end - text.data());
  return error == std::errc();
}

void Put(std::string& text, char separator, uint32_t number) {
  // Eight hexadecimal digits hold any 32-bit number, so the conversion cannot run out of room.
  char digits[8];
  text += separator;
  text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number, 16).ptr);
}

template <class Handle>
std::vector<Handle> MadeBy(std::vector<Handle> entities, QFxFeatureId feature) {
  // One matching origin is enough, so an edge between the faces of two features belongs to both.
  std::erase_if(entities, [&](const Handle& entity) {
    return std::ranges::count(QFxNameUtil::GetOrigins(entity), feature, &QFxOrigin::feature) == 0;
  });
  return entities;
}

}  // namespace

std::vector<QFxOrigin> NameOrigins(const OQxENTITY& entity) {
  std::vector<QFxOrigin> origins;
  // Only the first origin of each source enters the name; GetOrigins gives those of merged faces
  // as well. Sorting makes the name independent of the order in which the sources are found.
  for (const auto* source : SourcesOf(entity)) origins.push_back(source->front());
  std::ranges::sort(origins);
  return origins;
}

void AssignEntityIds(const OQxBODY& body) {
  for (const OQxEntityType type : {kFace, kEdge, kVertex}) {
    // Holding kNoId from the start keeps it from being given out. The set is new for each type, so
    // a face and an edge may have equal ids. Pieces of one name hash alike and get successive free
    // numbers in index order.
    std::unordered_set<uint32_t> taken{OQxDualCurrency::kNoId};
    for (const uint32_t index : RelatedIndices(body, type)) {
      const OQxENTITY entity(body.Data(), type, index);
      uint32_t id = HashOf(NameOrigins(entity));
      while (!taken.insert(id).second) ++id;
      RecordOf(entity).id = id;
    }
  }
}

QFxName::QFxName(const OQxENTITY& entity) {
  if (!QFxNameUtil::IsNamable(entity)) return;
  m_type = entity.Type();
  m_origins = NameOrigins(entity);
  const auto pieces = Candidates(oqx::get_body(entity), m_type, m_origins);
  // The entity is among its own candidates, because the name holds the first origin of each of its
  // sources. This keeps m_piece below m_pieceCount.
  m_piece = std::ranges::find(pieces, entity) - pieces.begin();
  m_pieceCount = pieces.size();
}

QFxName::QFxName(OQxEntityType type, std::vector<QFxOrigin> origins) : m_type(type), m_origins(std::move(origins)) {
  std::ranges::sort(m_origins);
}

std::vector<OQxENTITY> QFxName::Match(const OQxBODY& body) const {
  if (!IsNotNull()) return {};
  const auto candidates = Candidates(body, m_type, m_origins);
  // If the second of two was meant, two candidates yield the second, while three yield all three,
  // as the number then no longer says which is which.
  return candidates.size() == m_pieceCount ? std::vector{candidates[m_piece]} : candidates;
}

std::string QFxName::ToString() const {
  std::string text;
  if (!IsNotNull()) return text;
  // The type's value serves as the position of its letter, and Parse casts it back. The first
  // piece of one, a face from node 26 without an index and with tag 3, reads "F0/1:1a.0.3".
  Put(text, kTypeLetters.at(static_cast<size_t>(m_type)), m_piece);
  Put(text, '/', m_pieceCount);
  for (const QFxOrigin& origin : m_origins) {
    Put(text, ':', origin.feature.NodeId());
    // One more, so that the usual lack of an index is a single digit.
    Put(text, '.', origin.feature.Index() + 1);
    Put(text, '.', origin.tag);
  }
  return text;
}

std::optional<QFxName> QFxName::Parse(std::string_view text) {
  QFxName name;
  // A null name is written as an empty text, so this is no error.
  if (text.empty()) return name;
  const size_t type = kTypeLetters.find(text.front());
  if (type == kTypeLetters.npos) return std::nullopt;
  name.m_type = static_cast<OQxEntityType>(type);
  if (!Take(text, text.front(), name.m_piece) || !Take(text, '/', name.m_pieceCount)) return std::nullopt;
  while (!text.empty()) {
    uint32_t nodeId = 0, index = 0, tag = 0;
    if (!Take(text, ':', nodeId) || !Take(text, '.', index) || !Take(text, '.', tag)) return std::nullopt;
    // Undoes the one added in writing: 0 wraps around to kNoIndex.
    name.m_origins.push_back({QFxFeatureId(nodeId, index - 1), tag});
  }
  // Match uses the piece as an index, so it has to lie below the count.
  if (!name || name.m_piece >= name.m_pieceCount) return std::nullopt;
  return name;
}

namespace QFxNameUtil {

bool IsNamable(const OQxENTITY& entity) {
  return entity && (entity.Type() == kFace || entity.Type() == kEdge || entity.Type() == kVertex);
}

std::vector<QFxOrigin> GetOrigins(const OQxENTITY& entity) {
  std::vector<QFxOrigin> origins;
  if (!IsNamable(entity)) return origins;
  for (const auto* source : SourcesOf(entity)) origins.insert(origins.end(), source->begin(), source->end());
  return origins;
}

std::vector<OQxFACE> GetFeatureFaces(const OQxBODY& body, QFxFeatureId feature) {
  return MadeBy(oqx::get_all_faces(body), feature);
}

std::vector<OQxEDGE> GetFeatureEdges(const OQxBODY& body, QFxFeatureId feature) {
  return MadeBy(oqx::get_all_edges(body), feature);
}

}  // namespace QFxNameUtil
