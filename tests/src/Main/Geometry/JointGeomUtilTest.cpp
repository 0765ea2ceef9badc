/*
 * Checks how joint origins are made from picks on a solid, a mesh, a sketch and a drawing, and how
 * the picks are made again from a finished origin. A test passes a pick to
 * KQxJointGeomUtil::MakeGeometry inside an edit of the part, then reads the position, axes and
 * definition flags off the result. The way back runs from the origin to its defining composer and
 * on through MakeOriginSelections, which has room for four picks. The fixtures hold the part and
 * wrap both directions. Lengths are in centimetres, and the block spans 10 by 20 by 30 from the
 * zero point.
 */
#include "app/Requests/KestraleModelRequests.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Main/Geometry/KQxJointGeomUtil.h"
#include "src/Scene/Selections/Joints/KQxOriginEdgeSelections.h"
#include "src/Scene/Selections/Joints/KQxOriginFaceSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshOriginSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Sketches/KVxOriginSketchGeomSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnOriginSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestMesh.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestUnderlay.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

using Selection = SmartPtr<GJxSelection>;
using Operand = WNxAssyTypes::ZJxJointOriginOperandType;

// The origin must be non-null and defined by a composer, since the cast gives null for another
// kind of constraint.
uint32_t ComposerFlags(const ZObRef<WNxJointOrigin>& origin) {
  return ZObRef<WNxJointOriginComposer>::DynamicCast(origin->GetDefiningConstraint())->GetDefinitionFlags();
}

// Wraps the way from a pick to an origin and back. Members are built in the order of declaration,
// so the part exists before the block is added to it.
class JointGeomUtil : public testing::Test {
 protected:
  /// A joint pick of a face, at a point of it.
  Selection OnFace(const OQxFACE& face, const OgmPoint3d& point) const {
    return MakeSmart<KQxJointFaceSelection>(PickOf(part, face, {}, point), KQxOriginPlacement{.pickPoint = point});
  }
  Selection OnEdge(const OQxEDGE& edge, const OgmPoint3d& point) const {
    return MakeSmart<KQxJointEdgeSelection>(PickOf(part, edge, {}, point), KQxOriginPlacement{.pickPoint = point});
  }
  // Gives null both when no geometry is made and when what is made is no joint origin, so a test
  // can assert the result directly. The second pick, where there is one, gives the X axis.
  ZObRef<WNxJointOrigin> Make(const Selection& first, const Selection& second = nullptr) const {
    ZObRef<WNxGeometry3> made;
    part.Edit([&] {
      made = KQxJointGeomUtil::MakeGeometry(part.Component(), WNxJointOriginComposer::kPlain, first, second, nullptr,
                                            nullptr, nullptr, nullptr, {});
    });
    return ZObRef<WNxJointOrigin>::DynamicCast(made);
  }
  static ZObRef<WNxJointOriginComposer> ComposerOf(const ZObRef<WNxJointOrigin>& origin) {
    return ZObRef<WNxJointOriginComposer>::DynamicCast(origin->GetDefiningConstraint());
  }
  /// The picks of the joint origin, as the part shows it now.
  std::array<Selection, 4> Rebuilt(const ZObRef<WNxJointOrigin>& origin) const {
    GJxScenePath path;
    // The checks here are EXPECT and not ASSERT, because a fatal assertion returns without a value
    // and does not compile in a function that returns one. After a failure the caller still gets
    // an array, so it must test the entry it uses.
    EXPECT_TRUE(KQxGeomUtil::GetScenePathToComponent(origin, part, part, path));
    std::array<Selection, 4> picks;
    WNxJointOriginComposer::EOriginType type{};
    std::u16string x, y;
    EXPECT_TRUE(KQxJointGeomUtil::MakeOriginSelections(ZObRef<VYxPartNode>::DynamicCast(part->GetSceneRoot()),
                                                       part.Component(), path, ComposerOf(origin), type, picks[0],
                                                       picks[1], picks[2], picks[3], x, y));
    return picks;
  }

  TestPart part;
  TestBlock block = part.AddBlock();
};

