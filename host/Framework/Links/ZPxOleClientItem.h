#pragma once

#include <filesystem>
#include <string>

#include "host/Database/ZObIDed.h"
#include "host/Graphics/HWxImage.h"
#include "host/Utility/HBxResult.h"

class ZPxSceneDoc;

/// A foreign file that a document holds: a link to it, or a copy of its contents. It is a stored object, so adding,
/// changing and removing one can be undone.
class ZPxOleClientItem : public ZObIDed {
  ZOB_CLASS(ZPxOleClientItem, ZObIDed);

 public:
  enum class EType : int32_t { kLinked = 1, kEmbedded = 2 };
  static constexpr uint32_t kNoItem = 0xFFFFFFFF;

  /// `contents` are those of an embedded file.
  ZPxOleClientItem(uint32_t number, EType type, const std::filesystem::path& file, std::string contents);

  /// Unique within the document, and never used again.
  uint32_t GetItemNumber() const { return m_number; }
  EType GetType() const { return m_type; }
  bool IsEmbedded() const { return m_type == EType::kEmbedded; }
  ZPxSceneDoc* GetDocument() const;

  /// The file that is linked, or that was embedded.
  std::filesystem::path GetPath() const { return *m_path; }
  /// The full path of the file, or else the item's name: the file's name until the item is given another.
  std::u16string GetDisplayName(bool fullPath) const;
  /// Names the item; an empty name gives it back the name of its file.
  void SetDisplayName(std::u16string name) { m_displayName = std::move(name); }
  /// Points a link at another file. The path is stored, so undo puts the old one back.
  void SetOleSourceDisplayName(const std::filesystem::path& file) { m_path = file.u16string(); }
  /// Reads the linked file's state again; fails when the file cannot be found.
  HBxResult UpdateLink();
  const std::string& GetContents() const { return m_contents; }
  void ClearCacheStream() { m_contents = std::string(); }
  /// Keeps `contents`, those of its file, from now on, and no longer follows the file.
  void Embed(std::string contents);
  /// The size of the picture that the item holds; nothing when it holds none. A linked item reads its file as it is now.
  std::optional<HWxImage::Size> GetExtent() const;

  /// A deleted item stays for as long as something names it, but no longer stands for its file.
  bool IsItemDeleted() const { return m_deleted; }
  void Delete() { m_deleted = true; }

  /// Whether a linked file has been written since `MarkUpToDate`. One that is missing has not.
  bool IsStale() const;
  void MarkUpToDate();

 private:
  /// Left out of the dump: it tells of the disk and not of the design.
  struct FileTime {
    int64_t ticks = 0;
  };
  friend void ZObExchange(ZObStream& stream, FileTime& time);

  ZPxOleClientItem() = default;

  /// Revision 0 had no name of its own.
  void LoadMigrate(ZObStream& stream, uint32_t revision);

  ZObField<uint32_t> m_number;
  ZObField<EType> m_type;
  ZObField<std::u16string> m_path;
  ZObField<std::string> m_contents;
  ZObField<bool> m_deleted;
  ZObField<FileTime> m_readAt;
  ZObField<std::u16string> m_displayName;
  ZOB_FIELDS(m_number, m_type, m_path, m_contents, m_deleted, m_readAt, m_displayName);
};

/// The container items of one document, and which of them are being watched.
class ZPxLinkManager : public ZObIDed {
  ZOB_CLASS(ZPxLinkManager, ZObIDed);

 public:
  /// In ticks of the file clock; nothing for a file that cannot be found.
  static std::optional<int64_t> GetLastModifiedTime(const std::filesystem::path& file);

  const std::vector<ZObOwnedRef<ZPxOleClientItem>>& Items() const { return m_items; }
  ZObRef<ZPxOleClientItem> FindItem(uint32_t number) const;
  /// The new item is watched.
  ZObRef<ZPxOleClientItem> AddItem(ZPxOleClientItem::EType type, const std::filesystem::path& file,
                                   std::string contents);
  /// Deletes the item of this number, if there is one.
  void RemoveItem(uint32_t number);

  /// The item of this number if it is watched, else null. Nothing is watched when a document has just been opened.
  ZObRef<ZPxOleClientItem> GetLinkInfo(uint32_t number) const;
  void AddLinkInfoAndMonitor(const ZPxOleClientItem& item) { m_watched.push_back(item.GetItemNumber()); }
  void StopMonitor(const ZPxOleClientItem& item) { m_watched.Remove(item.GetItemNumber()); }

 private:
  ZObVector<ZObOwnedRef<ZPxOleClientItem>> m_items;
  ZObField<uint32_t> m_lastNumber;
  ZOB_FIELDS(m_items, m_lastNumber);
  ZObVector<uint32_t> m_watched;
};
