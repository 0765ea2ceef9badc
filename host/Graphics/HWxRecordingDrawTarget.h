#pragma once

#include <string>

#include "host/Graphics/HWxDrawTarget.h"

/// Keeps what is drawn on it, to be looked at afterwards.
class HWxRecordingDrawTarget : public HWxDrawTarget {
 public:
  /// One primitive, with the state that it was drawn in.
  struct Call {
    HWxPrimitive::EKind kind;
    /// In world coordinates and in the order of drawing: an indexed point appears as often as it is used.
    std::vector<OgmPoint3d> points;
    /// The primitive's first own colour, else that of the state.
    HWxColor color;
    int32_t markerSymbol;
    float size;
    std::u16string text;
    HWxDrawState state;
  };

  HWxRecordingDrawTarget() = default;

  void Draw(const HWxPrimitive& primitive) override;

  const std::vector<Call>& Calls() const { return m_calls; }
  std::vector<Call> Calls(HWxPrimitive::EKind kind) const;
  /// Around all points drawn.
  BBox Bounds() const;
  void Clear() { m_calls.clear(); }

 private:
  std::vector<Call> m_calls;
};
