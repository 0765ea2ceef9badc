#pragma once

#include "host/Framework/Links/ZPxOleClientItem.h"
#include "host/Graphics/HWxImageProvider.h"
#include "host/Scene/GJxExtra.h"
#include "host/Scene/Images/GJxImageNode.h"

class ZObCloneCommander;

/// The picture of an embedded item, from the contents that it keeps.
class ZPxOleImageProvider : public HWxImageProvider {
 public:
  /// An empty picture when the contents are none.
  explicit ZPxOleImageProvider(const ZPxOleClientItem& item);
};

/// The picture of a linked image file, as it was when it was read.
class ZPxRefdFileImageProvider : public HWxImageProvider {
 public:
  using HWxImageProvider::HWxImageProvider;
};

/// A document's link to an image file, through a linked item of its own.
class ZPxRefdFile {
 public:
  /// A link that has no file yet.
  explicit ZPxRefdFile(ZPxSceneDoc& doc) : m_doc(doc) {}

  /// The referenced file of an item: that of a linked item that is not deleted and names a file; none for another.
  static std::optional<ZPxRefdFile> Of(const ZObRef<ZPxOleClientItem>& item);

  const ZObRef<ZPxOleClientItem>& GetCntrItem() const { return m_item; }
  /// Links this document to the file of `other`.
  void CopyFrom(const ZPxRefdFile& other);
  /// The picture of the file as it is now; null when it cannot be read.
  std::unique_ptr<HWxImageProvider> CreateImageProvider() const;

 private:
  ZPxSceneDoc& m_doc;
  ZObRef<ZPxOleClientItem> m_item;
};

/// A picture in the scene that comes from a document's item: an embedded object, or a linked image file. What ties it
/// to its item, the library decides through `Extra`; the node keeps the item and its number, which it saves.
class KQxOleImageNode : public GJxImageNode {
  ZOB_CLASS(KQxOleImageNode, GJxImageNode);

 public:
  /// The number of no item.
  static constexpr uint32_t kNoItemNumber = 99999999;

  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual std::u16string GetLogicalName(KQxOleImageNode&) { return {}; }
    virtual void Init(KQxOleImageNode&, uint32_t /*number*/) {}
    /// Writes the one number that `Load` reads; by default the node's own.
    virtual void Save(const KQxOleImageNode& node, ZObStream& stream);
    virtual void PostRestore(KQxOleImageNode&) {}
    virtual void PostClone(KQxOleImageNode& /*clone*/, const KQxOleImageNode& /*source*/, ZObCloneCommander&) {}
    virtual void SetCntrItem(KQxOleImageNode&, const ZObRef<ZPxOleClientItem>&) {}
    virtual bool IsValidItem(const KQxOleImageNode&) { return false; }
  };

  /// Of the item of that number in the node's document; `kNoItemNumber` for none.
  KQxOleImageNode(uint32_t number, double width, double height);
  /// A node of no item, in the group's segment, as the group's last child.
  static ZObRef<KQxOleImageNode> Create(const ZObRef<GJxGroupNode>& group);

  const ZObRef<ZPxOleClientItem>& GetItem() const { return m_item; }
  uint32_t GetItemNumber() const { return m_number; }
  /// For `Extra`: keeps the item and the number, and nothing else.
  void StoreItem(const ZObRef<ZPxOleClientItem>& item, uint32_t number) {
    m_item = item;
    m_number = number;
  }

  std::u16string GetLogicalName() { return Extra::Head().GetLogicalName(*this); }
  /// Ties the node to the item, and gives it the item's picture.
  void SetCntrItem(const ZObRef<ZPxOleClientItem>& item) { Extra::Head().SetCntrItem(*this, item); }
  bool IsValidItem() const { return Extra::Head().IsValidItem(*this); }

  void PostRestore() override;

 private:
  KQxOleImageNode() = default;

  friend ::ZObAccess;
  void Save(ZObStream& stream) const { Extra::Head().Save(*this, stream); }
  void Load(ZObStream& stream);
  void CloneFrom(const KQxOleImageNode& source, ZObCloneCommander& commander);

  ZObRef<ZPxOleClientItem> m_item;
  uint32_t m_number = kNoItemNumber;
};
