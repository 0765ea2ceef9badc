#pragma once

#include "host/Geometry/BBox.h"
#include "host/Kernel/Graph/WNxNode.h"
#include "host/Modeler/OQxENTITY.h"

class WNxFeature;
class ZObShapeEntityWrapper;

/// A solid or a surface of a part. It keeps its identity while its features change its shape: it is the output of each
/// of them, and takes the result of the last. A body without features holds the shape it was given.
class WNxBody : public WNxState {
  ZOB_CLASS(WNxBody, WNxState);

 public:
  enum class Type : uint8_t { kSolid = 0, kSurface = 1 };
  enum class Use : uint8_t { kModel = 0, kConstruction = 1 };

  static constexpr uint32_t kObjectType = 0x500E700;
  /// Sent from the body itself.
  static constexpr uint32_t kShapeChangedEvent = 1;

  explicit WNxBody(ZObRef<WNxFragment> fragment, const OQxBODY& shape = {}, Type type = Type::kSolid,
                   Use use = Use::kModel);

  Type GetType() const { return m_type; }
  Use GetUse() const { return m_use; }
  uint32_t GetObjectType() const override { return kObjectType; }

  /// Null while the body has no shape.
  OQxBODY GetModelerBody() const;
  /// Empty while the body has no shape.
  virtual std::vector<OQxBODY> GetModelerBodies() const;
  void SetModelerBody(const OQxBODY& shape);
  ZObRef<ZObShapeEntityWrapper> GetWrapper() const;
  BBox GetBounds() const;
  bool IsNull() const override { return !GetModelerBody(); }

  /// In the order of the history.
  const ZObRefVect<WNxFeature>& GetFeatures() const { return m_features; }
  /// The last of its features that comes before `node` in the history, or null.
  ZObRef<WNxFeature> GetFeatureBefore(ZObRef<WNxNode> node) const;
  /// The shape that the body had just before `node`; null when it had none.
  OQxBODY GetModelerBodyBefore(ZObRef<WNxNode> node) const;

  HBxResult Compute(WNxComputeContext& context) override;
  bool Needs(const WNxNode&) const override { return false; }
  bool IsKeptWhenUnused() const override { return !m_features.empty() || WNxState::IsKeptWhenUnused(); }
  void PostClone(const ZObVMeta& source, ZObCloneCommander& commander) override;

 protected:
  WNxBody() = default;

  void OnDelete() override;

 private:
  friend class WNxPart;

  void SetFeatures(ZObRefVect<WNxFeature> features);

  ZObField<Type> m_type;
  ZObField<Use> m_use;
  ZObField<ZObOwnedRef<ZObShapeEntityWrapper>> m_wrapper;
  ZObVector<ZObRef<WNxFeature>> m_features;
  ZOB_FIELDS(m_type, m_use, m_wrapper, m_features);

  /// Every occurrence of the part asks for the box, which is slow to find.
  mutable OQxBODY m_boxedShape;
  mutable BBox m_box;
};
