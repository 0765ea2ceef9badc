/*
 * Checks general helpers for documents, names, styles and colours, and with them the virtual
 * component, a display-list migrator and the error notice. Several tests work on state shared by
 * the process, such as preferences, the global style library, registered interfaces and the
 * prompting setting. Where a test removes or restores such state, the order of its steps matters
 * to whatever runs next.
 */
#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Drawing/OZxPlwnBridgeUtil.h"
#include "host/Foundation/OZxErrorNotice.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Foundation/Styles/ZPxRenderingStyle.h"
#include "host/Framework/QHxApp.h"
#include "host/Kernel/Assemblies/OZxAssembly.h"
#include "host/Kernel/Assemblies/WNxSolvingAttributes.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"
#include "host/Scene/Annotations/KQxWeldSymbolNode.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Utility/HBxPref_Reg.h"
#include "host/Utility/HBxUtil.h"
#include "src/Main/Client/KQxDefaultServerClientContext.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/KQxVirtualComponent.h"
#include "tests/Support/TestAssembly.h"

TEST(KQxUtil, KnowsDocumentsAndTheirCycles) {
  TestPart part;
  TestAssembly inner, top;
  inner.Place(part);
  top.Place(inner);
  EXPECT_EQ(KQxUtil::GetDocType(part), OZxDocument::kPart);
  EXPECT_EQ(KQxUtil::GetDocType(nullptr), 0x8000u);
  // The answer is true when the second document contains the first, directly or through another
  // one, or when both are the same. The part is in inner and inner is in top, so (part, top) is a
  // cycle and (top, inner) is not.
  EXPECT_TRUE(KQxUtil::HasCyclicDependency(inner, top));
  EXPECT_TRUE(KQxUtil::HasCyclicDependency(part, top));
  EXPECT_TRUE(KQxUtil::HasCyclicDependency(part, part));
  EXPECT_FALSE(KQxUtil::HasCyclicDependency(top, inner));

  struct Configured : OZxAssembly {
    HBxGUID GetCurrentConfigurationId() const override { return HBxGUID::FromName("Short"); }
  };
  // The override is added to top alone. inner has no such interface and must count as being in its
  // seed configuration.
  top->Interfaces().Add<Configured>();
  EXPECT_TRUE(KQxUtil::IsInNonSeedConfiguration(top));
  EXPECT_FALSE(KQxUtil::IsInNonSeedConfiguration(inner));

  WNxComputeContext context;
  top->GetModelingSettings()->SetContactSurfaceComplexity(2);
  KQxUtil::SetConstraintSolvingAttrib(context, top, nullptr, true, false);
  // The complexity was not passed to the call. It has to come from the document's modeling
  // settings.
  EXPECT_EQ(context.FindAttribute<WNxConstraintSolvingAttrib>()->GetOptions().contactSurfaceComplexity, 2);
}

TEST(KQxUtil, ASmudgeLeavesTheDocumentClean) {
  struct Listener : ZObObjectObserver {
    // The comparison adds 1 for a dirty event and 0 for other events, so the count is the number
    // of dirty events seen.
    bool OnEvent(const ZObEvent& event) override { return count += event.Event() == ZPxFileDirtyEvent::kCode; }
    int count = 0;
  } listener;
  TestPart part;
  // Gives a document without unsaved changes, and does so before the listener is attached, so that
  // events from building the part are not counted.
  part.Reopen();
  ZObNotifier::NotifyOnEventTo(QHxApp::Get(), kAllEvents, listener);
  const auto file = HBxPref_Reg().OpenKey(u"System").OpenKey(u"Preferences").OpenKey(u"File");
  // With this preference set, the call must neither mark the document nor send the event.
  file.Write(u"ImplicitUpdateSmudge", 1u);
  KQxUtil::DirtyDatabase(part);
  EXPECT_FALSE(part->IsDirty());
  file.Erase(u"ImplicitUpdateSmudge");
  KQxUtil::DirtyDatabase(part);
  // The document is dirty already, so the second call sends nothing and the count stays at 1.
  KQxUtil::DirtyDatabase(part);
  EXPECT_TRUE(part->IsDirty());
  EXPECT_EQ(listener.count, 1);
}

