/*
 * Supplies what modifiers have in common, the group that passes each call on to its children, and
 * the iterator that walks a view's modifiers. A view calls Initialize on a group before Activate,
 * so all children are initialized before the first is activated. Taking back runs through the
 * children in reverse.
 */
#include "host/Framework/DesignViews/ZPxDesignViewModifier.h"

#include <ranges>

#include "host/Database/ZObDefine.h"
#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"

ZOB_DEFINE(ZPxDesignViewModifier);
ZOB_DEFINE(ZPxDesignViewGroupModifier);

namespace {

int SignOf(std::strong_ordering order) { return (order > 0) - (order < 0); }

}  // namespace

// Type decides first: 0x80 against 0x200 gives -1 whatever the kinds. The target is not looked at,
// so a class whose objects differ by target has to break the tie itself.
int ZPxDesignViewModifier::Compare(const ZPxDesignViewModifier& other) const {
  return SignOf(std::pair(Type(), m_kinds) <=> std::pair(other.Type(), other.m_kinds));
}

bool ZPxDesignViewModifier::IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>&, bool*) {
  return ZPxSceneDoc::Of(this) == &doc;
}

// Passing the call on to the children here spares the group an override; without children nothing
// is pushed.
void ZPxDesignViewModifier::CacheDVAttributes(ZPxSceneDoc& doc, GJxAttributeStack& stack) {
  for (const auto& child : GetChildModifiers()) child->CacheDVAttributes(doc, stack);
}

ZPxDesignViewGroupModifier::ZPxDesignViewGroupModifier(const ZObRefVect<ZPxDesignViewModifier>& children)
    : m_children({children.begin(), children.end()}) {
  // Type stays kUntyped for a group, so in Compare this bit sets it apart from an untyped modifier
  // without it.
  SetDynCast(kGroup);
}

ZObRefVect<ZPxDesignViewModifier> ZPxDesignViewGroupModifier::GetChildModifiers() const {
  ZObRefVect<ZPxDesignViewModifier> children(m_children.begin(), m_children.end());
  std::erase_if(children, std::logical_not());
  return children;
}

HBxResult ZPxDesignViewGroupModifier::Initialize(const ZObRef<ZPxDesignView>& view) {
  for (const auto& child : GetChildModifiers()) HBX_TRY(child->Initialize(view));
  return {};
}

HBxResult ZPxDesignViewGroupModifier::Activate(ZPxSceneDoc& doc) {
  for (const auto& child : GetChildModifiers()) HBX_TRY(child->Activate(doc));
  return {};
}

HBxResult ZPxDesignViewGroupModifier::Passivate(ZPxSceneDoc& doc) {
  const auto children = GetChildModifiers();
  for (const auto& child : children | std::views::reverse) HBX_TRY(child->Passivate(doc));
  return {};
}

// Groups alike in type and kinds are ordered by object id, so a group equals only itself.
int ZPxDesignViewGroupModifier::Compare(const ZPxDesignViewModifier& other) const {
  const int order = ZPxDesignViewModifier::Compare(other);
  return order != 0 ? order : SignOf(ObjectId() <=> other.ObjectId());
}

ZPxDesignViewModifierIterator::ZPxDesignViewModifierIterator(const ZObRef<ZPxDesignView>& view,
                                                             const ZPxDesignViewModifierFilter* filter)
    : m_filter(filter) {
  // A null view leaves the list empty, and the first GetNext answers null.
  if (view) m_modifiers = view->GetModifiers();
}

ZObRef<ZPxDesignViewModifier> ZPxDesignViewModifierIterator::GetNext() {
  while (m_next < m_modifiers.size()) {
    const auto modifier = m_modifiers[m_next++];
    // Tested again because a modifier may have been deleted since the list was copied.
    if (modifier && (!m_filter || m_filter->Qualify(modifier))) return modifier;
  }
  return {};
}
