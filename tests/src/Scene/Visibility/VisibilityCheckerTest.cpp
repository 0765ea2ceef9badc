/*
 * Renders small scenes through the visibility checker and compares the parts or faces it reports
 * with what can be seen. A check draws one view for each sample direction and counts pixels
 * against numbered occurrences or faces, and an iterator then walks the results. The sealed cube
 * scene takes that whole path; a counting subclass is handed its renderer, scan manager and
 * cameras instead, and the last tests call the size, direction and table functions without
 * drawing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Kernel/Parts/WNxPart.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Utility/HBxPref_Reg.h"
#include "src/Scene/Visibility/KQxVisibilityChecker.h"
#include "tests/Support/TestAssembly.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr uint32_t kResolution = 120;

/// A cube of 2 sealed in the hollow of a box of 10: nothing of the cube can be seen.
struct SealedCube {
  SealedCube() {
    box.AddBlock(10, 10, 10);
    // The cut spans 2 to 8 inside a box that spans 0 to 10, so walls 2 thick remain. The cube then
    // spans 4 to 6, with a gap of 2 on each side.
    box.AddBlock(6, 6, 6, {.origin = {2, 2, 2}, .operation = WNxFeature::Operation::kCut});
    cubeShape = cube.AddBlock(2, 2, 2, {.origin = {4, 4, 4}});
    boxInstance = assembly.Place(box);
    cubeInstance = assembly.Place(cube);
  }

  GJxScenePath Root() const { return {assembly->GetSceneRoot()}; }
  /// The part that an occurrence path ends in.
  static std::u16string PartOf(const GJxScenePath& path) {
    const auto body = ZObRef<VYxBodyNode>::DynamicCast(path.Top());
    return body ? body->GetPartNode()->GetPart()->GetName() : u"";
  }
  std::vector<std::u16string> Visible(KQxFaceVisibilityChecker& checker) const {
    std::vector<std::u16string> parts;
    const std::unique_ptr<KQxFaceVisibilityResultsIterator> results(checker.GetResults());
    while (const GJxScenePath* path = results->GetNext()) parts.push_back(PartOf(*path));
    return parts;
  }

  // Members are destroyed in reverse order, so the instances and the assembly go before the parts
  // they were placed from.
  TestPart box{u"Box"};
  TestPart cube{u"Cube"};
  TestFeature cubeShape;
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> boxInstance, cubeInstance;
};

/// Counts the views that a check draws.
class CountingChecker : public KQxPartsVisibilityChecker {
 public:
  using KQxPartsVisibilityChecker::KQxPartsVisibilityChecker;
  // Both pointers stay the caller's and must outlive Check; either may be null.
  void Attach(VisibilityCheckerRenderer* renderer, KQxVisibilityCheckerScanMgr* scan, bool cameras) {
    SetVCR(renderer);
    SetScanMgr(scan);
    if (cameras)
      m_cameraGenerator = std::make_unique<KQxVisibilityCheckerSphereCameraGenerator>(m_samples, m_keepAspect);
  }
  int views = 0;
  /// The buffer of each view rendered.
  std::vector<std::pair<int, int>> buffers;

 protected:
  void OnBeginSample(int32_t, int32_t) override { ++views; }
  void OnSampleRendered(int32_t, int32_t, const HWxRasterDrawTarget& device) override {
    buffers.emplace_back(device.GetViewport().width, device.GetViewport().height);
  }
};

// Keeps a stored display preference for the length of a scope. The destructor erases the value and
// does not bring back an earlier one.
class DisplayPreference {
 public:
  DisplayPreference(std::u16string_view name, uint32_t value) : m_name(name) { Key().Write(name, value); }
  ~DisplayPreference() { Key().Erase(m_name); }

 private:
  static HBxPref_Reg Key() { return HBxPref_Reg().OpenKey(u"System").OpenKey(u"Preferences").OpenKey(u"Display"); }
  std::u16string m_name;
};

}  // namespace

TEST(VisibilityChecker, ASealedCubeIsHiddenAndOnlyTheBoxsOuterFacesShow) {
  SealedCube scene;
  KQxFaceVisibilityChecker checker(scene.Root(), 0.02, 0.02, false, kResolution, false);
  checker.ComputeVisiblePartOccurrences();
  EXPECT_THAT(scene.Visible(checker), ElementsAre(u"Box"));
  EXPECT_EQ(checker.GetFaceSet().GetError(), 0u);

  checker.ComputeVisibleFaceOccurrences();
  const std::unique_ptr<KQxFaceVisibilityResultsIterator> results(checker.GetResults());
  std::vector<std::u16string> parts;
  std::vector<const GJxBodyDLEntity*> faces;
  while (const GJxScenePath* path = results->GetNext()) {
    parts.push_back(SealedCube::PartOf(*path));
    results->GetVisibleFaces(faces);
  }
  ASSERT_THAT(parts, ElementsAre(u"Box"));
  // With the box as the sole path, these are its faces alone. The hollow box has 12, and the 6
  // that line the hollow must be missing.
  ASSERT_THAT(faces, SizeIs(6));
  // Each lies on the outside of the box, where one coordinate is 0 or 10.
  for (const auto* face : faces) {
    const BBox bounds = face->BoundingBox();
    const OgmVector3d extent = bounds.Diagonal();
    const double thinnest = std::min({extent.x, extent.y, extent.z});
    EXPECT_NEAR(thinnest, 0, 1e-9);
    // Each outer face is 10 long in x or y, the sides too, such as 0 by 10 by 10. A face of the
    // hollow would give 6.
    EXPECT_NEAR(std::max(extent.x, extent.y), 10, 1e-9);
  }
}

TEST(VisibilityChecker, AnExcludedBoxLetsTheCubeBeSeen) {
  SealedCube scene;
  KQxFaceVisibilityChecker checker(scene.Root(), 0.02, 0.02, false, kResolution, false);
  checker.ComputeVisiblePartOccurrences();
  const std::unique_ptr<KQxFaceVisibilityResultsIterator> first(checker.GetResults());
  const GJxScenePath boxPath = *first->GetNext();

  KQxFaceVisibilityChecker excluding(scene.Root(), 0.02, 0.02, false, kResolution, false);
  excluding.ExcludePartOccurrences({boxPath});
  excluding.ComputeVisiblePartOccurrences();
  EXPECT_THAT(scene.Visible(excluding), ElementsAre(u"Cube"));
}

TEST(VisibilityChecker, AcceptedSurfacesCountWithoutBeingDrawnUnlessLeftOutOfTheIncludedOnes) {
  SealedCube scene;
  // The sheet lies on the cube's top, still inside the hollow, so no pixel can show it; a cube in
  // the results was accepted and not seen.
  scene.cube.AddBase(oqx::make_sheet_from_face(scene.cubeShape.Top()));
  scene.assembly.Update();
  struct Case {
    bool accept, includeAll;
    std::vector<std::u16string> visible;
  };
  for (const Case& c : {Case{false, true, {u"Box"}}, Case{true, true, {u"Box", u"Cube"}}, Case{true, false, {u"Box"}},
                        Case{false, false, {u"Box"}}}) {
    KQxFaceVisibilityChecker checker(scene.Root(), 0.02, 0.02, c.accept, kResolution, false);
    // With includeAll false and an empty list, nothing is included. The box is reported all the
    // same because it is drawn, so the inclusion decides about accepted surfaces.
    checker.IncludePartOccurrences(c.includeAll, {});
    checker.ComputeVisiblePartOccurrences();
    EXPECT_EQ(scene.Visible(checker), c.visible) << c.accept << c.includeAll;
  }
}

// The three passes share one checker and one face set, so the last has to take the set out of face
// mode and mark the box anew.
TEST(VisibilityChecker, APartPassAfterAFacePassMarksOccurrencesAgain) {
  SealedCube scene;
  KQxFaceVisibilityChecker checker(scene.Root(), 0.02, 0.02, false, kResolution, false);
  checker.ComputeVisiblePartOccurrences();
  checker.ComputeVisibleFaceOccurrences();
  checker.ComputeVisiblePartOccurrences();
  EXPECT_FALSE(checker.GetFaceSet().IsFaceMode());
  EXPECT_THAT(scene.Visible(checker), ElementsAre(u"Box"));
}

TEST(VisibilityChecker, WithoutRendererScanManagerOrCamerasNothingIsDrawn) {
  SealedCube scene;
  // The renderer and the scan manager share this set, which outlives the four checkers. The counts
  // read at the end come from the first case, since the others draw no view.
  KQxVisibilityCheckerOccurrenceObjectSet occurrences;
  KQxVisibilityCheckerPartsRenderer renderer(*scene.assembly->GetSceneRoot(), occurrences);
  KQxVisibilityCheckerScanMgr scan(occurrences);
  struct Case {
    bool renderer, scan, cameras;
    int views;
  };
  for (const Case& c : {Case{true, true, true, 14}, Case{false, true, true, 0}, Case{true, false, true, 0},
                        Case{true, true, false, 0}}) {
    CountingChecker checker(scene.Root(), kResolution, false);
    checker.Attach(c.renderer ? &renderer : nullptr, c.scan ? &scan : nullptr, c.cameras);
    checker.Check();
    EXPECT_EQ(checker.views, c.views) << c.renderer << c.scan << c.cameras;
  }
  // The parts renderer's counts add up over the views: each of the 14 sees the box, none the cube.
  ASSERT_EQ(occurrences.GetMaxID(), 2u);
  EXPECT_GT(occurrences.GetVisibleCount(1), 14 * 10);
  EXPECT_EQ(occurrences.GetVisibleCount(2), 0);
  EXPECT_EQ(occurrences.GetError(), 0u);
}

TEST(VisibilityChecker, AViewTooNarrowForItsShapeFallsBackToASquareBuffer) {
  TestPart sheet;
  // Seen from the x axis the sheet is 10 by 0.001, a ratio of 10,000. Sharing out 120 * 120 =
  // 14,400 pixels in that shape would take a buffer of 12,000 by 1.2.
  sheet.AddBlock(10, 10, 0.001);
  KQxVisibilityCheckerOccurrenceObjectSet occurrences;
  KQxVisibilityCheckerPartsRenderer renderer(*sheet->GetSceneRoot(), occurrences);
  KQxVisibilityCheckerScanMgr scan(occurrences);
  CountingChecker checker({sheet->GetSceneRoot()}, kResolution, true);
  checker.Attach(&renderer, &scan, true);
  checker.Check();
  ASSERT_EQ(checker.views, 14);
  // Edge on, from the x axis, the view would want a buffer of thousands of pixels by one.
  EXPECT_EQ(checker.buffers[0], std::pair(int(kResolution), int(kResolution)));
  // From above, the sheet fills a square view; along a diagonal the view has the shape of what it sees.
  EXPECT_EQ(checker.buffers[2].first, checker.buffers[2].second);
  EXPECT_NE(checker.buffers[9].first, checker.buffers[9].second);
  // Keeping the shape must keep the pixel count too. Rounding each side shifts the product by
  // about the sum of the sides, hence a tolerance of 240.
  EXPECT_NEAR(double(checker.buffers[9].first) * checker.buffers[9].second, kResolution * kResolution,
              2.0 * kResolution);
  EXPECT_GT(occurrences.GetVisibleCount(1), 0);
}

TEST(VisibilityChecker, StoredSettingsAreReadAndBounded) {
  SealedCube scene;
  {
    // Preferences must be written before the checker is built, and they win over the resolution
    // passed in.
    const DisplayPreference resolution(u"Occlusion Buffer Resolution", 1'000'000);
    // As a signed 32-bit number this would be -1, so the bound has to hold for the unsigned value
    // to end at the maximum.
    const DisplayPreference samples(u"Visibility Samples", 0xFFFFFFFF);
    const KQxFaceVisibilityChecker checker(scene.Root(), 0.02, 0.02, false, kResolution, false);
    EXPECT_EQ(checker.GetResolution(), KQxVisibilityChecker::kMaxResolution);
    EXPECT_EQ(checker.GetSampleCount(), KQxVisibilityChecker::kMaxSamples);
    EXPECT_EQ(checker.GetCameraGenerator()->GetNumSamples(), KQxVisibilityChecker::kMaxSamples);
  }
  {
    // Zero samples means no view at all, so the results are empty even though the box could be
    // seen.
    const DisplayPreference samples(u"Visibility Samples", 0);
    KQxFaceVisibilityChecker checker(scene.Root(), 0.02, 0.02, false, kResolution, false);
    checker.ComputeVisiblePartOccurrences();
    EXPECT_TRUE(std::unique_ptr<KQxFaceVisibilityResultsIterator>(checker.GetResults())->IsDone());
  }
  const KQxFaceVisibilityChecker defaults(scene.Root(), 0.02, 0.02, false, kResolution, false);
  EXPECT_EQ(defaults.GetResolution(), kResolution);
  EXPECT_EQ(defaults.GetSampleCount(), 14);
}

TEST(VisibilityChecker, ViewsPastTheTableLookFromRandomDirections) {
  // Indexes start at 1, and the table ends at 14. Its diagonals, such as (-1, -1, 1), are not
  // scaled to unit length.
  EXPECT_EQ(KQxVisibilityCheckerSphereCameraGenerator::SampleDirection(1), OgmVector3d(1, 0, 0));
  EXPECT_EQ(KQxVisibilityCheckerSphereCameraGenerator::SampleDirection(7), OgmVector3d(-1, -1, 1));
  EXPECT_EQ(KQxVisibilityCheckerSphereCameraGenerator::SampleDirection(14), OgmVector3d(1, 1, -1));
  for (int32_t index = 15; index <= 20; ++index) {
    const OgmVector3d direction = KQxVisibilityCheckerSphereCameraGenerator::SampleDirection(index);
    for (const double component : {direction.x, direction.y, direction.z}) {
      EXPECT_GE(component, -1);
      EXPECT_LE(component, 1);
    }
  }
}

TEST(VisibilityChecker, BufferSizes) {
  struct Case {
    bool keepAspect;
    HWxWorldCamera::Extent view;
    std::pair<uint32_t, uint32_t> size;
  };
  // Keeping the aspect holds the pixel count near 1000 * 1000: a 2 by 1 view gets 1000 * sqrt(2) =
  // 1414.2 by 1000 / sqrt(2) = 707.1, in whole pixels 1414 by 707.
  for (const Case& c : {Case{false, {2, 1}, {1000, 1000}}, Case{true, {2, 1}, {1414, 707}},
                        // A view without area has no shape, rather than an infinite one.
                        Case{true, {0, 0}, {1000, 1000}}, Case{true, {3, 0}, {1000, 1000}}}) {
    EXPECT_EQ(KQxVisibilityChecker::BufferSize(1000, c.keepAspect, c.view), c.size) << c.view.width;
  }
}

TEST(VisibilityChecker, OccurrenceTables) {
  KQxVisibilityCheckerOccurrenceObjectSet set;
  EXPECT_EQ(set.GetMaxID(), 0u);
  TestDocument doc;
  const GJxScenePath path{doc->GetSceneRoot()};
  // The second argument is the ID from which the lookup starts; starting at 1 finds the path just
  // stored, so it keeps its number.
  EXPECT_EQ(set.AddOccurrence(path, 0), 1u);
  EXPECT_EQ(set.AddOccurrence(path, 1), 1u);
  // The empty path is the placeholder's, which never answers: a search that meets it first appends.
  EXPECT_EQ(set.AddOccurrence({}, 0), 2u);
  EXPECT_EQ(set.AddOccurrence({}, 0), 3u);
  EXPECT_EQ(set.AddOccurrence({}, 2), 2u);

  for (int pixel = 0; pixel < 5; ++pixel) set.IncrVisibleCount(1);
  // The comparison is strict: 5 pixels do not pass a threshold of 5, and the sixth does.
  EXPECT_FALSE(set.IsVisible(1, KQxVisibilityTestThreshhold(5)));
  set.IncrVisibleCount(1);
  EXPECT_TRUE(set.IsVisible(1, KQxVisibilityTestThreshhold(5)));

  // ID 4 is one past the last of 3, so the call is tallied as an error and its count reads as 0.
  set.IncrVisibleCount(4);
  EXPECT_EQ(set.GetError(), 1u);
  EXPECT_EQ(set.GetVisibleCount(4), 0);
  std::vector<std::u16string> report;
  set.AddToDump(report, KQxVisibilityCheckerOccurrenceObjectSet::kDumpSummary);
  EXPECT_THAT(report, ElementsAre(u"<<<<<<<< visible: 1 of 3 objects >>>>>>>>", u""));
  set.Reset();
  EXPECT_EQ(set.GetError(), 0u);
  EXPECT_EQ(set.GetMaxID(), 0u);
}

TEST(VisibilityChecker, AFaceIsOneEntityInOneOccurrence) {
  KQxVisibilityCheckerFaceOccurrenceSet set(false);
  TestPart part;
  part.AddBlock();
  const GJxScenePath path{part->GetSceneRoot()};
  const auto* const face =
      SceneOf<VYxBodyNode>(part.Body())->GetBodyDL().Faces().GetItemsOfKind<GJxBodyDLEntity>().at(0).Get();
  ASSERT_TRUE(face);
  // The current occurrence has to be set before faces are added, since it forms the key together
  // with the entity. The same entity gets number 2 under the second occurrence.
  set.SetCurrentOccurrence(set.AddOccurrence(path, 0));
  EXPECT_EQ(set.AddFace(face), 1u);
  EXPECT_EQ(set.AddFace(face), 1u);
  set.SetCurrentOccurrence(set.AddOccurrence({}, 0));
  EXPECT_EQ(set.AddFace(face), 2u);
  EXPECT_EQ(set.GetFaceOwner(2), 2u);

  // From here the number passed to IncrVisibleCount means a face and not an occurrence; with two
  // faces, 3 is out of range.
  set.SetFaceMode(true);
  set.IncrVisibleCount(2);
  EXPECT_EQ(set.GetVisibleCount(2), 1);
  EXPECT_EQ(set.GetVisibleCount(1), 0);
  set.IncrVisibleCount(3);
  EXPECT_EQ(set.GetError(), 1u);
  // Both were met in part mode, which marks nothing by itself.
  EXPECT_FALSE(set.IsOccurrenceMarked(1));

  set.Reset();
  EXPECT_FALSE(set.IsFaceMode());
  // Face numbers begin at 1, and a cleared set still reports a count of 1, unlike GetMaxID, which
  // falls to 0.
  EXPECT_EQ(set.GetFaceCount(), 1u);
  EXPECT_TRUE(KQxFaceVisibilityResultsIterator(set).IsDone());
}
