/*
 * Builds a part and an assembly from transcript text alone, then follows one model through
 * editing, rollback, undo, redo, saving and reopening. Replay feeds records to the application,
 * Edit makes direct changes inside a transaction, and Model finds the two documents and measures
 * them. The test depends on the order of its steps: dumps taken at two points are compared later,
 * after a counted number of undos and redos.
 */
#include <numbers>

#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;

constexpr double kPi = std::numbers::pi;

// d0 is the block's first dimension, so the hole is 10 cm * 0.4 = 4 cm across. Its origin (5, 10,
// 0) is the middle of the 10 by 20 base.
constexpr std::string_view kBuild = R"(
"New Document" Kind="Part" Name="Block"
"Add Feature" Kind="Block" Dimensions=["10 cm","20 cm","30 cm"]
"Add Feature" Kind="Hole" Dimensions=["d0 * 0.4"] Origin=[5,10,0]
"New Document" Kind="Assembly" Name="Pair"
"Place Occurrence" Component="Block"
"Place Occurrence" Component="Block" Offset=[100,0,0]
)";

// The name before each record picks the document it acts on. The assembly needs its own update
// after the part has changed, and the two records count as two undo steps.
constexpr std::string_view kRaise = R"(
Block: "Set Dimension" Name="d2" Expression="40 cm"
Pair: "Update Model"
)";

/// The two documents that the transcript makes, found again by name after each opening.
struct Model {
  // The pointers are looked up once and are raw, so a Model must not be used after its documents
  // are closed. The other helpers dereference them without a check, which is why the test asserts
  // both first.
  Model() : block(Find(u"Block")), pair(Find(u"Pair")) {}

  static ZPxSceneDoc* Find(std::u16string_view name) { return QHxUtil::GetDocManager().FindDocumentByName(name); }

  ZObRef<WNxPart> Part() const { return WNxPart::Of(block->GetZObDb()); }
  ZObRef<WNxAssembly> Assembly() const { return WNxAssembly::Of(pair->GetZObDb()); }
  OQxBODY Shape() const { return Part()->GetStoredSolidBody()->GetModelerBody(); }
  size_t FaceCount() const { return oqx::get_all_faces(Shape()).size(); }

  /// What each occurrence of the assembly holds.
  std::vector<double> Volumes() const {
    std::vector<double> volumes;
    for (const auto& path : WNxOccurrenceUtil::GetPartOccurrences(pair->GetComponent())) {
      const auto part = ZObRef<WNxPart>::DynamicCast(path.GetComponent());
      volumes.push_back(oqx::body_volume(part->GetSolidModelerBodies().at(0)));
    }
    return volumes;
  }

  /// The plane of the assembly's only face identifier.
  OgmPlane Top() const {
    const auto ids = pair->GetComponent()->GetFragment()->GetNodes<WNxFacePlaneId>();
    EXPECT_EQ(ids.size(), 1u);
    return ids.at(0)->Output<WNxPlane>()->GetPlane();
  }

  ZPxSceneDoc* block;
  ZPxSceneDoc* pair;
};

// The base is 10 * 20 = 200 and the hole, of radius 2, takes away 4 pi. At height 30 that leaves
// about 5623 for each of the two occurrences.
auto BothOfHeight(double height) {
  const auto volume = DoubleNear((200 - kPi * 4) * height, 1e-6);
  return ElementsAre(volume, volume);
}

std::string DumpOf(const Model& model) { return model.block->Dump() + model.pair->Dump(); }

void Replay(std::string_view records) {
  const auto failure = QHxUtil::GetTranscriptMgr().Replay(records);
  ASSERT_FALSE(failure) << ToUtf8(failure->text);
}

// ASSERT_OK returns from this function when the update fails, so Commit is reached only with an
// updated document. Only the given document is updated; one that refers to it stays as it was.
void Edit(const ZPxSceneDoc* doc, const std::function<void()>& change) {
  ZObTxn txn(u"Edit");
  change();
  ASSERT_OK(doc->GetComponent()->Update());
  txn.Commit();
}

class FromNothing : public testing::Test {
 protected:
  ~FromNothing() override {
    QHxUtil::GetDocManager().CloseAllDocuments();
    ZObTxnMgr::ClearHistory();
  }

  // Members are destroyed after the destructor's body has run, so the documents saved here are
  // closed before the folder object goes.
  HBxTemporaryFolder folder;
};

