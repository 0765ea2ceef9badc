#pragma once

#include <cstdint>

/// How sketch commands infer constraints from the cursor.
class ZPxSketchInferPref {
 public:
  static ZPxSketchInferPref& GetInferPreferences() {
    static ZPxSketchInferPref preferences;
    return preferences;
  }

  /// In pixels.
  uint16_t GetSnapDistance() const { return m_snapDistance; }
  void SetSnapDistance(uint16_t pixels) { m_snapDistance = pixels; }

 private:
  uint16_t m_snapDistance = 8;
};
