// How geometry is saved, cloned and dumped.

#include "host/Database/ZObStream.h"
#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmEntity3d.h"
#include "host/Geometry/OgmGeomId.h"
#include "host/Geometry/OgmInterval.h"
#include "host/Geometry/OgmMatrix2d.h"
#include "host/Geometry/OgmNumbers.h"

// In these functions one call serves both reading and writing, so the order of the arguments is
// the stored order; changing it would misread data already saved.
void ZObExchange(ZObStream& stream, OgmVector2d& vector) { stream.Values(vector.x, vector.y); }
void ZObExchange(ZObStream& stream, OgmPoint2d& point) { stream.Values(point.x, point.y); }
void ZObExchange(ZObStream& stream, OgmMatrix2d& matrix) { stream.Exchange(matrix.entry); }
void ZObExchange(ZObStream& stream, OgmVector3d& vector) { stream.Values(vector.x, vector.y, vector.z); }
void ZObExchange(ZObStream& stream, OgmPoint3d& point) { stream.Values(point.x, point.y, point.z); }
void ZObExchange(ZObStream& stream, OgmMatrix3d& matrix) { stream.Exchange(matrix.entry); }
void ZObExchange(ZObStream& stream, BBox& box) { stream.Values(box.min, box.max); }
void ZObExchange(ZObStream& stream, OgmGeomId& id) { stream.Values(id.index, id.subIndex, id.point, id.flag); }

void ZObExchange(ZObStream& stream, OgmInterval& interval) {
  // The bounds pass through local variables because the stream needs something it can assign to.
  // When writing, the interval simply gets its own bounds back.
  double lower = interval.lowerBound(), upper = interval.upperBound();
  stream.Values(lower, upper);
  interval = {lower, upper};
}

// The kind is not stored, so the caller must read into an entity of the same kind as the one
// written.
void ZObExchange(ZObStream& stream, OgmEntity3d& entity) {
  if (!stream.IsReading()) return stream.Write(entity.definition());
  const auto definition = stream.Read<std::vector<double>>();
  OgmNumbers numbers(definition);
  entity.exchange(numbers);
  // Checked after the exchange, so a throw does not restore the entity's former state.
  if (!numbers.WasReadWhole()) ZObStream::ThrowError("a curve or surface is malformed");
}

void OgmExchangeShared(ZObStream& stream, OgmShared<OgmEntity3d>& entity, bool (*isWanted)(const OgmEntity3d&)) {
  if (stream.PassThrough(entity)) return;
  // Empty stands for a null pointer. The kind is stored with the numbers because on reading there
  // may be no object yet that could tell it.
  std::optional<std::pair<OgmKind, std::vector<double>>> stored;
  if (entity && !stream.IsReading()) stored.emplace(entity->type(), entity->definition());
  stream.Exchange(stored);
  if (!stream.IsReading()) return;
  entity = stored ? OgmEntity3d::fromDefinition(stored->first, stored->second) : nullptr;
  // A stored null is accepted without asking `isWanted`. A definition that yields no entity, or
  // one of an unwanted sort, is an error.
  if (stored && !(entity && isWanted(*entity))) ZObStream::ThrowError("a curve or surface is malformed");
}
