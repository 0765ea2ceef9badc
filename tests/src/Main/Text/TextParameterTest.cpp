/*
 * Checks text fields: how they are loaded from older revisions, cloned, and given values from
 * parts, assemblies and drawings. A field's category decides where its value is looked up and what
 * its definition ID and primary string mean. Old data is produced by a hand-written stream writer,
 * and sheet values come from a stub drawing service with fixed answers. Most value tests build a
 * small document, make fields in it and compare the strings they return.
 */
#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObStream.h"
#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Foundation/Properties/NZxPropertyUtil.h"
#include "host/Framework/QHxUtil.h"
#include "src/Main/Properties/KQxDTUtil.h"
#include "tests/Support/TestAssembly.h"
#include "tests/src/Main/Text/TextPart.h"

using testing::HasSubstr;

namespace {

// Returns the first field in the part, so it is meant for parts that hold one. It must be called
// again after reopening, when the earlier objects are gone.
ZObRef<KQxTextParameter> OnlyField(const TextPart& part) { return part.Fragment()->GetNodes<KQxTextParameter>().at(0); }

/// An external field with the primary string "P" and the value "{C}", as an older release wrote it.
void WriteOldField(ZObStream& stream, uint32_t revision) {
  int32_t category = kExternal, defId = 3, uniqueId = 4, linkFlag = 0, transparencyMode = 2;
  uint32_t color = 0xFF;
  std::u16string set = u"S", primary = u"P", cached = u"{C}";
  std::array<OgmPoint3d, 3> points{};
  // From revision 6 the set name is stored and the IDs are interleaved with the strings. Earlier
  // ones hold just two strings after the IDs.
  revision >= 6 ? stream.Values(category, set, defId, primary, uniqueId, cached)
                : stream.Values(category, defId, uniqueId, primary, cached);
  stream.Values(points, linkFlag);
  // These blocks add up: revision 2 writes all three, revision 1 the first two and revision 0 just
  // the first. The reader must step over them to find what follows.
  if (revision <= 2) stream.Write(std::pair<std::array<int32_t, 3>, std::array<bool, 3>>());
  if (revision == 1 || revision == 2) stream.Write(0.0);
  if (revision == 2) stream.Write(std::pair(std::pair(0, ZObRefBase()), std::pair(0, std::array<float, 4>())));
  if (revision >= 8) stream.Values(color, transparencyMode);
  if (revision >= 9) stream.Write(std::vector<uint32_t>{8, 9});
}

class Drawing : public ZPxSceneDoc {
 public:
  OZxDocument::EType GetDocumentType() const override { return OZxDocument::kDrawing; }
};
// The template is made during static initialisation, so the document type named "Sheets" can be
// created by the time a test runs.
const auto drawingTemplate = ZPxDocTemplate::For<Drawing>(u"Sheets", u".sheets");

// Answers for the drawing service with fixed values. Some are awkward on purpose: the sheet number
// is negative, and the sheet name holds a backslash and a two-character line break. It also
// records the categories of the fields it is told about.
struct Sheets : ZObStaticInterface<OZxDrawUtil> {
  void OnPropertyFieldAdded(ZPxSceneDoc*, ECategory category) override { added.push_back(category); }
  size_t GetSheetCount(ZPxSceneDoc*) const override { return 3; }
  Sheet GetCurrentSheet(ZPxSceneDoc*) const override { return nullptr; }
  int32_t GetSheetNumber(ZPxSceneDoc*, const Sheet&) const override { return -1; }
  int32_t GetSheetSizeCode(ZPxSceneDoc*, const Sheet&) const override { return sizeCode; }
  std::u16string GetSheetName(ZPxSceneDoc*, const Sheet&) const override { return u"C:\\one\r\ntwo"; }
  std::u16string GetSheetRevision(ZPxSceneDoc*, const Sheet&) const override { return u"B"; }
  std::u16string GetInitialViewScale(const Sheet&) const override { return u"1:2"; }
  std::u16string GetExternalValue(ZPxSceneDoc*, const PJDxRepPath&, std::u16string_view set,
                                  std::u16string_view name) const override {
    return HBxFormat(u"{}.{}", set, name);
  }
  ZObRef<XLxLocalBOM> GetLocalBOM(ZPxSceneDoc*, const ZObRef<PJDxRep>&) const override { return nullptr; }
  WNxOccurrence GetBodyOccurrence(const ZObRef<WNxBody>&) const override { return {}; }
  void SetUpUnderlayNode(KQxPlwnEntityNode&) override {}