TEST(KQxUtil, Names) {
  TestPart part;
  const auto block = part.AddBlock();
  EXPECT_EQ(KQxUtil::GetBrowserName(block.height.Get()), block.height->GetName());
  EXPECT_EQ(KQxUtil::GetBrowserName(part.XAxis().Get()), u"X Axis");
  EXPECT_EQ(KQxUtil::GetBrowserName(part.Fragment()->New<WNxBody>().Get()), u"Solid Body");
  EXPECT_EQ(KQxUtil::GetAssemblyFeatureLocalLabel(KQxUtil::AssemblyFeatureType::kHole, 3), u"Hole 3");
  // A type without a name still gets the separating space and the number.
  EXPECT_EQ(KQxUtil::GetAssemblyFeatureLocalLabel({}, 3), u" 3");
  // A lone comma is taken as the decimal sign and becomes a point. Text that already has a point
  // keeps its comma.
  EXPECT_EQ(KQxUtil::Localize(CString(u"1,5")), u"1.5");
  EXPECT_EQ(KQxUtil::Localize(CString(u"1,000.5")), u"1,000.5");
  // The "File: " prefix alone does not reserve a name, but the prefix together with "(Linked)"
  // does. Both arguments are checked, as the last two cases show.
  EXPECT_TRUE(KQxUtil::CheckParametersGroupReservedNames(u"Mine", u"File: a (b)"));
  EXPECT_FALSE(KQxUtil::CheckParametersGroupReservedNames(u"Mine", u"User Parameters"));
  EXPECT_FALSE(KQxUtil::CheckParametersGroupReservedNames(u"File: sizes.xls (Linked)", u"Mine"));
}

TEST(KQxUtil, TheColourOfAStyle) {
  constexpr HWxColor kBlack, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
  // The columns are ambient, diffuse, emissive and the expected colour. If the emissive colour
  // equals one of the other two, that colour is the answer. If all three differ, ambient and
  // diffuse are averaged, so red and green give (0.5, 0.5, 0). With black as ambient, diffuse and
  // emissive are averaged instead, so green and blue give (0, 0.5, 0.5).
  const std::array<HWxColor, 4> cases[] = {{kRed, kGreen, kRed, kRed},
                                           {kRed, kGreen, kGreen, kGreen},
                                           {kRed, kGreen, kBlue, {0.5, 0.5, 0}},
                                           {kBlack, kGreen, kBlue, {0, 0.5, 0.5}}};
  TestPart part;
  for (const auto& [ambient, diffuse, emissive, expected] : cases) {
    HWxMaterial material(diffuse);
    material.SetAmbientColor(ambient);
    material.SetEmissiveColor(emissive);
    EXPECT_EQ(KQxUtil::GetColorFromRenderingStyle(ZObNew<ZPxRenderingStyle>(part.Segment(), u"S", material)), expected);
  }
  EXPECT_EQ(KQxUtil::GetColorFromRenderingStyle(nullptr), HWxColor::notAColor);
}

TEST(KQxUtil, FindsAStyleByItsNameInAnotherLanguage) {
  constexpr std::string_view kMaterials = NZxStylesManager::c_MaterialCollection;
  NZxGlobalStylesManager& library = NZxGlobalStylesManager::GetInstance();
  const auto brass = ZObNew<ZPxMaterialStyle>(library.Segment(), u"Test Brass");
  brass->SetNameByLanguage(1031, u"Messing");
  library.GetCollection(kMaterials)->AddStyle(brass);
  TestPart part;
  const auto found = KQxUtil::GetStyleByAnyName(part, kMaterials, u"Messing");
  // The style lives in the library, and the part gets a cached one. Asking again by the other name
  // must return that same object and not a second copy.
  EXPECT_TRUE(found->IsCached());
  EXPECT_EQ(found, KQxUtil::GetStyleByAnyName(part, kMaterials, u"Test Brass"));
  // Names are matched with their case.
  EXPECT_FALSE(KQxUtil::GetStyleByAnyName(part, kMaterials, u"messing"));
  // The library is global and outlasts the part, so the style has to be removed by hand.
  ZOb::Delete(brass);
}

