/*
 * Checks that style names are unique, that references find their style after reopening, that use
 * counts follow the objects holding a style, and that library styles are copied in when needed.
 * The fixture's initialisers build on one another, from database to manager to red to its
 * collection, so their order matters.
 */
#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Foundation/Styles/ZPxRenderingStyle.h"
#include "tests/Support/Reopened.h"

namespace {

class Painted : public ZObIDed {
  ZOB_CLASS(Painted, ZObIDed);

 public:
  NZxStyleRef<ZPxRenderingStyle> style;
  ZOB_FIELDS(style);
};
ZOB_DEFINE(Painted);

ZObRef<ZPxRenderingStyle> AddColor(NZxStylesManager& manager, const std::u16string& name, HWxColor color) {
  const auto style = ZObNew<ZPxRenderingStyle>(manager.Segment(), name, HWxMaterial(color));
  EXPECT_TRUE(manager.GetCollection(NZxStylesManager::c_RenderingCollection)->AddStyle(style));
  return style;
}

struct Styles : testing::Test {
  ZObDatabase database;
  ZObRef<NZxLocalStylesManager> manager = NZxLocalStylesManager::Create(database);
  ZObRef<ZPxRenderingStyle> red = AddColor(*manager, u"Red: Matt", {1, 0, 0});
  ZObRef<ZPxStylesCollection> colors = red->GetOwningCollection();
};

TEST_F(Styles, HaveUniqueNamesAndAreFoundByReference) {
  EXPECT_FALSE(colors->AddStyle(ZPxRenderingStyle::CreateStyle(colors->Segment(), u"RED: matt")));
  // Default counts as taken whatever its case, while changing only the case of a style's own name
  // is allowed.
  EXPECT_FALSE(colors->RenameStyle(u"Red: Matt", u"default"));
  EXPECT_EQ(colors->RenameStyle(u"Red: Matt", u"RED: MATT"), red);

  const auto reopened = Reopened(database);
  const auto found = NZxLocalStylesManager::Of(reopened.get())->GetStyleByReference(red->GetStyleReference());
  EXPECT_TRUE(ZObRef<ZPxRenderingStyle>::DynamicCast(found)->IsValueEqualTo(*red));

  colors->SetDefaultStyle(red);
  // Deleting the style that serves as default makes the collection fall back to Default.
  ZOb::Delete(red);
  EXPECT_TRUE(colors->GetDefaultStyle()->GetStyleName() == u"Default");
}

TEST_F(Styles, CountTheirUsesThroughCloningDeletionUndoAndOpening) {
  const auto first = ZObNew<Painted>(database.MainSegment());
  // Set before the transaction starts, so this one use remains after the abort.
  first->style = red;
  ZObTxn txn;
  // The clone refers to the same red, giving 2 uses; deleting first leaves 1, and clearing the
  // clone's field leaves 0.
  const auto second = ZObClone(first, database.MainSegment());
  EXPECT_EQ(red->GetUseCount(), 2u);
  ZOb::Delete(first);
  EXPECT_EQ(red->GetUseCount(), 1u);
  second->style = nullptr;
  EXPECT_EQ(red->GetUseCount(), 0u);
  txn.Abort();
  EXPECT_EQ(red->GetUseCount(), 1u);

  const auto reopened = Reopened(database);
  EXPECT_EQ(NZxLocalStylesManager::Of(reopened.get())->GetStyleByReference(red->GetStyleReference())->GetUseCount(),
            1u);
}

TEST_F(Styles, ComeFromTheLibraryOnDemand) {
  constexpr ZPxLanguageId kGerman = 0x407;
  const auto blue = AddColor(NZxGlobalStylesManager::GetInstance(), u"Blue", {0, 0, 1});
  blue->SetNameByLanguage(kGerman, u"Blau");
  EXPECT_TRUE(colors->TranslateStyleName(u"Blau", kGerman, colors->GetCurrentLanguage()) == u"Blue");
  // A plain lookup sees local styles only, while kAll includes the library's.
  EXPECT_FALSE(colors->GetStyleByName(u"Blue"));
  EXPECT_EQ(colors->GetAllStyles(ZPxStyleFilter::kAll).back(), blue);

  // This lookup puts a cached copy into the collection. The copy then takes the place of the
  // library's style, so both lists agree.
  const auto copy = colors->GetStyleByName(u"Blue", ZPxStyleFilter::kAll);
  EXPECT_TRUE(copy->IsCached());
  EXPECT_EQ(colors->GetAllStyles(ZPxStyleFilter::kAll), colors->GetAllStyles());
  // The library is a global instance, so blue would otherwise remain visible to later tests.
  ZOb::Delete(blue);
}

}  // namespace
