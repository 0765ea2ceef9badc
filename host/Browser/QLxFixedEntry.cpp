#include "host/Browser/QLxFixedEntry.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(QLxFixedEntry);
ZOB_DEFINE(QLxExternalEntry);

namespace {

std::map<std::u16string_view, const QLxFixedEntryType*>& Types() {
  static std::map<std::u16string_view, const QLxFixedEntryType*> types;
  return types;
}

const QLxFixedEntryType plainType(u"", {});
const QLxFixedEntryType externalType(u"ExternalEntry", {.renameable = true});

}  // namespace

QLxFixedEntryType::QLxFixedEntryType(std::u16string name, const Traits& traits)
    : m_name(std::move(name)), m_traits(traits) {
  Types().emplace(m_name, this);
}

QLxFixedEntryType::~QLxFixedEntryType() {
  std::erase_if(Types(), [this](const auto& entry) { return entry.second == this; });
}

const QLxFixedEntryType& QLxFixedEntryType::Named(std::u16string_view name) {
  const auto found = Types().find(name);
  return found == Types().end() ? plainType : *found->second;
}

QLxFixedEntry::QLxFixedEntry(const QLxFixedEntryType& type, std::u16string name, const ZObRef<QLxEntry>& parent,
                             const ZObRefBase& subject, const ZObRef<QLxEntry>& sibling, QLxPlacement placement)
    : m_typeName(type.Name()), m_name(std::move(name)) {
  SetSubject(subject);
  if (parent) parent->AddChild(this, sibling, placement);
}

void QLxFixedEntry::Rename(std::u16string name) {
  m_name = std::move(name);
  SetModified();
}

bool QLxFixedEntry::CanExpand(const QLxContext& context) const {
  return Type().GetTraits().expandable && QLxEntry::CanExpand(context);
}

QLxExternalEntry::QLxExternalEntry(std::u16string name, const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& sibling,
                                   QLxPlacement placement)
    : QLxFixedEntry(externalType, std::move(name), parent, {}, sibling, placement) {}
