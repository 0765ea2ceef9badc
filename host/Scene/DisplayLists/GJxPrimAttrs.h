/*
 * Defines the attributes that can be put on display items. Those that override `SetState` change
 * the draw target when they are applied; the others, such as visibility, just stand in the context
 * and have an effect through code that asks for them there. Classes built on the same type
 * constant compete, so a colour from the scheme and a fixed colour displace each other. The target
 * gets its values at the time of applying, so a setter called while an attribute is in force shows
 * only at the next drawing. A changed attribute affects every item that shares it.
 */
#pragma once

#include <string>

#include "host/Graphics/HWxDrawTarget.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Scene/DisplayLists/GJxPrimAttrCtx.h"

// A declaration is enough here, since the attribute only refers to the table; code that looks up
// fonts includes the header of the table itself.
class GJxTextStyleManager;

// A fixed material, or a plain colour wrapped in one.
class GJxColorMaterialPrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kColorMaterial> {
 public:
  explicit GJxColorMaterialPrimAttr(const HWxMaterial& material, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_material(material) {}
  explicit GJxColorMaterialPrimAttr(const HWxColor& color, int32_t priority = kDefaultPriority)
      : GJxColorMaterialPrimAttr(HWxMaterial(color), priority) {}

  // Both `GetColor` and `SetState` go through this method, so an override changes what is reported
  // and what is drawn alike.
  virtual HWxMaterial GetMaterial() const { return m_material; }
  void SetMaterial(const HWxMaterial& material) { m_material = material; }
  HWxColor GetColor() const { return GetMaterial().GetColor(); }
  // Replaces the whole material, so other properties set by `SetMaterial` are lost.
  void SetColor(const HWxColor& color) { m_material = HWxMaterial(color); }

 private:
  void SetState(HWxDrawTarget& target) const override { target.SetMaterial(GetMaterial()); }

  HWxMaterial m_material;
};

/// The colour that the current colour scheme has for an item at the time of drawing.
class GJxColorSchemeColorMaterialPrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kColorMaterial> {
 public:
  // Not derived from `GJxColorMaterialPrimAttr`, although of the same type: a typed `Find` or
  // `Current` for that class gives null when this one is found.
  explicit GJxColorSchemeColorMaterialPrimAttr(ZPxColorScheme::EColorItem item, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_item(item) {}

  ZPxColorScheme::EColorItem GetItem() const { return m_item; }
  // Asks the scheme at each call and stores nothing, so a change of scheme needs no new attribute.
  HWxColor GetColor() const { return CurrentColorScheme().GetColor(m_item); }

 private:
  void SetState(HWxDrawTarget& target) const override { target.SetColor(GetColor()); }

  ZPxColorScheme::EColorItem m_item;
};

// A line style of which chosen aspects apply. `SetState` takes the others from the target, so an
// inner attribute can change the pattern, say, and keep the width set further out.
class GJxLineStylePrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kLineStyle> {
 public:
  /// What of the style applies; the rest stays as it was.
  enum EAspect : uint32_t { kWeight = 1, kPattern = 2, kScale = 4, kAllAspects = 7 };

  explicit GJxLineStylePrimAttr(const HWxLineStyle& style = {}, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_style(style) {}

  virtual HWxLineStyle GetLineStyle() const { return m_style; }
  void SetLineStyle(const HWxLineStyle& style) { m_style = style; }
  uint32_t GetAspects() const { return m_aspects; }
  // A sum of `EAspect` bits: 3 applies weight and pattern and leaves the scale. With 0 the
  // attribute still displaces others of its type but changes nothing in the target.
  void SetAspects(uint32_t aspects) { m_aspects = aspects; }
  /// The line type that the style was made from.
  uint32_t GetClientId() const { return m_clientId; }
  // Only a note for callers; it neither changes the style nor plays a part in drawing.
  void SetClientId(uint32_t id) { m_clientId = id; }

 private:
  void SetState(HWxDrawTarget& target) const override;

  HWxLineStyle m_style;
  uint32_t m_aspects = kAllAspects;
  uint32_t m_clientId = 0;
};

/// A line style with the width that the current colour scheme has for an item at the time of drawing.
class GJxColorSchemeLineStylePrimAttr : public GJxLineStylePrimAttr {
 public:
  // The width in `style` is not used for drawing, as `GetLineStyle` puts that of the scheme in its
  // place; pattern and scale are kept.
  GJxColorSchemeLineStylePrimAttr(const HWxLineStyle& style, ZPxColorScheme::ELineItem item,
                                  int32_t priority = kDefaultPriority)
      : GJxLineStylePrimAttr(style, priority), m_item(item) {}

