/*
 * Runs the attribute chain of kernel objects and answers the browser's questions from it. An
 * attribute appends itself to its owner when it is constructed or cloned and takes itself off when
 * it is deleted; the owner's own methods only read the chain. Lookups scan from the oldest entry
 * and step over empty ones.
 */
#include "host/Kernel/Graph/WNxObject.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"

ZOB_DEFINE(WNxObject);
ZOB_DEFINE(WNxAttribute);
ZOB_DEFINE(WNxNoDeleteAttribute);

bool WNxObject::IsBrowserVisible() const {
  const auto info = FindAttribute<WNxBrowserInfoAttribute>();
  return info && info->IsShown();
}

std::u16string WNxObject::GetBrowserLabel() const {
  const auto info = FindAttribute<WNxBrowserInfoAttribute>();
  return info ? info->GetLabel() : std::u16string();
}

void WNxObject::DeleteAttribute(ZObRef<WNxAttribute> attribute) {
  if (m_attributes.Contains(attribute)) ZOb::Delete(attribute);
}

ZObRefBase WNxObject::FindAttribute(const ZObMetaType& kind) const {
  for (const auto& attribute : m_attributes) {
    // Classes derived from the kind match too, and the oldest match wins.
    if (attribute && kind.IsMetaBaseOf(attribute->GetMeta())) return attribute;
  }
  return nullptr;
}

ZObRef<WNxAttribute> WNxObject::AttributeAfter(const WNxAttribute* attribute) const {
  bool passed = attribute == nullptr;
  for (const auto& candidate : m_attributes) {
    // A transient attribute leaves a gap in a chain that was saved.
    if (passed && candidate) return candidate;
    // Set only after the test above, so the given attribute is not returned itself: in a chain of
    // A, gap, B, a call with A gives B. An attribute that is not on the chain gives null.
    passed = passed || candidate.Get() == attribute;
  }
  return nullptr;
}

WNxAttribute::WNxAttribute(ZObRef<WNxObject> owner) : m_owner(owner) {
  if (owner) owner->m_attributes.push_back(this);
}

ZObRef<WNxNode> WNxAttribute::OwnerNode() const { return ZObRef<WNxNode>::DynamicCast(m_owner); }

void WNxAttribute::PostClone(const ZObVMeta&, ZObCloneCommander&) {
  // An attribute that was cloned without its owner is not on the chain yet.
  if (m_owner && !m_owner->m_attributes.Contains(ZObRefBase(this))) m_owner->m_attributes.push_back(this);
}

void WNxAttribute::OnDelete() {
  if (m_owner) m_owner->m_attributes.Remove(ZObRefBase(this));
}
