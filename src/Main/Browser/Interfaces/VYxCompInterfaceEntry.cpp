/*
 * Shows a component interface constraint as a browser entry and keeps the entry's name in step
 * with the interface. A factory registered at load time makes the entries from constraint nodes.
 * State events and Touch both lead to RefreshName, which asks the constraint for the current name.
 * Renaming, activating and selecting are limited to contexts in which the entry is functional.
 * When older data is loaded, LoadMigrate reads the kind first, and PostRestoreMigrate may then
 * queue the entry for deletion.
 */
#include "src/Main/Browser/Interfaces/VYxCompInterfaceEntry.h"

#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Foundation/Selection/HBxSelection.h"
#include "host/Kernel/Assemblies/OZxQueryCompInterface.h"
#include "host/Kernel/Assemblies/WNxCompInterfaceConstraint.h"
#include "src/Main/Browser/KQxBrowserMessages.h"

// Revision 1 stored the kind as revision 2 does, and its entries are deleted once it is loaded; revision 0 had none.
ZOB_DEFINE(VYxCompInterfaceEntry, .revision = 2, .guid = "58489905-11D4-8E5D-6000-1CAC3A39FBB0");

namespace {

// Indexed by kind, 0 to 6. The kind is stored with the entry, so changing the order would change
// the pictures of existing entries.
constexpr HBxGUID kIconGuids[] = {
    HBxGUID{"0F117C9E-11D4-8E58-6000-1CAC3A39FBB0"}, HBxGUID{"0F117CA0-11D4-8E58-6000-1CAC3A39FBB0"},
    HBxGUID{"0F117CA2-11D4-8E58-6000-1CAC3A39FBB0"}, HBxGUID{"0F117CA4-11D4-8E58-6000-1CAC3A39FBB0"},
    HBxGUID{"0F117CA6-11D4-8E58-6000-1CAC3A39FBB0"}, HBxGUID{"421D5E5D-11D4-AAAB-1000-1E9772D147B5"},
    HBxGUID{"421D5E5E-11D4-AAAB-1000-1E9772D147B5"},
};

/// The entries of revision 1, which is no longer shown.
class VYxRemoveVYxCompInterfaceEntryMigrator : public ZObSegmentMigrator {
 public:
  // This name must stay equal to the one that PostRestoreMigrate queues under.
  VYxRemoveVYxCompInterfaceEntryMigrator() : ZObSegmentMigrator(u"VYxRemoveVYxCompInterfaceEntryMigrator") {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    for (size_t index = 0; index < context.Objects(); ++index) {
      if (const ZObRefBase object = context.Object(index)) ZOb::Delete(object);
    }
    return {};
  }
};

const VYxRemoveVYxCompInterfaceEntryMigrator removeMigrator;

// The kind and parent keep their defaults, so an entry made here has kind 0 and no parent.
ZObRef<VYxEntryBase> MakeEntry(ZObSegment& segment, const ZObRef<WNxNode>& node) {
  return ZObNew<VYxCompInterfaceEntry>(segment, ZObRef<WNxCompInterfaceConstraint>::DynamicCast(node));
}

// Ties the constraint's class to MakeEntry when the program loads.
const VYxEntryFactory factory(WNxCompInterfaceConstraint::_GetMeta(), MakeEntry);

}  // namespace

const QLxFixedEntryType& VYxCompInterfaceEntry::GetCompInterfaceEntryType() {
  // Built on the first call and then shared by all entries of this class. Being renameable is a
  // property of the type; CanRename narrows it for each context.
  static const QLxFixedEntryType type(u"CompInterface", {.expandable = false, .renameable = true});
  return type;
}

VYxCompInterfaceEntry::VYxCompInterfaceEntry(const ZObRef<WNxCompInterfaceConstraint>& constraint, uint32_t kind,
                                             const ZObRef<QLxEntry>& parent)
    : VYxEntryBase(GetCompInterfaceEntryType(), constraint, parent), m_kind(kind) {}

