/*
 * Puts a set of units and display options on a document, and writes them to or reads them back
 * from a transcript record. One table links each quantity to its text, its record key and its unit
 * index, and the loops over it copy, parse, record and replay the units. Execution changes the
 * unit system first, then the precisions and display types, and only then redraws what shows them,
 * so that nothing is drawn with the old units.
 */
#include "src/Request/Settings/SetUnitSystemReq.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Units/WNxUnitEquationParser.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Main/Properties/KQxDTParamUtil.h"
#include "src/Request/Settings/KQxSettingsMessages.h"
#include "src/Scene/Dimensions/KQxFeatureDimNode.h"

namespace {

// Both the registration and the written record use this name, so a record finds its way back to
// this request.
constexpr std::u16string_view kRequestName = u"SetUnitSystem";
const ZPxRequestRegistration<SetUnitSystemReq> registration{kRequestName};

struct Quantity {
  std::u16string UnitSystemData::*unit;
  std::u16string_view key;
  WNxUnitIndex index;
};
// A quantity added here is copied, applied, recorded and replayed without further code, but its
// key is then required in each record that is read.
constexpr Quantity kQuantities[] = {{&UnitSystemData::length, u"Length Unit", WNxUnitIndex::kLength},
                                    {&UnitSystemData::angle, u"Angle Unit", WNxUnitIndex::kAngle},
                                    {&UnitSystemData::mass, u"Mass Unit", WNxUnitIndex::kMass},
                                    {&UnitSystemData::time, u"Time Unit", WNxUnitIndex::kTime},
                                    {&UnitSystemData::temperature, u"Temp Unit", WNxUnitIndex::kTemperature}};

// Gives nullopt both for a text that the parser cannot read and for a unit that is not a simple
// one.
std::optional<WNxUnitSimple> ParseSimpleUnit(std::u16string_view text) {
  const auto unit = WNxUnitEquationParser::ParseUnit(text);
  return unit ? unit->IsSimpleUnit() : std::nullopt;
}

/// Their dimensions show the units.
void RedrawSketches(const ZPxSceneDoc& doc) {
  if (!doc.GetDesignUnit()) return;
  for (const auto& sketch : doc.GetDesignUnit()->GetFragment()->GetNodes<WNxSketch>()) {
    if (const auto node = SceneOf<KVxSketchNodeBase>(sketch)) node->Invalidate(false, GJxSceneNode::kGeometryChanged);
  }
}

}  // namespace

UnitSystemData UnitSystemData::Of(const WNxUnitSystem& system) {
  UnitSystemData data;
  for (const Quantity& quantity : kQuantities) data.*quantity.unit = system.Lookup(quantity.index)->UnitStr(false);
  return data;
}

// Each quantity is judged by itself: with a length unit in the mass text, the mass stays as it was
// and the other four are still set, but the answer is false.
bool UnitSystemData::ModifyCustomSystem(WNxUnitSystem& system) const {
  bool complete = true;
  for (const Quantity& quantity : kQuantities) {
    const auto unit = ParseSimpleUnit(this->*quantity.unit);
    // The index is compared before SetUnit is reached, so a readable unit of another quantity
    // never gets into the system.
    complete &= unit && unit->BaseRegisteredIndex() == quantity.index && system.SetUnit(*unit);
  }
  return complete;
}

SetUnitSystemReq::SetUnitSystemReq(UnitSystemData units, const Display& display)
    : ZPxChangeRequest(kSetUnitSystemIdentity), m_units(std::move(units)), m_display(display) {}

HBxResult SetUnitSystemReq::Script(ZPxSceneDoc* doc) {
  ZPxRecordWriter record(doc, kRequestName);
  for (const Quantity& quantity : kQuantities) record.Put(quantity.key, m_units.*quantity.unit);
  return record.Put(u"Length Dim Precision", m_display.lengthPrecision)
      .Put(u"Angle Dim Precision", m_display.anglePrecision)
      .Put(u"Dimension display option", m_display.dimensions)
      .Put(u"Default Parameter Input display option", m_display.parameters)
      .Put(u"Measure Length Precision", m_display.measureLengthPrecision)
      .Put(u"Measure Angle Precision", m_display.measureAnglePrecision)
      .Put(u"Measure Dual Unit", m_display.measureDualUnit)
      .Write();
}

