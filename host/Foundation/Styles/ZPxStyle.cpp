/*
 * Keeps a style's names, its link to its collection and the count of its uses. The count is not
 * stored: GetUseCount sends a RollCall to the style's observers, and a NZxStyleRefBase subscribed
 * by Hold adds one in OnEvent, which must happen before NotifyOf returns. The collection sets the
 * link, and OnDelete has it undone.
 */
#include "host/Foundation/Styles/ZPxStyle.h"

#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObDefine.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Utility/HBxString.h"

ZOB_DEFINE(ZPxStyle);

namespace {

/// Asks the holders of a style to count themselves.
struct RollCall : ZObEvent {
  static constexpr uint32_t kCode = 29;

  explicit RollCall(const ZPxStyle* style) : ZObEvent(style, kCode) {}

  // Mutable because observers receive the event as const.
  mutable uint32_t count = 0;
};

}  // namespace

bool ZPxStyle::RepairStyleName(std::u16string& name) {
  // Trimmed again after the cut, which may end on a space: if character 255 is a lone space, 254
  // characters are left.
  std::u16string repaired(HBxString::Trim(HBxString::Trim(name).substr(0, kMaxNameLength)));
  std::ranges::replace_if(
      repaired, [](char16_t c) { return c < u' '; }, u'_');
  return std::exchange(name, repaired) != repaired;
}

std::u16string ZPxStyle::GetStyleReference() const {
  if (!m_collection) return {};
  return ToUtf16(m_collection->GetInternalStylesCollectionName()) + NZxStylesManager::kReferenceSeparator + *m_name;
}

bool ZPxStyle::IsDefault() const { return m_collection && m_collection->GetDefaultStyle().Get() == this; }

uint32_t ZPxStyle::GetUseCount() const {
  const RollCall call(this);
  NotifyOf(call);
  return call.count;
}

std::vector<ZPxLanguageId> ZPxStyle::GetAllLanguages() const {
  std::vector<ZPxLanguageId> languages;
  for (const auto& [language, name] : m_translations) languages.push_back(language);
  return languages;
}

std::u16string ZPxStyle::GetNameByLanguage(ZPxLanguageId language) const {
  const std::u16string* const name = m_translations.Find(language);
  return name ? *name : *m_name;
}

void ZPxStyle::OnDelete() {
  // RemoveStyle also clears the collection's default if it was this style.
  if (m_collection) m_collection->RemoveStyle(this);
}

void ZPxStyle::CloneFrom(const ZPxStyle& source, ZObCloneCommander& commander) {
  m_name = source.m_name;
  m_internalName = source.m_internalName;
  m_description = source.m_description;
  m_translations = source.m_translations;
  m_collection = commander.CloneOf(source.GetOwningCollection());
}

void NZxStyleRefBase::Hold(ZObRef<ZPxStyle> style) {
  // Needs the old m_style, so it comes before the assignment; without it the old style would go on
  // counting this holder.
  ZObNotifier::EraseObserverOf(m_style, *this);
  m_style = style;
  ZObNotifier::NotifyOnEventTo(style, ZObEventSet::After(RollCall::kCode), *this);
}

bool NZxStyleRefBase::OnEvent(const ZObEvent& event) {
  const auto* const call = dynamic_cast<const RollCall*>(&event);
  if (call) ++call->count;
  return call != nullptr;
}
