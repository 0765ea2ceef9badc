/*
 * Keeps the browser's list of model states in step with the document's representations. The first
 * request for children runs Populate, which matches existing entries to representations by id,
 * makes the missing ones and deletes the rest. Adding, removing, renaming or reordering a
 * representation runs it again, while activating one just redraws the entries, because they look
 * up the active state when drawn. The flag m_populated links these paths: it is set at the end of
 * a successful Populate and cleared after a restore. AddModelStatesFolder finds the folder or
 * chooses its place in the tree.
 */
#include "src/Main/Browser/ModelStates/KQxModelStatesFolderEntry.h"

#include "host/Browser/KQxBrowserHelper.h"
#include "host/Browser/KQxBrowserUtil.h"
#include "host/Browser/OZxBrowserUtil.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObInterface.h"
#include "host/Database/ZObRepresentationEvent.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Utility/HBxString.h"
#include "src/Main/Browser/KQxBrowserMessages.h"
#include "src/Main/Browser/ModelStates/KQxModelStateEntry.h"
#include "src/Main/Browser/ModelStates/KQxRepresentationFolderEntry.h"

ZOB_DEFINE(KQxModelStatesFolderEntry, .guid = "D9F96B81-45D7-C2BB-10A7-8BB3EF2BD646");

namespace {

using Event = ZObRepresentationEvent;

/// The events after which the entries are made anew.
constexpr uint32_t kRepsChanged[] = {Event::kAdded, Event::kRemoved, Event::kRenamed, Event::kReordered};

// Takes the match out of the list, so no entry is used twice and what is left at the end stands
// for no representation. From entries with ids 1, 2 and 3, asking for 2 returns that entry and
// leaves 1 and 3. Children of another class are skipped and stay in the list.
ZObRef<KQxModelStateEntry> TakeEntryOf(QLxEntries& candidates, uint32_t id) {
  for (auto it = candidates.begin(); it != candidates.end(); ++it) {
    const auto entry = ZObRef<KQxModelStateEntry>::DynamicCast(*it);
    if (!entry || entry->RepInfo().id != id) continue;
    // Erasing makes the iterator invalid, so the loop must end here. The entry itself is held by
    // its own reference.
    candidates.erase(it);
    return entry;
  }
  return nullptr;
}

}  // namespace

KQxModelStatesFolderEntry::KQxModelStatesFolderEntry(std::u16string name, const ZObRef<QLxEntry>& parent,
                                                     const ZObRefBase& subject, const ZObRef<QLxEntry>& sibling,
                                                     QLxPlacement placement)
    : QLxFixedEntry(GetModelStatesFolderFixedEntryType(), std::move(name), parent, subject, sibling, placement) {}

const QLxFixedEntryType& KQxModelStatesFolderEntry::GetModelStatesFolderFixedEntryType() {
  static const QLxFixedEntryType type(u"KQxModelStatesFolderEntry", {.kind = QLxEntryKind::kModelStatesFolder});
  return type;
}

// An existing folder is returned before anything is made, so repeated calls do not add a second
// one where the browser interface can report the first.
ZObRef<KQxModelStatesFolderEntry> KQxModelStatesFolderEntry::AddModelStatesFolder(ZPxSceneDoc* doc) {
  if (!doc) return nullptr;
  const auto* const browser = GetInterface<OZxBrowserUtil>(doc->GetZObDb());
  if (browser) {
    if (const auto folder = ZObRef<KQxModelStatesFolderEntry>::DynamicCast(browser->GetModelStatesFolder()))
      return folder;
  }
  const auto manager = doc->GetBrowserMgr();
  const auto translator = manager ? manager->GetPathTranslator() : nullptr;
  ZObRef<QLxEntry> parent = translator ? translator->RootEntry() : nullptr;
  // Past this test the translator is known to exist too, since the parent came from it. The code
  // below relies on that when it asks for the root path.
  if (!parent) return nullptr;

  ZObRef<QLxEntry> sibling;
  QLxPlacement placement = QLxPlacement::kAfter;
  // With the browser interface, the representations folder becomes the parent if there is one, and
  // the new folder goes behind the insertion entry. Without it, an assembly's root is searched for
  // a representations folder by class; other documents keep the root as parent.
  if (browser) {
    if (const auto representations = browser->GetRepresentationsFolder()) parent = representations;
    sibling = browser->GetInsertionEntry();
  } else if (doc->GetDocumentType() == OZxDocument::kAssembly) {
    for (const auto& child : parent->Children(QLxContext(translator->RootPath()))) {
      if (!child.IsKindOf<KQxRepresentationFolderEntry>()) continue;
      parent = child;
      break;
    }
  }
  // No insertion entry was found, so the folder goes in front of the parent's first child. In a
  // parent without children the sibling stays null.
  if (!sibling) {
    const QLxEntries children = parent->Children(QLxContext(translator->RootPath()));
    sibling = children.empty() ? nullptr : children.front();
    placement = QLxPlacement::kBefore;
  }
  return ZObNew<KQxModelStatesFolderEntry>(doc->GetBrowserSegment(), u"KQxModelStatesFolderEntry", parent,
                                           doc->GetDesignUnit(), sibling, placement);
}