  std::vector<ECategory> added;
  int32_t sizeCode = 11;
};

}  // namespace

TEST(TextParameter, OlderRevisionsAreBroughtUpToDate) {
  // For an external field, the two strings of revisions 0 to 4 become the set name and the primary
  // string, and revision 5 holds them in reverse order. Revisions 6 and 7 get the braces in the
  // cached value escaped, while later ones keep them. The stored transparency mode, 2, is read
  // from revision 8 on, and the path from revision 9.
  const struct {
    std::vector<uint32_t> revisions;
    std::u16string set, primary, cached;
    int32_t transparencyMode;
    bool hasPath = false;
  } cases[] = {
      {{0, 1, 2, 3, 4}, u"P", u"{C}", u"", 0}, {{5}, u"{C}", u"P", u"", 0},  {{6}, u"S", u"P", u"\\{C\\}", 0},
      {{7}, u"S", u"P", u"\\{C\\}", 1},        {{8}, u"S", u"P", u"{C}", 2}, {{9}, u"S", u"P", u"{C}", 2, true}};
  for (const auto& expected : cases) {
    for (const uint32_t revision : expected.revisions) {
      SCOPED_TRACE(revision);
      TextPart part;
      // The flag is set although the field has no path, so loading must clear it for every
      // revision that stores none.
      part.Field(kStatic, 0)->SetFlag(KQxTextParameter::kOverridesPathFlag);
      const auto old = ZObOldRevision::Of<KQxTextParameter>(
          revision, [&](const auto&, ZObStream& stream) { WriteOldField(stream, revision); });
      part.Reopen();
      const auto field = OnlyField(part);
      EXPECT_EQ(field->GetPropSetName(), expected.set);
      EXPECT_EQ(field->GetPrimString(), expected.primary);
      EXPECT_EQ(field->GetCachedValString(), expected.cached);
      EXPECT_EQ(field->GetTransparencyMode(), expected.transparencyMode);
      EXPECT_EQ(field->HasPathOverride(), expected.hasPath);
      EXPECT_EQ(field->GetPathOverride().size(), expected.hasPath ? 2u : 0u);
      EXPECT_EQ(std::pair(field->GetDefinitionID(), field->GetUniqueID()), std::pair(3, 4));
    }
  }
}

TEST(TextParameter, APathLongerThanTheFileIsRefused) {
  TextPart part;
  part.Field(kStatic, 0);
  const auto old = ZObOldRevision::Of<KQxTextParameter>(9, [](const auto&, ZObStream& stream) {
    // Passing 8 writes everything but the path, so that the malformed path data can be added by
    // hand below while the field is still marked as revision 9.
    WriteOldField(stream, 8);
    stream.Write(std::array<uint32_t, 4>{0x30000002, 0x7FFFFFFF, 0x7FFFFFFF, 0x10000001});
  });
  ASSERT_OK(part->SaveCopyAs(part.Folder() / "damaged.qpd"));
  ZPxSceneDoc* opened = nullptr;
  // Opening must report failure instead of trusting the stored length.
  EXPECT_TRUE(QHxUtil::GetDocManager().OpenDocument(part.Folder() / "damaged.qpd", opened).Failed());
}

TEST(TextParameter, OnlyACellSavesItsCell) {
  for (const ECategory category : {kLocalBOM, kModelConfiguration}) {
    TextPart part;
    // Both categories are given the same cell, but after saving and reopening only the local BOM
    // field still has its member and its loaded BOM reference.
    part.Field(category, 0)->SetLBOMInfo({part.Body(), u"row", u"set", u"5", u"member"});
    part.Reopen();
    EXPECT_EQ(OnlyField(part)->GetLBOMInfo().memberId, category == kLocalBOM ? u"member" : u"");
    EXPECT_EQ(OnlyField(part)->GetLBOMInfo().localBom.IsLoaded(), category == kLocalBOM);
  }
}

