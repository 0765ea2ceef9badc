#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Framework/ZPxMessages.h"
#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Kernel/Graph/WNxInterfaceId.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Main/Transcript/WKxTDXUtil.h"
#include "src/Request/Settings/KQxLinePropertiesData.h"
#include "tests/Support/TestDocument.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Util = KQxTranscriptUtil;

namespace {

class PlaceRequest : public ZPxChangeRequest {
 public:
  PlaceRequest() : ZPxChangeRequest(kUndoIdentity) {}

  HBxResult Script(ZPxSceneDoc* doc) override {
    return ZPxRecordWriter(doc, u"Test Place")
        .With([&](auto& line) { return Util::PutInterfaceId(line, 3, id); })
        .With([&](auto& line) { return Util::PutOgmPlane(line, u"Plane", plane); })
        .With([&](auto& line) { return Util::ScriptMatrix3d(line, u"Matrix", matrix); })
        .With([&](auto& line) { return ExchangeCount(line, true); })
        .Write();
  }

  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override {
    HBX_TRY(Util::GetInterfaceId(line, 3, id));
    HBX_TRY(Util::GetOgmPlane(line, u"Plane", plane));
    HBX_TRY(Util::InitTF_Matrix3d(line, u"Matrix", matrix));
    std::u16string copy = line;
    return ExchangeCount(copy, false);
  }

  WNxInterfaceId id;
  OgmPlane plane;
  OgmMatrix3d matrix;
  int32_t count = 7;

 private:
  HBxResult _Execute(ZPxSceneDoc*) override { return {}; }

  HBxResult ExchangeCount(std::u16string& line, bool writing) {
    HBxResult result;
    KQxTranscriptDataExchange exchange(line, result, nullptr, writing);
    return WKxTDXUtil::Transcript(exchange, u"Count", count, exchange.IsWriting());
  }
};

const ZPxRequestRegistration<PlaceRequest> registration{u"Test Place"};

/// Runs `step` on an exchange over `line`.
HBxResult Exchange(std::u16string& line, bool writing, auto step) {
  HBxResult result;
  KQxTranscriptDataExchange exchange(line, result, nullptr, writing);
  return step(exchange);
}

}  // namespace

