/*
 * Supplies pictures from container items and ties image nodes in the scene to those items.
 * Embedded pictures are decoded from the item's contents, linked ones from the file at the time of
 * the call. The node itself saves just a number and hands initialising, restoring and cloning to
 * the head of the Extra chain.
 */
#include "host/Framework/Links/ZPxOleImages.h"

#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "host/Utility/HBxFile.h"

ZOB_DEFINE(KQxOleImageNode);

// Contents that do not decode as PNG give an empty image instead of a failure.
ZPxOleImageProvider::ZPxOleImageProvider(const ZPxOleClientItem& item)
    : HWxImageProvider(HWxImage::DecodePng(item.GetContents()).value_or(HWxImage())) {}

std::optional<ZPxRefdFile> ZPxRefdFile::Of(const ZObRef<ZPxOleClientItem>& item) {
  if (!item || item->IsEmbedded() || item->IsItemDeleted() || item->GetPath().empty()) return std::nullopt;
  ZPxSceneDoc* const doc = item->GetDocument();
  if (!doc) return std::nullopt;
  ZPxRefdFile file(*doc);
  file.m_item = item;
  return file;
}

void ZPxRefdFile::CopyFrom(const ZPxRefdFile& other) {
  // The copy belongs to this document and has its own number there. When the other link has no
  // item, this one keeps what it had.
  if (other.m_item) m_item = ZPxCntrItemUtil::CopyItem(*other.m_item, m_doc);
}

std::unique_ptr<HWxImageProvider> ZPxRefdFile::CreateImageProvider() const {
  std::string bytes;
  if (!m_item || !HBxFile::Read(m_item->GetPath(), bytes).IsOk()) return nullptr;
  auto image = HWxImage::DecodePng(bytes);
  // A file that can be read but is not a valid PNG also gives null.
  return image ? std::make_unique<ZPxRefdFileImageProvider>(std::move(*image)) : nullptr;
}

KQxOleImageNode::KQxOleImageNode(uint32_t number, double width, double height) : GJxImageNode(width, height) {
  Extra::Head().Init(*this, number);
}

ZObRef<KQxOleImageNode> KQxOleImageNode::Create(const ZObRef<GJxGroupNode>& group) {
  // The node starts with no item and zero size, until SetCntrItem is called on it.
  const auto node = ZObNew<KQxOleImageNode>(ZOb::SegmentOf(group), kNoItemNumber, 0.0, 0.0);
  group->AddChild(node);
  return node;
}

void KQxOleImageNode::Extra::Save(const KQxOleImageNode& node, ZObStream& stream) {
  stream.Write(node.GetItemNumber());
}

// Must read exactly the one number that Extra::Save writes, or whatever follows in the stream is
// misread.
void KQxOleImageNode::Load(ZObStream& stream) { stream.Read(m_number); }

void KQxOleImageNode::PostRestore() {
  GJxImageNode::PostRestore();
  // Load has restored only the number, so Extra gets the same Init call as for a new node before
  // its own PostRestore.
  Extra::Head().Init(*this, m_number);
  Extra::Head().PostRestore(*this);
}

void KQxOleImageNode::CloneFrom(const KQxOleImageNode& source, ZObCloneCommander& commander) {
  Extra::Head().PostClone(*this, source, commander);
}
