#pragma once

#include "host/Kernel/Parameters/WNxScalar.h"

/// Queries about the parameters of a fragment, its sub-fragments included. Lists are in the order of creation.
namespace WNxParamUtil {

WNxScalars GetAllParameters(const WNxFragment& fragment, bool withInternal);
WNxScalars GetExportedParameters(const WNxFragment& fragment);
/// `name` itself when it is free, else with a suffix: "Width_1".
std::u16string GetUniqueParamName(std::u16string_view name, const WNxFragment& fragment);
/// Whether it has another name than a generated one.
bool RenamedParam(const WNxScalar& parameter);

}  // namespace WNxParamUtil

/// Keeps the values of parameters up to date, without computing the model that they drive.
namespace WNxEqnComputeUtil {

/// Computes the parameters that are behind and those downstream of them. What else uses them is left behind.
HBxResult ComputeEquations(const WNxFragment& fragment);

/// The parameters that this one is computed from, or that are computed from it, through any number of equations.
WNxScalars FindParameterDependencies(ZObRef<WNxScalar> parameter);
WNxScalars FindParameterDependents(ZObRef<WNxScalar> parameter);

}  // namespace WNxEqnComputeUtil
