#pragma once

#include <optional>

#include "host/Graphics/HWxDrawTarget.h"
#include "host/Graphics/HWxImage.h"

/// Is told the identifier of each pixel of a view.
class HWxIDScanMgr {
 public:
  virtual ~HWxIDScanMgr() = default;
  virtual void OnScanID(uint32_t id) = 0;
};

/// Draws off screen, into a colour, a depth and an identifier for each pixel. Faces are lit from the eye; those that
/// are not opaque are blended in the order of drawing and leave depths and identifiers alone. Textures and marker
/// pictures come from the styles of the process; where a texture is clear, nothing is drawn.
class HWxRasterDrawTarget : public HWxDrawTarget {
 public:
  HWxRasterDrawTarget(int width, int height, const HWxColor& background = {1, 1, 1});

  /// Back to the background, the greatest depth and the identifier 0.
  void Clear();
  void Draw(const HWxPrimitive& primitive) override;

  const HWxImage& Image() const { return m_image; }
  float DepthAt(int x, int y) const { return m_depths[Index(x, y)]; }
  uint32_t IDAt(int x, int y) const { return m_ids[Index(x, y)]; }
  void Scan(HWxIDScanMgr& manager) const;

 private:
  struct Vertex {
    HWxDevicePoint at;
    HWxColor color;
    HWxTexCoord2 uv;
    /// The share of its colour that the light gives a face here.
    double light = 1;
  };
  /// Null for a point behind the eye. What touches such a point is not drawn.
  using Vertices = std::vector<std::optional<Vertex>>;

  size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_image.Width() + x; }
  Vertices Project(const HWxPrimitive& primitive) const;
  void DrawFaces(const HWxPrimitive& primitive, const Vertices& vertices);
  void DrawLetters(const HWxPrimitive& primitive);
  /// The image of the texture style in force, when the primitive has coordinates on it.
  const HWxImage* TextureOf(const HWxPrimitive& primitive) const;
  void FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const HWxImage* texture = nullptr);
  /// `travelled` is how far along its strip the segment starts, in pixels; it is moved on to the end.
  void StrokeSegment(const Vertex& a, const Vertex& b, double& travelled);
  void StampMarker(const Vertex& center, const HWxPrimitive& primitive);
  /// `scale` pixels to a pixel of the picture.
  void StampPicture(const Vertex& center, const HWxImage& picture, float scale, bool colorable);
  void Plot(int x, int y, double depth, const HWxColor& color);

  HWxColor m_background;
  HWxImage m_image;
  std::vector<float> m_depths;
  std::vector<uint32_t> m_ids;
};