TEST_F(JointGeomUtil, AnOriginAtTheCentreOfTheTopFaceFollowsIt) {
  // With no second pick the X axis falls back to the default, which kDefaultXAxis records beside
  // kOnFace.
  const auto origin = Make(OnFace(block.Top(), {5, 10, 30}));
  ASSERT_TRUE(origin);
  EXPECT_THAT(origin->GetOrigin(), IsPoint(5, 10, 30));
  EXPECT_THAT(origin->GetZAxis(), IsVector(0, 0, 1));
  EXPECT_THAT(origin->GetXAxis(), IsVector(1, 0, 0));
  EXPECT_EQ(ComposerOf(origin)->GetDefinitionFlags(), KQxJointGeomUtil::kOnFace | KQxJointGeomUtil::kDefaultXAxis);

  const auto picks = Rebuilt(origin);
  const auto* const face = SelectionCast<KQxJointFaceSelection>(picks[0]);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Face(), block.Top());
  // The glyph of the origin and the water drop, and not nothing.
  EXPECT_EQ(face->GetFlags() & 0x109u, 0x108u);
  EXPECT_THAT(face->PickPoint(), IsPoint(5, 10, 30));
  EXPECT_FALSE(picks[1]);

  NZxPathedObject target;
  EXPECT_TRUE(KQxJointGeomUtil::MakeJointSelection(origin, Operand::kOrigin, part, part, target));
  EXPECT_FALSE(target.IsNull());
  EXPECT_FALSE(KQxJointGeomUtil::MakeJointSelection(origin, Operand::kXAxis, part, part, target));

  // The origin made before the change is read again and not remade here. The top face rises from z
  // = 30 to z = 40 and the origin goes with it, so it depends on the face and not on the point
  // picked.
  ExpectRoundTrip(part, VYxSetDimensionRequest(block.height->GetName(), u"40 cm"));
  EXPECT_THAT(origin->GetOrigin(), IsPoint(5, 10, 40));
  TestDocument::Undo();
  EXPECT_THAT(origin->GetOrigin(), IsPoint(5, 10, 30));
}

TEST_F(JointGeomUtil, AnEdgeGivesTheXAxis) {
  const OQxEDGE front = part.EdgeAt({5, 0, 30});
  // The edge replaces the default X axis, which is why kDefaultXAxis is absent from the flags
  // below. The edge may run either way along X, so both signs are accepted.
  const auto origin = Make(OnFace(block.Top(), {5, 10, 30}), OnEdge(front, {5, 0, 30}));
  ASSERT_TRUE(origin);
  EXPECT_THAT(origin->GetXAxis(), testing::AnyOf(IsVector(1, 0, 0), IsVector(-1, 0, 0)));
  EXPECT_EQ(ComposerOf(origin)->GetDefinitionFlags(), KQxJointGeomUtil::kOnFace);

  const auto picks = Rebuilt(origin);
  const auto* const edge = SelectionCast<KQxJointEdgeSelection>(picks[1]);
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->Edge(), front);
  EXPECT_TRUE(edge->IsDrawNothing());
}

TEST_F(JointGeomUtil, PicksThatCannotPlaceAnOriginGiveNone) {
  // A plain face is no joint pick, neither first nor second.
  EXPECT_FALSE(Make(Select(part, block.Top())));
  // The first pick places an origin when used alone, so null here means that an unusable second
  // pick refuses the whole origin and is not replaced with the default axis.
  EXPECT_FALSE(Make(OnFace(block.Top(), {5, 10, 30}), Select(part, block.Front())));
  EXPECT_FALSE(Make(nullptr));
}

