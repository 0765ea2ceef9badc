#include "host/Framework/Transcript/KQxTranscriptDataExchange.h"
#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Kernel/Graph/WNxInterfaceId.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/Settings/KQxLinePropertiesData.h"

namespace {

constexpr std::array kGuidWordKeys{u"ZJxTrnscrptGUID1stInt", u"ZJxTrnscrptGUID2ndInt", u"ZJxTrnscrptGUID3rdInt",
                                   u"ZJxTrnscrptGUID4thInt"};
constexpr int kMatrixSize = 4;

ZPxTranscriptMgr& Manager() { return QHxUtil::GetTranscriptMgr(); }

std::u16string BoxMinKey(std::u16string_view suffix) { return HBxFormat(u"FaceBBoxMin{}", suffix); }
std::u16string BoxMaxKey(std::u16string_view suffix) { return HBxFormat(u"FaceBBoxMax{}", suffix); }

std::optional<double> ToFinite(std::u16string_view text) {
  const auto number = HBxString::ToDouble(HBxString::Trim(text));
  return number && std::isfinite(*number) ? number : std::nullopt;
}

/// Takes "[x,y,z]", and the blank after it, off the front of a text.
std::optional<OgmVector3d> TakeTriple(std::u16string_view& text) {
  const size_t close = text.find(u']');
  if (close == text.npos || close == 0) return std::nullopt;
  const auto pieces = HBxString::Split(text.substr(1, close - 1), u",");
  text.remove_prefix(std::min(close + 2, text.size()));
  if (pieces.size() != 3) return std::nullopt;
  const auto x = ToFinite(pieces[0]), y = ToFinite(pieces[1]), z = ToFinite(pieces[2]);
  return x && y && z ? std::optional(OgmVector3d(*x, *y, *z)) : std::nullopt;
}

}  // namespace

HBxResult KQxTranscriptUtil::PutGUID(Line& line, int32_t n, const HBxGUID& guid) {
  for (size_t i = 0; i < kGuidWordKeys.size(); ++i) {
    const auto word = static_cast<int32_t>(guid.words[i]);
    if (Manager().Put(line, AppendInt(kGuidWordKeys[i], n), word).Failed()) return HBxError(kTranscriptFailed);
  }
  Manager().RegisterGUID(guid);
  return {};
}

HBxResult KQxTranscriptUtil::GetGUID(const Line& line, int32_t n, HBxGUID& guid) {
  HBxGUID read;
  for (size_t i = 0; i < kGuidWordKeys.size(); ++i) {
    int32_t word = 0;
    if (Manager().Get(line, AppendInt(kGuidWordKeys[i], n), word).Failed()) return HBxError(kTranscriptFailed);
    read.words[i] = static_cast<uint32_t>(word);
  }
  guid = read;
  Manager().UpdateGUID(guid);
  return {};
}

HBxResult KQxTranscriptUtil::PutInterfaceId(Line& line, int32_t n, const WNxInterfaceId& id) {
  return PutGUID(line, n, id.guid);
}

HBxResult KQxTranscriptUtil::GetInterfaceId(const Line& line, int32_t n, WNxInterfaceId& id) {
  return GetGUID(line, n, id.guid);
}

HBxResult KQxTranscriptUtil::PutBoxCorners(Line& line, Key suffix, const BBox& box) {
  const BBox written = box.IsEmpty() ? BBox(OgmPoint3d::kOrigin) : box;
  HBX_TRY(Manager().Put(line, BoxMinKey(suffix), written.min));
  return Manager().Put(line, BoxMaxKey(suffix), written.max);
}

HBxResult KQxTranscriptUtil::GetBoxCorners(const Line& line, Key suffix, BBox& box) {
  box = BBox(OgmPoint3d::kOrigin);
  const HBxResult result =
      ZPxRecordReader(line).Get(BoxMinKey(suffix), box.min).Get(BoxMaxKey(suffix), box.max).Result();
  box.Normalize();
  return result;
}

bool KQxTranscriptUtil::HasBoxCorners(const Line& line, Key suffix) {
  return Manager().ArgumentExists(line, BoxMinKey(suffix)) && Manager().ArgumentExists(line, BoxMaxKey(suffix));
}

HBxResult KQxTranscriptUtil::PutBBox(Line& line, const BBox& box) { return PutBoxCorners(line, {}, box); }

HBxResult KQxTranscriptUtil::GetBBox(const Line& line, BBox& box) {
  return HasBoxCorners(line, {}) ? GetBoxCorners(line, {}, box) : HBxResult();
}

HBxResult KQxTranscriptUtil::PutOgmPlane(Line& line, Key key, const OgmPlane& plane) {
  const OgmPoint3d point = plane.pointOnPlane();
  const OgmVector3d normal = plane.normal();
  return Manager().Put(line, key,
                       HBxFormat(u"[{:.14g},{:.14g},{:.14g}] [{:.14g},{:.14g},{:.14g}]", point.x, point.y, point.z,
                                 normal.x, normal.y, normal.z));
}

