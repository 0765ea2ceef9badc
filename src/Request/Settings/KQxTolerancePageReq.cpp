#include "src/Request/Settings/KQxTolerancePageReq.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Sketch/WNxSketch.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Properties/KQxDTUtil.h"
#include "src/Request/Settings/KQxSettingsMessages.h"
#include "src/Scene/Dimensions/KQxFeatureDimNode.h"

namespace {

using Type = KQxStandardTolerance::Type;
using Tolerances = KQxTolerancePageData::Tolerances;

constexpr std::u16string_view kRequestName = u"ToleranceSettings";
/// Older records lack it; they keep the document's choice.
constexpr std::u16string_view kExportKey = u"ExportTolerances";
const ZPxRequestRegistration<KQxTolerancePageReq> registration{kRequestName};

/// The keys of the entries of one list.
struct ListKeys {
  std::u16string_view count;
  std::u16string_view tolerance;
  std::u16string_view precision;
  std::u16string_view erased;
};
constexpr ListKeys kAngularKeys{u"Num Angle Tol", u"Angle Tolerance", u"Angle Precision", u"Angle Tol Deleted"};
constexpr ListKeys kLinearKeys{u"Num Linear Tol", u"Linear Tolerance", u"Linear Precision", u"Linear Tol Deleted"};

std::u16string Numbered(std::u16string_view key, int32_t i) { return HBxFormat(u"{}{}", key, i); }

void PutList(ZPxRecordWriter& record, const Tolerances& list, const ListKeys& keys) {
  record.Put(keys.count, static_cast<int32_t>(list.size()));
  for (int32_t i = 0; i < std::ssize(list); ++i) {
    record.Put(Numbered(keys.tolerance, i), list[i]->GetTolerance())
        .Put(Numbered(keys.precision, i), int32_t{list[i]->GetPrecision()})
        .Put(Numbered(keys.erased, i), list[i]->IsErased());
  }
}

HBxResult GetList(const ZPxRecordReader& record, KQxTolerancePageData& page, Type type, const ListKeys& keys) {
  int32_t count = 0;
  HBX_TRY(ZPxRecordReader(record).Get(keys.count, count).Result());
  for (int32_t i = 0; i < count; ++i) {
    KQxStandardTolerance* const entry =
        type == Type::kAngular ? page.NewAngularTolerance(-1) : page.NewLinearTolerance(-1);
    if (!entry) return HBxError(kTranscriptFailed);
    std::u16string tolerance;
    int32_t precision = 0;
    bool erased = false;
    HBX_TRY(ZPxRecordReader(record)
                .Get(Numbered(keys.tolerance, i), tolerance)
                .Get(Numbered(keys.precision, i), precision)
                .Get(Numbered(keys.erased, i), erased)
                .Result());
    entry->SetTolerance(std::move(tolerance));
    entry->SetPrecision(static_cast<int16_t>(precision));
    if (erased) page.RemoveTolerance(entry);
  }
  return {};
}

/// What becomes of the document property of each tolerance.
enum class Export { kNone, kSet, kDelete };

/// Gives the settings of one kind, in their order, the entries of that kind, in theirs.
class ListApplier {
 public:
  ListApplier(ZPxSceneDoc& doc, WNxToleranceMgr& manager, Export exporting)
      : m_doc(doc),
        m_manager(manager),
        m_settings(manager.GetSettings().begin(), manager.GetSettings().end()),
        m_exporting(exporting) {}

  HBxResult Apply(const Tolerances& list, Type type) {
    const WNxUnitContext context(m_doc.GetUnitMgr());
    const WNxUnitComplex unit = type == Type::kAngular ? context.CurrentUnitSystem().InstanceAngle()
                                                       : context.CurrentUnitSystem().InstanceLength();
    const HBxMessageId prefix = type == Type::kAngular ? kAngularTolerancePrefix : kLinearTolerancePrefix;
    size_t cursor = 0;
    for (const auto& entry : list) {
      if (!entry) continue;
      const ZObRef<WNxToleranceSetting> paired = NextOf(type, cursor);
      const std::u16string property = HBxFormat(u"{}{}", prefix.Text(), entry->GetPrecision());
      if (entry->IsErased()) {
        if (paired) {
          KQxDTUtil::DeleteValueS(&m_doc, property);
          m_manager.RemoveSetting(paired);
        }
        continue;
      }
      const auto expression = WNxUnitUtil::CreateExpressionNumeric(entry->GetTolerance(), context, unit);
      if (!expression) return HBxError(kToleranceNotValid, entry->GetTolerance());
      if (paired) {
        paired->SetToleranceExpr(*expression);
        paired->SetPrecision(entry->GetPrecision());
      } else {
        m_manager.AddSetting(
            ZObNew<WNxToleranceSetting>(m_manager.Segment(), type, entry->GetPrecision(), *expression));
      }
      if (m_exporting == Export::kSet) {
        KQxDTUtil::SetStringValueS(&m_doc, KQxDTUtil::kDTCustom, property, entry->GetTolerance());
      } else if (m_exporting == Export::kDelete) {
        KQxDTUtil::DeleteValueS(&m_doc, property);
      }
    }
    return {};
  }