TEST_F(JointGeomUtil, TwoFacesOfAMeshGiveTheFacesOfAMidPlane) {
  ZObRef<WNxMeshBody> mesh;
  ZObRef<WNxJointOrigin> origin;
  // The origin is put together directly, so it has a composer although nothing was picked. It lies
  // halfway between the planes z = 0 and z = 30, at (0 + 30) / 2 = 15.
  part.Edit([&] {
    WNxFragment& fragment = *part.Fragment();
    mesh = fragment.New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1));
    origin = WNxGeomUtil::MakeJointOrigin(
        part.Fragment(), {}, 0, WNxJointOriginComposer::kMidPlane, fragment.New<WNxPoint3>(OgmPoint3d(5, 10, 15)),
        fragment.New<WNxPlane>(OgmPlane({0, 0, 0}, {0, 0, 1})), fragment.New<WNxPlane>(OgmPlane({0, 0, 30}, {0, 0, 1})),
        nullptr, nullptr, nullptr, fragment.New<WNxVector3>(OgmVector3d(0, 0, 1)));
  });
  ASSERT_TRUE(origin);
  uint32_t top = 0, bottom = 0;
  // Finds one triangle on the top and one on the bottom by the normal. Side triangles have a z of
  // 0 and pass neither bound. Where several match, the last is kept, and one is all that the pick
  // below is given.
  for (uint32_t facet = 0; facet < mesh->GetMeshData().TriangleCount(); ++facet) {
    const double z = OQxMeshUtil::GetNormal(mesh->GetMeshData(), facet).z;
    if (z > 0.5) top = facet;
    if (z < -0.5) bottom = facet;
  }
  const auto root = ZObRef<KQxComponentNode>::DynamicCast(part->GetSceneRoot());
  ASSERT_TRUE(root);
  // The mesh was added in the edit and may have no scene node yet. The picks below need that node,
  // so it is built before the search for it.
  KQxSceneBuilder::BuildIfMissing(*root, mesh);
  const auto node = root->FindChildOfKind<GJxMeshBodyNode>();
  ASSERT_TRUE(node);
  GJxScenePath path;
  path = {root, node};
  const auto onMesh = [&](uint32_t seed, double z) -> Selection {
    return MakeSmart<KQxMeshFaceSelection>(node, std::vector<uint32_t>{seed}, path, OgmPoint3d(5, 10, z), 1e-3,
                                           OgmPoint3d(5, 10, 100), OgmVector3d(0, 0, -1), BBox());
  };

  const Selection first = OnFace(block.Top(), {5, 10, 30});
  // The reference faces are written into the first pick, so the outcome is read from that pick
  // through its joint interface. The order of the last two arguments is kept: the bottom becomes
  // RefFace1 with normal (0, 0, -1), and the top becomes RefFace2 with (0, 0, 1).
  KQxJointGeomUtil::ConfigureOriginSelection(ComposerOf(origin), first, nullptr, onMesh(bottom, 0), onMesh(top, 30));
  const auto* const joint = dynamic_cast<KQxJointSelectionInterface*>(first.Get());
  ASSERT_TRUE(joint && joint->RefFace1() && joint->RefFace2());
  EXPECT_THAT(oqx::plane_normal(joint->RefFace1()), IsVector(0, 0, -1));
  EXPECT_THAT(oqx::plane_normal(joint->RefFace2()), IsVector(0, 0, 1));
}

