/*
 * Tests the requests that place pictures in a part and change them: insertion, moving, resizing,
 * transparency, stacking, visibility and deletion, with older records replayed as well. A picture
 * file is first written to the part's folder and turned into an item of the document, and an
 * insert request then makes an image node that shows the item. The tests follow the state of both,
 * because deleting an item also removes its nodes and the transparency of a node is mirrored in
 * its image provider.
 */
#include "host/Browser/QLxDocManager.h"
#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "host/Framework/Links/ZPxOleImages.h"
#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Utility/HBxFile.h"
#include "src/Main/Browser/Links/KQxOleLinkEmbedEntry.h"
#include "src/Main/Browser/Links/KQxOleUtil.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"
#include "src/Request/Browser/KQxDeleteOleLinkEmbedEntryRequest.h"
#include "src/Request/Browser/KQxOleImageRequests.h"
#include "tests/Support/BrowserOutline.h"
#include "tests/Support/TestPart.h"

namespace {

using EType = ZPxOleClientItem::EType;

/// A part with a stored group to place pictures in.
struct OleImages : testing::Test {
  // Writes a small image under the given name and registers it as an item, linked unless told
  // otherwise. The file stays in the part's folder, where the link points.
  ZObRef<ZPxOleClientItem> Picture(const std::string& name, EType type = EType::kLinked) const {
    HWxImage image(2, 2, HWxColor{1, 0, 0, 1});
    const auto file = part.Folder() / name;
    EXPECT_OK(HBxFile::Write(file, image.EncodePng()));
    ZObRef<ZPxOleClientItem> item;
    part.Edit([&] { item = ZPxCntrItemUtil::CreateNonOLECntr(*part, file, type); });
    return item;
  }
  ZObRef<KQxOleImageNode> Insert(const ZObRef<ZPxOleClientItem>& item, const OgmPoint3d& at = {},
                                 const ZObRef<GJxGroupNode>& parent = {}) const {
    // The request is a variable since the new node can only be read from it after it has run.
    // Without a parent, the picture goes into the fixture's group.
    KQxInsertOleImageRequest insert(parent ? parent : group, item, at, 4, 3, 0xFFFFFF, GJxImageNode::kOpaque, 0);
    ExpectRoundTrip(part, insert);
    return insert.GetImageNode();
  }
  std::vector<int32_t> Priorities() const {
    std::vector<int32_t> priorities;
    for (const auto& image : group->GetChildrenOfKind<KQxOleImageNode>()) priorities.push_back(image->GetPriority());
    return priorities;
  }

