// Making and copying 3-D sketches.

#include <ranges>

#include "host/Database/ZObCloneCommander.h"
#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Kernel/Graph/WNxEntityEvent.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxSketchCopy.h"
#include "src/Main/Sketch/KQxSketchUtil.h"

namespace {

using enum WNxConstraint3::Type;

// Creates 3-D sketches in a part, and copies geometry with its constraints into another sketch or
// the same one, plainly or as a mirror image. SketchCopier serves one copy: Run chooses geometry,
// then the constraints that can go along, clones both, adds the clones to the target and reports
// them in the caller's map. That order is binding, because choosing constraints still changes the
// node sets that cloning takes as final. Geometry in the shared set is mapped to itself, so that
// the copies attach to the existing nodes.
template <class... Attributes>
void DeleteAll(WNxObject& object) {
  // The loop matters because an object can carry several attributes of one kind; it ends when a
  // search finds none.
  const auto deleteKind = [&]<class Attribute>() {
    while (const auto attribute = object.FindAttribute<Attribute>()) object.DeleteAttribute(attribute);
  };
  (deleteKind.template operator()<Attributes>(), ...);
}

bool SurvivesMirror(const WNxConstraint3& constraint) {
  switch (const auto kind = constraint.GetConstraintEnum()) {
    case kCoincident:
    case kSpline:
    case kBend:
    case kHandle:
    case kOnReference:
    case kConcentric:
    case kControlPolygon:
    case kHelix:
      return true;
    // Symmetric points give lines and arcs their directions, but not the ends of splines.
    case kTangent:
    // These kinds are copied only if an interpolation spline is among the inputs. Between two
    // lines they would repeat what the mirrored points already fix.
    case kPerpendicular:
    case kSmooth:
      return std::ranges::any_of(ZObOfKind<WNxSpline3>(constraint.Inputs()),
                                 [](const auto& spline) { return spline->IsInterpolationSpline(); });
    default:
      // This relies on the order of the enumeration: every kind from kEquationCurve on survives,
      // so a kind inserted there is mirrored without further notice.
      return kind >= kEquationCurve;
  }
}

/// One copy of geometry from a 3-D sketch into another, or into itself.
class SketchCopier {
 public:
  // Only a reference to the request is kept, so it must outlive the copier, and both its source
  // and target must be set.
  explicit SketchCopier(const KQxSketchCopy& copy) : m_copy(copy), m_source(*copy.source), m_target(*copy.target) {}

  HBxResult Run(WNxClonedSketchNodeMap& copies) {
    m_copy.mirrorPlane ? ChooseMirroredGeometry() : ChooseGeometry();
    for (const auto& constraint : m_source.GetConstraints<WNxConstraint3>()) {
      // Both tests change the node sets as well as answering, so what an earlier constraint adds
      // or withdraws is seen by the later ones.
      if (m_copy.mirrorPlane ? MirrorsConstraint(constraint) : CopiesConstraint(*constraint))
        m_constraints.Insert(constraint);
    }
    HBX_TRY(Clone());
    HBX_TRY(AddClones());
    for (const auto* sources : {&m_geometry, &m_constraints}) {
      for (const auto& source : *sources) {
        // Filled last, after cloning and adding have gone through. Sources without a counterpart
        // get no entry.
        if (const auto clone = m_commander.CloneOf(source)) copies[source] = clone;
      }
    }
    return {};
  }

 private:
  /// Chooses a curve and the sides of its control polygon, and answers the points that come with them.
  ZObRefVect<WNxPoint3> ChooseCurve(ZObRef<WNxCurve3> curve) {
    m_geometry.Insert(curve);
    // The points are returned rather than chosen here, because a plain copy takes all of them
    // while a mirrored one may share some.
    auto points = curve->GetAllPointUses();
    if (!curve.IsKindOf<WNxSpline3>()) return points;
    for (const auto& polygon : m_source.GetRelatedConstraints<WNxControlPolygon3>(curve)) {
      m_geometry.InsertAll(ZObOfKind<WNxCurve3>(polygon->Inputs()));
      std::ranges::copy(ZObOfKind<WNxPoint3>(polygon->Inputs()), std::back_inserter(points));
    }
    return points;
  }

