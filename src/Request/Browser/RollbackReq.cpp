/*
 * Rolls a component back to one of its nodes and can replay that step from a transcript. Execution
 * brings the component up to date, sets the roll point on a part, and only when the result is to
 * be shown checks the browser order for stop nodes and posts the nodes that lie after the roll
 * point. Writing and reading a record use the same two references.
 */
#include "src/Request/Browser/RollbackReq.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Main/Scenes/RollMessages.h"
#include "src/Main/Scenes/RollUtil.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"

namespace {

constexpr std::u16string_view kName = u"Rollback";
const ZPxRequestRegistration<RollbackReq> registration{kName};

}  // namespace

RollbackReq::RollbackReq(const ZObRef<WNxComponent>& component, const ZObRef<WNxNode>& node, bool refresh)
    : ZPxChangeRequest(kRollbackIdentity), m_component(component), m_node(node), m_refresh(refresh) {}

HBxResult RollbackReq::ValidateInputs(ZPxSceneDoc*) {
  return m_component && m_node && m_node->GetOwner() == m_component ? HBxResult() : HBxError(kInvalidInput);
}

HBxResult RollbackReq::_Execute(ZPxSceneDoc* doc) {
  const bool shown = m_refresh || ExecutingForPreview();
  const auto scene = KQxSceneNodeUtil::GetCompNodeOf(doc);
  if (shown && scene) scene->Activate();

  // Every feature keeps its result, so rolling takes no more than having those up to date and saying where to look.
  const HBxResult rolled = m_component->Update();
  HBX_TRY(rolled);
  if (const auto part = ZObRef<WNxPart>::DynamicCast(m_component)) part->SetRollPoint(m_node);
  if (scene) scene->Invalidate(false, GJxSceneNode::kGeometryChanged);
  if (!shown) return rolled;

  const WNxNodes& history = WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(m_component->GetFragment());
  // With a history of A, B, C, D and m_node B, `after` ends at C: A and B are searched for stop
  // nodes, and the event carries C and D. If the node is not in the history, `after` stays at the
  // end, so the whole history is searched.
  auto after = std::ranges::find(history, m_node);
  if (after != history.end()) ++after;
  if (std::any_of(history.begin(), after, std::mem_fn(&ZObRefBase::IsKindOf<WNxStopNode>))) {
    return HBxError(kRollPastStopNode);
  }
  WNxNodeEvent::Post(m_node, WNxNodeEvent::kRolled, 0, {after, history.end()});
  RollUtil::AddRolledVisibilityOverrides(m_node, doc);
  return {};
}

// The refresh flag is not recorded, so a replay uses the one its request was built with.
HBxResult RollbackReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kName).Put(u"Component", m_component).Put(u"Node", m_node).Write();
}

HBxResult RollbackReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  // Older records knew only parts and features.
  ZPxRecordReader record(line);
  return record.Get(record.Has(u"Part") ? u"Part" : u"Component", m_component)
      .Get(record.Has(u"Feature") ? u"Feature" : u"Node", m_node)
      .Result();
}
