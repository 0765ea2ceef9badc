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

/// The states that its collector gathers, of whatever kind: faces, bodies, planes.
class WNxStateSet : public WNxState {
  ZOB_CLASS(WNxStateSet, WNxState);

 public:
  explicit WNxStateSet(ZObRef<WNxFragment> fragment = nullptr) : WNxState(fragment) {}

  /// Null while nothing gathers into the set.
  ZObRef<WNxStateCollector> GetCollector() const;
};

/// The faces of the `WNxMatchedFace` states that its collector gathers.
class WNxFaceSet : public WNxStateSet {
  ZOB_CLASS(WNxFaceSet, WNxStateSet);

 public:
  explicit WNxFaceSet(ZObRef<WNxFragment> fragment = nullptr) : WNxStateSet(fragment) {}

  /// A face that has been split gives all its pieces.
  std::vector<OQxFACE> GetFaces() const;
};
