#include "host/Database/ZObRef.h"

#include <stdexcept>

#include "host/Database/ZObHandles.h"
#include "host/Database/ZObIDed.h"

ZObRefBase::ZObRefBase(const ZObIDed* object) : m_word(object ? object->m_self.m_word : 0) {}

bool ZObRefBase::IsTargetDeleted() const { return !IsNull() && !GetTarget() && !IsTargetUnresolved(); }

bool ZObRefBase::IsTargetUnresolved() const { return ZObHandles::UnloadedIdentity(*this).has_value(); }

ZObIDed* ZObRefBase::TargetOfKind(const ZObMetaType& type) const {
  ZObIDed* const target = GetTarget();
  return target && type.IsMetaBaseOf(target->GetMeta()) ? target : nullptr;
}

bool ZObRefBase::HasType(const ZObMetaType& type) const {
  const ZObIDed* const target = GetTarget();
  return target && &target->GetMeta() == &type;
}

ZObIDed* ZObRefBase::RequireTarget() const {
  if (ZObIDed* const target = GetTarget()) return target;
  throw std::logic_error("an object that is needed is missing or has been deleted");
}
