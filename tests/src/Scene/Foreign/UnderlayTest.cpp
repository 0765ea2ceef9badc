/*
 * Checks drawings laid under a part: how they are cut to a crop, how geometry in nested blocks is
 * found and placed, how curves are chained, and how links and derived geometry react to edits.
 * Place builds the plane, placement, source and generator, and has to run before Crop and the path
 * look-ups, which work on that generator. Geometry is addressed by a path of handles, with one
 * handle for each block reference on the way down, and by an index within the entity. The last
 * test stands apart from the fixture and checks the values and reference counts of the data
 * object.
 */
#include <gmock/gmock.h>

#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlayIds.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/GJxSelection.h"
#include "src/Scene/Underlays/KQxPlwnUnderlayData.h"
#include "src/Scene/Underlays/KQxPlwnUnderlayUtil.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"

namespace {

using namespace KQxPlwnUnderlayUtil;
using enum WNxPlwnKind;
using testing::ElementsAre;
using testing::SizeIs;

OgmLineSeg3d Segment(double x1, double y1, double x2, double y2) {
  return {OgmPoint3d{x1, y1, 0}, OgmPoint3d{x2, y2, 0}};
}

// Each geometry argument is copied and the copy handed to a shared pointer, so the entity does not
// depend on the temporaries passed in. The order of the arguments gives the index by which a piece
// is later asked for.
WNxPlwnEntity Entity(std::u16string handle, WNxPlwnKind kind, const auto&... geometry) {
  return {std::move(handle), kind, {OgmShared<OgmEntity3d>(geometry.copy())...}};
}

// The shift x is in the units of the drawing, so the generator's unit scales it together with the
// geometry.
WNxPlwnEntity Reference(std::u16string handle, std::u16string block, double x) {
  return {.handle = handle, .kind = kBlockReference, .block = block, .transform = OgmMatrix3d::translation({x, 0, 0})};
}

class Underlay : public testing::Test {
 protected:
  /// On a plane of its own at z = 0, moved by `offset`.
  void Place(WNxPlwnDrawing drawing, double unit = 1, const OgmVector3d& offset = {},
             uint32_t fileId = WNxPlwnUnderlaySourceId::kNoFile) {
    part.Edit([&] {
      WNxFragment& fragment = *part.Fragment();
      // Placement and generator share this transform: the placement ties it to the plane and the
      // offset, and the generator uses it to put the drawing in space. Moving the plane therefore
      // moves the drawing.
      const auto transform = fragment.New<WNxTransform>();
      plane = fragment.New<WNxPlane>(OgmPlane::kXYPlane);
      fragment.New<WNxPlwnUnderlayPlacement>(plane, transform, OgmMatrix3d::translation(offset));
      const auto source = fragment.New<WNxPlwnUnderlaySourceId>(u"old/plan.dwn", std::move(drawing), fileId);
      generator = fragment.New<WNxPlwnUnderlayGenerator>(source, transform, unit);
    });
    part.Update();
  }

  void Crop() {
    part.Edit([&] {
      // The crop is the square from (0, 0) to (10, 10), which the expected numbers in the tests
      // rely on. It attaches to the generator, so Place has to come first.
      part.Fragment()->New<WNxPlwnUnderlayCrop>(generator, WNxPlwnUnderlayCrop::Corners{{{0, 0, 0}, {10, 10, 0}}});
      ASSERT_OK(part.Component()->Update());
    });
  }

  List At(const WNxPlwnGeomPath& path) const { return List::DynamicCast(GetDisplayListItem(generator, path).item); }
  // Gives an empty pointer when nothing is found at the path and index, for example for a segment
  // that the crop removed. Dereference it just where a curve must exist.
  auto CurveAt(const WNxPlwnGeomPath& path, int32_t index = 0) const {
    return OgmCast<OgmCurve3d>(MakeOgmEntityPlwnGeomPath(generator, path, index));
  }

