#pragma once

#include <optional>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Graphics/HWxColor.h"
#include "host/Modeler/OQxENTITY.h"

class OgmCurve3d;
class WNxComponent;
class WNxPlanarSketch;

/// Turns the sketches that a component shows into wire bodies, one for each curve, in the active partition, in the
/// colours that they are drawn in. Sketches that are consumed, or lie below the stop node, are left out.
class TandrelSketchExporter {
 public:
  explicit TandrelSketchExporter(const ZObRef<WNxComponent>& component);

  const std::vector<OQxBODY>& GetWires() const { return m_wires; }

 private:
  void AddCurvesOf(const WNxPlanarSketch& sketch);
  void AddWire(const OgmCurve3d* curve, const std::optional<HWxColor>& colour);

  std::vector<OQxBODY> m_wires;
};
