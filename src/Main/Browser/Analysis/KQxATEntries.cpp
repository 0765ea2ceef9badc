/*
 * Keeps a folder of surface analyses in a document's browser and works out the texts and icons
 * that the folder and its entries show. Each lookup starts at the root of the browser, finds the
 * folder among the root's direct children, and then matches the folder's own children by text or
 * by setup. The folder must exist before an entry can be made in it. An entry reads its style
 * through its setup on each call, so a changed style needs no update here. Database events only
 * mark cross-section entries as modified.
 */
#include "src/Main/Browser/Analysis/KQxATEntries.h"

#include "host/Browser/KQxBrowserUtil.h"
#include "host/Browser/Model/KqBrEntryUtil.h"
#include "host/Browser/OZxBrowserUtil.h"
#include "host/Database/ZObDefine.h"
#include "host/Foundation/Selection/HBxSelection.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Scene/Analysis/GJxAnalysisSetup.h"
#include "host/Scene/Analysis/GJxAnalysisStyle.h"
#include "host/Utility/HBxString.h"
#include "src/AnalysisTools/KQxATCommon.h"
#include "src/Main/Browser/KQxBrowserMessages.h"

ZOB_DEFINE(KQxATFolderEntry, .guid = "44664C6F-48B0-98DB-F82D-5999DBF9FE88");
ZOB_DEFINE(KQxATEntry, .guid = "716B5CD1-4829-9BD2-474E-C788E5AB0C74");

namespace {

/// The events of the database after which a cross section is cut again.
constexpr uint32_t kRecutEvents[] = {1, 2, 3};

/// The root of the document's default tree; empty without a browser.
QLxAbsPath RootOf(const ZPxSceneDoc* doc) {
  const auto manager = doc ? doc->GetBrowserMgr() : nullptr;
  return manager ? manager->GetRoot() : QLxAbsPath();
}

// Searches direct children only and skips those of another type through the failed cast. A null
// parent gives null, so callers can pass on a missing folder unchecked.
template <class Entry, class Matches>
ZObRef<Entry> FirstChild(const ZObRef<QLxEntry>& parent, const QLxContext& context, Matches matches) {
  if (!parent) return nullptr;
  for (const auto& child : parent->Children(context)) {
    if (const auto entry = ZObRef<Entry>::DynamicCast(child); entry && matches(*entry)) return entry;
  }
  return nullptr;
}

/// The folder, with the context in which its children are asked for: that of the default tree.
std::pair<ZObRef<KQxATFolderEntry>, QLxContext> FolderOf(ZPxSceneDoc* doc) {
  const QLxAbsPath root = RootOf(doc);
  if (!root.Entry()) return {};
  const QLxContext context(root);
  // The type alone identifies the folder. Its name is not compared, so the lookup does not depend
  // on the text shown.
  return {FirstChild<KQxATFolderEntry>(root.Entry(), context, [](auto&) { return true; }), context};
}

// A setup without a style counts as kNone, so OnEvent does not take it for a cross section.
GJxAnalysisStyle::EType TypeOf(const GJxAnalysisSetup& setup) {
  const auto style = setup.GetStyle();
  return style ? style->GetATType() : GJxAnalysisStyle::kNone;
}

}  // namespace

KQxATFolderEntry::KQxATFolderEntry(std::u16string name, const ZObRef<QLxEntry>& parent,
                                   const ZObRef<QLxEntry>& sibling, QLxPlacement placement)
    : QLxFixedEntry(KqBrEntryUtil::GetPartInterfaceFolderEntryType(), std::move(name), parent, {}, sibling,
                    placement) {}

ZObRef<KQxATFolderEntry> KQxATFolderEntry::GetATFolderEntry(ZPxSceneDoc* doc) { return FolderOf(doc).first; }

