/*
 * Computes features for a preview and shows the resulting bodies without keeping a change. The
 * pre-preview request gathers the nodes, makes temporary features where only a kind is given, and
 * activates the part's body nodes. The preview request computes its nodes with a packet attached
 * to the compute context, then draws the bodies the packet holds. Temporary features belong to the
 * pre-preview request and are deleted with it, so a preview that uses them must run while that
 * request lives.
 */
#include "src/Request/DesignViews/KQxFeaturePreviewReq.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Parts/WNxFeaturePreview.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Parts/WNxPartMessages.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "host/Utility/HBxUtil.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Main/Layout/JTxTranslate2dConstraintUtil.h"
#include "src/Request/DesignViews/KQxDesignViewRequestMessages.h"

namespace {

const ZPxRequestRegistration<KQxFeaturePrePreviewRequest> prePreview{u"Build Data Model for Feature Preview"};
const ZPxRequestRegistration<KQxFeaturePreviewRequest> preview{u"Generate Feature Preview"};

/// Previews compute and show; they change nothing that is kept.
constexpr auto kPreviewClassification = ZPxChangeRequest::Classification::kQuery;
/// A temporary feature is born before every other, so that it computes with the part as it is.
constexpr int32_t kTemporaryBirthday = -2;

/// Sets a node's birthday while it lives, and gives the old one back.
class BirthdayScope {
 public:
  // Without a birthday, or for a node that is not a constraint, the scope holds nothing and both
  // ends do nothing.
  BirthdayScope(const ZObRef<WNxNode>& node, std::optional<int32_t> birthday)
      : m_constraint(birthday ? ZObRef<WNxConstraint>::DynamicCast(node) : nullptr) {
    if (!m_constraint) return;
    m_old = m_constraint->GetBirthday();
    m_constraint->SetBirthday(*birthday);
  }
  // A copy would put the old birthday back when it died, even while the original was still in use.
  BirthdayScope(const BirthdayScope&) = delete;
  // Being a destructor, this runs on each way out of ComputeNode, so an interrupted computation
  // also gets its birthday back.
  ~BirthdayScope() {
    if (m_constraint) m_constraint->SetBirthday(m_old);
  }

 private:
  ZObRef<WNxConstraint> m_constraint;
  int32_t m_old = 0;
};

// Each missing link gives null: no fragment, a container that is not a part, or a part without a
// scene node of this kind.
ZObRef<VYxPartNode> PartNodeOf(const ZObRef<WNxFragment>& fragment) {
  const auto part = fragment ? ZObRef<WNxPart>::DynamicCast(fragment->GetContainer()) : nullptr;
  return part ? ZObRef<VYxPartNode>::DynamicCast(GJxSceneTagMap::Get().GetScene<KQxComponentNode>(part)) : nullptr;
}

// For a constraint followed by features A and B this gives A; a list without a feature gives null.
ZObRef<WNxFeature> FirstFeatureOf(const WNxNodes& nodes) {
  const auto found = std::ranges::find_if(nodes, &ZObRefBase::IsKindOf<WNxFeature>);
  return found == nodes.end() ? nullptr : ZObRef<WNxFeature>::DynamicCast(*found);
}

}  // namespace

KQxFeaturePreviewRequest::KQxFeaturePreviewRequest()
    : ZPxChangeRequest(kUpdateComponentIdentity, kPreviewClassification) {}

KQxFeaturePreviewRequest::KQxFeaturePreviewRequest(const ZObRef<WNxFeature>& feature,
                                                   const ZObRef<VYxPartNode>& partNode, WNxFeaturePreviewPacket* packet,
                                                   const KQxFeaturePreviewInterruptSettings& settings)
    : KQxFeaturePreviewRequest(WNxNodes{feature}, partNode, packet) {
  // A delegating constructor cannot initialise members itself, so the settings are stored once the
  // other constructor has run.
  m_settings = settings;
}

KQxFeaturePreviewRequest::KQxFeaturePreviewRequest(const WNxNodes& nodes, const ZObRef<VYxPartNode>& partNode,
                                                   WNxFeaturePreviewPacket* packet)
    : ZPxChangeRequest(kUpdateComponentIdentity, kPreviewClassification),
      m_nodes(nodes),
      m_partNode(partNode),
      m_packet(packet) {}

