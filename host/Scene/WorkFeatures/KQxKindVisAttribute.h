#pragma once

#include "host/Scene/GJxSceneAttributes.h"

/// Shows or hides all nodes of one kind below its holder, such as the origin planes or the sketches.
class KQxKindVisAttribute : public GJxSceneVisibilityAttr {
  ZOB_CLASS(KQxKindVisAttribute, GJxSceneVisibilityAttr);

 public:
  /// It beats what the user shows, and yields to what the user hides.
  static constexpr GJxAttributePriority kPriority = 2;

  virtual bool Governs(const GJxSceneNode& node) const = 0;
  size_t TargetDepth(const GJxScenePath& path, size_t holder) const override;

 protected:
  explicit KQxKindVisAttribute(bool visible = true) : GJxSceneVisibilityAttr(visible) {}

  /// False while the attribute has no say in which nodes are seen.
  virtual bool IsInForce() const { return !IsVisible(); }
};

/// The attribute of a kind of work feature. On the node of such a feature it gives the node its look.
class KQxWorkGeometryAttribute : public KQxKindVisAttribute {
  ZOB_CLASS(KQxWorkGeometryAttribute, KQxKindVisAttribute);

 public:
  const HWxMaterial& GetMaterial() const { return m_material; }
  void SetMaterial(const HWxMaterial& material) { m_material = material; }
  const HWxLineStyle& GetLineStyle() const { return m_lineStyle; }
  void SetLineStyle(const HWxLineStyle& style) { m_lineStyle = style; }
  /// While it does, the colour is the one that the scheme has for work features at the time of drawing.
  bool UsesColorScheme() const { return m_usesColorScheme; }
  void UseColorScheme(bool use) { m_usesColorScheme = use; }

 protected:
  using KQxKindVisAttribute::KQxKindVisAttribute;

 private:
  ZObField<HWxMaterial> m_material;
  ZObField<HWxLineStyle> m_lineStyle;
  ZObField<bool> m_usesColorScheme{true};
  ZOB_FIELDS(m_material, m_lineStyle, m_usesColorScheme);
};

#define KQX_KIND_ATTRIBUTE(Class, Base)                    \
  class Class : public Base {                              \
    ZOB_CLASS(Class, Base);                                \
                                                           \
   public:                                                 \
    explicit Class(bool visible = true) : Base(visible) {} \
    bool Governs(const GJxSceneNode& node) const override; \
  }

KQX_KIND_ATTRIBUTE(KQxWorkPlaneAttribute, KQxWorkGeometryAttribute);
KQX_KIND_ATTRIBUTE(KQxWorkAxisAttribute, KQxWorkGeometryAttribute);
KQX_KIND_ATTRIBUTE(KQxWorkPointAttribute, KQxWorkGeometryAttribute);
KQX_KIND_ATTRIBUTE(KQxOriginWorkPlaneAttribute, KQxWorkGeometryAttribute);
KQX_KIND_ATTRIBUTE(KQxOriginWorkAxisAttribute, KQxWorkGeometryAttribute);
KQX_KIND_ATTRIBUTE(KQxOriginWorkPointAttribute, KQxWorkGeometryAttribute);
KQX_KIND_ATTRIBUTE(KQxUCSWorkPlaneAttribute, KQxWorkGeometryAttribute);
KQX_KIND_ATTRIBUTE(KQxUCSWorkAxisAttribute, KQxWorkGeometryAttribute);
KQX_KIND_ATTRIBUTE(KQxUCSWorkPointAttribute, KQxWorkGeometryAttribute);
/// Of the triads of coordinate systems.
KQX_KIND_ATTRIBUTE(KQxUCSAttribute, KQxWorkGeometryAttribute);
KQX_KIND_ATTRIBUTE(KQxSketchNodeVisAttribute, KQxKindVisAttribute);
KQX_KIND_ATTRIBUTE(KQxSketch3dNodeVisAttribute, KQxKindVisAttribute);
KQX_KIND_ATTRIBUTE(KQxCnstrSurfaceVisAttribute, KQxKindVisAttribute);
KQX_KIND_ATTRIBUTE(KQx3dAnnoNodeVisAttribute, KQxKindVisAttribute);

/// Shows the annotations of an assembly's components, which are hidden otherwise.
class KQx3dCompAnnoNodeVisAttribute : public KQxKindVisAttribute {
  ZOB_CLASS(KQx3dCompAnnoNodeVisAttribute, KQxKindVisAttribute);

 public:
  explicit KQx3dCompAnnoNodeVisAttribute(bool visible = true) : KQxKindVisAttribute(visible) {}
  bool Governs(const GJxSceneNode& node) const override;

 private:
  bool IsInForce() const override { return true; }
};

/// Hides no node: the node of a sketch asks `HidesDimensionsOn` before it draws its dimensions.
class KQxSketchDimsVisAttribute : public KQxKindVisAttribute {
  ZOB_CLASS(KQxSketchDimsVisAttribute, KQxKindVisAttribute);

 public:
  explicit KQxSketchDimsVisAttribute(bool visible = true) : KQxKindVisAttribute(visible) {}
  bool Governs(const GJxSceneNode& node) const override;

  static bool HidesDimensionsOn(const GJxScenePath& path);

 private:
  bool IsInForce() const override { return false; }
};
