/*
 * Stores the container items of a document and tracks whether linked files have changed on disk.
 * The link manager, a root object of the document's database, owns the items, finds them by number
 * and announces additions and deletions through the document. A linked item compares the file time
 * it has stored with the one on disk, while an embedded item relies on its own contents and is
 * never stale.
 */
#include "host/Framework/Links/ZPxOleClientItem.h"

#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxCntrItemEvent.h"
#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxMessages.h"

void ZObExchange(ZObStream& stream, ZPxOleClientItem::FileTime& time) {
  stream.IsDumping() ? stream.Write(std::monostate()) : stream.Exchange(time.ticks);
}

ZOB_DEFINE(ZPxOleClientItem, .revision = 1);
ZOB_DEFINE(ZPxLinkManager);

// The path is made absolute, so a link does not depend on the current directory later.
// MarkUpToDate reads the type and the path, so it must run after both are set.
ZPxOleClientItem::ZPxOleClientItem(uint32_t number, EType type, const std::filesystem::path& file, std::string contents)
    : m_number(number),
      m_type(type),
      m_path(std::filesystem::absolute(file).lexically_normal().u16string()),
      m_contents(std::move(contents)) {
  MarkUpToDate();
}

ZPxSceneDoc* ZPxOleClientItem::GetDocument() const { return ZPxSceneDoc::Of(this); }

std::u16string ZPxOleClientItem::GetDisplayName(bool fullPath) const {
  if (fullPath) return *m_path;
  return m_displayName->empty() ? GetPath().filename().u16string() : *m_displayName;
}

// Reads the fields in the order in which revision 0 wrote them. The display name stays empty, so
// GetDisplayName falls back on the file's name.
void ZPxOleClientItem::LoadMigrate(ZObStream& stream, uint32_t) {
  stream.Read(m_number);
  stream.Read(m_type);
  stream.Read(m_path);
  stream.Read(m_contents);
  stream.Read(m_deleted);
  stream.Read(m_readAt);
}

void ZPxOleClientItem::Embed(std::string contents) {
  m_type = EType::kEmbedded;
  m_contents = std::move(contents);
}

std::optional<HWxImage::Size> ZPxOleClientItem::GetExtent() const {
  if (IsEmbedded()) return HWxImage::SizeOf(GetContents());
  std::string contents;
  return HBxFile::Read(GetPath(), contents).IsOk() ? HWxImage::SizeOf(contents) : std::nullopt;
}

bool ZPxOleClientItem::IsStale() const {
  // A missing file is compared with the stored time itself and so counts as unchanged. With 500
  // stored, a file time of 700 is stale, but no file gives 500 against 500.
  return !IsEmbedded() && ZPxLinkManager::GetLastModifiedTime(GetPath()).value_or(m_readAt->ticks) != m_readAt->ticks;
}

HBxResult ZPxOleClientItem::UpdateLink() {
  if (IsEmbedded()) return {};
  const auto time = ZPxLinkManager::GetLastModifiedTime(GetPath());
  if (!time) return HBxError(kCannotReadFile, GetPath().u16string(), u"No such file");
  // Reached only when the file was found, so a failed update leaves the old time in place.
  m_readAt = FileTime{*time};
  return {};
}

void ZPxOleClientItem::MarkUpToDate() {
  // Writes the field only when the time differs, so an embedded item, a missing file or an
  // unchanged one causes no change to the stored object.
  if (IsStale()) m_readAt = FileTime{ZPxLinkManager::GetLastModifiedTime(GetPath()).value_or(0)};
}

std::optional<int64_t> ZPxLinkManager::GetLastModifiedTime(const std::filesystem::path& file) {
  std::error_code missing;
  const auto time = std::filesystem::last_write_time(file, missing);
  return missing ? std::nullopt : std::optional<int64_t>(time.time_since_epoch().count());
}

ZObRef<ZPxOleClientItem> ZPxLinkManager::FindItem(uint32_t number) const {
  for (const auto& item : m_items) {
    if (item && item->GetItemNumber() == number) return item;
  }
  return nullptr;
}

ZObRef<ZPxOleClientItem> ZPxLinkManager::AddItem(ZPxOleClientItem::EType type, const std::filesystem::path& file,
                                                 std::string contents) {
  // RemoveItem does not lower this counter: after items 1, 2 and 3, removing 3 still makes the
  // next one 4.
  m_lastNumber = m_lastNumber + 1;
  const auto item = ZObNew<ZPxOleClientItem>(Segment(), m_lastNumber, type, file, std::move(contents));
  m_items.push_back(item);
  AddLinkInfoAndMonitor(*item);
  // The item is already in the list and watched, so a listener can look it up by number. A manager
  // outside a document sends nothing.
  if (ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this))
    ZObNotifier::NotifyOf(ZPxCntrItemEvent(doc, ZPxCntrItemEvent::kItemChanged, ZPxCntrItemEvent::kAdded, item));
  return item;
}

// The order matters: listeners are told while the item is still listed and readable, and its
// number is needed to stop the watch before the item is deleted.
void ZPxLinkManager::RemoveItem(uint32_t number) {
  const auto item = FindItem(number);
  if (!item) return;
  if (ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this))
    ZObNotifier::NotifyOf(ZPxCntrItemEvent(doc, ZPxCntrItemEvent::kItemDeleted, ZPxCntrItemEvent::kNone, item));
  StopMonitor(*item);
  m_items.Remove(item);
  ZOb::Delete(item);
}

ZObRef<ZPxOleClientItem> ZPxLinkManager::GetLinkInfo(uint32_t number) const {
  // The watched numbers are not among the stored fields, so an item can exist and still give null
  // here.
  return m_watched.Contains(number) ? FindItem(number) : nullptr;
}

ZObRef<ZPxLinkManager> ZPxSceneDoc::GetLinkManager() const { return GetZObDb()->Root<ZPxLinkManager>(); }

ZObRef<ZPxOleClientItem> ZPxSceneDoc::GetCntrItem(uint32_t number) const {
  const auto links = GetLinkManager();
  return links ? links->FindItem(number) : nullptr;
}
