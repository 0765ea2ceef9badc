#pragma once

#include <string>

#include "host/Scene/DisplayLists/GJxDisplayListItem.h"

class HWxTextStyle;

/// One line of text in one font, parallel to the xy plane.
class GJxDisplayListText : public GJxDisplayListItem {
  ZOB_CLASS(GJxDisplayListText, GJxDisplayListItem);

 public:
  /// Which point of the text lies at its position. The rows are the base line, the middle and the top of capitals.
  enum EHotspot : int32_t {
    kLowerLeft,
    kLowerCenter,
    kLowerRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kUpperLeft,
    kUpperCenter,
    kUpperRight,
  };

  /// A zero direction is the x axis.
  GJxDisplayListText(std::u16string text, const OgmPoint3d& position, const OgmVector3d& direction = {})
      : m_text(std::move(text)), m_position(position), m_direction(direction) {}

  const std::u16string& GetString() const { return m_text; }
  void SetString(std::u16string text) { Change(m_text, std::move(text)); }
  const OgmPoint3d& GetPosition() const { return m_position; }
  void SetPosition(const OgmPoint3d& position) { Change(m_position, position); }
  OgmVector3d GetDirection() const { return m_direction.isZeroLength() ? OgmVector3d::kXAxis : m_direction.normal(); }
  EHotspot GetHotspot() const { return m_hotspot; }
  void SetHotspot(EHotspot hotspot) { Change(m_hotspot, hotspot); }
  /// The number of the font; an unknown one gives the default font.
  int32_t GetStyleID() const { return m_styleId; }
  void SetStyleID(int32_t id) { Change(m_styleId, id); }
  /// Whether the text always faces the viewer.
  bool Is2DComponent() const { return GetFlags() & kText2D; }
  void Enable2DComponent(bool enable) { SetFlag(kText2D, enable); }

  /// From the table that an attribute of the item or of a list above it names, else from that of the item's document.
  HWxTextStyle GetTextStyle() const;
  BBox BoundingBox() const override;

 private:
  /// The left and the right end of the base line.
  std::pair<OgmPoint3d, OgmPoint3d> BaseLine(const HWxTextStyle& style) const;
  void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) override;
  ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const override;

  template <class T>
  void Change(T& member, T value) {
    member = std::move(value);
    GeometryChanged();
  }

  std::u16string m_text;
  OgmPoint3d m_position;
  OgmVector3d m_direction;
  EHotspot m_hotspot = kLowerLeft;
  int32_t m_styleId = -1;
};
