#pragma once

#include <tuple>

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "src/Request/WorkFeatures/Definitions/JTxInputs.h"

/// Creates a work feature by one definition, or gives an existing one that definition, on behalf of a program.
///
/// Such a request has no record. It runs inside one that has, or while transcript writes are suspended.
class JTxWorkFeatureRequest : public ZPxChangeRequest {
 public:
  HBxStringResource GetRequestIdentity() const final { return m_isEdit ? m_codes.redefine : m_codes.create; }
  HBxResult ValidateInputs(ZPxSceneDoc* doc) final;
  HBxResult Script(ZPxSceneDoc*) final { return HBxError(kRequestDataInvalid); }
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string&) final { return HBxError(kRequestDataInvalid); }

 protected:
  struct Codes {
    HBxMessageId create;
    HBxMessageId redefine;
    HBxResultCode failure;
  };

  /// Unless `workFeature`, a new feature is a construction feature.
  JTxWorkFeatureRequest(const Codes& codes, const ZObRef<WNxComponent>& component, bool workFeature)
      : ZPxChangeRequest(codes.create), m_codes(codes), m_component(component), m_workFeature(workFeature) {}

  /// The checks of plain values, and after them those of the inputs.
  virtual HBxResult ValidateValues() const { return {}; }
  virtual HBxResult ValidateDefinition() const = 0;
  virtual HBxResult Define() = 0;
  /// Fails with `missing` when this is a redefinition without a feature of the component.
  HBxResult ValidateEdited(HBxResultCode missing) const;

  const ZObRef<WNxComponent>& Component() const { return m_component; }
  HBxResultCode Failure() const { return m_codes.failure; }
  bool IsEdit() const { return m_isEdit; }
  void SetEdit(const ZObRef<WNxGeometry3>& feature);
  template <class Geometry>
  ZObRef<Geometry> Feature() const {
    return ZObRef<Geometry>::DynamicCast(m_feature);
  }
  template <class Geometry>
  JTxWorkGeomUtil::Target<Geometry> TargetOf() const {
    using enum JTxWorkGeomUtil::Role;
    return {m_component, m_workFeature ? kWorkFeature : kConstruction, m_isEdit ? Feature<Geometry>() : nullptr};
  }
  /// Takes the answer of a definition, of which null is the request's failure.
  HBxResult Accept(const ZObRef<WNxGeometry3>& feature);

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) final;

  Codes m_codes;
  ZObRef<WNxComponent> m_component;
  ZObRef<WNxGeometry3> m_feature;
  bool m_workFeature;
  bool m_isEdit = false;
};

/// Holds the inputs of a definition, which are validated and resolved in their order.
template <class Geometry, class... Inputs>
class JTxRequestWithInputs : public JTxWorkFeatureRequest {
 protected:
  using JTxWorkFeatureRequest::JTxWorkFeatureRequest;

  /// From the geometry of the inputs; null when that has no solution. A request that has more than one way to fail
  /// overrides `Define` instead.
  virtual ZObRef<Geometry> Create(const ZObRef<typename Inputs::Geometry>&...) { return nullptr; }

  template <size_t kIndex>
  auto& Input() {
    return std::get<kIndex>(m_inputs);
  }
  JTxWorkGeomUtil::Target<Geometry> Target() const { return TargetOf<Geometry>(); }

  HBxResult ValidateThen(HBxResultCode editedMissing) const {
    HBxResult result;
    std::apply([&](const auto&... input) { static_cast<void>((... && (result = input.Validate()).IsOk())); }, m_inputs);
    return result.Failed() ? result : ValidateEdited(editedMissing);
  }

  HBxResult Define() override {
    std::tuple<ZObRef<typename Inputs::Geometry>...> resolved;
    HBX_TRY(Resolve(resolved));
    return Accept(std::apply([this](const auto&... geometry) { return Create(geometry...); }, resolved));
  }

  template <size_t kIndex = 0>
  HBxResult Resolve(auto& resolved) const {
    if constexpr (kIndex == sizeof...(Inputs)) {
      return {};
    } else {
      HBX_TRY(std::get<kIndex>(m_inputs).Resolve(Component(), std::get<kIndex>(resolved), Failure()));
      return Resolve<kIndex + 1>(resolved);
    }
  }

 private:
  std::tuple<Inputs...> m_inputs;
};

template <class... Inputs>
class JTxAxisRequest : public JTxRequestWithInputs<WNxLine3, Inputs...> {
 public:
  /// Makes the request a redefinition.
  void SetEditAxis(const ZObRef<WNxLine3>& axis) { this->SetEdit(axis); }
  ZObRef<WNxLine3> GetAxis() const { return this->template Feature<WNxLine3>(); }

 protected:
  using JTxRequestWithInputs<WNxLine3, Inputs...>::JTxRequestWithInputs;
  HBxResult ValidateDefinition() const override { return this->ValidateThen(kInputWorkAxisMissing); }
};

template <class... Inputs>
class JTxPlaneRequest : public JTxRequestWithInputs<WNxPlane, Inputs...> {
 public:
  /// Makes the request a redefinition.
  void SetEditPlane(const ZObRef<WNxPlane>& plane) { this->SetEdit(plane); }
  ZObRef<WNxPlane> GetPlane() const { return this->template Feature<WNxPlane>(); }

 protected:
  using JTxRequestWithInputs<WNxPlane, Inputs...>::JTxRequestWithInputs;
  HBxResult ValidateDefinition() const override { return this->ValidateThen(kEditedWorkPlaneMissing); }
};

template <class... Inputs>
class JTxPointRequest : public JTxRequestWithInputs<WNxPoint3, Inputs...> {
 public:
  /// Makes the request a redefinition.
  void SetEditPoint(const ZObRef<WNxPoint3>& point) { this->SetEdit(point); }
  ZObRef<WNxPoint3> GetPoint() const { return this->template Feature<WNxPoint3>(); }

 protected:
  using JTxRequestWithInputs<WNxPoint3, Inputs...>::JTxRequestWithInputs;
  HBxResult ValidateDefinition() const override { return this->ValidateThen(kEditedWorkPointMissing); }
};
