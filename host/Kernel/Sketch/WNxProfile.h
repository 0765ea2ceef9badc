#pragma once

#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Sketch/WNxLoop.h"

/// A loop of sketch curves as a wire body, in the coordinates of the model.
class WNxWire : public WNxState {
  ZOB_CLASS(WNxWire, WNxState);

 public:
  const OQxBODY& GetBody() const { return m_body; }
  void SetBody(const OQxBODY& body) { m_body = body; }
  bool IsNull() const override { return !*m_body; }

 protected:
  explicit WNxWire(ZObRef<WNxFragment> fragment = nullptr) : WNxState(fragment) {}

 private:
  ZObField<OQxBODY> m_body;
  ZOB_FIELDS(m_body);
};

class WNxWire2d : public WNxWire {
  ZOB_CLASS(WNxWire2d, WNxWire);

 public:
  explicit WNxWire2d(ZObRef<WNxFragment> fragment = nullptr) : WNxWire(fragment) {}
};

class WNxWire3d : public WNxWire {
  ZOB_CLASS(WNxWire3d, WNxWire);

 public:
  explicit WNxWire3d(ZObRef<WNxFragment> fragment = nullptr) : WNxWire(fragment) {}
};

/// The wires of a profile, one for each loop. This is the state that a feature takes as its input.
class WNxWireSet : public WNxState {
  ZOB_CLASS(WNxWireSet, WNxState);

 public:
  explicit WNxWireSet(ZObRef<WNxFragment> fragment = nullptr) : WNxState(fragment) {}

  const std::vector<OQxBODY>& GetAllWires() const { return m_wires; }
  void SetWires(std::vector<OQxBODY> wires) { m_wires = std::move(wires); }
  /// The region that the wires bound: one inside another is a hole.
  HBxResult MakeSheet(OQxBODY& sheet) const;
  /// The sketch of its profile, or null.
  ZObRef<WNxSketch> GetSketch() const;
  bool IsNull() const override { return m_wires.empty(); }

 private:
  ZObVector<OQxBODY> m_wires;
  ZOB_FIELDS(m_wires);
};

/// Turns loops of sketch curves into wires. Its inputs are the sketches of its loops, which it owns; when a curve is
/// deleted it turns sick.
class WNxSketchGeomTraverser : public WNxDirectedConstraint {
  ZOB_CLASS(WNxSketchGeomTraverser, WNxDirectedConstraint);

 public:
  ZObRefVect<WNxLoop> GetLoops() const { return ZObOfKind<WNxLoop>(m_loops); }
  /// Takes over a finished loop of its own segment.
  void AddLoop(ZObRef<WNxLoop> loop);
  /// Leaves the loop to the caller.
  void EraseLoop(ZObRef<WNxLoop> loop);
  /// That of the first curve.
  ZObRef<WNxSketch> GetSketch() const;

  /// Gives a wire set a wire for each loop, and a single wire the first.
  HBxResult BuildWires();
  HBxResult Compute(WNxComputeContext&) override { return BuildWires(); }

 protected:
  WNxSketchGeomTraverser() = default;
  WNxSketchGeomTraverser(ZObRef<WNxFragment> fragment, ZObRef<WNxState> wires)
      : WNxDirectedConstraint(fragment, {}, {wires}) {}

 private:
  void FollowSketches();

  ZObVector<ZObOwnedRef<WNxLoop>> m_loops;
  ZOB_FIELDS(m_loops);
};

class WNxSketch2dGeomTraverser : public WNxSketchGeomTraverser {
  ZOB_CLASS(WNxSketch2dGeomTraverser, WNxSketchGeomTraverser);

 public:
  ZObRef<WNxPlanarSketch> GetPlanarSketch() const;

 protected:
  using WNxSketchGeomTraverser::WNxSketchGeomTraverser;
};

/// The loops of a planar sketch that a feature extrudes, revolves or sweeps.
class WNxProfile : public WNxSketch2dGeomTraverser {
  ZOB_CLASS(WNxProfile, WNxSketch2dGeomTraverser);

 public:
  WNxProfile(ZObRef<WNxFragment> fragment, ZObRef<WNxWireSet> wires) : WNxSketch2dGeomTraverser(fragment, wires) {}
  ZObRef<WNxWireSet> GetWireSet() const { return Output<WNxWireSet>(); }

 private:
  WNxProfile() = default;
};

/// The chain of a planar sketch that a feature runs along.
class WNxPath : public WNxSketch2dGeomTraverser {
  ZOB_CLASS(WNxPath, WNxSketch2dGeomTraverser);

 public:
  WNxPath(ZObRef<WNxFragment> fragment, ZObRef<WNxWire2d> wire) : WNxSketch2dGeomTraverser(fragment, wire) {}
  ZObRef<WNxWire2d> GetWire() const { return Output<WNxWire2d>(); }

 private:
  WNxPath() = default;
};

class WNxProfile3d : public WNxSketchGeomTraverser {
  ZOB_CLASS(WNxProfile3d, WNxSketchGeomTraverser);

 public:
  WNxProfile3d(ZObRef<WNxFragment> fragment, ZObRef<WNxWireSet> wires) : WNxSketchGeomTraverser(fragment, wires) {}
  ZObRef<WNxWireSet> GetWireSet() const { return Output<WNxWireSet>(); }

 private:
  WNxProfile3d() = default;
};

class WNxPath3 : public WNxSketchGeomTraverser {
  ZOB_CLASS(WNxPath3, WNxSketchGeomTraverser);

 public:
  WNxPath3(ZObRef<WNxFragment> fragment, ZObRef<WNxWire3d> wire) : WNxSketchGeomTraverser(fragment, wire) {}
  ZObRef<WNxWire3d> GetWire() const { return Output<WNxWire3d>(); }

 private:
  WNxPath3() = default;
};

class WNxProfileUtil {
 public:
  /// The closed curves of the sketch, and its closed chains without branches, in the order of their first curves.
  /// Curves are joined by the points that they share; construction geometry takes no part.
  static ZObRefVect<WNxLoop> FindClosedLoops(ZObRef<WNxPlanarSketch> sketch, ZObSegment& segment);
  /// A profile of all those loops, with its wire set. It is behind.
  static ZObRef<WNxProfile> CreateProfile(ZObRef<WNxPlanarSketch> sketch);
  static HBxResult MakeSheetFromProfileLoop(ZObRef<WNxLoop> loop, OQxBODY& sheet);
};
