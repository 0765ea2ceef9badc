/*
 * Runs a work feature request in two stages: validation goes from the component through plain
 * values to the inputs, then execution defines the geometry and updates the component, failing if
 * either step does.
 */
#include "src/Request/WorkFeatures/Definitions/JTxWorkFeatureRequest.h"

#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Utility/HBxResultMessageParent.h"

HBxResult JTxWorkFeatureRequest::ValidateInputs(ZPxSceneDoc*) {
  if (!m_component) return HBxError(kWorkFeaturePartMissing);
  HBX_TRY(ValidateValues());
  return ValidateDefinition();
}

HBxResult JTxWorkFeatureRequest::ValidateEdited(HBxResultCode missing) const {
  // A new feature passes at once; a redefinition needs a feature that this component owns.
  return !m_isEdit || (m_feature && m_feature->GetOwner() == m_component) ? HBxResult() : HBxError(missing);
}

void JTxWorkFeatureRequest::SetEdit(const ZObRef<WNxGeometry3>& feature) {
  m_feature = feature;
  m_isEdit = true;
}

HBxResult JTxWorkFeatureRequest::Accept(const ZObRef<WNxGeometry3>& feature) {
  if (!feature) return HBxError(m_codes.failure);
  m_feature = feature;
  return {};
}

HBxResult JTxWorkFeatureRequest::_Execute(ZPxSceneDoc*) {
  // Must come before Define(), since RegisterMade files objects under the current id.
  QHxUtil::GetTranscriptMgr().GetNextRefRequestId();
  HBX_TRY(Define());
  HBxResultMessageParent causes;
  return m_component->Update().IsOk() ? HBxResult() : causes.Adopt(HBxError(m_codes.failure));
}