 private:
  /// The next setting of the kind that no entry has yet.
  ZObRef<WNxToleranceSetting> NextOf(Type type, size_t& cursor) const {
    while (cursor < m_settings.size()) {
      const ZObRef<WNxToleranceSetting>& setting = m_settings[cursor++];
      if (setting && setting->GetValueType() == type) return setting;
    }
    return nullptr;
  }

  ZPxSceneDoc& m_doc;
  WNxToleranceMgr& m_manager;
  /// As they were before any was removed or added.
  const ZObRefVect<WNxToleranceSetting> m_settings;
  Export m_exporting;
};

/// What shows the tolerances is drawn anew.
void Refresh(ZPxSceneDoc& doc) {
  for (const auto& sketch : doc.GetDesignUnit()->GetFragment()->GetNodes<WNxSketch>()) {
    if (const auto node = SceneOf<KVxSketchNodeBase>(sketch)) node->Invalidate(false, GJxSceneNode::kGeometryChanged);
  }
  KQxFeatureDimUtil::InvalidateFeatureDimNode(doc.GetComponent());
  // TODO(XLxDimensionChangeEvent): the component is told that its standard tolerances changed, for its annotations.
}

}  // namespace

KQxStandardTolerance::KQxStandardTolerance() : m_tolerance(KQxUtil::Localize(CString(u"0.0"))) {}

KQxTolerancePageData::KQxTolerancePageData(const ZPxSceneDoc* doc) {
  if (!doc) return;
  if (const auto modeling = doc->GetModelingSettings()) m_dimensionType = modeling->GetDimensionDisplayType();
  const WNxUnitContext context(doc->GetUnitMgr());
  m_linearPrecision = static_cast<uint16_t>(context.DisplaySettings().GetGeneralPrecision());
  m_angularPrecision = static_cast<uint16_t>(context.DisplaySettings().GetAngularPrecision());
  const auto unit = doc->GetDesignUnit();
  const auto manager = unit ? unit->GetToleranceMgr() : nullptr;
  if (!manager) return;
  for (const auto& setting : manager->GetSettings()) {
    KQxStandardTolerance* const entry = setting->GetValueType() != Type::kAngular
                                            ? NewLinearTolerance(setting->GetPrecision())
                                            : NewAngularTolerance(setting->GetPrecision());
    if (entry) entry->SetTolerance(setting->GetToleranceString(context));
  }
  m_use = manager->GetUseTolerance();
  m_export = manager->GetExportParams();
}

KQxStandardTolerance* KQxTolerancePageData::NewTolerance(Tolerances& list, Type type, int32_t precision) {
  auto entry = std::make_unique<KQxStandardTolerance>();
  if (precision == -1) {
    int16_t free = 0;
    while (free <= kHighestPrecision && Exists(list, free)) ++free;
    if (free > kHighestPrecision) return nullptr;
    entry->SetPrecision(free);
  } else {
    entry->SetPrecision(static_cast<int16_t>(precision));
    const bool taken = std::ranges::any_of(list, [&](const auto& other) { return other->GetPrecision() == precision; });
    entry->SetErased(taken);
  }
  entry->SetType(type);
  return list.emplace_back(std::move(entry)).get();
}

bool KQxTolerancePageData::RemoveTolerance(KQxStandardTolerance* entry) {
  if (entry) entry->SetErased(true);
  return true;
}

bool KQxTolerancePageData::Exists(const Tolerances& list, int16_t precision) {
  return std::ranges::any_of(
      list, [&](const auto& entry) { return !entry->IsErased() && entry->GetPrecision() == precision; });
}

KQxTolerancePageReq::KQxTolerancePageReq() : ZPxChangeRequest(kTolerancePageIdentity) {}

