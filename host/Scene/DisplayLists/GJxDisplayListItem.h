#pragma once

#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Scene/DisplayLists/GJxPrimAttrCtx.h"

class GJxDisplayList;
class GJxGraphicsContext;

/// Ties display items to what they show, so that a pick can tell what it met.
class GJxModelProxy : public CountedObj {};

/// A model proxy that knows the item it was made for.
class GJxDLModelProxy : public GJxModelProxy {
 public:
  const ZObRef<GJxDisplayListItem>& GetDisplayListItem() const { return m_item; }
  void SetDisplayListItem(const ZObRef<GJxDisplayListItem>& item) { m_item = item; }

  /// These two do nothing, or give an empty box, without an item.
  virtual void Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) const;
  virtual BBox BoundingBox() const;

 private:
  ZObRef<GJxDisplayListItem> m_item;
};

/// Something that can be drawn. Items are made from the model and made anew when that changes: they are never saved,
/// and changes to them are not undone. They are database objects so that a reference to one is always safe to test.
class GJxDisplayListItem : public ZObIDed {
  ZOB_CLASS(GJxDisplayListItem, ZObIDed);

 public:
  enum EFlag : uint32_t {
    kText2D = 0x1,
    kRightToLeft = 0x2,
    kShowsMarkers = 0x4,
    /// Made or cut by a crop.
    kClipped = 0x10,
  };

  int32_t GetItemID() const { return m_id; }
  void SetItemID(int32_t id) { m_id = id; }
  uint32_t GetFlags() const { return m_flags; }
  void SetFlags(uint32_t flags) { m_flags = flags; }
  void SetFlag(uint32_t flag, bool on = true) { m_flags = on ? m_flags | flag : m_flags & ~flag; }

  /// Null at the top.
  const ZObRef<GJxDisplayList>& GetParent() const { return m_parent; }
  /// The item, its parent, and so on to the top.
  ZObRefVect<GJxDisplayListItem> GetPath() const;
  /// Into the coordinates of the parent. Only lists have one.
  virtual std::optional<OgmMatrix3d> GetTransform() const { return std::nullopt; }
  /// Into the coordinates of the scene node, through the item's own transform and those above it.
  OgmMatrix3d GetNetXform() const;

  const SmartPtr<GJxModelProxy>& GetModelProxy() const { return m_proxy; }
  /// Null unless the proxy is a `T`.
  template <class T>
  T* GetModelProxy() const {
    return dynamic_cast<T*>(m_proxy.Get());
  }
  void SetModelProxy(SmartPtr<GJxModelProxy> proxy) { m_proxy = std::move(proxy); }
  /// Also tells the proxy its item.
  void BindModelProxy(const SmartPtr<GJxDLModelProxy>& proxy);

  /// Null until the item is given some.
  const SmartPtr<GJxPrimAttrStack>& GetAttributes() const { return m_attributes; }
  void SetAttributes(SmartPtr<GJxPrimAttrStack> attributes) { m_attributes = std::move(attributes); }
  /// Gives the item a stack if it has none.
  GJxPrimAttrStack& Attributes();
  void PushAttribute(SmartPtr<GJxPrimitiveAttr> attribute) { Attributes().Push(std::move(attribute)); }
  void MarkAttributes() { Attributes().Mark(); }
  void PopAttributes() { Attributes().Pop(); }
  template <class T>
  T* FindAttribute() const {
    return m_attributes ? m_attributes->Find<T>() : nullptr;
  }
  void ApplyAttributes(HWxDrawTarget& target, GJxPrimAttrCtx& attributes) const;
  void UnApplyAttributes(HWxDrawTarget& target, GJxPrimAttrCtx& attributes) const;

  /// In the coordinates of the parent, and at the size that the item was given, whatever its attributes do to it.
  virtual BBox BoundingBox() const = 0;

  /// Draws with the item's own transform and attributes, on top of those in force.
  virtual void Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes);
  void Draw(GJxGraphicsContext& graphics);
  /// Draws with the transforms and attributes of the lists above as well: for highlighting one item.
  void DrawInContext(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes);

  /// A deep copy without a parent. It has its own attribute stack, and shares attributes and proxy.
  ZObRef<GJxDisplayListItem> Clone(ZObSegment& segment) const;

 protected:
  GJxDisplayListItem() = default;

  /// Draws the geometry, in the state that the target has.
  virtual void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) = 0;
  /// An item with the same geometry.
  virtual ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const = 0;
  /// To be called when the box of the item may have changed.
  virtual void GeometryChanged() const;
  /// Whether the item's visibility attributes decide about it alone, and not about items inside it that have their own.
  virtual bool IsLeaf() const { return true; }
  void OnDelete() override;

 private:
  friend class GJxDisplayList;

  /// Saves the state of the target, then gives it the item's transform and attributes.
  void Enter(HWxDrawTarget& target, GJxPrimAttrCtx& attributes) const;
  void Leave(HWxDrawTarget& target, GJxPrimAttrCtx& attributes) const;

  int32_t m_id = 0;
  uint32_t m_flags = 0;
  ZObRef<GJxDisplayList> m_parent;
  /// Where the parent holds the item.
  size_t m_slot = 0;
  SmartPtr<GJxPrimAttrStack> m_attributes;
  SmartPtr<GJxModelProxy> m_proxy;
};
