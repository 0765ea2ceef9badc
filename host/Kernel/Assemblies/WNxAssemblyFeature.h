#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxFeature.h"

class WNxParticipant;

/// Holds the bodies that an assembly shows in place of those of one occurrence of a part. The part is not changed.
class WNxBodyOverrider : public WNxNode {
  ZOB_CLASS(WNxBodyOverrider, WNxNode);

 public:
  WNxBodyOverrider(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& occurrence);

  const WNxOccurrence& GetOccurrence() const { return m_occurrence; }
  const WNxPassiveOccPath& GetPassivePath() const { return m_occurrence->GetPassivePath(); }

  /// The node ids, in the part, of the bodies that are overridden.
  std::vector<uint32_t> GetBodyIds() const;
  /// The part's own body, and the one in its place; null when there is none.
  ZObRef<WNxBody> GetLeafBody(uint32_t bodyId) const;
  ZObRef<WNxBody> GetResultBody(uint32_t bodyId) const { return m_results.ValueOf(bodyId); }
  /// A null shape shows nothing in the body's place.
  void SetResult(uint32_t bodyId, const OQxBODY& shape);
  void RemoveResult(uint32_t bodyId);

  bool IsKeptWhenUnused() const override { return true; }

 protected:
  WNxBodyOverrider() = default;

  void OnDelete() override;

 private:
  ZObField<WNxOccurrence> m_occurrence;
  ZObMap<uint32_t, ZObOwnedRef<WNxBody>> m_results;
  ZOB_FIELDS(m_occurrence, m_results);
};

/// Sent by an assembly about one body of an overrider.
class WNxBodyOverriderEvent : public ZObEvent {
 public:
  static constexpr uint32_t kBodyChanged = 47;
  static constexpr uint32_t kBodyAdded = 59;
  /// Told while the body is still there.
  static constexpr uint32_t kBodyRemoved = 60;

  WNxBodyOverriderEvent(const WNxBodyOverrider& overrider, uint32_t code, uint32_t bodyId);

  const WNxBodyOverrider& GetOverrider() const { return m_overrider; }
  uint32_t GetBodyId() const { return m_bodyId; }

 private:
  const WNxBodyOverrider& m_overrider;
  uint32_t m_bodyId;
};

/// A step in the history of an assembly.
class WNxAssemblyFeature : public WNxNode {
  ZOB_CLASS(WNxAssemblyFeature, WNxNode);

 public:
  /// In the order of the history.
  static ZObRefVect<WNxAssemblyFeature> AllOf(ZObRef<WNxFragment> fragment);

  /// The kind of step, as the kernel numbers them: 1 an assembly sketch, 3 a hole, 4 an extrusion, 5 a chamfer, 6 a
  /// fillet, 7 a sweep, 8 a revolution, 9 a push face, 10 and 12 weld beads, 11 a cosmetic weld, 16 to 18 and 22
  /// patterns, 20 a mid-surface, 21 a face offset, 23 a thread; 0 for a kind that has no number.
  virtual uint32_t GetFeatureType() const { return 0; }
  /// Whether the assembly's end of features lies above it, so that it does not take effect.
  bool WasTruncated() const { return IsComatose(); }

 protected:
  using WNxNode::WNxNode;
};

/// Cuts the solid of a primitive feature out of some occurrences, its participants.
class WNxBodyModifyingFeature : public WNxAssemblyFeature {
  ZOB_CLASS(WNxBodyModifyingFeature, WNxAssemblyFeature);

 public:
  /// Enters the browser. `primitive` is a joining feature of the same fragment that has its dimensions and no body yet.
  WNxBodyModifyingFeature(ZObRef<WNxFragment> fragment, ZObRef<WNxFeature> primitive);

  ZObRefVect<WNxFeature> GetPrimitiveFeatures() const;
  /// By the kind of its first primitive feature: a hole, or an extrusion; 0 for the other kinds.
  uint32_t GetFeatureType() const override;
  /// That of the kind, or 0 when the kind has no number.
  uint32_t GetObjectType() const override;
  /// What is cut away, in the space of the assembly; null while the feature is not in force.
  OQxBODY GetTool() const;

  /// The next update cuts it. An occurrence that takes part already gives its participant.
  ZObRef<WNxParticipant> AddParticipant(const WNxOccurrencePath& occurrence);
  ZObRefVect<WNxParticipant> GetParticipants() const;

  HBxResult Compute(WNxComputeContext& context) override;

 protected:
  /// Leaves it out of the browser, for a derived class whose entry is of its own kind.
  struct Unlisted {};
  WNxBodyModifyingFeature(ZObRef<WNxFragment> fragment, ZObRef<WNxFeature> primitive, Unlisted);
  WNxBodyModifyingFeature() = default;

  void OnDelete() override;
};

/// One occurrence that an assembly feature cuts. It starts from what the feature before it left of that occurrence, and
/// passes that on unchanged while its own feature is not in force.
class WNxParticipant : public WNxBodyOverrider {
  ZOB_CLASS(WNxParticipant, WNxBodyOverrider);

 public:
  using WNxBodyOverrider::WNxBodyOverrider;

  ZObRef<WNxBodyModifyingFeature> GetFeature() const;
  /// The shape that a body of the occurrence had just before `node`, which is this one's feature or an earlier node.
  OQxBODY GetShapeBefore(ZObRef<WNxNode> node, uint32_t bodyId) const;

  HBxResult Compute(WNxComputeContext& context) override;
  bool Needs(const WNxNode& dependency) const override;

 private:
  WNxParticipant() = default;

  ZObRef<WNxParticipant> GetPrevious() const;
  void OnDelete() override;
};

namespace AssemblyFeatureUtils {

/// The assembly feature that a primitive feature belongs to, or null.
ZObRef<WNxBodyModifyingFeature> GetOwningAssemblyFeature(ZObRef<WNxFeature> primitive);
/// In the order of their features.
ZObRefVect<WNxParticipant> GetParticipantsForAssembly(ZObRef<WNxFragment> fragment);
/// The overrider that holds a result body, or null.
ZObRef<WNxBodyOverrider> GetParticipantForResultBody(ZObRef<WNxBody> body);

}  // namespace AssemblyFeatureUtils
