/*
 * Checks how an image node finds its client item by number, shows the item's picture, saves the
 * number and is cloned into another document. The fixture writes small PNG files into the part's
 * folder, makes linked or embedded items from them, and makes nodes from an item number alone.
 * Such a node can look its item up at once, but the tests call SetCntrItem or PostRestore before
 * they expect an image provider.
 */
#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObStream.h"
#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "host/Framework/Links/ZPxOleImages.h"
#include "host/Utility/HBxFile.h"
#include "tests/Support/TestPart.h"

namespace {

/// A part with two pictures beside it: one with a translucent pixel, one opaque.
struct OleImage : testing::Test {
  // Three pixels are opaque red and one is blue with the given alpha, so a single pixel decides
  // whether the picture counts as translucent.
  std::filesystem::path Picture(const char* name, float alpha) const {
    HWxImage image(2, 2, HWxColor{1, 0, 0, 1});
    image.Set(1, 1, HWxColor{0, 0, 1, alpha});
    const auto file = part.Folder() / name;
    EXPECT_OK(HBxFile::Write(file, image.EncodePng()));
    return file;
  }
  ZObRef<ZPxOleClientItem> Item(const std::filesystem::path& file, ZPxOleClientItem::EType type) const {
    ZObRef<ZPxOleClientItem> item;
    // An item belongs to the document, so it is made inside an edit and handed out through the
    // captured reference.
    part.Edit([&] { item = ZPxCntrItemUtil::CreateNonOLECntr(*part, file, type); });
    return item;
  }
  ZObRef<KQxOleImageNode> Node(uint32_t number) const {
    return ZObNew<KQxOleImageNode>(part->GetGraphicsSegment(), number, 10.0, 5.0);
  }

  TestPart part;
};

TEST_F(OleImage, AReferencedImageDecidesItsTransparencyByItsAlpha) {
  const struct {
    float alpha;
    uint32_t mode;
  } cases[]{{0.5F, GJxImageNode::kAlpha}, {1.0F, GJxImageNode::kOpaque}};
  for (const auto& test : cases) {
    // Each case writes a file of its own name, so the opaque picture does not overwrite the
    // translucent one in the shared folder.
    const auto item =
        Item(Picture(test.alpha < 1 ? "glass.png" : "brick.png", test.alpha), ZPxOleClientItem::EType::kLinked);
    const auto node = Node(item->GetItemNumber());
    // The number alone leads to the item, before SetCntrItem has been called.
    ASSERT_EQ(node->GetItem(), item);
    node->SetCntrItem(item);
    ASSERT_TRUE(node->GetImageProvider());
    EXPECT_EQ(node->GetTransparencyMode(), test.mode);
    EXPECT_EQ(node->GetImageProvider()->IsAlphaTransparent(), test.alpha < 1);
    EXPECT_EQ(node->GetImageProvider()->GetImage().Width(), 2);
    EXPECT_TRUE(node->IsValidItem());
    EXPECT_EQ(ToUtf8(node->GetLogicalName()), test.alpha < 1 ? "glass.png" : "brick.png");
  }
}

TEST_F(OleImage, NoItemMeansNoPictureAndTheNumberOfNone) {
  const auto nothing = Node(KQxOleImageNode::kNoItemNumber);
  EXPECT_FALSE(nothing->GetItem());
  EXPECT_EQ(ToUtf8(nothing->GetLogicalName()), "Embeddeding");
  EXPECT_FALSE(nothing->IsValidItem());

  const auto item = Item(Picture("glass.png", 0.5F), ZPxOleClientItem::EType::kLinked);
  const auto node = Node(item->GetItemNumber());
  node->SetCntrItem(item);
  ASSERT_TRUE(node->GetImageProvider());
  // Taking the item away also resets the stored number; otherwise GetItem would find the item
  // again by it.
  node->SetCntrItem(nullptr);
  EXPECT_FALSE(node->GetImageProvider());
  EXPECT_EQ(node->GetItemNumber(), KQxOleImageNode::kNoItemNumber);
  EXPECT_FALSE(node->GetItem());
}

TEST_F(OleImage, SavesTheNumberOfALiveItemOnlyAndRestoresItsPicture) {
  const auto item = Item(Picture("glass.png", 0.5F), ZPxOleClientItem::EType::kLinked);
  const auto node = Node(item->GetItemNumber());
  // Saves the node's extra data to a stream and reads back its first value, which works only while
  // the item number is written first.
  const auto saved = [&] {
    ZObStream stream;
    KQxOleImageNode::Extra::Head().Save(*node, stream);
    ZObStream reading(stream.Bytes());
    return reading.Read<uint32_t>();
  };
  EXPECT_EQ(saved(), item->GetItemNumber());

  // As after a load: the item is found again by its number, and feeds a new picture.
  node->PostRestore();
  EXPECT_EQ(node->GetItem(), item);
  ASSERT_TRUE(node->GetImageProvider());
  EXPECT_DOUBLE_EQ(node->GetWidth(), 10.0);

  part.Edit([&] { item->Delete(); });
  // The node is the same as before, so saving must check that the item still lives and not just
  // write the number it holds.
  EXPECT_EQ(saved(), KQxOleImageNode::kNoItemNumber);
}

TEST_F(OleImage, AClonedNodeGetsAnItemOfItsOwnAndNoneForAnItemWithoutFile) {
  const TestPart other;
  const auto embedded = Item(Picture("glass.png", 0.5F), ZPxOleClientItem::EType::kEmbedded);
  const auto linked = Item(Picture("brick.png", 1), ZPxOleClientItem::EType::kLinked);
  for (const auto& item : {embedded, linked}) {
    const auto node = Node(item->GetItemNumber());
    node->SetCntrItem(item);
    ZObRef<KQxOleImageNode> clone;
    // The clone and its new item both go into the other document, so that document is the one
    // being edited.
    other.Edit([&] { clone = ZObClone(node, other->GetGraphicsSegment()); });
    ASSERT_TRUE(clone);
    ASSERT_TRUE(clone->GetItem());
    EXPECT_NE(clone->GetItem(), item);
    EXPECT_EQ(clone->GetItem()->GetDocument(), other.Doc());
    EXPECT_EQ(clone->GetItem()->IsEmbedded(), item->IsEmbedded());
    EXPECT_TRUE(clone->GetImageProvider());
  }

  // The node is made while the item exists and keeps its number; after the deletion the number
  // leads nowhere, and the clone must not inherit it.
  const auto node = Node(linked->GetItemNumber());
  part.Edit([&] { linked->Delete(); });
  ZObRef<KQxOleImageNode> clone;
  other.Edit([&] { clone = ZObClone(node, other->GetGraphicsSegment()); });
  ASSERT_TRUE(clone);
  EXPECT_FALSE(clone->GetItem());
  EXPECT_FALSE(clone->GetImageProvider());
  EXPECT_EQ(clone->GetItemNumber(), KQxOleImageNode::kNoItemNumber);
}

}  // namespace