// An offset is measured to the plane of a flat face of a mesh, or to a straight or round edge of one; a face that
// fits nothing leaves the reference as it was.
TEST_F(JointGeomUtil, FacesAndEdgesOfAMeshGiveTheGeometryThatAnOffsetIsMeasuredTo) {
  const TestMesh mesh(part);
  ASSERT_TRUE(mesh.node);
  const GJxScenePath path = mesh.Path();
  const Selection first = OnFace(block.Top(), {5, 10, 30});
  auto* const joint = dynamic_cast<KQxJointSelectionInterface*>(first.Get());
  ASSERT_TRUE(joint);
  // Works on the same joint pick each time and hands back what it now holds for X. A later call
  // can replace the earlier geometry, so a result is checked before the next reference is set.
  const auto set = [&](const Selection& reference) {
    KQxJointGeomUtil::SetOffsetRefGeomToOriginSelection(reference, true, joint, false);
    return joint->RefGeomX();
  };

  const auto* const plane = set(MakeSmart<KQxMeshFaceSelection>(
      mesh.node, std::vector<uint32_t>{mesh.FacetFacing(OgmVector3d::kXAxis)}, path, OgmPoint3d(10, 10, 15), 1e-3,
      OgmPoint3d(20, 10, 15), OgmVector3d(-1, 0, 0), BBox()));
  ASSERT_TRUE(plane && plane->as<OgmPlane>());
  EXPECT_THAT(*plane->as<OgmPlane>(), IsPlane({10, 0, 0}, OgmVector3d::kXAxis));

  // A straight edge keeps its two ends, so the reference is a segment from x = 0 to x = 10 and not
  // an endless line.
  const auto* const line = set(MakeSmart<KQxMeshEdgeSelection>(
      mesh.node, OgmLineSeg3d(OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30)), path, BBox()));
  ASSERT_TRUE(line && line->as<OgmLineSeg3d>());
  EXPECT_THAT(line->as<OgmLineSeg3d>()->startPoint(), IsPoint(0, 0, 30));
  EXPECT_THAT(line->as<OgmLineSeg3d>()->endPoint(), IsPoint(10, 0, 30));

  const auto* const arc = set(MakeSmart<KQxMeshEdgeSelection>(
      mesh.node, OgmCircArc3d(OgmPoint3d(5, 5, 30), OgmVector3d::kZAxis, 2), path, BBox()));
  ASSERT_TRUE(arc && arc->as<OgmCircArc3d>());
  EXPECT_THAT(arc->as<OgmCircArc3d>()->center(), IsPoint(5, 5, 30));

  // The comparison is of pointers: the joint still holds the very arc set just before, neither
  // cleared nor made anew.
  EXPECT_EQ(set(MakeSmart<KQxMeshFaceSelection>(mesh.node, std::vector<uint32_t>{999}, path, OgmPoint3d(), 1e-3,
                                                OgmPoint3d(), OgmVector3d(), BBox())),
            arc);
}

// On a mesh of the block: the centre of the top face, and a point of an edge, as the picks of joint origins.
TEST_F(JointGeomUtil, AnOriginOnAFaceOrAnEdgeOfAMeshIsThereAndIsPickedAgain) {
  const TestMesh mesh(part);
  ASSERT_TRUE(mesh.node);
  const OgmPoint3d centre(5, 10, 30);
  const Selection face =
      MakeSmart<KQxJointMeshFaceSelection>(mesh.node, std::vector<uint32_t>{mesh.FacetFacing(OgmVector3d::kZAxis)},
                                           mesh.Path(), centre, 1e-3, KQxOriginPlacement{.pickPoint = centre});
  const auto origin = Make(face);
  ASSERT_TRUE(origin);
  EXPECT_THAT(origin->GetOrigin(), IsPoint(5, 10, 30));
  EXPECT_THAT(origin->GetZAxis(), IsVector(0, 0, 1));
  // These are the flags that a face of a solid gives too, so it is the type of the rebuilt pick
  // that tells a mesh from a solid.
  EXPECT_EQ(ComposerFlags(origin), KQxJointGeomUtil::kOnFace | KQxJointGeomUtil::kDefaultXAxis);
  const auto picks = Rebuilt(origin);
  const auto* const again = SelectionCast<KQxJointMeshFaceSelection>(picks[0]);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetBodyNode(), mesh.node);
  EXPECT_THAT(again->PickPoint(), IsPoint(5, 10, 30));
  // It is not stored, so it gives no target and leaves the one given as it was.
  NZxPathedObject target;
  EXPECT_FALSE(KQxJointGeomUtil::MakeJointSelection(origin, Operand::kOrigin, part, part, target));
  EXPECT_TRUE(target.IsNull());

  // The point is 0.5 off the edge in y. It drops onto the edge at (9, 0, 30) and stays at x = 9:
  // it is not drawn to the end at 10, as a pick on a sketch line would be.
  const OgmPoint3d near(9, 0.5, 30);
  const Selection edge =
      MakeSmart<KQxJointMeshEdgeSelection>(mesh.node, OgmLineSeg3d(OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30)),
                                           mesh.Path(), near, KQxOriginPlacement{.pickPoint = near});
  const auto onEdge = Make(edge);
  ASSERT_TRUE(onEdge);
  EXPECT_THAT(onEdge->GetOrigin(), IsPoint(9, 0, 30));
  EXPECT_THAT(onEdge->GetZAxis(), testing::AnyOf(IsVector(1, 0, 0), IsVector(-1, 0, 0)));
  EXPECT_EQ(ComposerFlags(onEdge), KQxJointGeomUtil::kOnEdge | KQxJointGeomUtil::kDefaultXAxis);
  const auto edgePicks = Rebuilt(onEdge);
  EXPECT_TRUE(SelectionCast<KQxJointMeshEdgeSelection>(edgePicks[0]));

  // A face that fits nothing places no origin.
  EXPECT_FALSE(Make(MakeSmart<KQxJointMeshFaceSelection>(mesh.node, std::vector<uint32_t>{999}, mesh.Path(), centre,
                                                         1e-3, KQxOriginPlacement{.pickPoint = centre})));
}

