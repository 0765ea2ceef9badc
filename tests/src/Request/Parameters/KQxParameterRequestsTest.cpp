/*
 * Drives the requests that create, edit, convert, file and delete parameters, and checks what they
 * leave in the document: values, exported properties, folders, events and the recorded transcript.
 * The fixture supplies Width at 10 mm and an exported Length of Width * 2, so a change to Width
 * can be followed into Length and its property. GetValue answers in centimetres, so 10 mm reads as
 * 1, whereas a property holds text such as 20 mm. The references a test keeps, such as width and
 * length, turn null when their parameter is deleted, and the deletion tests check just that.
 */
#include <gmock/gmock.h>

#include "host/Foundation/Attributes/YKxAttribMgr.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/ZPxMessages.h"
#include "host/Kernel/Graph/WNxEntityEvent.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"
#include "host/Kernel/OZxExport.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "host/Kernel/Parameters/WNxParamFolders.h"
#include "host/Kernel/Parameters/WNxParameterMessages.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Properties/KQxDTUtil.h"
#include "src/Request/Parameters/JTxParamVisibilityReq.h"
#include "src/Request/Parameters/KQxCustomFolderReq.h"
#include "src/Request/Parameters/KQxParameterMessages.h"
#include "tests/Support/TestParameters.h"

namespace {

using Edit = KQxEditParamEqnReq;
using Conversion = Edit::EParamConvertType;
using testing::ElementsAre;
using testing::IsEmpty;

struct ParameterRequests : testing::Test {
  std::string Property(std::u16string_view name) const { return ToUtf8(KQxDTUtil::GetValueStringS(part.Doc(), name)); }
  ZObRef<WNxScalar> Find(std::u16string_view name) const { return part.Fragment()->FindVariable(name); }
  // The folder is put straight into the component's manager without a request, and it starts
  // empty: a test adds a parameter itself or lets a linked creation do so.
  ZObRef<WNxExternalParamFolder> AddLinkedFolder() const {
    const auto folder = ZObNew<WNxExternalParamFolder>(part.Segment(), 1, u"A1", u"Sizes.xlsx");
    part.Component()->GetExternalParamMgr()->AddFolder(folder);
    return folder;
  }
  // The second name, sizes, is the one the edits use to find the folder. Each member is filed by a
  // request of its own, so the folder has to be created first.
  ZObRef<WNxCustomParamFolder> AddFolderWith(const WNxScalars& members) const {
    KQxCreateCustomFolderReq create(u"Sizes", u"sizes");
    ExpectRoundTrip(part, create);
    for (const auto& member : members) {
      Edit file(member);
      file.AddToCustomFolder(u"sizes");
      ExpectRoundTrip(part, file);
    }
    return create.GetCreatedFolder();
  }

