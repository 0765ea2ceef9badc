/*
 * Shows the occurrences of part patterns and assembly feature patterns as children of the
 * pattern's entry. Both kinds of pattern entry bring their list up to date when constructed and
 * after each event except a deletion, and both leave the adding and removing to KeepOccurrences.
 * An occurrence entry has the pattern itself as its subject and is told apart by its index, which
 * starts at 1 for part patterns and at 0 for assembly feature patterns.
 */
#include "host/Browser/Model/VYxPatternEntries.h"

#include <algorithm>
#include <functional>
#include <string>

#include "host/Browser/Model/VYxEntryMessages.h"
#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeaturePattern.h"
#include "host/Kernel/Parts/WNxPattern.h"

ZOB_DEFINE(VYxPatternEntry);
ZOB_DEFINE(VYxPatternOccurrenceEntry);
ZOB_DEFINE(VYxAssemblyFeaturePatternEntry);
ZOB_DEFINE(VYxAssemblyFeatureOccurrenceEntry);

namespace {

const QLxFixedEntryType patternType(u"Pattern", {.kind = QLxEntryKind::kPattern, .renameable = true});
const QLxFixedEntryType occurrenceType(u"PatternOccurrence", {.kind = QLxEntryKind::kPatternOccurrence});

const VYxEntryFactory patternFactory(WNxPattern::_GetMeta(), VYxEntryFactory::Make<VYxPatternEntry>);

const QLxFixedEntryType assemblyPatternType(u"AssemblyFeaturePattern",
                                            {.kind = QLxEntryKind::kAssemblyFeaturePattern, .renameable = true});
const QLxFixedEntryType assemblyOccurrenceType(u"AssemblyFeatureOccurrence",
                                               {.kind = QLxEntryKind::kAssemblyFeatureOccurrence});
const VYxEntryFactory assemblyPatternFactory(WNxAssemblyFeaturePattern::_GetMeta(),
                                             VYxEntryFactory::Make<VYxAssemblyFeaturePatternEntry>);

// Decimal digits are plain ASCII, so each char becomes one UTF-16 unit. No space is put in: 3
// gives "Occurrence3".
std::u16string OccurrenceText(uint32_t number) {
  const std::string digits = std::to_string(number);
  return kOccurrenceLabel.Text() + std::u16string(digits.begin(), digits.end());
}

/// Keeps one entry of class `Occurrence` below `entry` for each index from `first` up to `end`, made by `make`. It
/// walks a copy of the children, as it takes some away.
template <class Occurrence>
void KeepOccurrences(QLxEntry& entry, QLxEntries children, uint32_t first, uint32_t end,
                     const std::function<ZObRef<Occurrence>(uint32_t)>& make) {
  // `next` ends up one past the highest index kept, and `end` is exclusive. With first 1, end 5
  // and children 1 and 2, it becomes 3, and 3 and 4 are added. With end 3 and children 1 to 4, the
  // last two are deleted and none added. Only the tail is filled, so the kept indices must have no
  // gaps.
  uint32_t next = first;
  for (const auto& child : children) {
    const auto occurrence = ZObRef<Occurrence>::DynamicCast(child);
    // Children of other classes are left alone.
    if (!occurrence) continue;
    if (occurrence->GetIndex() >= end) {
      entry.RemoveChild(occurrence);
      ZOb::Delete(occurrence);
    } else {
      next = std::max(next, occurrence->GetIndex() + 1);
    }
  }
  for (uint32_t index = next; index < end; ++index) entry.AddChild(make(index));
}

}  // namespace

VYxPatternEntry::VYxPatternEntry(const ZObRef<WNxNode>& pattern) : VYxEntryBase(patternType, pattern) {
  // Lists the occurrences at once, so a new entry need not wait for an event. Without a pattern,
  // as with a default argument, nothing is listed.
  ListOccurrences();
}

bool VYxPatternEntry::OnEvent(const ZObEvent& event) {
  const bool handled = VYxEntryBase::OnEvent(event);
  // The base handles the event first. After a deletion the list is left alone, so no occurrences
  // are made for a pattern that is going.
  if (event.Event() != ZObEvent::kDeleted) ListOccurrences();
  return handled;
}

void VYxPatternEntry::ListOccurrences() {
  const auto pattern = ZObRef<WNxPattern>::DynamicCast(Subject());
  if (!pattern) return;
  // Numbers run from 1 and the end is exclusive, hence the + 1: a count of 4 gives 1 to 4.
  KeepOccurrences<VYxPatternOccurrenceEntry>(
      *this, OwnChildren(), 1, pattern->GetOccurrenceCount() + 1,
      [&](uint32_t number) { return ZObNew<VYxPatternOccurrenceEntry>(Segment(), pattern, number); });
}

// With the pattern as subject, an occurrence shows the pattern's suppression and health, not a
// state of its own.
VYxPatternOccurrenceEntry::VYxPatternOccurrenceEntry(const ZObRef<WNxPattern>& pattern, uint32_t occurrence)
    : VYxEntryBase(occurrenceType, pattern), m_occurrence(occurrence) {}

std::u16string VYxPatternOccurrenceEntry::EditableText(const QLxContext&) const { return OccurrenceText(m_occurrence); }

VYxAssemblyFeaturePatternEntry::VYxAssemblyFeaturePatternEntry(const ZObRef<WNxNode>& pattern)
    : VYxEntryBase(assemblyPatternType, pattern) {
  ListOccurrences();
}

bool VYxAssemblyFeaturePatternEntry::OnEvent(const ZObEvent& event) {
  const bool handled = VYxEntryBase::OnEvent(event);
  if (event.Event() != ZObEvent::kDeleted) ListOccurrences();
  return handled;
}

void VYxAssemblyFeaturePatternEntry::ListOccurrences() {
  const auto pattern = ZObRef<WNxAssemblyFeaturePattern>::DynamicCast(Subject());
  if (!pattern) return;
  // Indices run from 0 here, so a count of 4 gives 0 to 3 and needs no + 1.
  KeepOccurrences<VYxAssemblyFeatureOccurrenceEntry>(
      *this, OwnChildren(), 0, pattern->GetOccurrenceCount(),
      [&](uint32_t index) { return ZObNew<VYxAssemblyFeatureOccurrenceEntry>(Segment(), pattern, index); });
}

VYxAssemblyFeatureOccurrenceEntry::VYxAssemblyFeatureOccurrenceEntry(const ZObRef<WNxAssemblyFeaturePattern>& pattern,
                                                                     uint32_t index)
    : VYxEntryBase(assemblyOccurrenceType, pattern), m_index(index) {}

std::u16string VYxAssemblyFeatureOccurrenceEntry::EditableText(const QLxContext&) const {
  // Shifts the zero-based index so that the first occurrence reads as 1, as in a part pattern.
  return OccurrenceText(m_index + 1);
}
