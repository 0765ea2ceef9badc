/*
 * Checks the requests that carry parameters between documents: XML export and import, tolerances,
 * export formats, pasting, derived copies and the migration of rule entries. A test builds one or
 * two TestPart documents, changes them through requests passed to Run, ExpectRoundTrip or
 * ExpectRefused, and then looks parameters up again by name. The XML tests hand data over in a
 * file, p.xml in a part's folder, so that file has to be written before an import can read it.
 * Lengths come back in centimetres whatever unit the text used, so 0.5 mm is expected as 0.05.
 */
#include <gmock/gmock.h>

#include "host/Browser/QLxDocManager.h"
#include "host/Browser/QLxFixedEntry.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Foundation/Attributes/YKxAttribMgr.h"
#include "host/Framework/OZxQMTUtil.h"
#include "host/Framework/ZPxMessages.h"
#include "host/Kernel/Parameters/WNxParamUtil.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Parameters/Exchange/FormatExportParamReq.h"
#include "src/Request/Parameters/Exchange/JTxDeriveParamsRequest.h"
#include "src/Request/Parameters/Exchange/KQxParameterExchangeMessages.h"
#include "src/Request/Parameters/Exchange/KQxParameters.h"
#include "src/Request/Parameters/Exchange/KQxPasteParamEqnCompositeReq.h"
#include "src/Request/Parameters/Linked/KQxParamFolderRequests.h"
#include "src/Request/Tolerances/KQxToleranceMessages.h"
#include "src/Request/Tolerances/RVECModifyToleranceReq.h"
#include "tests/Support/TestParameters.h"

