/*
 * Tests how a picture in a sketch becomes an image node under the sketch's scene node. The fixture
 * writes a small PNG, makes a linked container item for it and adds a picture that holds the
 * item's number. Tests then reach the node either directly through KVxImageNode::BuildSceneNode or
 * by having the sketch node redraw, and both ways must arrive at the same single node. They cover
 * transparency, visibility, size, a missing container item, deletion, and loading a picture stored
 * in an older revision.
 */
#include "host/Database/ZObFile.h"
#include "host/Database/ZObStream.h"
#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "host/Framework/Links/ZPxOleImages.h"
#include "host/Graphics/HWxImage.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Scene/Sketches/KVxImageNode.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "tests/Support/Snapshot.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

/// A sketch with its node, and a picture of a linked image file in it.
struct SketchImageDisplay : SketchedPart {
  /// A picture of a file of 4 x 2 pixels, each of this alpha.
  ZObRef<WNxPicture> Picture(float alpha, WNxPicture::Source source = WNxPicture::Source::kImageFile) {
    // The alpha picks the file name, so Picture(0.5f) writes clear.png and Picture(1) writes
    // solid.png, the name that the drawing context test expects. A second call with the same alpha
    // writes the same file again.
    const auto file = part.Folder() / (alpha < 1 ? "clear.png" : "solid.png");
    EXPECT_OK(HWxImage(4, 2, {1, 0, 0, alpha}).SavePng(file));
    const auto item = ZPxCntrItemUtil::CreateNonOLECntr(*part, file, ZPxOleClientItem::EType::kLinked);
    EXPECT_TRUE(item);
    // Falls back to item number 0 when no item was made, so the helper still returns a picture
    // after the failed expectation instead of dereferencing null.
    const auto picture = part.Fragment()->New<WNxPicture>(source, item ? item->GetItemNumber() : 0, 4, 2);
    EXPECT_OK(sketch->AddPicture(picture));
    return picture;
  }
  // With existingOnly set, this only looks the node up, which lets a test ask whether a node
  // exists without causing one.
  ZObRef<KVxImageNode> Build(const ZObRef<WNxPicture>& picture, bool existingOnly = false) const {
    return KVxImageNode::BuildSceneNode(picture, part.Doc(), existingOnly);
  }

  // Initialized from root and sketch of the base class, which are built before this member.
  ZObRef<KVxSketchNode> sketchNode = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
};

TEST_F(SketchImageDisplay, AnImageWithAlphaAndNoModeIsDrawnByItsAlphaOnNodeAndPicture) {
  const auto picture = Picture(0.5f);
  // The mode has to start unset, or the kAlpha found on the picture below would not show that
  // building the node wrote it back.
  ASSERT_EQ(picture->GetTransparencyMode(), WNxPicture::kUnsetTransparency);
  const auto node = Build(picture);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->GetTransparencyMode(), GJxImageNode::kAlpha);
  EXPECT_EQ(picture->GetTransparencyMode(), GJxImageNode::kAlpha);
  ASSERT_TRUE(node->GetImageProvider());
  EXPECT_TRUE(node->GetImageProvider()->IsAlphaTransparent());
  EXPECT_TRUE(node->IsImageFile());
  EXPECT_EQ(node->GetCntrItemID(), picture->GetCntrItemID());
  EXPECT_EQ(sketchNode->FindChildOfKind<KVxImageNode>(), node);
  // The lookup must find the node built above, not a second one.
  EXPECT_EQ(Build(picture, true), node);
}

TEST_F(SketchImageDisplay, AnOpaqueImageWithNoModeIsDrawnOpaque) {
  const auto picture = Picture(1);
  const auto node = Build(picture);
  ASSERT_TRUE(node && node->GetImageProvider());
  EXPECT_EQ(picture->GetTransparencyMode(), GJxImageNode::kOpaque);
  EXPECT_EQ(node->GetTransparencyMode(), GJxImageNode::kOpaque);
  EXPECT_FALSE(node->GetImageProvider()->IsAlphaTransparent());
}

TEST_F(SketchImageDisplay, AskingForAnExistingNodeNeverMakesOne) {
  const auto picture = Picture(1);
  EXPECT_FALSE(Build(picture, true));
  EXPECT_FALSE(sketchNode->FindChildOfKind<KVxImageNode>());
}

TEST_F(SketchImageDisplay, DrawingTheSketchGivesEachPictureOneNode) {
  const auto picture = Picture(1);
  ASSERT_FALSE(Build(picture, true));
  // The second pass shows that redrawing reuses the node: the sketch node still has one image
  // child, the one the lookup returns.
  for (int build = 0; build < 2; ++build) {
    sketchNode->Invalidate(true, GJxSceneNode::kGeometryChanged);
    sketchNode->GetDisplayList();
    const auto node = Build(picture, true);
    ASSERT_TRUE(node);
    EXPECT_THAT(sketchNode->GetChildrenOfKind<KVxImageNode>(), ElementsAre(node));
  }
}

