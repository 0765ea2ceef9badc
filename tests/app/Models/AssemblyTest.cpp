/*
 * Checks assemblies from placing parts to saving them: nesting, missing and circular files,
 * constraints, patterns, editing in place and browser names. Most tests share a part with one
 * block, 10 by 20 by 30, placed twice in an assembly, at the origin and at x = 100. A change to
 * the part reaches the assembly only through an update request, while an edit of the assembly
 * itself is worked out by the time the edit ends. The expected positions follow from those sizes.
 */
#include <numbers>

#include "app/Requests/KestraleModelMessages.h"
#include "app/Requests/KestraleModelRequests.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Assemblies/WNxAssemblyMessages.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Assemblies/WNxComponentPattern.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Modeler/oqxMeasure.h"
#include "tests/Support/BrowserOutline.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kPi = std::numbers::pi;

// Measures the first body of each part occurrence, so a part placed twice gives two equal volumes.
// A part without a body makes at(0) throw.
std::vector<double> VolumesIn(const ZPxSceneDoc* assembly) {
  std::vector<double> volumes;
  for (const auto& path : WNxOccurrenceUtil::GetPartOccurrences(assembly->GetComponent())) {
    volumes.push_back(
        oqx::body_volume(ZObRef<WNxPart>::DynamicCast(path.GetComponent())->GetSolidModelerBodies().at(0)));
  }
  return volumes;
}

// The section is 200 less a circle of radius 2, about 187.43, so a height of 30 gives about 5623
// and 40 about 7497. The matcher also demands exactly two volumes.
auto TwoBlocksOfHeight(double height) {
  const auto volume = DoubleNear((200 - kPi * 4) * height, 1e-6);
  return ElementsAre(volume, volume);
}

// The members are built in the order they are declared: the block has to be in the part before the
// part is placed, and both instances need the assembly.
struct Assembly : testing::Test {
  /// Inside an edit.
  ZObRef<WNxPlane> PlaneOn(const WNxOccurrencePath& path, const OQxFACE& face) const {
    // The plane starts without a position of its own; the identifier made next ties it to the face
    // as seen through the occurrence.
    const auto plane = assembly.Fragment()->New<WNxPlane>();
    assembly.Fragment()->New<WNxFacePlaneId>(WNxPickedFace{part.Body(), face, WNxOccurrence(path)}, plane);
    return plane;
  }

  TestPart part{u"Block"};
  TestBlock block = part.AddBlock();
  TestAssembly assembly{u"Pair"};
  ZObRef<WNxComponentInstance> first = assembly.Place(part);
  ZObRef<WNxComponentInstance> second = assembly.Place(part, {100, 0, 0});
};

TEST(FirstExample, BuildsAnAssemblyThatFollowsItsPartAndCanBeMoved) {
  ZPxDocManager& documents = QHxUtil::GetDocManager();
  std::string transcript;
  ASSERT_OK(HBxFile::Read("examples/assembly.transcript", transcript));
  // Replay returns a failure if there is one, so false means that it succeeded.
  ASSERT_FALSE(QHxUtil::GetTranscriptMgr().Replay(transcript));
  ZPxSceneDoc* pair = documents.FindDocumentByName(u"Pair");
  EXPECT_THAT(VolumesIn(pair), TwoBlocksOfHeight(40));
  ASSERT_TRUE(ZObTxnMgr::Undo() && ZObTxnMgr::Undo());
  EXPECT_THAT(VolumesIn(pair), TwoBlocksOfHeight(30));

  const HBxTemporaryFolder folder;
  std::filesystem::create_directory(folder / "here");
  ASSERT_OK(pair->SaveAs(folder / "here/Pair.qad"));
  const std::string dump = pair->Dump();
  // Closed before the folder is renamed, so that the assembly is read from its file and must find
  // its part although the old folder is gone.
  documents.CloseAllDocuments();
  std::filesystem::rename(folder / "here", folder / "there");
  ASSERT_OK(documents.OpenDocument(folder / "there/Pair.qad", pair));
  EXPECT_EQ(pair->Dump(), dump);
  EXPECT_THAT(VolumesIn(pair), TwoBlocksOfHeight(30));
  EXPECT_EQ(documents.GetActiveDocument(), pair);
  documents.CloseAllDocuments();
}

