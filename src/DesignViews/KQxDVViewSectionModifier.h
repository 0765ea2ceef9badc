#pragma once

#include "host/Framework/DesignViews/ZPxDesignViewModifier.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Scene/GJxSceneAttributes.h"

/// A section of the whole model that a design view keeps: two planes, how they cut, and how the cut is capped.
class KQxDVViewSectionModifier : public ZPxDesignViewModifier {
  ZOB_CLASS(KQxDVViewSectionModifier, ZPxDesignViewModifier);

 public:
  /// The bit of the cap flags that keeps the section from being applied.
  static constexpr uint32_t kSuppressed = 0x4;

  KQxDVViewSectionModifier() = default;
  KQxDVViewSectionModifier(const OgmPlane& first, const OgmPlane& second, GJxSceneSlicingAttr::ESlicingMode mode,
                           const HWxMaterial& capMaterial, uint32_t capFlags);

  OgmPlane GetPlane1() const { return m_planes->at(0); }
  OgmPlane GetPlane2() const { return m_planes->at(1); }
  GJxSceneSlicingAttr::ESlicingMode GetSlicingMode() const { return m_mode; }
  HWxMaterial GetMaterial() const { return m_material; }
  uint32_t GetCapFlags() const { return m_flags; }
  bool IsSuppressed() const { return (m_flags & kSuppressed) != 0; }
  void IsSuppressed(bool suppressed) { m_flags = suppressed ? m_flags | kSuppressed : m_flags & ~kSuppressed; }
  /// Null while the section is not applied.
  const SmartPtr<GJxSceneSliceCapAttr>& GetAttribute() const { return m_attribute; }

  uint32_t Type() const override { return kSectionType; }
  /// Cuts everything below the scene root; a suppressed or applied section changes nothing.
  HBxResult Activate(ZPxSceneDoc& doc) override;
  HBxResult Passivate(ZPxSceneDoc& doc) override;

 private:
  void LoadMigrate(ZObStream& stream, uint32_t revision);

  ZObField<std::array<OgmPlane, 2>> m_planes;
  ZObField<GJxSceneSlicingAttr::ESlicingMode> m_mode{GJxSceneSlicingAttr::kNoSlicing};
  ZObField<HWxMaterial> m_material;
  ZObField<uint32_t> m_flags;
  ZOB_FIELDS(m_planes, m_mode, m_material, m_flags);

  ZObField<SmartPtr<GJxSceneSliceCapAttr>> m_attribute;
};
