/*
 * Keeps named values as byte strings in the label of an entity's record, and builds typed helpers
 * for integers, decals and colours on that. A typed `Set` goes through `Store` into the label's
 * map; `Get` comes back through `Find`, which gives null for a null entity or an absent name.
 */
#include "host/Modeler/oqxAttributes.h"

#include "host/Modeler/Private/OQxBodyData.h"
#include "host/Modeler/oqxTopology.h"

namespace {

constexpr OQxAttribute<std::map<std::u16string, int32_t, std::less<>>> kGenericInts{u"GenericInts"};
constexpr OQxAttribute<QFxFFColorData> kFeatureColor{u"FeatureColor"}, kOwnColor{u"OwnColor"};

}  // namespace

// The pointer leads into the label's own map, so it is good only until that attribute is stored
// anew or removed.
const std::string* OQxAttributeBase::Find(const OQxENTITY& entity) const {
  if (!entity) return nullptr;
  const auto& attributes = RecordOf(entity).label.attributes;
  const auto found = attributes.find(m_name);
  return found == attributes.end() ? nullptr : &found->second;
}

void OQxAttributeBase::Store(const OQxENTITY& entity, std::string bytes) const {
  if (entity) RecordOf(entity).label.attributes[std::u16string(m_name)] = std::move(bytes);
}

void OQxAttributeBase::Remove(const OQxENTITY& entity) const {
  if (entity) RecordOf(entity).label.attributes.erase(std::u16string(m_name));
}

void ZObExchange(ZObStream& stream, OQxDecalData& decal) {
  // The order is the stored layout: with another, decals already saved would be misread.
  stream.Values(decal.decalId, decal.first.x, decal.first.y, decal.second.x, decal.second.y, decal.direction.x,
                decal.direction.y);
}

void oqx::CreateGenericIntAttribute(const OQxENTITY& entity, std::u16string_view name, int32_t value) {
  // The integers share one attribute, so the whole map is read, changed and written back, which
  // keeps the other names.
  auto values = kGenericInts.Get(entity);
  if (!values) values.emplace();
  (*values)[std::u16string(name)] = value;
  kGenericInts.Set(entity, *values);
}

std::optional<int32_t> oqx::GetGenericIntAttributeValue(const OQxENTITY& entity, std::u16string_view name) {
  const auto values = kGenericInts.Get(entity);
  if (!values || !values->contains(name)) return std::nullopt;
  return values->find(name)->second;
}

void oqx::set_render_attrib(const OQxENTITY& entity) {
  OQxAttributes::kRender.Set(entity);
  OQxAttributes::kRender.Set(get_body(entity));
}

std::optional<OQxDecalData> OQxDecalUtil::GetDecalData(const OQxFACE& face, size_t index) {
  const auto decals = OQxAttributes::kDecals.Get(face);
  return decals && index < decals->size() ? std::optional((*decals)[index]) : std::nullopt;
}

// Whatever is not `kFeature` is stored as the own colour, `kEffective` included.
void QFxFFColorUtil::AttachFFColorAttrib(ColorType type, const OQxENTITY& entity, const QFxFFColorData& data) {
  (type == ColorType::kFeature ? kFeatureColor : kOwnColor).Set(entity, data);
}

std::optional<QFxFFColorData> QFxFFColorUtil::GetFFColorData(ColorType type, const OQxENTITY& entity) {
  const bool own = type == ColorType::kOwn || (type == ColorType::kEffective && kOwnColor.IsOn(entity));
  return (own ? kOwnColor : kFeatureColor).Get(entity);
}
