// Work points at the centres of loops, chains of edges, spheres and tori.

#include "host/Framework/Preferences/ZPxPartPreferences.h"
#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Request/WorkFeatures/Points/KQxCGCenterPointBuilders.h"
#include "src/Request/WorkFeatures/Points/KQxCGCenterPointRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGScanPointRequests.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestMesh.h"

namespace {

/// Sets what commands take, for the life of a test.
struct SelectModes {
  // The reference member has its own initialiser, so it is bound before this body runs. The first
  // flag is for loops and the second for chains, so SelectModes(false, true) leaves chains on
  // alone.
  SelectModes(bool loops, bool chains) {
    preferences.SetLoopSelectModeCommands(loops);
    preferences.SetChainSelectModeCommands(chains);
  }
  // Both modes are switched on here, whatever they were before, because the preferences outlive
  // the test and later tests start from that state.
  ~SelectModes() {
    preferences.SetLoopSelectModeCommands(true);
    preferences.SetChainSelectModeCommands(true);
  }

  ZPxPartPreferences& preferences = ZPxPartPreferences::GetPartPreferences();
};

// The block reaches from the origin to (10, 20, 30), which is where the expected numbers come
// from: the loop round its top face has its centre at (5, 10, 30). The part is declared before the
// block because members are initialised in that order.
class CenterPoint : public testing::Test {
 protected:
  // Takes the first loop of the face. A face of the block has a single loop, its outline, so there
  // is no choice to make here.
  SmartPtr<ZPxSelection> LoopOf(const OQxFACE& face) const {
    return MakeSmart<VYxLoopSelection>(PickOf(part, face), oqx::get_all_loops(face).front());
  }
  SmartPtr<ZPxSelection> Edge(const OgmPoint3d& at) const { return Select(part, part.EdgeAt(at)); }

  TestPart part;
  TestBlock block = part.AddBlock();
  LoopCenterPointReqBuilder ofLoop;
};

TEST_F(CenterPoint, ALoopOfTheTopFaceGivesItsCentre) {
  const auto loop = LoopOf(block.Top());
  // Judge offers the picks one after another and returns one verdict for each. One loop is all the
  // request takes, so the second is refused although it would do on its own.
  EXPECT_EQ(Judge(ofLoop, {loop, LoopOf(block.Bottom())}), (Verdicts{kComplete, kUnusable}));
  // The builder works out the position from the selection alone, before a point has been made.
  // Half of 10 by 20 at height 30 gives (5, 10, 30).
  EXPECT_EQ(*ofLoop.BuildRep(ZPxSelectionSet({loop})), OgmPosition3d({5, 10, 30}));

  const auto point = Build<WNxPoint3>(part, ofLoop, {loop});
  EXPECT_THAT(point->GetPoint(), IsPoint(5, 10, 30));
  // The point must stay tied to the loop rather than keep its first coordinates: raising the top
  // from 30 to 40 moves the centre along.
  part.SetParameter(block.height, u"40 cm");
  EXPECT_THAT(point->GetPoint(), IsPoint(5, 10, 40));
}

TEST_F(CenterPoint, AChainGrowsByEdgesThatTouchIt) {
  const SelectModes chains(false, true);
  const auto front = Edge({5, 0, 30});
  // The right top edge and the upright edge at the origin both touch the front edge. The lower
  // back edge touches none of those three, and the front edge is already in the chain, so both are
  // refused. The upper back edge then joins at the corner (10, 20, 30) of the right top edge.
  EXPECT_EQ(Judge(ofLoop, {front, Edge({10, 10, 30}), Edge({0, 0, 15}), Edge({5, 20, 0}), front, Edge({5, 20, 30})}),
            (Verdicts{kComplete, kComplete, kComplete, kUnusable, kUnusable, kComplete}));

  // A single straight edge starts at its middle; the chain of the four top edges at the middle of the face.
  EXPECT_EQ(*ofLoop.BuildRep(ZPxSelectionSet({front})), OgmPosition3d({5, 0, 30}));
  // The picks go round the top face, so each edge shares a corner with the one before it and the
  // last one closes the chain.
  const auto point = Build<WNxPoint3>(part, ofLoop, {front, Edge({10, 10, 30}), Edge({5, 20, 30}), Edge({0, 10, 30})});
  EXPECT_THAT(point->GetPoint(), IsPoint(5, 10, 30));
  // Doubling the length from 10 to 20 moves the middle in X from 5 to 10, and leaves Y and Z as
  // they were.
  part.SetParameter(block.length, u"20 cm");
  EXPECT_THAT(point->GetPoint(), IsPoint(10, 10, 30));
}

TEST_F(CenterPoint, WithoutChainsAStraightEdgeOfThePartIsRefused) {
  const SelectModes loopsOnly(true, false);
  // The refused edge must leave nothing behind: the loop after it is still taken as a first pick
  // and completes the selection.
  EXPECT_EQ(Judge(ofLoop, {Edge({5, 0, 30}), LoopOf(block.Top())}), (Verdicts{kUnusable, kComplete}));
}

TEST_F(CenterPoint, ALoopRequestWithoutGeometryIsRefused) {
  ExpectRefused(part, LoopCenterPointReq(), kOperationFailed);
}

// The surfaces stand for those that the hidden surface requests make on the faces.
class SurfaceCenter : public CenterPoint {
 protected:
  // The base class and the members below are ready before this body runs, so the part already
  // holds both bodies. Each surface repeats the radii and the centre of its body, so that a point
  // on the surface is also at the centre of the face.
  SurfaceCenter() {
    part.Edit([&] {
      sphere = part.Fragment()->New<WNxSphere>(OgmSphere(3, {20, 0, 0}));
      torus = part.Fragment()->New<WNxTorus>(OgmTorus(6, 1, {0, 30, 0}, OgmVector3d::kZAxis));
    });
  }

