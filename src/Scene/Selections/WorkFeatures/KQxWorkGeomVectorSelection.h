#pragma once

#include "host/Scene/WorkFeatures/KQxWorkFeatureProxies.h"
#include "src/Scene/Highlights/KQxConfigureHighlightOption.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelectionMessages.h"

/// How the direction of a work feature is taken and drawn.
struct KQxWorkDirectionOptions {
  bool flipped = false;
  bool showRotation = false;
  /// The direction is meant both ways. An axis then has an arrow at either end.
  bool midPlane = false;
};

/// The base of the directions that are taken from work geometry. Path and pick point are as those of a
/// `KQxWorkFeatureSelection`.
class KQxWorkGeomVectorSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 657, kWorkGeomVectorSelectionName);

 public:
  bool IsFlipped() const { return m_options.flipped; }
  void Flip(bool flipped) { m_options.flipped = flipped; }
  bool GetMidPlane() const { return m_options.midPlane; }
  void SetMidPlane(bool midPlane) { m_options.midPlane = midPlane; }
  bool IsRotationShown() const { return m_options.showRotation; }
  void ShowRotation(bool shown) { m_options.showRotation = shown; }
  bool HasVector() const { return m_vector.has_value(); }
  /// Zero until it is set.
  OgmVector3d Vector() const { return m_vector.value_or(OgmVector3d()); }
  void SetVector(const OgmVector3d& vector) { m_vector = vector; }

  ZObRef<WNxGeometry3> GetGeometry() const { return m_proxy ? m_proxy->GetGeometry() : nullptr; }
  ZObRef<KQxWorkGeometryNode> GetSceneNode() const { return m_proxy ? m_proxy->GetSceneNode() : nullptr; }

  const HBxHierPath* GetHierPath(const std::type_info& type) const override {
    return GetEitherPath(type, GetGeometry());
  }
  /// On the same feature and path, at the same point, and flipped alike.
  bool IsEqual(const ZPxSelection& other) const override;
  bool IsComponentOf(const ZPxSelection& other) const override { return IsInPart(other); }
  BBox BoundingBox() const override;
  EClass Classify() const override { return EClass::kVector; }

 protected:
  KQxWorkGeomVectorSelection(SmartPtr<KQxWorkFeatureProxy> proxy, const GJxScenePath& path, const OgmPoint3d& pickPoint,
                             const KQxWorkDirectionOptions& options);

  KQxWorkFeatureProxy* FeatureProxy() const { return m_proxy.Get(); }
  /// Draws the feature, and then calls `DrawArrow` in the coordinates of its node.
  void DrawWithArrow(GJxGraphicsContext& context, KQxHighlightType type) const;
  /// `direction` is the one that is not flipped.
  void DrawWorkGeomDirectionArrow(HWxDrawTarget& target, const OgmPoint3d& start, const OgmVector3d& direction,
                                  std::optional<OgmPoint3d> secondPoint) const;

 private:
  virtual void DrawArrow(HWxDrawTarget& target, const KQxWorkGeometryNode& node) const = 0;

  SmartPtr<KQxWorkFeatureProxy> m_proxy;
  KQxWorkDirectionOptions m_options;
  std::optional<OgmVector3d> m_vector;
};

class KQxWorkPlaneNormalSelection : public KQxWorkGeomVectorSelection {
  ZPX_SELECTION(KQxWorkGeomVectorSelection, 658, kWorkPlaneNormalSelectionName);

 public:
  KQxWorkPlaneNormalSelection(const SmartPtr<KQxWorkplaneProxy>& proxy, const GJxScenePath& path,
                              const OgmPoint3d& pickPoint = {}, const KQxWorkDirectionOptions& options = {});

  SmartPtr<KQxWorkplaneProxy> GetModelProxy() const { return static_cast<KQxWorkplaneProxy*>(FeatureProxy()); }
  ZObRef<WNxPlane> GetWorkplane() const { return ZObRef<WNxPlane>::DynamicCast(GetGeometry()); }

  void SetTypes() override { StoreTypes(EMainType::kVector, ECurveSubType::kWorkPlaneNormal, GeomEnum::kDirection); }
  void Draw(GJxGraphicsContext& context, bool) override { DrawWithArrow(context, KQxHighlightType::kFace); }

 private:
  void DrawArrow(HWxDrawTarget& target, const KQxWorkGeometryNode& node) const override;
};

class KQxWorkAxisVectorSelection : public KQxWorkGeomVectorSelection {
  ZPX_SELECTION(KQxWorkGeomVectorSelection, 655, kWorkAxisVectorSelectionName);

 public:
  KQxWorkAxisVectorSelection(const SmartPtr<KQxWorkaxisProxy>& proxy, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint = {}, const KQxWorkDirectionOptions& options = {});

  SmartPtr<KQxWorkaxisProxy> GetModelProxy() const { return static_cast<KQxWorkaxisProxy*>(FeatureProxy()); }
  ZObRef<WNxLine3> GetWorkaxis() const { return ZObRef<WNxLine3>::DynamicCast(GetGeometry()); }

  void SetTypes() override { StoreTypes(EMainType::kVector, ECurveSubType::kAxisVector, GeomEnum::kDirection); }
  void Draw(GJxGraphicsContext& context, bool) override { DrawWithArrow(context, KQxHighlightType::kAxis); }

 private:
  void DrawArrow(HWxDrawTarget& target, const KQxWorkGeometryNode& node) const override;
};
