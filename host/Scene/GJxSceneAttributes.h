#pragma once

#include <optional>

#include "host/Graphics/HWxLineStyle.h"
#include "host/Graphics/HWxMaterial.h"
#include "host/Scene/GJxAttribute.h"

class GJxSceneContext;

/// The priorities of visibility attributes. Whatever has none is seen.
namespace GJxVisibilityPriority {
/// What the user shows yields to any hiding.
inline constexpr GJxAttributePriority kUserShown = -1;
inline constexpr GJxAttributePriority kDesignView = 1;
inline constexpr GJxAttributePriority kSubstituteWeld = 3;
inline constexpr GJxAttributePriority kUserHidden = 4;
/// What a command or a rollback shows or hides for a while.
inline constexpr GJxAttributePriority kOccurrence = 6;
inline constexpr GJxAttributePriority kUserHiddenImage = 7;
inline constexpr GJxAttributePriority kUserHiddenBlock = 8;
inline constexpr GJxAttributePriority kLegal = 100;
}  // namespace GJxVisibilityPriority

/// Shows or hides. What is hidden may still have occurrences below it that are shown.
class GJxSceneVisibilityAttr : public GJxOccSpecAttribute {
  ZOB_CLASS(GJxSceneVisibilityAttr, GJxOccSpecAttribute);

 public:
  explicit GJxSceneVisibilityAttr(bool visible = true, GJxAttributePriority priority = 0)
      : GJxOccSpecAttribute(priority), m_visible(visible) {}

  bool IsVisible() const { return m_visible; }
  void SetVisibility(bool visible) { m_visible = visible; }
  /// What it says of the top of `context`'s path, which it governs. Most say the same wherever they are met.
  virtual bool IsVisibleIn(const GJxSceneContext& /*context*/) const { return IsVisible(); }

 private:
  ZObField<bool> m_visible;
  ZOB_FIELDS(m_visible);
};

/// The user's own choice to show or hide a node.
class KQxUserVisibilityAttr : public GJxSceneVisibilityAttr {
  ZOB_CLASS(KQxUserVisibilityAttr, GJxSceneVisibilityAttr);

 public:
  explicit KQxUserVisibilityAttr(bool visible = true)
      : GJxSceneVisibilityAttr(visible,
                               visible ? GJxVisibilityPriority::kUserShown : GJxVisibilityPriority::kUserHidden) {}

  /// What holds that choice on a node's stack: a plain visibility attribute without a path, else one of this class.
  static SmartPtr<GJxSceneVisibilityAttr> FindVisibilityAttr(const GJxSceneNode& node);
  /// True for a node without such an attribute, false for no node.
  static bool IsNodeUserVisible(const ZObRef<GJxSceneNode>& node);
};

/// The model's verdict that a node must not be seen, as when it is suppressed or lies after the stop node.
class KQxLegallyVisibleAttr : public GJxSceneVisibilityAttr {
  ZOB_CLASS(KQxLegallyVisibleAttr, GJxSceneVisibilityAttr);

 public:
  KQxLegallyVisibleAttr() : GJxSceneVisibilityAttr(false, GJxVisibilityPriority::kLegal) {}
};

class GJxSceneSelectabilityAttr : public GJxOccSpecAttribute {
  ZOB_CLASS(GJxSceneSelectabilityAttr, GJxOccSpecAttribute);

 public:
  explicit GJxSceneSelectabilityAttr(bool selectable = true, GJxAttributePriority priority = 0)
      : GJxOccSpecAttribute(priority), m_selectable(selectable) {}

  bool IsSelectable() const { return m_selectable; }
  void SetSelectable(bool selectable) { m_selectable = selectable; }

 private:
  ZObField<bool> m_selectable;
  ZOB_FIELDS(m_selectable);
};

/// The look of the display items that have none of their own.
class GJxSceneMaterialAttr : public GJxOccSpecAttribute {
  ZOB_CLASS(GJxSceneMaterialAttr, GJxOccSpecAttribute);

 public:
  explicit GJxSceneMaterialAttr(std::optional<HWxMaterial> material = {}, GJxAttributePriority priority = 0)
      : GJxOccSpecAttribute(priority), m_material(material) {}

  virtual std::optional<HWxMaterial> GetMaterial() const { return m_material; }
  void SetMaterial(const HWxMaterial& material) { m_material = material; }
  const std::optional<HWxLineStyle>& GetLineStyle() const { return m_lineStyle; }
  void SetLineStyle(const HWxLineStyle& style) { m_lineStyle = style; }

