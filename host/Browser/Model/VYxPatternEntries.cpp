#include "host/Browser/Model/VYxPatternEntries.h"

#include <algorithm>
#include <string>

#include "host/Browser/Model/VYxEntryMessages.h"
#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parts/WNxPattern.h"

ZOB_DEFINE(VYxPatternEntry);
ZOB_DEFINE(VYxPatternOccurrenceEntry);

namespace {

const QLxFixedEntryType patternType(u"Pattern", {.kind = QLxEntryKind::kPattern, .renameable = true});
const QLxFixedEntryType occurrenceType(u"PatternOccurrence", {.kind = QLxEntryKind::kPatternOccurrence});

const VYxEntryFactory patternFactory(WNxPattern::_GetMeta(), VYxEntryFactory::Make<VYxPatternEntry>);

}  // namespace

VYxPatternEntry::VYxPatternEntry(const ZObRef<WNxNode>& pattern) : VYxEntryBase(patternType, pattern) {
  ListOccurrences();
}

bool VYxPatternEntry::OnEvent(const ZObEvent& event) {
  const bool handled = VYxEntryBase::OnEvent(event);
  if (event.Event() != ZObEvent::kDeleted) ListOccurrences();
  return handled;
}

void VYxPatternEntry::ListOccurrences() {
  const auto pattern = ZObRef<WNxPattern>::DynamicCast(Subject());
  if (!pattern) return;
  const uint32_t count = pattern->GetOccurrenceCount();
  uint32_t listed = 0;
  for (const auto& child : QLxEntries(OwnChildren())) {
    const auto occurrence = ZObRef<VYxPatternOccurrenceEntry>::DynamicCast(child);
    if (!occurrence) continue;
    if (occurrence->GetIndex() > count) {
      RemoveChild(occurrence);
      ZOb::Delete(occurrence);
    } else {
      listed = std::max(listed, occurrence->GetIndex());
    }
  }
  for (uint32_t number = listed + 1; number <= count; ++number) {
    AddChild(ZObNew<VYxPatternOccurrenceEntry>(Segment(), pattern, number));
  }
}

VYxPatternOccurrenceEntry::VYxPatternOccurrenceEntry(const ZObRef<WNxPattern>& pattern, uint32_t occurrence)
    : VYxEntryBase(occurrenceType, pattern), m_occurrence(occurrence) {}

std::u16string VYxPatternOccurrenceEntry::EditableText(const QLxContext&) const {
  const std::string number = std::to_string(m_occurrence);
  return kOccurrenceLabel.Text() + std::u16string(number.begin(), number.end());
}
