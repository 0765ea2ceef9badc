/*
 * Checks how constraints of a layout sketch become assembly constraints between the parts that its
 * blocks were pushed into. The fixture draws two bars joined at a point, derives each into its own
 * part, places the parts and tags the instances with their source. The tests then translate,
 * change or remove constraints and read the assembly's list afterwards. The recorded copies, the
 * tags and the map from bar to component must be in place before a translation, so the constructor
 * does all of that.
 */
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Parts/WNxDerivedPartCopier.h"
#include "src/Main/Layout/JTxTranslate2dConstraintUtil.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSketch.h"

using namespace JTxTranslate2dConstraintUtil;

namespace {

using Form = EConstraintKinematicType;
using PushType = WNxPushDeriveAttribute::EPushDeriveType;

/// A block of one line, placed in a sketch.
struct Bar {
  // The line is drawn in a new block definition and the instance is then placed from it. Geometry
  // therefore belongs to the definition, and a constraint in the outer sketch has to reach it
  // through the instance.
  Bar(const TestSketch& sketch, const OgmPoint2d& start, const OgmPoint2d& end) {
    const auto block = sketch.NewBlock();
    line = block.Line(start, end);
    instance = sketch.Instance(block.Definition());
  }
  // Gives geometry of the block as it appears through this bar's instance. The geometry must come
  // from this bar's own definition.
  WNxSketchOccGeom Seen(ZObRef<WNxGeometry2> geometry) const { return {WNxSketchOccPath({instance}), geometry}; }

  ZObRef<WNxLine2> line;
  ZObRef<WNxRigidSetInstance2> instance;
};

/// Two bars in line, of which the second begins where the first ends. Each has been pushed into a part of its own.
struct LayoutTranslation : testing::Test {
  // The order matters: the bars must exist before they can be derived, and the layout must be
  // placed and tagged first because each component's tag refers to that layout instance.
  LayoutTranslation() {
    layout.Edit([&] {
      const TestSketch sketch(layout.XYPlane());
      bars = {Bar(sketch, {0, 0}, {4, 0}), Bar(sketch, {4, 0}, {9, 0})};
      // The end of the first bar and the start of the second are both at (4, 0), so the constraint
      // already holds when it is added.
      joint = sketch->Add<WNxCoincident2>(bars[0].Seen(bars[0].line->GetEndPoint()).GetGeomOrInstGeom(),
                                          bars[1].Seen(bars[1].line->GetStartPoint()).GetGeomOrInstGeom());
    });
    const auto layoutInstance = assembly.Place(layout);
    assembly.Edit([&] { TagComponentInstance(layoutInstance, nullptr, nullptr, PushType::kLayoutPart); });
    for (size_t i = 0; i < bars.size(); ++i) {
      parts[i].Edit([&] { Derive(bars[i], parts[i]); });
      // One placed component is stored twice: by bar in the map that the translation reads, and by
      // index for the checks.
      instances.push_back(pushed[bars[i].instance] = assembly.Place(parts[i]));
      assembly.Edit(
          [&] { TagComponentInstance(instances[i], bars[i].instance, layoutInstance, PushType::kComponent); });
    }
  }

  // Draws the bar again in the part at the same sketch coordinates and records which copy belongs
  // to which source. Definition, line and both end points are recorded one by one, since
  // constraints may name a point as well as a line. Geometry left out here counts as not derived.
  void Derive(const Bar& bar, const TestPart& part) const {
    const auto collector = part.Fragment()->New<WNxDerivedPart>();
    WNxBrowserUtil::MakeBrowserVisible(collector);
    const auto copier = collector->AddAttribute<WNxDerivedPartCopier>(layout.Part());
    const Bar copy(TestSketch(part.XYPlane()), bar.line->GetStartPoint()->GetPosition(),
                   bar.line->GetEndPoint()->GetPosition());
    copier->RecordCopy(*bar.instance->GetDefinition(), copy.instance->GetDefinition());
    copier->RecordCopy(*bar.line, copy.line);
    copier->RecordCopy(*bar.line->GetStartPoint(), copy.line->GetStartPoint());
    copier->RecordCopy(*bar.line->GetEndPoint(), copy.line->GetEndPoint());
  }

  // Adds a colinear constraint to the sketch that already holds the joint. The first argument must
  // belong to bar 0 and the second to bar 1, because each is seen through that bar's instance.
  ZObRef<WNxConstraint2> Align(ZObRef<WNxGeometry2> first, ZObRef<WNxGeometry2> second) const {
    ZObRef<WNxConstraint2> made;
    layout.Edit([&] {
      made = WNxSketch::Of(joint)->Add<WNxColinear2>(bars[0].Seen(first).GetGeomOrInstGeom(),
                                                     bars[1].Seen(second).GetGeomOrInstGeom());
    });
    return made;
  }

  // Translates the constraints of both bars within one edit and carries the result out of the
  // lambda. Constraints named in the argument take the sketch geometry form; the joint takes the
  // work feature form when it is not named.
  HBxResult Translate(const SketchConstraints& asSketchGeometry = {}) const {
    HBxResult result;
    assembly.Edit([&] {
      result = TranslateConstraints(pushed, {bars[0].instance, bars[1].instance}, asSketchGeometry);
    });
    return result;
  }
  ZObRefVect<WNxAssyConstraint> Constraints() const { return assembly.Assembly()->GetConstraints(); }