PJDxDocument* KQxModelStatesFolderEntry::Document() const {
  return dynamic_cast<PJDxDocument*>(ZPxSceneDoc::Of(this));
}

// The browser of the primary representation serves every model state, since activating one does not change the
// database that is shown; so the folder names the active state rather than the one that holds it.
ZObRef<PJDxRep> KQxModelStatesFolderEntry::GetActiveRep() const {
  const PJDxDocument* const doc = Document();
  return doc ? doc->GetActiveRep() : nullptr;
}

// With a state named B active, the label is followed by ": (B)" if B is not primary. A primary B
// adds ": B" while there are alternatives and nothing when it stands alone. Brackets thus mark a
// state other than the primary one.
std::u16string KQxModelStatesFolderEntry::Text(const QLxContext&) const {
  std::u16string text = kModelStatesFolderLabel.Text();
  const auto rep = GetActiveRep();
  const PJDxDocument* const doc = Document();
  if (!rep || !doc) return text;
  if (!rep->IsPrimary()) return text + HBxFormat(u": ({})", rep->Name());
  return doc->HasAltRep() ? text + HBxFormat(u": {}", rep->Name()) : text;
}

QLxIcon KQxModelStatesFolderEntry::Icon(const QLxContext&) const { return KQxBrowserUtil::ModelStateFolderIcon(); }

// TODO(PJDxRep::IsfamunitMemberRep): nor while the active state is a member or the factory of a family, or cannot
// have levels of detail; nor for a document made for 3-D printing, or while the application previews a print.
bool KQxModelStatesFolderEntry::ShouldDisplay(const QLxContext& context) const {
  return ZPxSceneDoc::Of(this) && QLxFixedEntry::ShouldDisplay(context);
}

// Asks the document and not the children, so drawing the expander does not build the entries. A
// document with just its primary state has nothing to expand.
bool KQxModelStatesFolderEntry::CanExpand(const QLxContext&) const {
  const PJDxDocument* const doc = Document();
  return doc && doc->HasAltRep();
}

// Building waits until the children are wanted. If Populate could not run, the flag is still false
// and the next call tries again.
QLxEntries KQxModelStatesFolderEntry::Children(const QLxContext& context) {
  if (!m_populated) Populate();
  return QLxFixedEntry::Children(context);
}

std::vector<QLxAction> KQxModelStatesFolderEntry::GetActions(const QLxContext& context) {
  const QLxAbsPath path = context.Path().Child(this);
  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this);
  // The path includes this folder, so a length of two means root and folder. A longer path, as
  // when the folder is shown below a component, offers no action, and neither does a document
  // whose server document is another one.
  if (path.RelPath().size() != 2 || !doc || QHxDocUtil::GetServerDocument(doc) != doc) return {};
  const KQxBrowserHelper* const helper = KQxBrowserHelper::GetBrowserHelper(GetMeta());
  // The action is listed even when it cannot be used: without a helper, or when the helper refuses
  // it, it is offered as disabled.
  return {{kAddModelStateAction, helper && helper->IsActionEnabled(path, kAddModelStateAction)}};
}