  static float GetItemValue(ZPxColorScheme::ELineItem item) { return CurrentColorScheme().GetLineWidth(item); }
  ZPxColorScheme::ELineItem GetItem() const { return m_item; }
  // Called by the inherited `SetState`, which is how the scheme's width reaches the target.
  // Without the `kWeight` aspect that width is replaced by the one already in the target.
  HWxLineStyle GetLineStyle() const override;

 private:
  ZPxColorScheme::ELineItem m_item;
};

// Whether an item is shown. It leaves the target as it is, so drawing code has to look it up in
// the context and skip the item itself.
class GJxVisibilityPrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kVisibility> {
 public:
  explicit GJxVisibilityPrimAttr(bool visible, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_visible(visible) {}

  bool IsVisible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }

 private:
  bool m_visible;
};

// Whether an item can be picked. Like visibility, it is only a value in the context and changes
// nothing in the target.
class GJxSelectablePrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kSelectable> {
 public:
  explicit GJxSelectablePrimAttr(bool selectable, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_selectable(selectable) {}

  bool IsSelectable() const { return m_selectable; }
  void SetSelectable(bool selectable) { m_selectable = selectable; }

 private:
  bool m_selectable;
};

// Passes a depth priority to the target. That number is separate from `GetPriority()`, which only
// decides between attributes of this type.
class GJxDepthPriorityPrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kDepthPriority> {
 public:
  explicit GJxDepthPriorityPrimAttr(int32_t depthPriority, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_depthPriority(depthPriority) {}

  int32_t GetDepthPriority() const { return m_depthPriority; }

 private:
  void SetState(HWxDrawTarget& target) const override { target.SetDepthPriority(m_depthPriority); }

  int32_t m_depthPriority;
};

// Passes a depth range to the target, by a type of its own, so it can be in force together with a
// depth priority.
class GJxDepthRangePrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kDepthRange> {
 public:
  explicit GJxDepthRangePrimAttr(HWxDepthRange range, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_range(range) {}

  HWxDepthRange GetDepthRange() const { return m_range; }

 private:
  void SetState(HWxDrawTarget& target) const override { target.SetDepthRange(m_range); }

  HWxDepthRange m_range;
};

// Its presence is the whole message, as it can only switch the setting on. The earlier setting
// comes back when the target is restored by `UnApply`.
class GJxEnableDepthModifyPrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kEnableDepthModify> {
 public:
  explicit GJxEnableDepthModifyPrimAttr(int32_t priority = kDefaultPriority) : GJxPrimAttrOf(priority) {}