  TestPart part;
  ZObRef<WNxPlane> plane;
  Generator generator;
  OZxPlwnUnderlay& service = *GetStaticInterface<OZxPlwnUnderlay>();
};

TEST_F(Underlay, IsCutToItsCropUntilThatIsUndone) {
  // With the crop from 0 to 10, "line" runs from x = -5 to 15 and is cut at both ends, "far"
  // starts at x = 20 and lies outside, and "circle" is centred on the left border, so half of it
  // stays.
  Place({{Entity(u"line", kLine, Segment(-5, 5, 15, 5)), Entity(u"far", kLine, Segment(20, 0, 30, 0)),
          Entity(u"circle", kCircle, OgmCircArc3d({0, 5, 0}, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 2)),
          Entity(u"in", kPoint, OgmPosition3d({1, 1, 0})),
          Entity(u"hatch", kComplex, Segment(1, 1, 2, 2), Segment(20, 1, 22, 2))}});
  Crop();

  EXPECT_THAT(CurveAt({u"line"})->startPoint(), IsPoint({0, 5, 0}));
  EXPECT_THAT(CurveAt({u"line"})->endPoint(), IsPoint({10, 5, 0}));
  EXPECT_EQ(At({u"line"})->GetItem(0)->GetFlags(), 16);
  // The circle starts at (2, 5), inside the crop, so the half that stays runs across its start
  // point. It has to come out as one arc and not as two that meet there. With radius 2 its length
  // is 2 pi, and its middle is that start point.
  EXPECT_EQ(At({u"circle"})->Size(), 1);
  EXPECT_NEAR(CurveAt({u"circle"})->length(), 2 * kPi, 1e-7);
  EXPECT_THAT(CurveAt({u"circle"})->midPoint(), IsPoint({2, 5, 0}));
  // One part of the hatch, from (1, 1) to (2, 2), lies inside, yet nothing of it is shown: an
  // entity of this kind is dropped whole when part of it is outside.
  EXPECT_EQ(At({u"far"})->Size() + At({u"hatch"})->Size(), 0);
  EXPECT_TRUE(service.IsGeometryClipped(generator, {u"far"}, -1));
  EXPECT_FALSE(service.IsGeometryClipped(generator, {u"in"}, 0));
  // The drawing has already been cut, so a second pass finds nothing to do and says so.
  EXPECT_FALSE(service.ClipPlwnUnderlayDisplayItems(generator));
  ExpectSurvivesSaveAndOpen(part);

  part.Undo();
  // The full length from -5 to 15 is back, so cutting must not have altered the source geometry.
  EXPECT_DOUBLE_EQ(CurveAt({u"line"})->length(), 20);
}

TEST_F(Underlay, PiecesKeepTheShapeAndTheIndexOfWhatWasCut) {
  // The curve starts at y = 5, passes through y = 14 and comes down again. It crosses the upper
  // border at 10 twice, which leaves one piece on each side of the gap.
  const OgmNurbCurve3d wave = *OgmNurbCurve3d::through({{1, 5, 0}, {3, 14, 0}, {6, 2, 0}, {9, 5, 0}});
  // Goes down through y = 0 at x = 1 and comes back up at x = 2. The first run is (1, 1) to (1,
  // 0), and the second starts at the new point (2, 0) and keeps the corners (2, 1) and (3, 1).
  const OgmPolyline3d zigzag({{1, 1, 0}, {1, -1, 0}, {2, -1, 0}, {2, 1, 0}, {3, 1, 0}});
  Place({{Entity(u"wave", kSpline, wave), Entity(u"zigzag", kCompound, zigzag),
          Entity(u"path", kLightPolyline, Segment(-2, 1, -1, 1), Segment(-1, 1, 1, 1), Segment(1, 1, 1, 4)),
          Entity(u"speck", kCompound, OgmPolyline3d({{4, 4, 0}, {4, 4, 0}}))}});
  Crop();

  const auto pieces = At({u"wave"})->GetItemsOfKind<GJxDisplayListSpline3d>();
  ASSERT_THAT(pieces, SizeIs(2));
  EXPECT_NEAR(pieces[0]->GetSpline().endPoint().y, 10, 1e-7);
  for (const auto& piece : pieces) {
    // The parameter is taken from the piece and used on the uncut curve as well. Both give the
    // same point only if cutting keeps the parameters of the original.
    const double middle = piece->GetSpline().getInterval().at(0.4);
    EXPECT_THAT(piece->GetSpline().evalPoint(middle), IsPoint(wave.evalPoint(middle)));
    // Both pieces come from the one geometry of the entity, so both keep index 0 and are not
    // numbered anew.
    EXPECT_EQ(GetPlwnGeomDispItemIndexId(piece, true), 0);
  }
  const auto runs = At({u"zigzag"})->GetItemsOfKind<GJxDisplayListPolyLine>();
  ASSERT_THAT(runs, SizeIs(2));
  EXPECT_THAT(runs[1]->GetPoints(), ElementsAre(IsPoint({2, 0, 0}), IsPoint({2, 1, 0}), IsPoint({3, 1, 0})));
  // Nothing of a polyline that is one point is left to show, though it is inside.
  EXPECT_EQ(At({u"speck"})->Size(), 0);

  // The first segment ends at x = -1 and is gone. The third is still found under index 2 with its
  // full length of 3, so removing a segment does not shift the indices of those after it.
  EXPECT_FALSE(CurveAt({u"path"}, 0));
  EXPECT_DOUBLE_EQ(CurveAt({u"path"}, 2)->length(), 3);
  // Its number is now that of a block reference.
  EXPECT_EQ(GetItemObjectType(GetDisplayListItem(generator, {u"path"}, 2).item), KQxPlwnObjectType::kLine);

  const auto isInside = [&](const OgmLineSeg3d& line) {
    return service.IsGeometryInCropRegion(part.Fragment()->New<WNxLine3>(line), generator);
  };
  EXPECT_TRUE(isInside(Segment(1, 1, 9, 9)));
  // The first line leaves the crop at x = 11. The second runs along the border x = 0, which does
  // not count as inside.
  EXPECT_FALSE(isInside(Segment(1, 1, 11, 1)) || isInside(Segment(0, 1, 0, 9)));
}

TEST_F(Underlay, GivesTheGeometryOfNestedBlocksPlacedOrNot) {
  // The block "outer" refers to itself through "t", so expanding it has to stop there and not
  // recurse without end. "dot" is a line of no length.
  Place({{Reference(u"r", u"outer", 10)},
         {{u"outer",
           {Entity(u"a", kLine, Segment(0, 0, 10, 0)), Reference(u"s", u"inner", 1), Reference(u"t", u"outer", 0),
            Entity(u"dot", kLine, Segment(1, 1, 1, 1))}},
          {u"inner", {Entity(u"b", kPoint, OgmPosition3d({0, 1, 0}))}}}},
        2, {0, 0, 5});
  const WNxPlwnGeomPath deep{u"r", u"s", u"b"};
  EXPECT_EQ(GetGeomPath(At(deep)->GetItem(0)), deep);
  EXPECT_EQ(FindTopBlkRefDisplayList(At(deep)), At({u"r"}));
  EXPECT_EQ(service.GetPlwnGeomType(generator, {u"r", u"a"}), OZxPlwnUnderlay::EGeomType::kLine);
  EXPECT_TRUE(CanSupportJoint(At(deep)) && !CanSupportConstraint(At(deep)));

  // In the drawing, b lies at x = 10 + 1 + 0 = 11 and y = 1. The unit 2 makes that (22, 2). The
  // placed space adds the offset of 5 in z, while the drawing space leaves z at 0.
  WNxPlwnHandleToOgmEntity3dMap placed, drawn;
  // Filling the same map twice must not add entries. Two remain, for "a" and for "b" inside "s";
  // the line without length and the block's reference to itself add none.
  for (int again = 0; again < 2; ++again)
    service.GetPlwnGeom(generator, {u"r"}, placed, OZxPlwnUnderlay::ESpace::kPlaced, 0);
  service.GetPlwnGeom(generator, deep, drawn, OZxPlwnUnderlay::ESpace::kDrawing, 0);
  EXPECT_THAT(placed, SizeIs(2));
  EXPECT_THAT(placed[deep][0]->as<OgmPosition3d>()->point3d(), IsPoint({22, 2, 5}));
  EXPECT_THAT(drawn[deep][0]->as<OgmPosition3d>()->point3d(), IsPoint({22, 2, 0}));

  const KQxPlwnBlockTableRecord block = GetPlwnBlockTableRecord(generator, {u"r"});
  EXPECT_EQ(block.name, u"outer");
  ASSERT_THAT(block.entities, SizeIs(3));
  // The record describes the block in the units of the drawing: the length stays 10 and the shift
  // of "s" stays 1, although the generator's unit is 2.
  EXPECT_DOUBLE_EQ(block.entities[0].geometry->as<OgmCurve3d>()->length(), 10);
  EXPECT_EQ(block.entities[1].objectType, KQxPlwnObjectType::kBlockReference);
  EXPECT_EQ(block.entities[1].transform.translation().x, 1);
}

TEST_F(Underlay, ChainsCurvesEndToEndWithinTheirBlock) {
  // Curves 1 to 4 form a closed loop. Curve 2 starts 0.0005 away from the end of curve 1, a gap
  // that has to be bridged, and curve 4 runs against the direction of the loop. "spur" starts
  // exactly at the end of curve 1 but leads out of the loop.
  Place({{Entity(u"1", kLine, Segment(0, 0, 4, 0)), Entity(u"spur", kLine, Segment(4, 0, 9, 0)),
          Entity(u"2", kLine, Segment(4, 0.0005, 4, 3)),
          Entity(u"3", kPolyline2d, Segment(4, 3, 2, 4), Segment(2, 4, 0, 3)), Entity(u"4", kLine, Segment(0, 0, 0, 3)),
          Entity(u"o", kCircle, OgmCircArc3d()), Reference(u"r", u"open", 0)},
         {{u"open",
           {Entity(u"a", kLine, Segment(0, 0, 1, 0)), Entity(u"b", kLine, Segment(1, 0, 2, 1)),
            Entity(u"c", kLine, Segment(2, 1, 3, 1))}}}});
  const auto chainFrom = [&](const WNxPlwnGeomPath& path) {
    std::u16string handles;
    // Joins the handles in the order found. The chained curves have handles of one letter, so a
    // wrong order or a stray "spur" shows at once in the string.
    for (const Item& element : FindConnectedPlwnCurves(At(path))) handles += HandleOf(element);
    return ToUtf8(handles);
  };
  EXPECT_EQ(chainFrom({u"1"}), "4321");
  EXPECT_EQ(chainFrom({u"o"}), "o");
  // Curve "a" starts at (0, 0), where curves 1 and 4 of the drawing also meet. They are not
  // joined, because they lie outside the block. Starting from the middle curve, the chain grows
  // both ways.
  EXPECT_EQ(chainFrom({u"r", u"b"}), "cba");
}

TEST_F(Underlay, LosesItsLinkAndTurnsSickWithoutItsPlane) {
  ASSERT_OK(HBxFile::Write(part.Folder() / "plan.dwn", "a drawing"));
  const auto item =
      ZPxCntrItemUtil::CreateNonOLECntr(*part.Doc(), part.Folder() / "plan.dwn", ZPxOleClientItem::EType::kLinked);
  // The item's number ties the source to the linked file; without it Place uses kNoFile and there
  // would be no link to break.
  Place({{Entity(u"a", kLine, Segment(0, 0, 1, 0))}}, 1, {}, item->GetItemNumber());
  service.SuppressLinkManagerMonitor(generator, true);
  EXPECT_FALSE(part->GetLinkManager()->GetLinkInfo(item->GetItemNumber()));

  part.Edit([&] { EXPECT_TRUE(service.BreaklinkAssociation(generator)); });
  const auto source = generator->GetSourceId();
  // Breaking the link also removes the item from the document, so this reference is now empty.
  EXPECT_FALSE(item);
  // The stored path is "old/plan.dwn", which leads nowhere. Once the part is saved in the folder
  // that holds plan.dwn, the file is found beside the part by its name.
  EXPECT_FALSE(service.ResolveCachedPlwnFile(source, source->GetCachedPlwnFile()));
  ASSERT_OK(part->SaveAs(part.Folder() / "part.qpd"));
  EXPECT_EQ(service.ResolveCachedPlwnFile(source, source->GetCachedPlwnFile()),
            (part.Folder() / "plan.dwn").u16string());

  EXPECT_FALSE(service.IsSickCausedByMissingRefGeom(generator));
  part.Edit([&] { WNxFeatureUtil::DeleteNodes({plane}, false); });
  part.Update();
  EXPECT_TRUE(service.IsSickCausedByMissingRefGeom(generator));

  part.Edit([&] { WNxFeatureUtil::DeleteNodes({generator}, false); });
  EXPECT_FALSE(FindAnyDisplayListEntity(generator));
  // Takes back the last edit alone. The plane stays deleted, and the display list has to return
  // all the same.
  part.Undo();
  EXPECT_TRUE(FindAnyDisplayListEntity(generator));
}

TEST_F(Underlay, GeometryTakenFromItFollowsItAndTurnsSickWithoutItsEntity) {
  Place({{Entity(u"line", kLine, Segment(0, 0, 4, 0)),
          Entity(u"ring", kCircle, OgmCircArc3d({1, 2, 0}, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 1)),
          Entity(u"dot", kPoint, OgmPosition3d({3, 3, 0}))}},
        1, {0, 0, 5});
  ZObRef<WNxPoint3> end, centre;
  ZObRef<WNxVector3> back;
  ZObRef<WNxLine3> axis;
  ZObRef<WNxGeometry3> dot;
  part.Edit([&] {
    const auto fragment = part.Fragment();
    // The line ends at (4, 0) in the drawing and the placement lifts it by 5, hence (4, 0, 5)
    // below.
    end = WNxGeomUtil::MakePointFromPLWNLine(fragment, {}, {u"line"}, generator,
                                             WNxPlwnUnderlayLinePointId::kEndPoint, 0);
    back = WNxGeomUtil::MakeVectorFromPLWNLine(fragment, {}, {u"line"}, generator, /*reversed=*/true, 0);
    centre = WNxGeomUtil::MakePointFromPLWNEllipArc(fragment, {}, {u"ring"}, generator, 0);
    axis = WNxGeomUtil::MakeLineFromPLWNEllipArc(fragment, {}, {u"ring"}, generator, 0);
    dot = WNxGeomUtil::MakeGeometryFromPLWNGeometry(fragment, {}, {u"dot"}, generator, 0);
    // A line has no centre, and no entity is called "none". Both calls have to return empty and
    // not a sick or default object.
    EXPECT_FALSE(WNxGeomUtil::MakePointFromPLWNEllipArc(fragment, {}, {u"line"}, generator, 0));
    EXPECT_FALSE(WNxGeomUtil::MakeGeometryFromPLWNGeometry(fragment, {}, {u"none"}, generator, 0));
  });
  ASSERT_TRUE(end && back && centre && axis && dot);
  EXPECT_THAT(end->GetPoint(), IsPoint({4, 0, 5}));
  EXPECT_THAT(back->GetVector(), IsVector(-1, 0, 0));
  EXPECT_THAT(centre->GetPoint(), IsPoint({1, 2, 5}));
  // The axis passes through the ring's centre along z, so the point (1, 2, 0) lies on it as well
  // as the centre at z = 5.
  EXPECT_THAT(axis->GetLine3(), IsLine({1, 2, 0}, {0, 0, 1}));
  ASSERT_TRUE(dot->IsKindOf<WNxPoint3>());
  EXPECT_EQ(axis->GetPlwnUnderlay(), generator);
  EXPECT_TRUE(axis->IsPlwnGeometry() && !plane->IsPlwnGeometry());
  EXPECT_EQ(ZObRef<WNxPlwnUnderlayGeometryId>::DynamicCast(dot->GetDefiningConstraint())->GetGeomPath(),
            WNxPlwnGeomPath{u"dot"});

  // The plane moves from z = 0 to 1 and the offset of 5 still applies, so the points land at z =
  // 6. They are read with no further update call.
  part.Edit([&] {
    plane->SetPlane(OgmPlane({0, 0, 1}, OgmVector3d::kXAxis, OgmVector3d::kYAxis));
    plane->MarkEdited();
  });
  EXPECT_THAT(end->GetPoint(), IsPoint({4, 0, 6}));
  EXPECT_THAT(ZObRef<WNxPoint3>::DynamicCast(dot)->GetPoint(), IsPoint({3, 3, 6}));
  ExpectSurvivesSaveAndOpen(part);

  part.Edit([&] { WNxFeatureUtil::DeleteNodes({generator}, false); });
  // Derived points outlive the generator as sick objects and recover once the deletion is undone,
  // so the same references stay usable.
  EXPECT_TRUE(end->IsSick() && centre->IsSick());
  part.Undo();
  EXPECT_TRUE(end->IsHealthy() && centre->IsHealthy());
}

/// A pick of nothing in particular.
struct Pick : GJxSelection {
  void Draw(GJxGraphicsContext&, bool) override {}
  BBox BoundingBox() const override { return {}; }
};

TEST(UnderlayData, StartsEmptyAndCopiesHoldTheirOwnSelections) {
  const SmartPtr<ZPxSelection> pick = MakeSmart<Pick>();
  // Later counts are compared with this one, so the check does not depend on how many references
  // the test itself holds.
  const uint32_t before = pick->RefCount();
  {
    KQxPlwnUnderlayData data;
    // Joins the three defaults, "0.0" each, into one string, so a single comparison covers them
    // all.
    EXPECT_EQ(data.GetMoveX() + data.GetMoveY() + data.GetRotateAngle(), u"0.00.00.0");
    EXPECT_TRUE(data.GetTransform().isEqualTo(OgmMatrix3d()));
    EXPECT_THAT(data.GetCropRegionDiagonalSecPt(), IsPoint({0, 0, 0}));
    EXPECT_FALSE(data.GetBasePlaneSel() || data.GetPlwnUnderlayGenerator() || data.GetRolledToFeature());
    EXPECT_EQ(data.GetBodyAction(), KQxPlwnUnderlayData::BodyAction{});

    data.SetOriginSel(pick);
    data.SetMoveX(u"2 mm");
    data.SetCropRegionDiagonalFirstPt({1, 2, 0});
    // Sets path and transform but must leave the origin, the move and the crop corner that were
    // set before it.
    data.SetData(u"plan.dwn", OgmMatrix3d::translation({0, 0, 5}), {});
    EXPECT_EQ(data.GetPath(), u"plan.dwn");
    EXPECT_EQ(data.GetOriginSel(), pick);
    EXPECT_EQ(data.GetMoveX(), u"2 mm");
    EXPECT_THAT(data.GetCropRegionDiagonalFirstPt(), IsPoint({1, 2, 0}));

    // Object and copy each hold the pick, which makes two more references. Assigning a fresh
    // object to the copy releases one, and the end of the scope releases the other.
    KQxPlwnUnderlayData copy = data;
    EXPECT_EQ(pick->RefCount(), before + 2);
    copy = KQxPlwnUnderlayData();
    EXPECT_EQ(pick->RefCount(), before + 1);
    EXPECT_EQ(copy.GetMoveY(), u"0.0");
  }
  EXPECT_EQ(pick->RefCount(), before);
}

}  // namespace
