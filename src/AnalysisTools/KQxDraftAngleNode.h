#pragma once

#include <vector>

#include "host/Scene/GJxDisplayListNode.h"

class WNxLoop;
class WNxPart;

/// Shows the draft angle of a sketch profile: the glyph of the pull direction stands at the middle of the profile's
/// first curve, across the curve, and leans to the side that the draft takes. It is hidden while the angle is zero.
/// It is never saved.
class KQxDraftAngleNode : public GJxDisplayListNode {
  ZOB_CLASS(KQxDraftAngleNode, GJxDisplayListNode);

 public:
  /// The preview colours of the colour scheme; any other value is white.
  enum eColorType : int32_t { kIntersectPreview = 0, kCutPreview = 1 };

  /// White, two pixels wide, shown, at the origin with the pull direction along z.
  explicit KQxDraftAngleNode(ZObRef<WNxPart> part = nullptr);

  /// Places the glyph on the first curve of the first loop and shows it, or hides it for an angle of zero. Without
  /// a loop it stays where it was.
  void Update(const std::vector<ZObRef<WNxLoop>>& loops, const OgmVector3d& pullDirection, double angle);
  void SetColor(eColorType type);
  void SetLineWidth(float width);
  /// Replaces the visibility that the glyph had.
  void SetVisible(bool visible);
  /// The glyph's frame: its upright line along `pullDirection`, its x axis along `xDirection`, at `origin`.
  void SetPlacement(const OgmVector3d& pullDirection, const OgmVector3d& xDirection, const OgmPoint3d& origin);

  /// The placement lives in the display list's transform.
  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return {}; }

  const ZObRef<WNxPart>& GetPart() const { return m_part; }
  const OgmVector3d& GetPullDirection() const { return m_pullDirection; }
  const OgmVector3d& GetXDirection() const { return m_xDirection; }
  const OgmPoint3d& GetOrigin() const { return m_origin; }

 private:
  ZObRef<WNxPart> m_part;
  OgmVector3d m_pullDirection = OgmVector3d::kZAxis;
  OgmVector3d m_xDirection = OgmVector3d::kXAxis;
  OgmPoint3d m_origin;
};