ZObRef<WNxCompInterfaceConstraint> VYxCompInterfaceEntry::Constraint() const {
  return ZObRef<WNxCompInterfaceConstraint>::DynamicCast(Subject());
}

const HBxGUID& VYxCompInterfaceEntry::GetIconGuid() const {
  // The bound protects the array from a stored kind that is out of range: 6 gives the last
  // picture, 7 gives the first.
  return kIconGuids[m_kind < std::size(kIconGuids) ? *m_kind : 0];
}

bool VYxCompInterfaceEntry::ShouldDisplay(const QLxContext& context) const {
  const auto& arrangement = context.Path().Arrangement();
  // The filter can only hide an entry. Without an arrangement, or when it does not filter, the
  // base class decides.
  if (arrangement && arrangement->Filtered(kCompInterfacesFilter)) return false;
  return VYxEntryBase::ShouldDisplay(context);
}

bool VYxCompInterfaceEntry::CanRename(const QLxContext& context) const { return FunctionalInCurrentContext(context); }

HBxResult VYxCompInterfaceEntry::Activate(const QLxContext& context) {
  // Elsewhere activation does nothing and returns a default result, just as BuildSelection returns
  // null there.
  if (FunctionalInCurrentContext(context)) return VYxEntryBase::Activate(context);
  return {};
}

SmartPtr<HBxSelection> VYxCompInterfaceEntry::BuildSelection(const QLxContext& context) {
  return FunctionalInCurrentContext(context) ? VYxEntryBase::BuildSelection(context) : nullptr;
}

ZObEventSet VYxCompInterfaceEntry::GetEventSet() const {
  return ZObEventSet::After(WNxCompInterfaceStateEvent::kStateChanged);
}

bool VYxCompInterfaceEntry::OnEvent(const ZObEvent& event) {
  const auto* const state = dynamic_cast<const WNxCompInterfaceStateEvent*>(&event);
  // The name is refreshed before the base class sees the event, and the base class receives every
  // event, whether or not it is a state change.
  if (state && state->Event() == WNxCompInterfaceStateEvent::kStateChanged) RefreshName();
  return VYxEntryBase::OnEvent(event);
}

void VYxCompInterfaceEntry::Touch(uint32_t hint) {
  const auto constraint = Constraint();
  // The bit test binds tighter than &&, so this reads as "state was hinted, and the constraint
  // exists and is truncated". A hint of kName alone skips this block, and kState alone leaves the
  // name as it is.
  if (hint & (kAll | kState) && constraint && constraint->IsTruncated()) {
    constraint->SetDefComatose(WNxCompInterfaceConstraint::kDefComatose);
    constraint->MarkEdited();
  }
  if (hint & (kAll | kName)) RefreshName();
  VYxEntryBase::Touch(hint);
}

void VYxCompInterfaceEntry::RefreshName() {
  const auto constraint = Constraint();
  const auto* const query = constraint ? GetInterface<OZxQueryCompInterface>(constraint) : nullptr;
  if (!query) return;
  std::u16string name = query->GetInterfaceName(constraint->GetInterfaceId());
  // Comparing first avoids a rename when nothing has changed. Without a constraint or its query
  // interface, the old name stays.
  if (name != Name()) Rename(std::move(name));
}

void VYxCompInterfaceEntry::LoadMigrate(ZObStream& stream, uint32_t revision) {
  // Revision 0 has no kind in its stream, so reading one would take bytes that belong to something
  // else.
  if (revision >= 1) stream.Read(m_kind);
}

void VYxCompInterfaceEntry::PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision) {
  // The deletion is queued and not done here, because the object is still in use by its own
  // restore. Entries of revision 0 are kept.
  if (revision == 1) context.Queue(u"VYxRemoveVYxCompInterfaceEntryMigrator", this, revision);
}