TEST_F(Assembly, WhatIsPickedOnAnOccurrenceFollowsThePartAndThePlacement) {
  ZObRef<WNxPlane> top;
  assembly.Edit([&] { top = PlaneOn({second}, block.Top()); });
  EXPECT_FALSE(assembly.Assembly()->NeedsUpdate());
  part.SetParameter(block.height, u"40 cm");
  // The part's change only marks the assembly as out of date; the top plane moves with the update
  // below.
  EXPECT_TRUE(assembly.Assembly()->NeedsUpdate());
  ExpectRoundTrip(assembly, ZPxUpdateModelRequest());
  EXPECT_THAT(top->GetPlane(), IsPlane({0, 0, 40}, {0, 0, 1}));
  // Replaces the placement, including its shift of 100. A quarter turn about y takes the z axis to
  // x, so the top at z = 40 becomes the plane x = 40.
  assembly.Edit([&] { second->SetPosition(OgmMatrix3d::rotation(kPi / 2, {0, 1, 0})); });
  EXPECT_THAT(top->GetPlane(), IsPlane({40, 0, 0}, {1, 0, 0}));
  assembly.Edit([&] { ZOb::Delete(second); });
  // The plane outlives the occurrence it was picked on, but can no longer be worked out.
  EXPECT_TRUE(top->IsSick());
}

TEST_F(Assembly, NestsAndRefusesToContainItself) {
  TestAssembly top(u"Top");
  ZJxPlaceOccurrenceRequest request(assembly, OgmMatrix3d::rotation(kPi / 2, {0, 0, 1}));
  ExpectRoundTrip(top, request);
  // The path runs from the outside in: the instance of the pair within the top assembly, then the
  // block within the pair. The quarter turn about z takes its origin from (100, 0, 0) to (0, 100,
  // 0).
  const WNxOccurrencePath path{request.GetInstance(), second};
  EXPECT_THAT(path.EffectiveTransform().origin(), IsPoint(0, 100, 0));
  // Unturned, the pair spans x from 0 to 110 and y from 0 to 20; the turn maps (x, y) to (-y, x).
  EXPECT_THAT(top.Assembly()->GetBounds(), IsBox({-20, 0, 0}, {0, 110, 30}));
  // Seen from the inner assembly, the same occurrence loses the step that leads into it.
  EXPECT_EQ(assembly.Assembly()->GetOccurrencePtr(path).GetPath(), WNxOccurrencePath{second});
  NZxPath stored;
  path.ConvertTo(stored);
  EXPECT_EQ(WNxOccurrencePath(stored), path);
  EXPECT_THAT(Outline(top->GetBrowserMgr()->GetRoot()), HasSubstr("Block:2{Bodies{Solid1}"));
  // The top assembly reaches the part only through the pair, so it is not among the direct
  // references.
  EXPECT_THAT(part->GetPJDxRep()->GetDirectlyRefingReps(), ElementsAre(assembly->GetPJDxRep()));

  // The top assembly already holds this one, so placing it here would close a loop; the next line
  // tries the shortest loop.
  ExpectRefused(assembly, ZJxPlaceOccurrenceRequest(top), kAssemblyContainsItself);
  ExpectRefused(assembly, ZJxPlaceOccurrenceRequest(assembly), kAssemblyContainsItself);
  ExpectRefused(assembly, ZJxPlaceOccurrenceRequest(part, OgmMatrix3d::scaling(2)), kPlacementNotRigid);
  ExpectRefused(assembly, ZJxPlaceOccurrenceRequest(nullptr), kNothingToPlace);
  ExpectRefused(part, ZJxPlaceOccurrenceRequest(assembly), kAssemblyDocumentNeeded);
}

TEST(AssemblyFiles, AMissingComponentIsUnresolvedUntilItsFileIsBack) {
  TestAssembly assembly;
  {
    TestPart part(u"Block");
    part.AddBlock();
    assembly.Place(part);
    ASSERT_OK(assembly->SaveAs(assembly.Folder() / "Pair.qad"));
  }
  std::filesystem::rename(assembly.Folder() / "Block.qpd", assembly.Folder() / "Away.qpd");
  assembly.Reopen();
  const auto instance = assembly.Assembly()->GetInstances().at(0);
  EXPECT_EQ(WNxOccurrence({instance}).TargetStatus(), EPJDxTargetStatus::kUnresolved);
  // The name is kept with the instance, so it can be read while the part's file is away.
  EXPECT_EQ(instance->GetName(), u"Block:1");
  assembly.Update();

  std::filesystem::rename(assembly.Folder() / "Away.qpd", assembly.Folder() / "Block.qpd");
  assembly.Reopen();
  EXPECT_THAT(VolumesIn(assembly), ElementsAre(DoubleNear(6000, 1e-6)));
  // Reopening the assembly loaded the part, and the TestPart that made it is out of scope, so it
  // is closed by hand.
  QHxUtil::GetDocManager().CloseDocument(QHxUtil::GetDocManager().FindDocumentByName(u"Block"));
}

