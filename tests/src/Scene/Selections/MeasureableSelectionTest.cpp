/*
 * Checks what measurable selections answer before and after they classify themselves, when they
 * build their geometry, and what is reported about the body and placement behind them. Two small
 * classes provide the least a selection needs: Probe counts calls to the hooks its base class
 * invokes, so a test can tell a stored answer from a fresh one, and LooseGeometry leaves out the
 * part. The later tests use real faces in nested assemblies and a view whose depth limits
 * coincide.
 */
#include "host/Graphics/HWxWorldCamera.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "src/Scene/Selections/KQxSelInfoCollector.h"
#include "src/Scene/Selections/VYxCacheSelectionContext.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"

namespace {

using EMainType = KQxMeasureableSelection::EMainType;
using SubType = KQxMeasureableSelection::ECurveSubType;

/// A selection in a part that counts how often it classifies itself and makes its geometry.
class Probe : public VYxPartSelectionBase {
 public:
  explicit Probe(const OgmPoint3d& pickPoint = {}) : VYxPartSelectionBase(nullptr, GJxScenePath(), pickPoint) {}

  // Counts the call and then lets the base class classify, which leaves the types at kNone.
  void SetTypes() override {
    ++classified;
    KQxMeasureableSelection::SetTypes();
  }
  // The counter is mutable because this hook is const. With makesGeometry off it returns null, as
  // a selection without geometry would.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override {
    ++allocated;
    return makesGeometry ? std::make_unique<OgmPosition3d>(OgmPoint3d(1, 2, 3)) : nullptr;
  }
  void Draw(GJxGraphicsContext&, bool) override {}
  BBox BoundingBox() const override { return {}; }

  int classified = 0;
  mutable int allocated = 0;
  bool makesGeometry = false;
};

/// A selection of geometry that lies in no part.
class LooseGeometry : public KQxGeometrySelection {
 public:
  LooseGeometry() : KQxGeometrySelection({}, {}) {}
  void Draw(GJxGraphicsContext&, bool) override {}
  BBox BoundingBox() const override { return {}; }
};

TEST(MeasureableSelection, ClassifiesItselfWhenAskedForATypeThatIsNotKnownYet) {
  Probe probe;
  // A new selection already holds kNone, so asking for its types does not classify it. The
  // geometry type is worked out on demand and causes the first classification.
  EXPECT_EQ(probe.GetMainType(), EMainType::kNone);
  EXPECT_EQ(probe.GetSubType(), SubType::kNone);
  EXPECT_EQ(probe.classified, 0);
  EXPECT_EQ(probe.GetRdGeomType(), WNxGeometry::GeomEnum::kUnclassified);
  EXPECT_EQ(probe.classified, 1);

  // Only the markers of the main types ask for it; any other value is given back as it was stored.
  const std::pair<SubType, int> subTypes[] = {{SubType::kPointOnDemand, 1},
                                              {SubType::kCurveOnDemand, 1},
                                              {SubType::kSurfaceOnDemand, 1},
                                              {SubType::kCircle, 0}};
  for (const auto& [stored, classifications] : subTypes) {
    // One probe serves all the rows, so each row counts from where the last one ended.
    const int before = probe.classified;
    probe.SetSubType(stored);
    EXPECT_EQ(probe.GetSubType(), classifications ? SubType::kNone : stored) << int(stored);
    EXPECT_EQ(probe.classified - before, classifications) << int(stored);
  }
  probe.SetMainType(EMainType::kOnDemand);
  EXPECT_EQ(probe.GetMainType(), EMainType::kNone);
}

TEST(MeasureableSelection, ForgetsItsCurveFlagsButKeepsHowItIsMeasured) {
  Probe probe({1, 2, 3});
  probe.Set2dCurve(true);
  probe.Set3dCurve(true);
  probe.SetUseVectors(true);
  probe.SetScaleFactor(2.5);
  probe.SetMainType(EMainType::kCurve);
  // The qualified call goes straight to the base class and past Probe's override. It clears the
  // curve flags and the main type, while the use of vectors and the scale of 2.5 survive.
  probe.KQxMeasureableSelection::SetTypes();
  EXPECT_FALSE(probe.Is2dCurve() || probe.Is3dCurve());
  EXPECT_TRUE(probe.UseVectors());
  EXPECT_EQ(probe.GetScaleFactor(), 2.5);
  EXPECT_EQ(probe.GetMainType(), EMainType::kNone);

  // These are the answers of a selection that overrides none of them. The pick point shows up in
  // ClosestPoint, while GetSelectionPoint stays at the origin.
  EXPECT_THAT(probe.GetSelectionPoint(), IsPoint(0, 0, 0));
  EXPECT_THAT(probe.ClosestPoint(), IsPoint(1, 2, 3));
  EXPECT_THAT(probe.MakePoint(KQxSpace::kWorld), IsPoint(0, 0, 0));
  EXPECT_FALSE(probe.MakeLine(KQxSpace::kWorld) || probe.MakePlane(KQxSpace::kWorld) || probe.MakeBody());
  EXPECT_EQ(probe.MakeValue(), 0);
}

