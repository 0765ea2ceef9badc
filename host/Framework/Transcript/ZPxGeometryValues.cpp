/*
 * Converts points, vectors, matrices, boxes, identifiers and curves to and from the list terms of
 * a record. Writing composes a list from parts, each written by the `ZPxTranscriptValue` of its
 * own type, or writes one flat list of numbers. Reading goes through `ReadFinite` for flat lists
 * and through `ReadParts` for nested ones, whose points then come back to `ReadFinite`. A term of
 * the wrong shape gives an empty result, not a partly filled value.
 */
#include "host/Framework/Transcript/ZPxGeometryValues.h"

#include <algorithm>

namespace {

using Numbers = std::vector<double>;
constexpr size_t kMatrixOrder = 4;

std::optional<Numbers> ReadFinite(std::u16string_view term) {
  auto numbers = ZPxTranscriptValue<Numbers>::Read(term);
  const bool finite = numbers && std::ranges::all_of(*numbers, [](double number) { return std::isfinite(number); });
  return finite ? numbers : std::nullopt;
}

template <class T, size_t kCount>
std::optional<T> ReadCoordinates(std::u16string_view term) {
  const auto numbers = ReadFinite(term);
  // The count must match exactly: a list of three numbers is not accepted as a 2D point, nor one
  // of two as a 3D point.
  if (!numbers || numbers->size() != kCount) return {};
  std::array<double, kCount> coordinates;
  std::ranges::copy(*numbers, coordinates.begin());
  // The array acts as a tuple, so its elements become the constructor's arguments in order; `T`
  // needs a constructor that takes `kCount` numbers.
  return std::make_from_tuple<T>(coordinates);
}

template <class... Parts>
ZPxTerm WriteParts(const Parts&... parts) {
  std::vector<std::u16string> terms;
  // The braces evaluate the parts from left to right, which fixes their order in the list. Each
  // term is copied out by value because the elements of an initializer list are const and could
  // not be moved from.
  for (ZPxTerm term : {ZPxTranscriptValue<Parts>::Write(parts)...}) {
    // One part that cannot be written makes the whole term empty, which `PutArg` reports as an
    // error.
    if (!term) return {};
    terms.push_back(*std::move(term));
  }
  return ZPxRecordSyntax::List(terms);
}

bool ReadParts(std::u16string_view term, auto&... parts) {
  const auto terms = ZPxRecordSyntax::Elements(term);
  if (!terms || terms->size() != sizeof...(parts)) return false;
  auto next = terms->begin();
  const auto read = [&]<class T>(T& part) {
    const auto value = ZPxTranscriptValue<T>::Read(*next++);
    // Parts read before a failure keep their new values, so callers read into a local object and
    // drop it when the result is false.
    if (value) part = *value;
    return value.has_value();
  };
  // The fold runs from left to right and stops at the first failure. This keeps `next` in step
  // with the parts, and the size check above keeps it inside the list.
  return (read(parts) && ...);
}

}  // namespace

ZPxTerm ZPxTranscriptValue<OgmPoint2d>::Write(const OgmPoint2d& point) { return WriteParts(point.x, point.y); }

std::optional<OgmPoint2d> ZPxTranscriptValue<OgmPoint2d>::Read(std::u16string_view term) {
  return ReadCoordinates<OgmPoint2d, 2>(term);
}

ZPxTerm ZPxTranscriptValue<OgmVector2d>::Write(const OgmVector2d& vector) { return WriteParts(vector.x, vector.y); }

std::optional<OgmVector2d> ZPxTranscriptValue<OgmVector2d>::Read(std::u16string_view term) {
  return ReadCoordinates<OgmVector2d, 2>(term);
}

ZPxTerm ZPxTranscriptValue<OgmPoint3d>::Write(const OgmPoint3d& point) { return WriteParts(point.x, point.y, point.z); }

std::optional<OgmPoint3d> ZPxTranscriptValue<OgmPoint3d>::Read(std::u16string_view term) {
  return ReadCoordinates<OgmPoint3d, 3>(term);
}

ZPxTerm ZPxTranscriptValue<OgmVector3d>::Write(const OgmVector3d& vector) {
  return WriteParts(vector.x, vector.y, vector.z);
}

std::optional<OgmVector3d> ZPxTranscriptValue<OgmVector3d>::Read(std::u16string_view term) {
  return ReadCoordinates<OgmVector3d, 3>(term);
}

ZPxTerm ZPxTranscriptValue<OgmMatrix3d>::Write(const OgmMatrix3d& matrix) {
  Numbers numbers;
  for (const auto& row : matrix.entry) numbers.insert(numbers.end(), std::begin(row), std::end(row));
  return ZPxTranscriptValue<Numbers>::Write(numbers);
}

std::optional<OgmMatrix3d> ZPxTranscriptValue<OgmMatrix3d>::Read(std::u16string_view term) {
  const auto numbers = ReadFinite(term);
  if (!numbers || numbers->size() != kMatrixOrder * kMatrixOrder) return {};
  OgmMatrix3d matrix;
  // Undoes the row-by-row order of `Write`: number 6 goes to row 6 / 4 = 1, column 6 % 4 = 2.
  for (size_t i = 0; i < numbers->size(); ++i) matrix.entry[i / kMatrixOrder][i % kMatrixOrder] = (*numbers)[i];
  return matrix;
}

ZPxTerm ZPxTranscriptValue<BBox>::Write(const BBox& box) { return WriteParts(box.min, box.max); }

std::optional<BBox> ZPxTranscriptValue<BBox>::Read(std::u16string_view term) {
  BBox box;
  return ReadParts(term, box.min, box.max) ? std::optional(box) : std::nullopt;
}

ZPxTerm ZPxTranscriptValue<OgmGeomId>::Write(const OgmGeomId& id) {
  return WriteParts(id.index, id.subIndex, id.point, id.flag);
}

std::optional<OgmGeomId> ZPxTranscriptValue<OgmGeomId>::Read(std::u16string_view term) {
  OgmGeomId id;
  // The nested point is one element of the list, so four elements are expected here, not six.
  return ReadParts(term, id.index, id.subIndex, id.point, id.flag) ? std::optional(id) : std::nullopt;
}

ZPxTerm ZPxTranscriptValue<OgmNurbCurve3d>::Write(const OgmNurbCurve3d& curve) {
  return ZPxTranscriptValue<Numbers>::Write(curve.definition());
}

std::optional<OgmNurbCurve3d> ZPxTranscriptValue<OgmNurbCurve3d>::Read(std::u16string_view term) {
  const auto numbers = ReadFinite(term);
  // Finite numbers alone do not make a curve: `fromDefinition` may still return null, and the term
  // then counts as unreadable.
  const auto entity = numbers ? OgmEntity3d::fromDefinition(OgmKind::kNurbCurve3d, *numbers) : nullptr;
  return entity ? std::optional(*entity->as<OgmNurbCurve3d>()) : std::nullopt;
}
