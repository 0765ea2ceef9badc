#pragma once

#include "host/Database/ZObField.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Utility/InlineVector.h"

class NZxPath;
class WNxAssembly;
class WNxComponent;
class WNxComponentInstance;
class WNxOccurrencePath;

/// What a path of identifiers leads to.
enum class EPJDxTargetStatus {
  kNone = 0,  ///< There was no component to start from.
  kSelf = 1,  ///< The path is empty.
  kLoaded = 2,
  kUnresolved = 3,
  kDeleted = 4,
  kSuppressed = 5,
};

/// The way down to an occurrence, by the identifiers of its instances, outermost first. It holds nothing alive.
class PJDxPassiveOccPath : public HBxSmallVecFixed {
 public:
  using HBxSmallVecFixed::HBxSmallVecFixed;

  bool HasAsStart(const PJDxPassiveOccPath& start) const;
  void PushFront(const PJDxPassiveOccPath& outer);
  /// The identifiers as one text, for use as a key.
  std::u16string MakePassiveKey() const;

  EPJDxTargetStatus TargetStatus(ZObRef<WNxComponent> root) const;
  /// Empty unless every instance is found.
  WNxOccurrencePath ActiveOccPath(ZObRef<WNxComponent> root) const;
};

using WNxPassiveOccPath = PJDxPassiveOccPath;

/// The instances from an assembly down to an occurrence, outermost first. The empty path is the assembly itself.
class WNxOccurrencePath : public ZObRefVect<WNxComponentInstance> {
 public:
  using vector::vector;
  /// Empty when the path has no instances, or one of them is gone.
  explicit WNxOccurrencePath(const NZxPath& path);

  /// The assembly that the path starts in, and the component it ends at. Null for an empty path.
  ZObRef<WNxAssembly> GetOwner() const;
  ZObRef<WNxComponent> GetComponent() const;
  /// From the space of that component to that of the assembly.
  OgmMatrix3d EffectiveTransform() const;
  /// Whether any of its instances is.
  bool IsSuppressed() const;

  void Append(const WNxOccurrencePath& inner) { insert(end(), inner.begin(), inner.end()); }
  /// Drops the instances above `root`; all of them when the path does not pass through it.
  void MakeRootRelativeTo(ZObRef<WNxComponent> root);
  PJDxPassiveOccPath MakePassiveOccPath() const;
  /// Leaves `path` as it is when this one is empty.
  void ConvertTo(NZxPath& path) const;
};

using PJDxActiveOccPath = WNxOccurrencePath;

/// An occurrence as a value that can be stored: an assembly, and a passive path in it. The null one tests false.
class WNxOccurrence {
 public:
  WNxOccurrence() = default;
  explicit WNxOccurrence(const WNxOccurrencePath& path);

  explicit operator bool() const { return !m_path.empty(); }
  bool operator==(const WNxOccurrence&) const = default;

  ZObRef<WNxAssembly> GetOwner() const;
  const PJDxPassiveOccPath& GetPassivePath() const { return m_path; }
  EPJDxTargetStatus TargetStatus() const;
  bool IsDependencyUnresolved() const { return TargetStatus() == EPJDxTargetStatus::kUnresolved; }
  bool IsSuppressed() const { return TargetStatus() == EPJDxTargetStatus::kSuppressed; }

  /// Empty, null and the identity once the occurrence is gone.
  WNxOccurrencePath GetPath() const;
  ZObRef<WNxComponent> GetComponent() const { return GetPath().GetComponent(); }
  OgmMatrix3d GetNetTransform() const { return GetPath().EffectiveTransform(); }

 private:
  ZObRefBase m_assembly;
  PJDxPassiveOccPath m_path;
  ZOB_FIELDS(m_assembly, m_path);
};

using WNxOccurrencePtr = WNxOccurrence;

namespace WNxOccurrenceUtil {

/// The last instance of a passive path; null when it is empty or leads nowhere.
ZObRef<WNxComponentInstance> GetInstance(const PJDxPassiveOccPath& path, ZObRef<WNxComponent> root);
/// Each occurrence of a part below `root`, depth first, leaving out the suppressed and the unresolved.
std::vector<WNxOccurrencePath> GetPartOccurrences(ZObRef<WNxComponent> root);

}  // namespace WNxOccurrenceUtil
