/*
 * Presents the folder that groups representations and starts the update of documents stored with
 * an older layout. On loading an older revision, LoadMigrate reads what that revision stored, and
 * PostRestoreMigrate queues the migrators it still needs by name. Activation and selection are
 * first checked against the current context, while the label, icon and expansion do not depend on
 * that check.
 */
#include "src/Main/Browser/ModelStates/KQxRepresentationFolderEntry.h"

#include "host/Browser/KQxBrowserHelper.h"
#include "host/Browser/KQxBrowserUtil.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Database/ZObStream.h"
#include "host/Foundation/Selection/HBxSelection.h"
#include "src/Main/Browser/KQxBrowserMessages.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Scene/Components/KQxSceneMigration.h"

// The migration methods below are handed the stored revision and branch on it. A change to the
// saved fields therefore needs a higher number here and a matching case there.
ZOB_DEFINE(KQxRepresentationFolderEntry, .revision = 5, .guid = "390F605A-46B3-78DE-82A0-D0858363F06E");
ZOB_DEFINE(KQxSubstitutesFolderEntry, .guid = "3F0906F5-49B5-BF5E-9531-F98D55A5F1A5");

namespace {

constexpr std::u16string_view kAddModelStates = u"KQxAddModelStatesMigrator";
constexpr std::u16string_view kReorganize = u"KQxReorganizeRepresentationsMigrator";
constexpr std::u16string_view kMissingModelStateFolder = u"WNxMissingModelStateFolderMigrator";

}  // namespace

KQxRepresentationFolderEntry::KQxRepresentationFolderEntry(std::u16string name, const ZObRef<QLxEntry>& parent,
                                                           const ZObRefBase& subject, const ZObRef<QLxEntry>& sibling,
                                                           bool before)
    : QLxFixedEntry(GetRepresentationFolderEntryType(), std::move(name), parent, subject, sibling,
                    before ? QLxPlacement::kBefore : QLxPlacement::kAfter) {}

const QLxFixedEntryType& KQxRepresentationFolderEntry::GetRepresentationFolderEntryType() {
  static const QLxFixedEntryType type(u"AmRepresentationFolder", {.kind = QLxEntryKind::kRepresentationsFolder});
  return type;
}

const QLxFixedEntryType& KQxSubstitutesFolderEntry::GetSubstitutesFolderFixedEntryType() {
  static const QLxFixedEntryType type(u"KQxSubstitutesFolderEntry", {});
  return type;
}

// The new folder shares the parent's segment and subject. With a sibling it is placed before it;
// without one, as under an empty root, the placement becomes kAfter with a null sibling.
ZObRef<KQxRepresentationFolderEntry> KQxRepresentationFolderEntry::AddRepresentationFolderEntry(
    const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& sibling) {
  if (!parent) return nullptr;
  return ZObNew<KQxRepresentationFolderEntry>(parent->Segment(), u"AmRepresentationFolder", parent, parent->Subject(),
                                              sibling, bool(sibling));
}

// The label is fetched on the first call and kept for the life of the program, shared by all these
// folders.
std::u16string KQxRepresentationFolderEntry::Text(const QLxContext&) const {
  static const std::u16string text = kRepresentationsFolderLabel.Text();
  return text;
}

QLxIcon KQxRepresentationFolderEntry::Icon(const QLxContext&) const { return KQxBrowserUtil::RepresentationsFolderIcon(); }

// A path of fewer than two steps starts collapsed, whatever the client prefers. A missing client
// context also means collapsed.
bool KQxRepresentationFolderEntry::ExpandsByDefault(const QLxContext& context) const {
  const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  return context.Path().RelPath().size() >= 2 && client && client->ExpandsRepresentations();
}

// Outside a context in which the folder works, this returns the default result without activating
// anything, so the caller sees no error.
HBxResult KQxRepresentationFolderEntry::Activate(const QLxContext& context) {
  if (!KQxBrowserHelper::FunctionalInCurrentContext(context.Path())) return {};
  return QLxFixedEntry::Activate(context);
}

// Uses the same test as Activate, so a folder that cannot be activated here cannot be selected
// either. The caller must expect null.
SmartPtr<HBxSelection> KQxRepresentationFolderEntry::BuildSelection(const QLxContext& context) {
  if (!KQxBrowserHelper::FunctionalInCurrentContext(context.Path())) return nullptr;
  return QLxFixedEntry::BuildSelection(context);
}

SmartPtr<HBxSelection> KQxSubstitutesFolderEntry::BuildSelection(const QLxContext&) { return nullptr; }

// Revisions 1 to 4 stored the reference as revision 5 does.
void KQxRepresentationFolderEntry::LoadMigrate(ZObStream& stream, uint32_t revision) {
  // Revision 0 has nothing to read, and reading would take bytes that belong to what follows in
  // the stream. The reference then stays null until the reorganisation sets it.
  if (revision > 0) stream.Read(m_positions);
}

// A migrator that this release lacks is passed over.
void KQxRepresentationFolderEntry::PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision) {
  // The limits add up: revision 0 queues all three migrators, revision 1 the last two, revisions 2
  // and 3 the last one, and revision 4 none. Model states are queued before the reorganisation
  // because that one moves their folder.
  if (revision == 0) context.Queue(kAddModelStates, this, revision);
  if (revision <= 1) context.Queue(kReorganize, this, revision);
  if (revision <= 3) context.Queue(kMissingModelStateFolder, this, revision);
  // This call depends on no revision, so it is also made for a folder that needs none of the
  // migrators above.
  QueueLeakedRepresentationFolderEntry(this, Segment(), context);
}
