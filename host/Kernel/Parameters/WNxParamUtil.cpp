/*
 * Finds parameters by searching a fragment, and computes or walks the part of the graph that is
 * pure arithmetic. One predicate says which nodes belong to that part, and it limits both the
 * computing and the dependency walks, so the two agree on where arithmetic ends.
 */
#include "host/Kernel/Parameters/WNxParamUtil.h"

#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Parameters/WNxReal.h"

namespace {

// Keeps the order of `nodes`. For the dependency walks this drops the equations and converters
// that lie between the parameters.
WNxScalars ScalarsAmong(const auto& nodes) {
  WNxScalars scalars;
  for (const auto& node : nodes) {
    if (const auto scalar = ZObRef<WNxScalar>::DynamicCast(node)) scalars.push_back(scalar);
  }
  return scalars;
}

WNxScalars FindParameters(const WNxFragment& fragment, const auto& test) {
  WNxScalars found = ScalarsAmong(fragment.SearchForNodes([&](const WNxNode& node) {
    const auto* const scalar = ZObDynamicCast<WNxScalar>(&node);
    // A scalar without a name is no parameter, so it is left out before `test` sees it.
    return scalar && !scalar->GetName().empty() && test(*scalar);
  }));
  std::ranges::sort(found, {}, [](const auto& scalar) { return scalar->GetNodeId(); });
  return found;
}

bool IsArithmetic(const WNxNode& node) {
  return node.IsKindOf<WNxScalar>() || node.IsKindOf<WNxEquation>() || node.IsKindOf<WNxRealToInt>();
}

// Both ends must be arithmetic, so a walk stops at the first other node. With b = a * 3 and c = b
// + 1, going back from c passes its equation, b, the equation of b, and a.
bool IsArithmeticEdge(const WNxNode& dependency, const WNxNode& dependent) {
  return IsArithmetic(dependency) && IsArithmetic(dependent);
}

}  // namespace

namespace WNxParamUtil {

WNxScalars GetAllParameters(const WNxFragment& fragment, bool withInternal) {
  return FindParameters(fragment, [&](const WNxScalar& each) { return withInternal || !each.IsInternalParameter(); });
}

WNxScalars GetExportedParameters(const WNxFragment& fragment) {
  return FindParameters(fragment, [](const WNxScalar& each) { return each.IsExportedParameter(); });
}

std::u16string GetUniqueParamName(std::u16string_view name, const WNxFragment& fragment) {
  return fragment.UniqueVariableName(name);
}

// "Width" counts as renamed and "d12" does not, even if the user typed it.
bool RenamedParam(const WNxScalar& parameter) { return !WNxFragment::IsGeneratedName(parameter.GetName()); }

}  // namespace WNxParamUtil

namespace WNxEqnComputeUtil {

HBxResult ComputeEquations(const WNxFragment& fragment) {
  WNxComputeContext context;
  // Starts at the root, so a call with a sub-fragment also reaches the parameters outside it.
  return fragment.GetRootFragment()->ComputeOnly(IsArithmetic, context);
}

WNxScalars FindParameterDependencies(ZObRef<WNxScalar> parameter) {
  return ScalarsAmong(WNxFragment::GetAllDependencies(parameter, IsArithmeticEdge));
}

WNxScalars FindParameterDependents(ZObRef<WNxScalar> parameter) {
  return ScalarsAmong(WNxFragment::GetAllDependents(parameter, IsArithmeticEdge));
}

}  // namespace WNxEqnComputeUtil
