#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/Database/ZObStream.h"
#include "host/Geometry/OgmPoint2d.h"
#include "host/Modeler/OQxENTITY.h"

/// A named value on a body, a face, an edge or a vertex. It is saved with the body, and passes to copies and to what
/// operations make of the entity. Setting one changes the body in place, which undo knows nothing of: for a body in a
/// document, set it on an `oqx::copy_body` and store that.
class OQxAttributeBase {
 public:
  constexpr explicit OQxAttributeBase(std::u16string_view name) : m_name(name) {}

  bool IsOn(const OQxENTITY& entity) const { return Find(entity) != nullptr; }
  void Remove(const OQxENTITY& entity) const;

 protected:
  const std::string* Find(const OQxENTITY& entity) const;
  void Store(const OQxENTITY& entity, std::string bytes) const;

 private:
  std::u16string_view m_name;
};

/// `T` is anything that a field can hold, but no reference. Without one, the attribute is a mere mark.
template <class T = std::monostate>
class OQxAttribute : public OQxAttributeBase {
 public:
  using OQxAttributeBase::OQxAttributeBase;

  std::optional<T> Get(const OQxENTITY& entity) const {
    const std::string* bytes = Find(entity);
    return bytes ? std::optional(ZObStream(*bytes).Read<T>()) : std::nullopt;
  }

  void Set(const OQxENTITY& entity, const T& value = {}) const {
    ZObStream stream;
    stream.Write(value);
    Store(entity, stream.Bytes());
  }
};

/// The dashes of an edge. It stands outside `OQxGraphicsInfo`, whose stored fields need it whole.
struct OQxGraphicsPattern {
  int32_t standardPattern = 0;
  uint32_t customPattern = 0;
  double dashOffset = 0;
  std::vector<double> dashPattern;
  std::u16string lineDefinition;
  ZOB_FIELDS(standardPattern, customPattern, dashOffset, dashPattern, lineDefinition);
};

/// How an edge is to be drawn. What is not given stays as the scene has it.
struct OQxGraphicsInfo {
  using Pattern = OQxGraphicsPattern;

  std::optional<std::array<double, 4>> color;  ///< Red, green, blue and alpha, from 0 to 1.
  std::optional<Pattern> pattern;
  std::optional<double> width;
  std::optional<double> scale;
  double scaleBaseWidth = 0;
  bool smooth = false;
  ZOB_FIELDS(color, pattern, width, scale, scaleBaseWidth, smooth);
};

struct OQxFlatPatternVisibility {
  int32_t bodyKind = 0;
  bool visible = true;
  ZOB_FIELDS(bodyKind, visible);
};

struct OQxBendCenterline {
  int32_t kind = 0;
  ZOB_FIELDS(kind);
};

/// Where a decal lies, in the parameters of its face.
struct OQxDecalData {
  uint32_t decalId = 0;
  OgmPoint2d first;
  OgmPoint2d second;
  OgmVector2d direction;
};
void ZObExchange(ZObStream& stream, OQxDecalData& decal);

/// The attributes that the system itself knows.
namespace OQxAttributes {
/// On an edge: it is not displayed. On a body: it has such edges.
inline constexpr OQxAttribute<> kRender{u"Render"};
inline constexpr OQxAttribute<OQxGraphicsInfo> kGraphicsInfo{u"GraphicsInfo"};
inline constexpr OQxAttribute<OQxFlatPatternVisibility> kFlatPatternVisibility{u"FlatPatternVisibility"};
inline constexpr OQxAttribute<OQxBendCenterline> kBendCenterline{u"BendCenterline"};
inline constexpr OQxAttribute<> kBendExtent{u"BendExtent"};
inline constexpr OQxAttribute<> kPaintedWeldEndCap{u"PaintedWeldEndCap"};
inline constexpr OQxAttribute<std::vector<OQxDecalData>> kDecals{u"Decals"};
/// On a body or a face: the colour that an exchange file gives it; red, green and blue, from 0 to 1. A face's own colour
/// stands over its body's.
inline constexpr OQxAttribute<std::array<double, 3>> kRgbColor{u"RgbColor"};
}  // namespace OQxAttributes

namespace oqx {

/// These names are apart from those of all other attributes.
void CreateGenericIntAttribute(const OQxENTITY& entity, std::u16string_view name, int32_t value);
std::optional<int32_t> GetGenericIntAttributeValue(const OQxENTITY& entity, std::u16string_view name);

/// Marks the entity and its body.
void set_render_attrib(const OQxENTITY& entity);
inline bool has_render_attrib(const OQxENTITY& entity) { return OQxAttributes::kRender.IsOn(entity); }

}  // namespace oqx

namespace OQxDecalUtil {

std::optional<OQxDecalData> GetDecalData(const OQxFACE& face, size_t index);

}  // namespace OQxDecalUtil

/// The appearance that an entity asks for, by name.
struct QFxFFColorData {
  int32_t id = 0;
  std::u16string name;
  ZOB_FIELDS(id, name);
};

namespace QFxFFColorUtil {

enum class ColorType {
  kEffective,  ///< For reading: the entity's own colour or, without one, its feature's.
  kFeature,
  kOwn,
};

void AttachFFColorAttrib(ColorType type, const OQxENTITY& entity, const QFxFFColorData& data);
std::optional<QFxFFColorData> GetFFColorData(ColorType type, const OQxENTITY& entity);

}  // namespace QFxFFColorUtil