KQxTolerancePageReq::KQxTolerancePageReq(KQxTolerancePageData* data)
    : ZPxChangeRequest(kTolerancePageIdentity), m_data(data) {}

HBxResult KQxTolerancePageReq::Script(ZPxSceneDoc* doc) {
  if (!m_data) return HBxError(kInvalidInput);
  ZPxRecordWriter record(doc, kRequestName);
  record.Put(u"UseTolerances", m_data->GetUseStandardTolerances());
  PutList(record, m_data->GetStandardAngularTolerances(), kAngularKeys);
  PutList(record, m_data->GetStandardLinearTolerances(), kLinearKeys);
  record.Put(u"Extended Page", m_data->GetExtendedPage());
  if (m_data->GetExtendedPage()) {
    record.Put(u"Standard Linear Precision", int32_t{m_data->GetStandardLinearPrecision()})
        .Put(u"Standard Angular Precision", int32_t{m_data->GetStandardAngularPrecision()})
        .Put(u"Dimension Type", m_data->GetDimensionType());
  }
  // Without it, a replay would export as the document did before.
  record.Put(kExportKey, m_data->GetExportStandardTolerances());
  return record.Write();
}

HBxResult KQxTolerancePageReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  m_owned = std::make_unique<KQxTolerancePageData>(doc);
  m_data = m_owned.get();
  // The record holds every entry that the page had, those that it took from the document first. They meet the
  // document's settings in the same order again.
  m_data->GetStandardAngularTolerances().clear();
  m_data->GetStandardLinearTolerances().clear();
  const ZPxRecordReader record(line);
  bool use = false, extended = false;
  HBX_TRY(ZPxRecordReader(record).Get(u"UseTolerances", use).Result());
  m_data->SetUseStandardTolerances(use);
  HBX_TRY(GetList(record, *m_data, Type::kAngular, kAngularKeys));
  HBX_TRY(GetList(record, *m_data, Type::kLinear, kLinearKeys));
  HBX_TRY(ZPxRecordReader(record).Get(u"Extended Page", extended).Result());
  m_data->SetExtendedPage(extended);
  bool exporting = m_data->GetExportStandardTolerances();
  HBX_TRY(ZPxRecordReader(record).Optional(kExportKey, exporting).Result());
  m_data->SetExportStandardTolerances(exporting);
  if (!extended) return {};
  int32_t linear = 0, angular = 0;
  KQxTolerancePageData::DimensionType dimensions{};
  HBX_TRY(ZPxRecordReader(record)
              .Get(u"Standard Linear Precision", linear)
              .Get(u"Standard Angular Precision", angular)
              .Get(u"Dimension Type", dimensions)
              .Result());
  m_data->SetStandardLinearPrecision(static_cast<uint16_t>(linear));
  m_data->SetStandardAngularPrecision(static_cast<uint16_t>(angular));
  m_data->SetDimensionType(dimensions);
  return {};
}

HBxResult KQxTolerancePageReq::_Execute(ZPxSceneDoc* doc) {
  const auto unit = doc && m_data ? doc->GetDesignUnit() : nullptr;
  const ZObRef<WNxToleranceMgr> manager = unit ? unit->GetToleranceMgr() : nullptr;
  if (!manager) return {};
  manager->SetUseTolerance(m_data->GetUseStandardTolerances());
  const bool wasExported = manager->GetExportParams();
  manager->SetExportParams(m_data->GetExportStandardTolerances());
  const Export exporting = m_data->GetExportStandardTolerances() ? Export::kSet
                           : wasExported                         ? Export::kDelete
                                                                 : Export::kNone;
  ListApplier applier(*doc, *manager, exporting);
  HBX_TRY(applier.Apply(m_data->GetStandardAngularTolerances(), Type::kAngular));
  HBX_TRY(applier.Apply(m_data->GetStandardLinearTolerances(), Type::kLinear));

  if (m_data->GetExtendedPage()) {
    WNxUnitDisplaySettings& display = doc->GetUnitMgr()->EditDisplaySettings();
    display.SetGeneralPrecision(m_data->GetStandardLinearPrecision());
    display.SetAngularPrecision(m_data->GetStandardAngularPrecision());
    // The host looks each standard tolerance up by the precision of its dimension, and keeps no default precisions.
    if (const auto modeling = doc->GetModelingSettings()) {
      modeling->SetDimensionDisplayType(m_data->GetDimensionType());
      modeling->SetParameterDisplayType(m_data->GetParameterType());
    }
  }
  Refresh(*doc);
  return {};
}