HBxResult KQxTranscriptUtil::GetOgmPlane(const Line& line, Key key, OgmPlane& plane) {
  std::u16string text;
  HBX_TRY(Manager().Get(line, key, text));
  std::u16string_view rest = text;
  const auto point = TakeTriple(rest);
  const auto normal = TakeTriple(rest);
  if (!point || !normal || normal->isZeroLength()) return HBxError(kTranscriptFailed);
  plane.set(OgmPoint3d::kOrigin + *point, *normal);
  return {};
}

HBxResult KQxTranscriptUtil::PutOgmVector3d(Line& line, Key key, const OgmVector3d& vector) {
  return Manager().Put(line, key, vector);
}

HBxResult KQxTranscriptUtil::GetOgmVector3d(const Line& line, Key key, OgmVector3d& vector) {
  std::vector<double> values;
  if (Manager().Get(line, key, values).Failed() || values.size() < 3) return HBxError(kTranscriptFailed);
  vector = {values[0], values[1], values[2]};
  return {};
}

HBxResult KQxTranscriptUtil::ScriptMatrix3d(Line& line, Key key, const OgmMatrix3d& matrix) {
  std::u16string text;
  for (const auto& row : matrix.entry) {
    for (const double entry : row) text += HBxFormat(u"{:.6f} ", entry);
  }
  return Manager().Put(line, key, text);
}

HBxResult KQxTranscriptUtil::InitTF_Matrix3d(const Line& line, Key key, OgmMatrix3d& matrix) {
  if (!Manager().ArgumentExists(line, key)) return {};
  std::u16string text;
  HBX_TRY(Manager().Get(line, key, text));
  auto words = HBxString::Split(text, u" ");
  std::erase(words, std::u16string());
  if (words.size() < kMatrixSize * kMatrixSize) return HBxError(kTranscriptFailed);
  OgmMatrix3d read;
  for (int i = 0; i < kMatrixSize * kMatrixSize; ++i) {
    const auto entry = ToFinite(words[i]);
    if (!entry) return HBxError(kTranscriptFailed);
    read(i / kMatrixSize, i % kMatrixSize) = *entry;
  }
  matrix = read;
  return {};
}

HBxResult KQxTranscriptUtil::PutLineProperties(Line& line, const KQxLinePropertiesData* properties) {
  if (!properties) return {};
  const HWxColor color = properties->GetLineColor();
  ZPxRecordWriter piece;
  piece.Put(u"LineStyleByStd", properties->IsTypeByLayer())
      .Put(u"LineWeightIsByLayer", properties->IsWeightByLayer())
      .Put(u"ColorByStd", properties->IsColorByLayer())
      .Put(u"ScaleIsByStandard", properties->IsScaleByStandard())
      .PutIf(!properties->IsTypeByLayer(), u"PatternId", properties->GetLineType())
      .PutIf(!properties->IsWeightByLayer(), u"Width", properties->GetLineWeight())
      .PutIf(!properties->IsColorByLayer(), u"Color", std::vector{color.red, color.green, color.blue})
      .PutIf(!properties->IsScaleByStandard(), u"Scale", properties->GetLineScale());
  line += piece.Line();
  return piece.Result();
}

HBxResult KQxTranscriptUtil::GetLineProperties(const Line& line, std::unique_ptr<KQxLinePropertiesData>& properties) {
  properties.reset();
  ZPxRecordReader record(line);
  if (!record.Has(u"LineStyleByStd")) return {};

  // Older records have one flag for the type, the weight and the scale.
  bool typeByLayer = true, colorByLayer = true;
  record.Get(u"LineStyleByStd", typeByLayer);
  bool weightByLayer = typeByLayer, scaleByStandard = typeByLayer;
  record.Optional(u"LineWeightIsByLayer", weightByLayer)
      .Get(u"ColorByStd", colorByLayer)
      .Optional(u"ScaleIsByStandard", scaleByStandard);

  auto read = std::make_unique<KQxLinePropertiesData>();
  uint32_t type = read->GetLineType();
  double weight = read->GetLineWeight(), scale = read->GetLineScale();
  std::vector<float> color;
  if (!typeByLayer) record.Get(u"PatternId", type);
  if (!weightByLayer) record.Get(u"Width", weight);
  if (!colorByLayer) record.Get(u"Color", color);
  HBX_TRY(record.Optional(u"Scale", scale).Result());
  if (!colorByLayer && color.size() < 3) return HBxError(kTranscriptFailed);

  read->SetTypeByLayer(typeByLayer);
  read->SetWeightByLayer(weightByLayer);
  read->SetColorByLayer(colorByLayer);
  read->SetScaleByStandard(scaleByStandard);
  read->SetLineType(type);
  read->SetLineWeight(weight);
  if (!colorByLayer) read->SetLineColor({color[0], color[1], color[2]});
  if (!scaleByStandard) read->SetLineScale(scale);
  properties = std::move(read);
  return {};
}

HBxResult KQxTranscriptUtil::GetUint32List(const Line& line, Key key, std::vector<uint32_t>& list) {
  std::u16string term;
  HBX_TRY(Manager().GetArg(line, key, term));
  if (term.size() <= std::u16string_view(u"[]").size()) return {};
  std::vector<uint32_t> read;
  HBX_TRY(Manager().Get(line, key, read));
  if (!term.ends_with(u",]")) list.clear();
  list.insert(list.end(), read.begin(), read.end());
  return {};
}
