/*
 * Checks the export of parts and assemblies to a folder with a manifest and numbered geometry
 * files. Tests build a document, have the manifest made, and then compare its lines or read the
 * geometry back to see which bodies and colours arrived. The last tests work on the manifest
 * alone: where it lies, which lines can be parsed, and which entries may be saved. All tests share
 * one export folder, so each document needs a name of its own.
 */
#include <regex>

#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Foundation/Styles/ZPxRenderingStyle.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Imported/JQxCollector.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Modeler/oqxAttributes.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxExchange.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/Export/TandrelTransMgr.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSketch.h"

namespace {

using Entry = TandrelTransMgr::Entry;

// A transform is written as sixteen numbers row by row, with the shift in the last column: a move
// of 1e6 along x changes the fourth number.
constexpr char16_t kIdentity[] = u"1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1";

struct Export : testing::Test {
  /// The manager asks for it only once.
  static const HBxTemporaryFolder& Folder() {
    static const HBxTemporaryFolder folder;
    return folder;
  }
  // Runs before the body of each test, so the path is set before any manager is made. It is the
  // same path each time because the folder is static.
  Export() { setenv("TANDREL_SAT_PATH", Folder().Path().c_str(), true); }

  std::u16string manifest;
};

TEST_F(Export, APartGivesOneFileAndOneLine) {
  TestPart part(u"Block");
  part.AddBlock();
  part.Edit([&] {
    TestSketch(part.XYPlane()).Line({-5, 0}, {-1, 0});
    TestSketch hidden(part.XYPlane());
    // Reaches down to y = -9. The lower corner expected below is {-5, 0, 0}, so this line must be
    // missing from the export while the visible one, from x = -5, is there.
    hidden.Line({0, -9}, {0, -1});
    hidden->SetInvisible();
  });
  part.Edit([&] {
    OQxBODY wire;
    // Lies at z = 40, above the block, so that the upper corner of the box shows whether the wire
    // was exported.
    ASSERT_OK(oqx::build_polygon(std::vector<OgmPoint3d>{{0, 0, 40}, {1, 0, 40}, {1, 1, 40}}, wire));
    part.Fragment()->New<JQxCollector>(u"Construction")->AddBody(wire);
  });
  part.Update();
  ASSERT_TRUE(KQxUtil::CreateTandrelManifest(part, manifest));
  EXPECT_EQ(manifest, (Folder() / "Block" / "Block.TDL").u16string());

  std::string text;
  ASSERT_OK(HBxFile::Read(manifest, text));
  // Tags and values follow one another without separators, and the line ends in a carriage return
  // and a line feed. The topmost document has no owner tag.
  EXPECT_EQ(text, "<name>Block<sat_file>0.sat<xform>1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1\r\n");

  std::vector<OQxBODY> bodies;
  // The geometry file has STEP content in spite of its extension, so it is read with the STEP
  // reader.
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
  // Differs from Bolt only in case. Names are made unique without regard to case, so the group
  // appears as BOLT$1, and the nut in it gives that name as its owner.
  group.Edit([&] { group.Component()->SetName(u"BOLT"); });
  TestAssembly top(u"Top");
  top.Place(bolt, {1e6, 0, 0});
  const auto spare = top.Place(bolt);
  top.Place(group);
  top.Place(group);
  // A suppressed instance still gets its line, marked as not visible and without a geometry file.
  top.Edit([&] { spare->SetSuppressed(); });

  ASSERT_TRUE(KQxUtil::CreateTandrelManifest(top, manifest));
  // Appears twice below because the group is placed twice, while the nut inside it is listed once,
  // after the first placement.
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

/// The red, green and blue of each colour that a STEP file gives, in the order they stand in it.
std::vector<std::array<double, 3>> ColoursIn(const std::filesystem::path& file) {
  std::string text;
  EXPECT_OK(HBxFile::Read(file, text));
  std::vector<std::array<double, 3>> colours;
  // The name in quotes is skipped, and the three groups after it catch red, green and blue.
  const std::regex colour(R"(COLOUR_RGB\('[^']*',([^,]+),([^,]+),([^)]+)\))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), colour); it != std::sregex_iterator(); ++it) {
    // To six places, as colours pass through floats.
    const auto read = [&](size_t index) { return std::round(std::stod((*it)[index]) * 1e6) / 1e6; };
    colours.push_back({read(1), read(2), read(3)});
  }
  return colours;
}

TEST_F(Export, BodiesAndFacesKeepTheirColours) {
  TestPart part(u"Painted");
  const auto addStyle = [&](const std::u16string& name, const HWxColor& colour) {
    const auto style = ZObNew<ZPxRenderingStyle>(part.Segment(), name, HWxMaterial(colour));
    part->GetLocalStylesManager()->GetCollection(NZxStylesManager::c_RenderingCollection)->AddStyle(style);
    return style;
  };
  const auto slate = addStyle(u"Slate", {0.25f, 0.5f, 0.75f, 1});
  addStyle(u"Rust", {0.5f, 0.25f, 0.125f, 1});
  OQxBODY shape;
  ASSERT_OK(oqx::create_block(OgmMatrix3d(), {1, 2, 3}, QFxFeatureId(1), shape));
  const auto faces = oqx::get_all_faces(shape);
  // Faces refer to a style by name. The first finds Rust; the second names a style that does not
  // exist and so adds no colour, which leaves two colours in the file: Rust and the body's Slate.
  QFxFFColorUtil::AttachFFColorAttrib(QFxFFColorUtil::ColorType::kOwn, faces[0], {0, u"Rust"});
  QFxFFColorUtil::AttachFFColorAttrib(QFxFFColorUtil::ColorType::kOwn, faces[1], {0, u"No such style"});
  SceneOf<VYxBodyNode>(part.AddBase(shape).Body())->SetColor(slate);

  ASSERT_TRUE(KQxUtil::CreateTandrelManifest(part, manifest));
  auto colours = ColoursIn(Folder() / "Painted" / "0.sat");
  // Sorted so that the check does not rest on the order in which the file gives its colours.
  std::ranges::sort(colours);
  EXPECT_EQ(colours, (std::vector<std::array<double, 3>>{{0.25, 0.5, 0.75}, {0.5, 0.25, 0.125}}));
  // What the file was made from is as it was.
  EXPECT_FALSE(OQxAttributes::kRgbColor.IsOn(faces[0]));
}

TEST_F(Export, SketchCurvesKeepTheColoursTheyAreDrawnIn) {
  TestPart part(u"Drawn");
  ZObRef<KVxSketchNode> node;
  part.Edit([&] {
    TestSketch sketch(part.XYPlane());
    sketch.Line({0, 0}, {4, 0});
    const auto block = sketch.NewBlock();
    block.Line({0, 0}, {1, 0});
    // The colour is set on the instance and not on the line inside the block.
    sketch.Instance(block.Definition(), OgmMatrix2d::translation({0, 5}))
        ->AddAttribute<WNxGeom2GraphicsAttr>(HWxColor{0.25f, 0.5f, 0.75f}, HWxLineStyle(),
                                             WNxGeom2GraphicsAttr::kColor);
    node = KQxSketchUtil::AddSketchGraphics(part->GetSceneRoot(), sketch.Sketch());
  });
  // The display list is built before the export, so that the curves have the colours they are
  // drawn in.
  KVxSketchNode::Extra::Head().BuildDisplayList(*node, *node->GetDisplayList());
  ASSERT_TRUE(KQxUtil::CreateTandrelManifest(part, manifest));
  // Rounds to six places just as the colours read from the file are, so that a value that went
  // through a float compares equal.
  const auto rounded = [](const HWxColor& colour) {
    const auto round = [](float part) { return std::round(part * 1e6) / 1e6; };
    return std::array<double, 3>{round(colour.red), round(colour.green), round(colour.blue)};
  };
  // The block's occurrence gives its colour to the line in it; the other line is in the colour that it is drawn in.
  const ZPxColorScheme& scheme = CurrentColorScheme();
  EXPECT_THAT(ColoursIn(Folder() / "Drawn" / "0.sat"),
              testing::UnorderedElementsAre(std::array{0.25, 0.5, 0.75}, rounded(scheme.GetFullConstrainCurveColor())));
}

TEST_F(Export, TheManifestLiesInAFolderOfTheDocumentsName) {
  // Only the last extension is dropped, so Bracket.v2.qad keeps its .v2. The folder part of the
  // name is dropped as well.
  EXPECT_EQ(TandrelTransMgr(u"a\\Bracket.v2.qad").GetManifestPath(), Folder() / "Bracket.v2" / "Bracket.v2.TDL");
  EXPECT_EQ(TandrelTransMgr(u"Bracket.tdl").GetManifestPath(), Folder() / "Bracket" / "Bracket.TDL");
  // Without their extension the first two become .. and . and would name an existing folder, not a
  // new one. The last has the manifest's own extension, so it is taken as a manifest to load, and
  // there is none.
  for (const auto path : {u"...qad", u"..qad", u"", u"Missing.TDL"}) {
    EXPECT_TRUE(TandrelTransMgr(path).GetManifestPath().empty());
  }
}

TEST_F(Export, WhatWouldNotLoadBackIsRefused) {
  Entry entry;
  // In turn: nothing at all, a blank before the first tag, the same tag twice, and a tag that is
  // not closed.
  for (const auto line : {u"", u" <name>a", u"<name>a<name>b", u"<name>a<xform"}) {
    EXPECT_FALSE(TandrelTransMgr::ParseManifestLine(line, entry));
  }

  const TandrelTransMgr manager(u"Refused.qad");
  // Saving does not create the folder, so the same kind of call succeeds only after the next line
  // has made it.
  EXPECT_FALSE(manager.SaveManifest({{{u"<name>", u"a"}}})) << "It has no folder yet";
  std::filesystem::create_directories(manager.GetManifestPath().parent_path());
  EXPECT_TRUE(manager.SaveManifest({{{u"<name>", u"a>b"}}}));
  // The first value would be read back as holding a tag, and the second would break its line in
  // two. A lone closing bracket, as in the value above, does no harm because a tag starts with the
  // opening one.
  for (const auto value : {u"a<b>", u"a\nb"}) EXPECT_FALSE(manager.SaveManifest({{{u"<name>", value}}}));
  EXPECT_FALSE(manager.SaveManifest({}));
}

TEST_F(Export, ACarriageReturnEndsALineSoThatWhatLoadsSavesAgain) {
  const HBxTemporaryFolder folder;
  const auto path = folder / "Lines.TDL";
  // Mixes the three line ends: a lone carriage return, a pair, and lone line feeds. The empty line
  // is passed over, so three entries result.
  ASSERT_OK(HBxFile::Write(path, "<name>a\r<name>b\r\n\n<name>c\n"));
  TandrelTransMgr manifest(path.u16string());
  EXPECT_EQ(manifest.GetEntries(),
            (TandrelTransMgr::Entries{{{u"<name>", u"a"}}, {{u"<name>", u"b"}}, {{u"<name>", u"c"}}}));
  EXPECT_TRUE(manifest.SaveManifest(manifest.GetEntries()));

  // The carriage return leaves b on a line of its own, which does not begin with a tag. One such
  // line makes the whole file give no entries, the good first line included.
  ASSERT_OK(HBxFile::Write(path, "<name>a\rb\n"));
  EXPECT_TRUE(TandrelTransMgr(path.u16string()).GetEntries().empty());
}

}  // namespace