HBxResult SetUnitSystemReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  ZPxRecordReader record(line);
  for (const Quantity& quantity : kQuantities) record.Get(quantity.key, m_units.*quantity.unit);
  record.Get(u"Length Dim Precision", m_display.lengthPrecision).Get(u"Angle Dim Precision", m_display.anglePrecision);
  // The measuring precisions may be absent from a record, so they start out as those of the
  // dimensions. A length precision of 3 without a measuring one gives 3 for both. This must come
  // before the optional reads, which would otherwise be overwritten.
  m_display.measureLengthPrecision = static_cast<int8_t>(m_display.lengthPrecision);
  m_display.measureAnglePrecision = static_cast<int8_t>(m_display.anglePrecision);
  return record.Optional(u"Dimension display option", m_display.dimensions)
      .Optional(u"Default Parameter Input display option", m_display.parameters)
      .Optional(u"Measure Length Precision", m_display.measureLengthPrecision)
      .Optional(u"Measure Angle Precision", m_display.measureAnglePrecision)
      .Optional(u"Measure Dual Unit", m_display.measureDualUnit)
      .Result();
}

// Expressions hold their own units, so none needs rewriting when those of the document change.
HBxResult SetUnitSystemReq::_Execute(ZPxSceneDoc* doc) {
  const auto manager = doc->GetUnitMgr();
  // A document without a unit manager is left as it is, and that counts as success.
  if (!manager) return {};
  // This is a copy, so the changes reach the document only through SetCurrentUnitSystem. A unit
  // text that cannot be used keeps the present unit and does not fail the request.
  WNxUnitSystem system = manager->CurrentUnitSystem();
  m_units.ModifyCustomSystem(system);
  manager->SetCurrentUnitSystem(system);
  ApplyDisplay(*doc);

  RedrawSketches(*doc);
  // TODO(KQx3daAnnoUtil): the nodes of annotations are drawn anew.
  KQxFeatureDimUtil::InvalidateFeatureDimNode(doc->GetComponent());  // So are the component's feature dimensions.
  // TODO(KQx3daAnnoUtil::ComputeAnnotationSubfragments): its annotations are computed, and hole notes take the
  // precisions.
  if (KQxQHxClientContext* const client = KQxQHxClientContext::Get()) client->OnUnitsChanged(doc);
  KQxDTParamUtil::SyncDesignParamsToProperties(doc);
  // TODO(KQxPartDeselUtil::FindAndImportDeselTable): once all members have the new units, the tolerance columns of the
  // active member table are converted to them.
  return {};
}

// The unit manager is used unchecked here, so the caller has to make sure that there is one, as
// _Execute does.
void SetUnitSystemReq::ApplyDisplay(const ZPxSceneDoc& doc) const {
  WNxUnitDisplaySettings& settings = doc.GetUnitMgr()->EditDisplaySettings();
  settings.SetGeneralPrecision(m_display.lengthPrecision);
  settings.SetAngularPrecision(m_display.anglePrecision);
  settings.SetMeasureLenPrecision(m_display.measureLengthPrecision);
  settings.SetMeasureAngPrecision(m_display.measureAnglePrecision);
  settings.SetMeasureDualUnit(m_display.measureDualUnit);

  const auto modeling = doc.GetModelingSettings();
  // The precisions above are set by now; a presentation, or a document without modeling settings,
  // just goes without the two display types.
  if (!modeling || doc.GetDocumentType() == OZxDocument::kPresentation) return;
  modeling->SetDimensionDisplayType(m_display.dimensions);
  modeling->SetParameterDisplayType(m_display.parameters);
}
