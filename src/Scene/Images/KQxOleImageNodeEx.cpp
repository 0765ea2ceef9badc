/*
 * Connects an image node to its container item: the name, loading, saving, cloning and the
 * provider of the picture. `Init` only stores the item and its number, while `SetCntrItem` also
 * builds the provider, so `PostRestore` and `PostClone` go through it. The number is what `Save`
 * writes, after looking the item up by it in the node's document. All state is in the node; the
 * hook holds none.
 */
#include "host/Database/ZObStream.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "host/Framework/Links/ZPxOleImages.h"

namespace {

using Node = KQxOleImageNode;

/// What a node without an item is called.
constexpr std::u16string_view kNoItemName = u"Embeddeding";

class KQxOleImageNodeEx : public KQxOleImageNode::Extra {
 public:
  std::u16string GetLogicalName(Node& node) override {
    return node.GetItem() ? node.GetItem()->GetDisplayName(false) : std::u16string(kNoItemName);
  }

  // The number is stored even when no item is found for it, so `Save` can still look it up later.
  void Init(Node& node, uint32_t number) override {
    const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(&node);
    node.StoreItem(number == Node::kNoItemNumber || !doc ? nullptr : doc->GetCntrItem(number), number);
  }

  // A deleted or missing item is saved as none, so that the next load shows no picture.
  void Save(const Node& node, ZObStream& stream) override {
    const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(&node);
    const auto item = doc ? doc->GetCntrItem(node.GetItemNumber()) : nullptr;
    stream.Write(item && !item->IsItemDeleted() ? node.GetItemNumber() : Node::kNoItemNumber);
  }

  void PostRestore(Node& node) override {
    if (node.GetItem()) node.SetCntrItem(node.GetItem());
    node.SetWidth(node.GetWidth());
    node.SetHeight(node.GetHeight());
  }

  // The copy is made against the clone's document, as the source may belong to another. Without a
  // source item or a document the clone is left as it is.
  void PostClone(Node& clone, const Node& source, ZObCloneCommander&) override {
    const auto& item = source.GetItem();
    ZPxSceneDoc* const doc = ZPxSceneDoc::Of(&clone);
    if (!item || !doc) return;
    if (IsOleObject(*item)) {
      clone.SetCntrItem(ZPxCntrItemUtil::CopyItem(*item, *doc));
      return;
    }
    // An item that refers to no file leaves the clone without an item.
    ZPxRefdFile file(*doc);
    if (const auto referenced = ZPxRefdFile::Of(item)) file.CopyFrom(*referenced);
    clone.SetCntrItem(file.GetCntrItem());
  }

  void SetCntrItem(Node& node, const ZObRef<ZPxOleClientItem>& item) override {
    // TODO(ZPxOleClientItem::RemoveImageProvider): the item stops feeding the provider that goes.
    node.SetImageProvider(nullptr);
    node.StoreItem(item, item ? item->GetItemNumber() : Node::kNoItemNumber);
    if (!item) return;

    // An undecided mode is settled here. An embedded object becomes opaque; a file becomes
    // `kAlpha` if its provider reports alpha, else opaque. If no provider can be made, the mode
    // stays undecided for a later call.
    const uint32_t mode = node.GetTransparencyMode();
    const bool undecided = mode == GJxImageNode::kUndecided;
    const uint32_t mask = node.GetTransparencyMaskColor();
    std::unique_ptr<HWxImageProvider> provider;
    uint32_t decided = GJxImageNode::kOpaque;
    if (IsOleObject(*item)) {
      provider = std::make_unique<ZPxOleImageProvider>(*item);
      provider->SetUseTransparencyMask(mode == GJxImageNode::kUseMask);
      if (mask != HWxImageProvider::kNoMaskColor) provider->SetTransparencyMaskColor(mask);
    } else if (const auto file = ZPxRefdFile::Of(item); file && (provider = file->CreateImageProvider())) {
      provider->SetUseTransparencyMask(mode == GJxImageNode::kUseMask);
      // A node without a mask colour takes the one of the file's provider; otherwise the node's
      // colour wins.
      if (mask == HWxImageProvider::kNoMaskColor) {
        node.SetTransparencyMaskColor(provider->GetTransparencyMaskColor());
      } else {
        provider->SetTransparencyMaskColor(mask);
      }
      const bool alpha = undecided ? provider->HasAlpha() : mode == GJxImageNode::kAlpha;
      provider->SetAlphaTransparency(alpha);
      if (undecided && alpha) decided = GJxImageNode::kAlpha;
    }
    // This has to come before the move, which leaves `provider` null.
    if (provider && undecided) node.SetTransparencyMode(decided);
    node.SetImageProvider(std::move(provider));
  }

  bool IsValidItem(const Node& node) override { return node.GetItem() && !node.GetItem()->IsItemDeleted(); }

 private:
  /// An embedded object, which carries its own picture; a linked item is a referenced file.
  static bool IsOleObject(const ZPxOleClientItem& item) { return item.IsEmbedded(); }
};

KQxOleImageNodeEx imageHook;

}  // namespace
