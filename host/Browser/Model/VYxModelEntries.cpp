/*
 * Supplies the entries of component instances and bodies, and the folders for bodies and the
 * origin. Occurrence entries come from the entry factory and borrow the root entry of their
 * component's browser through Lender. Body entries are made by the bodies folder, which observes
 * the part and matches its children to the part's bodies on each kPlaced event.
 */
#include "host/Browser/Model/VYxModelEntries.h"

#include "host/Browser/Model/VYxEntryMessages.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/WNxPart.h"

ZOB_DEFINE(ZJxOccurrenceEntry);
ZOB_DEFINE(VYxBodyEntry);
ZOB_DEFINE(VYxBodiesFolderEntry);

namespace {

const QLxFixedEntryType occurrenceType(u"Occurrence", {.kind = QLxEntryKind::kOccurrence, .renameable = true});
const QLxFixedEntryType bodyType(u"Body", {.kind = QLxEntryKind::kBody, .renameable = true});
const QLxFixedEntryType bodiesType(u"Bodies", {.kind = QLxEntryKind::kBodiesFolder});
const QLxFixedEntryType originType(u"Origin", {.kind = QLxEntryKind::kOriginFolder});

const VYxEntryFactory occurrenceFactory(WNxComponentInstance::_GetMeta(), VYxEntryFactory::Make<ZJxOccurrenceEntry>);

}  // namespace

ZJxOccurrenceEntry::ZJxOccurrenceEntry(const ZObRef<WNxNode>& instance) : VYxEntryBase(occurrenceType, instance) {}

QLxIcon ZJxOccurrenceEntry::StateIcon(const QLxContext& context) const {
  const auto instance = ZObRef<WNxComponentInstance>::DynamicCast(Subject());
  // An unresolved component definition shows as an error whatever the node's own diagnosis says,
  // so it is tested first.
  return instance && instance->IsComponentDefUnresolved() ? QLxIcon::kError : VYxEntryBase::StateIcon(context);
}

ZObRef<QLxEntry> ZJxOccurrenceEntry::Lender() const {
  const auto instance = ZObRef<WNxComponentInstance>::DynamicCast(Subject());
  // A suppressed occurrence has no lender, and neither has one whose component's database has no
  // browser.
  if (!instance || instance->IsSuppressed()) return nullptr;
  const auto browser = QLxDocManager::Of(ZOb::DatabaseOf(instance->GetComponent()));
  return browser ? browser->GetPathTranslator()->RootEntry() : nullptr;
}

VYxBodyEntry::VYxBodyEntry(const ZObRef<WNxNode>& body) : VYxEntryBase(bodyType, body) {}

// With no sibling given, kAfter puts the folder first under the root. It starts without children,
// and so stays hidden, until a kPlaced event lists the bodies.
VYxBodiesFolderEntry::VYxBodiesFolderEntry(const ZObRef<WNxPart>& part, const ZObRef<QLxEntry>& root)
    : QLxFixedEntry(bodiesType, kBodiesFolderLabel.Text(), root, part, {}, QLxPlacement::kAfter) {
  StartObservingSubject();
}

bool VYxBodiesFolderEntry::OnEvent(const ZObEvent& event) {
  const auto* const news = dynamic_cast<const WNxNodeEvent*>(&event);
  if (!news || event.Event() != WNxNodeEvent::kPlaced) return QLxFixedEntry::OnEvent(event);

  ZObRefVect<WNxBody> unlisted = ZObRef<WNxPart>::DynamicCast(Subject())->GetBodies();
  for (const auto& entry : Children()) {
    // Erasing strikes a listed body off; a count of 0 means that the part no longer has it. With
    // bodies A and C and entries for A and B, A is struck off, the entry of B is deleted, and C
    // remains to be added below.
    if (std::erase(unlisted, entry->Subject()) == 0) ZOb::Delete(entry);
  }
  for (const auto& body : unlisted) AddChild(ZObNew<VYxBodyEntry>(Segment(), body));
  return true;
}

// This folder also goes in first, so of it and the bodies folder the one made later stands on top.
ZObRef<QLxFixedEntry> VYxCreateOriginFolder(const ZObRef<QLxEntry>& root) {
  return ZObNew<QLxFixedEntry>(root->Segment(), originType, kOriginFolderLabel.Text(), root, ZObRefBase(),
                               ZObRef<QLxEntry>(), QLxPlacement::kAfter);
}