TEST(KQxUtil, TheDrawingBridgeIsThereOnlyOnceRegistered) {
  // Names a library that cannot be loaded, so the lookup has nothing to find until the bridge is
  // registered.
  HBxPref_Reg().OpenKey(u"System").Write(u"DrawingTranslator", u"libabsent.so");
  EXPECT_EQ(KQxUtil::GetOZxPlwnBridgeUtil(), nullptr);
  // Constructing the object is enough to register it, and the lookup must then return this very
  // instance.
  ZObStaticInterface<OZxPlwnBridgeUtil> bridge;
  EXPECT_EQ(KQxUtil::GetOZxPlwnBridgeUtil(), &bridge);
}

TEST(VirtualComponent, CountsAsAUseOfItsMaterial) {
  TestPart part;
  const auto oil = ZObNew<ZPxMaterialStyle>(part.Segment(), u"Oil"),
             paint = ZObNew<ZPxMaterialStyle>(part.Segment(), u"Paint");
  const auto component = ZObNew<KQxVirtualComponent>(part.Segment(), oil), clone = ZObClone(component, part.Segment());
  // The clone counts as a use of its own, next to the original.
  EXPECT_EQ(oil->GetUseCount(), 2u);
  clone->SetMaterialStyle(paint);
  ZOb::Delete(component);
  // Changing the clone's material moves one use from oil to paint, leaving 1 and 1. Deleting the
  // original then brings oil to 0.
  EXPECT_EQ(std::pair(oil->GetUseCount(), paint->GetUseCount()), std::pair(0u, 1u));
  ExpectSurvivesSaveAndOpen(part);
}

TEST(DepthRangeCleaner, LeavesOtherAttributes) {
  TestPart part;
  const auto symbol = ZObNew<KQxWeldSymbolNode>(part.Database().TransientSegment());
  // The attributes sit in a list nested inside the symbol's own display list. The migrator is
  // given just the symbol, so it has to descend to reach them.
  GJxPrimAttrStack& attributes = symbol->GetDisplayList()->AddNew<GJxDisplayList>()->Attributes();
  attributes.PushNew<GJxDepthRangePrimAttr>(HWxDepthRange());
  const GJxPrimitiveAttr* const color = &attributes.PushNew<GJxColorMaterialPrimAttr>(HWxColor());
  // A depth range stands on either side of the colour, so removal is tested at both ends of the
  // stack. The colour must remain as the same object, not as a copy.
  attributes.PushNew<GJxDepthRangePrimAttr>(HWxDepthRange());
  ZObRestoreContext restore;
  restore.Queue(u"KQxDepthRangeAttributeCleaner", symbol);
  ASSERT_OK(restore.RunMigrators());
  EXPECT_THAT(attributes.GetAttrs(), testing::ElementsAre(color));
}

TEST(ErrorNotice, NotifiesOnlyWhilePromptingButAlwaysAsks) {
  struct Client : KQxDefaultServerClientContext {
    int32_t ShowMessage(std::u16string_view text, uint32_t, uint32_t) override { return text == u"Broken"; }
  };
  struct User : HBxPrompter {
    Answer Ask(std::u16string_view question, Answer) override {
      return question == u"Save a?" ? Answer::kYes : Answer::kNo;
    }
  } user;
  const OZxErrorNotice& notice = *GetStaticInterface<OZxErrorNotice>();
  // No client context exists yet, so there is nobody to show the message and the result is 0.
  EXPECT_EQ(notice.Notify(u"Broken"), 0);

  auto older = std::make_unique<KQxDefaultServerClientContext>();
  Client client;
  // The older context goes away after the newer one was made. Its end must not remove the newer
  // client, which still has to receive the next message.
  older.reset();
  EXPECT_EQ(notice.Notify(u"Broken"), 1);
  // Turns prompting off until the end of the test and then puts the former value back.
  const HBxScopedValue quiet(HBxSettings::Get().prompting, false);
  EXPECT_EQ(notice.Notify(u"Broken"), 0);
  // The question is filled in to "Save a?" before the user sees it, and it is asked even though
  // prompting is off.
  EXPECT_EQ(notice.Prompt(u"Save {}?", {u"a"}), HBxPrompter::Answer::kYes);
}