  void ChooseGeometry() {
    for (const auto& node : m_copy.nodes) {
      if (node.IsKindOf<WNxPoint3>()) m_geometry.Insert(node);
      const auto curve = ZObRef<WNxCurve3>::DynamicCast(node);
      // A curve already chosen, for instance as a side of an earlier spline's control polygon, is
      // not gone through again.
      if (curve && !m_geometry.Contains(curve)) m_geometry.InsertAll(ChooseCurve(curve) | std::views::reverse);
    }
  }

  bool LiesInPlane(const OgmPoint3d& point) const { return m_copy.mirrorPlane->distanceTo(point) <= oqx::get_resabs(); }

  /// The curves of all chains in which one of the curves to be mirrored has a point off the plane.
  WNxNodeSet ChainsLeavingThePlane() const {
    WNxNodeSet leaving;
    // For a sketch not owned by a part the set stays empty, and with it the protection of points
    // in ChooseMirroredGeometry.
    if (!m_source.GetOwner().IsKindOf<WNxPart>()) return leaving;
    const auto isOff = [&](const ZObRef<WNxPoint3>& point) { return !LiesInPlane(point->GetPoint()); };
    for (const auto& curve : ZObOfKind<WNxCurve3>(m_copy.nodes)) {
      if (leaving.Contains(curve) || std::ranges::none_of(curve->GetAllPointUses(), isOff)) continue;
      const auto handle = ZObRef<WNxHandle3>::DynamicCast(curve);
      // A handle stands for its spline, so that the chain followed is the one the spline belongs
      // to.
      const auto chain =
          WNxGeomUtil::ConnectCurve(handle && handle->GetOwnerSpline() ? handle->GetOwnerSpline() : curve);
      leaving.InsertAll(chain);
      // Handles are added separately so that those of every spline in the chain are treated like
      // the spline itself.
      for (const auto& spline : ZObOfKind<WNxSpline3>(chain)) leaving.InsertAll(spline->GetHandles());
    }
    return leaving;
  }

  void ChooseMirroredGeometry() {
    const WNxNodeSet leaving = ChainsLeavingThePlane();
    WNxNodeSet protectedPoints;
    for (const auto& curve : ZObOfKind<WNxCurve3>(m_copy.nodes)) {
      if (leaving.Contains(curve)) protectedPoints.InsertAll(curve->GetAllPointUses());
    }
    const auto choosePoint = [&](const ZObRef<WNxPoint3>& point) {
      (LiesInPlane(point->GetPoint()) && !protectedPoints.Contains(point) ? m_shared : m_geometry).Insert(point);
    };
    for (const auto& node : m_copy.nodes) {
      if (const auto point = ZObRef<WNxPoint3>::DynamicCast(node)) choosePoint(point);
      const auto line = ZObRef<WNxLine3>::DynamicCast(node);
      // A line lying in the plane would be copied onto itself, so it is skipped unless its chain
      // leaves the plane.
      const bool isItsOwnImage = line && !leaving.Contains(line) && LiesInPlane(line->GetLine3().startPoint()) &&
                                 LiesInPlane(line->GetLine3().endPoint());
      const auto curve = ZObRef<WNxCurve3>::DynamicCast(node);
      if (curve && !isItsOwnImage) std::ranges::for_each(ChooseCurve(curve), choosePoint);
    }
  }

  bool CopiesConstraint(const WNxConstraint3& constraint) {
    if (constraint.IsKindOf<WNxCurveOnSurface>()) return false;
    const bool sharesOrigin = m_source.GetFragment() == m_target.GetFragment();
    auto others = constraint.GetGeometries();
    std::erase_if(others, [&](const auto& operand) { return m_geometry.Contains(operand); });
    // An operand that is not copied is acceptable only if it is base geometry and both sketches
    // are in one fragment. A line tied to an origin axis keeps that constraint within the fragment
    // and loses it elsewhere. With every operand chosen, the constraint always goes along.
    if (!std::ranges::all_of(others, [&](auto& other) { return sharesOrigin && other->IsBaseGeometry(); }))
      return false;
    m_shared.InsertAll(others);
    return true;
  }

