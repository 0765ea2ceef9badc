#pragma once

#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Modeler/OQxENTITY.h"

/// Gathers states into a set, which then depends on each of them.
class WNxStateCollector : public WNxDirectedConstraint {
  ZOB_CLASS(WNxStateCollector, WNxDirectedConstraint);

 public:
  WNxStateCollector(ZObRef<WNxFragment> fragment, ZObRef<WNxState> set) : WNxDirectedConstraint(fragment, {}, {set}) {}

  /// Refuses a state that depends on the set.
  HBxResult Add(ZObRef<WNxState> state) { return AddInput(state); }
  /// In the order of adding.
  ZObRefVect<WNxState> States() const;

 private:
  WNxStateCollector() = default;
};

/// The faces of the `WNxMatchedFace` states that its collector gathers.
class WNxFaceSet : public WNxState {
  ZOB_CLASS(WNxFaceSet, WNxState);

 public:
  explicit WNxFaceSet(ZObRef<WNxFragment> fragment = nullptr) : WNxState(fragment) {}

  ZObRef<WNxStateCollector> GetCollector() const;
  /// A face that has been split gives all its pieces.
  std::vector<OQxFACE> GetFaces() const;
};