 private:
  ZObField<std::optional<HWxMaterial>> m_material;
  ZObField<std::optional<HWxLineStyle>> m_lineStyle;
  ZOB_FIELDS(m_material, m_lineStyle);
};

/// Gives one occurrence of a node another matrix than the node's own.
class GJxSceneTransformAttr : public GJxOccSpecAttribute {
  ZOB_CLASS(GJxSceneTransformAttr, GJxOccSpecAttribute);

 public:
  explicit GJxSceneTransformAttr(const OgmMatrix3d& transform = {}) : m_transform(transform) {}

  virtual OgmMatrix3d GetTransform() const { return m_transform; }
  void SetTransform(const OgmMatrix3d& transform) { m_transform = transform; }

 private:
  ZObField<OgmMatrix3d> m_transform;
  ZOB_FIELDS(m_transform);
};

/// Draws another node in place of one occurrence of a node. It must stay within the box of the node it replaces.
class GJxSceneOverrideAttr : public GJxOccSpecAttribute {
  ZOB_CLASS(GJxSceneOverrideAttr, GJxOccSpecAttribute);

 public:
  explicit GJxSceneOverrideAttr(const ZObRef<GJxSceneNode>& node = {}) : m_node(node) {}

  ZObRef<GJxSceneNode> GetOverrideNode() const { return m_node; }

 private:
  ZObField<ZObRef<GJxSceneNode>> m_node;
  ZOB_FIELDS(m_node);
};

/// Cuts away what lies on the side of its planes that their normals point to.
class GJxSceneSlicingAttr : public GJxOccSpecAttribute {
  ZOB_CLASS(GJxSceneSlicingAttr, GJxOccSpecAttribute);

 public:
  enum ESlicingMode : int32_t {
    kNoSlicing = 0,
    /// By the first plane.
    kHalfSection = 1,
    /// What either plane cuts away is gone, so that a quarter stays.
    kQuarterSection = 2,
    /// Only what both cut away is gone.
    kThreeQuarterSection = 3,
  };
  /// In the coordinates of the reference node.
  struct Plane {
    OgmPoint3d point;
    OgmVector3d normal = OgmVector3d::kZAxis;
    ZOB_FIELDS(point, normal);
  };

  ESlicingMode GetSlicingMode() const { return m_mode; }
  void SetSlicingMode(ESlicingMode mode) { m_mode = mode; }
  /// Without one on the path, the planes are in world coordinates.
  ZObRef<GJxSceneNode> GetReferenceNode() const { return m_referenceNode; }
  void SetReferenceNode(const ZObRef<GJxSceneNode>& node) { m_referenceNode = node; }
  const Plane& GetPlane(size_t index) const { return m_planes->at(index); }
  void SetPlane(size_t index, const Plane& plane) { m_planes.Edit().at(index) = plane; }

 private:
  ZObField<ESlicingMode> m_mode;
  ZObField<ZObRef<GJxSceneNode>> m_referenceNode;
  ZObField<std::array<Plane, 2>> m_planes;
  ZOB_FIELDS(m_mode, m_referenceNode, m_planes);
};

/// A slicing that shows the cut through solids in a material of its own.
class GJxSceneSliceCapAttr : public GJxSceneSlicingAttr {
  ZOB_CLASS(GJxSceneSliceCapAttr, GJxSceneSlicingAttr);

 public:
  /// The usual colour of the cut by the first plane, or by the second.
  static constexpr HWxColor CapColor(size_t plane) {
    return plane == 0 ? HWxColor{0.8f, 0.55f, 0.35f} : HWxColor{0.45f, 0.6f, 0.8f};
  }

  const HWxMaterial& GetCapMaterial() const { return m_capMaterial; }
  void SetCapMaterial(const HWxMaterial& material) { m_capMaterial = material; }
  /// Raw bits that say how the cut is capped, as a design view keeps them.
  uint32_t GetCapFlag() const { return m_capFlags; }
  void SetCapFlag(uint32_t flags) { m_capFlags = flags; }

 private:
  ZObField<HWxMaterial> m_capMaterial;
  ZObField<uint32_t> m_capFlags;
  ZOB_FIELDS(m_capMaterial, m_capFlags);
};