TEST(TextParameter, ACloneInAnotherDocumentLosesItsCell) {
  TextPart part, other;
  const auto field = part.Field(kLocalBOM, 1000);
  field->SetLBOMInfo({.rowCookie = u"row"});
  EXPECT_EQ(ZObClone(field, part.Segment())->GetLBOMInfo().rowCookie, u"row");
  // The cell refers to objects of its own document, so a clone made elsewhere drops both the cell
  // and the definition ID, while a clone in the same document keeps the row.
  const auto clone = ZObClone(field, other.Segment());
  EXPECT_EQ(clone->GetLBOMInfo().rowCookie, u"");
  EXPECT_EQ(clone->GetDefinitionID(), 0);
}

TEST(TextParameter, APictureKeepsItsItemNumberOnlyWithinItsDocument) {
  TextPart part, other;
  const auto picture = part.Field(kGraphicImage, 1000);
  EXPECT_EQ(ZObClone(picture, part.Segment())->GetDefinitionID(), 1000);
  // An item number has meaning only in the document that holds the item, so it is reset to 0 in
  // another one.
  EXPECT_EQ(ZObClone(picture, other.Segment())->GetDefinitionID(), 0);
}

TEST(TextParameter, DumpsItsCategoryByName) {
  TextPart part;
  part.Field(static_cast<ECategory>(1003), 0);
  EXPECT_THAT(part.Dump(), testing::ContainsRegex("ModelBased.*Category.*\"Drawing\""));
}

TEST(TextParameter, ShowsThePropertiesAndMeasuresOfAModel) {
  TextPart part;
  part.AddBlock();
  KQxDTUtil::SetStringValueS(part, kDTCustom, u"Finish", u"{Matt}");
  KQxDTUtil::SetValueString(part, kDTGeneral, 5, u"P-100");
  // The raw 2.5 stored here is what the sheet metal field below shows as 25 mm, after conversion
  // to the document's units.
  part->GetNZxPropertyManager()->PropertySet(ZObPropertyMgr::DesignTrackingPropertiesFMTID)->Put(63, 2.5);

  // Braces in property values come back escaped, so that they are not read as formatting. A
  // missing property gives an empty string, not the stale cached one. The precision code needs its
  // semicolon: \P1; gives 6.0 kg, but \P1 is ignored and the usual three decimals appear. View and
  // sheet fields are empty in a part.
  const std::pair<ZObRef<KQxTextParameter>, std::u16string> cases[] = {
      {part.Field(kDTCustom, 0, u"Finish"), u"\\{Matt\\}"},
      {part.Field(kModelCustom, 0, u"Finish"), u"\\{Matt\\}"},
      {part.Field(kDTCustom, 0, u"Absent", u"stale"), u""},
      {part.Field(kDTGeneral, 5), u"P-100"},
      {part.Field(kModelGeneral, 5), u"P-100"},
      {part.Field(kMassProperty, 4, u"\\P1;"), u"6.0 kg"},
      {part.Field(kMassProperty, 4, u"\\P1"), u"6.000 kg"},
      {part.Field(kMassProperty, 5, u"\\P0;"), u"220000 mm^2"},
      {part.Field(kSheetMetal, 37, u"\\P0;"), u"25 mm"},
      {part.Field(kSheetMetal, 38), u"N/A"},
      {part.Field(kStatic, 0, u"", u"fixed"), u"fixed"},
      {part.Field(kView, 1), u""},
      {part.Field(kSheet, 0), u""}};
  for (const auto& [field, value] : cases) EXPECT_EQ(field->GetValString(part, {part->GetPJDxRep(), {}}), value);

  TextPart empty;
  const auto mass = empty.Field(kMassProperty, 4, u"", u"last");
  // A part without a body has no mass and gives N/A. Without any document there is nothing to ask,
  // so the cached value is returned.
  EXPECT_EQ(mass->GetValString(empty, {empty->GetPJDxRep(), {}}), u"N/A");
  EXPECT_EQ(mass->GetValString(nullptr), u"last");
}

