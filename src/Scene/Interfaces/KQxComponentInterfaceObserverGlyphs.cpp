/*
 * Applies a component's interface changes to the glyphs in the scene. OnInterfaceChange picks the
 * action by event type, and each action finds its glyph from the interface definition, so no table
 * of glyphs is kept. A glyph hangs either directly on the component's node or inside a composite
 * glyph, and adding, removing and regrouping must keep it in one of these places. An empty source
 * or destination id stands for the component's node.
 */
#include "host/Kernel/Assemblies/OZxQueryCompInterface.h"
#include "host/Kernel/Assemblies/WNxInterfaceEvents.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Scene/GJxAttribute.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"
#include "src/Scene/Interfaces/KQxComponentInterfaceObserver.h"

namespace {

/// The priority of the attribute that hides the glyph of a hidden or suppressed interface.
constexpr GJxAttributePriority kHiddenPriority = 9;

}  // namespace

bool KQxComponentInterfaceObserver::OnInterfaceChange(const ZObEvent& event) {
  const auto* const change = dynamic_cast<const WNxCompInterfaceEvent*>(&event);
  if (!change) return false;
  switch (change->GetEventType()) {
    case WNxCompInterfaceEvent::kAdded:
      AddGlyph(*change);
      break;
    case WNxCompInterfaceEvent::kRemoved:
      RemoveGlyph(*change);
      break;
    case WNxCompInterfaceEvent::kMoved:
      // The event's point is used as it comes, without asking the query service as AddGlyph does.
      if (const auto glyph = KQxCompInterfaceNode::Of(change->GetInterface())) glyph->SetLocation(change->GetPoint());
      break;
    case WNxCompInterfaceEvent::kHidden:
    case WNxCompInterfaceEvent::kSuppressed:
      SetGlyphHidden(*change, true);
      break;
    case WNxCompInterfaceEvent::kShown:
    case WNxCompInterfaceEvent::kUnsuppressed:
      SetGlyphHidden(*change, false);
      break;
    case WNxCompInterfaceEvent::kRegrouped:
      if (const auto* const moved = dynamic_cast<const WNxCompInterfaceMovedEvent*>(change)) RegroupGlyph(*moved);
      break;
  }
  return false;
}

void KQxComponentInterfaceObserver::AddGlyph(const WNxCompInterfaceEvent& event) const {
  const OZxQueryCompInterface* const query = QueryService();
  const ZObRef<GJxGroupNode> owner = ComponentNode();
  const auto& definition = event.GetInterface();
  // A glyph that the scene has already stays the only one.
  if (!query || !owner || !definition || KQxCompInterfaceNode::Of(definition)) return;
  OgmPoint3d position = event.GetPoint();
  // The position starts as the event's point, so it has a value before the service is asked for a
  // better one.
  query->GetPosition(event.GetInterfaceId(), position);
  ZObSegment& segment = owner->Segment();
  ZObRef<KQxCompInterfaceNode> glyph;
  // The connection type picks the class; a composite glyph is built without being told the type.
  if (event.GetConnectionType() == KQxCompositeCompInterfaceNode::kConstraintType) {
    glyph = ZObNew<KQxCompositeCompInterfaceNode>(segment, definition, position);
  } else {
    glyph = ZObNew<KQxCompInterfaceNode>(segment, definition, position, event.GetConnectionType());
  }
  owner->AddChild(glyph);
}

void KQxComponentInterfaceObserver::RemoveGlyph(const WNxCompInterfaceEvent& event) const {
  const ZObRef<GJxGroupNode> owner = ComponentNode();
  const auto glyph = KQxCompInterfaceNode::Of(event.GetInterface());
  if (!owner || !glyph) return;
  // The members of a composite interface stand by themselves again.
  if (const auto composite = ZObRef<KQxCompositeCompInterfaceNode>::DynamicCast(glyph);
      composite && event.GetConnectionType() == KQxCompositeCompInterfaceNode::kConstraintType) {
    // Walks a copy of the member list, so that giving the members a new parent cannot disturb the
    // loop.
    for (const auto& member : ZObRefVect<KQxCompInterfaceNode>(composite->GetMembers())) owner->AddChild(member);
    composite->RemoveAllMembers();
  }
  // The glyph is detached from its holder before it is destroyed. If the id names a composite that
  // has no glyph, there is nothing to detach from.
  if (event.GetSourceInterfaceId().IsEmpty()) {
    owner->RemoveChild(glyph);
  } else if (const auto holder = CompositeGlyph(event.GetSourceInterfaceId())) {
    holder->RemoveMember(glyph);
  }
  glyph->Destroy(false);
  UpdateAllViews();
}

void KQxComponentInterfaceObserver::SetGlyphHidden(const WNxCompInterfaceEvent& event, bool hidden) const {
  const auto glyph = KQxCompInterfaceNode::Of(event.GetInterface());
  if (!glyph) return;
  SmartPtr<GJxAttributeStack> stack = glyph->GetAttributeStack();
  if (!stack) stack = ZObNew<GJxAttributeStack>(glyph->Segment());
  // Clearing first keeps at most one such attribute on the glyph: hiding it twice still leaves
  // one, and showing it is just this step without the push.
  stack->RemoveAll<KQxInterfaceVisibilityAttr>();
  if (hidden) stack->Push(ZObNew<KQxInterfaceVisibilityAttr>(glyph->Segment(), false, kHiddenPriority));
  // A stack created above does not belong to the glyph until it is set here.
  glyph->SetAttributeStack(stack);
}

void KQxComponentInterfaceObserver::RegroupGlyph(const WNxCompInterfaceMovedEvent& event) const {
  const ZObRef<GJxGroupNode> owner = ComponentNode();
  const auto glyph = KQxCompInterfaceNode::Of(event.GetInterface());
  if (!QueryService() || !owner || !glyph) return;
  const WNxInterfaceId& source = event.GetSourceInterfaceId();
  const WNxInterfaceId& destination = event.GetDestinationInterfaceId();
  // Null means either an empty id or a composite without a glyph; the test below tells the two
  // apart.
  const auto from = CompositeGlyph(source);
  const auto to = CompositeGlyph(destination);
  // Without both places the glyph stays where it is, rather than be left out of the scene.
  if ((!source.IsEmpty() && !from) || (!destination.IsEmpty() && !to)) return;
  // For an empty source and destination C, the glyph leaves the component's node and joins C; with
  // the two swapped, it leaves C and returns to the node.
  if (from) {
    from->RemoveMember(glyph);
  } else {
    owner->RemoveChild(glyph);
  }
  if (to) {
    to->AddMember(glyph);
  } else {
    owner->AddChild(glyph);
  }
}
