// Work points that are made while a sketch or a base solid is edited, and the picks that are still pending.

#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Parts/WNxBaseSolidCollector.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"
#include "src/Request/WorkFeatures/KQxWorkFeatureVisRequest.h"
#include "src/Request/WorkFeatures/Points/KQxCGCopiedPointRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGIntersectionPointBuilders.h"
#include "src/Request/WorkFeatures/Points/KQxCGPointBuilders.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestSketch.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

using EEnvironment = ZPxSceneDoc::EEnvironment;

/// An environment that is in use, on a model that is rolled back.
struct Editing : KQxCommandCtx {
  // The sketch may be null, as it is when a base solid is edited. In the initialiser the inner
  // name is the parameter and the outer one the member.
  Editing(const ZObRef<WNxSketch3d>& sketch, const ZObRef<WNxFeature>& feature) : feature(feature) {
    SetSketch3d(sketch);
  }

  bool IsEnabled() const override { return true; }
  bool IsRolledBack() const override { return true; }
  ZObRef<WNxFeature> GetFeature() const override { return feature; }
  // The edited feature is also the last one for the roll, so the model counts as rolled back to
  // that same feature.
  ZObRef<WNxFeature> GetLastFeatureForRoll() const override { return feature; }

  ZObRef<WNxFeature> feature;
};

class Environment : public testing::Test {
 protected:
  SmartPtr<ZPxSelection> FarCorner() const { return Select(part, part.VertexAt({10, 20, 30})); }

  TestPart part;
  TestBlock block = part.AddBlock();
  VertexPointReqBuilder onVertex;
};

TEST_F(Environment, APointFollowsItsSketchPoint) {
  ZObRef<WNxPoint2> source;
  const auto plane = AddOffsetPlane(part, u"0 cm", part.Body(), block.Top());
  part.Edit([&] { source = TestSketch(plane).Point({1, 2}); });
  // The place in space is read before the height changes, and the later check is relative to it.
  // The test therefore does not need to know which way the axes of the sketch point on the plane.
  const OgmPoint3d start = source->GetPosition3d();
  const WNxSketchOccGeom geometry(source);
  const auto pick =
      MakeSmart<KVxPointSelection>(geometry.GetPlanarSketch(), geometry, GJxScenePath{part->GetSceneRoot()});
  EXPECT_EQ(Judge(SketchCGPointReqBuilder(), {FarCorner(), pick}), (Verdicts{kUnusable, kComplete}));

  const auto point = Build<WNxPoint3>(part, SketchCGPointReqBuilder(), {pick});
  EXPECT_THAT(point->GetPoint(), IsPoint(start));
  // The plane of the sketch lies on the top face, so the sketch point rises by 40 - 30 = 10 and
  // the work point must rise with it.
  part.SetParameter(block.height, u"40 cm");
  EXPECT_THAT(point->GetPoint(), IsPoint(start + OgmVector3d(0, 0, 10)));
}

TEST_F(Environment, APointCopiesOneOfA3dSketch) {
  ZObRef<WNxPoint3> source;
  part.Edit([&] { source = part.Fragment()->New<WNxSketch3d>()->Add<WNxPoint3>(OgmPoint3d(1, 2, 3)); });
  const auto pick = MakeSmart<K3xPointSelection>(source->GetSketch3d(), source, GJxScenePath{part->GetSceneRoot()});
  const auto point = Build<WNxPoint3>(part, Sketch3dCGPointReqBuilder(), {pick});
  EXPECT_THAT(point->GetPoint(), IsPoint(1, 2, 3));
  // The source is the sole input of the constraint, so the new point depends on the sketch point
  // itself and not on a copy of its coordinates.
  EXPECT_EQ(point->GetDefiningConstraint()->Inputs(), WNxNodes{source});
  EXPECT_TRUE(ResolvePointInput(pick).request);
}

TEST_F(Environment, InA3dSketchAPointJoinsTheSketch) {
  ZObRef<WNxSketch3d> sketch;
  part.Edit([&] { sketch = part.Fragment()->New<WNxSketch3d>(); });
  // From here on new points belong to this sketch, because the document now has an active sketch
  // environment.
  part->SetCommandCtx(EEnvironment::kSketch3d, std::make_shared<Editing>(sketch, block.feature));

  // On a vertex it keeps its directed constraint, and the sketch cannot move it.
  const auto corner = Build<WNxPoint3>(part, onVertex, {FarCorner()});
  EXPECT_TRUE(corner->IsReference() && corner->GetDefiningConstraint());
  EXPECT_EQ(sketch->GetNestedWorkFeatures(), ZObRefVect<WNxGeometry3>{corner});

  // Redefined on lines, it is held by constraints of the sketch instead.
  const TestPicks axes{SelectFeature(part, part.XAxis()), SelectFeature(part, part.YAxis())};
  // The second round redefines the point on the same two axes. The counts must stay at one
  // constraint for each line; if the old ones were not removed first, there would be four.
  for (int times = 0; times < 2; ++times) {
    Build<WNxPoint3>(part, TwoLinePointReqBuilder(), axes, corner);
    EXPECT_THAT(corner->GetPoint(), IsPoint(0, 0, 0));
    EXPECT_FALSE(corner->IsReference() || corner->GetDefiningConstraint());
    EXPECT_EQ(sketch->GetConstraints<WNxCoincident3>().size(), 2u);
    EXPECT_EQ(WNxSketchUtil3d::GetConstraintGroup(corner)->GetConstraints().size(), 2u);
  }

  // A request that fails is not saved by the compute that would follow it.
  ExpectRefused(part, KQxCGRequestWrapperReq(MakeSmart<Sketch3dCGPointReq>(), part.Part()), kOperationFailed);
}

