#include "host/Drawing/Styles/XLxDimensionStyle.h"
#include "host/Foundation/Styles/NZxLayerStyle.h"
#include "host/Framework/ZPxMessages.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Main/Transcript/WKxTDXUtil.h"
#include "tests/Support/TestAssembly.h"

using namespace WKxTDXUtil;
using Util = KQxTranscriptUtil;

TEST(TranscriptObjects, StylesGoByName) {
  TestPart part;
  const auto layer = ZObNew<NZxLayerStyle>(part.Segment(), u"Hidden");
  part->GetLocalStylesManager()->GetCollection(NZxStylesManager::c_LayersCollection)->AddStyle(layer);
  std::u16string line;
  ZObRef<NZxLayerStyle> read;
  ASSERT_OK(Util::PutLayerStyle(line, u"Layer", layer));
  ASSERT_OK(Util::GetLayerStyle(line, u"Layer", read, part));
  EXPECT_EQ(read, layer);
  ASSERT_OK(Util::GetLayerStyle(line, u"Layer", read, nullptr));
  EXPECT_FALSE(read);

  HBxResult result;
  Exchange reader(line, result, part, false);
  auto dimensions = ZObNew<XLxDimensionStyle>(part.Segment(), u"Hidden");
  EXPECT_OK(Transcript(reader, u"Layer", dimensions));
  EXPECT_FALSE(dimensions);
}

TEST(TranscriptObjects, TheOldDotIsTheLargeOne) {
  std::u16string line = u"Head=Dot Other=Feather";
  HBxResult result;
  Exchange reader(line, result, nullptr, false);
  ZObRef<WNxTemplate> head;
  ASSERT_OK(TranscriptArrowHeadService(reader, u"Head", head, true, kOriginalVersion));
  ASSERT_OK(TranscriptArrowHeadService(reader, u"Absent", head, false, kCurrentVersion));
  EXPECT_EQ(head->GetName(), u"Large Dot");
  ASSERT_OK(TranscriptArrowHeadService(reader, u"Head", head, true, kCurrentVersion));
  EXPECT_EQ(head->GetName(), u"Dot");
  EXPECT_EQ(TranscriptArrowHeadService(reader, u"Other", head, true, kCurrentVersion), kNamedObjectNotFound);
}

TEST(TranscriptObjects, AnOccurrenceIsRelativeToItsComponent) {
  TestPart part;
  TestAssembly inner, top;
  inner.Place(part);
  const auto second = inner.Place(part);
  WNxOccurrencePath whole{top.Place(inner), second}, read;
  std::u16string line = u"Lost=[999]";
  HBxResult result;
  Exchange writer(line, result, top, true), reader(line, result, top, false);
  ASSERT_OK(Transcript(writer, u"Inner", whole, inner.Component()));
  ASSERT_OK(Transcript(writer, u"Top", whole, top.Component()));
  ASSERT_OK(Transcript(reader, u"Inner", read, inner.Component()));
  EXPECT_EQ(read, WNxOccurrencePath{second});
  ASSERT_OK(Transcript(reader, u"Top", read, top.Component()));
  EXPECT_EQ(Transcript(reader, u"Lost", read, top.Component()), kTranscriptFailed);
  EXPECT_EQ(read, whole);
}

TEST(TranscriptMeshes, AMeshIsReadWholeOrNotAtAll) {
  OQxMeshData written, read;
  ASSERT_TRUE(written.SetMeshData({0, 0, 0, 1, 0, 0, 0, 0.1f, 0}, {0, 1, 2}));
  std::u16string line;
  ASSERT_OK(Util::PutMeshData(line, written));
  ASSERT_OK(Util::GetMeshData(line, read));
  EXPECT_OK(Util::GetMeshData(u"MeshDataVertex=[5,5,5]", read));
  EXPECT_EQ(Util::GetMeshData(u"MeshDataVertex=[5,5,5] MeshDataTriangles=[x]", read), kArgumentUnreadable);
  EXPECT_EQ(Util::GetMeshData(u"MeshDataVertex=[5,5,5] MeshDataTriangles=[0,1,2]", read), kTranscriptFailed);
  EXPECT_EQ(read, written);
}

TEST(TranscriptMeshes, PicksOfFacesAndEdges) {
  TestPart part;
  const auto mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshData());
  std::u16string line;
  ASSERT_OK(Util::PutMeshEdgeParam(line, {}, {1, 1, 1}, 1));
  EXPECT_EQ(line, u"");
  ASSERT_OK(Util::PutMeshEdgeParam(line, {7}, {1, 1, 1}, 0.5));
  ASSERT_OK(Util::PutMeshFaceParam(line, {1, 2}, {2, 2, 2}, 3, BBox()));
  ASSERT_OK(Util::PutMeshFaceData(line, mesh, {}, {4, 4, 4}, 5, BBox({0, 0, 0}, {1, 2, 3}), 2));

  ZObRef<WNxMeshBody> body;
  std::vector<uint32_t> facets;
  OgmPoint3d point;
  double size = 0;
  BBox box;
  ASSERT_OK(Util::GetMeshEdgeParam(line, facets, point, size));
  EXPECT_EQ(std::tuple(facets.at(0), point.x, size), std::tuple(7u, 1.0, 0.5));
  ASSERT_OK(Util::GetMeshFaceParam(line, facets, point, size, box));
  EXPECT_EQ(std::tuple(facets.size(), point.x, size, box), std::tuple(2u, 2.0, 3.0, BBox(OgmPoint3d())));
  ASSERT_OK(Util::GetMeshFaceData(line, body, facets, point, size, box, 2));
  EXPECT_EQ(std::tuple(body, facets.size(), point.x, size, box.max.z), std::tuple(mesh, 2u, 4.0, 5.0, 3.0));
}
