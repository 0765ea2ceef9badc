/*
 * Collects the shapes that previewed features compute, one transient body for each part body, and
 * lets a computation be stopped. A shape goes in through `SetResult` and comes back from
 * `GetPreviewedShape` as the start for the next feature on that body, so features must be stored
 * in history order. The stop request is one flag that all interrupters share: making or destroying
 * one clears it.
 */
#include "host/Kernel/Parts/WNxFeaturePreview.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Parts/WNxPartMessages.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "host/Utility/HBxUtil.h"

ZOB_DEFINE_TRANSIENT(WNxFeaturePreviewComputeCcAttribute);

namespace {

bool& InterruptRequested() {
  static bool requested = false;
  return requested;
}

}  // namespace

WNxFeaturePreviewPacket::~WNxFeaturePreviewPacket() {
  // `m_blanks` and `m_surface` refer to these same bodies, so only the map is walked, which
  // deletes each once.
  for (auto& [body, preview] : m_previews) ZOb::Delete(preview);
}

OQxBODY WNxFeaturePreviewPacket::GetPreviewedShape(const ZObRef<WNxBody>& body) const {
  const auto found = m_previews.find(body);
  return found == m_previews.end() ? OQxBODY() : found->second->GetModelerBody();
}

void WNxFeaturePreviewPacket::SetResult(const WNxFeature& feature, const OQxBODY& shape) {
  const auto body = feature.GetOutputBody();
  if (!body) return;
  // Adds a null entry for a body not seen before; a later feature on that body only replaces the
  // shape, so `m_blanks` lists it once.
  auto& preview = m_previews[body];
  if (preview) return preview->SetModelerBody(shape);
  preview =
      ZObNew<WNxBody>(ZOb::TransientSegment(ZOb::ETransacted::kNo), nullptr, shape, body->GetType(), body->GetUse());
  if (body->GetType() == WNxBody::Type::kSurface) {
    m_surface = preview;
  } else {
    m_blanks.push_back(preview);
  }
}

namespace WNxFragmentUtil {

WNxFragmentInterrupter::WNxFragmentInterrupter(uint32_t timeoutMilliseconds)
    : m_start(HBxUtil::Now()), m_timeout(timeoutMilliseconds) {
  InterruptRequested() = false;
}

WNxFragmentInterrupter::~WNxFragmentInterrupter() { InterruptRequested() = false; }

void WNxFragmentInterrupter::Interrupt() { InterruptRequested() = true; }

bool WNxFragmentInterrupter::Check() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(HBxUtil::Now() - m_start);
  // With a time-out of 500, 500 ms still passes and 501 ms stops.
  m_timedOut = m_timeout != 0 && elapsed.count() > static_cast<int64_t>(m_timeout);
  m_userInterrupted = InterruptRequested();
  if (!m_timedOut && !m_userInterrupted) return false;
  HBxResultMessageParent::Post({.result = HBxError(kComputeInterrupted)});
  return true;
}

}  // namespace WNxFragmentUtil
