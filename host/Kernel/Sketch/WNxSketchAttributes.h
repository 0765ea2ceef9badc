#pragma once

#include "host/Database/ZObMap.h"
#include "host/Graphics/HWxLineStyle.h"
#include "host/Kernel/Graph/WNxNode.h"
#include "host/Kernel/Text/WNxColor.h"

/// The kernel stores the same line styles as the graphics layer draws.
using WNxLineStyle = HWxLineStyle;

/// The look that the user gave a piece of sketch geometry, or a whole sketch. Each aspect counts only while it is on.
class WNxGeom2GraphicsAttr : public WNxAttribute {
  ZOB_CLASS(WNxGeom2GraphicsAttr, WNxAttribute);

 public:
  static constexpr uint32_t kColor = 0x20;
  static constexpr uint32_t kLinePattern = 0x40;
  static constexpr uint32_t kLineWeight = 0x80;
  static constexpr uint32_t kLineScale = 0x100;

  WNxGeom2GraphicsAttr(ZObRef<WNxObject> owner, const WNxColor& color, const WNxLineStyle& style, uint32_t aspects)
      : WNxAttribute(owner), m_color(color), m_style(style), m_aspects(aspects) {}

  const WNxColor& GetColor() const { return m_color; }
  void SetColor(const WNxColor& color) { m_color = color; }
  const WNxLineStyle& GetLinestyle() const { return m_style; }
  void SetLinestyle(const WNxLineStyle& style) { m_style = style; }
  /// The line type that the style was taken from.
  uint32_t GetClientId() const { return m_clientId; }
  void SetClientId(uint32_t id) { m_clientId = id; }

  void Enable(uint32_t aspects, bool on) { m_aspects = on ? m_aspects | aspects : m_aspects & ~aspects; }
  bool IsColorOn() const { return m_aspects & kColor; }
  bool IsLinePatternOn() const { return m_aspects & kLinePattern; }
  bool IsLineWeightOn() const { return m_aspects & kLineWeight; }
  bool IsLineScaleOn() const { return m_aspects & kLineScale; }

 private:
  WNxGeom2GraphicsAttr() = default;

  ZObField<WNxColor> m_color;
  ZObField<WNxLineStyle> m_style;
  ZObField<uint32_t> m_aspects;
  ZObField<uint32_t> m_clientId;
  ZOB_FIELDS(m_color, m_style, m_aspects, m_clientId);
};

/// On a sketch: its geometry is drawn without the looks that the user gave it.
class WNxGeomFormattingSuppressedAttribute : public WNxAttribute {
  ZOB_CLASS(WNxGeomFormattingSuppressedAttribute, WNxAttribute);

 public:
  explicit WNxGeomFormattingSuppressedAttribute(ZObRef<WNxObject> owner = nullptr) : WNxAttribute(owner) {}
};

/// On geometry that takes no part in its sketch, such as a suppressed copy of a pattern or the frame of a text.
class WNxSuppressedGeometryAttr : public WNxAttribute {
  ZOB_CLASS(WNxSuppressedGeometryAttr, WNxAttribute);

 public:
  explicit WNxSuppressedGeometryAttr(ZObRef<WNxObject> owner = nullptr) : WNxAttribute(owner) {}

  /// Whether it is drawn all the same.
  bool IsVisible() const { return m_visible; }
  void SetVisibility(bool visible) { m_visible = visible; }

 private:
  ZObField<bool> m_visible;
  ZOB_FIELDS(m_visible);
};

/// Gives a curve the tag by which the faces made from it are named, in place of its own identifier. A curve that
/// replaces another takes over its tag; a copy must not keep it.
class WNxProfileTagAttribute : public WNxAttribute {
  ZOB_CLASS(WNxProfileTagAttribute, WNxAttribute);

 public:
  explicit WNxProfileTagAttribute(ZObRef<WNxObject> owner = nullptr, uint32_t tag = 0)
      : WNxAttribute(owner), m_tag(tag) {}

  static uint32_t TagOf(const WNxNode& curve);

 private:
  ZObField<uint32_t> m_tag;
  ZOB_FIELDS(m_tag);
};

/// On a 3-D sketch: the kinds of constraint whose glyphs it shows.
class WNxSketch3dVisConsAttr : public WNxAttribute {
  ZOB_CLASS(WNxSketch3dVisConsAttr, WNxAttribute);

 public:
  explicit WNxSketch3dVisConsAttr(ZObRef<WNxObject> sketch = nullptr, std::vector<int32_t> kinds = {})
      : WNxAttribute(sketch), m_kinds(std::move(kinds)) {}

  static ZObRef<WNxSketch3dVisConsAttr> GetVisConsAttr(ZObRef<WNxObject> sketch) {
    return sketch ? sketch->FindAttribute<WNxSketch3dVisConsAttr>() : nullptr;
  }
  const std::vector<int32_t>& GetVisConstraintTypeVec() const { return m_kinds; }
  void SetVisConstraintTypeVec(std::vector<int32_t> kinds) { m_kinds = std::move(kinds); }
  bool Shows(int32_t kind) const { return m_kinds.Contains(kind); }

 private:
  ZObVector<int32_t> m_kinds;
  ZOB_FIELDS(m_kinds);
};

/// On a sketch: the geometry from which constraints are inferred while the user draws.
class WNxConstraintInferCtrlAttr : public WNxAttribute {
  ZOB_CLASS(WNxConstraintInferCtrlAttr, WNxAttribute);

 public:
  /// For each node in the scope, what the display tints it with, if anything. The tints are not saved.
  using Scope = std::map<ZObRef<WNxNode>, SmartPtr<CountedObj>>;

  explicit WNxConstraintInferCtrlAttr(ZObRef<WNxObject> sketch = nullptr) : WNxAttribute(sketch) {}

  /// Otherwise constraints are inferred from all geometry.
  bool IsScoped() const { return m_scoped; }
  void SetScoped(bool scoped) { m_scoped = scoped; }
  Scope GetScope() const;
  void SetScope(const Scope& scope);

 private:
  ZObField<bool> m_scoped;
  ZObVector<ZObRef<WNxNode>> m_nodes;
  ZOB_FIELDS(m_scoped, m_nodes);

  ZObField<Scope> m_tints;
};

/// On a design unit: the grid of its sketches.
class WNxSketchGridSettings : public WNxAttribute {
  ZOB_CLASS(WNxSketchGridSettings, WNxAttribute);

 public:
  struct Grid {
    double xSnapDistance = 0.1;
    double ySnapDistance = 0.1;
    uint16_t snapsPerMinorLine = 2;
    uint16_t minorLinesPerMajorLine = 10;
    ZOB_FIELDS(xSnapDistance, ySnapDistance, snapsPerMinorLine, minorLinesPerMajorLine);
  };

  explicit WNxSketchGridSettings(ZObRef<WNxObject> unit = nullptr) : WNxAttribute(unit) {}

  /// The default grid for a unit that was given none.
  static Grid Of(ZObRef<WNxObject> unit);
  static void Set(ZObRef<WNxObject> unit, const Grid& grid);

 private:
  ZObField<Grid> m_grid;
  ZOB_FIELDS(m_grid);
};
