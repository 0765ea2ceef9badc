/*
 * Translates between two forms of the way from a root component down to a nested instance: a list
 * of instance ids, and a list of the instances themselves. `Follow` turns ids into instances one
 * level at a time, and the status and path lookups build on how far it gets. `WNxOccurrence`
 * stores the root assembly and the ids and follows them again at each request, so its answers
 * track later changes to the assembly.
 */
#include "host/Kernel/Assemblies/WNxOccurrence.h"

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"

namespace {

/// As many of the instances as can be found.
WNxOccurrencePath Follow(const PJDxPassiveOccPath& ids, ZObRef<WNxComponent> component) {
  WNxOccurrencePath path;
  for (const uint32_t id : ids) {
    const auto assembly = ZObRef<WNxAssembly>::DynamicCast(component);
    const auto instance = assembly ? assembly->FindInstance(id) : nullptr;
    // Reached when the id is missing or the component so far is no assembly. Ids 3, 7 with 7
    // missing give a path of one instance, and the shorter length tells callers of it.
    if (!instance) break;
    path.push_back(instance);
    component = instance->GetComponent();
  }
  return path;
}

// Walks depth first with one shared `path`, copied into `parts` at each part. Every push is
// matched by a pop, so siblings start from the same prefix. A skipped instance takes everything
// below it along.
void CollectParts(const WNxAssembly& assembly, WNxOccurrencePath& path, std::vector<WNxOccurrencePath>& parts) {
  for (const auto& instance : assembly.GetInstances()) {
    if (instance->IsSuppressed() || instance->IsComponentDefUnresolved()) continue;
    path.push_back(instance);
    if (const auto inner = ZObRef<WNxAssembly>::DynamicCast(instance->GetComponent())) {
      CollectParts(*inner, path, parts);
    } else {
      parts.push_back(path);
    }
    path.pop_back();
  }
}

}  // namespace

bool PJDxPassiveOccPath::HasAsStart(const PJDxPassiveOccPath& start) const {
  // The size test comes first to keep `std::equal` from reading past the end. An empty start fits
  // any path.
  return start.size() <= size() && std::equal(start.begin(), start.end(), begin());
}

void PJDxPassiveOccPath::PushFront(const PJDxPassiveOccPath& outer) {
  // Built in a separate copy, so `outer` may be this path itself. Outer 1, 2 before 3 gives 1, 2,
  // 3.
  PJDxPassiveOccPath whole = outer;
  std::ranges::copy(*this, std::back_inserter(whole));
  *this = std::move(whole);
}

std::u16string PJDxPassiveOccPath::MakePassiveKey() const {
  std::u16string key;
  // The separator keeps paths apart: 3, 12 gives "/3/12" and 31, 2 gives "/31/2".
  for (const uint32_t id : *this) key += HBxFormat(u"/{}", id);
  return key;
}

EPJDxTargetStatus PJDxPassiveOccPath::TargetStatus(ZObRef<WNxComponent> root) const {
  if (!root) return EPJDxTargetStatus::kNone;
  if (empty()) return EPJDxTargetStatus::kSelf;
  const WNxOccurrencePath path = Follow(*this, root);
  // The order of the tests matters: suppression anywhere on the part that was found wins over a
  // missing component, and both win over `kDeleted`.
  if (path.IsSuppressed()) return EPJDxTargetStatus::kSuppressed;
  if (!path.empty() && !path.GetComponent()) return EPJDxTargetStatus::kUnresolved;
  return path.size() == size() ? EPJDxTargetStatus::kLoaded : EPJDxTargetStatus::kDeleted;
}

WNxOccurrencePath PJDxPassiveOccPath::ActiveOccPath(ZObRef<WNxComponent> root) const {
  WNxOccurrencePath path = Follow(*this, root);
  // All or nothing: a path found only in part would name an outer instance instead of the target.
  if (path.size() != size()) path.clear();
  return path;
}

WNxOccurrencePath::WNxOccurrencePath(const NZxPath& path)
    : WNxOccurrencePath(PJDxPassiveOccPath(path.InstanceIds().begin(), path.InstanceIds().end())
                            .ActiveOccPath(WNxComponent::Of(path.Start()))) {}

ZObRef<WNxAssembly> WNxOccurrencePath::GetOwner() const {
  return empty() || !front() ? nullptr : front()->GetAssembly();
}

ZObRef<WNxComponent> WNxOccurrencePath::GetComponent() const {
  return empty() || !back() ? nullptr : back()->GetComponent();
}

OgmMatrix3d WNxOccurrencePath::EffectiveTransform() const {
  OgmMatrix3d transform;
  // Goes from the outermost instance inward; matrix products depend on their order.
  for (const auto& instance : *this) transform *= instance->GetPosition();
  return transform;
}

bool WNxOccurrencePath::IsSuppressed() const {
  return std::ranges::any_of(*this, [](const auto& instance) { return instance->IsSuppressed(); });
}

void WNxOccurrencePath::MakeRootRelativeTo(ZObRef<WNxComponent> root) {
  // If `root` owns none of the instances, the search ends at `end()` and the path becomes empty.
  erase(begin(), std::ranges::find_if(*this, [&](const auto& instance) { return instance->GetOwner() == root; }));
}

PJDxPassiveOccPath WNxOccurrencePath::MakePassiveOccPath() const {
  PJDxPassiveOccPath ids;
  for (const auto& instance : *this) ids.push_back(instance->GetId());
  return ids;
}

void WNxOccurrencePath::ConvertTo(NZxPath& path) const {
  // An empty path leaves the argument as it was.
  if (empty()) return;
  const PJDxPassiveOccPath ids = MakePassiveOccPath();
  path = NZxPath(ZOb::DatabaseOf(GetComponent()));
  path.SetInstances(ZOb::DatabaseOf(front()), {ids.begin(), ids.end()});
}

WNxOccurrence::WNxOccurrence(const WNxOccurrencePath& path)
    : m_assembly(path.GetOwner()), m_path(path.MakePassiveOccPath()) {}

ZObRef<WNxAssembly> WNxOccurrence::GetOwner() const { return ZObRef<WNxAssembly>::DynamicCast(m_assembly); }

// Once `GetOwner` gives null, the status is `kNone` and `GetPath` is empty.
EPJDxTargetStatus WNxOccurrence::TargetStatus() const { return m_path.TargetStatus(GetOwner()); }

WNxOccurrencePath WNxOccurrence::GetPath() const { return m_path.ActiveOccPath(GetOwner()); }

ZObRef<WNxComponentInstance> WNxOccurrenceUtil::GetInstance(const PJDxPassiveOccPath& path, ZObRef<WNxComponent> root) {
  const WNxOccurrencePath active = path.ActiveOccPath(root);
  return active.empty() ? nullptr : active.back();
}

std::vector<WNxOccurrencePath> WNxOccurrenceUtil::GetPartOccurrences(ZObRef<WNxComponent> root) {
  std::vector<WNxOccurrencePath> parts;
  WNxOccurrencePath path;
  // A root that is itself a part gives an empty list.
  if (const auto assembly = ZObRef<WNxAssembly>::DynamicCast(root)) CollectParts(*assembly, path, parts);
  return parts;
}
