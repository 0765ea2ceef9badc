/*
 * Switches a parameter's visibility and records the change for the transcript. ValidateInputs has
 * to pass before _Execute, which uses the parameter without checking it. Script and
 * InitFromTranscript must keep the same two keys.
 */
#include "src/Request/Parameters/JTxParamVisibilityReq.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "src/Request/Parameters/KQxParameterMessages.h"

namespace {

constexpr char16_t kRequestName[] = u"ParameterVisibility";

const ZPxRequestRegistration<JTxParamVisibilityReq> registration{kRequestName};

}  // namespace

JTxParamVisibilityReq::JTxParamVisibilityReq(ZObRef<WNxScalar> parameter, bool visible)
    : ZPxChangeRequest(kParameterVisibilityIdentity, Classification::kNonShapeEdit),
      m_parameter(parameter),
      m_visible(visible) {}

HBxResult JTxParamVisibilityReq::ValidateInputs(ZPxSceneDoc* doc) {
  // The null test comes first, so Of is asked only about a real parameter; one from another
  // document is refused.
  return m_parameter && ZPxSceneDoc::Of(m_parameter) == doc ? HBxResult() : HBxError(kParameterNotInDocument);
}

HBxResult JTxParamVisibilityReq::_Execute(ZPxSceneDoc*) {
  m_visible ? m_parameter->SetVisible() : m_parameter->SetInvisible();
  return {};
}

HBxResult JTxParamVisibilityReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kRequestName).Put(u"Parameter", m_parameter).Put(u"Visible", m_visible).Write();
}

HBxResult JTxParamVisibilityReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  // The reader's result is returned, so a failed read reaches the caller.
  return ZPxRecordReader(line).Get(u"Parameter", m_parameter).Get(u"Visible", m_visible).Result();
}