namespace {

using KQxParameters::ExportToXML;
using KQxParameters::ExportToXMLStatus;
using KQxParameters::ImportRequest;
using testing::ElementsAre;
using testing::HasSubstr;

// Looks the name up afresh on each call, so the answer reflects the document after an import or a
// reopen. Tests for absence rely on an unknown name giving a null reference.
template <class Scalar = WNxReal>
ZObRef<Scalar> Find(const TestModel& model, std::u16string_view name) {
  return ZObRef<Scalar>::DynamicCast(model.Fragment()->FindVariable(name));
}

// Leaves p.xml behind in the model's folder besides returning its text; the tolerance test drops
// the result and makes the call for the file alone. A failed export or read is noted as a test
// failure but does not end the test.
std::string ExportOf(const TestModel& model) {
  std::string xml;
  EXPECT_EQ(ExportToXML(model.Fragment(), (model.Folder() / "p.xml").u16string(), false), ExportToXMLStatus::Success);
  EXPECT_OK(HBxFile::Read(model.Folder() / "p.xml", xml));
  return xml;
}

TEST(ParameterXml, CarriesEveryKindIntoAnEmptyPart) {
  TestPart from, to;
  // Length starts as a plain 1 mm because Width does not exist yet; the edit below ties it to
  // Width once both are there.
  const auto length = AddUserParameter(from, {u"Length", u"mm", u"1", u"a <comment>"});
  const auto width = AddUserParameter(from, {u"Width", u"in", u"1.23456"});
  const auto finish =
      AddUserParameter<WNxSimpleString>(from, With(Named(u"Finish"), &ParamData::SetStringValue, u"Matt"));
  AddUserParameter<WNxBool>(from, With(Named(u"Hollow"), &ParamData::SetBooleanValue, true));
  ASSERT_OK(from.Run(KQxEditParamEqnReq(length, Equation(u"Width * 2"))));
  from.Edit([&] {
    width->SetKeyParameter(true);
    width->SetValueList({u"1 in", u"2 in"});
    finish->SetValueList({u"\"Matt\"", u"\"Gloss\""});
  });
  // Gloss occurs in the value list of Finish and not as its value, so finding it shows that the
  // list was exported, without the quotes of the equation text.
  EXPECT_THAT(ExportOf(from), HasSubstr("<string>Gloss</string>"));

  ImportRequest import((from.Folder() / "p.xml").u16string());
  ExpectRoundTrip(to, import);
  EXPECT_THAT(import.GetNamesNotApplied(), ElementsAre());
  // Width is 1.23456 in, or 3.1357824 cm, and Length is twice that. The 1 mm that Length was
  // created with would give 0.1 instead.
  EXPECT_DOUBLE_EQ(Find(to, u"Length")->GetValue(), 2 * 1.23456 * 2.54);
  EXPECT_EQ(Find(to, u"Length")->FindAttribute<WNxRealCommentAttribute>()->GetString(), u"a <comment>");
  EXPECT_TRUE(Find(to, u"Width")->IsKeyParameter());
  EXPECT_EQ(Find(to, u"Width")->GetValueList(), width->GetValueList());
  EXPECT_EQ(Find<WNxSimpleString>(to, u"Finish")->GetValue(), u"Matt");
  EXPECT_EQ(Find<WNxSimpleString>(to, u"Finish")->GetValueList(), finish->GetValueList());
  EXPECT_TRUE(Find<WNxBool>(to, u"Hollow")->GetValue());
}

TEST(ParameterXml, CarriesTheTolerancesOfModelParameters) {
  // Takes the place of the analytics interface for this test. It keeps just the latest outer name,
  // enough to show that the tolerance requests left it empty and that the import filled it.
  struct Analytics : ZObStaticInterface<OZxQMTUtil> {
    bool IsEnabled() const override { return true; }
    void SendCustomData(std::string_view, std::string_view outer, const CustomData&) override { heardOf = outer; }
    std::string heardOf;
  } analytics;
  TestPart from, to;
  const auto height = from.AddBlock().height, same = to.AddBlock().height;
  ExpectRoundTrip(from, RVECModifyToleranceReq(height, u"1;2;3;0.5 mm;-0.25 mm;;"));
  // Unreadable deviation text gets past the constructor and is refused when the request runs,
  // whereas the 13 in the third field of the next record makes the constructor itself throw.
  ExpectRefused(from, RVECModifyToleranceReq(height, u"0;2;2;wide;;;"), kToleranceRefused);
  EXPECT_THROW(RVECModifyToleranceReq(height, u"0;2;13;;;;"), std::invalid_argument);
  EXPECT_EQ(analytics.heardOf, "");

  ExportOf(from);
  ExpectRoundTrip(to, ImportRequest((from.Folder() / "p.xml").u16string()));
  // The import changes a height that the second part already had. The expected 30.05 is 30 plus
  // the upper deviation of 0.5 mm, and the lower one of -0.25 mm comes back as -0.025.
  EXPECT_DOUBLE_EQ(same->GetValue(), 30.05);
  EXPECT_DOUBLE_EQ(same->GetMinTolerance(), -0.025);
  EXPECT_EQ(analytics.heardOf, "KQxParameters::ImportRequest");
}

TEST(ToleranceRequest, ReadsDeviationsInAUnitAndRefusesOneThatIsNoNumber) {
  TestPart part;
  const auto height = part.AddBlock().height;
  // With no parameter there is no unit to read the text in, so the request keeps the string and
  // reports 0 until a unit type and manager are supplied and the text is set again.
  RVECModifyToleranceReq unbound;
  unbound.SetUpperTolerance(u"0.5 mm");
  EXPECT_EQ(unbound.GetUpperTolerance(), 0);
  EXPECT_EQ(unbound.GetUpperToleranceStr(), u"0.5 mm");
  unbound.SetUnitComplex(height->GetUnitType());
  unbound.SetUnitManager(WNxUnitManager::LookupUnitManager(height));
  unbound.SetUpperTolerance(u"0.5 mm");
  EXPECT_DOUBLE_EQ(unbound.GetUpperTolerance(), 0.05);
  // The deviation is readable by now, but the request still has no parameter to put it on.
  ExpectRefused(part, unbound, kToleranceRefused);

  RVECModifyToleranceReq request(height);
  request.SetToleranceType(WNxReal::EToleranceDisplayType::kSymmetric);
  // Unreadable text yields 0, which looks like an ordinary deviation, so the refusal at run time
  // is what reports it. The same object runs once it is given readable text: the failure does not
  // stick.
  request.SetUpperTolerance(u"wide");
  EXPECT_EQ(request.GetUpperTolerance(), 0);
  ExpectRefused(part, request, kToleranceRefused);
  request.SetUpperTolerance(u"0.5 mm");
  ExpectRoundTrip(part, request);
  EXPECT_DOUBLE_EQ(height->GetMaxTolerance(), 0.05);
}

TEST(ParameterXml, ReportsWhatItCannotUse) {
  TestPart part;
  const auto file = part.Folder() / "p.xml";
  // The folder is missing in both calls, yet the first reports NoParameters: having something to
  // export is checked before the path.
  EXPECT_EQ(ExportToXML(part.Fragment(), u"no/p.xml", false), ExportToXMLStatus::NoParameters);
  AddUserParameter(part, {u"a", u"mm", u"1"});
  EXPECT_EQ(ExportToXML(part.Fragment(), u"no/p.xml", false), ExportToXMLStatus::FolderNotFound);

  ImportRequest import(file.u16string());
  // A missing file and a file with a foreign root element share one result code; IsFileMissing is
  // what marks the first case.
  ExpectRefused(part, import, kCannotReadParametersFrom);
  EXPECT_TRUE(import.IsFileMissing());
  ASSERT_OK(HBxFile::Write(file, "<Shopping/>"));
  ExpectRefused(part, import, kCannotReadParametersFrom);

  // Bad entries do not fail the whole import. The unit of b cannot be read and a is offered a mass
  // for a length, so both are reported, while t goes in despite its reordered elements and the
  // unknown one among them.
  ASSERT_OK(HBxFile::Write(file, R"(<ParamWithValueList><parameters>
    <ParamWithValue><name>b</name><typeCode>cubits</typeCode><value>1</value></ParamWithValue>
    <ParamWithValue><name>a</name><value>1 kg</value></ParamWithValue>
    <ParamWithValue><value>x</value><odd/><typeCode>1</typeCode><name>t</name><isKey>True</isKey></ParamWithValue>
    </parameters></ParamWithValueList>)"));
  ExpectRoundTrip(part, import);
  // The names are expected as a, b although the file lists b first, so their order is not that of
  // the file.
  EXPECT_THAT(import.GetNamesNotApplied(), ElementsAre(u"a", u"b"));
  EXPECT_FALSE(Find<WNxSimpleString>(part, u"t")->IsKeyParameter());
}

TEST(ExportFormat, AppliesToAllExportedParametersOfTheUnit) {
  TestPart part;
  const auto hidden = AddUserParameter(part, {u"a", u"mm", u"1"});
  const auto length = AddUserParameter(part, Exported({u"b", u"mm", u"25.4"}));
  const auto angle = AddUserParameter(part, Exported({u"c", u"deg", u"1"}));
  const auto flag = AddUserParameter<WNxBool>(part, Exported(With(Named(u"f"), &ParamData::SetBooleanValue, true)));
  const auto formatOf = [](const auto& parameter) {
    return parameter->template FindAttribute<WNxFormatExportParamAttribute>();
  };

  // The request is given a parameter that is not exported, and that one serves to pick the unit:
  // b, also a length, gets the format, while c in degrees and the unexported a itself do not.
  ExpectRoundTrip(part, FormatExportParamReq(hidden, {.generalPrecision = 1, .withUnit = true, .applyToAll = true}));
  EXPECT_EQ(formatOf(length)->GetFormat().settings.GetGeneralPrecision(), 1);
  // 25.4 mm is exactly one inch, and withUnit is what puts the unit into the text.
  EXPECT_THAT(part.Dump(), HasSubstr("\"1 in\""));
  EXPECT_FALSE(formatOf(hidden) || formatOf(angle));

  ExpectRoundTrip(part, KQxFormatExportBoolParamReq(flag));
  EXPECT_EQ(formatOf(flag)->GetType(), WNxFormatExportParamAttribute::FormatType::kOwnKind);
  ExpectRefused(part, FormatExportParamReq(), kInvalidInput);

  // A record whose parameter is no real is refused as it is read, before anything runs.
  const std::string transcript = part.Transcript();
  // Cuts out one record, from the request's name to the end of its line, so that it can be
  // replayed alone.
  const auto begin = transcript.find("FormatExportedParamRequest");
  std::string record = transcript.substr(begin, transcript.find('\n', begin) - begin);
  // Swaps ten characters for ten. Should the record no longer hold this reference, find returns
  // npos and replace throws, so a changed record format cannot pass unnoticed.
  record.replace(record.find("Value=@1.1"), 10, "Value=@4.1");
  const std::string dump = part.Dump();
  EXPECT_EQ(part.Replay(record), kArgumentUnreadable);
  EXPECT_EQ(part.Dump(), dump);
}

TEST(PasteParameter, PointsLaterRequestsAtTheNewParameter) {
  TestPart part;
  // The edit gets a null parameter and the format request none at all; the composite must give
  // both the parameter that its first request creates.
  const auto paste = [&](std::u16string equation) {
    const auto composite = MakeSmart<KQxPasteParamEqnCompositeReq>();
    composite->AddRequest(NewUserParameter(part, {u"a", u"mm", u"1"}));
    composite->AddRequest(new KQxEditParamEqnReq(ZObRef<WNxScalar>(), Equation(std::move(equation))));
    composite->AddRequest(new FormatExportParamReq);
    return composite;
  };
  // A mass cannot drive a length, so the edit fails after the creation. The next paste gets the
  // name a without a warning, which shows that nothing of this one stayed behind.
  ExpectRefused(part, *paste(u"1 kg"), kPasteParameterFailed);
  ExpectRoundTrip(part, *paste(u"5 cm"));
  EXPECT_DOUBLE_EQ(Find(part, u"a")->GetValue(), 5);
  EXPECT_TRUE(Find(part, u"a")->FindAttribute<WNxFormatExportParamAttribute>());
  ExpectRoundTrip(part, *paste(u"6 cm"), kPasteParameterWarned);

  // The creation warns, so the edit after it is the first to succeed; the format request still goes to the new one.
  KQxPasteParamEqnCompositeReq afterWarnings(KQxPasteParamEqnCompositeReq::EContinuation::kAfterWarnings);
  afterWarnings.AddRequest(NewUserParameter(part, {u"a", u"mm", u"1"}));
  // This edit names the old a and has to keep it as its target: a becomes 7 while the format lands
  // on the new a_2.
  afterWarnings.AddRequest(new KQxEditParamEqnReq(Find(part, u"a"), Equation(u"7 cm")));
  afterWarnings.AddRequest(new FormatExportParamReq);
  ASSERT_EQ(part.Run(afterWarnings), kPasteParameterWarned);
  EXPECT_TRUE(Find(part, u"a_2")->FindAttribute<WNxFormatExportParamAttribute>());
  EXPECT_DOUBLE_EQ(Find(part, u"a")->GetValue(), 7);
}

TEST(DerivedParameters, FollowTheirBaseUntilTheirFolderIsDeleted) {
  TestPart base, part;
  const std::u16string file = (base.Folder() / "Base.qpd").u16string();
  const auto derive = [&](WNxScalars chosen, bool selectedOnly) {
    return JTxDeriveParamsRequest({part.Component(), file, std::move(chosen), selectedOnly});
  };
  ASSERT_OK(base->SaveAs(file));
  // The base is saved but has no exported parameters yet, so there is nothing to derive. The line
  // after it tries to derive a part from its own file.
  ExpectRefused(part, derive({}, false), kCannotDeriveParameters);
  ExpectRefused(base, JTxDeriveParamsRequest({base.Component(), file, {}, true}), kCannotDeriveParameters);

  const auto a = AddUserParameter(base, Exported({u"a", u"cm", u"2"}));
  const auto b = AddUserParameter(base, Exported({u"b", u"cm", u"3"}));
  AddUserParameter(base, Exported({u"c", u"cm", u"4"}));
  // The three parameters were added after SaveAs with no further save here, and the listing must
  // still show them.
  JTxGetParametersRequest listing(file);
  ASSERT_OK(part.Run(listing));
  EXPECT_EQ(listing.GetParameters().size(), 3);

  ExpectRoundTrip(part, derive({}, false));
  // Deriving again with a narrower choice replaces the first result, so c, copied a moment ago,
  // has to disappear.
  auto fewer = derive({a, b}, true);
  ExpectRoundTrip(part, fewer);
  EXPECT_THAT(fewer.GetCopier()->GetParameters(), ElementsAre(Find(part, u"a"), Find(part, u"b")));
  EXPECT_FALSE(Find(part, u"c"));

  AddUserParameter(part, {u"twice", u"cm", u"a * 2"});
  // Reopening before the base changes tests that the link is stored with the part. Then a goes
  // from 2 to 5 cm, and twice reaches 10 after the update.
  part.Reopen();
  ASSERT_OK(base.Run(KQxEditParamEqnReq(a, Equation(u"5"))));
  part.Update();
  EXPECT_DOUBLE_EQ(Find(part, u"twice")->GetValue(), 10);

  const auto copier = JTxDeriveParamsRequest::GetDerivedParameterCopier(*part.Component(), base.Component());
  ExpectRoundTrip(part, KQxDeleteDerivedParamFolderReq(copier));
  // Nothing uses b, so it goes with the folder. The equation of twice still needs a, which
  // therefore stays as a plain user parameter without the copy flags.
  EXPECT_FALSE(copier || Find(part, u"b"));
  EXPECT_TRUE(Find(part, u"a")->IsUserParameter());
  EXPECT_FALSE(Find(part, u"a")->IsFlagOn(WNxDerivedParameterCopier::kCopyFlags));
}

TEST(RulesMigrator, MovesEntriesAndAttributesIntoParameters) {
  TestPart part;
  const auto real = AddUserParameter(part, {u"a", u"mm", u"1"});
  const auto describe = [&](NZxObject* object, const char16_t* name, std::map<std::u16string, YKxValue> values) {
    const auto set = YKxAttribMgr::Of(&part.Database())->AddProxy(NZxPathedObject(object))->AddAttributeSet(name);
    for (const auto& [key, value] : values) set->AddAttribute(key, value);
  };
  const auto tree = part->GetBrowserMgr()->AddArrangement(u"rulewiseTree{3bdd8d79-2179-4b11-8a5a-257b1c0263ac}");
  const auto entry = [&](const char16_t* name, ZObRef<QLxEntry> parent) {
    return ZObNew<QLxExternalEntry>(tree->Segment(), name, parent);
  };
  tree->SetRootEntry(entry(u"Rules", nullptr));
  const auto folder = entry(u"Parameters", tree->RootEntry()), text = entry(u"Finish", folder);
  describe(new QLxNZxObject(folder->BuildPaths().front()), u"QrlAttribs", {{u"QrlType", 2}});
  // The flags value 3 has its lowest bit set and the 2 given to the existing parameter below does
  // not; Finish is expected to become a key parameter and the other is not.
  describe(new QLxNZxObject(text->BuildPaths().front()), u"QrlAttribs",
           {{u"QrlType", 3}, {u"QrlSubType", 1001}, {u"QrlStringValue", u"Matt"}, {u"QrlParamFlags", 3}});
  describe(new QLxNZxObject(text->BuildPaths().front()), u"QrlValueList", {{u"1", u"Gloss"}});
  describe(new WNxNZxObject(real), u"QrlAttribs", {{u"QrlParamFlags", 2}});
  // List entries may be numbers or texts. The number is expected back as text with all its nine
  // digits, while the Gloss of the text parameter gains quotes.
  describe(new WNxNZxObject(real), u"QrlValueList", {{u"1", 1.23456789}, {u"2", u"2 mm"}});

  ZObRestoreContext restore;
  restore.Queue(u"KQxRulewiseParameterMigrator", part.Component());
  ASSERT_OK(restore.RunMigrators());
  const auto finish = Find<WNxSimpleString>(part, u"Finish");
  EXPECT_EQ(finish->GetValue(), u"Matt");
  EXPECT_TRUE(finish->IsKeyParameter() && !real->IsKeyParameter());
  EXPECT_THAT(finish->GetValueList(), ElementsAre(u"\"Gloss\""));
  EXPECT_THAT(real->GetValueList(), ElementsAre(u"1.23456789", u"2 mm"));
  // The migration uses up its input: the tree is gone, and no attribute set with a Qrl name
  // remains in the dump.
  EXPECT_FALSE(tree);
  EXPECT_THAT(part.Dump(), testing::Not(HasSubstr("Qrl")));
}

}  // namespace
