/*
 * Builds the solids that features join to or cut from their bodies, and registers one template
 * object for each kind. A primitive reads its lengths from the feature's states and passes them to
 * a builder from a table, an extrusion sweeps a sketch profile, and a base takes over an existing
 * body. Each answers `kFeatureIncomplete` when the inputs it needs are not set. Features find
 * their template through the manager, by GUID.
 */
#include "host/Kernel/Parts/WNxFeatureTemplates.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxPartMessages.h"
#include "host/Kernel/Parts/WNxPattern.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxProfile.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxMeasure.h"

ZOB_DEFINE_TRANSIENT(WNxPrimitiveTemplate);
ZOB_DEFINE_TRANSIENT(WNxExtrusion);
ZOB_DEFINE_TRANSIENT(WNxBase);

namespace {

using Arguments = WNxPrimitiveTemplate::Arguments;

HBxResult MakeBlock(const Arguments& in, OQxBODY& tool) {
  return oqx::create_block(in.frame, {in.lengths[0], in.lengths[1], in.lengths[2]}, in.feature, tool);
}

HBxResult MakeCylinder(const Arguments& in, OQxBODY& tool) {
  return oqx::create_cylinder(in.frame, in.lengths[0], in.lengths[1], in.feature, tool);
}

HBxResult MakeCone(const Arguments& in, OQxBODY& tool) {
  return oqx::create_cone(in.frame, in.lengths[0], in.lengths[1], in.lengths[2], in.feature, tool);
}

HBxResult MakeSphere(const Arguments& in, OQxBODY& tool) {
  return oqx::create_sphere(in.frame, in.lengths[0], in.feature, tool);
}

HBxResult MakeTorus(const Arguments& in, OQxBODY& tool) {
  return oqx::create_torus(in.frame, in.lengths[0], in.lengths[1], in.feature, tool);
}

HBxResult MakeHole(const Arguments& in, OQxBODY& tool) {
  const double radius = in.lengths[0] / 2;
  // A second length is the depth, and the cylinder then starts at the frame's origin. Without one,
  // the blank decides both start and height.
  if (in.lengths.size() > 1) return oqx::create_cylinder(in.frame, radius, in.lengths[1], in.feature, tool);
  constexpr double kOverrun = 1;
  // The box is taken into the feature's frame so that its z extent runs along the hole. The margin
  // carries the cylinder past both ends of the blank: one that spans z 0 to 10 gives -1 to 11, so
  // a start at -1 and a height of 12.
  const BBox reach = oqx::get_entity_box(in.blank).Transformed(in.frame.inverse()).Inflated(kOverrun);
  const OgmMatrix3d start = in.frame * OgmMatrix3d::translation({0, 0, reach.IsEmpty() ? 0 : reach.min.z});
  return oqx::create_cylinder(start, radius, reach.Diagonal().z, in.feature, tool);
}

// The two counts are the fewest and most lengths that a kind takes. The builders index `lengths`
// without a check, so the fewest must cover each index that they read unconditionally.
constexpr WNxPrimitiveTemplate::Definition kPrimitives[] = {
    {kBlockFeatureLabel, WNxBlockPrimitive::g_guid, 0x5010800, 3, 3, MakeBlock},
    {kCylinderFeatureLabel, WNxCylinderPrimitive::g_guid, 0x5010A00, 2, 2, MakeCylinder},
    {kConeFeatureLabel, WNxConePrimitive::g_guid, 0x5010C00, 3, 3, MakeCone},
    {kSphereFeatureLabel, WNxSpherePrimitive::g_guid, 0x5010E00, 1, 1, MakeSphere},
    {kTorusFeatureLabel, WNxTorusPrimitive::g_guid, 0x5013300, 2, 2, MakeTorus},
    {kHoleFeatureLabel, WNxHole::g_guid, 0x5006200, 1, 2, MakeHole},
};

}  // namespace