  bool MirrorsConstraint(ZObRef<WNxConstraint3> constraint) {
    // Recorded before the survival test, which may return early, so that AddClones can release the
    // clone of a grounded geometry.
    if (constraint->GetConstraintEnum() == kGround) m_unfixed.Insert(constraint->GetOperand(0));
    if (!SurvivesMirror(*constraint)) return false;
    const auto isChosen = [&](const ZObRef<WNxNode>& node) { return m_geometry.Contains(node); };
    const auto bend = ZObRef<WNxBendConstraint>::DynamicCast(constraint);
    // Once both lines and the arc are chosen, the remaining points of the bend are pulled in too,
    // so that the operand test below does not fail on them.
    if (bend && isChosen(bend->GetLine1()) && isChosen(bend->GetLine2()) && isChosen(bend->GetArc())) {
      for (const auto& point : ZObOfKind<WNxPoint3>(bend->Inputs())) {
        if (!m_shared.Contains(point)) m_geometry.Insert(point);
      }
    }
    if (std::ranges::all_of(constraint->GetGeometries(),
                            [&](auto& node) { return isChosen(node) || m_shared.Contains(node); })) {
      return true;
    }
    if (bend) {
      // A bend that cannot be copied withdraws its arc and the arc's ends, so that no arc is
      // cloned without the bend that shapes it.
      for (const auto& part : WNxNodes{bend->GetArcStartPoint(), bend->GetArcEndPoint(), bend->GetArc()})
        m_geometry.Erase(part);
    }
    return false;
  }

  HBxResult Clone() {
    for (const auto& geometry : m_source.GetGeometries()) {
      if (!m_geometry.Contains(geometry)) {
        // Every geometry of the source is accounted for: added, mapped to nothing, or, if the
        // caller supplied a counterpart, left for the mapping below.
        m_commander.Map(geometry, nullptr);
      } else if (!m_copy.references.contains(geometry)) {
        m_commander.Add(geometry);
      }
    }
    // This must follow the loop above, which has mapped shared points of the source to nothing;
    // the later entry keeps them as their own counterpart.
    for (const auto& shared : m_shared) m_commander.Map(shared, shared);
    for (const auto& [source, target] : m_copy.references) m_commander.Map(source, target);
    for (const auto& constraint : m_source.GetConstraints()) {
      m_constraints.Contains(constraint) ? m_commander.Add(constraint) : m_commander.Map(constraint, nullptr);
    }
    // A dimension's copy has a value of its own, and a list of the places its states are drawn from.
    for (const auto& dimension : ZObOfKind<WNxDimension3>(m_constraints)) {
      m_commander.Add(dimension->GetValue());
      for (WNxAttributeIterator<KQxFeatureDimensionStateAttr> state(dimension); state.Next();) {
        if (const auto& infos = state.Current()->GetFeatureDimState()) m_commander.Add(infos);
      }
    }

    // The containers are mapped before CloneObjects so that links from the copied nodes to sketch
    // and fragment lead to the target.
    m_commander.Map(m_copy.source, m_copy.target);
    m_commander.Map(m_source.GetFragment(), m_target.GetFragment());
    if (m_source.GetFragment()->GetProgenitorNode()) {
      m_commander.Map(m_source.GetFragment()->GetRootFragment(), m_target.GetFragment()->GetRootFragment());
    }
    m_commander.MapSegment(m_source.Segment(), m_target.Segment());
    m_commander.CloneObjects();
    QHxUtil::GetTranscriptMgr().CloneRegistration(m_commander);
    return KQxUtil::CreateEquationsAndClearFlagsForReals(m_commander);
  }