TEST(MeasureableSelection, KnowsItsKindsAndThoseOfItsBases) {
  const Probe probe;
  const LooseGeometry loose;
  // The ids are written out as numbers, so changing one in a class makes this test fail. 382 is
  // the one that separates a selection in a part from loose geometry.
  for (const uint32_t type : {382, 577, 612, 588}) EXPECT_TRUE(probe.IsKindOf(type)) << type;
  for (const uint32_t type : {577, 612, 588}) EXPECT_TRUE(loose.IsKindOf(type)) << type;
  EXPECT_FALSE(loose.IsKindOf(382));
  EXPECT_EQ(probe.GetTypeName(), u"Item of a Part");
  EXPECT_EQ(loose.GetTypeName(), u"Model Geometry");
}

TEST(GeometrySelection, MakesItsGeometryOnceItHasSome) {
  Probe probe;
  // A null result is not remembered, so each request tries again and the count reaches 2.
  EXPECT_FALSE(probe.GetOgmRep());
  EXPECT_FALSE(probe.GetOgmRep());
  EXPECT_EQ(probe.allocated, 2);

  probe.makesGeometry = true;
  // The third try succeeds and is kept: the same pointer comes back and the count stays at 3. The
  // selection owns the geometry, so callers must not delete it.
  const OgmEntity3d* const made = probe.GetOgmRep();
  ASSERT_TRUE(made);
  EXPECT_EQ(probe.GetOgmRep(), made);
  EXPECT_EQ(probe.allocated, 3);
  EXPECT_THAT(probe.GetOgmRep<OgmPosition3d>()->point3d(), IsPoint(1, 2, 3));
}

// Each row gives rolled out, after the stop node, invisible and the expected answer. Either of the
// first two blocks editing; being invisible does not.
TEST(PartSelectionBase, CanBeEditedUnlessRolledOutOrAfterTheStopNode) {
  const std::tuple<bool, bool, bool, bool> cases[] = {{false, false, false, true},
                                                      {false, false, true, true},
                                                      {true, false, false, false},
                                                      {false, true, false, false}};
  for (const auto& [rolledOut, afterStopNode, invisible, editable] : cases) {
    Probe probe;
    probe.RolledOut(rolledOut);
    probe.AfterStopNode(afterStopNode);
    probe.FeatureInvisible(invisible);
    EXPECT_EQ(probe.Editable(), editable) << rolledOut << afterStopNode << invisible;
    EXPECT_EQ(probe.FeatureInvisible(), invisible);
  }
  EXPECT_FALSE(Probe().GetComponent());
}

TEST(SelInfoCollector, GivesTheDefaultsForWhatLiesOnNoBody) {
  // Probe and collector are temporaries that end with this statement, so the information is taken
  // as a copy.
  const auto info = KQxSelBodyInfoCollector::Create(Probe())->GetInfo();
  EXPECT_EQ(info.type, WNxBody::Type::kSolid);
  EXPECT_EQ(info.use, WNxBody::Use::kModel);
  EXPECT_FALSE(info.isMultiBody);
  EXPECT_TRUE(info.box.IsEmpty());
  EXPECT_EQ(KQxSelOccNetXFormCollector::Create(Probe())->GetNetXForm(), OgmMatrix3d());
}

// The path runs from the outer occurrence to the inner one, and both moves add up: 100 in x and 50
// in z. The top face at z = 30 therefore appears at 80, while the body's box stays in the part's
// own coordinates.
TEST(SelInfoCollector, TakesTheTransformOfTheInnermostOccurrence) {
  TestPart part;
  const TestBlock block = part.AddBlock();
  TestAssembly inner, outer;
  const auto lifted = inner.Place(part, {0, 0, 50});
  const auto moved = outer.Place(inner, {100, 0, 0});
  const VYxFaceSelection top(PickOf(outer, block.Top(), {moved, lifted}));
  EXPECT_THAT(top.GetOccNetXForm().origin(), IsPoint(100, 0, 50));
  EXPECT_THAT(top.BoundingBox(), IsBox({100, 0, 80}, {110, 20, 80}));
  EXPECT_THAT(top.GetBodyBBox(), IsBox({0, 0, 0}, {10, 20, 30}));
  EXPECT_FALSE(top.IsMultiBody());
}

// Near and far limits are both -50, which would leave the pick ray without length. The context
// gives it a fixed length of 4 * 0.111 = 0.444 instead, and the eye sits at its start.
TEST(CacheSelectionContext, GivesAViewWithoutDepthAFixedOne) {
  TestView view;
  view.target.GetDirectCamera().SetDepthLimits(-50, -50);
  const VYxCacheSelectionContext context(GJxSelectionContextBase(view.target, 400, 400), OgmMatrix3d());
  EXPECT_NEAR(context.GetBoundedRay().span().length(), 4 * 0.111, 1e-12);
  EXPECT_THAT(context.GetEyePoint(), IsPoint(context.GetBoundedRay().startPoint()));
}

}  // namespace
