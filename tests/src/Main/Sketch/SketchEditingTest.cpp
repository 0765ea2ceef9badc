/*
 * Exercises the sketch editing helpers on a live part: copying 3D sketch nodes with or without a
 * mirror plane, tying and untying points and curves, moving a spline handle, resizing an edited
 * picture, and collecting what depends on a feature. The copy tests share a fixture whose map,
 * filled by the copy, leads from a source node to its image, so a test builds geometry, copies it
 * and then looks the images up. The other tests call the helpers directly and check the model
 * afterwards.
 */
#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"
#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "host/Graphics/HWxImage.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Utility/HBxFile.h"
#include "src/Main/Sketch/KQxSketchCopy.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

using ConstraintEditing = SketchedPart;
using Dependents = SketchedPart;

struct SketchCopy : SketchedPart {
  // The mirror goes in twice, as the plane and as the matrix derived from it; without one the
  // matrix is the identity and images lie on their sources. The map is not cleared, so a second
  // call in a test starts with the entries of the first.
  void Copy(const WNxNodes& nodes, const std::optional<OgmPlane>& mirror = {}) {
    const auto transform = mirror ? OgmMatrix3d::mirroring(mirror->pointOnPlane(), mirror->normal()) : OgmMatrix3d();
    part.Edit([&] { EXPECT_OK(KQxUtil::CopySketch({space, space, nodes, transform, mirror}, copies)); });
  }
  template <class T>
  ZObRef<T> CopyOf(ZObRef<T> source) {
    // Gives a null reference for a node that got no image, which is how the tests check that
    // something was left out.
    return ZObRef<T>::DynamicCast(copies[source]);
  }

  // Goes through the origin with its normal along x, so mirroring turns (x, y, z) into (-x, y, z).
  const OgmPlane yz{{}, OgmVector3d::kXAxis};
  WNxClonedSketchNodeMap copies;
};

TEST_F(SketchCopy, MirrorsALine) {
  const auto line = space->AddLine(Point(0, 0, 0), Point(1, 2, 3));
  const auto parallel = space->Add<WNxParallel3>(line, part.XAxis());
  space->Add<WNxGround3>(line->GetEndPoint());
  Copy({line}, yz);

  const auto image = CopyOf(line);
  EXPECT_THAT(image->GetLine3().startPoint(), IsAt(OgmPoint3d(0, 0, 0)));
  EXPECT_THAT(image->GetLine3().endPoint(), IsAt(OgmPoint3d(-1, 2, 3)));
  EXPECT_THAT(image->GetEndPoint()->GetCurveUses(), ElementsAre(image));
  // The start point lies on the mirror plane, yet the image gets a point of its own there, unlike
  // the arc below, which lies wholly in the plane and shares its points.
  EXPECT_NE(image->GetStartPoint(), line->GetStartPoint());
  EXPECT_FALSE(image->GetEndPoint()->IsFixed());
  EXPECT_FALSE(CopyOf(parallel));
  EXPECT_THAT(space->GetRelatedConstraints<WNxCoincident3>(image), SizeIs(2));
  ExpectSurvivesSaveAndOpen(part);

  // Line and image are already symmetric in shape, but the answer stays false until a symmetry
  // constraint is added: the check goes by constraints, not by coordinates.
  EXPECT_FALSE(KQxUtil::IsCurveMirroredAgainstPlane(line, part.YZPlane()));
  space->Add<WNxSymmetry3>(line->GetEndPoint(), image->GetEndPoint(), part.YZPlane());
  EXPECT_TRUE(KQxUtil::IsCurveMirroredAgainstPlane(line, part.YZPlane()));
}

TEST_F(SketchCopy, LeavesWhatIsItsOwnMirrorImage) {
  Copy({space->AddLine(Point(0, 0, 0), Point(0, 2, 3)), Point(0, 5, 5)}, yz);
  EXPECT_THAT(copies, IsEmpty());
  // The line, its two end points and the loose point make four, so nothing was added.
  EXPECT_THAT(space->GetGeometries(), SizeIs(4));
}

