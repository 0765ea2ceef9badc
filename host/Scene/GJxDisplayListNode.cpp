#include "host/Scene/GJxDisplayListNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/GJxSceneContext.h"

ZOB_DEFINE(GJxDisplayListNode);

// Not on deletion, since undo may bring the node back. The list is in no history, and is cut off if the file closes.
GJxDisplayListNode::~GJxDisplayListNode() { ZOb::Delete(m_list); }

GJxDisplayList& GJxDisplayListNode::ListToBuild() const {
  if (!m_list) {
    m_list = MakeDisplayList(GJxDisplayList::SegmentFor(this));
    m_list->SetOwner(this);
  }
  m_listIsValid = true;
  return *m_list;
}

ZObRef<GJxDisplayList> GJxDisplayListNode::GetDisplayList() const {
  if (!m_listIsValid || !m_list) const_cast<GJxDisplayListNode*>(this)->BuildDisplayList(ListToBuild());
  return m_list;
}

void GJxDisplayListNode::ClearDisplayList() {
  if (m_list) m_list->RemoveAll();
}

void GJxDisplayListNode::Render(GJxRenderContext& context) { GetDisplayList()->Draw(context.Graphics()); }
