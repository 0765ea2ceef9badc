/*
 * Exercises named parameters and the equations that tie them together, from parsing and editing
 * through renaming, cloning and undo to saving. The fixture holds a Length that depends on a
 * Width. An edit runs in two steps: the text is parsed and stored on the parameter, then the
 * fragment's equations are computed, which carries the new value on to its dependents. Stored
 * lengths are in centimetres whatever unit the text uses, so 10 mm reads back as 1. Where nothing
 * may change, database dumps from before and after are compared.
 */
#include <gmock/gmock.h>

#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObFile.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parameters/WNxParamUtil.h"
#include "host/Kernel/Parameters/WNxParameterMessages.h"
#include "host/Kernel/Parameters/WNxTolerance.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Kernel/Units/WNxUnitMessages.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "tests/Support/ExpectOk.h"

namespace {

using namespace WNxUnitUtil;
using testing::ElementsAre;

/// Hears the parameters that take a new value, each from the parameter itself.
struct ChangedParameters : ZObObjectObserver {
  explicit ChangedParameters(const ZObRefVect<WNxReal>& parameters) {
    for (const auto& parameter : parameters)
      ZObNotifier::NotifyOnEventTo(parameter, ZObEventSet::After(ZObEvent::kChanged), *this);
  }
  bool OnEvent(const ZObEvent& event) override {
    changed.push_back(ZObRef<WNxReal>::DynamicCast(event.SubjectRef()));
    return true;
  }
  // Kept in order of arrival, with a repeat for a parameter heard twice, so a comparison shows
  // both the order of computing and any needless change.
  ZObRefVect<WNxReal> changed;
};

// Length comes to 1 * 2 + 2.54 = 4.54. Members are initialized in the order of their declaration,
// and that order matters: the unit manager and the component need the database, and the text of
// Length can be parsed only once Width is there to be found by name.
struct Parameters : testing::Test {
  // Gives a null reference when the name or the text is refused. A bare number counts in the given
  // unit, so "3" is 3 mm and is stored as 0.3.
  ZObRef<WNxReal> Add(std::u16string name, std::u16string_view text, std::u16string_view unit = u"mm") {
    return CreateRealAndEqn(text, units, fragment, *ParseUnit(unit), std::move(name), true);
  }
  // A refused text returns here at once, before anything is computed. An accepted one leaves its
  // value pending until ComputeEquations takes it over.
  HBxResult Edit(ZObRef<WNxReal> real, std::u16string_view text) {
    HBX_TRY(EditRealAndEqn(text, units, *real));
    return WNxEqnComputeUtil::ComputeEquations(*fragment);
  }
  static std::string Text(ZObRef<WNxReal> real) { return ToUtf8(GetRealEqn(*real)); }

