#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Geometry/OgmPoint3d.h"

class GJxGroupNode;
class KQxOleImageNode;
class ZPxOleClientItem;

/// Places the picture of a linked or embedded object in a group of the scene, over the images already there.
class KQxInsertOleImageRequest : public ZPxChangeRequest {
 public:
  /// Of `flags`, bit 4 draws the new image behind the others.
  static constexpr uint32_t kBehind = 4;

  KQxInsertOleImageRequest() : KQxInsertOleImageRequest(nullptr, nullptr, {}, 0, 0, 0xFFFFFFFF, 0, 0) {}
  /// `position` is the picture's origin in the group; `width` and `height` are in centimetres; `transparentColor` is
  /// 0xRRGGBB; `transparencyMode` is that of `GJxImageNode`.
  KQxInsertOleImageRequest(ZObRef<GJxGroupNode> parent, ZObRef<ZPxOleClientItem> item, const OgmPoint3d& position,
                           double width, double height, uint32_t transparentColor, int32_t transparencyMode,
                           uint32_t flags);

  /// Null until the request has run, and when the item is a document of this application.
  const ZObRef<KQxOleImageNode>& GetImageNode() const { return m_node; }

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  HBxResult ReadTransparency(const std::u16string& line);

  ZObRef<GJxGroupNode> m_parent;
  ZObRef<ZPxOleClientItem> m_item;
  OgmPoint3d m_position;
  double m_width;
  double m_height;
  uint32_t m_transparentColor;
  int32_t m_transparencyMode;
  uint32_t m_flags;
  ZObRef<KQxOleImageNode> m_node;
};

/// Moves an image by a displacement in its parent.
class KQxMoveOleImageRequest : public ZPxChangeRequest {
 public:
  KQxMoveOleImageRequest() : KQxMoveOleImageRequest(nullptr, {}) {}
  KQxMoveOleImageRequest(ZObRef<KQxOleImageNode> node, const OgmPoint3d& displacement);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<KQxOleImageNode> m_node;
  OgmPoint3d m_position;
};

/// Gives an image a new size, and moves it by a displacement as it does.
class KQxResizeOleImageRequest : public ZPxChangeRequest {
 public:
  KQxResizeOleImageRequest() : KQxResizeOleImageRequest(nullptr, {}, 0, 0) {}
  KQxResizeOleImageRequest(ZObRef<KQxOleImageNode> node, const OgmPoint3d& displacement, double width, double height);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<KQxOleImageNode> m_node;
  OgmPoint3d m_position;
  double m_width;
  double m_height;
};

/// Makes one colour of an image transparent.
class KQxChangeOleImageChromaKeyRequest : public ZPxChangeRequest {
 public:
  KQxChangeOleImageChromaKeyRequest() : KQxChangeOleImageChromaKeyRequest(nullptr, 0x030201) {}
  /// `color` is 0xRRGGBB.
  KQxChangeOleImageChromaKeyRequest(ZObRef<KQxOleImageNode> node, uint32_t color);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<KQxOleImageNode> m_node;
  uint32_t m_color;
};

/// Chooses how an image's transparency is drawn: not at all, by its transparent colour, or by its alpha.
class KQxChangeOleImageTransparencyRequest : public ZPxChangeRequest {
 public:
  /// The values of `GJxImageNode::ETransparencyMode`.
  enum EType : int32_t { kOpaque = 0, kUseMask = 1, kAlpha = 2 };

  KQxChangeOleImageTransparencyRequest() : KQxChangeOleImageTransparencyRequest(nullptr, kOpaque) {}
  KQxChangeOleImageTransparencyRequest(ZObRef<KQxOleImageNode> node, EType type);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<KQxOleImageNode> m_node;
  EType m_type;
};

/// Draws one image over or under another: with a switch node the two exchange priorities and places in their group.
class KQxChangeOleImagePriorityRequest : public ZPxChangeRequest {
 public:
  KQxChangeOleImagePriorityRequest() : KQxChangeOleImagePriorityRequest(nullptr, nullptr, nullptr, -1, -1) {}
  KQxChangeOleImagePriorityRequest(ZObRef<GJxGroupNode> parent, ZObRef<KQxOleImageNode> selected,
                                   ZObRef<KQxOleImageNode> switched, int32_t selectedPriority,
                                   int32_t switchPriority);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  void ExchangePlaces() const;

  ZObRef<GJxGroupNode> m_parent;
  ZObRef<KQxOleImageNode> m_selected;
  ZObRef<KQxOleImageNode> m_switch;
  int32_t m_selectedPriority;
  int32_t m_switchPriority;
};

/// Shows a hidden image, or hides a shown one.
class KQxChangeOleImageVisibilityRequest : public ZPxChangeRequest {
 public:
  KQxChangeOleImageVisibilityRequest() : KQxChangeOleImageVisibilityRequest(nullptr) {}
  explicit KQxChangeOleImageVisibilityRequest(ZObRef<KQxOleImageNode> node);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<KQxOleImageNode> m_node;
};