  // Both bodies stand clear of the block, so no face is cut: the ball begins at X = 17 while the
  // block ends at 10, and the ring begins at Y = 30 - 6 - 1 = 23 while the block ends at 20.
  TestFeature ball = part.AddSphere(3, {{20, 0, 0}});
  TestFeature ring = part.AddTorus(6, 1, {{0, 30, 0}});
  ZObRef<WNxSphere> sphere;
  ZObRef<WNxTorus> torus;
};

TEST_F(SurfaceCenter, APointIsPlacedAtTheCentreOfItsSurface) {
  // Part, body and face are not enough. The request is refused until input 0 holds a surface, and
  // the same request then succeeds, so a refusal does not spoil it.
  SphereCenterPointReq onSphere({part.Part(), ball.Body(), ball.Side()});
  ExpectRefused(part, onSphere, kOperationFailed);
  onSphere.SetInput(0, {sphere});
  ExpectRoundTrip(part, onSphere);
  EXPECT_THAT(onSphere.GetPoint()->GetPoint(), IsPoint(20, 0, 0));

  TorusCenterPointReq onTorus({part.Part(), ring.Body(), ring.Side()});
  onTorus.SetInput(0, {torus});
  ExpectRoundTrip(part, onTorus);
  EXPECT_THAT(onTorus.GetPoint()->GetPoint(), IsPoint(0, 30, 0));
}

TEST_F(SurfaceCenter, APointWithoutItsPartOrBodyIsRefused) {
  // The surface is set in both requests, so the null part or the null body is the one thing that
  // can cause the refusal.
  SphereCenterPointReq withoutPart({nullptr, ball.Body(), ball.Side()});
  withoutPart.SetInput(0, {sphere});
  ExpectRefused(part, withoutPart, kOperationFailed);
  TorusCenterPointReq withoutBody({part.Part(), nullptr, ring.Side()});
  withoutBody.SetInput(0, {torus});
  ExpectRefused(part, withoutBody, kOperationFailed);
}

TEST_F(SurfaceCenter, APickedSphereOrTorusGivesItsCentre) {
  SphereCenterPointReqBuilder ofSphere;
  TorusCenterPointReqBuilder ofTorus;
  const auto sphereFace = Select(part, ball.Side());
  const auto torusFace = Select(part, ring.Side());
  // A face of the wrong shape is refused without ending the selection. The second pick of the
  // sphere is refused because the first has already completed it.
  EXPECT_EQ(Judge(ofSphere, {torusFace, Select(part, block.Top()), sphereFace, sphereFace}),
            (Verdicts{kUnusable, kUnusable, kComplete, kUnusable}));
  EXPECT_EQ(Judge(ofTorus, {sphereFace, torusFace}), (Verdicts{kUnusable, kComplete}));

  // The length is taken before the build, so the search below sees just the records that this
  // build adds.
  const size_t start = part.Transcript().size();
  const auto center = Build<WNxPoint3>(part, ofSphere, {sphereFace});
  EXPECT_THAT(center->GetPoint(), IsPoint(20, 0, 0));
  // Its surface is made even of a face that the part could not yet take.
  EXPECT_NE(part.Transcript().find("AllowDisabledSeletion=true", start), std::string::npos);
  EXPECT_THAT(Build<WNxPoint3>(part, ofTorus, {torusFace})->GetPoint(), IsPoint(0, 30, 0));
}

// The part as a mesh: the top of the ball, picked, is fitted to a sphere, whose centre the point takes and gives back.
TEST_F(SurfaceCenter, APickedSphereOfAMeshGivesItsCentre) {
  const TestMesh mesh(part);
  ASSERT_TRUE(mesh.node);
  // Shoots a ray straight down and returns the facet it hits, or 0 if it hits none. The points
  // used below lie on the upper side of their bodies, so the ray meets the wanted surface first.
  const auto facetUnder = [&](const OgmPoint3d& above) {
    const auto hit = OQxMeshFacetSelector(mesh.body->GetMeshData()).SelectByRay(above, -OgmVector3d::kZAxis);
    return hit ? hit->facet : 0;
  };
  // Makes the selection that a user looking down would make: one facet, the point on it, and a ray
  // that starts 50 above that point.
  const auto faceAt = [&](const OgmPoint3d& point) -> SmartPtr<ZPxSelection> {
    return MakeSmart<KQxMeshFaceSelection>(mesh.node, std::vector<uint32_t>{facetUnder(point + OgmVector3d(0, 0, 50))},
                                           mesh.Path(), point, 1e-2, point + OgmVector3d(0, 0, 50),
                                           -OgmVector3d::kZAxis, BBox());
  };
  // The ball has its centre at Z = 0 and radius 3, so its highest point is (20, 0, 3).
  const auto ballTop = faceAt({20, 0, 3});
  // Checks the fit by itself first; without a sphere here, the verdicts below would fail for a
  // reason that has nothing to do with the builder.
  ASSERT_TRUE(KQxCGSelectUtil::GetOgmRep<OgmSphere>(ballTop));
  SphereCenterPointReqBuilder ofSphere;
  EXPECT_EQ(Judge(ofSphere, {faceAt({5, 10, 30}), ballTop, ballTop}), (Verdicts{kUnusable, kComplete, kUnusable}));
  // The point (6, 30, 1) is on top of the ring, at its larger radius of 6 and raised by its
  // smaller radius of 1. Even so, the torus builder does not take a mesh face.
  EXPECT_EQ(Judge(TorusCenterPointReqBuilder(), {faceAt({6, 30, 1})}), (Verdicts{kUnusable}));

  const auto package = ofSphere.BuildRequest(ZPxSelectionSet({ballTop}));
  ASSERT_TRUE(package);
  // The same builder serves solid faces and mesh faces, so the type of the request shows which way
  // it went. The cast gives null for any other type, and the check below then stops the test.
  const auto request =
      SmartPtr<MeshSphereCenterPointReq>(dynamic_cast<MeshSphereCenterPointReq*>(package->GetRequest().Get()));
  ASSERT_TRUE(request);
  const size_t start = part.Transcript().size();
  ExpectRoundTrip(part, *request);
  EXPECT_THAT(request->GetPoint()->GetPoint(), IsPoint(20, 0, 0));
  const std::string record = part.Transcript().substr(start);
  EXPECT_NE(record.find("\"Point From Mesh Sphere Center\""), std::string::npos);
  EXPECT_NE(record.find("FaceBBoxMin="), std::string::npos);
  EXPECT_EQ(record.find("Sphere Face"), std::string::npos);

  // The request hands back a selection of another type than the pick it was built from, but it
  // must cover the same triangles.
  const auto given = request->GetNthRefSelection(0, {});
  const auto* const center = SelectionCast<KQxMeshCenterPointSelection>(given.Get());
  ASSERT_TRUE(center);
  EXPECT_EQ(center->GetSelectedMeshIndexVec(), SelectionCast<KQxMeshFaceSelection>(ballTop)->GetBrushedTriangles());
}

// The surface is all that a torus record needs; but reading stops at the first thing that cannot be read.
TEST_F(SurfaceCenter, ATorusRecordNeedsItsPartAndSurfaceButNotItsFace) {
  const HBxResultSuspendUserMessages quiet;
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  const std::u16string start = u"\"Point From Torus Center\" Editing=false Workfeature=true";
  const std::u16string surface = u" SurfaceStr=" + transcript.StringFromRef(torus);
  TorusCenterPointReq faceless;
  // Neither body nor face is named in this record, and it can still be read and run.
  ASSERT_OK(faceless.InitFromTranscript(part, start + u" Part=" + transcript.StringFromRef(part.Part()) + surface));
  ExpectRoundTrip(part, faceless);
  EXPECT_THAT(faceless.GetPoint()->GetPoint(), IsPoint(0, 30, 0));

  // The surface is still named here, but without its part the reading itself fails, before
  // anything is run.
  EXPECT_FALSE(TorusCenterPointReq().InitFromTranscript(part, start + surface).IsOk());
}

}  // namespace

namespace {

// A point of an assembly at the centre of a ball of a placed part follows the part, also after a replay.
TEST(AssemblySurfaceCenter, APointOfTheAssemblyFollowsTheBallOfItsPart) {
  // The part is declared before the assembly that places it, so it is also destroyed after it.
  TestPart part;
  const TestFeature ball = part.AddSphere(3, {{20, 0, 0}});
  TestAssembly assembly;
  const auto placed = assembly.Place(part, {0, 50, 0});
  const auto center =
      Build<WNxPoint3>(assembly, SphereCenterPointReqBuilder(), {Select(assembly, ball.Side(), {placed})});
  ASSERT_TRUE(center);
  // The expected point is in the space of the assembly: the centre (20, 0, 0) in the part plus the
  // placement (0, 50, 0).
  EXPECT_THAT(center->GetPoint(), IsPoint(20, 50, 0));
  // Only the placement changes, not the part. After the update the point must have risen by the
  // same 5.
  assembly.Edit([&] { placed->SetPosition(OgmMatrix3d::translation({0, 50, 5})); });
  assembly.Update();
  EXPECT_THAT(center->GetPoint(), IsPoint(20, 50, 5));
}

}  // namespace
