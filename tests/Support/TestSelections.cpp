/*
 * Builds a pick of an entity from the body node that shows it in a scene, and checks that drawing
 * a selection's highlight leaves the graphics state as it found it.
 */
#include "tests/Support/TestSelections.h"

#include <gtest/gtest.h>

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"

VYxEntityPick PickOf(ZPxSceneDoc* viewer, const OQxENTITY& entity, const WNxOccurrencePath& occurrence,
                     std::optional<OgmPoint3d> point) {
  NZxPath stored(viewer->GetZObDb());
  occurrence.ConvertTo(stored);
  const GJxScenePath path(stored);

  const auto component = path.FindLast<KQxComponentNode>();
  const auto bodyNode = component ? component->GetBodyNode(entity) : nullptr;
  EXPECT_TRUE(bodyNode) << "The scene does not show " << entity << " at " << path;
  // The centre of the bounding box can lie off the entity, as with a curved face, so the point of
  // the entity nearest to it is used.
  const auto middle = oqx::find_nearest_point_on_entity(entity, oqx::get_centroid_box(entity));
  return VYxEntityPick::OnBodyNode(bodyNode, entity, path + bodyNode,
                                   point.value_or(middle ? middle->point : OgmPoint3d()));
}

void TestView::Highlight(GJxSelection& selection) {
  // The tuple holds copies, not references, so the first snapshot keeps its values while the
  // highlight changes the live state.
  const auto snapshot = [this] {
    const HWxDrawState& state = target.State();
    return std::tuple(context.GetHighlightRenderStyle(), state.modelingMatrix, state.Color(), state.lineStyle,
                      state.depthRange, state.depthTest, state.depthModify, state.transparency);
  };
  const auto before = snapshot();
  target.Clear();
  selection.Draw(context, !selection.GetIsSelected());
  EXPECT_TRUE(target.IsBalanced()) << "Selection type " << selection.GetSelectionType();
  EXPECT_TRUE(snapshot() == before) << "Selection type " << selection.GetSelectionType();
}
