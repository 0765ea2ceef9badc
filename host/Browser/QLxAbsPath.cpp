/*
 * Implements paths as plain values: Child and Parent change a copy and leave the original as it
 * was.
 */
#include "host/Browser/QLxAbsPath.h"

#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObStream.h"

namespace {

const CRuntimeClass& browserObjectClass = CRuntimeClass::Of<QLxNZxObject>();

}  // namespace

bool QLxAbsPath::IsValid() const {
  return m_arrangement && !IsEmpty() && std::ranges::all_of(m_entries, &ZObRefBase::IsLoaded);
}

void QLxAbsPath::Pop() {
  if (!IsEmpty()) m_entries.pop_back();
}

QLxAbsPath QLxAbsPath::Child(const ZObRef<QLxEntry>& entry) const {
  QLxAbsPath child = *this;
  child.Push(entry);
  return child;
}

// The parent of a path that holds only the root is empty but keeps its arrangement, so it is not
// valid, yet it still compares by arrangement.
QLxAbsPath QLxAbsPath::Parent() const {
  QLxAbsPath parent = *this;
  parent.Pop();
  return parent;
}

void ZObExchange(ZObStream& stream, QLxAbsPath& path) { stream.Values(path.m_arrangement, path.m_entries); }

void QLxNZxObject::Exchange(ZObStream& stream) {
  NZxObject::Exchange(stream);
  stream.Exchange(m_path);
}
