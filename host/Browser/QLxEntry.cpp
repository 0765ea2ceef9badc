/*
 * Links browser entries into a graph in which an entry may have several parents, and ties each to
 * the subject it shows. A link is held at both ends, in the parent's m_children and the child's
 * m_parents, and AddChild and RemoveChild change the two together. An entry can also show the
 * children of a lender without being linked to them. Changing the subject updates the manager's
 * index and the observer, and the deletion of an observed subject removes the entry while its
 * children move up.
 */
#include "host/Browser/QLxEntry.h"

#include "host/Browser/KQxBrowserHelper.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObDefine.h"

ZOB_DEFINE(QLxEntry);

void ZObExchange(ZObStream& stream, QLxEntry::List& list) {
  if (stream.IsReading()) {
    list = stream.Read<QLxEntries>();
  } else {
    // Entries that cannot be saved are dropped from a copy, so that saving leaves the list in
    // memory whole.
    QLxEntries stored = list;
    std::erase_if(stored, std::not_fn(ZOb::CanPersist));
    stream.Write(stored);
  }
}

QLxEntries QLxEntry::Children(const QLxContext& context) {
  QLxEntries children = m_children;
  if (const ZObRef<QLxEntry> lender = Lender()) {
    // Listing is what makes the borrower known to its lender, and Parents relies on that to report
    // it.
    lender->m_borrowers.insert(this);
    std::ranges::copy(lender->Children(context), std::back_inserter(children));
  }
  std::erase_if(children, std::logical_not());
  return children;
}

QLxEntries QLxEntry::Parents() const {
  QLxEntries parents = m_parents;
  for (const auto& parent : m_parents) {
    for (const auto& borrower : parent->m_borrowers) {
      // A borrower may have changed its lender since it was noted, so it counts only while it
      // still borrows from this parent.
      if (borrower && borrower->Lender() == parent) parents.push_back(borrower);
    }
  }
  return parents;
}

bool QLxEntry::AlreadyChild(const ZObRef<QLxEntry>& child) const {
  return child && child->m_parents.Contains(ZObRef<QLxEntry>(this));
}

// Climbs to the roots and builds the paths on the way back. An entry with two parents that have
// one path each gets two paths; one that no root leads to gets none. Borrowers are not followed.
QLxAbsPaths QLxEntry::BuildPaths() const {
  QLxAbsPaths paths;
  if (const auto manager = QLxDocManager::Of(ZOb::DatabaseOf(this))) {
    for (const auto& arrangement : manager->Arrangements()) {
      if (arrangement->RootEntry().Get() == this) paths.push_back(arrangement->RootPath());
    }
  }
  for (const auto& parent : m_parents) {
    for (const QLxAbsPath& path : parent->BuildPaths()) paths.push_back(path.Child(this));
  }
  return paths;
}

// Searches upwards from `parent`, and is true when `child` is that entry or lies anywhere above
// it. AddChild uses this to refuse loops, which would make BuildPaths climb without end.
bool QLxEntry::IsSameParentChildEntry(const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& child) {
  const auto isAtOrBelowChild = [&](const auto& above) { return IsSameParentChildEntry(above, child); };
  return parent && (parent == child || std::ranges::any_of(parent->m_parents, isAtOrBelowChild));
}

// With no sibling to go by, kBefore means before the end of the list and kAfter means at its
// front.
size_t QLxEntry::_AddChildWithoutSibling(QLxPlacement placement) const {
  return placement == QLxPlacement::kBefore ? m_children.size() : 0;
}

bool QLxEntry::AddChild(ZObRef<QLxEntry> child, ZObRef<QLxEntry> sibling, QLxPlacement placement) {
  if (!child || AlreadyChild(child) || IsSameParentChildEntry(this, child)) return false;

  size_t place = 0;
  if (AlreadyChild(sibling)) {
    // From the back, where a growing model adds its entries.
    const QLxEntries& children = m_children;
    // For the children A B C and the sibling B, the search from the back stops one step in, so
    // this is 3 - 1 = 2, the place right behind B. kBefore then gives 1.
    const size_t behindSibling = children.rend() - std::find(children.rbegin(), children.rend(), sibling);
    place = placement == QLxPlacement::kBefore ? behindSibling - 1 : behindSibling;
  } else {
    place = _AddChildWithoutSibling(placement);
  }
  m_children.Insert(place, child);
  child->m_parents.push_back(this);
  SetModified();
  return true;
}

bool QLxEntry::MoveChild(ZObRef<QLxEntry> child, ZObRef<QLxEntry> sibling, QLxPlacement placement) {
  // An entry moved beside itself stays put; removing it first would lose the place to return to.
  // Otherwise it has to be removed first, because AddChild refuses an entry that is already a
  // child.
  if (child == sibling) return AlreadyChild(child);
  return RemoveChild(child) && AddChild(child, sibling, placement);
}