TEST(AssemblyFiles, TwoThatPlaceEachOtherOpenEachWithTheOtherUnresolved) {
  ZPxDocManager& documents = QHxUtil::GetDocManager();
  const HBxTemporaryFolder folder;
  {
    TestAssembly outer(u"Outer"), inner(u"Inner");
    ASSERT_OK(outer->SaveAs(folder / "Outer.qad"));
    ASSERT_OK(inner->SaveAs(folder / "Inner.qad"));
    ASSERT_OK(inner.Run(ZJxPlaceOccurrenceRequest(outer)));
    ASSERT_OK(inner->Save());
    std::filesystem::copy_file(folder / "Inner.qad", folder / "Copy.qad");
    // Undone in memory but not in the copied file. While the inner one placed the outer, the next
    // request would be refused as a loop.
    inner.Undo();
    ASSERT_OK(outer.Run(ZJxPlaceOccurrenceRequest(inner)));
    ASSERT_OK(outer->Save());
    // Keeps the inner file as it stands once the outer one is saved, to be put back at the end.
    std::filesystem::copy_file(folder / "Inner.qad", folder / "Kept.qad");
  }
  // An old copy of the inner file, which placed the outer one, comes back under its own name too.
  std::filesystem::copy_file(folder / "Copy.qad", folder / "Inner.qad", std::filesystem::copy_options::overwrite_existing);

  for (const char* const file : {"Inner.qad", "Copy.qad", "Outer.qad"}) {
    SCOPED_TRACE(file);
    ZPxSceneDoc* opened = nullptr;
    ASSERT_OK(documents.OpenDocument(folder / file, opened));
    EXPECT_EQ(documents.Documents().size(), 1u);
    EXPECT_TRUE(WNxAssembly::Of(opened->GetZObDb())->GetInstances().at(0)->IsComponentDefUnresolved());
    EXPECT_OK(opened->ProcessChangeRequest(ZPxUpdateModelRequest()));
    // An unresolved component adds no geometry, so the update succeeds and leaves the bounds
    // empty.
    EXPECT_TRUE(WNxAssembly::Of(opened->GetZObDb())->GetBounds().IsEmpty());
    // The outer one comes last and stays open, to be saved below while its component is
    // unresolved.
    if (file != std::string_view("Outer.qad")) documents.CloseAllDocuments();
  }

  // Saved meanwhile, the outer one still knows its component's file.
  ASSERT_OK(documents.FindDocumentByName(u"Outer")->Save());
  documents.CloseAllDocuments();
  std::filesystem::copy_file(folder / "Kept.qad", folder / "Inner.qad", std::filesystem::copy_options::overwrite_existing);
  ZPxSceneDoc* outer = nullptr;
  ASSERT_OK(documents.OpenDocument(folder / "Outer.qad", outer));
  EXPECT_FALSE(WNxAssembly::Of(outer->GetZObDb())->GetInstances().at(0)->IsComponentDefUnresolved());
  documents.CloseAllDocuments();
}

TEST_F(Assembly, AMatePlacesAnInstanceAndAConflictTurnsSick) {
  using Type = WNxAssyConstraint::Type;
  const auto fragment = assembly.Fragment();
  ZObRef<WNxAssyConstraint> mate, flush;
  assembly.Edit([&] {
    first->SetGrounded(true);
    mate = fragment->New<WNxAssyConstraint>(Type::kMate, PlaneOn({first}, block.Top()),
                                            PlaneOn({second}, block.Bottom()), fragment->New<WNxReal>(5.0));
  });
  // The first block's top is at z = 30 and the offset is 5, so the second one's bottom goes to 35.
  // The mate leaves x at 100.
  EXPECT_THAT(second->GetPosition(), IsMatrix(OgmMatrix3d::translation({100, 0, 35})));
  part.SetParameter(block.height, u"40 cm");
  ExpectRoundTrip(assembly, ZPxUpdateModelRequest());
  EXPECT_THAT(second->GetPosition().origin(), IsPoint(100, 0, 45));
  EXPECT_TRUE(first->GetPosition().isIdentity());

  // Level tops would need the second block at z = 0, but the mate holds it at 45 and the first is
  // grounded. The earlier constraint wins and the new one turns sick.
  assembly.Edit([&] {
    flush =
        fragment->New<WNxAssyConstraint>(Type::kFlush, PlaneOn({second}, block.Top()), PlaneOn({first}, block.Top()));
  });
  EXPECT_EQ(flush->GetDiagnosis(), kAssyConstraintUnmet);
  EXPECT_THAT(second->GetPosition().origin(), IsPoint(100, 0, 45));
  // An unmet constraint still counts as worked out; it does not leave the assembly out of date.
  EXPECT_FALSE(assembly.Assembly()->NeedsUpdate());
  assembly.Edit([&] { assembly.Assembly()->RemoveConstraint(mate); });
  EXPECT_TRUE(flush->IsHealthy());
  // With the mate gone, the flush constraint can be met, and equal heights put the second block
  // back at z = 0.
  EXPECT_THAT(second->GetPosition().origin(), IsPoint(100, 0, 0));
}