TEST(TranscriptValues, ARequestIsMadeAgainByName) {
  TestDocument doc;
  PlaceRequest request;
  request.id.guid = HBxGUID("F760D8EE-46D0-B6BC-DAB9-8EA7517C7F3B");
  request.plane = OgmPlane({1.5, -2, 1e-7}, {0, 0.6, 0.8});
  request.matrix = OgmMatrix3d::coordSystem({1, 2.25, -3}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
  request.count = 2;
  const size_t start = doc.Transcript().size();
  ASSERT_OK(doc.Run(request));
  const std::string record = doc.Transcript().substr(start);
  EXPECT_THAT(record, HasSubstr("ZJxTrnscrptGUID1stInt3=-144647954"));
  EXPECT_THAT(record, HasSubstr("[1.5,-2,1e-07] [0,0.6,0.8]"));
  EXPECT_THAT(record, HasSubstr("\"0.000000 -1.000000 0.000000 1.000000 1.000000 "));

  for (const auto& [line, count] : {std::pair{record, 2}, {record.substr(0, record.find(" Count")), 7}}) {
    const auto made = QHxUtil::GetTranscriptMgr().CreateRequest(u"Test Place");
    ASSERT_OK(made->InitFromTranscript(doc, ToUtf16(line)));
    const auto& read = dynamic_cast<PlaceRequest&>(*made);
    EXPECT_EQ(read.id, request.id);
    EXPECT_EQ(read.plane.pointOnPlane(), request.plane.pointOnPlane());
    EXPECT_TRUE(read.plane.normal().isEqualTo({0, 0.6, 0.8}));
    EXPECT_EQ(read.matrix, request.matrix);
    EXPECT_EQ(read.count, count);
  }
}

TEST(TranscriptValues, BadValuesFailAndChangeNothing) {
  OgmPlane plane({1, 2, 3}, {0, 0, 1});
  for (const char16_t* text : {u"", u"[0,0,0] [0,0,1", u"[0,0] [0,0,1]", u"[0,x,0] [0,0,1]", u"[0,0,0] [0,0,0]"}) {
    EXPECT_EQ(Util::GetOgmPlane(HBxFormat(u"P=\"{}\"", text), u"P", plane), kTranscriptFailed);
  }
  EXPECT_EQ(plane.pointOnPlane(), OgmPoint3d(1, 2, 3));

  OgmMatrix3d matrix;
  EXPECT_EQ(Util::InitTF_Matrix3d(u"M=\"2 0 0 0 0 2 0 0 0 0 2 0 \"", u"M", matrix), kTranscriptFailed);
  EXPECT_OK(Util::InitTF_Matrix3d(u"", u"M", matrix));
  EXPECT_EQ(matrix, OgmMatrix3d::kIdentity);

  OgmVector3d vector{1, 2, 3};
  EXPECT_EQ(Util::GetOgmVector3d(u"V=[4,5]", u"V", vector), kTranscriptFailed);
  EXPECT_EQ(vector, OgmVector3d(1, 2, 3));

  HBxGUID guid;
  EXPECT_EQ(Util::GetGUID(u"ZJxTrnscrptGUID1stInt-1=5 ZJxTrnscrptGUID2ndInt-1=6", -1, guid), kTranscriptFailed);
  EXPECT_TRUE(guid.IsNull());
}

TEST(TranscriptValues, BoxesComeBackInOrder) {
  std::u16string line;
  BBox box({1, 1, 1}, {2, 2, 2});
  EXPECT_OK(Util::GetBBox(u"FaceBBoxMin=[0,0,0]", box));
  EXPECT_EQ(box, BBox({1, 1, 1}, {2, 2, 2}));
  EXPECT_OK(Util::GetBBox(u"FaceBBoxMin=[0,5,0] FaceBBoxMax=[1,4,3]", box));
  EXPECT_EQ(box, BBox({0, 4, 0}, {1, 5, 3}));
  EXPECT_OK(Util::PutBBox(line, BBox()));
  EXPECT_OK(Util::GetBBox(line, box));
  EXPECT_EQ(box, BBox(OgmPoint3d::kOrigin));
}

TEST(TranscriptValues, LinePropertiesKeepOnlyTheirOwnValues) {
  KQxLinePropertiesData written;
  written.SetColorByLayer(false);
  written.SetLineColor({0.25, 0.5, 1});
  written.SetScaleByStandard(false);
  written.SetLineScale(3);
  std::u16string line;
  std::unique_ptr<KQxLinePropertiesData> read;
  ASSERT_OK(Util::PutLineProperties(line, &written));
  EXPECT_EQ(line.find(u"Width"), line.npos);
  ASSERT_OK(Util::GetLineProperties(line, read));
  EXPECT_EQ(*read, written);

  ASSERT_OK(Util::GetLineProperties(u"LineStyleByStd=0 ColorByStd=1 PatternId=4 Width=0.05", read));
  EXPECT_EQ(read->GetLineWeight(), 0.05);
  EXPECT_FALSE(read->IsScaleByStandard());

  EXPECT_EQ(Util::GetLineProperties(u"LineStyleByStd=1 ColorByStd=0 Color=[1,0]", read), kTranscriptFailed);
  EXPECT_OK(Util::GetLineProperties(u"Color=[1,0,0]", read));
  EXPECT_FALSE(read);
}

TEST(TranscriptValues, ListsOfIdentifiers) {
  std::vector<uint32_t> list{9};
  EXPECT_OK(Util::GetUint32List(u"L=[]", u"L", list));
  EXPECT_OK(Util::GetUint32List(u"L=[12, 34,]", u"L", list));
  EXPECT_EQ(Util::GetUint32List(u"L=[1,4294967296,]", u"L", list), kArgumentUnreadable);
  EXPECT_THAT(list, ElementsAre(9, 12, 34));
  EXPECT_OK(Util::GetUint32List(u"L=[5,6]", u"L", list));
  EXPECT_THAT(list, ElementsAre(5, 6));
}

TEST(DataExchange, APlaneKeepsItsAxesAndMayBeAbsent) {
  OgmPlane written({1, 2, 3}, {0, 1, 0}, {0, 0, 1}), read({7, 7, 7}, {0, 0, 1});
  std::u16string line;
  EXPECT_OK(Exchange(line, true, [&](auto& x) { return WKxTDXUtil::Transcript(x, u"P", written, false); }));
  EXPECT_OK(Exchange(line, false, [&](auto& x) { return WKxTDXUtil::Transcript(x, u"P", read, false); }));
  EXPECT_EQ(read.pointOnPlane(), OgmPoint3d(7, 7, 7));

  EXPECT_OK(Exchange(line, true, [&](auto& x) { return WKxTDXUtil::Transcript(x, u"P", written); }));
  EXPECT_OK(Exchange(line, false, [&](auto& x) { return WKxTDXUtil::Transcript(x, u"P", read); }));
  EXPECT_EQ(read.pointOnPlane(), OgmPoint3d(1, 2, 3));
  EXPECT_EQ(read.uAxis(), OgmVector3d::kYAxis);
}

TEST(DataExchange, AColourIsAlwaysWrittenAndReadWhole) {
  WNxColor written{0.1f, 0.2f, 0.3f, 0.4f}, read;
  const auto readColor = [&](auto& x) { return WKxTDXUtil::Transcript(x, u"C", read, false); };
  std::u16string line, withoutAlpha = u"CRed=1 CGreen=1 CBlue=1";
  EXPECT_OK(Exchange(line, false, readColor));
  EXPECT_OK(Exchange(line, true, [&](auto& x) { return WKxTDXUtil::Transcript(x, u"C", written, false); }));
  EXPECT_OK(Exchange(line, false, readColor));
  EXPECT_EQ(Exchange(withoutAlpha, false, readColor), kArgumentMissing);
  EXPECT_EQ(read, written);
}