bool QLxEntry::RemoveChild(ZObRef<QLxEntry> child) {
  if (!AlreadyChild(child)) return false;
  m_children.Remove(child);
  child->m_parents.Remove(ZObRef<QLxEntry>(this));
  SetModified();
  return true;
}

void QLxEntry::DissolveIntoParents() {
  // A copy is needed because RemoveChild edits m_children. The children then go to every parent,
  // with this entry marking the place, so it is taken out of each parent only after they are in.
  // Without parents they are left unattached.
  const QLxEntries children = m_children;
  for (const auto& child : children) RemoveChild(child);
  for (const auto& parent : QLxEntries(m_parents)) {
    for (const auto& child : children) parent->AddChild(child, this);
    parent->RemoveChild(this);
  }
}

void QLxEntry::SetSubject(const ZObRefBase& subject) {
  const auto manager = QLxDocManager::Of(ZOb::DatabaseOf(this));
  // Withdrawing and ending the observation both look up the old subject, so they come before the
  // assignment; entering and observing need the new one. A subject that is not a ZObIDed becomes
  // null and is not indexed.
  if (manager) manager->Withdraw(*this);
  if (m_observing) EraseObserverOf(Subject(), *this);

  m_subject = ZObRef<ZObIDed>::DynamicCast(subject);
  if (manager) manager->Enter(*this);
  if (m_observing) StartObservingSubject();
}

void QLxEntry::StartObservingSubject() {
  m_observing = true;
  NotifyOnEventTo(Subject(), GetEventSet(), *this);
}

void QLxEntry::StopObservingSubject() {
  m_observing = false;
  EraseObserverOf(Subject(), *this);
}

bool QLxEntry::OnEvent(const ZObEvent& event) {
  SetModified();
  if (event.Event() == ZObEvent::kDeleted && event.SubjectRef() == m_subject) {
    // The children have to move up while the entry still has its links, since OnDelete cuts them.
    // Nothing of the entry is used after the deletion.
    DissolveIntoParents();
    ZOb::Delete(this);
  }
  return false;
}

void QLxEntry::SetDescendentsModified() {
  SetModified();
  for (const auto& child : Children()) child->SetDescendentsModified();
}

bool QLxEntry::MatchesPrefix(const QLxContext& context, std::u16string_view prefix) const {
  // A text shorter than the prefix is compared whole and does not match; an empty prefix matches
  // any text.
  return HBxString::EqualsNoCase(Text(context).substr(0, prefix.size()), prefix);
}

bool QLxEntry::ShouldDisplay(const QLxContext& context) const {
  const auto& arrangement = context.Path().Arrangement();
  // Seen from a path without an arrangement, an entry is displayed, as there are no filters to
  // hide it.
  return !arrangement || !arrangement->Filtered(GetFilter());
}

SmartPtr<HBxSelection> QLxEntry::BuildSelection(const QLxContext& context) {
  // The helper is found by the entry's class and is given the full path, which is the parent's
  // path from the context plus this entry.
  const KQxBrowserHelper* const helper = KQxBrowserHelper::GetBrowserHelper(GetMeta());
  return helper ? helper->BuildSelection(context.Path().Child(this)) : nullptr;
}

HBxResult QLxEntry::Activate(const QLxContext& context) {
  const KQxBrowserHelper* const helper = KQxBrowserHelper::GetBrowserHelper(GetMeta());
  return helper ? helper->Activate(context.Path().Child(this)) : HBxResult();
}

void QLxEntry::InvokeAction(const QLxContext& context, uint32_t action) {
  const KQxBrowserHelper* const helper = KQxBrowserHelper::GetBrowserHelper(GetMeta());
  if (helper) helper->InvokeAction(context.Path().Child(this), action);
}

void QLxEntry::PostRestore() {
  if (const auto manager = QLxDocManager::Of(ZOb::DatabaseOf(this))) manager->Enter(*this);
  if (m_observing) StartObservingSubject();
}

void QLxEntry::OnDelete() {
  // The copy is needed because RemoveChild edits m_parents. Children are unlinked, not deleted,
  // and clearing the subject takes the entry out of the manager's index.
  for (const auto& parent : QLxEntries(m_parents)) parent->RemoveChild(this);
  while (!m_children.empty() && RemoveChild(m_children.back())) continue;
  SetSubject({});
}

// A link has two ends, so only those among the copies are copied.
void QLxEntry::CloneFrom(const QLxEntry& source, ZObCloneCommander& commander) {
  for (const auto& child : source.m_children) AddChild(commander.CloneOf(child));
  // The flag is copied first, because SetSubject starts observing only when it is already set.
  m_observing = source.m_observing;
  SetSubject(commander.CloneRef(source.Subject()));
}