TEST(TextParameter, APathOverrideHoldsOnlyAtOrBelowItsOccurrence) {
  TextPart part;
  part.AddBlock();
  TestAssembly assembly;
  const uint32_t first = assembly.Place(part)->GetId(), second = assembly.Place(part)->GetId();
  const auto rep = assembly->GetPJDxRep();
  const auto mass = part.Field(kMassProperty, 4, u"\\P0;");
  // Two occurrences of a 6 kg part make 12 kg. With the path set to the first occurrence, the
  // field gives 6 kg there and nothing at the second.
  EXPECT_EQ(mass->GetValString(assembly, {rep, {}}), u"12 kg");
  mass->SetPathOverride({first});
  EXPECT_EQ(mass->GetValString(assembly, {rep, {first}}), u"6 kg");
  EXPECT_EQ(mass->GetValString(assembly, {rep, {second}}), u"");

  ECategory category = kModelGeneral;
  int32_t material = 20;
  // Both arguments are changed in place: model property 20 is mapped to the design tracking
  // property 57.
  KQxTextParameter::HandlePropertyMapping(rep, category, material);
  EXPECT_EQ(std::pair(category, material), std::pair(kDTGeneral, 57));
}

TEST(TextParameter, AsksTheDrawingServiceAboutSheets) {
  // The service is declared before the drawing, so it is still there when the document is
  // destroyed.
  Sheets sheets;
  TestDocument drawing(u"Sheets");
  const auto valueOf = [&](ECategory category, int32_t defId) {
    return ZObNew<KQxTextParameter>(drawing.Segment(), nullptr, category, u"Set", defId, u"Name", u"")
        ->GetValString(drawing);
  };
  EXPECT_EQ(valueOf(kDrawing, 0), u"3");
  // The stub's sheet number of -1 is shown as a single space, not as a number.
  EXPECT_EQ(valueOf(kSheet, 0), u" ");
  EXPECT_EQ(valueOf(kSheet, 1), u"A4");
  // The backslash is doubled so that it is not taken for a code, and the line break is reduced to
  // a single newline.
  EXPECT_EQ(valueOf(kSheet, 2), u"C:\\\\one\ntwo");
  EXPECT_EQ(valueOf(kExternal, 0), u"Set.Name");
  sheets.sizeCode = 19;
  EXPECT_EQ(valueOf(kSheet, 1), u"");
  // Drawing and sheet fields were made too, but the service is told of the external one alone.
  EXPECT_THAT(sheets.added, testing::ElementsAre(kExternal));
}

TEST(TextParameter, PlaceholdersAndIdentity) {
  TextPart part;
  // A model property is looked up under the design tracking category to find its name, and its
  // primary string is ignored. External fields show theirs in angle brackets, and prompted ones
  // show it bare.
  EXPECT_EQ(part.Field(kModelGeneral, 5, u"x")->GetLocalizedPlaceholderStr(true),
            u"<" + KQxDTUtil::GetResID(5, kDTGeneral).Text() + u">");
  EXPECT_EQ(part.Field(kExternal, 0, u"x")->GetLocalizedPlaceholderStr(true), u"<x>");
  EXPECT_EQ(part.Field(kPrompted, 0, u"x")->GetLocalizedPlaceholderStr(true), u"x");

  const auto overriding = part.Field(kDTGeneral, 5);
  overriding->SetPathOverride({1});
  // External fields are compared by name regardless of case, so IDs 1 and 2 do not matter. General
  // properties are compared by ID, so the names do not matter, but a path override on one side
  // makes them differ. Static fields are not the same property even when their contents agree.
  EXPECT_TRUE(part.Field(kExternal, 1, u"name")->IsSameProperty(*part.Field(kExternal, 2, u"NAME")));
  EXPECT_TRUE(part.Field(kDTGeneral, 5, u"a")->IsSameProperty(*part.Field(kDTGeneral, 5, u"b")));
  EXPECT_FALSE(part.Field(kDTGeneral, 5)->IsSameProperty(*overriding));
  EXPECT_FALSE(part.Field(kStatic, 5)->IsSameProperty(*part.Field(kStatic, 5)));
}