ZObRef<WNxFeature> KQxFeaturePreviewRequest::GetFeature() const { return FirstFeatureOf(m_nodes); }

ZObRefVect<WNxFeature> KQxFeaturePreviewRequest::GetFeatures() const { return ZObOfKind<WNxFeature>(m_nodes); }

HBxResult KQxFeaturePreviewRequest::ComputeNode(const ZObRef<WNxNode>& node, WNxComputeContext& context) {
  // The override holds for this one computation only; with none set, the node keeps its own
  // birthday.
  const BirthdayScope birthday(node, m_birthdayOverridden ? std::optional(m_birthday) : std::nullopt);
  // TODO(WNxFeatureVersionUtil::GetSMTKVers): the modelling kernel computes in the version of the node's birthday.
  if (!m_settings.IsInterruptible()) return node->Compute(context);
  HBxResultMessageParent messages;
  // It has to exist while the node computes, and is asked only afterwards whether it stopped the
  // work.
  WNxFragmentUtil::WNxFragmentInterrupter interrupter(m_settings.GetPreviewTimeoutTime());
  HBxResult result = node->Compute(context);
  // An uninterrupted computation hands back its own result, failures included, and its messages
  // are left alone.
  if (!interrupter.Check()) return result;
  // Both flags are stored before Interrupted is called, which picks its answer by the first;
  // _Execute reads them to end its loop.
  m_timedOut = interrupter.TimedOut();
  m_userInterrupted = interrupter.UserInterrupted();
  messages.AbortMessages();
  return Interrupted();
}

HBxResult KQxFeaturePreviewRequest::Interrupted() {
  // A timeout takes precedence over a stop by the user, and is returned without showing a message
  // here.
  if (m_timedOut) return HBxError(kPreviewTimedOut);
  // The message is shown only when prompting is enabled and a client exists; the warning is
  // returned either way.
  if (HBxUtil::IsPromptingEnabled()) {
    if (KQxQHxClientContext* const client = KQxQHxClientContext::Get())
      (void)client->ShowMessage(kPreviewInterrupted.Text(), 0, 0);
  }
  return HBxWarning(kPreviewInterrupted);
}

// The first node must not be null, but later nulls are skipped: a null followed by A is refused,
// while A, null, B computes A and B.
HBxResult KQxFeaturePreviewRequest::_Execute(ZPxSceneDoc* doc) {
  // The kernel's code for a node that a computation does not find, which the layout code names too.
  if (!m_packet || m_nodes.empty() || !m_nodes.front()) return HBxResult(kLayoutOperandMissing);
  // One context serves all the nodes, so that their computations share the same packet.
  WNxComputeContext context;
  context.AddAttribute(
      ZObNew<WNxFeaturePreviewComputeCcAttribute>(ZOb::TransientSegment(ZOb::ETransacted::kNo), m_packet));
  HBxResult result;
  for (const auto& node : m_nodes) {
    if (!node) continue;
    if (const auto feature = ZObRef<WNxFeature>::DynamicCast(node); feature && m_collectingToolbodies) {
      feature->AddToolBodyAttribute(true);
    }
    result = ComputeNode(node, context);
    // An interruption is tested by its flags and before the failure test, so accepting failures
    // cannot carry the loop on to the next node.
    if (m_timedOut || m_userInterrupted) return result;
    // An accepted failure lets the next node compute, and the result then becomes that node's. If
    // A fails and B succeeds, the caller receives B's.
    if (result.Failed() && !AcceptFailureResult()) return result;
  }
  // Reached only when the loop ran to its end, so an interrupted preview draws nothing. The
  // document must not be null here.
  ShowPacket(*doc);
  return result;
}

void KQxFeaturePreviewRequest::ShowPacket(ZPxSceneDoc& doc) {
  // Without a part node the packet is still filled, but there is nowhere to hang the bodies.
  if (!m_partNode) return;
  ZObRefVect<WNxBody> bodies = m_packet->GetBlankBodies();
  if (const auto surface = m_packet->GetOutputSurfaceBody()) bodies.push_back(surface);
  // Every previewed shape is made by this computation, so the nodes of these bodies are drawn anew whole, and the
  // part's other body nodes not at all.
  for (const auto& body : bodies) {
    auto node = GJxSceneTagMap::Get().GetScene<VYxBodyNode>(body);
    // A body that already has a scene node keeps it; only a new node is added to the part node, so
    // none is added twice.
    if (!node) {
      node = ZObNew<VYxBodyNode>(doc.GetGraphicsSegment(), m_partNode, body, true);
      m_partNode->AddChild(node);
    }
    node->Invalidate(true, GJxSceneNode::kGeometryChanged);
  }
}

