/*
 * Gives the bodies of a part their scene nodes and answers questions about those nodes. A body can
 * get its node in two ways: through the scene builder registered for `WNxBody`, or through
 * `BuildOwnNodes`, which a component update event runs; both end in `AddBodyNode`. The drawing
 * calls and the solid queries start from `GetBodyNodes`, so they follow the nodes that exist at
 * the time of the call. The surrogate constructor and the roll calls go to the head of the `Extra`
 * chain, whose base versions do nothing or return null or false.
 */
#include "host/Scene/Components/VYxPartNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/GJxDataUtil.h"

ZOB_DEFINE_TRANSIENT(VYxPartNode);

namespace {

// An owner of another kind is passed over, since the cast then gives null. The node is made in the
// part node's own segment and starts with the visibility of the body.
void AddBodyNode(KQxComponentNode& owner, const ZObRef<WNxBody>& body) {
  const auto part = ZObRef<VYxPartNode>::DynamicCast(&owner);
  if (part) part->AddChild(ZObNew<VYxBodyNode>(part->Segment(), part, body, body->IsVisible()));
}

// A body without features is shown when it stands in the browser itself.
const KQxSceneBuilder bodyBuilder(WNxBody::_GetMeta(), [](KQxComponentNode& owner, const ZObRef<WNxNode>& body) {
  if (body->IsBrowserVisible()) AddBodyNode(owner, ZObRef<WNxBody>::DynamicCast(body));
});

}  // namespace

VYxPartNode::VYxPartNode(const ZObRef<WNxPart>& part) : KQxComponentNode(part, false) {}

VYxPartNode::VYxPartNode(VYxPartNode& source, const BodyDataMap& shapes, const SetOfBodyRefs& bodies)
    : KQxComponentNode(source.GetLogicalComponent(), true) {
  // The surrogate stands for the same component as `source`, and its body nodes come from this
  // hook.
  Extra::Head().CreateRollBodyNodes(*this, source, shapes, bodies);
}

ZObRef<WNxPart> VYxPartNode::GetPart() const { return ZObRef<WNxPart>::DynamicCast(GetLogicalComponent()); }

void VYxPartNode::BuildOwnNodes() {
  for (const auto& body : GetPart()->GetBodies()) {
    // The event can come many times, so this test keeps a body from getting a second node. Unlike
    // the builder above, this path takes a body whether or not it is visible in the browser.
    if (!SceneOf<VYxBodyNode>(body)) AddBodyNode(*this, body);
  }
}

bool VYxPartNode::OnEvent(const ZObEvent& event) {
  // New bodies have their nodes before the base class handles the event; its answer alone is
  // returned.
  if (WNxComponentUpdateEvent::Of(event)) BuildOwnNodes();
  return KQxComponentNode::OnEvent(event);
}

ZObRefVect<VYxBodyNode> VYxPartNode::GetSolidBodyNodes() const {
  ZObRefVect<VYxBodyNode> nodes = GetBodyNodes();
  std::erase_if(nodes, [](const auto& node) { return node->GetType() != WNxBody::Type::kSolid; });
  return nodes;
}

std::vector<OQxBODY> VYxPartNode::GetSolidModelerBodies() const {
  std::vector<OQxBODY> shapes;
  for (const auto& node : GetSolidBodyNodes()) std::ranges::copy(node->GetModelerBodies(), std::back_inserter(shapes));
  // A node can give several bodies. Those equal to a default-made one are dropped, so three of
  // which one is such leave two.
  std::erase(shapes, OQxBODY());
  return shapes;
}

void VYxPartNode::DrawFaces(GJxGraphicsContext& graphics) const {
  for (const auto& node : GetBodyNodes()) {
    if (node->IsVisible()) node->DrawFaces(graphics);
  }
}

void VYxPartNode::DrawEdges(GJxGraphicsContext& graphics) const {
  for (const auto& node : GetBodyNodes()) {
    if (node->IsVisible()) node->DrawEdges(graphics);
  }
}

ZObRef<KQxComponentNode> VYxPartNode::CreateRollNode(ZObSegment& segment, const BodyDataMap& shapes,
                                                     const SetOfBodyRefs& bodies) {
  return Extra::Head().CreateSurrogateNode(*this, segment, shapes, bodies);
}

bool VYxPartNode::ApplyRollToScene(ZObSegment& segment, const ZObRef<KQxComponentNode>& rollNode,
                                   const ZObRef<WNxNode>& rolledTo, GJxScenePath path, bool showFeatureSketches) {
  // A roll node that is not a part node reaches the hook as null.
  return Extra::Head().ApplyRollToScene(*this, segment, ZObRef<VYxPartNode>::DynamicCast(rollNode), rolledTo,
                                        std::move(path), showFeatureSketches);
}