  // What the caller mapped to existing geometry is no copy, and stays as and where it is.
  HBxResult AddClones() {
    WNxGeometries clones;
    for (const auto& source : ZObOfKind<WNxGeometry3>(m_geometry)) {
      const auto clone = m_commander.CloneOf(source);
      if (!clone || m_copy.references.contains(source)) continue;
      // Happens before the transform, while the clone still lies where its grounded source does.
      if (m_unfixed.Contains(source)) clone->SetUnFixed();
      clone->TransformBy(m_copy.transform);
      if (const auto spline = ZObRef<WNxSpline3>::DynamicCast(clone)) spline->SetSolveFlag(true);
      // The source spline is flagged as well, so copying is not free of effects on the source
      // sketch.
      if (const auto spline = ZObRef<WNxSpline3>::DynamicCast(source); spline && !spline->IsReference())
        spline->SetSolveFlag(true);
      // Display states and profile tags describe the source; the clone must not inherit them.
      DeleteAll<KQxGeoConstraintStateAttr, KQxGeoConstraint3StateAttr, KQxShowCoincidentDotAttr,
                WNxProfileTagAttribute>(*clone);
      HBX_TRY(m_target.AddGeometry(clone));
      clones.push_back(clone);
    }
    WNxSketch::ConvertRefGeomToSketchGeom(clones);
    for (const auto& source : ZObOfKind<WNxConstraint3>(m_constraints)) {
      const auto clone = m_commander.CloneOf(source);
      DeleteAll<KQxGeoConstraintStateAttr, KQxGeoConstraint3StateAttr>(*clone);
      // Constraints go in only after all geometry has been added and converted, since they refer
      // to it.
      HBX_TRY(m_target.AddConstraint(clone));
    }
    // This has to wait until the constraints are in, because it asks the target for bends. A
    // corner whose bend was not copied would otherwise keep its flag.
    for (const auto& point : ZObOfKind<WNxPoint3>(clones)) {
      if (m_target.GetRelatedConstraints<WNxBendConstraint>(point).empty())
        point->UnsetGeomFlag(WNxGeometry3::kBendCornerFlag);
    }
    return {};
  }

  const KQxSketchCopy& m_copy;
  WNxSketch3d& m_source;
  WNxSketch3d& m_target;
  // The nodes to clone. It can still grow and shrink while constraints are examined, because of
  // bends.
  WNxNodeSet m_geometry;
  WNxNodeSet m_constraints;
  /// What source and copy both use: points in the mirror plane, or geometry of the origin.
  WNxNodeSet m_shared;
  // Source geometry found grounded. Only mirroring fills it, so a plain copy releases nothing.
  WNxNodeSet m_unfixed;
  ZObCloneCommander m_commander;
};

}  // namespace

ZObRef<WNxSketch3d> KQxUtil::Create3DSketch(ZObRef<WNxPart> part, ZObRef<GJxGroupNode> parent) {
  constexpr auto kCreated = WNxEntityEvent::Kind::kCreated;
  // No sketch exists yet, so the event before creation names the fragment and the object type; the
  // one at the end carries the sketch itself.
  ZObNotifier::NotifyOf(WNxEntityEvent(part->GetFragment(), kCreated, WNxSketch3d::kObjectType), kBeforeEvents);
  const auto sketch = part->GetFragment()->New<WNxSketch3d>();
  sketch->AddToBrowser();
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  transcript.RegisterRef(transcript.GetCurRefRequestId(), 1, sketch);
  // Without a given parent the graphics go under the component node of the part.
  KQxSketchUtil::AddSketch3dGraphics(parent ? parent : SceneOf<KQxComponentNode>(part), sketch);
  ZObNotifier::NotifyOf(WNxEntityEvent(sketch, kCreated));
  return sketch;
}

HBxResult KQxUtil::CopySketch(const KQxSketchCopy& copy, WNxClonedSketchNodeMap& copies) {
  // A new copier for each call keeps node sets and clone mappings of one copy out of the next.
  return SketchCopier(copy).Run(copies);
}