  // Members are built in the order of declaration: the part has to exist before either parameter,
  // and Width before the equation of Length that names it.
  TestPart part;
  ZObRef<WNxReal> width = AddUserParameter(part, {u"Width", u"mm", u"10 mm"});
  ZObRef<WNxReal> length = AddUserParameter(part, Exported({u"Length", u"", u"Width * 2"}));
};

TEST_F(ParameterRequests, AnExportedParameterAndItsPropertyFollowAnEdit) {
  EXPECT_EQ(Property(u"Length"), "20 mm");
  // The edit touches Width alone; the property of Length must follow through the equation, 15 mm
  // times 2 giving 30 mm.
  ExpectRoundTrip(part, Edit(width, Equation(u"15 mm")));
  EXPECT_EQ(Property(u"Length"), "30 mm");

  part.Undo();
  EXPECT_EQ(length->GetValue(), 2);
  EXPECT_EQ(Property(u"Length"), "20 mm");

  // Empty fields leave the name, unit and equation as they are, so this edit just ends the export,
  // and the property goes with it.
  ExpectRoundTrip(part, Edit(length, Exported({}, false)));
  EXPECT_FALSE(KQxDTUtil::HasProperty(part.Doc(), u"Length"));
}

// Every step is recorded, so the whole session replays into a new document, which ends as this one did.
TEST(ParametersAndProperties, AnExportedEquationIsPublishedUndoneAndReplayed) {
  // One seed feeds two GUID sequences, one for the session and one for the replay, so that both
  // hand out the same identifiers and the dumps can be compared as text.
  const HBxGUID seed = HBxGUID::Random();
  std::string transcript, dump;
  {
    // The scope ends both the document and this sequence before the replay begins, which is why
    // the transcript and the dump are copied into strings outside it.
    const HBxGUIDSequence guids(seed);
    const TestPart part;
    const auto property = [&] { return ToUtf8(KQxDTUtil::GetValueStringS(part.Doc(), u"Length")); };
    const auto createWidth = NewUserParameter(part, {u"Width", u"mm", u"10 mm"});
    ExpectRoundTrip(part, *createWidth);
    const auto createLength = NewUserParameter(part, Exported({u"Length", u"", u"Width * 2"}));
    ExpectRoundTrip(part, *createLength);
    const ZObRef<WNxScalar> width = createWidth->GetBuiltParam(), length = createLength->GetBuiltParam();
    EXPECT_EQ(property(), "20 mm");

    ExpectRoundTrip(part, Edit(width, Equation(u"15 mm")));
    EXPECT_EQ(property(), "30 mm");
    part.Undo();
    EXPECT_EQ(WNxUnitUtil::GetRealEqn(*ZObRef<WNxReal>::DynamicCast(width)), u"10 mm");
    EXPECT_EQ(property(), "20 mm");
    part.Redo();
    EXPECT_EQ(property(), "30 mm");

    // A taken name is no failure: the newcomer becomes Width_1 and the result is a warning, while
    // the first parameter keeps its name.
    const auto again = NewUserParameter(part, {u"Width", u"mm", u"1 mm"});
    ExpectRoundTrip(part, *again, kParameterGivenUniqueName);
    EXPECT_EQ(again->GetBuiltParam()->GetName(), u"Width_1");
    EXPECT_EQ(part.Fragment()->FindVariable(u"Width"), width);

    ExpectRoundTrip(part, Edit(length, Exported({}, false)));
    EXPECT_FALSE(KQxDTUtil::HasProperty(part.Doc(), u"Length"));
    transcript = part.Transcript();
    dump = part.Dump();
  }
  const HBxGUIDSequence guids(seed);
  const auto failure = QHxUtil::GetTranscriptMgr().Replay(transcript);
  ASSERT_FALSE(failure) << ToUtf8(failure->text);
  // The replay opens a document of its own that no TestPart holds, so it is fetched as the active
  // one and closed by hand at the end.
  ZPxSceneDoc* const replayed = QHxUtil::GetDocManager().GetActiveDocument();
  EXPECT_EQ(replayed->Dump(), dump);
  const auto replayedWidth = ZObRef<WNxReal>::DynamicCast(replayed->GetComponent()->GetFragment()->FindVariable(u"Width"));
  ASSERT_TRUE(replayedWidth);
  // The session edited Width, undid that and redid it. A replay that lost the redo would stop at
  // 10 mm.
  EXPECT_EQ(WNxUnitUtil::GetRealEqn(*replayedWidth), u"15 mm");
  EXPECT_FALSE(KQxDTUtil::HasProperty(replayed, u"Length"));
  QHxUtil::GetDocManager().CloseAllDocuments();
}

TEST_F(ParameterRequests, AnEditMovesTheModelAtTheNextUpdate) {
  // The edit sets the equation and leaves the component needing an update; the solid changes in
  // Update. Length is 2 cm, so Length * 20 gives a height of 40 and a volume of 10 * 20 * 40 =
  // 8000.
  ASSERT_OK(part.Run(Edit(part.AddBlock().height, Equation(u"Length * 20"))));
  EXPECT_TRUE(part.Component()->NeedsUpdate());
  part.Update();
  EXPECT_NEAR(part.Volume(), 10 * 20 * 40, 1e-6);
}

TEST_F(ParameterRequests, SketchesThatShowMoreThanValuesHearOfAnyEdit) {
  struct Counter : ZObOneObjectObserver {
    using ZObOneObjectObserver::ZObOneObjectObserver;
    // The incremented count is at least 1 and so converts to true.
    bool OnEvent(const ZObEvent&) override { return ++count; }
    int count = 0;
  };
  const auto sketch = part.Fragment()->New<WNxPlanarSketch>(nullptr);
  // The sketch depends on Length, which depends on Width, so an edit of Width reaches it
  // indirectly. The two renames below alter no value: the first is expected to stay silent, and
  // the second to raise one change because dimensions then show tolerances.
  ASSERT_OK(sketch->AddDependency(length));
  Counter changes(sketch, ZObEventSet::After(ZObEvent::kChanged));
  ASSERT_OK(part.Run(Edit(width, Named(u"Span"))));
  EXPECT_EQ(changes.count, 0);
  part->GetModelingSettings()->SetDimensionDisplayType(WNxModelingSettings::EDimensionDisplayType::kTolerance);
  ASSERT_OK(part.Run(Edit(width, Named(u"Gap"))));
  EXPECT_EQ(changes.count, 1);
}

TEST_F(ParameterRequests, CreateMakesEachKind) {
  // The kind follows from the data: a unit and an equation make a real, a string value makes a
  // text, and a boolean value makes a flag.
  ExpectRoundTrip(part, *NewUserParameter(part, {u"Density", u"g/cm^3", u"7.8", u"Steel"}));
  ExpectRoundTrip(part, *NewUserParameter(part, With(Named(u"Finish"), &ParamData::SetStringValue, u"Matt")));
  ExpectRoundTrip(part, *NewUserParameter(part, Exported(With(Named(u"Coated"), &ParamData::SetBooleanValue, true))));
  EXPECT_EQ(Find(u"Density")->FindAttribute<WNxRealCommentAttribute>()->GetString(), u"Steel");
  EXPECT_EQ(ZObRef<WNxSimpleString>::DynamicCast(Find(u"Finish"))->GetValue(), u"Matt");
  EXPECT_TRUE(KQxDTUtil::GetBoolValueS(part.Doc(), u"Coated"));

  // No name is passed, so the parameter comes out as d0. It counts as internal and carries an
  // attribute that restricts what a user may do with it.
  KQxCreateParamEqnReq byClient(part.Fragment(), u"Width / 2", u"", WNxUnitInch());
  byClient.SetAPICreated();
  ExpectRoundTrip(part, byClient);
  EXPECT_TRUE(byClient.GetBuiltEquation());
  EXPECT_TRUE(Find(u"d0")->IsInternalParameter());
  EXPECT_TRUE(Find(u"d0")->FindAttribute<WNxUserActionRestrictionsAttr>());
}

TEST_F(ParameterRequests, CreateSettlesWhoGetsATakenName) {
  ExpectRoundTrip(part, *NewUserParameter(part, {u"Width", u"mm", u"1"}), kParameterGivenUniqueName);
  EXPECT_EQ(Find(u"Width"), width);
  EXPECT_TRUE(Find(u"Width_1"));

  const auto folder = AddLinkedFolder();
  // A linked creation adopts the existing Width instead of adding another. The folder then holds
  // that very object, and its value stays 1 rather than becoming the 9.9 that 99 mm would give.
  KQxCreateParamEqnReq link(part.Fragment(), part->GetUnitMgr(), {u"Width", u"mm", u"99"}, folder);
  link.SetExternallyLinked();
  ExpectRoundTrip(part, link);
  EXPECT_THAT(folder->GetWNxParameters(), ElementsAre(width));
  EXPECT_EQ(width->GetValue(), 1);

  // Once linked, the old Width no longer holds its name against a user parameter: the new one gets
  // Width, and the old one moves on to Width_2 because Width_1 is taken.
  ASSERT_TRUE(width->IsInternalParameter());
  ExpectRoundTrip(part, *NewUserParameter(part, {u"Width", u"mm", u"1"}));
  EXPECT_EQ(width->GetName(), u"Width_2");
}

TEST_F(ParameterRequests, CreateRefusesBadInput) {
  ExpectRefused(part, *NewUserParameter(part, {u"", u"mm", u"1"}), kParameterNameRefused);
  // These four share one code: a name that reads as a unit, an unknown unit, a mass given for a
  // length, and data with no value at all.
  for (const ParamData& data : {ParamData(u"mm", u"mm", u"1"), ParamData(u"Gap", u"furlong", u"1"),
                                ParamData(u"Gap", u"mm", u"1 kg"), Named(u"Gap")}) {
    ExpectRefused(part, *NewUserParameter(part, data), kCannotCreateParameter);
  }
  const std::string before = part.Dump();
  // A request that was given no fragment succeeds and changes nothing, as the equal dumps show.
  EXPECT_OK(part.Run(KQxCreateParamEqnReq()));
  EXPECT_EQ(part.Dump(), before);
}

// Half a record would replay as another request, so a request whose record cannot be written does not run at all.
TEST_F(ParameterRequests, ARecordThatCannotBeWrittenRefusesTheRequest) {
  // The folder lives in a database that belongs to no document, so the record has no way to refer
  // to it.
  ZObDatabase outsideEveryDocument;
  const auto folder = ZObNew<WNxExternalParamFolder>(outsideEveryDocument.MainSegment(), 1, u"A1", u"Sizes.xlsx");
  KQxCreateParamEqnReq create(part.Fragment(), part->GetUnitMgr(), {u"Gap", u"mm", u"1"}, folder);
  create.SetUserParameter();
  ExpectRefused(part, create, kArgumentUnwritable);
  EXPECT_FALSE(Find(u"Gap"));
}

TEST_F(ParameterRequests, EditRefusesBadInput) {
  const auto finish = AddUserParameter<WNxScalar>(part, With(Named(u"Finish"), &ParamData::SetStringValue, u"Matt"));
  const auto count = part.Fragment()->New<WNxInt>(u"Count", 1, true);
  // Each row pairs one change with the code that names its cause. Width cannot take the equation
  // Length, as Length is already computed from it, and cannot turn into an angle, since that would
  // break the same equation. Text needs quotes in an equation, and the integer accepts no equation
  // whatever its content.
  const struct {
    ZObRef<WNxScalar> parameter;
    ParamData data;
    HBxResultCode code;
  } cases[] = {
      {nullptr, {}, kCannotEditParameter},
      {length, Named(u"Width"), kCannotRenameParameter},
      {width, Equation(u"Length"), kParameterEquationRefused},
      {finish, Equation(u"unquoted"), kParameterEquationRefused},
      {count, Equation(u"2"), kParameterTakesNoEquation},
      {width, {{}, u"TEXT", {}}, kParameterUnitMismatch},
      {finish, {{}, u"mm", {}}, kParameterUnitMismatch},
      {width, {{}, u"furlong", {}}, kParameterUnitUnreadable},
      {width, {{}, u"deg", {}}, kUnitChangeBreaksUsers},
      {width, With({}, &ParamData::SetBooleanValue, true), kParameterNotBoolean},
      {width, With({}, &ParamData::SetStringValue, u"wide"), kParameterNotText},
  };
  for (const auto& [parameter, data, code] : cases) ExpectRefused(part, Edit(parameter, data), code);
  ExpectRefused(part, Edit(part.Fragment(), Equation(u"1")), kCannotEditParameter);
  // Set after the table has run, because the restriction makes edits of Width fail with its own
  // code, and the rows above are about other causes.
  width->AddAttribute<WNxUserActionRestrictionsAttr>(WNxUserActionRestrictionsAttr::kNoEdit);
  ExpectRefused(part, Edit(width, Equation(u"1")), kParameterEditRestricted);
}

TEST_F(ParameterRequests, ARenameMovesThePropertyAndARefusedOneChangesNothing) {
  // Runs an edit that fails and still reports success, so the outer request gives no cause to roll
  // back. The refused rename therefore has to leave the document untouched by itself, which the
  // two dumps compare.
  struct Forgiving : ZPxChangeRequest {
    explicit Forgiving(ZObRef<WNxScalar> parameter)
        : ZPxChangeRequest({}), inner(parameter, Exported(Named(u"Width"))) {}
    HBxResult _Execute(ZPxSceneDoc* doc) override {
      const HBxResultSuspendUserMessages quiet;
      EXPECT_EQ(inner.Execute(doc), kCannotRenameParameter);
      return {};
    }
    Edit inner;
  };
  const std::string before = part.Dump();
  ASSERT_OK(part.Run(Forgiving(length)));
  EXPECT_EQ(part.Dump(), before);

  // The property takes the new name, and no second one stays behind under Length.
  ExpectRoundTrip(part, Edit(length, Exported(Named(u"Span"))));
  EXPECT_THAT(*KQxDTUtil::GetCustPropIDs(part.Doc()), ElementsAre(u"Span"));
}

TEST_F(ParameterRequests, AnEditByNameLeavesTheEquationsToItsCaller) {
  // Given a fragment, the edit uses the name to find the parameter rather than to rename it. Width
  // becomes 2 in, or 5.08 cm, but Length keeps its 2 until the caller updates the equations, and
  // then reads 10.16.
  ExpectRoundTrip(part, Edit(part.Fragment(), {u"Width", u"in", u"2"}));
  EXPECT_EQ(width->GetValue(), 5.08);
  EXPECT_EQ(length->GetValue(), 2);
  ASSERT_OK(Edit::UpdateEquations(*part.Fragment()));
  EXPECT_EQ(length->GetValue(), 10.16);
}

TEST_F(ParameterRequests, AValueListChoosesTheValue) {
  // The index counts from zero and includes the entry that cannot be read, so 1 selects the 5.
  // From 7 mm, the 8 and the 6 are equally near, and the 8, listed earlier, is expected. An index
  // of 4 lies past the end and leaves the value alone.
  const ParamData listed = With({}, &ParamData::SetValueList, {u"nonsense", u"5", u"8", u"6"});
  const std::pair<int32_t, double> cases[] = {
      {ParamData::kNearestEntry, 0.8}, {1, 0.5}, {ParamData::kKeepValue, 0.7}, {4, 0.7}};
  for (const auto& [index, value] : cases) {
    // Puts Width back to 7 mm, since the case before may have picked another entry.
    ASSERT_OK(part.Run(Edit(width, Equation(u"7"))));
    ExpectRoundTrip(part, Edit(width, With(listed, &ParamData::SetValueListIndex, index)));
    EXPECT_DOUBLE_EQ(width->GetValue(), value) << index;
  }

  const auto finish =
      AddUserParameter<WNxSimpleString>(part, With(Named(u"Finish"), &ParamData::SetStringValue, u"Matt"));
  // Matt is in the new list, so the value stays. The next list lacks it, and the value moves to
  // the one entry there is; the bar inside that entry must not split it in two.
  ExpectRoundTrip(part, Edit(finish, With({}, &ParamData::SetValueList, {u"\"a|b\"", u"\"Matt\""})));
  EXPECT_EQ(finish->GetValue(), u"Matt");
  ExpectRoundTrip(part, Edit(finish, With({}, &ParamData::SetValueList, {u"\"a|b\""})));
  EXPECT_EQ(finish->GetValue(), u"a|b");
}

TEST_F(ParameterRequests, TheOptionsOfAValueListGoWithIt) {
  const auto sets = [&] {
    return YKxAttribMgr::Of(&part.Database())->FindAttributeSets(u"com.veltrane.kestrale.ParameterAttributes");
  };
  const ParamData anyOrder = With({}, &ParamData::SetAllowCustomOrder, true);
  // The option that is on is stored as 1, while the one that is off is not stored at all.
  ExpectRoundTrip(part, Edit(width, With(anyOrder, &ParamData::SetValueList, {u"10"})));
  EXPECT_EQ(sets().at(0)->FindAttribute(u"AllowCustomOrder")->GetData(), YKxValue(1));
  EXPECT_FALSE(sets().at(0)->FindAttribute(u"AllowCustomValue"));
  // The option is requested again here, but with an empty list there is nothing for it to apply
  // to, so the whole attribute set has to go.
  ExpectRoundTrip(part, Edit(width, With(anyOrder, &ParamData::SetValueList, {})));
  EXPECT_THAT(sets(), IsEmpty());
}

TEST_F(ParameterRequests, CommentsAndFlagsAreAppliedAndAnnounced) {
  // Listens in two roles, as an observer of entity events on the component and as the export
  // interface, and writes both into one list so that their relative order can be checked. Note
  // returns true whatever it is told, which lets each handler end with it.
  struct Client : ZObOneObjectObserver, ZObStaticInterface<OZxExport> {
    explicit Client(ZObSubject unit) : ZObOneObjectObserver(unit, ZObEventSet::Before(WNxEntityEvent::kCode)) {}
    bool OnEvent(const ZObEvent& event) override {
      return Note(ToUtf8(dynamic_cast<const WNxEntityEvent&>(event).GetEditContext().at(0).name));
    }
    bool ExportObject(const ZObRefBase&, bool) override { return Note("export"); }
    bool UnexportObject(const ZObRefBase&, bool) override { return Note("unexport"); }
    void NotifyExportStateChanged(const ZObRefBase&) override {}
    bool HasExportStateByName(const ZObRefBase&) const override { return true; }
    bool RenameExportState(const ZObRefBase&) override { return Note("rename"); }
    bool Note(std::string what) { return heard.push_back(what), true; }
    std::vector<std::string> heard;
  };
  ExpectRoundTrip(part, Edit(width, With(With({{}, {}, {}, u"Outer"}, &ParamData::SetBroken, true),
                                         &ParamData::SetKeyParameter, true)));
  EXPECT_TRUE(width->IsBrokenParameter() && width->IsKeyParameter());

  Edit uncomment(width, Exported({}));
  // An empty comment normally means no change, so the request has to be told that this one is
  // meant as a removal. The broken flag goes too, as the new data does not set it.
  uncomment.SetCommentChanged(true);
  uncomment.SetComputeType(WNxReal::EComputeType::kUpper);
  ExpectRoundTrip(part, uncomment);
  EXPECT_FALSE(width->FindAttribute<WNxRealCommentAttribute>() || width->IsBrokenParameter());
  EXPECT_EQ(width->GetValueType(), WNxReal::EComputeType::kUpper);

  // Takes the first run back so that the same request has the same changes to make again, this
  // time with the client listening.
  part.Undo();
  Client client(part.Component());
  ASSERT_OK(part.Run(uncomment));
  ASSERT_OK(part.Run(Edit(width, Exported(Named(u"Span"), false))));
  EXPECT_THAT(client.heard, ElementsAre("Comment", "ExposedAsProperty", "export", "rename", "unexport"));
}

TEST_F(ParameterRequests, ConversionsChangeWhoseParameterItIs) {
  const auto convert = [&](Conversion conversion) {
    const auto request = MakeSmart<Edit>(length);
    request->SetParamConvertType(conversion);
    return request;
  };
  // Length is a user parameter already, so a conversion that starts from a model parameter does
  // not fit it.
  ExpectRefused(part, *convert(Conversion::kModelToUser), kInvalidInput);
  ExpectRoundTrip(part, *convert(Conversion::kUserToReference));
  EXPECT_TRUE(!length->IsUserParameter() && length->IsFlagOn(WNxScalar::kReferenceFlag));
  EXPECT_TRUE(length->FindAttribute<WNxUserActionRestrictionsAttr>());

  ExpectRoundTrip(part, *convert(Conversion::kReferenceToUser));
  EXPECT_TRUE(length->IsUserParameter() && !length->IsFlagOn(WNxScalar::kReferenceFlag));
  EXPECT_FALSE(length->FindAttribute<WNxUserActionRestrictionsAttr>());
  // The way back does not restore the formula: the equation is now the value, 20 mm, and no longer
  // Width * 2.
  EXPECT_EQ(WNxUnitUtil::GetRealEqn(*length), u"20 mm");
}

TEST_F(ParameterRequests, DeleteSparesWhatIsInUse) {
  // DeleteParameter marks the request and the round trip carries it out. The flag asks for the
  // parameter to be kept as a user parameter.
  const auto remove = [&](ZObRef<WNxScalar> parameter, bool keepAsUser) {
    Edit request(parameter);
    request.DeleteParameter(keepAsUser);
    ExpectRoundTrip(part, request);
  };
  const auto folder = AddLinkedFolder();
  folder->AddParam(width);
  width->SetLinkedParameter(true);
  width->SetUserParameter(false);

  // Length still uses Width, so the deletion succeeds without removing it, and even its place in
  // the linked folder is kept. Asking to keep it as a user parameter is what takes it out of the
  // folder.
  remove(width, false);
  EXPECT_TRUE(folder->Contains(width));
  remove(width, true);
  EXPECT_TRUE(width->IsUserParameter() && !folder->Contains(width));
  remove(length, false);
  EXPECT_FALSE(length || KQxDTUtil::HasProperty(part.Doc(), u"Length"));

  part.Undo();
  // With the deletion undone, Length has to work as before: 4 mm in Width must reach its property
  // as 8 mm.
  ASSERT_OK(part.Run(Edit(width, Equation(u"4"))));
  EXPECT_EQ(Property(u"Length"), "8 mm");
}

TEST_F(ParameterRequests, ARenamedFolderKeepsItsMembers) {
  using Type = KQxEditCustomFolderReq::EEditRequestType;
  const auto folder = AddFolderWith({width, length});
  // The first attempt differs from the existing Sizes in case alone, and the second reuses the
  // other name, sizes; both are refused.
  ExpectRefused(part, KQxCreateCustomFolderReq(u"sizes", u"other"), kCannotCreateCustomFolder);
  ExpectRefused(part, KQxCreateCustomFolderReq(u"Other", u"sizes"), kCannotCreateCustomFolder);

  Edit unfile(length);
  unfile.RemoveFromCustomFolder(u"sizes");
  ExpectRoundTrip(part, unfile);
  // A rename without a new name is refused, and the same request runs once it has one. Width stays
  // a member throughout, while Length was taken out just before.
  KQxEditCustomFolderReq rename(part, u"sizes", Type::kRename);
  ExpectRefused(part, rename, kCannotEditCustomFolder);
  rename.SetNewName(u"Outline");
  ExpectRoundTrip(part, rename);
  EXPECT_THAT(folder->GetWNxParameters(*part.Fragment()), ElementsAre(width));

  KQxEditCustomFolderReq protect(folder, Type::kSetDeletable);
  protect.SetFolderDeletable(false);
  ExpectRoundTrip(part, protect);
  EXPECT_FALSE(folder->IsDeletable());
}

TEST_F(ParameterRequests, DeletingAFolderMayTakeItsUnusedParameters) {
  // Border lies outside the folder and uses Margin, which is what protects Margin when the folder
  // is deleted together with its parameters.
  const auto margin = AddUserParameter(part, {u"Margin", u"mm", u"1"});
  AddUserParameter(part, {u"Border", u"mm", u"Margin"});
  const auto folder = AddFolderWith({width, length, margin});
  ExpectRoundTrip(part, KQxDeleteCustomFolderReq(folder, false));
  EXPECT_FALSE(folder || length->FindAttribute<WNxCustomFolderParamAttr>());
  // The folder is already gone, so its name finds nothing. The undo below brings it back with its
  // members for the second deletion.
  ExpectRefused(part, KQxDeleteCustomFolderReq(part, u"sizes", true), kCannotDeleteCustomFolder);

  part.Undo();
  ExpectRoundTrip(part, KQxDeleteCustomFolderReq(part, u"sizes", true));
  // Width is used by Length, but Length is deleted along with it, so that use does not protect
  // Width.
  EXPECT_FALSE(width || length);
  EXPECT_TRUE(margin);
}

TEST_F(ParameterRequests, VisibilityIsForTheDocumentsOwnParameters) {
  ExpectRoundTrip(part, JTxParamVisibilityReq(width, false));
  EXPECT_FALSE(width->IsVisible());
  // Width belongs to the first part, so a request run on this second document must not reach it.
  const TestPart other;
  ExpectRefused(other, JTxParamVisibilityReq(width, true), kParameterNotInDocument);
}

}  // namespace