TEST_F(SketchCopy, SharesThePointsOfACurveInTheMirrorPlane) {
  const auto arc = space->AddCircle(OgmCircArc3d({}, OgmVector3d::kXAxis, OgmVector3d::kYAxis, 1, 0, kHalfPi));
  space->AddLine(arc->GetStartPoint(), Point(3, 1, 0));
  Copy({arc}, yz);

  const auto image = CopyOf(arc);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetStartPoint(), arc->GetStartPoint());
  // A shared point has no image in the map, so whoever needs the point of the copied arc must ask
  // that arc for it.
  EXPECT_FALSE(CopyOf(arc->GetStartPoint()));
  EXPECT_THAT(arc->GetStartPoint()->GetCurveUses(), testing::Contains(image));
}

TEST_F(SketchCopy, DropsABendWithoutItsArc) {
  const auto corner = Point(4, 0, 0);
  const auto first = space->AddLine(Point(1, 0, 0), corner);
  const auto second = space->AddLine(corner, Point(4, 4, 0));
  const auto arc = space->AddCircle(OgmCircArc3d({3, 1, 0}, OgmVector3d::kZAxis, -OgmVector3d::kYAxis, 1, 0, kHalfPi));
  const auto bend = space->Add<WNxBendConstraint>(part.Fragment()->New<WNxReal>(1.0), first, second, arc, corner);
  Copy({first, second}, yz);
  EXPECT_FALSE(CopyOf(bend));
  EXPECT_THAT(CopyOf(first)->GetAllPointUses(), SizeIs(2));
  EXPECT_FALSE(CopyOf(corner)->IsBendCorner());

  Copy({first, second, arc}, yz);
  // The arc starts at (3, 0, 0) and makes a quarter turn around (3, 1, 0) to end at (4, 1, 0),
  // which the mirror takes to (-4, 1, 0).
  EXPECT_THAT(CopyOf(bend)->GetArc()->GetCurve()->endPoint(), IsAt(OgmPoint3d(-4, 1, 0)));
}

TEST_F(SketchCopy, GivesACopiedDimensionAStateOfItsOwnAndLeavesThatOfItsSource) {
  const auto a = Point(1, 0, 0), b = Point(4, 0, 0);
  const auto distance = space->Add<WNxDistanceDimension3>(part.Fragment()->New<WNxReal>(3.0), a, b);
  part.Edit([&] {
    EXPECT_OK(KQxUtil::CopySketch({space, space, {a, b}, OgmMatrix3d::translation({0, 5, 0}), {}}, copies));
  });
  part.Update();
  const auto anchorsOf = [](const ZObRef<WNxConstraint> dimension) {
    const auto state = dimension ? dimension->FindAttribute<KQxFeatureDimensionStateAttr>() : nullptr;
    const auto info = state ? state->GetFeatureDimInfo() : nullptr;
    return info ? info->GetAnchorPoints() : std::vector<OgmPoint3d>();
  };
  EXPECT_THAT(anchorsOf(distance), ElementsAre(IsAt(OgmPoint3d(1, 0, 0)), IsAt(OgmPoint3d(4, 0, 0))));
  EXPECT_THAT(anchorsOf(CopyOf(distance)), ElementsAre(IsAt(OgmPoint3d(1, 5, 0)), IsAt(OgmPoint3d(4, 5, 0))));
}

