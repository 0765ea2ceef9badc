/*
 * Stands for a temporary work plane through the scene node at the end of its path, with no proxy
 * between them. The highlight and the rectangle face both come from that node's display list under
 * the path's net transform. When the path ends at another kind of node, the face is empty and
 * nothing is drawn.
 */
#include "src/Scene/Selections/WorkFeatures/KQxTransientWorkplaneSelection.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

namespace {

class KQxTransientWorkplaneNodeEx : public KQxTransientWorkplaneNode::Extra {
  bool IsKestrale() const override { return true; }
};

KQxTransientWorkplaneNodeEx extension;

}  // namespace

KQxTransientWorkplaneSelection::KQxTransientWorkplaneSelection(const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(QHxDocUtil::GetActiveDocument(), path, pickPoint) {
  // The qualified name makes plain that no override of a derived class runs during construction.
  KQxTransientWorkplaneSelection::SetTypes();
}

void KQxTransientWorkplaneSelection::SetTypes() {
  SetMainType(EMainType::kSurface);
  SetSubType(ECurveSubType::kWorkPlane);
}

OQxFACE KQxTransientWorkplaneSelection::MakeRectangleFace() const {
  return Node() ? MakeFaceOfBorder(Node()->GetDisplayList(), NetXform()) : OQxFACE();
}

bool KQxTransientWorkplaneSelection::IsEqual(const ZPxSelection& other) const {
  return other.IsKindOf(SelectionTypeID()) && GJxSelection::IsEqual(other);
}

void KQxTransientWorkplaneSelection::Draw(GJxGraphicsContext& context, bool) {
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  if (Node()) DrawHighlighted(Node()->GetDisplayList(), context);
}
