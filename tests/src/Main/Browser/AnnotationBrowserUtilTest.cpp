/*
 * Checks the helpers behind annotation entries in the browser: icons by kind, full names, the
 * search for a label and the events the entries listen to. They are static calls, and only the
 * label search needs a part with browser entries.
 */
#include "host/Browser/QLxDocManager.h"
#include "host/Browser/QLxFixedEntry.h"
#include "src/Main/Browser/Annotations/KQxAnnotationBrowserUtil.h"
#include "tests/Support/TestPart.h"

namespace {

using Util = KQxAnnotationBrowserUtil;

TEST(AnnotationBrowserUtil, EachKindHasItsPictureAndOthersAGeneralOne) {
  EXPECT_EQ(Util::GetAnnotationIconGuid(1), HBxGUID{"3CD81076-4145-69C0-4449-76BEE16DDD3A"});
  EXPECT_EQ(Util::GetAnnotationIconGuid(18), HBxGUID{"B0A08E85-4CEA-6282-8EA5-E89E85366408"});
  // 0 and 19 lie just outside the known kinds 1 to 18, while 7 and 11 are gaps between them.
  for (const uint32_t unknown : {0u, 7u, 11u, 19u}) {
    EXPECT_EQ(Util::GetAnnotationIconGuid(unknown), KQx3daAnnotationGuid::guidAnnotation) << unknown;
  }
  EXPECT_EQ(Util::GetToleranceFeatureIconGuid(1), HBxGUID{"50B77C56-4F00-8E20-2D42-62B668B7ED3A"});
  EXPECT_EQ(Util::GetToleranceFeatureIconGuid(69), HBxGUID{"5E6A3F51-43BC-4A96-51A5-639951FB1C36"});
  for (const uint32_t unknown : {0u, 3u, 70u}) {
    EXPECT_EQ(Util::GetToleranceFeatureIconGuid(unknown), KQx3daAnnotationGuid::guidCompositeAnnotation) << unknown;
  }
}

TEST(AnnotationBrowserUtil, DatumsCarryTheirSuffixInTheirName) {
  // Kinds 8, 17 and 0 add the suffix in parentheses, even an empty one, while kind 1 drops it.
  EXPECT_EQ(Util::BuildFullAnnotationName(u"Datum", u"A", 8), u"Datum (A)");
  EXPECT_EQ(Util::BuildFullAnnotationName(u"Target", u"B1", 17), u"Target (B1)");
  EXPECT_EQ(Util::BuildFullAnnotationName(u"Note", u"", 0), u"Note ()");
  EXPECT_EQ(Util::BuildFullAnnotationName(u"Linear", u"A", 1), u"Linear");
}

TEST(AnnotationBrowserUtil, ALabelIsFoundBelowAnEntryThatIsPassedOver) {
  TestPart part;
  const auto root = part->GetBrowserMgr()->GetRoot().Entry();
  static const QLxFixedEntryType type(u"AnnotationTestFolder", {});
  ZObRef<QLxEntry> outer, inner;
  part.Edit([&] {
    outer = ZObNew<QLxFixedEntry>(part->GetBrowserSegment(), type, u"Datums", root);
    inner = ZObNew<QLxFixedEntry>(part->GetBrowserSegment(), type, u"Datum A", outer);
  });
  EXPECT_TRUE(Util::DoesBrowserLabelExist(root, u"Datums", {}));
  // The last argument is the one entry to pass over. Its children are still searched, so Datum A
  // is found with outer passed over but not with inner.
  EXPECT_FALSE(Util::DoesBrowserLabelExist(root, u"Datums", outer));
  EXPECT_TRUE(Util::DoesBrowserLabelExist(root, u"Datum A", outer));
  EXPECT_FALSE(Util::DoesBrowserLabelExist(root, u"Datum A", inner));
  EXPECT_FALSE(Util::DoesBrowserLabelExist(root, u"datum a", {}));
  EXPECT_FALSE(Util::DoesBrowserLabelExist({}, u"Datums", {}));
}

TEST(AnnotationBrowserUtil, EntriesHearThreeChangesAfterTheFact) {
  ZObEventSet events, timing;
  Util::GetEventSet(events, timing);
  // Bits 25, 27 and 29 are set, one for each of the three changes.
  EXPECT_EQ(events.Bits(), 0x2A000000u);
  EXPECT_EQ(timing.Bits(), kAfterEvents.Bits());
}

}  // namespace
