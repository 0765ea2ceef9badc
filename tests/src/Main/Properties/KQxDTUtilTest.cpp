/*
 * Checks how document properties are read, written, listed and copied: standard ones by number and
 * custom ones by name, from an open document, its property manager or a closed file. The fixture
 * makes a part, and the tests write through one route and often read through another, so that the
 * two must agree. The last tests go through a service interface, which reads model lists and
 * embedded XML and decides from properties and file location whether a document is library
 * content.
 */
#include <gmock/gmock.h>

#include "host/Drawing/Tables/XLxTableStyleColumn.h"
#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Foundation/Properties/NZxPropertyUtil.h"
#include "host/Framework/OZxPropertyUtil.h"
#include "host/Utility/HBxPref_Reg.h"
#include "src/Main/Properties/KQxDTUtil.h"
#include "src/Main/Properties/KQxPropertyMessages.h"
#include "tests/Support/TestPart.h"

namespace {

using namespace KQxDTUtil;
using namespace ZObPropertyMgr;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;

constexpr int32_t kAuthorPid = 3, kThumbnailPid = 14, kCostPid = 36, kDesignStatePid = 40;

struct DocumentProperties : testing::Test {
  // Members are initialised in the order of their declaration. The part has to stay first, because
  // doc, manager and file are derived from it.
  TestPart part{u"Bracket"};
  ZPxSceneDoc* doc = part;
  ZObRef<NZxPropertyManager> manager = doc->GetNZxPropertyManager();
  const std::filesystem::path file = part.Folder() / "Copy.qpd";
  OZxPropertyUtil& service = *GetStaticInterface<OZxPropertyUtil>();
};

TEST_F(DocumentProperties, EveryOfferedPropertyExistsUnderItsName) {
  for (const auto usage : {EDTUsage::kOther, EDTUsage::kText, EDTUsage::kTables, EDTUsage::kModelText}) {
    for (const int32_t pid : GetGenPropIDs(usage)) {
      EXPECT_TRUE(HasProperty(doc, kDTDrawing, pid)) << pid;
      // A round trip: the number leads to a resource, the resource to a display text, and that
      // text must lead back to the same number, so no two offered properties may share a text.
      EXPECT_EQ(GetPropIDFromDisplayName(GetResID(pid, kDTGeneral).Text()), pid);
    }
  }
  EXPECT_EQ(GetResID(38, kSheetMetal).value, 0x604B3069u);
  // A resource value of 0 means that there is none for this number and document type, just as
  // kNoPid means that a name has no number.
  EXPECT_EQ(GetResID(5, kSheet).value, 0u);
  EXPECT_EQ(GetPropID(kPropViewScale), kNoPid);
}

TEST_F(DocumentProperties, DefaultColumnsNameTheirProperties) {
  const Columns partsList = GetDefaultPartlistProperties(false), revisions = GetDefaultRevTableProperties();
  ASSERT_EQ(partsList.size(), 43u);
  ASSERT_EQ(revisions.size(), 34u);
  // The cast to a reference throws if column 27 is of another kind. The column stores its property
  // number as text, which is why 40 is compared as a string.
  const auto& designState = dynamic_cast<XLxTableStylePartsListColumn&>(*partsList[27]).GetPropertyID();
  EXPECT_EQ(designState.GetPropertyID(), u"40");
  EXPECT_EQ(GetDefaultPartlistPropertyName(&designState), u"Design State");
  EXPECT_FALSE(GetDefaultRevTablePropertyName(&designState));
  EXPECT_NE(partsList[0]->GetHeadingFromDataSource(), revisions[0]->GetHeadingFromDataSource());
}

TEST_F(DocumentProperties, CustomPropertiesAreTyped) {
  // A custom name is refused under the general type, so Batch does not come into being until the
  // next line.
  EXPECT_EQ(SetStringValueS(doc, kDTGeneral, u"Batch", u"x"), Status::kFailed);
  EXPECT_EQ(SetDoubleValueS(doc, kDTCustom, u"Batch", 2.5), Status::kOk);
  // A fractional value is not truncated: 2.5 read as an integer gives 0, not 2.
  EXPECT_EQ(GetIntValueS(doc, u"Batch"), 0);
  // The text 3 can still be read as a double, while a word that is no number leaves the property
  // typed as text.
  SetStringValueS(doc, kDTCustom, u"Batch", u"3");
  EXPECT_EQ(GetDoubleValueS(manager, u"Batch"), 3);
  SetStringValueS(doc, kDTCustom, u"Batch", u"third");
  EXPECT_EQ(GetValueTypeS(part->GetPJDxRep().Get(), kDTCustom, u"Batch"), ValueType::kText);

  const LocalTime noon = std::chrono::local_days(std::chrono::year(2024) / 7 / 1) + std::chrono::hours(12);
  SetDateValueS(doc, kDTCustom, u"Due", noon);
  EXPECT_EQ(GetDateValueS(doc, u"Due"), noon);
  // Clearing the date empties the value but keeps the property, which is why Due is still listed
  // at the end after Batch has been deleted.
  SetDateValueS(doc, kDTCustom, u"Due", std::nullopt);
  EXPECT_FALSE(GetDateValueS(doc, u"Due"));

  EXPECT_EQ(DeleteValueS(doc, u"Batch"), Status::kOk);
  EXPECT_THAT(*GetCustPropIDs(doc), ElementsAre(u"Due"));
}

TEST_F(DocumentProperties, StandardPropertiesGoByTheirNumbers) {
  // The revision is taken before the writes, since a change is detected by comparing this
  // remembered value with the current one.
  const HBxGUID revision = GetCategoryRevID(doc, kDTGeneral);
  EXPECT_FALSE(HasPropSetUpdated(doc, revision));
  // Two kinds of refusal: a cost must be a number, and the file name follows from where the
  // document is saved.
  EXPECT_EQ(SetValueString(doc, kDTGeneral, kCostPid, u"dear"), Status::kFailed);
  EXPECT_EQ(SetValueString(doc, kDTGeneral, kFileNamePid, u"Other"), Status::kFailed);
  EXPECT_EQ(SetValueString(doc, kDTGeneral, kDesignStatePid, u"Released"), Status::kOk);
  EXPECT_EQ(GetValueString(doc, kPropDesignState), u"Released");
  // The design state is stored as an integer although it is written and read as the text Released.
  EXPECT_EQ(GetValueType(doc, kDTGeneral, kDesignStatePid), ValueType::kInteger);
  EXPECT_TRUE(HasPropSetUpdated(doc, revision));

  EXPECT_FALSE(GetClipDataValue(doc, kThumbnailPid));
  // The raw property set keeps the picture under number 17, while the call above asks by 14 and
  // the one below by name.
  manager->PropertySet(SummaryInformationFMTID)->Put(17, NZxClipData{8, "picture"});
  EXPECT_EQ(GetClipDataValue(doc, kPropThumbnail)->bytes, "picture");

  manager->Remove(manager->PropertySet(DesignTrackingPropertiesFMTID));
  // With the set gone, its revision is the not-found value, so comparing against that value
  // reports no change.
  EXPECT_FALSE(HasPropSetUpdated(doc, DT_GUID_NOT_FOUND()));
}

TEST_F(DocumentProperties, TheFileHasANameAndAVersion) {
  ASSERT_OK(doc->SaveAs(part.Folder() / "Bracket.qpd"));
  ASSERT_OK(doc->SaveCopyAs(file));
  EXPECT_EQ(GetValueString(doc, kDTGeneral, kFileNamePid), u"Bracket.qpd");
  // The open document was saved once and stays at V1; writing the copy counts one further in the
  // copy, which therefore says V2.
  EXPECT_EQ(GetValueString(doc, kDTGeneral, kVersionPid), u"V1");
  EXPECT_EQ(GetValueString(file, kDTGeneral, kVersionPid), u"V2");
  // A property manager on its own knows no file, so the path comes back as empty text, not as a
  // failure.
  EXPECT_EQ(GetValueString(manager, kDTGeneral, kFullPathPid), u"");
}

TEST_F(DocumentProperties, OnlyPresentableForeignSetsAreListed) {
  for (const auto* name :
       {u"Paint", u"_Private", u"{32853F0F-3444-11D1-9E93-0060B03C1CA6} old", u"{draft}", u"Paint"}) {
    // The sets get distinct random identifiers, so the second Paint is a set of its own and is
    // left out for its name. Names with a leading underscore or a leading GUID are dropped as
    // well; {draft} has a brace but no GUID and stays.
    manager->AddPropertySet(HBxGUID::Random(), name)->CreateCustomProperty(u"Coats", 2);
  }
  std::vector<NamedSet> sets;
  GetExternalPropIDs(doc, sets);
  EXPECT_THAT(sets, ElementsAre(Field(&NamedSet::name, u"Paint"), Field(&NamedSet::name, u"{draft}")));
  EXPECT_EQ(GetExternalValueStringS(doc, u"Paint", u"Coats"), u"2");
}

TEST_F(DocumentProperties, AreCopiedFromAClosedFileWithoutHidingAFailure) {
  // Both values are written before the copy is saved, because the copying below reads them from
  // the closed file.
  SetIntValueS(doc, kDTCustom, u"Batch", 7);
  SetValueString(doc, kDTGeneral, kAuthorPid, u"Ada");
  ASSERT_OK(doc->SaveCopyAs(file));

  const TestPart target;
  EXPECT_EQ(CopyCustomProperties(target, file, {}), Status::kInvalidArgument);
  // A name that the source lacks is passed over without an error, whereas an empty list of names
  // is refused.
  EXPECT_EQ(CopyCustomProperties(target, file, {u"Batch", u"Missing"}), Status::kOk);
  EXPECT_EQ(GetIntValueS(target.Doc(), u"Batch"), 7);

  // Without this set the target cannot take the cost. The cost comes first in the list, so finding
  // the author copied shows that a failure is reported at the end but does not stop the rest.
  target->GetNZxPropertyManager()->Remove(target->GetNZxPropertyManager()->PropertySet(DesignTrackingPropertiesFMTID));
  EXPECT_EQ(CopyGenProperties(target, file, {kCostPid, kAuthorPid}), Status::kFailed);
  EXPECT_EQ(GetValueString(target.Doc(), kDTGeneral, kAuthorPid), u"Ada");
}

TEST_F(DocumentProperties, TheItemsOfAListEndInSemicolons) {
  // A semicolon ends an item. In a;b;c the unfinished c is dropped, a;;c; keeps the empty item in
  // the middle, and a lone semicolon gives an empty list, not one empty item.
  const std::pair<const char16_t*, std::vector<std::u16string>> cases[] = {
      {u"a;b;c", {u"a", u"b"}}, {u"a;;c;", {u"a", u"", u"c"}}, {u"abc", {}}, {u";", {}}};
  // The file has not been saved yet, so there is no list at all, which is distinct from the empty
  // lists in the cases.
  EXPECT_FALSE(service.ReadModelList(file));
  for (const auto& [text, items] : cases) {
    manager->AddPropertySet(PrivateModelInformationFMTID, u"_Private")->Put(NZxPropertyId::kModelList, text);
    ASSERT_OK(doc->SaveCopyAs(file));
    EXPECT_EQ(service.ReadModelList(file), items) << ToUtf8(text);
  }
  EXPECT_FALSE(service.HasContentPartProperties(file));
}

TEST_F(DocumentProperties, ALibraryMemberLiesWhereItsPropertiesSay) {
  const PJDxRep* const rep = doc->GetPJDxRep().Get();
  EXPECT_EQ(service.GetContentPartStatus(rep, {}), EPJDxContentPartStatus::kNotContent);

  HBxPref_Reg().Write(OZxPropertyUtil::kLibraryFolderPreference, part.Folder().Path().u16string());
  // The preference outlives the document, so it is erased on leaving the scope, also when an
  // assertion returns early.
  const HBxScopeExit forget([] { HBxPref_Reg().Erase(OZxPropertyUtil::kLibraryFolderPreference); });
  manager->PropertySet(DesignTrackingPropertiesFMTID)->Put(NZxPropertyId::kLibraryCategory, u"EN");
  const auto library = manager->AddPropertySet(ContentLibraryPropertiesFMTID, u"_Library");
  library->Put(19, u"Bolts");
  library->Put(21, u"M6");
  // The properties describe the place EN/Bolts/M6 in the library, but the document has not been
  // saved there, and properties alone do not make it a member.
  EXPECT_FALSE(service.IsLibraryMember(rep, {}));

  std::filesystem::create_directories(part.Folder() / "en/bolts");
  // The folders and the file are in lower case while the properties say EN, Bolts and M6, so the
  // comparison has to ignore case.
  ASSERT_OK(doc->SaveAs(part.Folder() / "en/bolts/m6.qpd"));
  EXPECT_FALSE(service.IsLibraryAssembly(rep, {}));
  EXPECT_TRUE(service.IsStandardContent(rep, {}));
  manager->Remove(library);
  EXPECT_TRUE(service.IsStandardContent(rep, {}));
}

TEST_F(DocumentProperties, TheEmbeddedXmlIsRemovedOnlyOnceItIsRead) {
  const auto set = manager->AddPropertySet("B02C3DB3-A121-49AA-B5FC-D6E66A28E359", u"_Scopes");
  const auto xml = set->CreateCustomProperty(u"_EmbeddedMSXML", u"<Scopes SchemaVersion='2'/>");
  OZxPropertyUtil::ScopeValues values;
  // Schema version 2 is not one that is read, so the call fails although the text is well formed.
  EXPECT_FALSE(service.ReadScopeValues(manager, values, true));

  // The closing tags of GlobalScope and Scopes are held back. Reading breaks off after a complete
  // entry, and the set must survive that even though its removal is requested.
  const std::u16string start =
      u"<Scopes SchemaVersion='1.0'><GlobalScope><S ID='a'><P PropID='Author' Value='Ada'/><P/></S>";
  xml->SetRawData(start);
  service.ReadScopeValues(manager, values, true);
  ASSERT_TRUE(set);

  xml->SetRawData(start + u"</GlobalScope></Scopes>");
  // Now the text is complete. The P element without attributes adds nothing, so scope a holds a
  // single pair, and the set goes.
  EXPECT_TRUE(service.ReadScopeValues(manager, values, true));
  EXPECT_THAT(values, ElementsAre(Pair(u"a", ElementsAre(Pair(u"Author", u"Ada")))));
  EXPECT_FALSE(set);

  SetValueString(doc, kDTGeneral, kAuthorPid, u"Ada");
  // Clearing empties the document properties that the values name, here Author.
  service.ClearScopeValues(values, manager);
  EXPECT_THAT(GetValueString(doc, kDTGeneral, kAuthorPid), IsEmpty());
}

}  // namespace