TEST_F(Environment, WhileABaseSolidIsEditedAPointGoesIntoItsCollector) {
  ZObRef<WNxBaseSolidCollector> collector;
  part.Edit([&] {
    collector = part.Fragment()->New<WNxBaseSolidCollector>();
    ASSERT_OK(collector->AddDependency(block.feature));
    WNxBrowserUtil::MakeBrowserVisible(collector);
  });
  // This point comes after the collector and is where the part is rolled to. It serves as a mark:
  // the new point is made later but must still stand above it in the browser.
  const auto later = AddFixedPoint(part, {});
  part.Edit([&] { part.Part()->SetRollPoint(later); });
  // No sketch is given, so the point can only be placed by way of the solid that is being edited.
  part->SetCommandCtx(EEnvironment::kSolidEdit, std::make_shared<Editing>(nullptr, block.feature));

  const auto point = Build<WNxPoint3>(part, onVertex, {FarCorner()});
  EXPECT_EQ(collector->GetChildren(), WNxNodes{point});
  EXPECT_TRUE(WNxBrowserUtil::IsAnyNode1AboveAnyNode2(point, later));
}

TEST_F(Environment, ANewPointShowsItsKindAgain) {
  using Visibility = KQxWorkFeatureVisRequest;
  ASSERT_OK(part.Run(Visibility(Visibility::eAllUser, false)));
  Build<WNxPoint3>(part, onVertex, {FarCorner()});
  // The test compares all the flags, so the points must be shown again while the other kinds stay
  // hidden.
  EXPECT_EQ(Visibility::GetVisibleFlags(Visibility::eAllUser, part), Visibility::eUserWorkPoints);
}

TEST_F(Environment, APendingPickOutlivesItsPackageAndBringsItsRequest) {
  auto package = onVertex.BuildRequest(ZPxSelectionSet({FarCorner()}));
  // The request and the selection are both taken out before the package is let go, and each has to
  // live on without it.
  const auto request = package->GetRequest();
  const auto pending = package->BuildSelection();
  package.reset();

  EXPECT_EQ(*pending->AllocOgmRep(), OgmPosition3d({10, 20, 30}));
  EXPECT_TRUE(pending->BoundingBox().IsEmpty());
  EXPECT_TRUE(IsInEditedPart(pending));
  // The pending pick must lead back to the very same request, not to an equal new one, or the
  // point would be made from another request than the one the user set up.
  EXPECT_EQ(ResolvePointInput(pending).request, request);
  EXPECT_TRUE(request->IsWorkfeatureRequest());
  EXPECT_FALSE(ResolvePlaneInput(pending));
  // A picked vertex gets a request too, but that one is not marked as a work feature. An existing
  // work point, as in the next check, needs no request and is used as it is.
  EXPECT_FALSE(ResolvePointInput(FarCorner()).request->IsWorkfeatureRequest());
  EXPECT_EQ(ResolvePointInput(SelectFeature(part, part.CenterPoint())).geometry, part.CenterPoint());

  // A plane is paired with the request of a point here, which shows that the box comes from the
  // shape in the package: a square from -1 to 1 at Z = 5.
  const auto plane =
      KQxCGRequestPackage(request, std::make_unique<OgmPlane>(OgmPlane().movedTo({0, 0, 5}))).BuildSelection();
  EXPECT_EQ(plane->BoundingBox(), BBox({-1, -1, 5}, {1, 1, 5}));
  // With nothing selected there is no shape to measure, and the bounds of the part are used.
  EXPECT_EQ(onVertex.BuildRepBBox({}), part.Part()->GetBounds());
}

TEST_F(Environment, RedefiningAPointThatFeaturesAreBuiltOnLooksAtTheBodyBeforeThem) {
  const auto point = Build<WNxPoint3>(part, onVertex, {FarCorner()});
  const auto hole = part.AddHole();
  // The dependency makes the hole need the point. If the new vertex were then taken from the body
  // after the hole, the point would need the hole in turn, and the two would form a circle.
  part.Edit([&] { ASSERT_OK(hole.feature->AddDependency(point)); });
  // Passing the point as the last argument redefines it in place, so the hole keeps its dependency
  // on the same object.
  Build<WNxPoint3>(part, onVertex, {Select(part, part.VertexAt({10, 0, 0}))}, point);
  EXPECT_THAT(point->GetPoint(), IsPoint(10, 0, 0));
  EXPECT_TRUE(point->IsHealthy() && hole.feature->IsHealthy());
}

}  // namespace