KQxFeaturePrePreviewRequest::KQxFeaturePrePreviewRequest()
    : ZPxChangeRequest(kUpdateComponentIdentity, kPreviewClassification) {}

KQxFeaturePrePreviewRequest::KQxFeaturePrePreviewRequest(const ZObRef<WNxFeature>& feature,
                                                         const ZObRef<VYxPartNode>& partNode,
                                                         WNxFeaturePreviewPacket* packet)
    : ZPxChangeRequest(kUpdateComponentIdentity, kPreviewClassification),
      m_fragment(feature ? feature->GetFragment() : nullptr),
      m_partNode(partNode),
      m_packet(packet) {
  // A feature from the caller goes into the list of nodes but not into the owned ones, so the
  // destructor leaves it alone.
  AddFeature(feature);
}

KQxFeaturePrePreviewRequest::KQxFeaturePrePreviewRequest(const ZObRef<WNxFeatureTemplate>& kind,
                                                         const ZObRef<WNxFragment>& fragment,
                                                         WNxFeaturePreviewPacket* packet)
    : ZPxChangeRequest(kUpdateComponentIdentity, kPreviewClassification),
      m_fragment(fragment),
      m_partNode(PartNodeOf(fragment)),
      m_packet(packet) {
  // This uses the fragment set above; if that is null no feature is made and the list stays empty.
  AddFeature(kind);
}

KQxFeaturePrePreviewRequest::~KQxFeaturePrePreviewRequest() {
  // Only what the request made is its own; a node of the caller's stays, whenever it was added.
  for (const auto& node : m_owned) {
    // An owned node may have gone before the request does, and one that is no longer loaded is
    // passed over.
    if (node.IsLoaded()) ZOb::Delete(node);
  }
}

void KQxFeaturePrePreviewRequest::AddFeature(const ZObRef<WNxFeature>& feature) {
  // A feature already listed is not added again, as it would otherwise be computed twice.
  if (feature && std::ranges::find(m_nodes, feature) == m_nodes.end()) m_nodes.push_back(feature);
}

ZObRef<WNxFeature> KQxFeaturePrePreviewRequest::AddFeature(const ZObRef<WNxFeatureTemplate>& kind) {
  if (!kind || !m_fragment) return nullptr;
  // Each call makes a separate feature, even for the same kind, so no search for duplicates is
  // needed.
  const auto feature = m_fragment->New<WNxFeature>(kind->GetGuid());
  feature->SetBirthday(kTemporaryBirthday);
  m_nodes.push_back(feature);
  // The node list says what to compute and this one what to delete; a temporary feature must be in
  // both.
  m_owned.push_back(feature);
  // The new feature's own browser entry, whichever node came first.
  WNxBrowserInfoAttribute::Of(*feature);
  return feature;
}

void KQxFeaturePrePreviewRequest::AddComputeNode(const ZObRef<WNxNode>& constraint) {
  // Nodes of other kinds are ignored without a report to the caller.
  if (!constraint.IsKindOf<WNxDirectedConstraint>()) return;
  if (std::ranges::find(m_nodes, constraint) == m_nodes.end()) m_nodes.push_back(constraint);
  WNxBrowserInfoAttribute::Of(*constraint);
}

ZObRef<WNxFeature> KQxFeaturePrePreviewRequest::GetFeature() const { return FirstFeatureOf(m_nodes); }

// Nothing is computed here, and without a part node the request simply succeeds. Body nodes that
// are already active are left as they are.
HBxResult KQxFeaturePrePreviewRequest::_Execute(ZPxSceneDoc*) {
  if (!m_partNode) return {};
  for (const auto& body : m_partNode->GetChildrenOfKind<VYxBodyNode>()) {
    if (!body->IsActive()) body->Activate();
  }
  return {};
}