  HBxResultSuspendUserMessages messages;
  ZObDatabase database;
  ZObRef<WNxUnitManager> units = WNxUnitManager::Install(database);
  ZObRef<WNxComponent> component = ZObNew<WNxComponent>(database.MainSegment(), u"Bracket");
  ZObRef<WNxFragment> fragment = component->GetFragment();
  ZObRef<WNxReal> width = Add(u"Width", u"10 mm");
  ZObRef<WNxReal> length = Add(u"Length", u"Width * 2 + 1 in");
};

// The edit, the rename and the direct SetValue share one transaction, so a single Undo has to take
// back the three together.
TEST_F(Parameters, FollowTheirEquationsThroughEditsRenamesAndUndo) {
  const auto margin = Add(u"Margin", u"3");
  const auto border = Add(u"Border", u"Margin * 2");
  EXPECT_EQ(ConvertAndDisplayDouble(units, length->GetUnitType(), length->GetValue()), u"45.400 mm");
  EXPECT_FALSE(component->NeedsUpdate());
  const std::string before = database.Dump();
  ZObTxn txn;

  // A value that a recompute of the border would put right shows that there is none.
  border->SetValue(1);
  // Attached only after the border got its false value, so that change is not heard.
  const ChangedParameters heard({width, length, margin, border});
  ASSERT_OK(Edit(width, u"15 mm"));
  // 1.5 * 2 + 2.54 = 5.54. The border keeps its 1, where its own equation would give 0.3 * 2 =
  // 0.6.
  EXPECT_DOUBLE_EQ(length->GetValue(), 5.54);
  EXPECT_THAT(heard.changed, ElementsAre(width, length));
  EXPECT_EQ(border->GetValue(), 1);

  const std::string edited = database.Dump();
  // Length already depends on Width, so this would close a loop.
  EXPECT_EQ(Edit(width, u"Length"), kEquationNotDirected);
  EXPECT_EQ(Edit(length, u"Width + 1 kg"), kExpressionWrongDimension);
  EXPECT_EQ(database.Dump(), edited);

  ASSERT_OK(width->SetName(u"Span"));
  EXPECT_EQ(Text(length), "Span * 2 + 1 in");
  EXPECT_FALSE(fragment->FindVariable(u"Width"));
  txn.Commit();

  ASSERT_TRUE(ZObTxnMgr::Undo());
  // This dump is older than the border's false value, so that must be gone too.
  EXPECT_EQ(database.Dump(), before);
  EXPECT_EQ(fragment->FindVariable(u"Width"), width);
  EXPECT_DOUBLE_EQ(width->GetValue(), 1);
  EXPECT_DOUBLE_EQ(length->GetValue(), 4.54);
  EXPECT_THAT(WNxFragment::GetImmediateDependencies(length->GetEquation()), ElementsAre(width));
  EXPECT_EQ(Text(length), "Width * 2 + 1 in");
}

// One dump at the end covers the whole series of refusals, including parameters that were never
// created.
TEST_F(Parameters, BadEquationsAreRefusedAndChangeNothing) {
  const std::string before = database.Dump();
  EXPECT_EQ(Edit(width, u"Length"), kEquationNotDirected);
  EXPECT_EQ(Edit(width, u"Width + 1"), kEquationNotDirected);
  EXPECT_EQ(Edit(length, u"Width + 1 kg"), kExpressionWrongDimension);
  // Length adds an inch to twice the Width, which makes no sense once Width is an angle.
  EXPECT_EQ(width->SetUnitType(WNxUnitDegree()), kUnitChangeBreaksUsers);
  // In turn: a name in use, a unit, a function, a leading digit, a space, and no name at all.
  for (const auto* name : {u"Length", u"mm", u"sin", u"2nd", u"a b", u""}) {
    EXPECT_EQ(width->SetName(name), kParameterNameRefused) << ToUtf8(name);
  }
  EXPECT_FALSE(Add(u"Width", u"1"));
  EXPECT_FALSE(Add(u"Depth", u"Height"));
  EXPECT_EQ(database.Dump(), before);
}

// Turns the dependency round. Length must first become a plain 50 mm, stored as 5, which drops its
// edge from Width; only then can Width be Length / 2 = 2.5 without closing a loop. Undo has to
// bring the edge back in its old direction.
TEST_F(Parameters, UndoRestoresValuesNamesAndEdges) {
  const std::string before = database.Dump();
  ZObTxn txn;
  ASSERT_OK(width->SetName(u"Span"));
  EXPECT_EQ(Text(length), "Span * 2 + 1 in");
  EXPECT_FALSE(fragment->FindVariable(u"Width"));
  ASSERT_OK(Edit(length, u"50"));
  ASSERT_OK(Edit(width, u"Length / 2"));
  EXPECT_DOUBLE_EQ(width->GetValue(), 2.5);
  txn.Commit();

  ZObTxnMgr::Undo();
  EXPECT_EQ(database.Dump(), before);
  EXPECT_EQ(fragment->FindVariable(u"Width"), width);
  EXPECT_THAT(WNxEqnComputeUtil::FindParameterDependents(width), ElementsAre(length));
}

TEST_F(Parameters, AValueIsPendingUntilCommitted) {
  // Calls EditRealAndEqn directly, since Edit would also compute the equations and so take over
  // the pending value.
  ASSERT_OK(EditRealAndEqn(u"2 cm", units, *width));
  EXPECT_EQ(width->GetValue(), 1);
  EXPECT_EQ(width->GetPendingValue(), 2);
  width->CommitPendingValue();
  EXPECT_EQ(width->GetValue(), 2);
}

// A Width of 0 makes the ratio 2.54 / 0. It turns sick but keeps its last good value, 4.54 / 1.
// With 1 in the Length is 5.08 + 2.54 = 7.62, and 7.62 / 2.54 = 3 heals it.
TEST_F(Parameters, AnEquationWithoutAValueIsSickUntilItHasOneAgain) {
  const auto ratio = Add(u"Ratio", u"Length / Width", u"ul");
  EXPECT_EQ(Edit(width, u"0"), kNodesTurnedSick);
  EXPECT_TRUE(ratio->IsSick());
  EXPECT_DOUBLE_EQ(ratio->GetValue(), 4.54);
  ASSERT_OK(Edit(width, u"1 in"));
  EXPECT_TRUE(ratio->IsHealthy());
  EXPECT_DOUBLE_EQ(ratio->GetValue(), 3);
}

// A bare number keeps the unit it was entered under. After the switch to English units Width still
// reads 20 as millimetres, and the 5 in the gap stays 5 mm: 2 + 0.5 = 2.5. Only a newly created
// distance takes 5 as inches, 12.7.
TEST_F(Parameters, AChangeOfTheDocumentsUnitsChangesNoValue) {
  const auto gap = CreateDistanceAndEqn(u"Width + 5", units, fragment);
  units->SetCurrentUnitSystem(WNxUnitSystem::English());
  ASSERT_OK(Edit(width, u"20"));
  EXPECT_DOUBLE_EQ(gap->GetValue(), 2.5);
  EXPECT_DOUBLE_EQ(CreateDistanceAndEqn(u"5", units, fragment)->GetValue(), 12.7);
}

// New numbers go one past the highest in use, not into the first gap: d41 leads to d42, and
// Width_7 to Width_8.
TEST_F(Parameters, GeneratedAndCopiedNamesAreUnique) {
  EXPECT_EQ(CreateAngleAndEqn(u"30", units, fragment)->GetName(), u"d0");
  Add(u"d41", u"1");
  Add(u"Width_7", u"1");
  EXPECT_EQ(fragment->GetDimensionName(), u"d42");
  EXPECT_EQ(WNxParamUtil::GetUniqueParamName(u"Width", *fragment), u"Width_8");

  ZObCloneCommander commander;
  // The equation is cloned along with both parameters, so the copy of Length refers to the copy of
  // Width by its new name.
  for (const auto& node : WNxNodes{width, length->GetEquation(), length}) commander.Add(node);
  commander.CloneObjects();
  EXPECT_EQ(fragment->FindVariable(u"Length_1"), commander.CloneOf(length));
  EXPECT_EQ(Text(commander.CloneOf(length)), "Width_8 * 2 + 1 in");
}

TEST_F(Parameters, DeletingFreesTheNameAndLeavesUserParameters) {
  WNxFeatureUtil::DisconnectNodes({width});
  EXPECT_TRUE(width);
  WNxFeatureUtil::DisconnectNodes({length});
  EXPECT_THAT(fragment->GetNodes(), ElementsAre(width));
  EXPECT_TRUE(Add(u"Length", u"1"));
}

// The standard tolerance is 0.1 mm, or 0.01, for linear values of precision 1, so Width has none
// until its precision matches. At the lower end it is 0.99, and Length becomes 1.98 + 2.54 = 4.52.
TEST_F(Parameters, TheModelUsesTheChosenEndOfTheToleranceBand) {
  const auto tenth = *CreateExpressionNumeric(u"0.1", units, width->GetUnitType());
  WNxToleranceMgr& standard = *component->GetToleranceMgr();
  standard.AddSetting(
      ZObNew<WNxToleranceSetting>(database.MainSegment(), WNxToleranceSetting::eValueType::kLinear, 1, tenth));
  standard.SetUseTolerance(true);
  EXPECT_FALSE(width->HasTolerance());

  width->SetPrecision(1);
  width->SetValueType(WNxReal::EComputeType::kLower);
  ASSERT_OK(component->Update());
  EXPECT_DOUBLE_EQ(length->GetValue(), 4.52);

  // The override replaces the standard with deviations of 0.01 and 0.03, whose middle lies 0.02
  // above the nominal 1. The nominal value itself does not move.
  width->AddAttribute<WNxToleranceOverrideAttr>(WNxReal::EToleranceDisplayType::kDeviation, u"", u"", tenth,
                                                WNxExprNumeric{0.3, WNxUnitMeter(0.001)});
  width->SetValueType(WNxReal::EComputeType::kMedian);
  EXPECT_DOUBLE_EQ(width->GetValue(), 1.02);
  EXPECT_EQ(width->GetNominalValue(), 1);
}

// With Width at 2 the Length is 6.54, and 6.54 / 0.8 = 8.175 gives a count of 8. Computing the
// equations is enough to reach the count.
TEST_F(Parameters, ACountFollowsItsReal) {
  const auto count = fragment->New<WNxInt>(0);
  fragment->New<WNxRealToInt>(Add(u"Holes", u"Length / 8 mm", u"ul"), count);
  ASSERT_OK(Edit(width, u"20"));
  EXPECT_EQ(count->GetValue(), 8);
}

TEST_F(Parameters, SurviveSaveAndOpen) {
  fragment->New<WNxSimpleString>(u"Finish", u"Matt", true);
  fragment->New<WNxBool>(u"Coated", true, true);
  const auto path = std::filesystem::path(testing::TempDir()) / ToUtf8(HBxGUID::Random().ToString());
  ASSERT_OK(ZObFile::Save(path, {}, {&database}));
  ZObFile file;
  std::vector<std::unique_ptr<ZObDatabase>> opened;
  ASSERT_OK(file.Open(path));
  ASSERT_OK(file.Load(opened));
  // The file is removed before the contents are checked, so a failed check below leaves nothing
  // behind.
  std::filesystem::remove(path);

  const auto copy = WNxDesignUnit::Of(opened[0].get())->GetFragment();
  EXPECT_EQ(Text(ZObRef<WNxReal>::DynamicCast(copy->FindVariable(u"Length"))), "Width * 2 + 1 in");
  EXPECT_EQ(ZObRef<WNxSimpleString>::DynamicCast(copy->FindVariable(u"Finish"))->GetValue(), u"Matt");
  EXPECT_TRUE(ZObRef<WNxBool>::DynamicCast(copy->FindVariable(u"Coated"))->GetValue());
}

// Each link adds 1 cm to the one before, so 100,000 links on a Width of 1 end at 100,001. Walking
// the chain by recursion would cost a stack frame per link, in computing as well as in the search
// for loops.
TEST_F(Parameters, AChainOfAHundredThousandCostsNoStack) {
  const WNxExprTree next = IsValidEqn(u"Width + 1 cm", units, fragment, {}).tree;
  ZObRef<WNxReal> last = width;
  for (int i = 0; i < 100'000; ++i) {
    const auto real = fragment->New<WNxReal>(0, WNxUnitSimpleLength());
    // The tree was parsed against Width, but its variable is bound to the parameter passed here,
    // so one tree serves the whole chain.
    real->SetExpression(next, {last}).Ignore();
    last = real;
  }
  ASSERT_OK(WNxEqnComputeUtil::ComputeEquations(*fragment));
  EXPECT_EQ(last->GetValue(), 100'001);
  ZObTxn txn;
  ASSERT_OK(Edit(width, u"0"));
  txn.Commit();
  EXPECT_EQ(last->GetValue(), 100'000);
  EXPECT_EQ(width->SetExpression(next, {last}), kEquationNotDirected);
  ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_EQ(last->GetValue(), 100'001);
}

// Space before the opening quote is skipped, and a doubled quote inside stands for a single one.
// Refused are a text without quotes, a lone quote, and a single quote in the middle.
TEST(ParameterExpressions, TextsAreQuoted) {
  EXPECT_EQ(ParseStringExpression(u" \"3\"\" pipe\""), u"3\" pipe");
  for (const auto* bad : {u"pipe", u"\"", u"\"a\"b\""}) EXPECT_FALSE(ParseStringExpression(bad)) << ToUtf8(bad);
}

}  // namespace
