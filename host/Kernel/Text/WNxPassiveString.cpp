/*
 * Moves the embedded items of a formatted string out into plain records and back again. In the
 * passive state the string is stripped and the records describe its parameters, text properties
 * and hyperlinks; Activate looks the parameters up again and refills the string. Changing the
 * string goes through Release, which deletes an owned string and gives a borrowed one its items
 * back.
 */
#include "host/Kernel/Text/WNxPassiveString.h"

#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Text/OZxStringUtil.h"
#include "host/Kernel/Text/WNxString.h"

namespace {

/// Every entry of the three lists gets a record, so that the tokens of the text keep their meaning.
WNxPassiveString::Records RecordsOf(const WNxString& string) {
  WNxPassiveString::Records records;
  for (const auto& embedded : string.GetParameters()) {
    WNxEmbeddedParameterInfo& record = records.parameters.emplace_back();
    // The record was added before this test, so a null entry still holds its place with default
    // data.
    if (!embedded) continue;
    record.InitPassiveParamData(embedded->GetParameter());
    record.format = embedded->GetFormat();
  }
  const auto* const strings = GetStaticInterface<OZxStringUtil>();
  for (const auto& parameter : string.GetTextParameters()) {
    WNxTextPropertyInfo blank;
    blank.category = KQxTextParamEnums::kStatic;
    records.textProperties.push_back(strings ? strings->GetTextParameterData(parameter).value_or(blank) : blank);
  }
  for (const auto& link : string.GetHyperlinkParameters()) {
    records.hyperlinks.push_back(link ? link->GetInfo() : WNxHyperlinkInfo());
  }
  return records;
}

}  // namespace

void WNxEmbeddedParameterInfo::InitPassiveParamData(const ZObRef<WNxScalar>& parameter) {
  rep = PJDx::RepOf(parameter);
  name = parameter ? parameter->GetName() : u"";
  // The name is the key when there is one, and the node id serves only for nameless parameters.
  useName = !name.empty();
  nodeId = parameter ? static_cast<int32_t>(parameter->GetNodeId()) : 0;
}

ZObRef<WNxScalar> WNxEmbeddedParameterInfo::FindParameter() const {
  // Null when the representation or its component cannot be had, or when what is found there is no
  // scalar.
  const auto component = rep ? rep->Component() : nullptr;
  if (!component) return nullptr;
  const WNxFragment& fragment = *component->GetFragment();
  return ZObRef<WNxScalar>::DynamicCast(useName ? ZObRefBase(fragment.FindVariable(name))
                                                : ZObRefBase(fragment.GetNode(nodeId, true)));
}

WNxPassiveString& WNxPassiveString::operator=(const WNxPassiveString& other) {
  // Release would otherwise destroy the very string that is to be copied.
  if (&other == this) return *this;
  Release();
  if (!other.m_string) return *this;
  const auto copy = ZObNew<WNxString>(ZOb::TransientSegment());
  copy->Assign(*other.m_string);
  copy->ClearEmbeddedItems();
  // A passive source has an already stripped string, so its records are copied; an active one is
  // read directly. The copy is owned, whatever the source's ownership.
  TDX_Adopt(copy, other.m_passive ? other.m_records : RecordsOf(*other.m_string));
  return *this;
}

void WNxPassiveString::InitializeWithoutPassivate(const ZObRef<WNxString>& string, Ownership ownership) {
  // Setting the same string again must not delete it, so Release is made to treat it as borrowed.
  if (string == m_string) m_ownership = Ownership::kBorrowed;
  Release();
  m_string = string;
  m_ownership = ownership;
}

void WNxPassiveString::SetString(const ZObRef<WNxString>& string, Ownership ownership) {
  InitializeWithoutPassivate(string, ownership);
  Passivate();
}

void WNxPassiveString::TDX_Adopt(const ZObRef<WNxString>& string, Records records) {
  InitializeWithoutPassivate(string, Ownership::kOwned);
  // Set only now, because the Release inside InitializeWithoutPassivate clears the records.
  m_records = std::move(records);
  m_passive = true;
}

void WNxPassiveString::Passivate() {
  // A second pass would read the stripped string and replace the records with empty ones.
  if (m_passive || !m_string) return;
  m_records = RecordsOf(*m_string);
  m_string->ClearEmbeddedItems();
  m_passive = true;
}

ZObRef<WNxString> WNxPassiveString::Activate() {
  const Records records = std::exchange(m_records, {});
  m_passive = false;
  if (!m_string) return nullptr;
  // Parameters return in recorded order, and one that is not found is still added as null, so
  // later ones keep their index.
  for (const auto& record : records.parameters) m_string->AddParameter(record.FindParameter(), record.format);
  for (const auto& link : records.hyperlinks)
    m_string->AddHyperlinkParameter(link.visibleName, link.destination, link.type);
  if (const auto* const strings = GetStaticInterface<OZxStringUtil>()) {
    for (const auto& field : records.textProperties) strings->AddTextParameter(m_string, field);
  }
  return m_string;
}

void WNxPassiveString::Release() {
  if (m_ownership == Ownership::kOwned) ZOb::Delete(m_string);
  // Also clears the records and the passive flag, which must not outlive the string.
  Activate();
  m_string = nullptr;
}
