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
  /// Marks that the node's owners set and read.
  enum EBaseFlag : uint32_t {
    /// Drawn behind the image whose place it exchanged.
    kBehind = 4,
    /// Its transparency has changed since the picture was last read.
    kTransparencyChanged = 8,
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

  /// Of two images in one group, the one of the higher priority is drawn over the other.
  int32_t GetPriority() const { return m_priority; }
  void SetPriority(int32_t priority) { m_priority = priority; }

  /// Where the picture's origin and axes lie in its parent.
  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_matrix; }
  void SetMatrix(const OgmMatrix3d& matrix);

  bool IsBaseFlagOn(EBaseFlag flag) const { return (m_baseFlags & flag) != 0; }
  void SetBaseFlag(EBaseFlag flag) { m_baseFlags = m_baseFlags | flag; }
  void UnsetBaseFlag(EBaseFlag flag) { m_baseFlags = m_baseFlags & ~flag; }

  /// Null while the node has no picture.
  HWxImageProvider* GetImageProvider() const { return m_provider.get(); }
  void SetImageProvider(std::unique_ptr<HWxImageProvider> provider);

 protected:
  GJxImageNode(double width = 0, double height = 0) : m_width(width), m_height(height) {}

  void BuildDisplayList(GJxDisplayList& list) override;

 private:
  /// Revision 0 had neither a priority, nor a place of its own, nor marks.
  void LoadMigrate(ZObStream& stream, uint32_t revision);

  ZObField<double> m_width;
  ZObField<double> m_height;
  ZObField<uint32_t> m_transparencyMode{kUndecided};
  ZObField<uint32_t> m_maskColor{HWxImageProvider::kNoMaskColor};
  ZObField<int32_t> m_priority;
  ZObField<OgmMatrix3d> m_matrix;
  ZObField<uint32_t> m_baseFlags;
  ZOB_FIELDS(m_width, m_height, m_transparencyMode, m_maskColor, m_priority, m_matrix, m_baseFlags);
  std::unique_ptr<HWxImageProvider> m_provider;
};
