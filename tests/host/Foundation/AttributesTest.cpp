/*
 * Stores one attribute of each value type on a rendering style, then checks that they return from
 * a reopened database in order and with their types, and that deleting the style hides its
 * attribute set. The final comparison depends on the abort before it, which brings the deleted
 * style and its attributes back.
 */
#include "host/Database/ZObTxnMgr.h"
#include "host/Foundation/Attributes/YKxAttribMgr.h"
#include "host/Foundation/Styles/ZPxRenderingStyle.h"
#include "tests/Support/Reopened.h"

namespace {

NZxPathedObject Named(const ZObRefBase& object) { return NZxPathedObject(MakeSmart<NZxIDedObject>(object)); }

TEST(Attributes, KeepTheirTypesThroughOpeningAndGoWithTheirObject) {
  ZObDatabase database;
  const auto object = ZObNew<ZPxRenderingStyle>(database.MainSegment());
  const auto proxy = YKxAttribMgr::Create(database)->AddProxy(Named(object));
  const auto set = proxy->AddAttributeSet(u"Client");
  const std::vector<YKxValue> values{7, 7.0, u"7", YKxValue::Bytes{7}};
  for (size_t i = 0; i < values.size(); ++i) set->AddAttribute(HBxFormat(u"a{}", i), values[i]);
  // A taken name is refused even with a new value, so a0 still holds 7 in the comparison below.
  EXPECT_FALSE(set->AddAttribute(u"a0", 8));
  EXPECT_FALSE(proxy->AddAttributeSet(u"Client"));

  const auto reopened = Reopened(database);
  const auto manager = YKxAttribMgr::Of(reopened.get());
  const ZObRefBase loaded = reopened->MainSegment().Find(object->ObjectId());
  ZObTxn txn;
  ZOb::Delete(loaded);
  EXPECT_TRUE(manager->FindAttributeSets(u"Client").empty());
  txn.Abort();

  const auto attributes = manager->FindProxy(Named(loaded))->FindAttributeSet(u"Client")->GetAttributes();
  EXPECT_TRUE(std::ranges::equal(attributes, values, {}, [](const auto& each) { return each->GetData(); }));
  EXPECT_EQ(attributes[2]->GetData().Type(), YKxValue::EType::kString);
  // The real 7.0 isn't offered as an integer, although it has no fraction.
  EXPECT_EQ(attributes[1]->GetData().GetInteger(), std::nullopt);
}

}  // namespace