TEST_F(SketchCopy, KeepsConstraintsToTheOriginAndEquations) {
  const auto line = space->AddLine(Point(0, 0, 0), Point(2, 0, 0));
  const auto along = space->Add<WNxParallel3>(line, part.XAxis());
  // The partner is a line outside the copied set, so this constraint is dropped, while the one to
  // the part's x axis is copied and refers to the same axis.
  const auto beside = space->Add<WNxParallel3>(line, space->AddLine(Point(0, 1, 0), Point(2, 1, 0)));
  const auto width = WNxUnitUtil::CreateDistanceAndEqn(u"1 cm", part->GetUnitMgr(), part.Fragment(), u"width");
  const auto length = WNxUnitUtil::CreateDistanceAndEqn(u"width * 2", part->GetUnitMgr(), part.Fragment(), u"length");
  const auto dimension = space->Add<WNxDistanceDimension3>(length, line->GetStartPoint(), line->GetEndPoint());
  Copy({line});

  EXPECT_THAT(CopyOf(along)->GetGeometries(), ElementsAre(CopyOf(line), part.XAxis()));
  EXPECT_FALSE(CopyOf(beside));
  const auto copiedLength = CopyOf(dimension)->GetValue();
  EXPECT_NE(copiedLength->GetName(), length->GetName());
  // The copied parameter has a name of its own but still follows the width: 3 * 2 = 6 for both.
  part.SetParameter(width, u"3 cm");
  EXPECT_EQ(copiedLength->GetValue(), 6);
  EXPECT_EQ(length->GetValue(), 6);
}

TEST_F(ConstraintEditing, CoincidencesComeAndGoWithTheirUse) {
  const auto line = sketch.Line({0, 0}, {4, 0});
  const auto rider = sketch.Point({2, 0});
  const auto coincidence = KQxUtil::CreateCoincident2(sketch.Sketch(), rider, line, KQxUtil::PointUse::kLink);
  EXPECT_FALSE(KQxUtil::CreateCoincident2(sketch.Sketch(), rider, line, KQxUtil::PointUse::kLink));
  EXPECT_THAT(rider->GetCurveUses(), ElementsAre(line));
  // Linked this way, the point rides on the line: the line is among its uses but not among the
  // curves that end there.
  EXPECT_THAT(KQxUtil::GetEndCurves(rider), IsEmpty());
  EXPECT_TRUE(KQxUtil::IsDeletableConstraint2(sketch.Sketch(), coincidence));

  EXPECT_FALSE(KQxUtil::RemoveMidPoint2(sketch.Sketch(), rider, line));
  EXPECT_TRUE(KQxUtil::RemoveCoincident2(sketch.Sketch(), rider, line));
  EXPECT_FALSE(coincidence);
  EXPECT_THAT(rider->GetCurveUses(), IsEmpty());
}

TEST_F(ConstraintEditing, ACurveKeepsItsOwnPointsUnlessTheyAreShared) {
  const auto arc = sketch.Arc({0, 0}, {1, 0}, {0, 1});
  const auto own = sketch->GetRelatedConstraints<WNxConstraint2>(arc);
  // Asks afresh on each call, so the same indices can be checked before and after the line is
  // drawn. The test counts on the order of the arc's constraints: the first two belong to the
  // centre and start point, which the line takes up.
  const auto deletable = [&](size_t index) { return KQxUtil::IsDeletableConstraint2(sketch.Sketch(), own[index]); };
  EXPECT_FALSE(deletable(0) || deletable(1) || deletable(2));
  sketch.Line(arc->GetCenter(), arc->GetStartPoint());
  EXPECT_TRUE(deletable(0) && deletable(1));
  EXPECT_FALSE(deletable(2));
}

TEST_F(ConstraintEditing, AHandleMovesToAnotherPoint) {
  const auto spline = sketch.Spline({{0, 0}, {2, 2}, {4, 0}});
  const auto handle = sketch.Handle(spline, 0);
  const auto point = sketch.Point({0, 0});
  // The new point lies where the old one does, so the move shows in the references, not in the
  // position.
  KQxUtil::ReplaceHandleAndControlPoint(spline, spline->GetStartPoint(), point);
  EXPECT_EQ(handle->GetTangentPoint(), point);
  EXPECT_THAT(sketch->GetRelatedConstraints<WNxMidPoint2>(point), SizeIs(1));
  EXPECT_THAT(spline->GetStartPoint()->GetCurveUses(), ElementsAre(spline));
}