ZObRef<KQxATFolderEntry> KQxATFolderEntry::CreateATFolderEntry(ZPxSceneDoc* doc) {
  const QLxAbsPath root = RootOf(doc);
  if (!root.Entry()) return nullptr;
  // Makes repeated calls return the same folder, which the migrator relies on when it calls this
  // once for each analysis.
  if (const auto folder = GetATFolderEntry(doc)) return folder;
  const auto* const browser = GetInterface<OZxBrowserUtil>(doc->GetZObDb());
  if (!browser) return nullptr;

  ZObRef<QLxEntry> sibling = browser->GetRepresentationsFolder();
  if (!sibling) sibling = browser->GetModelStatesFolder();
  QLxPlacement placement = QLxPlacement::kAfter;
  // With neither folder to follow, the placement turns round to stand before the first child.
  // Under an empty root the sibling stays null.
  if (!sibling) {
    const QLxEntries children = root.Entry()->Children(QLxContext(root));
    sibling = children.empty() ? nullptr : children.front();
    placement = QLxPlacement::kBefore;
  }
  // The name given here is fixed; Text() builds what the user sees from the label message instead.
  return ZObNew<KQxATFolderEntry>(doc->GetBrowserSegment(), u"Analysis", root.Entry(), sibling, placement);
}

QLxEntries KQxATFolderEntry::GetChildren(ZPxSceneDoc* doc) {
  auto [folder, context] = FolderOf(doc);
  return folder ? folder->Children(context) : QLxEntries();
}

std::u16string KQxATFolderEntry::Text(const QLxContext&) const {
  std::u16string text = kAnalysisFolderLabel.Text();
  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this);
  std::u16string name;
  ZObRef<GJxAnalysisStyle> style;
  ZObRef<GJxAnalysisSetup> setup;
  // Only the name is used further; the style and setup are there because the call takes them.
  // Without an active analysis the bare label is returned. With one called "Zebra1", the label is
  // followed by ": Zebra1" and the shown or hidden message in parentheses.
  if (!doc || !KQxATCommon::GetActiveAT(doc, name, style, setup)) return text;
  const HBxMessageId shown = KQxATCommon::IsATVisible(doc) ? kAnalysesShown : kAnalysesHidden;
  return text + HBxFormat(u": {} ({})", name, shown.Text());
}

QLxIcon KQxATFolderEntry::Icon(const QLxContext&) const { return KQxBrowserUtil::ATFolderIcon(); }

QLxIcon KQxATFolderEntry::OpenIcon(const QLxContext&) const { return KQxBrowserUtil::ATOpenFolderIcon(); }

KQxATEntry::KQxATEntry(const ZObRef<GJxAnalysisSetup>& setup, std::u16string name, const ZObRef<QLxEntry>& parent)
    : QLxFixedEntry(KqBrEntryUtil::GetPartInterfaceFolderEntryType(), std::move(name), parent), m_setup(setup) {}

ZObRef<KQxATEntry> KQxATEntry::GetATEntry(ZPxSceneDoc* doc, std::u16string_view name) {
  auto [folder, context] = FolderOf(doc);
  return FirstChild<KQxATEntry>(folder, context, [&](const KQxATEntry& entry) { return entry.Text() == name; });
}

// Compares the setup itself and not its name, so an entry is still found after it has been
// renamed.
ZObRef<KQxATEntry> KQxATEntry::GetATEntry(ZPxSceneDoc* doc, const ZObRef<GJxAnalysisSetup>& setup) {
  auto [folder, context] = FolderOf(doc);
  return FirstChild<KQxATEntry>(folder, context, [&](const KQxATEntry& entry) { return entry.m_setup == setup; });
}

