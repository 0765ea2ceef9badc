/*
 * Turns modeller entities into identifiers that a record can hold, and finds the entities again in
 * a given set of bodies. An identifier combines the entity's order, its name, the centre of its
 * box and its type, so that a search can fall back from one clue to another. The put functions
 * build identifiers and hand them to the transcript manager; the get functions read them back and
 * resolve each through the `GetENTITY` that takes an identifier.
 */
#include "host/Framework/Transcript/ZPxEntityIds.h"

#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"

namespace {

HBX_MESSAGE(kEntityNotInModel, 0xE1350001, u"The face, edge or vertex of \"{}\" is not in the model.");

constexpr double kSamePlaceTolerance = 1e-5;

std::vector<OQxENTITY> EntitiesOf(const OQxBODY& body, OQxEntityType type) {
  // Copies each typed list into a list of the common entity type, so that one search serves every
  // type.
  const auto untyped = [](const auto& entities) { return std::vector<OQxENTITY>(entities.begin(), entities.end()); };
  switch (type) {
    case OQxEntityType::kFace:
      return untyped(oqx::get_all_faces(body));
    case OQxEntityType::kEdge:
      return untyped(oqx::get_all_edges(body));
    case OQxEntityType::kVertex:
      return untyped(oqx::get_all_vertices(body));
    case OQxEntityType::kLoop:
      return untyped(oqx::get_all_loops(body));
    case OQxEntityType::kCoedge:
      return untyped(oqx::get_all_coedges(body));
    case OQxEntityType::kLump:
      return untyped(oqx::get_all_lumps(body));
    case OQxEntityType::kBody:
      return {body};
    default:
      return {};
  }
}

bool IsInPlace(const OQxENTITY& entity, const OgmGeomId& id) {
  // The null test comes first, since a lookup by name may have found nothing. A distance equal to
  // the tolerance still counts as in place.
  return entity && oqx::get_centroid_box(entity).distanceTo(id.point) <= kSamePlaceTolerance;
}

/// Concentric entities share their place, and are told apart by their order.
OQxENTITY FindByPlace(const OQxBODY& body, OQxEntityType type, const OgmGeomId& id) {
  std::vector<OQxENTITY> found = EntitiesOf(body, type);
  std::erase_if(found, [&](const OQxENTITY& entity) { return !IsInPlace(entity, id); });
  const auto inOrder = std::ranges::find(found, static_cast<uint32_t>(id.index), &OQxENTITY::Index);
  if (inOrder != found.end()) return *inOrder;
  // Without a matching index, a lone candidate is accepted but several are not: if index 7 was
  // recorded and the entities in place now have 4 and 9, the result is null rather than a guess.
  return found.size() == 1 ? found.front() : OQxENTITY();
}

}  // namespace

OgmGeomId ZPxEntityIds::GetShapeEntityId(const OQxENTITY& entity) {
  if (!entity) return {};
  return {.index = static_cast<int32_t>(entity.Index()),
          .subIndex = static_cast<int32_t>(oqx::get_entity_id(entity).value_or(0)),
          .point = oqx::get_centroid_box(entity),
          .flag = static_cast<uint32_t>(entity.Type())};
}

std::vector<OgmGeomId> ZPxEntityIds::GetShapeEntityIdVect(std::span<const OQxENTITY> entities) {
  std::vector<OgmGeomId> ids;
  for (const OQxENTITY& entity : entities) ids.push_back(GetShapeEntityId(entity));
  return ids;
}

OQxENTITY ZPxEntityIds::GetENTITY(const OgmGeomId& id, std::span<const OQxBODY> bodies) {
  // The flag may come from a record's text, so its range is checked before it is cast to an entity
  // type.
  if (!id.IsValid() || id.flag > static_cast<uint32_t>(OQxEntityType::kBody)) return {};
  const auto type = static_cast<OQxEntityType>(id.flag);

  OQxENTITY firstNamed;
  for (const OQxBODY& body : bodies) {
    const OQxENTITY named = oqx::find_entity_by_id(body, type, static_cast<uint32_t>(id.subIndex));
    if (IsInPlace(named, id)) return named;
    // Only remembered, not returned: a later body may still hold an entity that matches in both
    // name and place, or in place alone.
    if (!firstNamed) firstNamed = named;
  }
  for (const OQxBODY& body : bodies) {
    if (const OQxENTITY placed = FindByPlace(body, type, id)) return placed;
  }
  return firstNamed;
}

HBxResult ZPxEntityIds::PutENTITY(std::u16string& line, std::u16string_view key, const OQxENTITY& entity) {
  if (!entity) return HBxError(kEntityNotInModel, key);
  return QHxUtil::GetTranscriptMgr().Put(line, key, GetShapeEntityId(entity));
}

HBxResult ZPxEntityIds::GetENTITY(const std::u16string& line, std::u16string_view key, std::span<const OQxBODY> bodies,
                                  OQxENTITY& entity) {
  OgmGeomId id;
  HBX_TRY(QHxUtil::GetTranscriptMgr().Get(line, key, id));
  const OQxENTITY found = GetENTITY(id, bodies);
  if (!found) return HBxError(kEntityNotInModel, key);
  // Assigned only after success, so the caller's entity is unchanged when this fails.
  entity = found;
  return {};
}

HBxResult ZPxEntityIds::PutENTITYVect(std::u16string& line, std::u16string_view key,
                                      std::span<const OQxENTITY> entities) {
  const std::vector<OgmGeomId> ids = GetShapeEntityIdVect(entities);
  // One null entity fails the whole list before anything is added to the line. An empty list
  // passes and is written as such.
  if (!std::ranges::all_of(ids, &OgmGeomId::IsValid)) return HBxError(kEntityNotInModel, key);
  return QHxUtil::GetTranscriptMgr().Put(line, key, ids);
}

HBxResult ZPxEntityIds::GetENTITYVect(const std::u16string& line, std::u16string_view key,
                                      std::span<const OQxBODY> bodies, std::vector<OQxENTITY>& entities) {
  std::vector<OgmGeomId> ids;
  HBX_TRY(QHxUtil::GetTranscriptMgr().Get(line, key, ids));
  std::vector<OQxENTITY> found;
  for (const OgmGeomId& id : ids) {
    // Results keep the order and number of the identifiers, duplicates included. The first one not
    // found ends the search, and the caller's list stays as it was.
    if (!found.emplace_back(GetENTITY(id, bodies))) return HBxError(kEntityNotInModel, key);
  }
  entities = std::move(found);
  return {};
}
