/*
 * Shows one model state in the browser and decides whether it is bold, displayed, expandable and
 * renameable. The entry keeps a copy of the representation's info, which its folder replaces
 * through SetRepInfo, and looks up its document anew for these questions. The active state is
 * therefore not stored here: after a switch the entry has only to be drawn again.
 */
#include "src/Main/Browser/ModelStates/KQxModelStateEntry.h"

#include "host/Browser/KQxBrowserUtil.h"
#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "src/Main/Browser/KQxBrowserMessages.h"

ZOB_DEFINE_TRANSIENT(KQxModelStateEntry);

KQxModelStateEntry::KQxModelStateEntry(const QLxFixedEntryType& type, std::u16string name,
                                       const ZObRef<QLxEntry>& parent, const ZObRefBase& subject,
                                       const ZObRef<QLxEntry>& sibling, QLxPlacement placement, PJDxRepInfo info)
    : QLxFixedEntry(type, std::move(name), parent, subject, sibling, placement), m_info(std::move(info)) {}

const QLxFixedEntryType& KQxModelStateEntry::GetModelStateFixedEntryType() {
  static const QLxFixedEntryType type(u"ModelStateEntry", {.expandable = false, .renameable = true});
  return type;
}

const PJDxDocument* KQxModelStateEntry::Document() const {
  return dynamic_cast<const PJDxDocument*>(ZPxSceneDoc::Of(this));
}

// Compares ids rather than names, so renaming a state cannot change the answer. Without a document
// or an active representation the result is false, and the entry is drawn as inactive.
bool KQxModelStateEntry::IsActive() const {
  const PJDxDocument* const doc = Document();
  const auto active = doc ? doc->GetActiveRep() : nullptr;
  return active && active->RepID() == m_info.id;
}

QLxEntry::EFontStyle KQxModelStateEntry::FontStyle(const QLxContext& context) const {
  return IsActive() ? EFontStyle::kBold : QLxFixedEntry::FontStyle(context);
}

// TODO(PJDxRep::GetLODFactoryRow): a state of a level-of-detail document that has a factory row shows instead whether
// its stored data is up to date.
QLxIcon KQxModelStateEntry::SecondStateIcon(const QLxContext&) const {
  return KQxBrowserUtil::RepresentationEntryIcon(IsActive());
}

std::u16string KQxModelStateEntry::SecondStateIconTooltip(const QLxContext& context) const {
  return IsActive() ? QLxFixedEntry::SecondStateIconTooltip(context) : kModelStateNotActiveTooltip.Text();
}

// A primary state that stands alone is hidden, since there is nothing to choose between. Once the
// document has an alternative representation, the primary entry follows the base's rule like the
// others.
bool KQxModelStateEntry::ShouldDisplay(const QLxContext& context) const {
  const PJDxDocument* const doc = Document();
  if (IsPrimary() && doc && !doc->HasAltRep()) return false;
  return QLxFixedEntry::ShouldDisplay(context);
}

// Children is not a const method, so it is called through a reference to this entry. The answer
// comes from the children found, although the entry type is declared as not expandable.
bool KQxModelStateEntry::CanExpand(const QLxContext& context) const {
  return !ZObRef<KQxModelStateEntry>(this)->Children(context).empty();
}

bool KQxModelStateEntry::CanRename(const QLxContext&) const {
  // TODO(PJDxRep::IsSubstituteRep): nothing is renamed while a substitute is the active state.
  return !IsPrimary() && ZPxSceneDoc::Of(this) == QHxDocUtil::GetActiveDocument();
}
