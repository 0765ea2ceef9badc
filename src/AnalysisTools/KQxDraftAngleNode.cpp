/*
 * Puts the draft angle glyph on a sketch profile and restyles it. The constructor builds the glyph
 * once; after that `Update` only moves it, through the transform of the display list, and shows or
 * hides it. `SetColor`, `SetLineWidth` and `SetVisible` rely on the attributes and the mark that
 * `KQxDraftAngleGlyph::Build` leaves in the list, and each ends by invalidating the node for
 * changed attributes.
 */
#include "src/AnalysisTools/KQxDraftAngleNode.h"

#include <cmath>

#include "host/Database/ZObDefine.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxLoop.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "src/AnalysisTools/KQxDraftAngleGlyph.h"

ZOB_DEFINE_TRANSIENT(KQxDraftAngleNode);

namespace {

// A loop whose curves run the other way round.
constexpr uint32_t kReversedLoopFlag = 16;

HWxColor ColorOf(KQxDraftAngleNode::eColorType type) {
  switch (type) {
    case KQxDraftAngleNode::kIntersectPreview:
      return CurrentColorScheme().GetIntersectPreviewColor();
    case KQxDraftAngleNode::kCutPreview:
      return CurrentColorScheme().GetCutPreviewColor();
    default:
      return {1, 1, 1, 1};
  }
}

}  // namespace

// The glyph has to be built first, because the later setters look for its attributes. The default
// directions then give a transform that changes nothing.
KQxDraftAngleNode::KQxDraftAngleNode(ZObRef<WNxPart> part) : m_part(part) {
  KQxDraftAngleGlyph::Build(*GetDisplayList());
  SetPlacement(m_pullDirection, m_xDirection, m_origin);
}

void KQxDraftAngleNode::SetPlacement(const OgmVector3d& pullDirection, const OgmVector3d& xDirection,
                                     const OgmPoint3d& origin) {
  m_pullDirection = pullDirection;
  m_xDirection = xDirection;
  m_origin = origin;
  // The y axis is the pull direction crossed with x, so the frame is right-handed and orthonormal
  // when the two given directions are perpendicular unit vectors. Since the glyph leans towards y,
  // negating x turns its lean: with the pull along z, x = (1, 0, 0) leans it to (0, 1, 0) and x =
  // (-1, 0, 0) to (0, -1, 0).
  GetDisplayList()->SetTransform(
      OgmMatrix3d().setCoordSystem(origin, xDirection, pullDirection.crossProduct(xDirection), pullDirection));
}

void KQxDraftAngleNode::Update(const std::vector<ZObRef<WNxLoop>>& loops, const OgmVector3d& pullDirection,
                               double angle) {
  // An angle that is not a number is not zero.
  SetVisible(angle != 0.0);
  if (loops.empty() || !loops.front() || angle == 0.0) return;
  const WNxLoop& loop = *loops.front();
  const auto traversals = loop.GetTraversals<WNxCurve2Traversal>();
  if (traversals.empty() || !traversals.front()->GetCurve()) return;
  const WNxCurve2Traversal& first = *traversals.front();
  const ZObRef<WNxPlanarSketch> sketch = first.GetCurve().GetPlanarSketch();
  const std::unique_ptr<OgmCurve3d> curve = first.AllocOgmCurve3d();
  if (!sketch || !curve) return;
  // The middle of the curve, and the way the loop runs there, in the model.
  const double middle = curve->paramAtLength(curve->getInterval().lowerBound(), curve->length() / 2);
  const OgmPoint3d origin = curve->evalPoint(middle);
  OgmVector3d x = curve->tangentAt(middle);
  // Each of these turns the side that the glyph leans to.
  if (loop.IsFlagOn(kReversedLoopFlag)) x = -x;
  if (pullDirection.dotProduct(sketch->GetNormal()) > 0) x = -x;
  // The three tests are independent, so two of them cancel out: a reversed loop with a negative
  // angle keeps the tangent as it was.
  if (angle < 0) x = -x;
  SetPlacement(pullDirection, x, origin);
}

void KQxDraftAngleNode::SetColor(eColorType type) {
  GJxDisplayList& list = *GetDisplayList();
  if (auto* const color = list.FindAttribute<GJxColorMaterialPrimAttr>()) {
    // The attribute is changed in place because it lies below the mark, where a new one would have
    // to go above the visibility.
    color->SetMaterial(HWxMaterial(ColorOf(type)));
  } else {
    list.PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(HWxColor{1, 1, 1, 1}, 1));
  }
  Invalidate(false, kAttributesChanged);
}

void KQxDraftAngleNode::SetLineWidth(float width) {
  GJxDisplayList& list = *GetDisplayList();
  const HWxLineStyle style(HWxLineStyle::kSolid, width);
  if (auto* const line = list.FindAttribute<GJxLineStylePrimAttr>()) {
    line->SetLineStyle(style);
  } else {
    list.PushAttribute(MakeSmart<GJxLineStylePrimAttr>(style, 1));
  }
  Invalidate(false, kAttributesChanged);
}

void KQxDraftAngleNode::SetVisible(bool visible) {
  GJxDisplayList& list = *GetDisplayList();
  // The visibility lies above the mark, so that it replaces the one before.
  list.PopAttributes();
  // The mark is set anew after the pop, so that the next call again removes just the visibility
  // pushed here.
  list.MarkAttributes();
  list.PushAttribute(MakeSmart<GJxVisibilityPrimAttr>(visible, 1));
  Invalidate(false, kAttributesChanged);
}
