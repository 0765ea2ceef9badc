#pragma once

#include <memory>

#include "host/Graphics/HWxImageProvider.h"
#include "host/Scene/GJxDisplayListNode.h"

/// A picture placed in the scene, as a rectangle from its origin along x and y.
class GJxImageNode : public GJxDisplayListNode {
  ZOB_CLASS(GJxImageNode, GJxDisplayListNode);

 public:
  /// How the picture's transparency is drawn.
  enum ETransparencyMode : uint32_t {
    kOpaque = 0,
    kUseMask = 1,
    kAlpha = 2,
    kUndecided = 0xFFFFFFFF,
  };

  /// In centimetres.
  double GetWidth() const { return m_width; }
  double GetHeight() const { return m_height; }
  void SetWidth(double width);
  void SetHeight(double height);

  uint32_t GetTransparencyMode() const { return m_transparencyMode; }
  void SetTransparencyMode(uint32_t mode) { m_transparencyMode = mode; }
  /// `HWxImageProvider::kNoMaskColor` for none.
  uint32_t GetTransparencyMaskColor() const { return m_maskColor; }
  void SetTransparencyMaskColor(uint32_t color) { m_maskColor = color; }

  /// Null while the node has no picture.
  HWxImageProvider* GetImageProvider() const { return m_provider.get(); }
  void SetImageProvider(std::unique_ptr<HWxImageProvider> provider);

 protected:
  GJxImageNode(double width = 0, double height = 0) : m_width(width), m_height(height) {}

  void BuildDisplayList(GJxDisplayList& list) override;

 private:
  ZObField<double> m_width;
  ZObField<double> m_height;
  ZObField<uint32_t> m_transparencyMode{kUndecided};
  ZObField<uint32_t> m_maskColor{HWxImageProvider::kNoMaskColor};
  ZOB_FIELDS(m_width, m_height, m_transparencyMode, m_maskColor);
  std::unique_ptr<HWxImageProvider> m_provider;
};
