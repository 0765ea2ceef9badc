/*
 * Simulates pointing at a model by shooting rays into the scene of a document. Both `Pick`
 * functions rely on `PickAll`: one takes the first hit at a given point, the other derives the
 * point and direction from a face or edge and searches the hits for that entity.
 */
#include "tests/Support/Pick.h"

#include <gtest/gtest.h>

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/KqSmPathUtil.h"
#include "host/Scene/Components/VYxBodyNode.h"

namespace {

constexpr double kTolerance = 0.05;
/// Outside any model of a test.
constexpr double kStandOff = 1000;

std::vector<TestPick> PickAll(ZPxSceneDoc* doc, const OgmPoint3d& point, const OgmVector3d& direction) {
  // The direction is normalized, so its length does not matter: looking along (0, 0, -2) at (0, 0,
  // 5) starts at (0, 0, 1005).
  const HWxWorldCamera::Ray ray{point - direction.normal() * kStandOff, direction.normal()};
  std::vector<TestPick> picks;
  for (const GJxPickHit& hit : GJxSelectionContextBase(ray, kTolerance).Pick(*doc->GetSceneRoot()))
    picks.push_back({hit, ray});
  return picks;
}

}  // namespace

ZObRef<VYxBodyNode> TestPick::BodyNode() const { return ZObRef<VYxBodyNode>::DynamicCast(node); }

ZObRef<GJxBodyDLEntity> TestPick::DisplayEntity() const { return ZObRef<GJxBodyDLEntity>::DynamicCast(item); }

OQxENTITY TestPick::Entity() const { return DisplayEntity() ? DisplayEntity()->GetEntity() : OQxENTITY(); }

TestPick Pick(ZPxSceneDoc* doc, const OgmPoint3d& point, const OgmVector3d& direction) {
  const std::vector<TestPick> picks = PickAll(doc, point, direction);
  return picks.empty() ? TestPick() : picks.front();
}

TestPick Pick(ZPxSceneDoc* doc, const OQxENTITY& entity, const WNxOccurrencePath& occurrence) {
  const OQxFACE face = oqx::is_FACE(entity) ? OQxFACE(entity) : oqx::get_face(entity);
  const OgmPoint3d middle =
      oqx::is_FACE(entity) ? oqx::average_point(face).value() : oqx::edge_mid_position(OQxEDGE(entity));
  // An edge without a face has no normal, so any direction across the edge serves.
  const OgmVector3d inwards =
      face ? -oqx::face_normal(face, middle) : oqx::edge_mid_direction(OQxEDGE(entity)).perpVector();
  const OgmMatrix3d toWorld = occurrence.EffectiveTransform();

  // The point of a face that is nearest its centroid may lie on its rim, where the facets can just miss it.
  for (const double shift : {0.0, kTolerance, -kTolerance}) {
    // The two sideways parts differ in length, so the shift runs along neither of them.
    const OgmVector3d aside = (inwards.perpVector() + inwards.crossProduct(inwards.perpVector()) / 2) * shift;
    for (const TestPick& pick : PickAll(doc, toWorld * (middle + aside), toWorld * inwards)) {
      // All hits are searched, so a body in front does not hide the entity, and another occurrence
      // of the same part does not count.
      if (pick.Entity() == entity && KqSmPathUtil::PathToPath(pick.path) == occurrence.MakePassiveOccPath())
        return pick;
    }
  }
  ADD_FAILURE() << "No ray meets " << entity;
  return {};
}
