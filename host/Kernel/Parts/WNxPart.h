#pragma once

#include <map>
#include <optional>
#include <set>

#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxFeature.h"

/// A component whose bodies are made by a history of features.
class WNxPart : public WNxComponent {
  ZOB_CLASS(WNxPart, WNxComponent);

 public:
  static constexpr uint32_t kObjectType = 0x5000200;

  /// With its stop node, and a solid body that has no shape yet.
  explicit WNxPart(std::u16string name);

  static ZObRef<WNxPart> Of(const ZObDatabase* database);
  uint32_t GetObjectType() const override { return kObjectType; }

  /// Puts the feature just above the stop node, labels it, and has it consume its sketches.
  /// Without an output body it gets the stored solid body,
  /// or a new one if it asks for that and the stored one is taken. The next update builds it.
  HBxResult AddFeature(ZObRef<WNxFeature> feature);
  /// In the order of the history.
  ZObRefVect<WNxFeature> GetAllFeatures() const;

  /// The body that the part began with, and that features work on unless told otherwise.
  const ZObRef<WNxBody>& GetStoredSolidBody() const { return m_storedSolidBody; }
  /// The bodies that have features, in the order of their first.
  const ZObRefVect<WNxBody>& GetBodies() const { return m_bodies; }
  ZObRefVect<WNxBody> GetSolidBodies() const;
  /// The shapes of those that have one.
  std::vector<OQxBODY> GetSolidModelerBodies() const;
  ZObRef<WNxBody> GetBody(uint32_t bodyId) const;
  /// The body that holds an entity, now or after one of its features; null for an entity of another document.
  ZObRef<WNxBody> GetBody(const OQxENTITY& entity) const;
  /// The shapes just before `node`, by body identifier. Nothing is computed or changed.
  std::map<uint32_t, OQxBODY> GetModelerBodiesBefore(ZObRef<WNxNode> node) const;
  BBox GetBounds() const override;

  ZObRef<WNxStopNode> GetStopNode() const { return WNxBrowserUtil::GetStopNode(GetFragment()); }
  /// Moves the stop node to just before `node`, or to the end for a null one. The next update rebuilds the bodies.
  HBxResult MoveStopNodeBefore(ZObRef<WNxNode> node);
  /// The node that is being edited, while the scene shows the part as it was before that. It is not saved.
  const ZObRef<WNxNode>& GetRollPoint() const { return m_rollPoint; }
  void SetRollPoint(ZObRef<WNxNode> node) { m_rollPoint = node; }
  void ClearRollPoint() { SetRollPoint(nullptr); }
  /// Whether the node, or all that makes a body, lies below the stop node or from the roll point on.
  bool IsTruncated(ZObRef<WNxNode> node) const;

  /// In grams per cubic centimetre.
  double GetDensity() const { return m_density; }
  void SetDensity(double density) { m_density = density; }

  void OnHistoryChanged(const WNxNode& node) override;

 protected:
  WNxPart() = default;

 private:
  ZObField<ZObRef<WNxBody>> m_storedSolidBody;
  ZObVector<ZObRef<WNxBody>> m_bodies;
  ZObField<double> m_density{1};
  ZOB_FIELDS(m_storedSolidBody, m_bodies, m_density);

  ZObField<ZObRef<WNxNode>> m_rollPoint;
};

/// The bodies of a part and their features, by node identifier.
class QFxBodyManager {
 public:
  static constexpr uint32_t kNoBodyId = 0xFFFFFFFF;

  explicit QFxBodyManager(ZObRef<WNxPart> part) : m_part(part) {}

  bool IsEmptyBodyManager() const { return m_part->GetBodies().empty(); }
  std::map<uint32_t, ZObRef<WNxBody>> GetAllBodies() const;
  /// In the order of the history.
  std::vector<uint32_t> GetFeatures(uint32_t bodyId) const;
  bool HasFeatures(uint32_t bodyId) const { return !GetFeatures(bodyId).empty(); }
  bool IsBodyVisible(uint32_t bodyId) const;
  /// The node identifiers of the part's mesh features.
  std::set<uint32_t> GetCurrentMeshFeatures() const;

 private:
  ZObRef<WNxPart> m_part;
};

namespace QFxPartResultUtil {

/// Nothing unless the database is that of a part.
std::optional<QFxBodyManager> GetBodyManager(const ZObDatabase* database);

}  // namespace QFxPartResultUtil
