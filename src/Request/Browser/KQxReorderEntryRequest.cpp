#include "src/Request/Browser/KQxReorderEntryRequest.h"

#include <ranges>

#include "host/Browser/QLxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"

namespace {

using Paths = KQxTranscriptUtil::ScriptAbsPath;

constexpr std::u16string_view kName = u"ReorderEntryRequest";
const ZPxRequestRegistration<KQxReorderEntryRequest> registration{kName};

/// What really holds `entry` when it is shown under `parent`: an occurrence stands for the root of the placed document.
ZObRef<QLxEntry> Holder(const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& entry) {
  const ZObDatabase* const database = ZOb::DatabaseOf(entry);
  if (!parent || ZOb::DatabaseOf(parent) == database) return parent;
  const auto manager = QLxDocManager::Of(database);
  return manager ? manager->GetRoot().Entry() : nullptr;
}

ZObRef<QLxEntry> Holder(const QLxAbsPath& path) { return Holder(path.Parent().Entry(), path.Entry()); }

// TODO(QHxDocUtil::GetLODFactorySceneDoc): the entries of a level-of-detail member are moved in its factory instead,
// and the members are then brought up to date.
HBxResult Move(const QLxAbsPath& source, const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& sibling,
               QLxPlacement placement) {
  const auto entry = source.Entry(), oldParent = Holder(source);
  const bool fits =
      parent && ZOb::DatabaseOf(parent) == ZOb::DatabaseOf(entry) && !QLxEntry::IsSameParentChildEntry(parent, entry);
  if (!fits || !oldParent || !oldParent->RemoveChild(entry)) return HBxError(kCannotReorderEntries);
  // An entry with several parents may be under the new one already.
  if (!parent->AddChild(entry, sibling, placement)) parent->MoveChild(entry, sibling, placement);
  return {};
}

}  // namespace

KQxReorderEntryRequest::KQxReorderEntryRequest(QLxAbsPaths sources, QLxAbsPath destination, Location location)
    : ZPxChangeRequest(kReorderEntriesIdentity),
      m_sources(std::move(sources)),
      m_destination(std::move(destination)),
      m_location(location) {}

HBxResult KQxReorderEntryRequest::ValidateInputs(ZPxSceneDoc*) {
  return !m_sources.empty() && m_destination.IsValid() ? HBxResult() : HBxError(kCannotReorderEntries);
}

HBxResult KQxReorderEntryRequest::_Execute(ZPxSceneDoc*) {
  if (!std::ranges::all_of(m_sources, &QLxAbsPath::IsValid)) return HBxError(kCannotReorderEntries);
  // Not in `CacheInputStrings`, which comes before the paths have been fixed up.
  HBX_TRY(CacheInputs(ZPxRecordWriter()
                          .With(Paths::Writing(u"Entries", m_sources))
                          .With(Paths::Writing(u"InsertAtEntry", m_destination))));

  if (m_location == Location::kBefore || m_location == Location::kAfter) return MoveBeside();
  return m_location == Location::kUnder ? MoveInto() : HBxResult();
}

HBxResult KQxReorderEntryRequest::MoveBeside() const {
  const bool before = m_location == Location::kBefore;
  ZObRef<QLxEntry> sibling = m_destination.Entry();
  for (const QLxAbsPath& source : m_sources) {
    if (source.Entry() == m_destination.Entry()) continue;
    HBX_TRY(Move(source, Holder(m_destination), sibling, before ? QLxPlacement::kBefore : QLxPlacement::kAfter));
    if (!before) sibling = source.Entry();
  }
  return {};
}

HBxResult KQxReorderEntryRequest::MoveInto() const {
  for (const QLxAbsPath& source : m_sources | std::views::reverse) {
    HBX_TRY(Move(source, Holder(m_destination.Entry(), source.Entry()), {}, QLxPlacement::kAfter));
  }
  return {};
}

HBxResult KQxReorderEntryRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kName).Append(GetCachedInputString()).Put(u"InsertType", m_location).Write();
}

HBxResult KQxReorderEntryRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line)
      .With(Paths::Reading(u"Entries", m_sources))
      .With(Paths::Reading(u"InsertAtEntry", m_destination))
      .Get(u"InsertType", m_location)
      .Result();
}

KQxReorderEntryRequestWithPathFixup::KQxReorderEntryRequestWithPathFixup(QLxAbsPaths sources, QLxAbsPath destination,
                                                                         Location location, bool usedNext,
                                                                         QLxAbsPath neighbour)
    : KQxReorderEntryRequest(std::move(sources), std::move(destination), location),
      m_usedNext(usedNext),
      m_neighbour(std::move(neighbour)) {}

// Entries keep their identity when the model is reordered, so the paths of the neighbour and the destination still
// hold.
HBxResult KQxReorderEntryRequestWithPathFixup::_Execute(ZPxSceneDoc* doc) {
  QLxAbsPath path = m_neighbour;
  for (QLxAbsPath& source : m_sources) {
    source = path =
        m_usedNext ? QLxBrowserUtil::GetPrevSiblingEntryPath(path) : QLxBrowserUtil::GetNextSiblingEntryPath(path);
  }
  if (m_usedNext) std::ranges::reverse(m_sources);
  return KQxReorderEntryRequest::_Execute(doc);
}