TEST_F(SketchImageDisplay, APictureOfAHiddenSketchIsHidden) {
  // Hiding the sketch is not undone, so the visible case has to run first. Each pass adds its own
  // picture and hides the sketch before building the node.
  for (const bool visible : {true, false}) {
    const auto picture = Picture(1);
    if (!visible) sketch->MakeSceneInvisible();
    const auto node = Build(picture);
    ASSERT_TRUE(node);
    const auto attribute = node->FindAttribute<KQxUserVisibilityAttr>();
    ASSERT_TRUE(attribute);
    EXPECT_EQ(attribute->IsVisible(), visible);
  }
}

TEST_F(SketchImageDisplay, AnObjectWhoseItemIsGoneKeepsItsPicture) {
  const auto picture = Picture(1, WNxPicture::Source::kOleItem);
  const auto node = Build(picture);
  ASSERT_TRUE(node);
  const HWxImageProvider* const provider = node->GetImageProvider();
  ASSERT_TRUE(provider);
  // Points the node at an item number 100 past the only one made here, so there is no item to
  // fetch. The node must go on with the very provider it had, hence the pointer comparison.
  node->SetCntrItem(picture->GetCntrItemID() + 100);
  EXPECT_EQ(node->GetImageProvider(), provider);
}

TEST_F(SketchImageDisplay, TheNodeTakesThePictureSizeWhenDrawnAndGoesWithThePicture) {
  const auto picture = Picture(1);
  const auto node = Build(picture);
  ASSERT_TRUE(node);
  picture->Place(OgmMatrix3d::translation({3, 1, 0}), 6, 3);
  sketchNode->Invalidate(true, GJxSceneNode::kGeometryChanged);
  // The sketch node is drawn before the image node, whose own display list is then asked for. Only
  // after that are the size 6 x 3 and the origin (3, 1, 0) compared with the picture.
  sketchNode->GetDisplayList();
  node->GetDisplayList();
  EXPECT_EQ(node->GetWidth(), 6);
  EXPECT_EQ(node->GetHeight(), 3);
  EXPECT_EQ(node->GetPriority(), 2);
  EXPECT_THAT(node->Matrix().origin(), IsAt(OgmPoint3d(3, 1, 0)));

  ZOb::Delete(picture);
  // The reference tests false once its node is deleted, so it can be checked after the picture has
  // gone.
  EXPECT_FALSE(node);
  EXPECT_FALSE(sketchNode->FindChildOfKind<KVxImageNode>());
}

TEST_F(SketchImageDisplay, ThePictureIsDrawnInTheContextOfItsItemOrOfAnEmbeddingWhenTheItemIsGone) {
  const auto picture = Picture(1, WNxPicture::Source::kOleItem);
  const auto node = Build(picture);
  ASSERT_TRUE(node);
  const auto drawn = [&] {
    const Recording recording(*node);
    EXPECT_THAT(recording.Contexts(), SizeIs(1));
    // The context must open at call 0 and triangles must have been recorded, so the image is drawn
    // after the context began.
    const bool drawsAfter = !recording.Contexts().empty() && recording.Contexts()[0].firstCall == 0 &&
                            !recording.Calls(HWxPrimitive::kTriangles).empty();
    EXPECT_TRUE(drawsAfter);
    return recording.Contexts().empty() ? std::u16string() : recording.Contexts()[0].name;
  };
  EXPECT_EQ(drawn(), u"solid.png");
  node->SetCntrItem(picture->GetCntrItemID() + 100);
  EXPECT_EQ(drawn(), u"Embeding");
}

}  // namespace

namespace {

TEST_F(SketchImageDisplay, APictureOfTheRevisionBeforeTransparencyLoadsWithItUnset) {
  const auto picture = Picture(1);
  picture->SetTransparencyMode(GJxImageNode::kAlpha);
  picture->SetTransparencyMaskColor(0x00FF00);
  {
    // Writes the fields in the order in which revision 0 is read, leaving out the transparency
    // mode and mask colour. The values set above are therefore not in the stored data.
    const auto old = ZObOldRevision::Of<WNxPicture>(0, [](const WNxPicture& written, ZObStream& stream) {
      stream.Write(written.IsImageFile() ? WNxPicture::Source::kImageFile : WNxPicture::Source::kOleItem);
      stream.Write(written.GetCntrItemID());
      stream.Write(written.GetWidth());
      stream.Write(written.GetHeight());
      stream.Write(written.GetAlignment());
    });
    // Has to happen while old is alive, since that object puts the older revision in force.
    part.Reopen();
  }
  // Fetches the picture from the reopened part instead of using the reference taken before.
  const auto pictures = part.Fragment()->GetNodes<WNxPicture>();
  ASSERT_THAT(pictures, SizeIs(1));
  EXPECT_TRUE(pictures[0]->IsImageFile());
  EXPECT_EQ(pictures[0]->GetWidth(), 4);
  EXPECT_EQ(pictures[0]->GetTransparencyMode(), WNxPicture::kUnsetTransparency);
  EXPECT_EQ(pictures[0]->GetTransparencyMaskColor(), WNxPicture::kUnsetTransparency);
}

}  // namespace