HBxResult WNxPrimitiveTemplate::MakeTool(const WNxFeature& feature, const OQxBODY& blank, OQxBODY& tool) const {
  Arguments arguments{feature.GetPlacement(), {}, blank, feature.GetFeatureId()};
  // The index grows with each length stored, so reading stops at the first state that gives no
  // length. A block with states 1 and 3 set but not 2 yields one length and is refused below, as
  // it needs three.
  while (const auto length = feature.Input<WNxReal>(kFirstLength + arguments.lengths.size())) {
    arguments.lengths.push_back(length->GetValue());
  }
  if (!TakesLengths(arguments.lengths.size())) return HBxError(kFeatureIncomplete, feature.GetBrowserLabel());
  return m_definition.make(arguments, tool);
}

WNxExtrusion::WNxExtrusion() : WNxFeatureTemplate(kExtrusionFeatureLabel.Text(), g_guid) {}

HBxResult WNxExtrusion::MakeTool(const WNxFeature& feature, const OQxBODY&, OQxBODY& tool) const {
  const auto distance = feature.Input<WNxReal>(kDistance);
  const auto wires = feature.Input<WNxWireSet>(kWireSet);
  // The sweep direction comes from the sketch's normal, so a sketch that is not planar counts as a
  // missing input.
  const auto sketch = wires ? ZObRef<WNxPlanarSketch>::DynamicCast(wires->GetSketch()) : nullptr;
  if (!distance || !sketch) return HBxError(kFeatureIncomplete, feature.GetBrowserLabel());
  OQxBODY sheet;
  HBX_TRY(wires->MakeSheet(sheet));
  // The sign of the distance picks the side: a normal of (0, 0, 1) and a distance of -5 sweep
  // along (0, 0, -5).
  return oqx::extrude(sheet, sketch->GetNormal() * distance->GetValue(), feature.GetFeatureId(), tool);
}

WNxBase::WNxBase() : WNxFeatureTemplate(kBaseFeatureLabel.Text(), g_guid) {}

HBxResult WNxBase::MakeTool(const WNxFeature& feature, const OQxBODY&, OQxBODY& tool) const {
  const auto input = feature.Input<WNxBody>(kInputBody);
  if (!input || input->IsNull()) return HBxError(kFeatureIncomplete, feature.GetBrowserLabel());
  // The faces are named after this feature, so that they can be traced to it and not to whatever
  // made the input body.
  tool = oqx::rename_body(input->GetModelerBody(), feature.GetFeatureId());
  return {};
}

// A kind must be added here to be found; lookups search this list alone.
WNxTemplateMgr::WNxTemplateMgr() {
  ZObSegment& segment = ZOb::TemplateSegment();
  for (const auto& definition : kPrimitives) m_templates.push_back(ZObNew<WNxPrimitiveTemplate>(segment, definition));
  m_templates.push_back(ZObNew<WNxExtrusion>(segment));
  m_templates.push_back(ZObNew<WNxBase>(segment));
  m_templates.push_back(ZObNew<WNxPatternTemplate>(segment));
}

WNxTemplateMgr& WNxTemplateMgr::Get() {
  static WNxTemplateMgr manager;
  return manager;
}

// An instance stores only its template's GUID and searches here on each `GetTemplate`. The first
// match wins, so GUIDs must be unique.
ZObRef<WNxFeatureTemplate> WNxTemplateMgr::GetTemplate(const HBxGUID& guid) const {
  const auto found = std::ranges::find_if(m_templates, [&](const auto& kind) { return kind->GetGuid() == guid; });
  return found == m_templates.end() ? nullptr : *found;
}

ZObRef<WNxFeatureTemplate> WNxTemplateMgr::GetTemplate(std::u16string_view name) const {
  const auto found = std::ranges::find_if(m_templates, [&](const auto& kind) { return kind->GetName() == name; });
  return found == m_templates.end() ? nullptr : *found;
}
