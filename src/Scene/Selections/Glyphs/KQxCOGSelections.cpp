/*
 * Draws, measures and turns into modeler bodies the picks of the plane and point glyphs at the
 * centre of gravity. A shared template takes the glyph node from the top of the scene path on each
 * call, so no node is stored, and draws that node's display list under the selection's transform.
 * The plane pick also rebuilds its square from the edges in that list, and both its surface and
 * its sheet body start from the resulting face. The point pick needs only the transform.
 */
#include "src/Scene/Selections/Glyphs/KQxCOGSelections.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Geometry/OgmSurface.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/Glyphs/KQxCOGNodes.h"

namespace {

/// The face of a plane glyph comes first in its list, and its four edges follow.
constexpr size_t kEdgeCount = 4;

}  // namespace

template <class Node>
KQxCOGGlyphSelection<Node>::KQxCOGGlyphSelection(const GJxScenePath& path, const OgmPoint3d& point)
    : VYxPartSelectionBase(QHxDocUtil::GetActiveDocument(), path, point) {}

template <class Node>
ZObRef<Node> KQxCOGGlyphSelection<Node>::GetSceneNode() const {
  return ZObRef<Node>::DynamicCast(GetPath().Top());
}

// Offers the scene path alone; a request for any other kind of path, a browser path included, gets
// null.
template <class Node>
const HBxHierPath* KQxCOGGlyphSelection<Node>::GetHierPath(const std::type_info& type) const {
  return type == typeid(GJxScenePath) && GetPath().IsValid() ? &GetPath() : nullptr;
}

template <class Node>
void KQxCOGGlyphSelection<Node>::Draw(GJxGraphicsContext& context, bool) {
  const HWxStateScope state(context.GetDrawTarget(), this->NetXform());
  OnDraw(context);
}

template <class Node>
void KQxCOGGlyphSelection<Node>::OnDraw(GJxGraphicsContext& context) {
  const auto node = GetSceneNode();
  if (!node) return;
  GJxPrimAttrCtx attributes;
  const GJxVisibilityPrimAttr visible(true, GJxPrimitiveAttr::kHighlightPriority);
  // The scope has to stay alive across the draw call below, which receives the same attribute
  // context.
  const GJxPrimAttrScope scope(visible, context.GetDrawTarget(), attributes);
  node->GetDisplayList()->DrawInContext(context, attributes);
}

template <class Node>
BBox KQxCOGGlyphSelection<Node>::BoundingBox() const {
  const auto node = GetSceneNode();
  return node ? node->BoundingBox() : BBox();
}

KQxCOGWorkplaneSelection::KQxCOGWorkplaneSelection(const GJxScenePath& path, const OgmPoint3d& point)
    : KQxCOGGlyphSelection(path, point) {
  SetTypes();
}

bool KQxCOGWorkplaneSelection::IsEqual(const ZPxSelection& other) const {
  return SelectionCast<KQxCOGWorkplaneSelection>(&other) && GJxSelection::IsEqual(other);
}

void KQxCOGWorkplaneSelection::SetTypes() {
  SetMainType(EMainType::kSurface);
  SetSubType(ECurveSubType::kWorkPlane);
}

OQxFACE KQxCOGWorkplaneSelection::MakeGlyphFace() const {
  const auto node = GetSceneNode();
  if (!node) return {};
  const ZObRef<GJxDisplayList> list = node->GetDisplayList();
  // Items 1 to 4 are read below, so a list of five items is the least that will do.
  if (list->Size() < 1 + kEdgeCount) return {};
  const OgmMatrix3d toWorld = NetXform();
  std::vector<OgmLineSeg3d> edges;
  for (size_t i = 1; i <= kEdgeCount; ++i) {
    const auto line = ZObRef<GJxDisplayListLine>::DynamicCast(list->GetItem(i));
    if (!line) return {};
    OgmPoint3d start = line->GetStartPt(), end = line->GetEndPt();
    // The points are copies, so moving them leaves the display list as it was.
    edges.emplace_back(start.transformBy(toWorld), end.transformBy(toWorld));
  }
  std::vector<OQxTaggedCurve> curves;
  // Each curve takes the address of an element of edges. The edges must therefore be complete
  // before this loop, since growing the vector could move them, and must stay alive until the wire
  // is built. The tags run 0, 1, 2, 3.
  for (const OgmLineSeg3d& edge : edges) curves.push_back({&edge, static_cast<uint32_t>(curves.size())});

  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  OQxBODY wire, sheet;
  if (!oqx::build_wire(curves, wire).IsOk() || !oqx::cover_wires(wire, sheet).IsOk()) return {};
  const auto faces = oqx::get_all_faces(sheet);
  return faces.empty() ? OQxFACE() : faces.front();
}

std::unique_ptr<OgmSurface> KQxCOGWorkplaneSelection::MakeGlyphSurface() const {
  const OQxFACE face = MakeGlyphFace();
  return face ? oqx::make_surface(face) : nullptr;
}

OQxBODY KQxCOGWorkplaneSelection::MakeBody() const {
  const OQxFACE face = MakeGlyphFace();
  if (!face) return {};
  // The partition object inside MakeGlyphFace ended with that call, so the scratch partition is
  // set again for the sheet.
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  return oqx::make_sheet_from_face(face);
}

KQxCOGWorkpointSelection::KQxCOGWorkpointSelection(const GJxScenePath& path, const OgmPoint3d& point)
    : KQxCOGGlyphSelection(path, point) {
  SetTypes();
}

bool KQxCOGWorkpointSelection::IsEqual(const ZPxSelection& other) const {
  return SelectionCast<KQxCOGWorkpointSelection>(&other) && GJxSelection::IsEqual(other);
}

void KQxCOGWorkpointSelection::SetTypes() {
  SetMainType(EMainType::kPoint);
  SetSubType(ECurveSubType::kWorkPoint);
}

OgmPoint3d KQxCOGWorkpointSelection::MakePoint(KQxSpace) const {
  OgmPoint3d point;
  return point.transformBy(NetXform());
}

OQxBODY KQxCOGWorkpointSelection::MakeBody() const {
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  return oqx::create_sphere(MakePoint(KQxSpace::kWorld));
}

// The template's members are defined here and not in the header, so each node type it is used with
// needs its own instantiation.
template class KQxCOGGlyphSelection<KQxCOGWorkplaneNode>;
template class KQxCOGGlyphSelection<KQxCOGWorkpointNode>;