void KQxModelStatesFolderEntry::GetActionTooltip(const QLxContext&, uint32_t action,
                                                 QLxExtendedTooltip& tooltip) const {
  // TODO(PJDxRep::IsSubstituteRep): while a substitute is active, the tooltip says why no state can be added.
  if (action == kAddModelStateAction) tooltip.AddText(u"", kAddModelStateTooltip.Text());
}

// OnEvent acts on these same codes. The list of changes is shared between both methods, so a code
// added to it is observed and handled together.
ZObEventSet KQxModelStatesFolderEntry::GetEventSet() const {
  ZObEventSet events = ZObEventSet::After(Event::kActivated);
  for (const uint32_t code : kRepsChanged) events = events | ZObEventSet::After(code);
  return events;
}

// Deletion goes to the base before the other tests, since such an event need not be a
// representation event and would be dropped by them. Events sent before the change, and those
// about other kinds of representation, are ignored.
bool KQxModelStatesFolderEntry::OnEvent(const ZObEvent& event) {
  if (event.Event() == ZObEvent::kDeleted) return QLxFixedEntry::OnEvent(event);
  const auto* const news = dynamic_cast<const Event*>(&event);
  if (!event.IsPost() || !news || news->Kind() != Event::EKind::kModelState) return false;
  if (std::ranges::find(kRepsChanged, event.Event()) != std::end(kRepsChanged)) {
    Populate();
  } else if (event.Event() == Event::kActivated) {
    Refresh();
  }
  return false;
}

// The entries are not stored, so a flag left true would keep Children from making them again.
void KQxModelStatesFolderEntry::PostRestore() {
  QLxFixedEntry::PostRestore();
  m_populated = false;
}

// Rebuilds the order but reuses entries, so those whose representation still exists keep their
// identity. With entries 1, 2, 4 and representations 1, 3, 2, it keeps 1, makes 3, puts 2 behind
// it and deletes 4. Without a document, scene or transient segment it changes nothing and leaves
// the flag as it was.
void KQxModelStatesFolderEntry::Populate() {
  // TODO(ZPxFactoryMemberContext::PreventElaborate): nothing is made while a family member is being elaborated.
  const PJDxDocument* const doc = Document();
  ZPxSceneDoc* const scene = ZPxSceneDoc::Of(this);
  ZObSegment* const segment = ZOb::TransientDocSegmentOf(this);
  if (!doc || !scene || !segment) return;

  // OwnChildren is needed here: Children would call Populate again while the flag is still false.
  // The entries are detached together first, so that adding them back one by one sets their order.
  QLxEntries candidates = OwnChildren();
  for (const auto& child : candidates) RemoveChild(child);
  // Behind no sibling is the first place, so the entries come in the document's order.
  ZObRef<QLxEntry> previous;
  for (const auto& rep : doc->Reps()) {
    // TODO(PJDxRep::DelegateRepId): substitutes and other delegated representations go below their delegate.
    const PJDxRepInfo info = PJDxRepInfo::Of(*rep);
    auto entry = TakeEntryOf(candidates, info.id);
    if (entry) {
      // The name is compared with the old info, so the rename must come before SetRepInfo, which
      // would make the two names equal.
      if (!entry->RepInfo().NameMatches(info.name)) entry->Rename(info.name);
      entry->SetRepInfo(info);
      AddChild(entry, previous, QLxPlacement::kAfter);
    } else {
      entry = ZObNew<KQxModelStateEntry>(*segment, KQxModelStateEntry::GetModelStateFixedEntryType(), info.name, this,
                                         nullptr, previous, QLxPlacement::kAfter, info);
    }
    // The next entry goes behind this one, whether it was reused or new.
    previous = entry;
  }
  if (!candidates.empty()) {
    // The preselection may still refer to an entry about to be deleted, so it is emptied first.
    // When no entry is left over it is not touched.
    scene->GetPreSelectionSet().RemoveAll();
    for (const auto& left : candidates) ZOb::Delete(left);
  }
  // Populate can run many times in the life of a folder, so observation is started only if it is
  // not already running.
  if (!ObservingSubject()) StartObservingSubject();
  SetModified();
  m_populated = true;
}

// The entries' bold text and icons depend on which state is active, and nothing they store changes
// with it. Marking them modified is enough, and no entry is replaced.
void KQxModelStatesFolderEntry::Refresh() {
  for (const auto& child : OwnChildren()) child->SetDescendentsModified();
}