  TestPart layout;
  std::array<TestPart, 2> parts{TestPart(), TestPart()};
  TestAssembly assembly;
  std::vector<Bar> bars;
  ZObRef<WNxConstraint2> joint;
  std::map<ZObRef<WNxNode>, ZObRef<WNxComponentInstance>> pushed;
  ZObRefVect<WNxComponentInstance> instances;
};

TEST_F(LayoutTranslation, CoincidentPointsGiveOneTaggedConstraintBetweenHiddenAxes) {
  ASSERT_OK(Translate());
  ASSERT_EQ(Constraints().size(), 1);
  const auto translated = Constraints().front();
  EXPECT_EQ(GetKinematicType(translated), Form::kWorkFeatures);
  EXPECT_EQ(GetSourceSketchConstraint(translated), joint);
  EXPECT_EQ(GetLayoutPart(instances[0]), layout.Part());
  // Operand i must belong to component i. Both hidden axes run along z through (4, 0, 0), the
  // place where the bars meet.
  for (const size_t side : {0, 1}) {
    EXPECT_EQ(translated->GetOperand(side).GetInst(), instances[side]);
    const auto feature = WNxGeomUtil::FindReferenceWorkGeometry(translated->GetOperand(side).GetGeom());
    const auto axis = ZObRef<WNxLine3>::DynamicCast(feature);
    ASSERT_TRUE(axis);
    EXPECT_FALSE(axis->IsVisible());
    EXPECT_TRUE(axis->GetLine3().isColinearTo(OgmLine3d({4, 0, 0}, OgmVector3d::kZAxis)));
  }

  // This constraint was made directly in the assembly and not by a translation, so it must survive
  // the removal. Naming only the second component is enough to remove the translated one, which
  // joins both.
  ZObRef<WNxAssyConstraint> own;
  assembly.Edit([&] {
    const auto planeOf = [&](size_t i) {
      return WNxGeomUtil::MakePlane(assembly.Fragment(), {instances[i]}, parts[i].XYPlane());
    };
    own = assembly.Fragment()->New<WNxAssyConstraint>(WNxAssyConstraint::Type::kFlush, planeOf(0), planeOf(1));
    RemoveTranslatedAssemblyConstraints({instances[1]});
  });
  EXPECT_EQ(Constraints(), ZObRefVect<WNxAssyConstraint>{own});
}

TEST_F(LayoutTranslation, LinesThatRunTheSameWayAreFlushAndWorkFeaturesAreUsedAgain) {
  Align(bars[0].line, bars[1].line);
  ASSERT_OK(Translate());
  ASSERT_EQ(Constraints().size(), 2);
  EXPECT_EQ(Constraints()[0]->GetType(), WNxAssyConstraint::Type::kMate);
  EXPECT_EQ(Constraints()[1]->GetType(), WNxAssyConstraint::Type::kFlush);

  // The second translation uses occurrence paths as keys and names only bar 1. Both constraints
  // touch that bar, so two more appear and the total is 4, while the node count of the first part
  // shows that no new work feature was made there.
  const size_t nodeCount = parts[0].Fragment()->GetNodes().size();
  assembly.Edit([&] {
    const std::map<WNxSketchOccPath, WNxOccurrencePath> byPath{{WNxSketchOccPath({bars[0].instance}), {instances[0]}},
                                                               {WNxSketchOccPath({bars[1].instance}), {instances[1]}}};
    EXPECT_OK(TranslateConstraints(byPath, {bars[1].instance}, {}));
  });
  EXPECT_EQ(Constraints().size(), 4);
  EXPECT_EQ(parts[0].Fragment()->GetNodes().size(), nodeCount);
}

TEST_F(LayoutTranslation, TheFormChangesBothWaysAndKeepsItsSource) {
  ASSERT_OK(Translate({joint}));
  EXPECT_EQ(GetKinematicType(Constraints().at(0)), Form::kSketchGeometry);
  // The list is read afresh after each change, so the test asks for one constraint with the right
  // form and source, not for the same object.
  for (const Form form : {Form::kWorkFeatures, Form::kSketchGeometry}) {
    assembly.Edit([&] { ChangeConstraintKinematicType(Constraints().at(0), form); });
    ASSERT_EQ(Constraints().size(), 1);
    EXPECT_EQ(GetKinematicType(Constraints()[0]), form);
    EXPECT_EQ(GetSourceSketchConstraint(Constraints()[0]), joint);
  }
  // Asking for the unknown form must leave the list unchanged.
  const auto before = Constraints();
  assembly.Edit([&] { ChangeConstraintKinematicType(before[0], Form::kUnknown); });
  EXPECT_EQ(Constraints(), before);
}

TEST_F(LayoutTranslation, AFailureIsReportedThoughLaterConstraintsSucceed) {
  ZObRef<WNxLine2> notDerived;
  // This line joins the block after the constructor has recorded its copies, so the part has no
  // counterpart for it.
  layout.Edit([&] { notDerived = WNxSketchBuilder(bars[1].instance->GetDefinition()).Line({10, 0}, {12, 0}); });
  Align(bars[0].line, notDerived);
  Align(bars[0].line, bars[1].line);
  // The failing constraint was added between two good ones. The error must outlast the later
  // success, and the joint and the second alignment still give 2 constraints.
  EXPECT_EQ(Translate().Code(), kLayoutOperandMissing);
  EXPECT_EQ(Constraints().size(), 2);
}

}  // namespace
