#pragma once

#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Request/Parameters/KQxCreateParamEqnReq.h"
#include "src/Request/Parameters/KQxEditParamEqnReq.h"
#include "tests/Support/TestPart.h"

/// The request that creates a visible user parameter.
inline SmartPtr<KQxCreateParamEqnReq> NewUserParameter(const TestModel& model, const ParamData& data) {
  const auto request = MakeSmart<KQxCreateParamEqnReq>(model.Fragment(), model->GetUnitMgr(), data);
  request->SetUserVisible();
  request->SetUserParameter();
  request->SetExportedParameter(data.Exported().value_or(false));
  return request;
}

/// Runs that request, and fails the test if it fails.
template <class Scalar = WNxReal>
ZObRef<Scalar> AddUserParameter(const TestModel& model, const ParamData& data) {
  const auto request = NewUserParameter(model, data);
  EXPECT_OK(model.Run(*request));
  return ZObRef<Scalar>::DynamicCast(request->GetBuiltParam());
}

/// `data` after one of its setters: `With(data, &ParamData::SetExported, true)`.
template <class T>
ParamData With(ParamData data, void (ParamData::*set)(T), std::type_identity_t<T> value) {
  (data.*set)(std::move(value));
  return data;
}

inline ParamData Equation(std::u16string text) { return {{}, {}, std::move(text)}; }
inline ParamData Named(std::u16string name) { return {std::move(name), {}, {}}; }
inline ParamData Exported(ParamData data, bool on = true) { return With(std::move(data), &ParamData::SetExported, on); }
