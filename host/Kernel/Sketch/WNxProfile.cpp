/*
 * Finds closed loops of sketch curves, keeps them in a traverser constraint and turns them into
 * modeler wires. The search walks from curve to curve over shared end points, and the loops found
 * are added to a profile, whose inputs are rebuilt from the sketches they use. Computing the
 * profile then builds one wire per loop and hands them to its wire set, from which a sheet can be
 * made.
 */
#include "host/Kernel/Sketch/WNxProfile.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketchMessages.h"
#include "host/Modeler/oqxBuild.h"

ZOB_DEFINE(WNxWire);
ZOB_DEFINE(WNxWire2d);
ZOB_DEFINE(WNxWire3d);
ZOB_DEFINE(WNxWireSet);
ZOB_DEFINE(WNxSketchGeomTraverser);
ZOB_DEFINE(WNxSketch2dGeomTraverser);
ZOB_DEFINE(WNxProfile);
ZOB_DEFINE(WNxPath);
ZOB_DEFINE(WNxProfile3d);
ZOB_DEFINE(WNxPath3);

namespace {

bool TakesPart(const WNxICurve2& curve) { return curve && !curve.Get()->IsConstruction(); }

/// The one other curve that ends at the point; null at a loose end and at a branch.
WNxICurve2 CurveAfter(const WNxICurve2& curve, const WNxSketchOccGeom& point) {
  WNxICurve2 next;
  for (const auto& use : WNxIPoint2(point).GetCurveUses()) {
    const WNxICurve2 other(use);
    // A curve without ends cannot continue a chain, and a curve may use the point without ending
    // there.
    if (other == curve || !TakesPart(other) || !other.IsBounded() || !other.EndsAt(point)) continue;
    if (next) return {};
    next = other;
  }
  return next;
}

struct Step {
  WNxICurve2 curve;
  bool forward;

  WNxSketchOccGeom From() const { return forward ? curve.GetStartPointSOG() : curve.GetEndPointSOG(); }
  WNxSketchOccGeom To() const { return forward ? curve.GetEndPointSOG() : curve.GetStartPointSOG(); }
};

/// The closed chain that starts with the curve; empty when there is none.
std::vector<Step> ClosedChainFrom(const WNxICurve2& first, std::set<WNxSketchOccGeom>& visited) {
  std::vector<Step> chain{{first, true}};
  // A curve without ends forms a loop alone if it closes on itself, as a circle does; otherwise it
  // gives none.
  if (!first.IsBounded()) {
    const auto curve = first.AllocOgmCurve2d();
    return curve && curve->isClosed() ? chain : std::vector<Step>();
  }
  while (true) {
    const WNxSketchOccGeom joint = chain.back().To();
    const WNxICurve2 next = CurveAfter(chain.back().curve, joint);
    // Tested before the visited set, because the caller has already put the first curve there and
    // the closing step would be rejected. For a triangle of lines A, B and C, the chain returns
    // with three steps when the curve after C is A again.
    if (next == first) return chain;
    // Curves of a failed chain stay visited, so none of them starts another search.
    if (!next || !visited.insert(next).second) return {};
    chain.push_back({next, next.GetStartPointSOG() == joint});
  }
}

}  // namespace

HBxResult WNxWireSet::MakeSheet(OQxBODY& sheet) const {
  if (IsNull()) return HBxError(kProfileIsEmpty);
  return oqx::cover_wires(GetAllWires(), sheet);
}

ZObRef<WNxSketch> WNxWireSet::GetSketch() const {
  const auto profile = ZObRef<WNxSketchGeomTraverser>::DynamicCast(GetDefiningConstraint());
  return profile ? profile->GetSketch() : nullptr;
}

void WNxSketchGeomTraverser::AddLoop(ZObRef<WNxLoop> loop) {
  m_loops.push_back(loop);
  FollowSketches();
}

void WNxSketchGeomTraverser::EraseLoop(ZObRef<WNxLoop> loop) {
  if (m_loops.Remove(loop)) FollowSketches();
}

ZObRef<WNxSketch> WNxSketchGeomTraverser::GetSketch() const { return Input<WNxSketch>(0); }

// Rebuilds the inputs from nothing, with one per sketch however many curves share it, so that
// erasing a loop also drops a sketch no longer used.
void WNxSketchGeomTraverser::FollowSketches() {
  WNxNodeSet sketches;
  for (const auto& loop : GetLoops()) {
    for (const auto& traversal : loop->GetTraversals()) {
      if (const auto sketch = traversal->GetSketch()) sketches.Insert(sketch);
    }
  }
  while (!Inputs().empty()) EraseInput(Inputs().size() - 1);
  for (const auto& sketch : sketches) AddInput(sketch).Ignore();
  MarkEdited();
}

HBxResult WNxSketchGeomTraverser::BuildWires() {
  std::vector<OQxBODY> wires;
  // A failing loop returns before either output is touched, so the former wires stay in place.
  for (const auto& loop : GetLoops()) HBX_TRY(loop->GetWire(wires.emplace_back()));
  if (wires.empty()) return HBxError(kProfileIsEmpty);
  // The first wire must be taken before the vector is moved away below.
  if (const auto wire = Output<WNxWire>()) wire->SetBody(wires.front());
  if (const auto wireSet = Output<WNxWireSet>()) wireSet->SetWires(std::move(wires));
  return {};
}

ZObRef<WNxPlanarSketch> WNxSketch2dGeomTraverser::GetPlanarSketch() const { return Input<WNxPlanarSketch>(0); }

ZObRefVect<WNxLoop> WNxProfileUtil::FindClosedLoops(ZObRef<WNxPlanarSketch> sketch, ZObSegment& segment) {
  ZObRefVect<WNxLoop> loops;
  std::set<WNxSketchOccGeom> visited;
  for (const auto& geometry : sketch->GetAllSketchOccGeoms()) {
    const WNxICurve2 first(geometry);
    if (!TakesPart(first) || !visited.insert(first).second) continue;
    const auto chain = ClosedChainFrom(first, visited);
    if (!chain.empty()) loops.push_back(ZObNew<WNxLoop>(segment));
    for (const Step& step : chain) {
      loops.back()->AddTraversal(ZObNew<WNxCurve2Traversal>(segment, step.curve, step.From(), step.To(), step.forward));
    }
  }
  return loops;
}

ZObRef<WNxProfile> WNxProfileUtil::CreateProfile(ZObRef<WNxPlanarSketch> sketch) {
  const ZObRef<WNxFragment> fragment = sketch->GetFragment();
  const auto profile = fragment->New<WNxProfile>(fragment->New<WNxWireSet>());
  // The loops are allocated in the profile's own segment, because the profile takes ownership of
  // them.
  for (const auto& loop : FindClosedLoops(sketch, profile->Segment())) profile->AddLoop(loop);
  return profile;
}

HBxResult WNxProfileUtil::MakeSheetFromProfileLoop(ZObRef<WNxLoop> loop, OQxBODY& sheet) {
  OQxBODY wire;
  HBX_TRY(loop->GetWire(wire));
  return oqx::cover_wires(wire, sheet);
}
