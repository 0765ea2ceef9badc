// What the library registers when it loads: requests by their transcript names, stored and transient classes, the
// migrators of old files, and the generators that turn stored targets back into selections.

#include <gmock/gmock.h>

#include "host/Database/ZObMetaType.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Foundation/OZxDocument.h"
#include "host/Foundation/Selection/HBxSelection.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"

namespace {

const ZObMetaType* TypeNamed(std::string_view name) {
  for (const ZObMetaType* const type : ZObMetaType::All()) {
    if (type->GetName() == name) return type;
  }
  return nullptr;
}

// TODO(KQxRenameWeldFeatureSymRequest): "RenameWeldFeatureSymbol", once weld feature symbols are built.
// TODO(KQxResolveFileRequest): "ResolveFile", once a representation can tell its unresolved files.
// TODO(KQxSetElaborateOnSaveRequest): "SetElaborateOnSave", once member tables are built.
TEST(StartupRegistrations, NameTheRequestsOfTheCoreAndTheDesignViews) {
  for (const std::u16string_view name :
       {u"ChangeOleLinkSource", u"AutoSave Current DesignViewCamera", u"Restore DesignViewCamera",
        u"Save Current DesignViewCamera", u"Save DesignViewCamera Config", u"Show/Hide",
        u"Toggle sketch dimension visibility", u"RenameDesignView", u"Build Data Model for Feature Preview",
        u"Generate Feature Preview", u"Full Update Component", u"Create Moment", u"Partial Update Component",
        u"Disable user actions request", u"Enable all user actions request"}) {
    EXPECT_TRUE(QHxUtil::GetTranscriptMgr().CreateRequest(name)) << ToUtf8(name);
  }
}

// TODO(KQx3daScaleModifier): "KQx3daScaleModifier" under "ZPxDesignViewModifier", revision 1,
// 551FB1BF-4F3E-2924-F441-C7AA4FD3BC3A, once 3-D annotations are built.
TEST(StartupRegistrations, KeepTheStoredClassesUnderTheirBasesRevisionsAndIdentifiers) {
  struct Row {
    std::string_view name, base;
    uint32_t revision;
    HBxGUID guid;
  };
  // The identifiers as their text reads, which puts the first eight bytes as stored in the order of their words.
  const Row rows[] = {
      {"KQxRevisionManager", "ZObIDed", 4, "2760D8EE-46D0-B6BC-DAB9-8EA7517C7F3B"},
      {"KQxVirtualComponent", "ZObIDed", 0, "FC1A2F4B-483C-ADCC-AFDF-D1BE153F8181"},
      {"KQxTextParameter", "WNxState", 10, "7B7CE84E-11D1-C380-6000-1E8A806BCEB0"},
      {"ZJxDVOccBackgroundModifier", "KQxDesignViewOccModifier", 0, "47C98A81-11D2-CC14-A000-3CA976D456C9"},
      {"ZJxDVOccTransparentModifier", "KQxDesignViewOccModifier", 0, "F2E6BC0B-4771-4BEA-CABE-9DB56C1F70F5"},
      {"KQxDVBodiesColorModifier", "KQxDVNodeColorModifier", 0, "E0BA96A9-49E0-A1F0-D924-B6B1F510A60C"},
      {"KQxDVBodiesVisibilityModifier", "KQxDVNodeVisibilityModifier", 0, "77A0F7E6-4BA5-3D6A-D7A3-1A8136D431F2"},
      {"KQxDVNodeColorModifier", "KQxDVOccColorModifier", 0, "301D4138-481C-C393-DA19-81B2541A6A8E"},
      {"KQxDVNodeVisibilityModifier", "KQxDVOccVisibilityModifier", 1, "D9980532-4F68-F4F7-1ECA-DDB3FBC73DB2"},
      {"KQxDVOccColorModifier", "KQxDesignViewOccModifier", 4, "9B043321-11D2-A987-A000-2EA976D456C9"},
      {"KQxDVOccVisibilityModifier", "KQxDesignViewOccModifier", 0, "71C22321-11D2-A987-A000-2EA976D456C9"},
      {"KQxDVViewSectionModifier", "ZPxDesignViewModifier", 1, "E3684E1C-11D4-205A-6000-6490F31DFBB0"},
      {"KQxDesignViewBrowserStateModifier", "ZPxDesignViewModifier", 1, "EBA31E2E-11D2-E83A-6000-F09AF1BC87B0"},
      {"KQxDesignViewDisplayCfgModifier", "ZPxDesignViewModifier", 2, "08823621-11D2-B7C6-A000-3BA976D456C9"},
      {"KQxDesignViewOccModifier", "ZPxDesignViewModifier", 2, "2EC17B71-11D2-A987-A000-2EA976D456C9"},
  };
  for (const auto& [name, base, revision, guid] : rows) {
    SCOPED_TRACE(name);
    const ZObMetaType* const type = TypeNamed(name);
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->IsStored());
    ASSERT_GE(type->Lineage().size(), 2);
    EXPECT_EQ(type->Lineage().end()[-2]->GetName(), base);
    EXPECT_EQ(type->GetRevID(), revision);
    EXPECT_EQ(type->GetID(), guid);
    EXPECT_EQ(ZObMetaType::Find(guid), type);
  }
  for (const auto& [name, base] :
       {std::pair{"KVxSketchCSIndicator", "GJx3DIndicatorNode"}, std::pair{"KQxGhostGroupNode", "GJxGroupNode"}}) {
    SCOPED_TRACE(name);
    const ZObMetaType* const transient = TypeNamed(name);
    ASSERT_TRUE(transient);
    EXPECT_FALSE(transient->IsStored());
    EXPECT_EQ(transient->Lineage().end()[-2]->GetName(), base);
  }
}

