#include "src/Main/FeatureDimensions/JTxFeatureDimUtil.h"

#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"
#include "host/Kernel/Graph/WNxFragment.h"

namespace JTxFeatureDimUtil {
namespace {

using Kind = WNxFeatureDimInfo::Kind;
using DimType = KQxBaseDimensionStateAttr::EDimTypes;

void Append(Real value, Kind kind, Infos infos) {
  if (value && infos) infos->AddFeatureDimInfo(ZObNew<WNxFeatureDimInfo>(value->Segment(), value, kind));
}

void AppendAll(const ZObRefVect<WNxReal>& values, Kind kind, Infos infos) {
  for (Real value : values) Append(value, kind, infos);
}

template <class State>
void Attach(DimType type, Infos infos, uint32_t index, WNxNode& feature) {
  ZObSegment& segment = feature.Segment();
  const auto box = ZObNew<XLxDimBoxState>(segment, nullptr, infos->GetFeatureDimInfo()[index]->GetDimenValue());
  box->InitToleranceStyle();
  const auto arrowHead = ZObNew<XLxArrowHeadState>(segment);
  feature.AddAttribute<KQxFeatureDimensionStateAttr>(ZObNew<State>(segment, nullptr, arrowHead, box), type, index,
                                                     infos);
}

class JTxOZxFeatureDimensionsUtil : public ZObStaticInterface<OZxFeatureDimensionsUtil> {
  bool UpdateFirstDimensionState(const ZObRef<WNxNode>& node) override {
    const auto attribute = node ? node->FindAttribute<KQxFeatureDimensionStateAttr>() : nullptr;
    return attribute && PopulateDimensionStates(attribute);
  }
  bool UpdateFeatureDimensionState(const ZObRef<KQxFeatureDimensionStateAttr>& attribute) override {
    return PopulateDimensionStates(attribute);
  }
  void ClearDimensionAttrs(const ZObRef<WNxNode>& feature) override { JTxFeatureDimUtil::ClearDimensionAttrs(feature); }
  void ClearDependentDimInfo(const ZObRef<WNxNode>& node) override {
    for (Infos infos : WNxFragment::GetImmediateKindOfSuccessors<WNxFeatureDimInfoState>(node))
      infos->ClearFeatureDimInfo();
  }
};

JTxOZxFeatureDimensionsUtil service;

}  // namespace

void CreateChamferDimStates(Real first, Real second, WNxChamferTypeEnum type, Infos infos) {
  Append(first, Kind::kLinear, infos);
  Append(second, type == WNxChamferTypeEnum::kDistanceAndAngle ? Kind::kAngle : Kind::kLinear, infos);
}

void CreateTaperDimStates(Real angle, Infos infos) { Append(angle, Kind::kAngle, infos); }

void CreateFilletDimStates(const ZObRefVect<WNxReal>& edgeRadii, const std::vector<ZObRefVect<WNxReal>>& pointRadii,
                           Infos infos) {
  AppendAll(edgeRadii, Kind::kRadius, infos);
  for (const auto& radii : pointRadii) AppendAll(radii, Kind::kRadius, infos);
}

void CreatePolarArrayDimStates(Real angle, Infos infos) { Append(angle, Kind::kAngle, infos); }

void CreateRectangularArrayDimStates(Real firstDistance, Real secondDistance, Infos infos) {
  AppendAll({firstDistance, secondDistance}, Kind::kLinear, infos);
}

void CreateShellDimStates(const ZObRefVect<WNxReal>& overrides, Real thickness, Infos infos) {
  AppendAll(overrides, Kind::kLinear, infos);
  Append(thickness, Kind::kLinear, infos);
}

void CreateThreadDimStates(Real first, Real second, Infos infos) { AppendAll({first, second}, Kind::kLinear, infos); }

HBxResult CreateDimensionAttrs(Infos infos, const ZObRef<WNxNode>& feature) {
  if (!infos || !feature) return {};
  for (uint32_t index = 0; index < infos->GetFeatureDimInfo().size(); ++index)
    CreateFeatureDimStates(infos, index, feature);
  return {};
}

void CreateFeatureDimStates(Infos infos, uint32_t index, const ZObRef<WNxNode>& feature) {
  switch (infos->GetFeatureDimInfo().at(index)->GetKind()) {
    case Kind::kLinear:
    case Kind::kLinearCount:
      return Attach<XLxLinDimState>(DimType::kLinear, infos, index, *feature);
    case Kind::kAngle:
    case Kind::kAngularCount:
      return Attach<XLxAngDimState>(DimType::kAngle, infos, index, *feature);
    case Kind::kRadius:
    case Kind::kRadiusByPoints:
      return Attach<XLxRadDimState>(DimType::kRadius, infos, index, *feature);
    case Kind::kDiameter:
      return Attach<XLxDiamDimState>(DimType::kDiameter, infos, index, *feature);
  }
}

void ClearDimensionAttrs(const ZObRef<WNxNode>& feature) {
  if (!feature) return;
  while (const auto attribute = feature->FindAttribute<KQxFeatureDimensionStateAttr>())
    feature->DeleteAttribute(attribute);
}

}  // namespace JTxFeatureDimUtil
