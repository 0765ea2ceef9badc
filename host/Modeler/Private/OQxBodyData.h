#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Geometry/BBox.h"
#include "host/Modeler/QFxName.h"

class OQxPartition;
struct OQxShapes;

/// What an entity carries from one body to the next.
struct OQxLabel {
  /// Of a face, the first being its name; also of the edges and vertices that no face made.
  std::vector<QFxOrigin> origins;
  /// By name, each as its stream holds it.
  std::map<std::u16string, std::string, std::less<>> attributes;
};

/// One entity. The chain runs lump, face, loop, coedge, edge, vertex; `above` and `below` index the neighbouring
/// levels.
struct OQxRecord {
  std::vector<uint32_t> above;
  std::vector<uint32_t> below;  ///< Of an edge: its start and its end.
  OQxLabel label;
  uint32_t id = 0;
  OQxGeometryType geometry = OQxGeometryType::kUnknown;
  bool reversed = false;
  bool external = false;
  std::optional<BBox> box;  ///< Kept once it has been asked for.
};

inline constexpr size_t kEntityTypeCount = static_cast<size_t>(OQxEntityType::kBody) + 1;

/// Something for each type of entity.
template <class T>
struct OQxPerType : std::array<T, kEntityTypeCount> {
  T& operator[](OQxEntityType type) { return this->at(static_cast<size_t>(type)); }
  const T& operator[](OQxEntityType type) const { return this->at(static_cast<size_t>(type)); }
};

/// What the handles of one body share: its topology as plain tables, and the kernel's shapes behind them.
struct OQxBodyData {
  /// Joins the active partition.
  OQxBodyData();
  OQxBodyData(const OQxBodyData&) = delete;
  ~OQxBodyData() { MoveTo(nullptr); }

  static uint64_t LatestSerial();
  void MoveTo(OQxPartition* destination);
  /// Frees everything; the handles turn false.
  void Delete();

  const uint64_t serial;
  OQxPartition* partition = nullptr;
  OQxPerType<std::vector<OQxRecord>> records;
  std::shared_ptr<OQxShapes> shapes;  ///< Null once deleted. Copies share it.
  bool solid = false;
  ZObRefBase wrapper;  ///< The `ZObShapeEntityWrapper` that took the body last.
};

/// The entity must not be null.
inline OQxRecord& RecordOf(const OQxENTITY& entity) { return entity.Data()->records[entity.Type()][entity.Index()]; }

/// The indices of the entities of type `wanted` that are part of `entity`, or that it is part of.
std::vector<uint32_t> RelatedIndices(const OQxENTITY& entity, OQxEntityType wanted);
/// The origins that make up the name of a face, an edge or a vertex, in order.
std::vector<QFxOrigin> NameOrigins(const OQxENTITY& entity);
/// Gives the faces, edges and vertices of a finished body their identifiers.
void AssignEntityIds(const OQxBODY& body);
