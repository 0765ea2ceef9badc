#pragma once

#include "host/Kernel/Sketch/WNxConstraint2.h"

/// An image or an embedded object that lies in a planar sketch.
class WNxPicture : public WNxState {
  ZOB_CLASS(WNxPicture, WNxState);

 public:
  enum class Source : int32_t { kImageFile, kOleItem };

  /// `item` is the number of the referenced file or of the container item in the document.
  WNxPicture(ZObRef<WNxFragment> fragment, Source source, uint32_t item, double width, double height)
      : WNxState(fragment), m_source(source), m_item(item), m_width(width), m_height(height) {}

  ZObRef<WNxPlanarSketch> GetSketch() const;
  bool IsImageFile() const { return m_source == Source::kImageFile; }
  uint32_t GetCntrItemID() const { return m_item; }

  double GetWidth() const { return m_width; }
  double GetHeight() const { return m_height; }
  /// Height over width. The width stays.
  void SetAspect(double aspect);
  /// From the picture's lower left corner to the coordinates of the sketch.
  const OgmMatrix3d& GetAlignment() const { return m_alignment; }
  void TransformBy(const OgmMatrix3d& matrix) { Place(matrix * *m_alignment, m_width, m_height); }
  void Place(const OgmMatrix3d& alignment, double width, double height);

  /// How its transparency is drawn: `kUnsetTransparency` until decided, then 0 not at all, 1 by the mask colour, 2 by
  /// the image's own alpha.
  static constexpr uint32_t kUnsetTransparency = 0xFFFFFFFF;
  uint32_t GetTransparencyMode() const { return m_transparencyMode; }
  void SetTransparencyMode(uint32_t mode) { m_transparencyMode = mode; }
  /// As 0xRRGGBB; `kUnsetTransparency` until one is chosen.
  uint32_t GetTransparencyMaskColor() const { return m_maskColor; }
  void SetTransparencyMaskColor(uint32_t color) { m_maskColor = color; }

 private:
  WNxPicture() = default;
  /// Revision 0 had no transparency.
  void LoadMigrate(ZObStream& stream, uint32_t revision);

  ZObField<Source> m_source;
  ZObField<uint32_t> m_item;
  ZObField<double> m_width;
  ZObField<double> m_height;
  ZObField<OgmMatrix3d> m_alignment;
  ZObField<uint32_t> m_transparencyMode{kUnsetTransparency};
  ZObField<uint32_t> m_maskColor{kUnsetTransparency};
  ZOB_FIELDS(m_source, m_item, m_width, m_height, m_alignment, m_transparencyMode, m_maskColor);
};

/// Lays a picture on the bottom line of its frame. The picture is its first input, and the frame's lines the others.
class WNxPictureFrameConstraint : public WNxConstraint {
  ZOB_CLASS(WNxPictureFrameConstraint, WNxConstraint);

 public:
  WNxPictureFrameConstraint(ZObRef<WNxFragment> fragment, ZObRef<WNxPicture> picture,
                            const ZObRefVect<WNxLine2>& frame);

  HBxResult Compute(WNxComputeContext& context) override;

 private:
  WNxPictureFrameConstraint() = default;
};

class WNxString;

/// Keeps a text at a point of its sketch.
class WNxTextPointConstraint : public WNxDirectedConstraint {
  ZOB_CLASS(WNxTextPointConstraint, WNxDirectedConstraint);

 public:
  WNxTextPointConstraint(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint2> point, ZObRef<WNxString> text);

  ZObRef<WNxPoint2> GetPoint() const { return Input<WNxPoint2>(0); }
  ZObRef<WNxString> GetString() const;
  HBxResult Compute(WNxComputeContext& context) override;

 private:
  WNxTextPointConstraint() = default;
};
