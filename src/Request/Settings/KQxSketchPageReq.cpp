#include "src/Request/Settings/KQxSketchPageReq.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Settings/KQxSettingsMessages.h"

namespace {

constexpr std::u16string_view kRequestName = u"SketchSettings";
const ZPxRequestRegistration<KQxSketchPageReq> registration{kRequestName};

/// Without settings of 3-D sketches, the page shows this bend radius and changes none.
constexpr std::u16string_view kDefaultBendRadius = u"1.0";

}  // namespace

const std::vector<double> KQxSketchPageData::kDefaultLineWeights{1.0, 0.04, 2.0, 0.08, 3.0, 0.12, 4.0};

KQxSketchPageData::KQxSketchPageData(const ZPxSceneDoc* doc)
    : m_bendRadius(kDefaultBendRadius),
      // The host keeps no settings of how line weights are shown: they are shown, as they are printed.
      m_lineWeightMapping(kDefaultLineWeights),
      m_showLineWeights(true) {
  if (!doc) return;
  m_unitManager = doc->GetUnitMgr();
  const WNxUnitContext context(m_unitManager);
  m_distanceUnit = context.CurrentUnitSystem().InstanceLength();
  const WNxSketchGridSettings::Grid grid = WNxSketchGridSettings::Of(doc->GetDesignUnit());
  m_minorMultiples = grid.snapsPerMinorLine;
  m_majorMultiples = grid.minorLinesPerMajorLine;
  m_xSnapDistance = WNxUnitUtil::ConvertAndDisplayDouble(context, m_distanceUnit, grid.xSnapDistance, -1);
  m_ySnapDistance = WNxUnitUtil::ConvertAndDisplayDouble(context, m_distanceUnit, grid.ySnapDistance, -1);
}

std::optional<double> KQxSketchPageData::Evaluate(std::u16string_view text) const {
  return WNxUnitUtil::EqnIsDouble(text, WNxUnitContext(m_unitManager), m_distanceUnit);
}

bool KQxSketchPageData::SetLength(std::u16string& stored, std::u16string_view typed) const {
  WNxUnitContext context(m_unitManager);
  context.DisplaySettings().SetReuseInitialPrecision(true);
  const auto shown = WNxUnitUtil::ConvertAndDisplayString(typed, context, nullptr, m_distanceUnit);
  if (!shown) return false;
  if (*shown == stored) return true;
  if (!Evaluate(*shown)) return false;
  stored = *shown;
  return true;
}

KQxSketchPageReq::KQxSketchPageReq() : ZPxChangeRequest(kSketchPageIdentity) {}

KQxSketchPageReq::KQxSketchPageReq(KQxSketchPageData* data) : ZPxChangeRequest(kSketchPageIdentity), m_data(data) {}

HBxResult KQxSketchPageReq::Script(ZPxSceneDoc* doc) {
  if (!m_data) return HBxError(kInvalidInput);
  return ZPxRecordWriter(doc, kRequestName)
      .Put(u"MajorMultiples", int32_t{m_data->GetMajorMultiples()})
      .Put(u"MinorMultiples", int32_t{m_data->GetMinorMultiples()})
      .Put(u"XSnapDist", m_data->GetXSnapDist())
      .Put(u"YSnapDist", m_data->GetYSnapDist())
      .Put(u"BendRadius", m_data->GetBendRadius())
      .Put(u"ShowLineWeights", m_data->GetShowLineWeights())
      .Put(u"ShowLineWeightsWYSIWYG", m_data->GetShowLineWeightsWYSIWYG())
      .Put(u"ShowLineWeightMapping", m_data->GetLineWeightMapping())
      .Write();
}

HBxResult KQxSketchPageReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  m_owned = std::make_unique<KQxSketchPageData>(doc);
  m_data = m_owned.get();
  int32_t major = 0, minor = 0;
  std::u16string x, y, bend;
  bool show = false, wysiwyg = false;
  std::vector<double> mapping = m_data->GetLineWeightMapping();
  ZPxRecordReader record(line);
  HBX_TRY(record.Get(u"MajorMultiples", major)
              .Get(u"MinorMultiples", minor)
              .Get(u"XSnapDist", x)
              .Get(u"YSnapDist", y)
              .Get(u"BendRadius", bend)
              .Optional(u"ShowLineWeights", show)
              .Optional(u"ShowLineWeightsWYSIWYG", wysiwyg)
              .Optional(u"ShowLineWeightMapping", mapping)
              .Result());
  if (major < 0 || major > UINT16_MAX || minor < 0 || minor > UINT16_MAX) return HBxError(kTranscriptFailed);
  m_data->SetMajorMultiples(static_cast<uint16_t>(major));
  m_data->SetMinorMultiples(static_cast<uint16_t>(minor));
  m_data->SetXSnapDist(std::move(x));
  m_data->SetYSnapDist(std::move(y));
  m_data->SetBendRadius(std::move(bend));
  m_data->SetShowLineWeights(show);
  m_data->SetShowLineWeightsWYSIWYG(wysiwyg);
  m_data->SetLineWeightMapping(std::move(mapping));
  return {};
}

HBxResult KQxSketchPageReq::ValidateInputs(ZPxSceneDoc* doc) {
  if (!m_data || !doc || !doc->GetDesignUnit()) return HBxError(kInvalidInput);
  const auto x = m_data->Evaluate(m_data->GetXSnapDist());
  const auto y = m_data->Evaluate(m_data->GetYSnapDist());
  return x && y && *x > 0 && *y > 0 ? HBxResult() : HBxError(kInvalidInput);
}

HBxResult KQxSketchPageReq::_Execute(ZPxSceneDoc* doc) {
  const auto unit = doc->GetDesignUnit();
  WNxSketchGridSettings::Grid grid = WNxSketchGridSettings::Of(unit);
  grid.snapsPerMinorLine = m_data->GetMinorMultiples();
  grid.minorLinesPerMajorLine = m_data->GetMajorMultiples();
  grid.xSnapDistance = *m_data->Evaluate(m_data->GetXSnapDist());
  grid.ySnapDistance = *m_data->Evaluate(m_data->GetYSnapDist());
  WNxSketchGridSettings::Set(unit, grid);
  // The host keeps no settings of 3-D sketches, nor of how line weights are shown: the bend radius and the line
  // weights of the page change nothing, and no sketch needs drawing anew for them.
  return {};
}
