/*
 * Stores, replaces and removes a bit field of user action restrictions, kept as an attribute on a
 * kernel object, and notifies observers of each step. Both requests look up the attribute through
 * the same helper, so they work on the same one. The disabling request changes that attribute or
 * adds one; the enabling request deletes it. Each can be written to a transcript record and read
 * back with the same keys.
 */
#include "src/Request/DesignViews/JTxUserActionRequests.h"

#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/DesignViews/KQxDesignViewRequestMessages.h"

namespace {

constexpr char16_t kDisableName[] = u"Disable user actions request";
constexpr char16_t kEnableAllName[] = u"Enable all user actions request";
constexpr char16_t kObjectKey[] = u"Datamodel object";
constexpr char16_t kRestrictionsKey[] = u"User action restriction bit field";

const ZPxRequestRegistration<JTxDisableUserActionsRequest> disableRegistration{kDisableName};
const ZPxRequestRegistration<JTxEnableAllUserActionsRequest> enableAllRegistration{kEnableAllName};

/// The first restrictions attribute on the object's chain, which is the one that counts.
ZObRef<WNxUserActionRestrictionsAttr> RestrictionsOf(const ZObRef<WNxObject>& object) {
  // A null object gives null, so the enabling request, which has no input check of its own here,
  // ends quietly for it.
  return object ? object->FindAttribute<WNxUserActionRestrictionsAttr>() : nullptr;
}

}  // namespace

WNxUserActionRestrictionsAttrEvent::WNxUserActionRestrictionsAttrEvent(WNxObject* object,
                                                                       WNxUserActionRestrictionsAttr* attribute,
                                                                       uint32_t kind)
    : ZObEvent(object, kind), m_object(object), m_attribute(attribute) {}

// An event of another class casts to null and is unequal. Object and attribute are compared by
// address, so two attributes with the same restrictions still differ.
bool WNxUserActionRestrictionsAttrEvent::Equal(const ZObEvent& other) const {
  const auto* same = dynamic_cast<const WNxUserActionRestrictionsAttrEvent*>(&other);
  return same && same->Event() == Event() && same->SubjectRef() == SubjectRef() && same->m_object == m_object &&
         same->m_attribute == m_attribute;
}

// The copy holds the same raw pointers and keeps neither target alive. A clone of a removing event
// must not follow its attribute pointer once the deletion is done.
std::unique_ptr<WNxUserActionRestrictionsAttrEvent> WNxUserActionRestrictionsAttrEvent::Clone() const {
  return std::make_unique<WNxUserActionRestrictionsAttrEvent>(*this);
}

JTxDisableUserActionsRequest::JTxDisableUserActionsRequest(ZObRef<WNxObject> object, uint32_t restrictions)
    : ZPxChangeRequest(kDisableUserActionsIdentity, Classification::kNonShapeEdit),
      m_object(std::move(object)),
      m_restrictions(restrictions) {}

HBxResult JTxDisableUserActionsRequest::ValidateInputs(ZPxSceneDoc*) {
  // Restrictions belong to an object; without one there is nothing to store them on.
  return m_object ? HBxResult() : HBxError(kInvalidInput);
}

HBxResult JTxDisableUserActionsRequest::_Execute(ZPxSceneDoc*) {
  // The new field replaces the old one whole and is not merged with it: an object holding 1 that
  // is given 2 ends with 2, not 3.
  if (const auto attribute = RestrictionsOf(m_object)) {
    const WNxUserActionRestrictionsAttrEvent event(m_object.Get(), attribute.Get(),
                                                   WNxUserActionRestrictionsAttrEvent::kChanged);
    // The same event goes out on both sides of the change, so an observer can read the old value
    // before it and the new one after.
    ZObNotifier::NotifyOf(event, kBeforeEvents);
    attribute->SetUserActionRestrictions(m_restrictions);
    ZObNotifier::NotifyOf(event, kAfterEvents);
    return {};
  }
  // This dereference relies on ValidateInputs having refused a null object. Creation is announced
  // only afterwards, since the event needs the attribute's pointer.
  const auto attribute = m_object->AddAttribute<WNxUserActionRestrictionsAttr>(m_restrictions);
  ZObNotifier::NotifyOf(
      WNxUserActionRestrictionsAttrEvent(m_object.Get(), attribute.Get(), WNxUserActionRestrictionsAttrEvent::kCreated),
      kAfterEvents);
  return {};
}

HBxResult JTxDisableUserActionsRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kDisableName).Put(kObjectKey, m_object).Put(kRestrictionsKey, m_restrictions).Write();
}

HBxResult JTxDisableUserActionsRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(kObjectKey, m_object).Get(kRestrictionsKey, m_restrictions).Result();
}

JTxEnableAllUserActionsRequest::JTxEnableAllUserActionsRequest(ZObRef<WNxObject> object)
    : ZPxChangeRequest(kEnableAllUserActionsIdentity, Classification::kNonShapeEdit), m_object(std::move(object)) {}

HBxResult JTxEnableAllUserActionsRequest::_Execute(ZPxSceneDoc*) {
  const auto attribute = RestrictionsOf(m_object);
  // With nothing to lift the request succeeds and sends no event.
  if (!attribute) return {};
  // This must come before the deletion, while the attribute that the event points to still exists.
  ZObNotifier::NotifyOf(WNxUserActionRestrictionsAttrEvent(m_object.Get(), attribute.Get(),
                                                           WNxUserActionRestrictionsAttrEvent::kRemoving),
                        kBeforeEvents);
  m_object->DeleteAttribute(attribute);
  return {};
}

HBxResult JTxEnableAllUserActionsRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kEnableAllName).Put(kObjectKey, m_object).Write();
}

HBxResult JTxEnableAllUserActionsRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(kObjectKey, m_object).Result();
}
