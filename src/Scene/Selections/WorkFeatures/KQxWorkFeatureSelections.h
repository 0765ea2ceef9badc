#pragma once

#include "host/Graphics/HWxColor.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureProxies.h"
#include "src/Scene/Highlights/KQxConfigureHighlightOption.h"
#include "src/Scene/Selections/Browser/KQxFolderSelections.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelectionMessages.h"

/// What the selections of work planes, axes and points share. The path of one ends at the feature's node, which has
/// coordinates of its own: `NetXform` starts from those, while the pick point and all local geometry are in the
/// coordinates of the component.
class KQxWorkFeatureSelection : public VYxPartSelectionBase, public IKQxCanBeInUserFolderSelection {
 public:
  /// The selection of the right class for a work feature that is seen in the component at the end of `componentPath`.
  /// Null for other geometry.
  static SmartPtr<KQxWorkFeatureSelection> Make(const ZObRef<WNxGeometry3>& feature, const GJxScenePath& componentPath,
                                                const OgmPoint3d& pickPoint = {});
  /// Null when the feature, or the occurrence that it was seen in, is gone.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  /// From the coordinates of a feature's component to those of the world, for a path that may end at its node.
  static OgmMatrix3d ComponentXformOf(const GJxScenePath& path);

  virtual SmartPtr<KQxWorkFeatureProxy> GetFeatureProxy() const { return m_proxy; }
  ZObRef<WNxGeometry3> GetGeometry() const;
  ZObRef<KQxWorkGeometryNode> GetSceneNode() const;
  ZObRef<GJxDisplayList> GetDisplayListItem() const;

  ZObRef<WNxObject> GetSelectionObject() const override { return GetGeometry(); }
  ZObVMeta* GetPatient() const override { return GetGeometry().Get(); }
  bool IsHealthy() const override { return GetGeometry() && GetGeometry()->IsHealthy(); }

  const HBxHierPath* GetHierPath(const std::type_info& type) const override {
    return GetEitherPath(type, GetGeometry());
  }
  const GJxScenePath& GetSelectedPath() const override;
  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;

  bool CanDelete() const override;
  bool CanRename() const override { return true; }
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;
  bool CanBeInUserFolder() const override;

  BBox BoundingBox() const override { return GetBBoxInPartSpace().Transformed(ComponentXform()); }
  BBox GetBBoxInPartSpace() const;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// In place of the colour of the highlight.
  void SetRenderColor(std::optional<HWxColor> color) { m_renderColor = color; }
  /// Whether the selections of `GetDependenciesSelSet` are drawn too.
  bool CanDrawInput() const { return m_drawInput; }
  void SetDrawInput(bool draw) { m_drawInput = draw; }

 protected:
  /// What tells the three classes apart.
  struct Kind {
    uint32_t selectionType;
    NZx::ObjectTypeEnum objectType;
    KQxHighlightType highlight;
    bool twoPasses;
  };

  /// The proxy may be null, for a class that makes it on demand.
  KQxWorkFeatureSelection(const Kind& kind, SmartPtr<KQxWorkFeatureProxy> proxy, const GJxScenePath& path,
                          const OgmPoint3d& pickPoint);
  KQxWorkFeatureSelection(const Kind& kind, SmartPtr<KQxWorkFeatureProxy> proxy, const QLxAbsPath& browserPath);

  OgmMatrix3d ComponentXform(KQxSpace space = KQxSpace::kWorld) const;
  /// In the coordinates of the node.
  virtual void OnDraw(GJxGraphicsContext& context, bool highlight);

 private:
  const Kind& m_kind;
  SmartPtr<KQxWorkFeatureProxy> m_proxy;
  std::optional<HWxColor> m_renderColor;
  bool m_drawInput = false;
};

class KQxWorkplaneSelection : public KQxWorkFeatureSelection {
  ZPX_SELECTION(KQxWorkFeatureSelection, 659, kWorkplaneSelectionName);

