#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Graph/WNxNode.h"

class VYxPartNode;
class WNxFeature;
class WNxFeaturePreviewPacket;
class WNxFeatureTemplate;
class WNxFragment;

/// Whether a preview may be stopped, and after how long.
class KQxFeaturePreviewInterruptSettings {
 public:
  KQxFeaturePreviewInterruptSettings() = default;
  KQxFeaturePreviewInterruptSettings(bool interruptible, uint32_t timeoutMilliseconds)
      : m_timeout(timeoutMilliseconds), m_interruptible(interruptible) {}
  virtual ~KQxFeaturePreviewInterruptSettings() = default;

  /// Also makes the preview interruptible. 0 never runs out.
  void SetPreviewTimeoutTime(uint32_t milliseconds) {
    m_timeout = milliseconds;
    m_interruptible = true;
  }
  uint32_t GetPreviewTimeoutTime() const { return m_timeout; }
  bool IsInterruptible() const { return m_interruptible; }

 private:
  uint32_t m_timeout = 0;
  bool m_interruptible = true;
};

/// Computes features or directed constraints into a preview packet, and shows the packet's bodies in the part's
/// scene. The part itself does not change. The packet and the part node belong to the caller.
class KQxFeaturePreviewRequest : public ZPxChangeRequest {
 public:
  KQxFeaturePreviewRequest();
  KQxFeaturePreviewRequest(const ZObRef<WNxFeature>& feature, const ZObRef<VYxPartNode>& partNode,
                           WNxFeaturePreviewPacket* packet, const KQxFeaturePreviewInterruptSettings& settings = {});
  /// In the order given.
  KQxFeaturePreviewRequest(const WNxNodes& nodes, const ZObRef<VYxPartNode>& partNode, WNxFeaturePreviewPacket* packet);

  /// Each feature computed then keeps its tool body in a `WNxToolBodyAttribute`, for the caller to show.
  void CollectingToolbodies(bool collecting) { m_collectingToolbodies = collecting; }
  void OverrideBirthday(int32_t birthday) {
    m_birthday = birthday;
    m_birthdayOverridden = true;
  }
  void SetPreviewTimeoutTime(uint32_t milliseconds) { m_settings.SetPreviewTimeoutTime(milliseconds); }
  /// After an interrupted computation.
  bool TimedOut() const { return m_timedOut; }
  bool UserInterrupted() const { return m_userInterrupted; }

  ZObRef<WNxFeature> GetFeature() const;
  ZObRefVect<WNxFeature> GetFeatures() const;
  const WNxNodes& GetConstraints() const { return m_nodes; }

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  HBxResult ComputeNode(const ZObRef<WNxNode>& node, WNxComputeContext& context);
  /// The result of an interrupted computation, once the interrupter said so.
  HBxResult Interrupted();
  void ShowPacket(ZPxSceneDoc& doc);

  WNxNodes m_nodes;
  ZObRef<VYxPartNode> m_partNode;
  WNxFeaturePreviewPacket* m_packet = nullptr;
  bool m_collectingToolbodies = false;
  KQxFeaturePreviewInterruptSettings m_settings;
  bool m_timedOut = false;
  bool m_userInterrupted = false;
  int32_t m_birthday = 0;
  bool m_birthdayOverridden = false;
};

/// Prepares a preview: it can make temporary features from templates, which it deletes again when it goes, and its
/// run makes every body node of the part ready to show.
class KQxFeaturePrePreviewRequest : public ZPxChangeRequest {
 public:
  KQxFeaturePrePreviewRequest();
  KQxFeaturePrePreviewRequest(const ZObRef<WNxFeature>& feature, const ZObRef<VYxPartNode>& partNode,
                              WNxFeaturePreviewPacket* packet);
  /// With a temporary feature of the template in the fragment.
  KQxFeaturePrePreviewRequest(const ZObRef<WNxFeatureTemplate>& kind, const ZObRef<WNxFragment>& fragment,
                              WNxFeaturePreviewPacket* packet);
  /// Deletes the temporary features that it made, and only those.
  ~KQxFeaturePrePreviewRequest() override;

  /// A feature of the caller's, once.
  void AddFeature(const ZObRef<WNxFeature>& feature);
  /// A temporary feature of the template, in the fragment of the request; null without one.
  ZObRef<WNxFeature> AddFeature(const ZObRef<WNxFeatureTemplate>& kind);
  /// A constraint of the caller's, once; each call gives it a browser entry.
  void AddComputeNode(const ZObRef<WNxNode>& constraint);

  const WNxNodes& GetComputeNodes() const { return m_nodes; }
  ZObRef<WNxFeature> GetFeature() const;
  WNxFeaturePreviewPacket* GetPreviewPacket() const { return m_packet; }

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  WNxNodes m_nodes;
  /// Those of the nodes that the request made.
  WNxNodes m_owned;
  ZObRef<WNxFragment> m_fragment;
  ZObRef<VYxPartNode> m_partNode;
  WNxFeaturePreviewPacket* m_packet = nullptr;
};