// The line is declared before the node, so it is in the sketch by the time the graphics are made
// from it.
struct SketchedJoint : SketchedPart {
  ZObRef<WNxLine2> line = sketch.Line({0, 0}, {4, 0});
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
};

// The candidates are the start, middle and end of the line, at x = 0, 2 and 4, and the nearest
// wins: 0.5 goes to 0 and 3.9 goes to 4. A pick at 1 is as far from the start as from the middle,
// and the middle is taken.
TEST_F(SketchedJoint, ALineGivesItsSketchsNormalAndItsNearestPoint) {
  struct Case {
    OgmPoint3d picked, origin;
  } const cases[] = {{{0.5, 0, 0}, {0, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}, {{3.9, 0, 0}, {4, 0, 0}}};
  for (const auto& [picked, expected] : cases) {
    const auto pick = MakeSmart<KVxJointSelection>(WNxSketchOccGeom(line), GJxScenePath{root}, picked,
                                                   KQxOriginPlacement{.pickPoint = picked});
    ZObRef<WNxGeometry3> made;
    part.Edit([&] {
      made = KQxJointGeomUtil::MakeGeometry(part.Component(), WNxJointOriginComposer::kPlain, pick, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, {});
    });
    const auto origin = ZObRef<WNxJointOrigin>::DynamicCast(made);
    ASSERT_TRUE(origin);
    EXPECT_THAT(origin->GetOrigin(), IsPoint(expected));
    // The line runs along X, so this is the normal of the sketch and not the direction of the
    // line.
    EXPECT_THAT(origin->GetZAxis(), IsVector(0, 0, 1));
    const auto composer = ZObRef<WNxJointOriginComposer>::DynamicCast(origin->GetDefiningConstraint());
    EXPECT_EQ(composer->GetDefinitionFlags(), KQxJointGeomUtil::kOnSketch | KQxJointGeomUtil::kSketchXAxis);

    WNxJointOriginComposer::EOriginType type{};
    SmartPtr<GJxSelection> first, second, third, fourth;
    std::u16string x, y;
    ASSERT_TRUE(KQxJointGeomUtil::MakeOriginSelections(ZObRef<VYxPartNode>::DynamicCast(root), part.Component(),
                                                       GJxScenePath{root}, composer, type, first, second, third, fourth,
                                                       x, y));
    const auto* const rebuilt = SelectionCast<KVxJointSelection>(first);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->GetSketchGeomOccGeom().GetGeometry(), ZObRef<WNxGeometry2>(line));
    EXPECT_TRUE(rebuilt->IsDrawOriginGlyph());
  }
}

