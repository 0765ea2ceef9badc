#pragma once

#include "host/Scene/GJxExtra.h"
#include "host/Scene/Images/GJxImageNode.h"

class WNxPicture;
class WNxPlanarSketch;
class ZPxSceneDoc;

/// Shows a picture of a planar sketch, under the node of the sketch and where the picture lies in it.
class KVxImageNode : public GJxExtended<KVxImageNode, GJxImageNode> {
  ZOB_CLASS(KVxImageNode, GJxImageNode);

 public:
  class Extra : public GJxNodeExtra<KVxImageNode, Extra> {
   public:
    /// Gives the node the pixels of its picture's file or container item, with the transparency that suits them.
    virtual void SetCntrItem(KVxImageNode&, uint32_t) {}
    virtual ZObRef<KVxImageNode> BuildSceneNode(const ZObRef<WNxPicture>&, ZPxSceneDoc*, bool) { return nullptr; }
    /// Before the node draws its picture.
    virtual void BuildDisplayList(KVxImageNode&) {}
    /// Before the node draws its picture on the context's target.
    virtual void Render(KVxImageNode&, GJxRenderContext&) {}
  };

  /// Tags the node with the picture, and gives it the picture's size.
  explicit KVxImageNode(const ZObRef<WNxPicture>& picture);

  /// The node of the picture; unless `existingOnly`, one is made for a picture that has none and put under the node of
  /// its sketch. Null when there is none, or no sketch node to hold the new one.
  static ZObRef<KVxImageNode> BuildSceneNode(const ZObRef<WNxPicture>& picture, ZPxSceneDoc* doc, bool existingOnly) {
    return Extra::Head().BuildSceneNode(picture, doc, existingOnly);
  }

  ZObRef<WNxPicture> GetPicture() const;
  ZObRef<WNxPlanarSketch> GetSketch() const;
  ENodeType NodeType() const override { return kSketchImageNode; }
  /// From the picture's lower left corner to the coordinates of its sketch.
  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override;
  void Render(GJxRenderContext& context) override;

  /// Whether the pixels come from a linked image file rather than from an embedded or linked object.
  bool IsImageFile() const { return m_imageFile; }
  void SetImageFile(bool imageFile) { m_imageFile = imageFile; }
  /// The number of the file's or the object's item in the document.
  uint32_t GetCntrItemID() const { return m_cntrItem; }
  void SetCntrItem(uint32_t item) {
    m_cntrItem = item;
    Extra::Head().SetCntrItem(*this, item);
  }

  bool IsObserverRegistered() const { return m_observerRegistered; }
  void SetObserverRegistered(bool registered) { m_observerRegistered = registered; }
  /// Set when the picture is deleted: the node goes once the picture has.
  bool IsEraseDestroys() const { return m_eraseDestroys; }
  void SetEraseDestroys(bool destroys) { m_eraseDestroys = destroys; }

 protected:
  void BuildDisplayList(GJxDisplayList& list) override;

 private:
  KVxImageNode() = default;

  bool m_imageFile = false;
  uint32_t m_cntrItem = 0;
  bool m_observerRegistered = false;
  bool m_eraseDestroys = false;
};
