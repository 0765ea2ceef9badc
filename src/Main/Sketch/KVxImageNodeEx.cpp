// What the design application makes of the picture nodes of planar sketches: their pixels and transparency from the
// picture's file or object, their place and size from the picture, and their life from the picture's.

#include "host/Database/ZObEvent.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxOleClientItem.h"
#include "host/Framework/Links/ZPxOleImages.h"
#include "host/Graphics/HWxLogicalContext.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxImageNode.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

namespace {

using Node = KVxImageNode;

/// The picture's node hears when the picture wakes, to follow what was edited meanwhile.
constexpr uint32_t kAwakeEvent = 2;
constexpr ZObEventSet kPictureEvents = ZObEventSet::After(kAwakeEvent);
/// Pictures are drawn over what else the sketch draws in their place.
constexpr int32_t kPicturePriority = 2;

/// Takes the mode on the node, and on the picture.
void SetTransparencyMode(Node& node, const ZObRef<WNxPicture>& picture, uint32_t mode) {
  node.SetTransparencyMode(mode);
  if (picture) picture->SetTransparencyMode(mode);
}

/// Tells the draw target which of the document's items the picture that follows shows.
class KVxOleLogicalCtxt : public HWxLogicalContext {
 public:
  explicit KVxOleLogicalCtxt(Node& node) : m_node(node) {}

  /// The item's name; "Embeding" when the document has no item of the node's number.
  std::u16string GetContextName() const override {
    const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(ZObRef<Node>(&m_node));
    const auto item = doc ? doc->GetCntrItem(m_node.GetCntrItemID()) : nullptr;
    return item ? item->GetDisplayName(false) : u"Embeding";
  }

 private:
  Node& m_node;
};

class KVxImageNodeEx : public Node::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void OnInitialize(Node& node) override {
    node.SetEraseDestroys(false);
    const ZObRefBase& picture = node.Logical();
    if (!picture) return;
    node.SetObserverRegistered(ZObNotifier::NotifyOnEventTo(picture, kPictureEvents, node));
    InitializeNode(node);
    GJxSceneTagMap::Get().AttachScene(picture, node);
  }

  void OnTerminate(Node& node) override {
    const ZObRefBase& picture = node.Logical();
    if (picture) {
      GJxSceneTagMap::Get().DetachScene<Node>(picture);
      if (node.IsObserverRegistered()) {
        ZObNotifier::EraseObserverOf(picture, node);
        node.SetObserverRegistered(false);
      }
    }
    if (node.GetImageProvider()) node.SetImageProvider(nullptr);
  }

  bool OnEvent(Node& node, const ZObEvent& event) override {
    switch (event.Event()) {
      case kAwakeEvent:
        KQxSceneNodeUtil::OnNodeEdited(ZObRef<GJxSceneNode>(&node), node.GetPicture());
        return false;
      case ZObEvent::kDeleted:
        node.SetEraseDestroys(true);
        return true;
      default:
        return false;
    }
  }

  void Erased(Node& node) override {
    node.SetObserverRegistered(false);
    if (node.IsEraseDestroys()) node.Destroy(true);
  }

  void SetCntrItem(Node& node, uint32_t item) override {
    const auto picture = node.GetPicture();
    const ZPxSceneDoc* const doc = picture ? ZPxSceneDoc::Of(picture) : nullptr;
    const auto cntrItem = doc ? doc->GetCntrItem(item) : nullptr;
    if (!cntrItem) return;
    const uint32_t mode = node.GetTransparencyMode();
    const bool decided = mode != GJxImageNode::kUndecided;
    const uint32_t mask = node.GetTransparencyMaskColor();
    std::unique_ptr<HWxImageProvider> provider;
    if (node.IsImageFile()) {
      const auto file = ZPxRefdFile::Of(cntrItem);
      provider = file ? file->CreateImageProvider() : nullptr;
      if (!provider) return;
      provider->SetUseTransparencyMask(mode == GJxImageNode::kUseMask);
      if (mask == HWxImageProvider::kNoMaskColor) {
        node.SetTransparencyMaskColor(provider->GetTransparencyMaskColor());
        picture->SetTransparencyMaskColor(provider->GetTransparencyMaskColor());
      } else {
        provider->SetTransparencyMaskColor(mask);
      }
      if (decided || provider->HasAlpha()) {
        provider->SetAlphaTransparency(decided ? mode == GJxImageNode::kAlpha : true);
        if (!decided) SetTransparencyMode(node, picture, GJxImageNode::kAlpha);
        node.SetImageProvider(std::move(provider));
        return;
      }
      provider->SetAlphaTransparency(false);
    } else {
      provider = std::make_unique<ZPxOleImageProvider>(*cntrItem);
      provider->SetUseTransparencyMask(mode == GJxImageNode::kUseMask);
      if (mask != HWxImageProvider::kNoMaskColor) provider->SetTransparencyMaskColor(mask);
      if (decided) {
        node.SetImageProvider(std::move(provider));
        return;
      }
    }
    SetTransparencyMode(node, picture, GJxImageNode::kOpaque);
    node.SetImageProvider(std::move(provider));
  }

  ZObRef<Node> BuildSceneNode(const ZObRef<WNxPicture>& picture, ZPxSceneDoc* doc, bool existingOnly) override {
    if (!picture) return nullptr;
    if (existingOnly) return GJxSceneTagMap::Get().GetScene<Node>(picture);
    if (!doc) return nullptr;
    const auto node = ZObNew<Node>(doc->GetGraphicsSegment(), picture);
    node->SetImageFile(picture->IsImageFile());
    node->SetCntrItem(picture->GetCntrItemID());
    if (const auto* const file = dynamic_cast<ZPxRefdFileImageProvider*>(node->GetImageProvider());
        file && file->HasAlpha()) {
      picture->SetTransparencyMode(GJxImageNode::kAlpha);
      node->GetImageProvider()->SetAlphaTransparency(true);
    }
    node->SetTransparencyMode(picture->GetTransparencyMode());
    const auto sketch = picture->GetSketch();
    const auto sketchNode = sketch ? GJxSceneTagMap::Get().GetScene<KVxSketchNode>(sketch) : nullptr;
    if (!sketchNode) return nullptr;
    sketchNode->AddChild(node);
    node->PushAttribute(ZObNew<KQxUserVisibilityAttr>(node->Segment(), sketch->IsSceneVisible()));
    return node;
  }

  void Render(Node& node, GJxRenderContext& context) override {
    context.Graphics().GetDrawTarget().ApplyLogicalContext(KVxOleLogicalCtxt(node));
  }

  void BuildDisplayList(Node& node) override {
    const auto picture = node.GetPicture();
    if (!picture) return;
    // Each setter redraws, so only what differs is set. The node's place is read from the picture as it is drawn.
    if (node.GetWidth() != picture->GetWidth()) node.SetWidth(picture->GetWidth());
    if (node.GetHeight() != picture->GetHeight()) node.SetHeight(picture->GetHeight());
    node.SetPriority(kPicturePriority);
  }

 private:
  /// A node without a number takes that of its picture.
  static void InitializeNode(Node& node) {
    const auto picture = node.GetPicture();
    if (node.GetNodeId() == 0 && picture) node.SetNodeId(picture->GetNodeId());
  }
};

const KVxImageNodeEx c_imageNodeEx;

}  // namespace
