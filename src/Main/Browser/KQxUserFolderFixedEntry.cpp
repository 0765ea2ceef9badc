/*
 * Gives a user folder in the browser its icons, update mark, visibility, help topic, and load and
 * copy behaviour. The update mark is not stored: it is worked out from the children on each query.
 * Visibility and renaming depend on which document is being edited, so the answers can change with
 * the context although the folder does not.
 */
#include "src/Main/Browser/KQxUserFolderFixedEntry.h"

#include "host/Browser/KQxBrowserUtil.h"
#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "src/Main/Browser/KQxBrowserMessages.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"

ZOB_DEFINE(KQxUserFolderFixedEntry, .revision = 1, .guid = "60BEF47B-411D-5A79-97FE-A98862051048");

KQxUserFolderFixedEntry::KQxUserFolderFixedEntry(std::u16string name, const ZObRef<QLxEntry>& parent,
                                                 const ZObRefBase& subject, const ZObRef<QLxEntry>& sibling,
                                                 QLxPlacement placement)
    : QLxFixedEntry(SrvKQxBrowserFolderUtil::GetFolderFixedEntryType(), std::move(name), parent, subject, sibling,
                    placement),
      m_internalName(HBxGUID::Random().ToString()) {
  // A folder may have no subject; there is then nothing to observe.
  if (subject) StartObservingSubject();
}

QLxIcon KQxUserFolderFixedEntry::Icon(const QLxContext&) const { return KQxBrowserUtil::FolderIcon(); }

QLxIcon KQxUserFolderFixedEntry::OpenIcon(const QLxContext&) const { return KQxBrowserUtil::OpenFolderIcon(); }

// Stops at the first child that shows the update icon. A nested user folder answers in the same
// way, so the mark climbs level by level; other second-state icons are not passed on.
QLxIcon KQxUserFolderFixedEntry::SecondStateIcon(const QLxContext& context) const {
  const QLxIcon needsUpdate = KQxBrowserUtil::RefdDocNeedsUpdateIcon();
  for (const auto& child : ChildrenIn(context)) {
    if (child->SecondStateIcon(context) == needsUpdate) return needsUpdate;
  }
  return QLxIcon::kNone;
}

std::u16string KQxUserFolderFixedEntry::SecondStateIconTooltip(const QLxContext& context) const {
  const std::u16string needsUpdate = kRefdDocNeedsUpdateTooltip.Text();
  for (const auto& child : ChildrenIn(context)) {
    if (child->SecondStateIconTooltip(context) == needsUpdate) return needsUpdate;
  }
  return QLxFixedEntry::SecondStateIconTooltip(context);
}

// The null test matters: without it, a folder that belongs to no document would match a window
// that has none.
bool KQxUserFolderFixedEntry::IsBeingEdited(const QLxContext& context) const {
  ZPxSceneDoc* const edited = QHxDocUtil::GetServerDocument(QHxDocUtil::DocumentOf(context.Path().Arrangement()));
  return edited && edited == ZPxSceneDoc::Of(this);
}

// The base class can veto first. With flags 0x0F the folder then shows everywhere; with 0x1F only
// while its document is the active editing one; with 0x2F its document must be both the active
// server document and the one edited in the context's window.
bool KQxUserFolderFixedEntry::ShouldDisplay(const QLxContext& context) const {
  if (!QLxFixedEntry::ShouldDisplay(context)) return false;
  if (IsAlwaysDisplay()) return true;
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this);
  if (IsDisplayInTopDocumentOnly()) return doc && doc == QHxDocUtil::GetActiveEditingDocument();
  return doc == QHxDocUtil::GetActiveServerDocument() && IsBeingEdited(context);
}

bool KQxUserFolderFixedEntry::CanRename(const QLxContext& context) const {
  return AllowRename() && IsBeingEdited(context);
}

// A folder without a document gets the general topic, as does a document type not listed here.
std::u16string KQxUserFolderFixedEntry::GetHowToHelp() const {
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this);
  switch (doc ? doc->GetDocumentType() : OZxDocument::kUnknown) {
    case OZxDocument::kPart:
      return u"PM_Folders";
    case OZxDocument::kAssembly:
      return u"AM_Folders";
    case OZxDocument::kDrawing:
      return u"DL_Folders";
    default:
      return u"KQ_User_Folder";
  }
}

// Revision 0 stored neither flags nor an internal name.
void KQxUserFolderFixedEntry::LoadMigrate(ZObStream&, uint32_t) { m_internalName = HBxGUID::Random().ToString(); }

// The copy takes over the flags but draws its own internal name, since two folders must not share
// one.
void KQxUserFolderFixedEntry::CloneFrom(const KQxUserFolderFixedEntry& source, ZObCloneCommander&) {
  m_flags = source.m_flags;
  m_internalName = HBxGUID::Random().ToString();
}
