#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/OZxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxSolvingAttributes.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"
#include "host/Utility/HBxPref_Reg.h"
#include "src/Main/KQxUtil.h"

namespace {

bool GetEnableConstraintRedundancyAnalysis() {
  uint32_t enabled = 0;
  HBxPref_Reg().OpenKey(u"Assembly").Read(u"EnableConstraintRedundancyAnalysis", enabled);
  return enabled != 0;
}

}  // namespace

bool KQxUtil::IsInNonSeedConfiguration(const ZPxSceneDoc* doc) {
  const auto* const assembly = GetDocInterface<OZxAssembly>(doc);
  return assembly && !assembly->GetCurrentConfigurationId().IsNull();
}

bool KQxUtil::HasCyclicDependency(const ZPxSceneDoc* target, const ZPxSceneDoc* placed) {
  if (!target || !placed || target == placed) return true;
  const auto assembly = WNxAssembly::Of(placed->GetZObDb());
  return assembly && target->GetComponent() && assembly->Contains(target->GetComponent());
}

void KQxUtil::SetConstraintSolvingAttrib(WNxComputeContext& context, const ZPxSceneDoc* doc,
                                         const ZObRef<WNxAssyConstraint>& constraint, bool isNew, bool isPreview) {
  const auto settings = doc ? doc->GetModelingSettings() : nullptr;
  const WNxConstraintSolvingAttrib::Options options{
      .analyseRedundancy = GetEnableConstraintRedundancyAnalysis(),
      .showConstraintStatus = settings && settings->GetShowConstraintStatus(),
      .contactSurfaceComplexity = settings ? settings->GetContactSurfaceComplexity() : 0,
      .edit = {constraint, isNew, isPreview}};
  context.AddAttribute(ZObNew<WNxConstraintSolvingAttrib>(ZOb::TransientSegment(), options));
}

void KQxUtil::SetDrivingConstraintAttrib(WNxComputeContext* context, const ZObRef<WNxAssyConstraint>& constraint) {
  if (!context || !constraint) return;
  context->AddAttribute(ZObNew<WNxAssemblyDrivingConstraintAttribute>(ZOb::TransientSegment(), constraint));
}
