#pragma once

#include <string>

#include "host/Database/ZObIDed.h"

class XLxEmblem;
class XLxTableColumnDef;

/// The revision history of a drawing: the tags placed on its sheets, and the columns of its revision table.
class KQxRevisionManager : public ZObIDed {
  ZOB_CLASS(KQxRevisionManager, ZObIDed);

 public:
  KQxRevisionManager() = default;
  /// Labels are given up to `revisionLimit`.
  KQxRevisionManager(int32_t revisionLimit, int32_t tagSides, int32_t headerOrientation)
      : m_revisionLimit(revisionLimit), m_tagSides(tagSides), m_headerOrientation(headerOrientation) {}

  /// Oldest first. A tag that was deleted keeps its place.
  ZObRefVect<XLxEmblem> GetRevisionTags() const { return m_tags; }
  /// The manager deletes its tags when it is deleted itself.
  void AddRevisionTag(const ZObRef<XLxEmblem>& tag) { m_tags.push_back(tag); }
  /// The last tag; null when that was deleted.
  ZObRef<XLxEmblem> GetCurrentRevision() const;
  int32_t GetRevisionNumber() const;
  /// The label of the n-th revision; empty beyond the limit, and outside a drawing.
  std::u16string GetRevisionString(int32_t n) const;

  int32_t GetHeaderOrientation() const { return m_headerOrientation; }
  int32_t GetNumberOfTagSides() const { return m_tagSides; }
  /// Whether revisions are labelled by letters. This is not saved.
  bool IsAlpha() const { return m_isAlpha; }
  void SetIsAlpha(bool isAlpha) { m_isAlpha = isAlpha; }

  /// The columns that are shown: a choice of the available ones.
  ZObRefVect<XLxTableColumnDef> GetCurrentColumnDefs() const { return m_currentColumns; }
  void AddCurrentColumnDef(const ZObRef<XLxTableColumnDef>& column) { m_currentColumns.push_back(column); }
  void ClearCurrentColumnDefs() { m_currentColumns.clear(); }

  /// A column that leaves this list is deleted.
  ZObRefVect<XLxTableColumnDef> GetAvailableColumnDefs() const { return m_availableColumns; }
  void AddAvailableColumnDef(const ZObRef<XLxTableColumnDef>& column) { m_availableColumns.push_back(column); }
  void RemoveAvailableColumnDef(const ZObRef<XLxTableColumnDef>& column);
  void ClearAvailableColumnDefs();

 private:
  friend class WKxMoveColumnDefToCorrectSegMigrator;

  void OnDelete() override;
  void LoadMigrate(ZObStream& stream, uint32_t revision);
  void PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision);

  bool IsInOtherSegment(const ZObRef<XLxTableColumnDef>& column) const;
  void MoveColumnsToOwnSegment();

  ZObVector<ZObRef<XLxEmblem>> m_tags;
  ZObField<int32_t> m_revisionLimit;
  ZObField<bool> m_isAlpha;
  ZObField<int32_t> m_tagSides;
  ZObField<int32_t> m_headerOrientation;
  ZObVector<ZObRef<XLxTableColumnDef>> m_currentColumns;
  ZObVector<ZObRef<XLxTableColumnDef>> m_availableColumns;
  ZOB_FIELDS(m_tags, m_revisionLimit, m_tagSides, m_headerOrientation, m_currentColumns, m_availableColumns);
};