TEST_F(Assembly, APatternFollowsItsCountAndItsSource) {
  const auto fragment = assembly.Fragment();
  ZObRef<WNxComponentPattern> pattern;
  assembly.Edit([&] {
    pattern = fragment->New<WNxComponentPattern>(ZObRefVect<WNxComponentInstance>{second}, OgmVector3d(0, 2, 0),
                                                 fragment->New<WNxReal>(4.0), fragment->New<WNxReal>(25.0));
  });
  // The count of 4 includes the source: two placed instances and three copies.
  ASSERT_EQ(assembly.Assembly()->GetInstances().size(), 5u);
  // The elements leave out the source, so index 1 is the second copy, two spacings of 25 away. The
  // direction has length 2, which does not scale the distance.
  const auto kept = pattern->GetElements().at(1)->GetInstances().at(0);
  EXPECT_TRUE(kept->IsPatternInstance());
  assembly.Edit([&] {
    pattern->GetCount()->EditValue(3);
    second->SetPosition(OgmMatrix3d::translation({70, 0, 0}));
  });
  // The same instance survives the smaller count and follows the source to x = 70, still 50 along
  // y.
  EXPECT_THAT(kept->GetPosition().origin(), IsPoint(70, 50, 0));
  EXPECT_EQ(VolumesIn(assembly).size(), 4u);
  ExpectSurvivesSaveAndOpen(assembly);
  assembly.Edit([&] { ZOb::Delete(pattern); });
  EXPECT_THAT(assembly.Assembly()->GetInstances(), ElementsAre(first, second));
}

TEST_F(Assembly, EditingInPlaceEndsWhenItsOccurrenceGoes) {
  const ZPxEditContext& context = *assembly->GetEditContext();
  // Makes the part active first, so that the check for the assembly below shows a real change.
  QHxUtil::GetDocManager().SetActiveDocument(part);
  assembly.EditInPlace({second});
  EXPECT_EQ(QHxDocUtil::GetActiveDocument(), assembly.Doc());
  EXPECT_EQ(QHxDocUtil::GetActiveServerDocument(), part.Doc());
  EXPECT_EQ(QHxDocUtil::GetEditingDocument(part), assembly.Doc());
  EXPECT_EQ(context.GetEditTarget(), part.Part());
  EXPECT_THAT(context.GetEditTransform().origin(), IsPoint(100, 0, 0));

  // Takes back the placement of the second instance, which ends the editing that went through it.
  assembly.Undo();
  EXPECT_EQ(QHxDocUtil::GetActiveServerDocument(), assembly.Doc());
  EXPECT_FALSE(part->GetInPlaceEditServer()->IsConnectedTo());
  EXPECT_TRUE(context.GetEditTransform().isIdentity());
  const HBxResultSuspendUserMessages quiet;
  EXPECT_EQ(assembly->GetEditContext()->EditInPlace({second}), kOccurrenceNotEditable);
}

TEST_F(Assembly, RenamesTheFeaturesOfAPartOnlyWhereThePartIsEdited) {
  const auto entry = part->GetEntryOf(block.feature);
  const QLxContext inPart(part->GetBrowserMgr()->GetRoot());
  // The context decides: this is the part's own entry, seen beneath the second instance in the
  // assembly's browser.
  const QLxContext inAssembly(assembly->GetBrowserMgr()->GetRoot().Child(assembly->GetEntryOf(second)));
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->CanRename(inPart));
  EXPECT_FALSE(entry->CanRename(inAssembly));

  assembly.EditInPlace({second});
  EXPECT_TRUE(entry->CanRename(inAssembly));
  // While the part is being edited, the assembly's own instances cannot be renamed.
  EXPECT_FALSE(assembly->GetEntryOf(first)->CanRename(QLxContext(assembly->GetBrowserMgr()->GetRoot())));
  // An empty path returns editing to the assembly itself.
  assembly.EditInPlace({});
  EXPECT_FALSE(entry->CanRename(inAssembly));
}

}  // namespace