// TODO(KQx3DAAutoScaleMigrator): "KQx3DAAutoScaleMigrator", with the scale modifier.
TEST(StartupRegistrations, MigrateOldFilesByName) {
  for (const std::u16string_view name :
       {u"KQxToleranceOverrideAttrMigrator", u"KQxDepthRangeAttributeCleaner", u"KQxDeleteAllZObIDedMigrator",
        u"KQxRemoveRedundantDesignViewModifiersMigrator"}) {
    EXPECT_TRUE(ZObSegmentMigrator::Find(name)) << ToUtf8(name);
  }
}

/// All 109 generators of the part and assembly selections, by the kinds of document that rebuild each type, and the
/// targets that they leave to nobody.
TEST(StartupRegistrations, RebuildStoredTargetsOfPartAndAssemblySelections) {
  constexpr uint32_t kPart = OZxDocument::kPart, kAssembly = OZxDocument::kAssembly, kDrawing = OZxDocument::kDrawing,
                     kPresentation = OZxDocument::kPresentation, kBoth = kPart | kAssembly;
  const auto rebuilt = [](OZxDocument::EType kind, NZx::ObjectTypeEnum type) {
    return NZxSelectionGenerator::Find(kind, type) != nullptr;
  };
  struct Row {
    uint32_t kinds;
    std::vector<NZx::ObjectTypeEnum> types;
  };
  const Row rows[] = {
      {kAssembly | kDrawing, {0x3017600}},                               // user browser folders
      {kBoth, {0x4002730, 0x500E700}},                                   // bodies
      {kBoth, {0x500AD00, 0x500A700}},                                   // browser collectors
      {kPart, {0x500B000, 0x5027F00, 0x502D700}},                        // more browser collectors of parts
      {kPart, {0x5000200}},                                              // parts
      {kBoth, {0x600AC01, 0x4002D30, 0x4002C30, 0x4002930, 0x600AC00}},  // joint edges, vertices, edges, faces
      {kBoth,
       {0x5005E00, 0x5006200, 0x5006800, 0x5007000, 0x5007200, 0x5007400, 0x5008900, 0x5010400, 0x5010600, 0x501C600,
        0x501C800, 0x501CA00, 0x501CC00, 0x501CE00, 0x501D000}},  // features
      {kPart, {0x5005A00, 0x5005C00, 0x5006000, 0x5006400, 0x5006600, 0x5006A00, 0x5006C00, 0x5006E00,
               0x5007600, 0x5007800, 0x5008800, 0x5010800, 0x5010A00, 0x5010C00, 0x5010E00, 0x5013300,
               0x5013F00, 0x5014700, 0x5015900, 0x5016700, 0x5017700, 0x501C300, 0x501C500, 0x501E500,
               0x501E900, 0x501FC00, 0x5028700, 0x502E700, 0x502F800, 0x9000800, 0x9000A00, 0x9000C00,
               0x9000E00, 0x9001100, 0x9001300, 0x9001500, 0x9006200, 0x9006500, 0x9006900}},  // features of parts
      {kPart, {0x5009400}},                                                                    // pattern occurrences
      {kBoth, {0x5019100}},                                                                    // client features
      {kPart, {0x5023E00}},                                                                    // direct features
      {kBoth | kDrawing | kPresentation, {0x3006100}},        // graphics nodes of add-ins
      {kBoth | kDrawing, {0x3015600, 0x3015400, 0x301C400}},  // edges, faces and vertices of their bodies
  };
  size_t generators = 0;
  for (const auto& [kinds, types] : rows) {
    for (const NZx::ObjectTypeEnum type : types) {
      for (const OZxDocument::EType kind :
           {OZxDocument::kPart, OZxDocument::kAssembly, OZxDocument::kDrawing, OZxDocument::kPresentation}) {
        if (kinds & kind) {
          EXPECT_TRUE(rebuilt(kind, type)) << std::hex << "0x" << type << " in kind " << kind;
          ++generators;
        }
      }
    }
  }
  EXPECT_EQ(generators, 110u);
  // Other selections may rebuild these types in other kinds of document; these ones nobody rebuilds.
  EXPECT_FALSE(rebuilt(OZxDocument::kPart, 0x3017600));
  EXPECT_FALSE(rebuilt(OZxDocument::kDrawing, 0x5005E00));
  EXPECT_FALSE(rebuilt(OZxDocument::kDrawing, 0x5005A00));
  EXPECT_FALSE(rebuilt(OZxDocument::kPresentation, 0x4002930));
  EXPECT_FALSE(rebuilt(OZxDocument::kPresentation, 0x5005E00));
  EXPECT_FALSE(rebuilt(OZxDocument::kAssembly, 0x5023E00));
  for (const auto kind :
       {OZxDocument::kPart, OZxDocument::kAssembly, OZxDocument::kDrawing, OZxDocument::kPresentation}) {
    EXPECT_FALSE(rebuilt(kind, 0x3015100)) << kind;  // custom body nodes
  }
}

}  // namespace
