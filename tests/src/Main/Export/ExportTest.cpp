#include "host/Kernel/Imported/JQxCollector.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxExchange.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/Export/TandrelTransMgr.h"
#include "src/Main/KQxUtil.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSketch.h"

namespace {

using Entry = TandrelTransMgr::Entry;

constexpr char16_t kIdentity[] = u"1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1";

struct Export : testing::Test {
  /// The manager asks for it only once.
  static const HBxTemporaryFolder& Folder() {
    static const HBxTemporaryFolder folder;
    return folder;
  }
  Export() { setenv("TANDREL_SAT_PATH", Folder().Path().c_str(), true); }

  std::u16string manifest;
};

TEST_F(Export, APartGivesOneFileAndOneLine) {
  TestPart part(u"Block");
  part.AddBlock();
  part.Edit([&] {
    TestSketch(part.XYPlane()).Line({-5, 0}, {-1, 0});
    TestSketch hidden(part.XYPlane());
    hidden.Line({0, -9}, {0, -1});
    hidden->SetInvisible();
  });
  part.Edit([&] {
    OQxBODY wire;
    ASSERT_OK(oqx::build_polygon(std::vector<OgmPoint3d>{{0, 0, 40}, {1, 0, 40}, {1, 1, 40}}, wire));
    part.Fragment()->New<JQxCollector>(u"Construction")->AddBody(wire);
  });
  part.Update();
  ASSERT_TRUE(KQxUtil::CreateTandrelManifest(part, manifest));
  EXPECT_EQ(manifest, (Folder() / "Block" / "Block.TDL").u16string());

  std::string text;
  ASSERT_OK(HBxFile::Read(manifest, text));
  EXPECT_EQ(text, "<name>Block<sat_file>0.sat<xform>1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1\r\n");

  std::vector<OQxBODY> bodies;
  ASSERT_OK(oqx::read_step(Folder() / "Block" / "0.sat", bodies));
  BBox box;
  for (const OQxBODY& body : bodies) box.Extend(oqx::get_entity_box(body));
  EXPECT_LT(box.min.distanceTo({-5, 0, 0}), 1e-5) << box;
  // The imported wire is there too.
  EXPECT_LT(box.max.distanceTo({10, 20, 40}), 1e-5) << box;
}

TEST_F(Export, AnAssemblyListsEachInstanceOnceUnderTheUniqueNameOfItsOwner) {
  TestPart bolt(u"Bolt");
  bolt.AddBlock();
  TestPart nut(u"Nut");
  TestAssembly group(u"Group");
  group.Place(nut);
  group.Edit([&] { group.Component()->SetName(u"BOLT"); });
  TestAssembly top(u"Top");
  top.Place(bolt, {1e6, 0, 0});
  const auto spare = top.Place(bolt);
  top.Place(group);
  top.Place(group);
  top.Edit([&] { spare->SetSuppressed(); });

  ASSERT_TRUE(KQxUtil::CreateTandrelManifest(top, manifest));
  const Entry placedGroup{{u"<name>", u"BOLT$1"}, {u"<owner>", u"Top"}, {u"<xform>", kIdentity}};
  const TandrelTransMgr::Entries expected{
      {{u"<name>", u"Top"}, {u"<xform>", kIdentity}},
      {{u"<name>", u"Bolt"},
       {u"<owner>", u"Top"},
       {u"<sat_file>", u"0.sat"},
       {u"<xform>", u"1,0,0,1e+06,0,1,0,0,0,0,1,0,0,0,0,1"}},
      {{u"<name>", u"Bolt"}, {u"<owner>", u"Top"}, {u"<visible>", u"false"}, {u"<xform>", kIdentity}},
      placedGroup,
      {{u"<name>", u"Nut"}, {u"<owner>", u"BOLT$1"}, {u"<sat_file>", u"1.sat"}, {u"<xform>", kIdentity}},
      placedGroup,
  };
  EXPECT_EQ(TandrelTransMgr(manifest).GetEntries(), expected);

  // A folder stands in the way of the second file.
  std::filesystem::remove(Folder() / "Top" / "1.sat");
  std::filesystem::create_directory(Folder() / "Top" / "1.sat");
  EXPECT_FALSE(KQxUtil::CreateTandrelManifest(top, manifest));
}

TEST_F(Export, TheManifestLiesInAFolderOfTheDocumentsName) {
  EXPECT_EQ(TandrelTransMgr(u"a\\Bracket.v2.qad").GetManifestPath(), Folder() / "Bracket.v2" / "Bracket.v2.TDL");
  EXPECT_EQ(TandrelTransMgr(u"Bracket.tdl").GetManifestPath(), Folder() / "Bracket" / "Bracket.TDL");
  for (const auto path : {u"...qad", u"..qad", u"", u"Missing.TDL"}) {
    EXPECT_TRUE(TandrelTransMgr(path).GetManifestPath().empty());
  }
}

TEST_F(Export, WhatWouldNotLoadBackIsRefused) {
  Entry entry;
  for (const auto line : {u"", u" <name>a", u"<name>a<name>b", u"<name>a<xform"}) {
    EXPECT_FALSE(TandrelTransMgr::ParseManifestLine(line, entry));
  }

  const TandrelTransMgr manager(u"Refused.qad");
  EXPECT_FALSE(manager.SaveManifest({{{u"<name>", u"a"}}})) << "It has no folder yet";
  std::filesystem::create_directories(manager.GetManifestPath().parent_path());
  EXPECT_TRUE(manager.SaveManifest({{{u"<name>", u"a>b"}}}));
  for (const auto value : {u"a<b>", u"a\nb"}) EXPECT_FALSE(manager.SaveManifest({{{u"<name>", value}}}));
  EXPECT_FALSE(manager.SaveManifest({}));
}

TEST_F(Export, ACarriageReturnEndsALineSoThatWhatLoadsSavesAgain) {
  const HBxTemporaryFolder folder;
  const auto path = folder / "Lines.TDL";
  ASSERT_OK(HBxFile::Write(path, "<name>a\r<name>b\r\n\n<name>c\n"));
  TandrelTransMgr manifest(path.u16string());
  EXPECT_EQ(manifest.GetEntries(),
            (TandrelTransMgr::Entries{{{u"<name>", u"a"}}, {{u"<name>", u"b"}}, {{u"<name>", u"c"}}}));
  EXPECT_TRUE(manifest.SaveManifest(manifest.GetEntries()));

  ASSERT_OK(HBxFile::Write(path, "<name>a\rb\n"));
  EXPECT_TRUE(TandrelTransMgr(path.u16string()).GetEntries().empty());
}

}  // namespace
