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

  /// A logical context, and the number of calls that were drawn before it came.
  struct Context {
    std::u16string name;
    size_t firstCall;
  };

  HWxRecordingDrawTarget() = default;

  void Draw(const HWxPrimitive& primitive) override;
  void ApplyLogicalContext(ELogicalContext context) override { HWxDrawTarget::ApplyLogicalContext(context); }
  void ApplyLogicalContext(const HWxLogicalContext& context) override;

  const std::vector<Call>& Calls() const { return m_calls; }
  std::vector<Call> Calls(HWxPrimitive::EKind kind) const;
  /// Around all points drawn.
  BBox Bounds() const;
  /// In the order they came.
  const std::vector<Context>& Contexts() const { return m_contexts; }
  void Clear() {
    m_calls.clear();
    m_contexts.clear();
  }

 private:
  std::vector<Call> m_calls;
  std::vector<Context> m_contexts;
};
