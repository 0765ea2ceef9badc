#pragma once

#include <cstdint>
#include <map>

#include "host/Modeler/OQxENTITY.h"
#include "host/Utility/HBxScope.h"

/// A set of bodies. A new body joins the active partition, and leaves when its last handle goes.
class OQxPartition {
 public:
  OQxPartition() = default;
  OQxPartition(const OQxPartition&) = delete;
  virtual ~OQxPartition();

  /// The one that is never cleared, unless an `OQxSetActivePartition` says otherwise.
  static OQxPartition& Active() { return *ActiveSlot(); }

  size_t BodyCount() const { return m_bodies.size(); }
  /// Moves the entity's body here.
  void Adopt(const OQxENTITY& entity);

 protected:
  /// By serial number, so in the order of their making.
  std::map<uint64_t, OQxBodyData*> m_bodies;

 private:
  static OQxPartition*& ActiveSlot();

  friend struct OQxBodyData;
  friend class OQxSetActivePartition;
};

/// A partition for passing work. Rolling it back deletes bodies: their handles then test false.
class OQxScratchPartitionBase : public OQxPartition {
 public:
  enum class Mark : uint64_t {};

  Mark MarkState() const;
  /// Deletes the bodies that were made after the mark and are still here.
  void AbortTo(Mark mark);
  void Clear() { AbortTo(Mark{}); }
};

class OQxScratchPartition : public OQxScratchPartitionBase {
 public:
  static OQxScratchPartition& GetScratchPartition();
};

/// For bodies that a scene shows until it clears the partition itself.
class OQxScratchPartitionManualClear : public OQxScratchPartitionBase {
 public:
  static OQxScratchPartitionManualClear& GetScratchPartitionManualClear();
};

/// For bodies that must last as long as their handles, such as those of documents.
class OQxScratchPartitionNoClear : public OQxPartition {
 public:
  static OQxScratchPartitionNoClear& GetScratchPartitionNoClear();
};

/// Makes a partition the active one until the end of the scope.
class [[nodiscard]] OQxSetActivePartition {
 public:
  explicit OQxSetActivePartition(OQxPartition& partition) : m_scope(OQxPartition::ActiveSlot(), &partition) {}

 private:
  HBxScopedValue<OQxPartition*> m_scope;
};

namespace oqx {

/// Null for a null entity.
OQxPartition* PartitionOf(const OQxENTITY& entity);

}  // namespace oqx
