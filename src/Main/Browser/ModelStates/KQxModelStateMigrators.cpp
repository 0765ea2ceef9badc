// Bring the browsers of documents of older releases to the present layout of representations and model states.

#include "host/Browser/OZxBrowserUtil.h"
#include "host/Database/ZObInterface.h"
#include "host/Database/ZObSegment.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Framework/Documents/ZPxDocSubType.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "src/Main/Browser/ModelStates/KQxModelStatesFolderEntry.h"
#include "src/Main/Browser/ModelStates/KQxRepresentationFolderEntry.h"

namespace {

using EntryType = OZxBrowserUtil::EntryType;

// Null when the segment has no database or the database offers no document interface. Both
// migrators then change nothing and still return the default result, so such a segment does not
// stop the load.
ZPxSceneDoc* DocumentOf(const ZObSegmentMigrationContextZObRef& context) {
  ZObDatabase* const database = context.Segment().Database();
  if (!database || !GetInterface<OZxDocument>(database)) return nullptr;
  return ZPxSceneDoc::Of(ZObDatabase::RefTo(database));
}

// The browser manager and its path translator may each be absent; either gap gives a null root,
// which the callers test before they touch the tree.
ZObRef<QLxEntry> RootOf(const ZPxSceneDoc& doc) {
  const auto manager = doc.GetBrowserMgr();
  const auto translator = manager ? manager->GetPathTranslator() : nullptr;
  return translator ? translator->RootEntry() : nullptr;
}

// The entry is taken from its old parent before the new one gets it, so it does not hang below
// both at once. `from` has to be the parent that holds it now.
void MoveInto(const ZObRef<QLxEntry>& folder, const ZObRef<QLxEntry>& from, const ZObRef<QLxEntry>& entry,
              const ZObRef<QLxEntry>& sibling = {}) {
  from->RemoveChild(entry);
  folder->AddChild(entry, sibling, QLxPlacement::kBefore);
}

ZObRef<QLxEntry> FirstChildOf(const ZObRef<QLxEntry>& entry) {
  const QLxEntries children = entry->Children();
  return children.empty() ? nullptr : children.front();
}

/// Puts the model-states folder in place of the entries that held the model states before.
class KQxAddModelStatesMigrator : public ZObSegmentMigrator {
 public:
  KQxAddModelStatesMigrator() : ZObSegmentMigrator(u"KQxAddModelStatesMigrator") {}

  // The old representations folder must go before the new model-states folder is made, because
  // AddModelStatesFolder puts its folder inside a representations folder when it finds one. That
  // call is made even if nothing was deleted here, and it returns an existing model-states folder
  // instead of making a second.
  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    ZPxSceneDoc* const doc = DocumentOf(context);
    if (!doc) return {};
    const auto root = RootOf(*doc);
    if (root && GetInterface<OZxBrowserUtil>(doc->GetZObDb())) {
      for (const auto& child : root->Children()) {
        if (OZxBrowserUtil::GetEntryType(child) != EntryType::kRepresentationsFolder) continue;
        // The children are copied into a list of their own and the folder is put behind them, so
        // they are deleted first and the folder is not asked for children after its deletion.
        QLxEntries replaced = child->Children();
        replaced.push_back(child);
        for (const auto& entry : replaced) ZOb::Delete(entry);
        break;
      }
    }
    KQxModelStatesFolderEntry::AddModelStatesFolder(doc);
    return {};
  }
};

/// Gathers a part's views, positions and model states in one representations folder at the top of the browser, and
/// brings an assembly's representations folder to the top with the model states inside it.
class KQxReorganizeRepresentationsMigrator : public ZObSegmentMigrator {
 public:
  KQxReorganizeRepresentationsMigrator() : ZObSegmentMigrator(u"KQxReorganizeRepresentationsMigrator") {}

  // Parts and assemblies take different paths because a part gets a new folder, while an assembly
  // keeps the one it has. Other document types are left as they are, as is a document without a
  // root or browser interface.
  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    ZPxSceneDoc* const doc = DocumentOf(context);
    const auto root = doc ? RootOf(*doc) : nullptr;
    const auto* const browser = doc ? GetInterface<OZxBrowserUtil>(doc->GetZObDb()) : nullptr;
    if (!root || !browser) return {};
    switch (doc->GetDocumentType()) {
      case OZxDocument::kPart:
        GatherIntoNewFolder(*doc, root);
        break;
      case OZxDocument::kAssembly:
        BringFolderToTop(root, *browser);
        break;
      default:
        break;
    }
    return {};
  }

 private:
  /// Parts of this sub-type have no positions folder among their representations.
  static constexpr HBxGUID kSubTypeWithoutPositions{"{9C464203-9BAE-11D3-8BAD-0060B0CE6BB4}"};

  // The folder is created in front of the root's first child before the rest is moved. Children
  // hands back a list by value, so taking entries from the root inside the loop does not disturb
  // the iteration. Entries of types not named in the switch stay directly under the root.
  static void GatherIntoNewFolder(const ZPxSceneDoc& doc, const ZObRef<QLxEntry>& root) {
    const auto folder = KQxRepresentationFolderEntry::AddRepresentationFolderEntry(root, FirstChildOf(root));
    if (!folder) return;
    for (const auto& child : root->Children()) {
      switch (OZxBrowserUtil::GetEntryType(child)) {
        case EntryType::kModelStatesFolder:
        case EntryType::kViewsFolder:
          MoveInto(folder, root, child);
          break;
        case EntryType::kPositionsFolder:
          // This break leaves the switch and not the loop, so the positions folder stays under the
          // root while later children are still handled. A document without a sub-type does not
          // match and has its positions folder moved.
          if (const auto subType = ZPxDocSubType::Of(doc); subType && subType->GetCLSID() == kSubTypeWithoutPositions)
            break;
          MoveInto(folder, root, child);
          // The reference is a saved field of the folder, so the positions folder can still be
          // reached from it after the document is stored and loaded.
          folder->SetPositionsEntry(child);
          break;
        default:
          break;
      }
    }
  }

  static void BringFolderToTop(const ZObRef<QLxEntry>& root, const OZxBrowserUtil& browser) {
    const auto folder = browser.GetRepresentationsFolder();
    if (!folder) return;
    // Removal comes before the search for the first child. If the folder was already first, it
    // would otherwise be named as its own sibling.
    root->RemoveChild(folder);
    root->AddChild(folder, FirstChildOf(root), QLxPlacement::kBefore);

    for (const auto& child : root->Children()) {
      const auto states = ZObRef<KQxModelStatesFolderEntry>::DynamicCast(child);
      if (!states || OZxBrowserUtil::GetEntryType(child) != EntryType::kModelStatesFolder) continue;
      // The model-states folder is moved only when the root is its first parent; one that already
      // belongs elsewhere keeps its place and its children.
      if (states->Parents().front() == root) {
        MoveInto(folder, root, states, FirstChildOf(folder));
        for (const auto& old : states->Children()) {
          if (!old.IsKindOf<KQxSubstitutesFolderEntry>()) continue;
          states->RemoveChild(old);
          ZOb::Delete(old);
        }
      }
      // The search ends at the first model-states folder, whether or not it was moved.
      break;
    }
    // The insertion entry is moved last and to the front, so it ends up before the model states. A
    // folder holding views and positions becomes states, views, positions, and then insertion,
    // states, views, positions.
    if (const auto insertion = browser.GetInsertionEntry()) MoveInto(folder, root, insertion, FirstChildOf(folder));
  }
};

const KQxAddModelStatesMigrator addModelStates;
const KQxReorganizeRepresentationsMigrator reorganize;

}  // namespace