 private:
  void SetState(HWxDrawTarget& target) const override { target.EnableDepthModify(true); }
};

// Chooses which faces the target leaves out; without an argument those are the back faces.
class GJxFaceCullingPrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kFaceCulling> {
 public:
  explicit GJxFaceCullingPrimAttr(HWxDrawTarget::ECullFace mode = HWxDrawTarget::kCullBack,
                                  int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_mode(mode) {}

  HWxDrawTarget::ECullFace GetCullMode() const { return m_mode; }
  void SetCullMode(HWxDrawTarget::ECullFace mode) { m_mode = mode; }

 private:
  void SetState(HWxDrawTarget& target) const override { target.SetFaceCulling(m_mode); }

  HWxDrawTarget::ECullFace m_mode;
};

/// Multiplies the alpha of everything.
class GJxTransparencyOverridePrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kTransparencyOverride> {
 public:
  explicit GJxTransparencyOverridePrimAttr(float alpha, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_alpha(alpha) {}

  float GetAlpha() const { return m_alpha; }

 private:
  void SetState(HWxDrawTarget& target) const override { target.SetAlphaFactor(m_alpha); }

  float m_alpha;
};

// Sets the marker style of the target by its number.
class GJxMarkerStylePrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kMarkerStyle> {
 public:
  explicit GJxMarkerStylePrimAttr(uint32_t style, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_style(style) {}

  uint32_t GetStyleID() const { return m_style; }

 private:
  void SetState(HWxDrawTarget& target) const override { target.SetMarkerStyle(m_style); }

  uint32_t m_style;
};

/// Covers faces with an image of a texture style. A style that is not positive takes any texture off.
class GJxTexturePrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kTexture> {
 public:
  // The matrix is optional and is not part of what `SetState` passes on; code that needs it has to
  // ask `GetMatrix`.
  GJxTexturePrimAttr(int32_t style, int32_t image, std::optional<OgmMatrix3d> matrix = {},
                     int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_style(style), m_image(image), m_matrix(matrix) {}

  int32_t GetStyleID() const { return m_style; }
  int32_t GetTextureID() const { return m_image; }
  void SetTextureID(int32_t image) { m_image = image; }
  /// From model coordinates to those of the image.
  const std::optional<OgmMatrix3d>& GetMatrix() const { return m_matrix; }

 private:
  // Negative styles are raised to 0, so -1 and 0 both take the texture off.
  void SetState(HWxDrawTarget& target) const override { target.SetTexture(std::max(m_style, 0), m_image); }

  int32_t m_style;
  int32_t m_image;
  std::optional<OgmMatrix3d> m_matrix;
};

/// Scales about an origin so that the length `size` (1 when that is 0) covers `pixels` at any zoom.
class GJxNonScalablePrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kNonScalable> {
 public:
  // A negative `size` also counts as 1, since only sizes above 0 are divided by. With 20 pixels
  // and a size of 2, a length of 2 at the origin covers 20 pixels, and one of 1 covers 10.
  GJxNonScalablePrimAttr(double pixels, const OgmPoint3d& origin, double size = 1, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_pixels(pixels), m_origin(origin), m_size(size) {}

  double GetPixels() const { return m_pixels; }
  double GetSize() const { return m_size; }
  const OgmPoint3d& GetOrigin() const { return m_origin; }
  // The fixed point of the scaling, in the coordinates of the item. It should move along with the
  // geometry, or that will shift on the screen as the zoom changes.
  void SetOrigin(const OgmPoint3d& origin) { m_origin = origin; }

 private:
  void SetState(HWxDrawTarget& target) const override;

  double m_pixels;
  OgmPoint3d m_origin;
  double m_size;
};

/// Turns about an origin so that the xy plane faces the viewer, upright.
class GJxBillboardPrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kBillboard> {
 public:
  // The origin is in the coordinates of the item and is the one point that stays in place when the
  // rest turns.
  explicit GJxBillboardPrimAttr(const OgmPoint3d& origin, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_origin(origin) {}

  const OgmPoint3d& GetOrigin() const { return m_origin; }
  void SetOrigin(const OgmPoint3d& origin) { m_origin = origin; }

 private:
  void SetState(HWxDrawTarget& target) const override;

  OgmPoint3d m_origin;
};

/// Has the item that carries it drawn once under each of its stacks.
class GJxMultiPassPrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kMultiPass> {
 public:
  // Starts without passes. It has no `SetState`: the code that draws the item must go through the
  // stacks and apply each in turn.
  explicit GJxMultiPassPrimAttr(int32_t priority = kDefaultPriority) : GJxPrimAttrOf(priority) {}

  const std::vector<SmartPtr<GJxPrimAttrStack>>& GetAttrStacks() const { return m_passes; }
  // The reference stays good when further passes are added, because the list holds pointers to the
  // stacks and not the stacks themselves.
  GJxPrimAttrStack& AddPass() { return *m_passes.emplace_back(MakeSmart<GJxPrimAttrStack>()); }
  /// Whether masked parts of the textures leave the earlier passes showing, and do not cut holes.
  bool GetSuppressMasking() const { return m_suppressMasking; }
  void SetSuppressMasking(bool suppress) { m_suppressMasking = suppress; }

 private:
  std::vector<SmartPtr<GJxPrimAttrStack>> m_passes;
  bool m_suppressMasking = false;
};

/// Says where texts find their fonts, in place of the table of their own document.
class GJxTextStyleManagerPrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kTextStyleManager> {
 public:
  // With a null manager, texts use the table of their own document, though the attribute still
  // displaces others of its type.
  explicit GJxTextStyleManagerPrimAttr(const ZObRef<GJxTextStyleManager>& manager, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_manager(manager) {}

  const ZObRef<GJxTextStyleManager>& GetTextStyleManager() const { return m_manager; }

 private:
  ZObRef<GJxTextStyleManager> m_manager;
};

/// Marks a text as the label of a work plane.
class GJxWorkplaneLabelPrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kWorkplaneLabel> {
 public:
  // The label is kept apart from the string of the text item, and a change to one does not reach
  // the other.
  explicit GJxWorkplaneLabelPrimAttr(std::u16string label, int32_t priority = kDefaultPriority)
      : GJxPrimAttrOf(priority), m_label(std::move(label)) {}

  const std::u16string& GetLabel() const { return m_label; }
  void SetLabel(std::u16string label) { m_label = std::move(label); }

 private:
  std::u16string m_label;
};