ZObRef<KQxATEntry> KQxATEntry::CreateATEntry(ZPxSceneDoc* doc, const ZObRef<GJxAnalysisSetup>& setup,
                                             const std::u16string& name) {
  // An entry that already has the name is returned unchanged, even if it belongs to another setup;
  // the setup passed in is then ignored.
  if (const auto entry = GetATEntry(doc, name)) return entry;
  const auto folder = KQxATFolderEntry::GetATFolderEntry(doc);
  if (!folder) return nullptr;
  // The entry is made in the folder's own segment, so parent and child are kept together.
  const auto entry = ZObNew<KQxATEntry>(folder->Segment(), setup, name, folder);
  entry->SetModified();
  folder->SetModified();
  return entry;
}

bool KQxATEntry::ChangeName(ZPxSceneDoc* doc, std::u16string_view oldName, const std::u16string& newName) {
  const auto entry = GetATEntry(doc, oldName);
  if (!entry) return false;
  entry->Rename(newName);
  entry->SetModified();
  // The folder needs no null check here, because the entry was found in it just above.
  KQxATFolderEntry::GetATFolderEntry(doc)->SetModified();
  return true;
}

QLxIcon KQxATEntry::StateIcon(const QLxContext&) const {
  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this);
  if (!doc || !m_setup || !m_setup->GetActive()) return QLxIcon::kNone;
  // Visibility is asked of the document and not of the setup, so showing or hiding analyses
  // changes this icon without any change to the entry.
  return KQxATCommon::IsATVisible(doc) ? KQxBrowserUtil::ATActiveVisibleIcon()
                                       : KQxBrowserUtil::ATActiveInVisibleIcon();
}

QLxIcon KQxATEntry::SecondStateIcon(const QLxContext&) const {
  // A missing constraint is not a warning: an analysis for which none was set shows no second
  // icon.
  const bool unhealthy = ZPxSceneDoc::Of(this) && m_setup && m_constraint && !m_constraint->IsHealthy();
  return unhealthy ? KQxBrowserUtil::ATWarningIcon() : QLxIcon::kNone;
}

QLxIcon KQxATEntry::Icon(const QLxContext& context) const {
  if (!m_setup || !m_setup->GetStyle()) return QLxIcon::kNone;
  switch (TypeOf(*m_setup)) {
    case GJxAnalysisStyle::kZebra:
      return KQxBrowserUtil::ATZebraIcon();
    case GJxAnalysisStyle::kDraft:
      return KQxBrowserUtil::ATDraftIcon();
    case GJxAnalysisStyle::kCurvature:
      return KQxBrowserUtil::ATGaussianIcon();
    case GJxAnalysisStyle::kCurvatureComb:
      return KQxBrowserUtil::ATCurvatureIcon();
    case GJxAnalysisStyle::kCrossSection:
      return KQxBrowserUtil::ATCrossSectionIcon();
    default:
      // Kinds without a picture of their own, kNone among them, get the icon of the base class.
      return QLxFixedEntry::Icon(context);
  }
}

bool KQxATEntry::CanRename(const QLxContext& context) const {
  ZPxSceneDoc* doc = nullptr;
  // An analysis command that works in another document does not make this entry renameable.
  if (!KQxATCommon::IsATContext(doc) || doc != ZPxSceneDoc::Of(this)) return false;
  // The selection is built only to see whether it can be; the result is dropped.
  return ZObRef<QLxEntry>(this)->BuildSelection(context) != nullptr;
}

ZObEventSet KQxATEntry::GetEventSet() const {
  ZObEventSet events;
  // Subscribes to the same table that OnEvent tests, so a code added to kRecutEvents takes effect
  // in both.
  for (const uint32_t code : kRecutEvents) events = events | ZObEventSet::After(code);
  return events;
}

bool KQxATEntry::OnEvent(const ZObEvent& event) {
  const bool recut = std::ranges::find(kRecutEvents, event.Event()) != std::end(kRecutEvents);
  // Event 2 marks a cross section as modified but leaves a zebra analysis alone. The return value
  // is false either way.
  if (recut && m_setup && TypeOf(*m_setup) == GJxAnalysisStyle::kCrossSection) SetModified();
  return false;
}
