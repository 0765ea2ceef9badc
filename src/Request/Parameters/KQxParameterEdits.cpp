#include "src/Request/Parameters/KQxParameterEdits.h"

#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/OZxExport.h"
#include "host/Kernel/Parameters/WNxDerivedParameterCopier.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "src/Main/Properties/KQxDTParamUtil.h"

namespace KQxParameterEdits {

void SetExported(const ZObRef<WNxScalar>& parameter, bool exported) {
  if (exported == parameter->IsExportedParameter()) return;
  parameter->SetExportedParameter(exported);
  OZxExport* const service = GetStaticInterface<OZxExport>();
  constexpr bool kStateOnly = true;
  if (exported) {
    KQxDTParamUtil::CreateParamObserverAndSync(parameter);
    if (service) service->ExportObject(parameter, kStateOnly);
    return;
  }
  const auto format = parameter->FindAttribute<WNxFormatExportParamAttribute>();
  const auto copier = WNxFragment::GetImmediateKindOfPredecessor<WNxDerivedParameterCopier>(parameter);
  // A derived parameter gets the format of its source back.
  if (format && copier) copier->MarkBehind();
  parameter->DeleteAttribute(format);
  KQxDTParamUtil::RemoveParamAndItsObserver(parameter);
  if (service) service->UnexportObject(parameter, kStateOnly);
}

void MarkAPICreated(WNxScalar& parameter) {
  if (!parameter.FindAttribute<APICreatedParamAttr>()) parameter.AddAttribute<APICreatedParamAttr>();
}

void ForbidDeletion(WNxScalar& parameter) {
  if (parameter.FindAttribute<WNxUserActionRestrictionsAttr>()) return;
  parameter.AddAttribute<WNxUserActionRestrictionsAttr>(WNxUserActionRestrictionsAttr::kNoDelete);
}

void AnnounceUpdate(const WNxFragment& fragment) {
  const WNxComponentUpdateEvent event(fragment.GetContainer(), WNxComponentUpdateEvent::kUpdated, false);
  const ZObNotifyOf beforeAndAfter(event);
}

}  // namespace KQxParameterEdits
