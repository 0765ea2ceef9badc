#pragma once

#include "host/Foundation/Styles/ZPxRenderingStyle.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxSceneAttributes.h"

/// Gives a part, a body or an occurrence of one the look of a rendering style.
class VYxPartDrawAttr : public GJxSceneMaterialAttr {
  ZOB_CLASS(VYxPartDrawAttr, GJxSceneMaterialAttr);

 public:
  explicit VYxPartDrawAttr(const ZObRef<ZPxRenderingStyle>& style = {}, GJxAttributePriority priority = 0)
      : GJxSceneMaterialAttr({}, priority), m_style(style) {}

  ZObRef<ZPxRenderingStyle> GetRenderingStyle() const { return m_style; }
  void SetRenderingStyle(const ZObRef<ZPxRenderingStyle>& style) { m_style = style; }
  /// 1 for the colour of a part or an occurrence, 2 for that of something within a part.
  int32_t GetAttrLevel() const { return m_level; }
  void SetAttrLevel(int32_t level) { m_level = level; }

  std::optional<HWxMaterial> GetMaterial() const override;

 private:
  ZObField<ZObRef<ZPxRenderingStyle>> m_style;
  ZObField<int32_t> m_level{1};
  ZOB_FIELDS(m_style, m_level);
};

/// Gives a part, or an occurrence of one, a part in the scene other than its usual one, such as the background.
class VYxPartRoleAttr : public GJxOccSpecAttribute {
  ZOB_CLASS(VYxPartRoleAttr, GJxOccSpecAttribute);

 public:
  enum ERole : int32_t {
    kNormal = 0,
    /// Put into the background.
    kBackground = 2,
  };

  explicit VYxPartRoleAttr(ERole role = kNormal, GJxAttributePriority priority = 0)
      : GJxOccSpecAttribute(priority), m_role(role) {}

  ERole GetRole() const { return m_role; }
  void SetRole(ERole role) { m_role = role; }

 private:
  ZObField<ERole> m_role;
  ZOB_FIELDS(m_role);
};

/// Says whether a construction surface is drawn opaque.
class KQxOpacityAttr : public GJxAttribute {
  ZOB_CLASS(KQxOpacityAttr, GJxAttribute);

 public:
  explicit KQxOpacityAttr(bool opaque = true) : GJxAttribute(1), m_opaque(opaque) {}

  bool IsOpaque() const { return m_opaque; }
  void SetOpaque(bool opaque) { m_opaque = opaque; }

 private:
  ZObField<bool> m_opaque;
  ZOB_FIELDS(m_opaque);
};

/// Gives a face the look that a rendering style has at the time of drawing.
class VYxColorStylePrimAttr : public GJxPrimAttrOf<GJxPrimitiveAttrType::kColorMaterial> {
 public:
  VYxColorStylePrimAttr(const ZObRef<ZPxRenderingStyle>& style, int32_t priority)
      : GJxPrimAttrOf(priority), m_style(style) {}

  const ZObRef<ZPxRenderingStyle>& GetStyle() const { return m_style; }

 private:
  void SetState(HWxDrawTarget& target) const override;

  ZObRef<ZPxRenderingStyle> m_style;
};