TEST(JointGeometry, AnXAxisPickThatGivesNoDirectionIsRefused) {
  // A wave drawn out straight: its curved side has no axis to give.
  const OgmNurbCurve3d wave = *OgmNurbCurve3d::through({{0, 0, 0}, {3, 4, 0}, {6, 0, 0}});
  const OgmLineSeg3d back({6, 0, 0}, OgmPoint3d(0, 0, 0));
  // The outline holds the addresses of the two curves, so both must outlive the building of the
  // wire.
  const OQxTaggedCurve outline[] = {{&wave, 1}, {&back, 2}};
  OQxBODY wire, sheet, solid;
  // Each step feeds the next: the closed wire bounds a sheet, and sweeping the sheet by 5 along Z
  // gives a solid with its top at z = 5.
  ASSERT_OK(oqx::build_wire(outline, wire));
  ASSERT_OK(oqx::cover_wires(wire, sheet));
  ASSERT_OK(oqx::extrude(sheet, {0, 0, 5}, {}, solid));
  TestPart part;
  part.AddBase(solid);

  const auto origin = MakeSmart<KQxJointEdgeSelection>(PickOf(part, part.EdgeAt({3, 0, 5}), {}, OgmPoint3d(3, 0, 5)),
                                                       KQxOriginPlacement{.pickPoint = OgmPoint3d(3, 0, 5)});
  const OQxFACE curved = part.FaceAt({3, 4, 2});
  const auto side = MakeSmart<KQxJointFaceSelection>(PickOf(part, curved), KQxOriginPlacement{});
  ZObRef<WNxGeometry3> made, alone;
  // The same first pick is used with and without the curved side as the X axis pick. The second
  // result shows that the first pick can place an origin, so the refusal is due to the side.
  part.Edit([&] {
    made = KQxJointGeomUtil::MakeGeometry(part.Component(), WNxJointOriginComposer::kPlain, origin, side, nullptr,
                                          nullptr, nullptr, nullptr, {});
    alone = KQxJointGeomUtil::MakeGeometry(part.Component(), WNxJointOriginComposer::kPlain, origin, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, {});
  });
  EXPECT_FALSE(made);
  ASSERT_TRUE(alone);
  EXPECT_THAT(ZObRef<WNxJointOrigin>::DynamicCast(alone)->GetOrigin(), IsPoint(3, 0, 5));
}

// A drawing of a line (0,0)-(2,0), a circle of radius 2 about (5,5) and a point, on the plane z = 0 of the part.
class JointOnUnderlay : public testing::Test {
 protected:
  KQxPlwnUnderlayUtil::Item Leaf(std::u16string handle) const { return underlay.Leaf({std::move(handle)}); }
  // Returns the exact type and not the general selection, so that a test can set options on the
  // pick before making an origin from it.
  SmartPtr<KQxJointPlwnEntityNodeSelection> Pick(std::u16string handle, const OgmPoint3d& point) const {
    return MakeSmart<KQxJointPlwnEntityNodeSelection>(node, Leaf(std::move(handle)),
                                                      GJxScenePath{part->GetSceneRoot(), node}, point,
                                                      KQxOriginPlacement{.pickPoint = point});
  }
  ZObRef<WNxJointOrigin> Make(const Selection& first) const {
    ZObRef<WNxGeometry3> made;
    part.Edit([&] {
      made = KQxJointGeomUtil::MakeGeometry(part.Component(), WNxJointOriginComposer::kPlain, first, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, {});
    });
    return ZObRef<WNxJointOrigin>::DynamicCast(made);
  }
  // Gives the first of the four picks, the one that placed the origin. A caller that casts it to a
  // raw pointer must hold the returned pointer for as long as it uses the cast one.
  Selection RebuiltOrigin(const ZObRef<WNxJointOrigin>& origin) const {
    GJxScenePath path;
    EXPECT_TRUE(KQxGeomUtil::GetScenePathToComponent(origin, part, part, path));
    std::array<Selection, 4> picks;
    WNxJointOriginComposer::EOriginType type{};
    std::u16string x, y;
    EXPECT_TRUE(KQxJointGeomUtil::MakeOriginSelections(
        ZObRef<VYxPartNode>::DynamicCast(part->GetSceneRoot()), part.Component(), path,
        ZObRef<WNxJointOriginComposer>::DynamicCast(origin->GetDefiningConstraint()), type, picks[0], picks[1],
        picks[2], picks[3], x, y));
    return picks[0];
  }

