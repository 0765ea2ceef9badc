/*
 * Creates parameters that carry tolerances, runs tolerance requests on them and marks the affected
 * dimension for redrawing. CreateRealAndEqn relies on ExecuteToleranceReq both to apply the
 * tolerance and to decide whether the new parameter may stay.
 */
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Sketch/WNxSketch.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Units/KQxUnitUtil.h"
#include "src/Request/Tolerances/KQxToleranceValue.h"
#include "src/Scene/Dimensions/KQxFeatureDimNode.h"

ZObRef<WNxReal> KQxUnitUtil::CreateRealAndEqn(ZPxSceneDoc* doc, const KQxToleranceValue& value,
                                              const WNxUnitContext& context, const ZObRef<WNxFragment>& fragment,
                                              const WNxUnitComplex& unit, std::u16string name) {
  const auto real = WNxUnitUtil::CreateRealAndEqn(value.GetValue(), context, fragment, unit, std::move(name));
  // If no real was made, ExecuteToleranceReq succeeds at once and this returns the null. The
  // deletions below are therefore reached only with a real that exists.
  if (ExecuteToleranceReq(doc, value.GetTolReq(), real, true).IsOk()) return real;
  // The equation goes first, because it is reached through the real.
  ZOb::Delete(real->GetEquation());
  ZOb::Delete(real);
  return nullptr;
}

HBxResult KQxUnitUtil::ExecuteToleranceReq(ZPxSceneDoc* doc, RVECModifyToleranceReq* request,
                                           const ZObRef<WNxReal>& real, bool realIsNew) {
  using Type = WNxReal::EToleranceDisplayType;
  if (!doc || !request || !real || !request->GetRequestModified()) return {};
  request->SetReal(real);
  request->SetCreateToleranceWithWNxReal(realIsNew);
  // An unnamed real leaves the request with the name it already has.
  if (!real->GetName().empty()) request->SetName(real->GetName());
  // The limits of a fit depend on the size, which the request may not have known.
  if (const Type type = request->GetToleranceType(); type >= Type::kFitsStacked && type <= Type::kFitsWithDeviations) {
    // Setting the tolerances to themselves is deliberate, and it has to come after SetReal, which
    // supplies the size. The range test above depends on the fit types being neighbours in the
    // enum.
    request->SetHoleTolerance(request->GetHoleTolerance());
    request->SetShaftTolerance(request->GetShaftTolerance());
  }
  return request->Execute(doc);
}

void KQxUnitUtil::RefreshDimensionOf(const ZObRef<WNxReal>& real) {
  const ZObRef<WNxComponent> component = WNxComponent::Of(ZOb::DatabaseOf(real));
  bool constrains = false;
  // The first feature, or the first sketch that has a scene node, settles the matter and ends the
  // search. Constraints are only noted, since a later dependent may still be one of those. If a
  // constraint was seen, the feature that follows is left alone.
  for (const auto& dependent : real->Dependents()) {
    if (ZObRef<WNxFeature>::DynamicCast(dependent)) return KQxFeatureDimUtil::InvalidateFeatureDimNode(component);
    if (const auto sketch = SceneOf<GJxSceneNode>(WNxSketch::Of(dependent))) {
      return sketch->Invalidate(false, GJxSceneNode::kGeometryChanged);
    }
    constrains |= ZObRef<WNxConstraint>::DynamicCast(dependent).IsLoaded();
  }
  // A value that nothing uses directly sizes the feature that follows it.
  if (!constrains && WNxFragment::GetFirstTypeSuccessor<WNxFeature>(real))
    KQxFeatureDimUtil::InvalidateFeatureDimNode(component);
}
