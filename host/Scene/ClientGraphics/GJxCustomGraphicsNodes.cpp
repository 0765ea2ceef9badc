/*
 * Implements the nodes that carry add-in graphics. The custom body node does most of the work: it
 * builds its display list from one body, keeps attribute stacks by list number and calls a hook
 * before each pick.
 */
#include "host/Scene/ClientGraphics/GJxCustomGraphicsNodes.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/DisplayLists/GJxPrimAttrCtx.h"

// Add-ins make their graphics anew for each session: none of them is saved.
ZOB_DEFINE_TRANSIENT(GJxClientGraphicsCollectionNode);
ZOB_DEFINE_TRANSIENT(GJxCustomGraphicsNode);
ZOB_DEFINE_TRANSIENT(GJxCustomGraphicsGroupDLNode);
ZOB_DEFINE_TRANSIENT(GJxCustomBodyNode);

GJxCustomGraphicsGroupDLNode::GJxCustomGraphicsGroupDLNode(std::u16string name) : m_name(std::move(name)) {
  Extra::Head().SetSelector(this);
}

GJxCustomBodyNode::GJxCustomBodyNode(const OQxBODY& body) : m_body(body) {}

GJxPrimAttrStack* GJxCustomBodyNode::GetAttributes(EAttributeList list, bool create) {
  // The lookup enters a null stack for a list that is not there yet, even when `create` is false.
  // FindAttribute therefore tests the stack as well as the entry.
  auto& stack = m_attributes[list];
  if (!stack && create) stack = MakeSmart<GJxPrimAttrStack>();
  return stack.Get();
}

const GJxPrimitiveAttr* GJxCustomBodyNode::FindAttribute(EAttributeList list, int32_t type) const {
  const auto found = m_attributes.find(list);
  return found != m_attributes.end() && found->second ? found->second->Find(static_cast<GJxPrimitiveAttr::EType>(type))
                                                      : nullptr;
}

void GJxCustomBodyNode::Select(GJxSelectionContextBase& context) {
  Extra::Head().Select(this, &context);
  GJxBodyDLNode::Select(context);
}

void GJxCustomBodyNode::BuildDisplayList(GJxDisplayList& list) {
  auto& bodies = static_cast<GJxBodyDisplayList&>(list);
  bodies.ClearAll();
  // An empty body leaves the display list cleared.
  if (m_body) bodies.AddBody(m_body);
}
