#pragma once

#include <cstdint>

/// How the user wants sketches started and shown.
class ZPxSketchPreferences {
 public:
  /// The plane of the origin on which a new part starts a sketch.
  enum EFlag : uint32_t { kSketchOnXY = 1, kSketchOnXZ = 2, kSketchOnYZ = 4 };

  struct Grid {
    bool showLines = true;
    bool showMinorLines = true;
    bool showAxes = true;
    bool showCoordinateSystem = true;
  };

  static ZPxSketchPreferences& Get();

  bool IsFlagOn(EFlag flag) const { return flags & flag; }
  const Grid& GetGridPreferences() const { return grid; }
  /// Whether dimensions and constraints give way while geometry is dragged.
  bool GetRelaxMode() const { return relaxMode; }
  /// Which kinds of constraint give way in relax mode; bit 0 stands for the coincidences.
  uint32_t GetRelaxConstraintTyles() const { return relaxConstraintTypes; }
  /// A spline with more fit points than this shows no handles at the points that have none.
  uint32_t GetMaxInactiveSplineHandles() const { return maxInactiveSplineHandles; }
  /// Whether 3-D sketch lines are drawn along the axes of the triad only.
  bool GetOrthoMode() const { return orthoMode; }

  uint32_t flags = 0;
  Grid grid;
  bool relaxMode = false;
  uint32_t relaxConstraintTypes = 0;
  uint32_t maxInactiveSplineHandles = 100;
  bool orthoMode = false;
};