  TestPart part;
  // Built into the part, so the part is declared first. The node below is a reference to a member
  // of this object and not a copy.
  TestUnderlay underlay{
      part,
      {{TestUnderlay::Entity(u"line", WNxPlwnKind::kLine, OgmLineSeg3d(OgmPoint3d{0, 0, 0}, OgmPoint3d{2, 0, 0})),
        TestUnderlay::Entity(u"ring", WNxPlwnKind::kCircle,
                             OgmCircArc3d({5, 5, 0}, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 2)),
        TestUnderlay::Entity(u"dot", WNxPlwnKind::kPoint, OgmPosition3d({7, 1, 0}))}}};
  const ZObRef<KQxPlwnEntityNode>& node = underlay.node;
};

// The ends of the line are at x = 0 and 2 and its middle is at 1. A pick at 1.9 goes to 2, one at
// 0.2 goes to 0 and one at 1 stays, and the distance off the line in y leaves no trace in the
// result.
TEST_F(JointOnUnderlay, AnOriginOnALineIsAtItsNearerEndOrItsMiddleAndRunsAlongIt) {
  ASSERT_TRUE(node);
  const struct {
    OgmPoint3d pick;
    OgmPoint3d origin;
  } cases[] = {{{1.9, 0.1, 0}, {2, 0, 0}}, {{0.2, 0, 0}, {0, 0, 0}}, {{1, 0.5, 0}, {1, 0, 0}}};
  for (const auto& [pick, expected] : cases) {
    const auto origin = Make(Pick(u"line", pick));
    ASSERT_TRUE(origin);
    EXPECT_THAT(origin->GetOrigin(), IsPoint(expected));
    // On a drawing the Z axis follows the line by default, whereas a line of a sketch gives the
    // normal of its plane.
    EXPECT_THAT(origin->GetZAxis(), IsVector(1, 0, 0));
    EXPECT_EQ(ComposerFlags(origin), KQxJointGeomUtil::kOnUnderlay | KQxJointGeomUtil::kDefaultXAxis);
  }

  // Made again, the origin is on the same line.
  const auto origin = Make(Pick(u"line", {1.9, 0, 0}));
  const auto rebuilt = RebuiltOrigin(origin);
  const auto* const line = SelectionCast<KQxJointPlwnEntityNodeSelection>(rebuilt);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->GetLeaf(), Leaf(u"line"));
  // The pick comes back at the origin that was made, and not at x = 1.9 where the line was first
  // picked.
  EXPECT_THAT(line->PickPoint(), IsPoint(2, 0, 0));
  EXPECT_FALSE(line->IsUseBasePlaneNormalAsDirection());
}

TEST_F(JointOnUnderlay, AnOriginOnACircleIsAtItsCentreAlongItsAxisAndOnAPointIsNone) {
  // The pick is on the rim, 2 to the right of the centre at (5, 5), and the origin still goes to
  // the centre.
  const auto origin = Make(Pick(u"ring", {7, 5, 0}));
  ASSERT_TRUE(origin);
  EXPECT_THAT(origin->GetOrigin(), IsPoint(5, 5, 0));
  EXPECT_THAT(origin->GetZAxis(), IsVector(0, 0, 1));
  EXPECT_TRUE(SelectionCast<KQxJointPlwnEntityNodeSelection>(RebuiltOrigin(origin)));
  EXPECT_FALSE(Make(Pick(u"dot", {7, 1, 0})));
}

// Asked to, a line gives the normal of the underlay's plane as its direction, and so does the origin made again.
TEST_F(JointOnUnderlay, ALineCanGiveTheNormalOfTheUnderlaysPlane) {
  const auto pick = Pick(u"line", {1.9, 0, 0});
  // Set before the origin is made, because the direction is taken from the pick at that time.
  // Without it, the Z axis would be (1, 0, 0).
  pick->SetUseBasePlaneNormalAsDirection(true);
  const auto origin = Make(pick);
  ASSERT_TRUE(origin);
  EXPECT_THAT(origin->GetOrigin(), IsPoint(2, 0, 0));
  EXPECT_THAT(origin->GetZAxis(), IsVector(0, 0, 1));
  const Selection again = RebuiltOrigin(origin);
  const auto* const rebuilt = SelectionCast<KQxJointPlwnEntityNodeSelection>(again);
  ASSERT_TRUE(rebuilt);
  EXPECT_TRUE(rebuilt->IsUseBasePlaneNormalAsDirection());
}

}  // namespace
