/*
 * Gives a group of imported geometry a new browser label and then tells listeners about it. The
 * checks of the name and the group run when the request executes, so a request read from a
 * transcript goes through them as well.
 */
#include "src/Request/Imported/YBxRenameGroupRequest.h"

#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Imported/JQxCollector.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"
#include "src/Scene/Imported/YBxMessages.h"

namespace {

constexpr std::u16string_view kRequestName = u"RenameEEGroup";
const ZPxRequestRegistration<YBxRenameGroupRequest> registration{kRequestName};

}  // namespace

YBxRenameGroupRequest::YBxRenameGroupRequest(ZObRef<JQxCollector> group, std::u16string name)
    : ZPxChangeRequest(kRenameImportedGroupIdentity, Classification::kNonShapeEdit),
      m_group(group),
      m_name(std::move(name)) {}

HBxResult YBxRenameGroupRequest::_Execute(ZPxSceneDoc*) {
  if (m_name.empty()) return HBxError(kNameIsEmpty);
  const std::u16string forbidden = kCharactersForbiddenInNames.Text();
  // One forbidden character is enough to refuse the name; the message gets the whole forbidden
  // set.
  if (m_name.find_first_of(forbidden) != m_name.npos) return HBxError(kNameHasForbiddenCharacter, forbidden);
  if (!m_group) return HBxError(kInvalidInput);
  // This has to come before the search below, which also visits the group itself and would report
  // its own label as taken.
  if (m_name == m_group->GetBrowserLabel()) return {};

  for (const auto& other : m_group->GetFragment()->GetNodes<JQxCollector>()) {
    if (other->GetBrowserLabel() == m_name) return HBxError(kLabelTaken, m_name);
  }
  m_group->SetBrowserLabel(m_name);
  // Sent after the label is set, so that a listener reading it finds the new name.
  ZObNotifier::NotifyOf(ZObEvent(m_group, JQxCollector::kRenamed));
  return {};
}

HBxResult YBxRenameGroupRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kRequestName).Put(u"Group", m_group).Put(u"Name", m_name).Write();
}

HBxResult YBxRenameGroupRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(u"Group", m_group).Get(u"Name", m_name).Result();
}