 public:
  KQxWorkplaneSelection(const SmartPtr<KQxWorkplaneProxy>& proxy, const GJxScenePath& path,
                        const OgmPoint3d& pickPoint = {});
  KQxWorkplaneSelection(const SmartPtr<KQxWorkplaneProxy>& proxy, const QLxAbsPath& browserPath);

  SmartPtr<KQxWorkplaneProxy> GetModelProxy() const { return static_cast<KQxWorkplaneProxy*>(GetFeatureProxy().Get()); }
  ZObRef<WNxPlane> GetWorkplane() const { return ZObRef<WNxPlane>::DynamicCast(GetGeometry()); }

  EClass Classify() const override { return EClass::kSurface; }
  void SetTypes() override { StoreTypes(EMainType::kSurface, ECurveSubType::kWorkPlane, GeomEnum::kPlane); }
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  /// The rectangle as it is drawn, in world coordinates and in the scratch partition.
  OQxFACE MakeFace() const;
  OQxBODY MakeBody() const override;

  /// Brings the text on a plane's node up to date with the plane's line in the browser.
  static void TranslateLabel(const ZObRef<WNxPlane>& plane);

 private:
  static const Kind kKind;
};

class KQxWorkaxisSelection : public KQxWorkFeatureSelection {
  ZPX_SELECTION(KQxWorkFeatureSelection, 654, kWorkaxisSelectionName);

 public:
  KQxWorkaxisSelection(const SmartPtr<KQxWorkaxisProxy>& proxy, const GJxScenePath& path,
                       const OgmPoint3d& pickPoint = {});
  KQxWorkaxisSelection(const SmartPtr<KQxWorkaxisProxy>& proxy, const QLxAbsPath& browserPath);

  SmartPtr<KQxWorkaxisProxy> GetModelProxy() const { return static_cast<KQxWorkaxisProxy*>(GetFeatureProxy().Get()); }
  ZObRef<WNxLine3> GetWorkaxis() const { return ZObRef<WNxLine3>::DynamicCast(GetGeometry()); }

  EClass Classify() const override { return EClass::kCurve; }
  void SetTypes() override { StoreTypes(EMainType::kCurve, ECurveSubType::kWorkAxis, GeomEnum::kLine3); }
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  /// The unbounded line, for `kWorkAxis` only.
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent, KQxSpace space) const override;
  /// The stretch that is drawn.
  OQxBODY MakeBody() const override;
  void DrawDirectionArrow(HWxDrawTarget& target) const override;

 protected:
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 private:
  static const Kind kKind;
};

class KQxWorkpointSelection : public KQxWorkFeatureSelection {
  ZPX_SELECTION(KQxWorkFeatureSelection, 660, kWorkpointSelectionName);

 public:
  KQxWorkpointSelection(const SmartPtr<KQxWorkpointProxy>& proxy, const GJxScenePath& path,
                        const OgmPoint3d& pickPoint = {});
  KQxWorkpointSelection(const SmartPtr<KQxWorkpointProxy>& proxy, const QLxAbsPath& browserPath);

  SmartPtr<KQxWorkpointProxy> GetModelProxy() const { return static_cast<KQxWorkpointProxy*>(GetFeatureProxy().Get()); }
  ZObRef<WNxPoint3> GetWorkpoint() const { return ZObRef<WNxPoint3>::DynamicCast(GetGeometry()); }

  EClass Classify() const override { return EClass::kPoint; }
  void SetTypes() override { StoreTypes(EMainType::kPoint, ECurveSubType::kWorkPoint, GeomEnum::kPoint3); }
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  OgmPoint3d MakePoint(KQxSpace space) const override;
  OQxBODY MakeBody() const override;

 private:
  static const Kind kKind;
};

/// Draws a list, with what it shows only in a highlight, in the line style that the target has.
void DrawHighlighted(const ZObRef<GJxDisplayList>& list, GJxGraphicsContext& context);
/// The face that the border of a plane's list bounds, under `toWorld`, in the scratch partition; null without one.
OQxFACE MakeFaceOfBorder(const ZObRef<GJxDisplayList>& list, const OgmMatrix3d& toWorld);
