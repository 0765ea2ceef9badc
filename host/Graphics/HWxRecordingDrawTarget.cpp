/*
 * Copies each primitive with its state into a list of calls, since a primitive owns none of its
 * data; later questions are answered from that list.
 */
#include "host/Graphics/HWxRecordingDrawTarget.h"

#include <algorithm>

#include "host/Graphics/HWxLogicalContext.h"

void HWxRecordingDrawTarget::ApplyLogicalContext(const HWxLogicalContext& context) {
  // The count is also the index of the next call: after three calls the context starts at 3.
  m_contexts.push_back({context.GetContextName(), m_calls.size()});
}

void HWxRecordingDrawTarget::Draw(const HWxPrimitive& primitive) {
  Call call{primitive.kind,
            {},
            primitive.colors.empty() ? GetColor() : primitive.colors.front(),
            primitive.markerSymbol,
            primitive.size,
            std::u16string(primitive.text),
            State()};
  for (size_t i = 0; i < primitive.VertexCount(); ++i) {
    // Indices and matrix are resolved now, as both may change before the call is read.
    call.points.push_back(GetModelingMatrix() * primitive.points[primitive.PointIndex(i)]);
  }
  m_calls.push_back(std::move(call));
}

std::vector<HWxRecordingDrawTarget::Call> HWxRecordingDrawTarget::Calls(HWxPrimitive::EKind kind) const {
  std::vector<Call> calls;
  std::ranges::copy_if(m_calls, std::back_inserter(calls), [kind](const Call& call) { return call.kind == kind; });
  return calls;
}

BBox HWxRecordingDrawTarget::Bounds() const {
  BBox box;
  for (const Call& call : m_calls) {
    for (const OgmPoint3d& point : call.points) box.Extend(point);
  }
  return box;
}
