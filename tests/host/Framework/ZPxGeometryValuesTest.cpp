/*
 * Checks that geometry values come back equal from a transcript record and that malformed terms
 * are refused.
 */
#include <gmock/gmock.h>

#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "tests/Support/ExpectOk.h"

namespace {

TEST(GeometryValues, ReadBackExactly) {
  const auto expectKept = []<class T>(const T& value) {
    const std::u16string line = ZPxRecordWriter().Put(u"Value", value).Line();
    T read;
    EXPECT_OK(ZPxRecordReader(line).Get(u"Value", read).Result());
    EXPECT_TRUE(read == value) << testing::PrintToString(line);
  };
  expectKept(OgmPoint2d(0.1, -1e-300));
  // The components are divided by the root of 14 and have no short decimal form, so rounded digits
  // would break the comparison.
  expectKept(OgmVector3d(1, 2, 3).normal());
  expectKept(std::vector<OgmPoint3d>{{1, 2, 3}, {kPi, 5, 6}});
  expectKept(OgmMatrix3d::rotation(0.1, {1, 2, 3}, {4, 5, 6}));
  expectKept(BBox());
  expectKept(OgmGeomId{7, 1, {1, 2, 3}, 1});
  expectKept(*OgmNurbCurve3d::through({{0, 0, 0}, {1, 2, 0}, {3, 0, 1}}, {.closed = true}));
}

TEST(GeometryValues, RefuseWhatIsMalformed) {
  EXPECT_EQ(ZPxTranscriptValue<OgmPoint3d>::Read(u"[1,2,3]"), OgmPoint3d(1, 2, 3));
  // Covers too few and too many coordinates, numbers that are not finite, a word, and a bare
  // number without brackets.
  for (const char16_t* term : {u"[1,2]", u"[1,2,3,4]", u"[1,2,nan]", u"[1,inf,3]", u"[1,2,x]", u"7"}) {
    EXPECT_FALSE(ZPxTranscriptValue<OgmPoint3d>::Read(term));
  }
  EXPECT_FALSE(ZPxTranscriptValue<BBox>::Read(u"[[0,0,0],[1,1]]"));
  EXPECT_TRUE(ZPxTranscriptValue<OgmNurbCurve3d>::Read(u"[1,0, 4,0,0,1,1, 2,0,0,0,1,0,0, 0, 0]"));
  // Differs from the accepted term in one number: 0,0,1,1 never decreases, whereas 0,2,1,1 does.
  EXPECT_FALSE(ZPxTranscriptValue<OgmNurbCurve3d>::Read(u"[1,0, 4,0,2,1,1, 2,0,0,0,1,0,0, 0, 0]"));
}

}  // namespace
