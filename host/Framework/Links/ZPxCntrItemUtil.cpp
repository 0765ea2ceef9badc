/*
 * Makes container items from files or from other items, and writes an embedded item back to disk.
 * Creation and copying both go through the document's link manager, which numbers the new item,
 * watches it and sends the news. The request at the end wraps the creation and keeps the item for
 * its caller.
 */
#include "host/Framework/Links/ZPxCntrItemUtil.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxLinkMessages.h"
#include "host/Utility/HBxFile.h"

namespace ZPxCntrItemUtil {
namespace {

ZPxLinkManager& LinksOf(ZPxSceneDoc& doc) {
  ZObDatabase& database = *doc.GetZObDb();
  // A document gets its link manager with its first item, so readers elsewhere must expect null.
  if (!doc.GetLinkManager()) database.SetRoot(ZObNew<ZPxLinkManager>(database.MainSegment()));
  return *doc.GetLinkManager();
}

}  // namespace

ZObRef<ZPxOleClientItem> CreateNonOLECntr(ZPxSceneDoc& doc, const std::filesystem::path& file,
                                          ZPxOleClientItem::EType type) {
  std::string contents;
  if (HBxFile::Read(file, contents).Failed()) return nullptr;
  // The file is read for a link too, so an unreadable one fails here, but only an embedded item
  // keeps the bytes.
  if (type == ZPxOleClientItem::EType::kLinked) contents.clear();
  return LinksOf(doc).AddItem(type, file, std::move(contents));
}

ZObRef<ZPxOleClientItem> CopyItem(const ZPxOleClientItem& item, ZPxSceneDoc& doc) {
  return LinksOf(doc).AddItem(item.GetType(), item.GetPath(), item.GetContents());
}

std::optional<std::filesystem::path> SaveEmbeddedSpreadsheetToTemp(const ZPxOleClientItem& item,
                                                                   const HBxTemporaryFolder& folder) {
  // Only the last part of the path is used: an item from "a/b/list.xlsx" goes to "list.xlsx"
  // directly in the folder.
  const std::filesystem::path file = folder / item.GetPath().filename();
  if (!item.IsEmbedded() || HBxFile::Write(file, item.GetContents()).Failed()) return std::nullopt;
  return file;
}

}  // namespace ZPxCntrItemUtil

ZPxCreateCntrItemRequest::ZPxCreateCntrItemRequest(std::filesystem::path file, ZPxOleClientItem::EType type)
    : ZPxChangeRequest(kInsertObjectIdentity, Classification::kNonShapeEdit), m_file(std::move(file)), m_type(type) {}

HBxResult ZPxCreateCntrItemRequest::_Execute(ZPxSceneDoc* doc) {
  m_item = ZPxCntrItemUtil::CreateNonOLECntr(*doc, m_file, m_type);
  return m_item ? HBxResult() : HBxResult(kCannotReadFile);
}
