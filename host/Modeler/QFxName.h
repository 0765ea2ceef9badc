#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/Modeler/OQxENTITY.h"

/// Says which feature made something: the feature's node and, in a pattern, the occurrence.
class QFxFeatureId {
 public:
  static constexpr uint32_t kNoIndex = 0xFFFFFFFF;

  constexpr QFxFeatureId() = default;
  constexpr explicit QFxFeatureId(uint32_t nodeId, uint32_t index = kNoIndex) : m_nodeId(nodeId), m_index(index) {}

  constexpr uint32_t NodeId() const { return m_nodeId; }
  constexpr uint32_t Index() const { return m_index; }
  auto operator<=>(const QFxFeatureId&) const = default;

 private:
  uint32_t m_nodeId = 0;
  uint32_t m_index = kNoIndex;
};

/// The parts that faces play in the primitives and sweeps. The side of a sweep has the tag of its profile edge.
namespace QFxTag {
inline constexpr uint32_t kStart = 0xFFFFFF00;  ///< The bottom of a primitive; the cap where a sweep begins.
inline constexpr uint32_t kEnd = 0xFFFFFF01;    ///< The top; the cap where a sweep ends.
inline constexpr uint32_t kSide = 0xFFFFFF02;   ///< The curved face of a cylinder, cone, sphere or torus.
inline constexpr uint32_t kLeft = 0xFFFFFF03;   ///< The face of a block at the least x.
inline constexpr uint32_t kRight = 0xFFFFFF04;
inline constexpr uint32_t kFront = 0xFFFFFF05;  ///< The face of a block at the least y.
inline constexpr uint32_t kBack = 0xFFFFFF06;
}  // namespace QFxTag

/// Where a face, or an edge of a wire, came from. Every operation hands it on to what becomes of the entity.
struct QFxOrigin {
  QFxFeatureId feature;
  uint32_t tag = 0;

  auto operator<=>(const QFxOrigin&) const = default;
};

/// The persistent name of a face, an edge or a vertex. A face is named after its origin, an edge or a vertex after
/// the faces that meet there. Where several entities answer to that, the name also says which of how many was meant,
/// and holds to it for as long as there are that many.
class QFxName {
 public:
  QFxName() = default;
  /// Null for anything but a face, an edge or a vertex.
  explicit QFxName(const OQxENTITY& entity);
  /// The name of all that have these origins, such as the top face of a feature that is yet to be built.
  QFxName(OQxEntityType type, std::vector<QFxOrigin> origins);

  bool IsNotNull() const { return !m_origins.empty(); }
  explicit operator bool() const { return IsNotNull(); }
  OQxEntityType Type() const { return m_type; }
  const std::vector<QFxOrigin>& Origins() const { return m_origins; }

  /// What the name stands for in `body`, in the order of the topology: nothing, the entity, or its pieces.
  std::vector<OQxENTITY> Match(const OQxBODY& body) const;

  /// A text without blanks that `Parse` reads back.
  std::string ToString() const;
  static std::optional<QFxName> Parse(std::string_view text);

  auto operator<=>(const QFxName&) const = default;

 private:
  OQxEntityType m_type = OQxEntityType::kNone;
  std::vector<QFxOrigin> m_origins;
  uint32_t m_piece = 0;
  uint32_t m_pieceCount = 1;
};

void ZObExchange(ZObStream& stream, QFxFeatureId& id);
void ZObExchange(ZObStream& stream, QFxOrigin& origin);
void ZObExchange(ZObStream& stream, QFxName& name);

namespace QFxNameUtil {

/// True for a face, an edge or a vertex.
bool IsNamable(const OQxENTITY& entity);
/// The origins of the entity's name, and those of any faces that were merged with the ones it is named after.
std::vector<QFxOrigin> GetOrigins(const OQxENTITY& entity);
/// The faces of `body` that `feature` made, wholly or in part.
std::vector<OQxFACE> GetFeatureFaces(const OQxBODY& body, QFxFeatureId feature);
/// The edges of `body` that `feature` made: those of its faces, or of its wires.
std::vector<OQxEDGE> GetFeatureEdges(const OQxBODY& body, QFxFeatureId feature);

}  // namespace QFxNameUtil
