/*
 * Shows one of two triads through a single display list, which the constructor fills according to
 * the type and the later calls only recolour or rearrange. Placement is kept apart from that list:
 * `UpdateDisplayList` stores a transformation, which the node reports as its matrix, so moving the
 * triad rebuilds nothing. The update calls test the type first and do nothing for the other kind
 * of triad.
 */
#include "src/Scene/Manipulators/KQx3dXfmTriadNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Scene/GJxSceneContext.h"
#include "src/Scene/Manipulators/KQx3dXfmSceneUtil.h"

ZOB_DEFINE_TRANSIENT(KQx3dXfmTriadNode);

KQx3dXfmTriadNode::KQx3dXfmTriadNode(ETriadType type, EHotZone hotZone, double style)
    : m_hotZone(hotZone), m_type(type), m_style(style) {
  if (type == kMoveTriad) {
    // The size of a move triad comes from the display preferences here; `style` is only stored.
    KQx3dXfmSceneUtil::BuildDisplayList(GetDisplayList(), false, hotZone, kAllSegments,
                                        GJxDisplayPreferences::GetDisplayPreferences().GetTriadSizeScale());
  } else if (type == kSketch3dTriad) {
    KQx3dXfmSceneUtil::Build3dSketchTriad(GetDisplayList(), hotZone, style);
  }
  // The hook runs last, so it is given a node whose list is already filled but which has not been
  // placed yet.
  Extra::Head().OnNodeCreated(this);
}

KQx3dXfmTriadNode::KQx3dXfmTriadNode(bool highlight, EHotZone hotZone, uint32_t segments, double sizeScale, bool)
    : m_highlight(highlight), m_hotZone(hotZone), m_type(kMoveTriad), m_style(sizeScale) {
  KQx3dXfmSceneUtil::BuildDisplayList(GetDisplayList(), highlight, hotZone, segments, sizeScale);
  Extra::Head().OnNodeCreated(this);
}

OgmPoint3d KQx3dXfmTriadNode::GetOrigin() const {
  OgmPoint3d origin;
  OgmVector3d xAxis, yAxis, zAxis;
  m_transformation.getCoordSystem(origin, xAxis, yAxis, zAxis);
  return origin;
}

void KQx3dXfmTriadNode::SetSelectableTriadSegments(uint32_t segments) {
  if (m_type == kMoveTriad) KQx3dXfmSceneUtil::UpdateTriadSegments(GetDisplayList(), m_highlight, m_hotZone, segments);
}

void KQx3dXfmTriadNode::UpdateTriadHotZone(EHotZone hotZone) {
  if (m_type == kSketch3dTriad) KQx3dXfmSceneUtil::Update3dSketchTriadHotZone(GetDisplayList(), hotZone);
}

void KQx3dXfmTriadNode::UpdateTriadStyle() {
  if (m_type == kSketch3dTriad) KQx3dXfmSceneUtil::Place3dSketchTriadAxes(m_style, GetDisplayList());
}

void KQx3dXfmTriadNode::UpdateDisplayList(const OgmMatrix3d& transformation) {
  m_transformation = transformation;
  Invalidate(false, kGeometryChanged);
}

void KQx3dXfmTriadNode::Render(GJxRenderContext& context) {
  if (m_type == kSketch3dTriad) {
    // Whether the squares show depends on the view as well as on the placement, so it is settled
    // at each drawing, before the base class draws the list.
    KQx3dXfmSceneUtil::Update3dSketchTriadPlaneVisibility(GetDisplayList(), m_transformation, context.CurrentMatrix());
  }
  GJxDisplayListNode::Render(context);
}
