#pragma once

#include <chrono>
#include <map>

#include "host/Kernel/Parts/WNxBody.h"

class WNxFeature;

/// What a preview of features computes into, owned by whoever asked for the preview.
class WNxFeaturePreviewPacketBase {
 public:
  virtual ~WNxFeaturePreviewPacketBase() = default;
};

/// Holds, for each body that previewed features work on, the shape it would have after them. The part and its
/// features stay as they are. The bodies live in the non-transacted transient segment and go with the packet.
class WNxFeaturePreviewPacket : public WNxFeaturePreviewPacketBase {
 public:
  WNxFeaturePreviewPacket() = default;
  WNxFeaturePreviewPacket(const WNxFeaturePreviewPacket&) = delete;
  ~WNxFeaturePreviewPacket() override;

  /// The previewed solid bodies, in the order in which features first reached them.
  const ZObRefVect<WNxBody>& GetBlankBodies() const { return m_blanks; }
  /// The previewed surface body; null when no surface feature was previewed.
  const ZObRef<WNxBody>& GetOutputSurfaceBody() const { return m_surface; }
  /// The preview of the body that `feature` works on, for the next feature on that body; null before any.
  OQxBODY GetPreviewedShape(const ZObRef<WNxBody>& body) const;

  /// What the feature made of its body.
  void SetResult(const WNxFeature& feature, const OQxBODY& shape);

 private:
  ZObRefVect<WNxBody> m_blanks;
  ZObRef<WNxBody> m_surface;
  /// From the part's body to its preview.
  std::map<ZObRefBase, ZObRef<WNxBody>> m_previews;
};

/// In a compute context: the features computed go into this packet, not into their part.
class WNxFeaturePreviewComputeCcAttribute : public WNxAttribute {
  ZOB_CLASS(WNxFeaturePreviewComputeCcAttribute, WNxAttribute);

 public:
  explicit WNxFeaturePreviewComputeCcAttribute(WNxFeaturePreviewPacket* packet = nullptr) : m_packet(packet) {}

  WNxFeaturePreviewPacket* GetPacket() const { return m_packet; }

 private:
  WNxFeaturePreviewPacket* m_packet;
};

/// On a feature: its tool, as its latest computation made it, before it was joined to or cut from the body.
class WNxToolBodyAttribute : public WNxAttribute {
  ZOB_CLASS(WNxToolBodyAttribute, WNxAttribute);

 public:
  explicit WNxToolBodyAttribute(ZObRef<WNxObject> owner = nullptr, bool forPreview = false)
      : WNxAttribute(owner), m_forPreview(forPreview) {}

  bool IsForPreview() const { return m_forPreview; }
  /// Null before the feature has computed since the attribute was added.
  const OQxBODY& GetToolBody() const { return m_tool; }
  void SetToolBody(const OQxBODY& tool) { m_tool = tool; }

 private:
  ZObField<bool> m_forPreview;
  ZObField<OQxBODY> m_tool;
  ZOB_FIELDS(m_forPreview, m_tool);
};

namespace WNxFragmentUtil {

/// While one lives, a computation may be stopped: by the user, or when it has taken longer than its time-out. It is
/// asked once a computation returns; a stop is then posted as the pending result `kComputeInterrupted`.
class WNxFragmentInterrupter {
 public:
  /// A time-out of 0 never runs out.
  explicit WNxFragmentInterrupter(uint32_t timeoutMilliseconds);
  WNxFragmentInterrupter(const WNxFragmentInterrupter&) = delete;
  ~WNxFragmentInterrupter();

  /// The user's request to stop, as by the escape key, for the computation that runs now.
  static void Interrupt();

  /// Posts the interruption when there is one; true then.
  bool Check();
  bool TimedOut() const { return m_timedOut; }
  bool UserInterrupted() const { return m_userInterrupted; }

 private:
  std::chrono::system_clock::time_point m_start;
  uint32_t m_timeout;
  bool m_timedOut = false;
  bool m_userInterrupted = false;
};

}  // namespace WNxFragmentUtil
