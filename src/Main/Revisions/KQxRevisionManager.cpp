/*
 * Keeps the revision tags and table columns of a drawing, turns a revision number into its label,
 * and loads documents saved in earlier layouts. Such a load has up to three steps: LoadMigrate
 * reads the old fields, PostRestoreMigrate checks where the columns lie and may queue the
 * migrator, and the migrator calls back into the manager to move them.
 */
#include "src/Main/Revisions/KQxRevisionManager.h"

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Drawing/XLxEmblem.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Revisions/XLxTableColumnDef.h"

ZOB_DEFINE(KQxRevisionManager, .revision = 4, .guid = "2760D8EE-46D0-B6BC-DAB9-8EA7517C7F3B");

/// Older releases could leave the columns of a revision table in another segment than their manager.
class WKxMoveColumnDefToCorrectSegMigrator : public ZObSegmentMigrator {
 public:
  static constexpr char16_t kName[] = u"WKxMoveColumnDefToCorrectSegMigrator";

  WKxMoveColumnDefToCorrectSegMigrator() : ZObSegmentMigrator(kName) {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    for (size_t i = 0; i < context.Objects(); ++i) {
      if (const auto manager = ZObRef<KQxRevisionManager>::DynamicCast(context.Object(i))) {
        manager->MoveColumnsToOwnSegment();
      }
    }
    return {};
  }
};

namespace {

const WKxMoveColumnDefToCorrectSegMigrator columnMigrator;

constexpr uint32_t kRevisionWithTagShape = 1;
constexpr uint32_t kRevisionWithColumns = 2;
constexpr uint32_t kRevisionWithColumnsInPlace = 3;

constexpr int32_t kDefaultTagSides = 3;
constexpr int32_t kDefaultHeaderOrientation = 1;
// These ten floats are discarded but must still be read, since the columns follow them in the
// stream.
constexpr size_t kObsoleteFloatCount = 2 + 8;

void AdvanceLetterLabel(std::u16string& label) {
  constexpr std::u16string_view kFollowedByAGap = u"IOQSZ";
  char16_t& last = label.back();
  if (last == u'Y') {
    last = u'A';
    label += u'A';
  } else {
    last += kFollowedByAGap.find(last) == kFollowedByAGap.npos ? 1 : 2;
  }
}

}  // namespace

ZObRef<XLxEmblem> KQxRevisionManager::GetCurrentRevision() const {
  return !m_tags.empty() && m_tags.back() ? m_tags.back() : nullptr;
}

int32_t KQxRevisionManager::GetRevisionNumber() const {
  return static_cast<int32_t>(std::ranges::count_if(m_tags, &ZObRefBase::IsLoaded));
}

std::u16string KQxRevisionManager::GetRevisionString(int32_t n) const {
  if (KQxUtil::GetDocType(QHxDocUtil::DocumentOf(ZObRefBase(this))) != OZxDocument::kDrawing || n > m_revisionLimit)
    return {};
  // The limit was tested on n itself; here n is cut to the number of loaded tags. With a limit of
  // 5 and two loaded tags, n = 4 gives "2" in numbers, while n = 6 gives an empty label.
  const int32_t reached = std::clamp(n, 0, GetRevisionNumber());
  if (!m_isAlpha) return HBxFormat(u"{}", std::max(reached, 1));
  // Starts one character before A, so that the first step yields A and the second B.
  std::u16string label(1, u'A' - 1);
  for (int32_t step = 0; step < reached; ++step) AdvanceLetterLabel(label);
  return label;
}

void KQxRevisionManager::RemoveAvailableColumnDef(const ZObRef<XLxTableColumnDef>& column) {
  const auto index = m_availableColumns.IndexOf(column);
  if (!column || !index) return;
  m_availableColumns.EraseAt(*index);
  ZOb::Delete(column);
}

void KQxRevisionManager::ClearAvailableColumnDefs() {
  for (const auto& column : m_availableColumns) ZOb::Delete(column);
  m_availableColumns.clear();
}

void KQxRevisionManager::OnDelete() {
  // Goes through a copy, so the stored list is not being walked while its tags are deleted.
  for (const auto& tag : GetRevisionTags()) ZOb::Delete(tag);
}

// Later revisions append fields, and the reads must keep the saved order. Revision 0 has neither
// tag shape nor columns and takes the default shape, 1 adds the shape, and 2 adds the columns.
void KQxRevisionManager::LoadMigrate(ZObStream& stream, uint32_t revision) {
  ZObRefBase obsoleteReference;
  stream.Values(m_tags, m_revisionLimit, obsoleteReference);
  m_tagSides = kDefaultTagSides;
  m_headerOrientation = kDefaultHeaderOrientation;
  if (revision >= kRevisionWithTagShape) {
    std::array<float, kObsoleteFloatCount> obsoleteFloats{};
    stream.Values(m_tagSides, m_headerOrientation, obsoleteFloats);
  }
  if (revision >= kRevisionWithColumns) stream.Values(m_currentColumns, m_availableColumns);
}

void KQxRevisionManager::PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision) {
  if (revision >= kRevisionWithColumnsInPlace) return;
  // The columns are only inspected here; the move, which creates and deletes objects, is queued
  // under the migrator's name.
  if (std::ranges::any_of(m_availableColumns, [this](const auto& column) { return IsInOtherSegment(column); })) {
    context.Queue(WKxMoveColumnDefToCorrectSegMigrator::kName, this, revision);
  }
}

bool KQxRevisionManager::IsInOtherSegment(const ZObRef<XLxTableColumnDef>& column) const {
  return column && &column->Segment() != &Segment();
}

void KQxRevisionManager::MoveColumnsToOwnSegment() {
  for (size_t i = 0; i < m_availableColumns.size(); ++i) {
    const auto stray = m_availableColumns[i];
    if (!IsInOtherSegment(stray)) continue;
    // The copy takes the stray's place in both lists before the stray is deleted, so a shown
    // column stays shown at the same position and neither list is left pointing at the deleted
    // one.
    const auto copy = ZObNew<XLxTableColumnDef>(Segment(), stray->GetData());
    m_availableColumns.Set(i, copy);
    if (const auto shown = m_currentColumns.IndexOf(stray)) m_currentColumns.Set(*shown, copy);
    ZOb::Delete(stray);
  }
}
