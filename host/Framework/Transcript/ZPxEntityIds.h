#pragma once

#include <span>

#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Utility/HBxResult.h"

/// Entities of the modeller in records. An identifier is put and got like any other value.
namespace ZPxEntityIds {

/// One that is not valid for a null entity.
OgmGeomId GetShapeEntityId(const OQxENTITY& entity);
std::vector<OgmGeomId> GetShapeEntityIdVect(std::span<const OQxENTITY> entities);

/// The entity that has both the name and the place that were recorded. Failing that, the one in that place, since a
/// replay may number features differently; failing that, the one of that name, since it may give other sizes. Null
/// when there is none. Earlier bodies go first.
OQxENTITY GetENTITY(const OgmGeomId& id, std::span<const OQxBODY> bodies);

/// These fail for an entity that is null or is not found.
HBxResult PutENTITY(std::u16string& line, std::u16string_view key, const OQxENTITY& entity);
HBxResult GetENTITY(const std::u16string& line, std::u16string_view key, std::span<const OQxBODY> bodies,
                    OQxENTITY& entity);
HBxResult PutENTITYVect(std::u16string& line, std::u16string_view key, std::span<const OQxENTITY> entities);
HBxResult GetENTITYVect(const std::u16string& line, std::u16string_view key, std::span<const OQxBODY> bodies,
                        std::vector<OQxENTITY>& entities);

}  // namespace ZPxEntityIds