TEST_F(FromNothing, ABlockWithAHolePlacedTwiceFollowsItsHeightAndItsEnd) {
  Replay(kBuild);
  const Model model;
  ASSERT_TRUE(model.block && model.pair);
  EXPECT_EQ(model.FaceCount(), 7u);
  EXPECT_THAT(model.Volumes(), BothOfHeight(30));

  // The top face of the block, seen through the second occurrence, is named by the feature that made it.
  const auto block = model.Part()->GetAllFeatures().at(0);
  const auto second = model.Assembly()->GetInstances().at(1);
  Edit(model.pair, [&] {
    const auto fragment = model.Assembly()->GetFragment();
    const auto plane = fragment->New<WNxPlane>();
    const OQxFACE top = TestFeature{block}.Top();
    // The identifier lives in the assembly but names a face of the part, with the second
    // occurrence as its path. That is why the plane is expected at x = 100 and not at the part's
    // own origin.
    fragment->New<WNxFacePlaneId>(WNxPickedFace{model.Part()->GetBody(top), top, WNxOccurrence({second})}, plane);
  });
  EXPECT_THAT(model.Top(), IsPlane({100, 0, 30}, {0, 0, 1}));
  const std::string built = DumpOf(model);

  Replay(kRaise);
  EXPECT_THAT(model.Volumes(), BothOfHeight(40));
  EXPECT_THAT(model.Assembly()->GetInstances().at(0)->GetBounds(), IsBox({0, 0, 0}, {10, 20, 40}));
  EXPECT_THAT(second->GetBounds(), IsBox({100, 0, 0}, {110, 20, 40}));
  EXPECT_THAT(model.Top(), IsPlane({100, 0, 40}, {0, 0, 1}));

  const auto hole = model.Part()->GetAllFeatures().at(1);
  Edit(model.block, [&] { ASSERT_OK(model.Part()->MoveStopNodeBefore(hole)); });
  // The edit updated just the part, so the assembly is out of date until its own update is
  // replayed.
  EXPECT_TRUE(model.Assembly()->NeedsUpdate());
  Replay(R"(Pair: "Update Model")");
  EXPECT_FALSE(model.Assembly()->NeedsUpdate());
  EXPECT_EQ(model.FaceCount(), 6u);
  // Without the hole, each occurrence is the full 10 * 20 * 40 = 8000.
  EXPECT_THAT(model.Volumes(), ElementsAre(DoubleNear(8000, 1e-6), DoubleNear(8000, 1e-6)));
  EXPECT_THAT(model.Top(), IsPlane({100, 0, 40}, {0, 0, 1}));
  const std::string rolled = DumpOf(model);

  // Four steps separate the two dumps: the new dimension, the assembly's update, the rollback and
  // the second update. A step added between them must be counted here and in the redo loop.
  for (int step = 0; step < 4; ++step) ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_EQ(DumpOf(model), built);
  EXPECT_EQ(model.FaceCount(), 7u);
  EXPECT_THAT(model.Volumes(), BothOfHeight(30));
  EXPECT_THAT(model.Top(), IsPlane({100, 0, 30}, {0, 0, 1}));
  for (int step = 0; step < 4; ++step) ASSERT_TRUE(ZObTxnMgr::Redo());
  EXPECT_EQ(DumpOf(model), rolled);

  ASSERT_OK(model.pair->SaveAs(folder / "Pair.qad"));
  QHxUtil::GetDocManager().CloseAllDocuments();
  ZPxSceneDoc* opened = nullptr;
  ASSERT_OK(QHxUtil::GetDocManager().OpenDocument(folder / "Pair.qad", opened));
  // Opening the assembly brings the part back too, so both lookups must succeed again. The earlier
  // Model still points to the closed documents.
  const Model reopened;
  ASSERT_EQ(reopened.pair, opened);
  EXPECT_EQ(DumpOf(reopened), rolled);
  EXPECT_EQ(reopened.FaceCount(), 6u);
  EXPECT_THAT(reopened.Top(), IsPlane({100, 0, 40}, {0, 0, 1}));

  // Back at its end, the reopened part has its hole again, in both places.
  const auto reopenedHole = reopened.Part()->GetAllFeatures().at(1);
  Edit(reopened.block, [&] { ASSERT_OK(reopened.Part()->MoveStopNodeBefore(nullptr)); });
  Replay(R"(Pair: "Update Model")");
  EXPECT_TRUE(reopenedHole->IsHealthy());
  EXPECT_EQ(reopened.FaceCount(), 7u);
  EXPECT_THAT(reopened.Volumes(), BothOfHeight(40));
}

}  // namespace