  TestPart part;
  // Must stay below the part: members are initialised in the order of their declaration, and this
  // one is created in the part's database.
  ZObRef<GJxGroupNode> group = ZObNew<GJxGroupNode>(part->GetZObDb()->MainSegment());
};

TEST_F(OleImages, TwoPicturesShareAFolderStackUpAndMove) {
  const auto logo = Picture("logo.png"), photo = Picture("photo.png");
  // The expected text is 29 characters long, so only the start of the outline is compared. Both
  // pictures share one folder, which bears the name of the first.
  EXPECT_EQ(Outline(part->GetBrowserMgr()->GetRoot()).substr(0, 29), "logo.png{logo.png, photo.png}");

  const auto first = Insert(logo, {1, 2, 0});
  Insert(photo);
  EXPECT_EQ(Priorities(), (std::vector<int32_t>{1, 2}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetItem(), logo);
  EXPECT_EQ(first->GetWidth(), 4);
  EXPECT_EQ(first->Matrix().origin(), OgmPoint3d(1, 2, 0));

  // The vector is an offset and not a target: (1, 2, 0) moved by (3, 0, 0) gives (4, 2, 0).
  ExpectRoundTrip(part, KQxMoveOleImageRequest(first, {3, 0, 0}));
  EXPECT_EQ(first->Matrix().origin(), OgmPoint3d(4, 2, 0));
  // Resizing takes an offset too, so the origin goes on to (4, 3, 0) while the size becomes 8 by
  // 6.
  ExpectRoundTrip(part, KQxResizeOleImageRequest(first, {0, 1, 0}, 8, 6));
  EXPECT_EQ(first->Matrix().origin(), OgmPoint3d(4, 3, 0));
  EXPECT_EQ(first->GetHeight(), 6);

  // With false the item itself is deleted. The shared folder goes away with the last item in it.
  for (const auto& item : {logo, photo}) ExpectRoundTrip(part, KQxDeleteOleLinkEmbedEntryRequest(item, false));
  EXPECT_FALSE(KQxOleUtil::GetLinkEmbedFolder(part));
}

TEST_F(OleImages, BreakingALinkIsUndone) {
  const auto logo = Picture("logo.png");
  const uint32_t number = logo->GetItemNumber();
  // With true the item stays and only its link is broken, which leaves it embedded.
  ExpectRoundTrip(part, KQxDeleteOleLinkEmbedEntryRequest(logo, true));
  EXPECT_TRUE(part->GetCntrItem(number)->IsEmbedded());
  TestDocument::Undo();
  // The item is looked up by its number after each step, since the number holds through breaking,
  // undo and redo.
  const auto restored = part->GetCntrItem(number);
  EXPECT_FALSE(restored->IsEmbedded());
  EXPECT_EQ(restored->GetPath(), part.Folder() / "logo.png");
  TestDocument::Redo();
  EXPECT_TRUE(part->GetCntrItem(number)->IsEmbedded());
}

TEST_F(OleImages, ADocumentOfThisApplicationIsNotPlaced) {
  const auto file = part.Folder() / "bracket.qpd";
  ASSERT_OK(HBxFile::Write(file, "a part"));
  ZObRef<ZPxOleClientItem> item;
  part.Edit([&] { item = ZPxCntrItemUtil::CreateNonOLECntr(*part, file, EType::kLinked); });
  // The item exists but can't be shown as a picture. The request succeeds and leaves the group
  // empty, whereas a missing item or parent, as below, is refused.
  KQxInsertOleImageRequest insert(group, item, {}, 4, 3, 0, 0, 0);
  ExpectRoundTrip(part, insert);
  EXPECT_FALSE(insert.GetImageNode());
  EXPECT_TRUE(group->GetChildren().empty());
  ExpectRefused(part, KQxInsertOleImageRequest(group, nullptr, {}, 4, 3, 0, 0, 0), kNoImageToInsert);
  ExpectRefused(part, KQxInsertOleImageRequest(nullptr, item, {}, 4, 3, 0, 0, 0), kNoImageToInsert);
}

TEST_F(OleImages, OlderRecordsNameTheTransparencyByTwoFlags) {
  const auto logo = Picture("logo.png");
  // Writes the fields that old and new records share and leaves those for transparency to the
  // callback, so the cases differ in nothing else.
  const auto record = [&](const std::function<void(ZPxRecordWriter&)>& transparency) {
    ZPxRecordWriter writer(part, u"InsertOleImage");
    writer.Put(u"ParentNode", group).Put(u"ItemId", static_cast<int32_t>(logo->GetItemNumber()));
    writer.Put(u"Position", OgmPoint3d()).Put(u"Width", 4.0).Put(u"Height", 3.0);
    transparency(writer);
    return ToUtf8(writer.Line()) + "\n";
  };
  const auto flags = [](bool transparent, bool alpha) {
    // The flags are captured by value because the returned function is called after this one has
    // ended.
    return [=](ZPxRecordWriter& writer) { writer.Put(u"Transparent", transparent).Put(u"AlphaTransparent", alpha); };
  };
  const struct {
    std::function<void(ZPxRecordWriter&)> transparency;
    // Both flags mean alpha, the first alone means a mask, and neither means opaque. The last case
    // uses the newer single field and must give the same mode as the first flag alone.
    uint32_t mode;
  } cases[] = {{flags(true, true), GJxImageNode::kAlpha},
               {flags(true, false), GJxImageNode::kUseMask},
               {flags(false, false), GJxImageNode::kOpaque},
               {[](ZPxRecordWriter& writer) { writer.Put(u"TransparentColor", 255).Put(u"TransparencyMode", 1); },
                GJxImageNode::kUseMask}};
  for (const auto& [transparency, mode] : cases) {
    SCOPED_TRACE(mode);
    ASSERT_OK(part.Replay(record(transparency)));
    const auto images = group->GetChildrenOfKind<KQxOleImageNode>();
    ASSERT_FALSE(images.empty());
    // Each replay adds one more picture to the group, so the last child is the one just made.
    EXPECT_EQ(images.back()->GetTransparencyMode(), mode);
  }
}

TEST_F(OleImages, TheTransparentColourAndKindFollowTheProvider) {
  const auto node = Insert(Picture("logo.png"));
  ASSERT_TRUE(node && node->GetImageProvider());
  // The node was inserted as opaque; choosing a transparent colour also switches it to the mask
  // mode, and the provider follows.
  ExpectRoundTrip(part, KQxChangeOleImageChromaKeyRequest(node, 0x00FF00));
  EXPECT_EQ(node->GetTransparencyMode(), GJxImageNode::kUseMask);
  EXPECT_EQ(node->GetTransparencyMaskColor(), 0x00FF00u);
  EXPECT_TRUE(node->GetImageProvider()->UsesTransparencyMask());
  EXPECT_TRUE(node->IsBaseFlagOn(GJxImageNode::kTransparencyChanged));

  // The same colour again changes nothing and draws nothing anew.
  const uint32_t revision = node->Revision();
  const std::string before = part.Dump();
  ASSERT_OK(part->ProcessChangeRequest(KQxChangeOleImageChromaKeyRequest(node, 0x00FF00)));
  EXPECT_EQ(node->Revision(), revision);
  EXPECT_EQ(part.Dump(), before);

  using Kind = KQxChangeOleImageTransparencyRequest;
  // The node is in mask mode at this point, so in this order each request is a real change from
  // the one before.
  for (const auto kind : {Kind::kAlpha, Kind::kOpaque, Kind::kUseMask}) {
    ExpectRoundTrip(part, Kind(node, kind));
    // The cast relies on the kinds of the request having the same values as the modes of the node.
    EXPECT_EQ(node->GetTransparencyMode(), static_cast<uint32_t>(kind));
    EXPECT_EQ(node->GetImageProvider()->IsAlphaTransparent(), kind == Kind::kAlpha);
    EXPECT_EQ(node->GetImageProvider()->UsesTransparencyMask(), kind == Kind::kUseMask);
  }
}

TEST_F(OleImages, AnEmbeddedPictureHasNoAlphaToChoose) {
  const auto node = Insert(Picture("logo.png", EType::kEmbedded));
  ASSERT_TRUE(node && node->GetImageProvider());
  // The request is accepted, yet an embedded picture stays opaque, in the node as in its provider.
  ExpectRoundTrip(part, KQxChangeOleImageTransparencyRequest(node, KQxChangeOleImageTransparencyRequest::kAlpha));
  EXPECT_EQ(node->GetTransparencyMode(), GJxImageNode::kOpaque);
  EXPECT_FALSE(node->GetImageProvider()->IsAlphaTransparent());
}

TEST_F(OleImages, ASwitchExchangesTwoPlacesAndPriorities) {
  const auto spacer = ZObNew<GJxGroupNode>(part->GetZObDb()->MainSegment());
  // The spacer occupies the first place and must keep it, while the two pictures behind it
  // exchange theirs.
  part.Edit([&] { group->AddChild(spacer); });
  const auto a = Insert(Picture("a.png")), b = Insert(Picture("b.png"));
  // Only b is marked as behind. After the switch a has the mark, so it is exchanged along with
  // place and priority.
  part.Edit([&] { b->SetBaseFlag(GJxImageNode::kBehind); });
  // The two numbers are the priorities after the switch: a goes from 1 to 2 and b from 2 to 1.
  ExpectRoundTrip(part, KQxChangeOleImagePriorityRequest(group, a, b, 2, 1));
  EXPECT_EQ(group->GetChildren(), (ZObRefVect<GJxSceneNode>{spacer, b, a}));
  EXPECT_EQ(a->GetPriority(), 2);
  EXPECT_EQ(b->GetPriority(), 1);
  EXPECT_TRUE(a->IsBaseFlagOn(GJxImageNode::kBehind));

  // Without a switch node only the mark moves, by the two priorities.
  ExpectRoundTrip(part, KQxChangeOleImagePriorityRequest(group, a, nullptr, 3, 1));
  EXPECT_FALSE(a->IsBaseFlagOn(GJxImageNode::kBehind));
  ExpectRoundTrip(part, KQxChangeOleImagePriorityRequest(group, a, nullptr, 1, 3));
  EXPECT_TRUE(a->IsBaseFlagOn(GJxImageNode::kBehind));
}

TEST_F(OleImages, VisibilityTogglesAndAMissingNodeDoesNothing) {
  const auto node = Insert(Picture("logo.png"));
  // The request carries no target state: it reverses the current one, so the same request hides
  // the picture and then shows it.
  ExpectRoundTrip(part, KQxChangeOleImageVisibilityRequest(node));
  EXPECT_FALSE(node->FindAttribute<GJxSceneVisibilityAttr>()->IsVisible());
  ExpectRoundTrip(part, KQxChangeOleImageVisibilityRequest(node));
  EXPECT_TRUE(node->FindAttribute<GJxSceneVisibilityAttr>()->IsVisible());

  const std::string before = part.Dump();
  const ZObRefBase none;
  // Records can name a node that no longer exists. Replaying them must succeed and leave the
  // part's dump as it was.
  for (const auto& writer :
       {ZPxRecordWriter(part, u"MoveOleImage").Put(u"ImageNode", none).Put(u"Position", OgmPoint3d(1, 0, 0)),
        ZPxRecordWriter(part, u"ChangeOleImageVisibility").Put(u"ImageNode", none),
        ZPxRecordWriter(part, u"ChangeOleImagePriority")
            .Put(u"SelNode", none)
            .Put(u"SwitchNode", none)
            .Put(u"SelPriority", 1)
            .Put(u"SwitchPriority", 2)}) {
    EXPECT_OK(part.Replay(ToUtf8(writer.Line()) + "\n"));
  }
  EXPECT_EQ(part.Dump(), before);
}

TEST_F(OleImages, AnItemFindsItsNodesAndTakesThemAlong) {
  const auto logo = Picture("logo.png"), photo = Picture("photo.png");
  const auto root = part->GetSceneRoot();
  const auto inner = ZObNew<GJxGroupNode>(root->Segment());
  part.Edit([&] { root->AddChild(inner); });
  // The same item is shown twice, once directly under the root and once a level deeper, to tell a
  // full search from one limited to a node's own children.
  const auto top = Insert(logo, {}, root), deep = Insert(logo, {}, inner);
  Insert(photo, {}, root);

  KQxOleUtil::ImageNodes nodes;
  EXPECT_TRUE(KQxOleUtil::GetImageNodes(logo.Get(), nodes, false));
  EXPECT_EQ(nodes, (KQxOleUtil::ImageNodes{top, deep}));
  nodes.clear();
  // The third argument stops the search at the first node found. The list is cleared before each
  // call so that it holds the finds of that call alone.
  EXPECT_TRUE(KQxOleUtil::GetImageNodes(logo.Get(), nodes, true));
  EXPECT_EQ(nodes.size(), 1u);
  nodes.clear();
  // Given a node, the search looks only at its direct children, so the deeper picture is left out.
  EXPECT_TRUE(KQxOleUtil::GetImageNodes(logo.Get(), nodes, false, root));
  EXPECT_EQ(nodes, (KQxOleUtil::ImageNodes{top}));

  ExpectUndoable(part, KQxDeleteOleLinkEmbedEntryRequest(logo, false));
  EXPECT_FALSE(top);
  EXPECT_FALSE(deep);
  // Both nodes of the deleted item are gone; what remains under the root is the picture of the
  // other item.
  EXPECT_EQ(root->GetChildrenOfKind<KQxOleImageNode>().size(), 1u);
}

}  // namespace
