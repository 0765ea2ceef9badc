#pragma once

#include <optional>
#include <span>

#include "host/Database/ZObRef.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "src/Scene/Highlights/KQxConfigureHighlightOption.h"

class WNxPlanarSketch;

using KQxDrawTargetColorSwitch = KQxSelectionColorSwitch;

/// The ring, 32 pixels across, that shows where an origin lies. Its frame is also the one that offsets are measured in.
class KQxOriginGlyph {
 public:
  /// A water drop runs out to a point along the x axis.
  enum class Shape : bool { kRing, kWaterDrop };

  KQxOriginGlyph() = default;
  KQxOriginGlyph(const KQxOriginGlyph&) = delete;
  virtual ~KQxOriginGlyph() = default;

  /// Ends the use of the default x axis.
  virtual void SetXAxis(const OgmVector3d& axis) { m_xAxis = axis, m_useDefaultXAxis = false; }
  /// The one that was set, whether it is in use or not.
  virtual OgmVector3d GetXAxis() const { return m_xAxis; }
  void ResetXAxis() { m_xAxis = OgmVector3d::kXAxis, m_useDefaultXAxis = true; }
  bool IsUseDefaultXAxis() const { return m_useDefaultXAxis; }

  /// Of the outline; without one it has the colour of the draw target.
  void SetColor(std::optional<HWxColor> color) { m_color = color; }

  /// An x axis that runs along `zAxis` is given up for good. With a sketch, the default x axis is that of the sketch.
  virtual void Draw(HWxDrawTarget& target, const OgmPoint3d& origin, const OgmVector3d& zAxis, Shape shape,
                    const ZObRef<WNxPlanarSketch>& sketch = {});
  virtual OgmMatrix3d GetCoordSystem(const OgmPoint3d& origin, const OgmVector3d& zAxis,
                                     const ZObRef<WNxPlanarSketch>& sketch = {}) const;

 protected:
  virtual OgmVector3d GetDefaultXAxis(const OgmVector3d& zAxis, const OgmTol& tol) const;

 private:
  void DrawOutline(HWxDrawTarget& target, const OgmMatrix3d& frame, double radius, Shape shape) const;
  static void DrawFill(HWxDrawTarget& target, const OgmMatrix3d& frame, double radius, Shape shape);

  OgmVector3d m_xAxis = OgmVector3d::kXAxis;
  bool m_useDefaultXAxis = true;
  std::optional<HWxColor> m_color;
};

/// The glyph of a joint, which can be held elsewhere than at its origin during a drag.
class KQxJointOriginGlyph : public KQxOriginGlyph {
 public:
  /// Without a root it follows the origin.
  void SetRoot(std::optional<OgmPoint3d> root) { m_root = root; }

  void Draw(HWxDrawTarget& target, const OgmPoint3d& origin, const OgmVector3d& zAxis, Shape shape,
            const ZObRef<WNxPlanarSketch>& sketch = {}) override {
    KQxOriginGlyph::Draw(target, m_root.value_or(origin), zAxis, shape, sketch);
  }
  OgmMatrix3d GetCoordSystem(const OgmPoint3d& origin, const OgmVector3d& zAxis,
                             const ZObRef<WNxPlanarSketch>& sketch = {}) const override {
    return KQxOriginGlyph::GetCoordSystem(m_root.value_or(origin), zAxis, sketch);
  }

 private:
  std::optional<OgmPoint3d> m_root;
};

// These draw in the target's current coordinates, and leave its state as it was.

/// A disc of five pixels that faces the viewer.
void DrawSnapPointMarker(HWxDrawTarget& target, const OgmPoint3d& point, const HWxColor& color);

/// The arrow on a plane has a cross at its base.
enum class KQxArrowBase : bool { kPlain, kCross };
void DrawJointOriginArrow(HWxDrawTarget& target, const OgmPoint3d& base, const OgmVector3d& direction,
                          KQxArrowBase style = KQxArrowBase::kPlain);
void DrawJointDashedLine(HWxDrawTarget& target, const OgmPoint3d& start, const OgmPoint3d& end);
/// Takes the first four corners, and draws nothing with fewer.
void DrawJointMidPlaneQuad(HWxDrawTarget& target, std::span<const OgmPoint3d> corners);