TEST_F(ConstraintEditing, APictureTakesTheShapeOfItsEditedItem) {
  // A picture 100 wide and 300 high, and the same with its width made 0 in its header.
  const auto file = part.Folder() / "logo.png";
  ASSERT_OK(HWxImage(100, 300, {}).SavePng(file));
  std::string png;
  ASSERT_OK(HBxFile::Read(file, png));
  std::string flat = png;
  // A PNG has an 8-byte signature, a 4-byte length and a 4-byte type before its header data, so
  // the width starts at byte 8 + 4 + 4 = 16.
  flat.replace(16, 4, std::string(4, '\0'));
  ASSERT_OK(HBxFile::Write(file, flat));
  const auto item = ZPxCntrItemUtil::CreateNonOLECntr(*part, file, ZPxOleClientItem::EType::kLinked);
  ASSERT_TRUE(item);
  const uint32_t number = item->GetItemNumber();

  const auto frame = sketch.Rectangle({1, 1}, {5, 3});
  const auto picture = part.Fragment()->New<WNxPicture>(WNxPicture::Source::kOleItem, number, 4, 2);
  ASSERT_OK(sketch->AddPicture(picture));
  sketch->Add<WNxPictureFrameConstraint>(picture, frame);
  sketch->Add<WNxRigidBox2>(ZObOfKind<WNxGeometry2>(frame), 0.5);

  // The file on disk has width 0 now, which gives no usable proportion, so the height must stay 2.
  // The good file is written before the update, so a height still at 2 also shows that the shape
  // is read on marking, not on updating.
  KQxSketchUtil::MarkPictureAsEdited(part, number, part.Part());
  ASSERT_OK(HBxFile::Write(file, png));
  KQxSketchUtil::MarkPictureAsEdited(part, number + 1, part.Part());
  part.Update();
  EXPECT_EQ(picture->GetHeight(), 2);
  KQxSketchUtil::MarkPictureAsEdited(part, number, part.Part());
  part.Update();
  // The width of 4 is kept and the height follows the image: 4 * 300 / 100 = 12.
  EXPECT_EQ(picture->GetHeight(), 12);
  EXPECT_THAT(picture->GetAlignment().origin(), IsAt(OgmPoint3d(1, 1, 0)));
}

TEST_F(Dependents, AnExtrusionTakesItsSketchAndWhatIsBuiltOnIt) {
  sketch.Rectangle({0, 0}, {10, 20});
  const auto base = part.AddExtrusion(sketch.Sketch(), 30);
  const auto top = part.Fragment()->New<WNxPlane>();
  // Ties the plane to the top face of the base, which is what makes the sketch on it, and the
  // boss, depend on the base.
  part.Fragment()->New<WNxFacePlaneId>(WNxPickedFace{base.Body(), base.Top()}, top);
  top->MarkAsWorkPlane();
  part.Update();
  const TestSketch onTop(top);
  onTop.Circle({0, 0}, 2);
  const auto boss = part.AddExtrusion(onTop.Sketch(), 5);
  const TestSketch elsewhere(part.XYPlane());
  elsewhere.Circle({-5, -5}, 1);
  part.AddExtrusion(elsewhere.Sketch(), 5);

  auto sets = KQxSketchUtil::GetDependentSets({base.feature});
  EXPECT_THAT(sets.consumed.Entries(), ElementsAre(sketch.Sketch()));
  EXPECT_THAT(sets.dependents.Entries(), ElementsAre(boss.feature, onTop.Sketch()));
  EXPECT_THAT(sets.workGeometry.Entries(), ElementsAre(top));
  EXPECT_TRUE(sets.dependentsFound && sets.looseWorkGeometry);
  EXPECT_TRUE(KQxSketchUtil::GetDependentSets({base.feature}, space).consumed.empty());

  sketch->SetFlag(WNxSketch::kDependentSketchFlag);
  sets = KQxSketchUtil::GetDependentSets({sketch.Sketch()});
  // dependentsFound is false although the dependents hold the extrusion, so it cannot stand in for
  // a test of a non-empty set.
  EXPECT_TRUE(sets.dependents.Contains(base.feature) && sets.dependentSketchSelected && !sets.dependentsFound);

  part.RollBackBefore(onTop.Sketch());
  EXPECT_TRUE(KQxSketchUtil::GetDependentSets({base.feature}).dependents.empty());
}

}  // namespace
