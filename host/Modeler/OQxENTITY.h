#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>

class ZObStream;
struct OQxBodyData;

enum class OQxEntityType : uint8_t { kFace, kEdge, kVertex, kLoop, kCoedge, kLump, kBody, kNone = 255 };

/// The exact kind of curve or surface that an edge or a face lies on. The numbers are stored.
enum class OQxGeometryType : uint8_t {
  kUnknown = 0,
  kLine = 1,
  kCircle = 2,
  kEllipse = 3,
  kSplineCurve = 4,
  kPlane = 5,
  kCylinder = 6,
  kEllipticalCylinder = 7,
  kCone = 8,
  kEllipticalCone = 9,
  kSphere = 10,
  kSplineSurface = 11,
  kTorus = 12,
};

/// A handle of a body or of a piece of its topology. It keeps its body alive. The shape of a body never changes: an
/// operation makes a new body, in which a `QFxName` finds the entity again. Handles are ordered by the age of their
/// bodies, then by the order of the topology.
class OQxENTITY {
 public:
  OQxENTITY() = default;
  OQxENTITY(std::shared_ptr<OQxBodyData> body, OQxEntityType type, uint32_t index)
      : m_body(std::move(body)), m_index(index), m_type(type) {}

  /// False for a null handle, and once the body has been rolled back with its scratch partition.
  explicit operator bool() const;
  OQxEntityType Type() const { return m_type; }
  /// The place among the body's entities of this type.
  uint32_t Index() const { return m_index; }
  /// For the modeller's own use.
  const std::shared_ptr<OQxBodyData>& Data() const { return m_body; }

  bool operator==(const OQxENTITY&) const = default;
  std::strong_ordering operator<=>(const OQxENTITY& other) const;
  size_t Hash() const;

 private:
  std::shared_ptr<OQxBodyData> m_body;
  uint32_t m_index = 0;
  OQxEntityType m_type = OQxEntityType::kNone;
};

std::ostream& operator<<(std::ostream& out, const OQxENTITY& entity);

template <OQxEntityType kOfType>
class OQxTypedEntity : public OQxENTITY {
 public:
  static constexpr OQxEntityType kType = kOfType;

  OQxTypedEntity() = default;
  /// Null when the entity is of another type.
  explicit OQxTypedEntity(const OQxENTITY& entity) : OQxENTITY(entity.Type() == kType ? entity : OQxENTITY()) {}
};

/// Solids, sheets, wires or a single point.
class OQxBODY : public OQxTypedEntity<OQxEntityType::kBody> {
  using OQxTypedEntity::OQxTypedEntity;
};
/// One connected solid or sheet of a body.
class OQxLUMP : public OQxTypedEntity<OQxEntityType::kLump> {
  using OQxTypedEntity::OQxTypedEntity;
};
/// A face that closes on itself has no seam: a cylinder's has two loops of one edge each, a sphere's has none.
class OQxFACE : public OQxTypedEntity<OQxEntityType::kFace> {
  using OQxTypedEntity::OQxTypedEntity;
};
class OQxLOOP : public OQxTypedEntity<OQxEntityType::kLoop> {
  using OQxTypedEntity::OQxTypedEntity;
};
/// The use of an edge by a loop. Seen from outside, the face lies on its left.
class OQxCOEDGE : public OQxTypedEntity<OQxEntityType::kCoedge> {
  using OQxTypedEntity::OQxTypedEntity;
};
/// A closed edge starts and ends at one vertex.
class OQxEDGE : public OQxTypedEntity<OQxEntityType::kEdge> {
  using OQxTypedEntity::OQxTypedEntity;
};
class OQxVERTEX : public OQxTypedEntity<OQxEntityType::kVertex> {
  using OQxTypedEntity::OQxTypedEntity;
};

/// Lets a field hold a body. See also `ZObShapeEntityWrapper`.
void ZObExchange(ZObStream& stream, OQxBODY& body);

struct OQxCurrencyHash {
  size_t operator()(const OQxENTITY& entity) const { return entity.Hash(); }
};

template <std::derived_from<OQxENTITY> Handle>
struct std::hash<Handle> : OQxCurrencyHash {};
