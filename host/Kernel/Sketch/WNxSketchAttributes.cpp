/*
 * Reads and writes settings that hang on nodes as attributes, and supplies a fallback where the
 * attribute is absent: a curve's own identifier for its tag, the default `Grid` for a unit.
 */
#include "host/Kernel/Sketch/WNxSketchAttributes.h"

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObOfKind.h"

ZOB_DEFINE(WNxGeom2GraphicsAttr);
ZOB_DEFINE(WNxGeomFormattingSuppressedAttribute);
ZOB_DEFINE(WNxSuppressedGeometryAttr);
ZOB_DEFINE(WNxProfileTagAttribute);
ZOB_DEFINE(WNxSketch3dVisConsAttr);
ZOB_DEFINE(WNxConstraintInferCtrlAttr);
ZOB_DEFINE(WNxSketchGridSettings);

uint32_t WNxProfileTagAttribute::TagOf(const WNxNode& curve) {
  const auto attribute = curve.FindAttribute<WNxProfileTagAttribute>();
  return attribute ? *attribute->m_tag : curve.GetNodeId();
}

WNxConstraintInferCtrlAttr::Scope WNxConstraintInferCtrlAttr::GetScope() const {
  Scope scope;
  for (const auto& node : ZObOfKind<WNxNode>(m_nodes))
    scope[node] = m_tints->contains(node) ? m_tints->at(node) : nullptr;
  return scope;
}

void WNxConstraintInferCtrlAttr::SetScope(const Scope& scope) {
  WNxNodes nodes;
  for (const auto& [node, tint] : scope) nodes.push_back(node);
  // The nodes come in map order, so equal scopes compare equal. A change of tints alone leaves the
  // saved field unwritten.
  if (nodes != m_nodes.Get()) m_nodes = std::move(nodes);
  m_tints = scope;
}

WNxSketchGridSettings::Grid WNxSketchGridSettings::Of(ZObRef<WNxObject> unit) {
  const auto settings = unit ? unit->FindAttribute<WNxSketchGridSettings>() : nullptr;
  return settings ? *settings->m_grid : Grid();
}

void WNxSketchGridSettings::Set(ZObRef<WNxObject> unit, const Grid& grid) {
  // Unlike in `Of`, the unit must not be null here.
  const auto settings = unit->FindAttribute<WNxSketchGridSettings>();
  (settings ? settings : unit->AddAttribute<WNxSketchGridSettings>())->m_grid = grid;
}
