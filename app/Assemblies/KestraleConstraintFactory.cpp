// Makes the constraints of an assembly from selections.

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/OZxAssemblyConstraintFactory.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

using namespace WNxGeomUtil;
using Fragment = ZObRef<WNxFragment>;
using Operand = ZObRef<WNxGeometry3>;

// Two cases fall through to the midpoint at the end: a midpoint selection, and a centre selection
// on an edge for which MakeCenterPoint gives null. An axis selection returns whatever MakeAxis
// gives, and a selection of no special kind stands for the whole edge.
Operand OnEdge(const Fragment& fragment, const VYxBodyNodeSelection& selection, const WNxPickedEdge& edge) {
  if (SelectionCast<VYxEdgeCenterPointSelection>(&selection)) {
    if (const auto center = MakeCenterPoint(fragment, edge)) return center;
  } else if (SelectionCast<VYxEdgeCircleAxisSelection>(&selection) ||
             SelectionCast<VYxEdgeAxisVectorSelection>(&selection)) {
    return MakeAxis(fragment, edge);
  } else if (!SelectionCast<VYxEdgeMidpointSelection>(&selection)) {
    return MakeEdge(fragment, edge);
  }
  const auto middle = fragment->New<WNxPoint3>(oqx::edge_mid_len_position(edge.entity));
  // The point is made from a bare position, so this node, which gets both the edge and the point,
  // is what ties them together in the fragment.
  fragment->New<WNxEdgeMidPointId>(edge, middle);
  return middle;
}

// Goes from the most specific pick to the most general: vertex, loop, edge, then face. The order
// matters, because whatever reaches the end is treated as a pick on a face.
Operand OnBody(const Fragment& fragment, const WNxOccurrencePath& path, const VYxBodyNodeSelection& selection) {
  const auto picked = [&](const auto& entity) { return Picked(path, selection.GetComponent(), entity); };
  if (const auto* const vertex = SelectionCast<VYxVertexSelection>(&selection)) {
    return MakePoint(fragment, picked(vertex->Vertex()));
  }
  if (const auto* const loop = SelectionCast<VYxLoopSelection>(&selection))
    return MakePoint(fragment, picked(loop->Loop()));
  // A picked edge without a body means that the selection has no edge, and the face is used
  // instead. When there is an edge, the face is not looked at.
  if (const auto edge = picked(selection.Edge()); edge.body) return OnEdge(fragment, selection, edge);
  const auto face = picked(selection.Face());
  if (SelectionCast<VYxCenterPointSelection>(&selection)) return MakeCenterPoint(fragment, face);
  if (SelectionCast<VYxAxisSelection>(&selection) || SelectionCast<VYxAxisVectorSelection>(&selection))
    return MakeAxis(fragment, face);
  return MakeFace(fragment, face);
}

/// What the assembly has itself serves as it is.
Operand OnObject(const Fragment& fragment, const WNxOccurrencePath& path, const ZObRef<WNxObject>& object) {
  // With an empty path the geometry itself becomes the operand and no node is made for it. An
  // operand may therefore be something the model already had, which CreateConstraint must respect
  // when it cleans up.
  if (path.empty() && object.IsKindOf<WNxGeometry3>()) return Operand::DynamicCast(object);
  if (const auto point = ZObRef<WNxPoint3>::DynamicCast(object)) return MakePoint(fragment, path, point);
  if (const auto line = ZObRef<WNxLine3>::DynamicCast(object)) return MakeLine(fragment, path, line);
  if (const auto plane = ZObRef<WNxPlane>::DynamicCast(object)) return MakePlane(fragment, path, plane);
  return nullptr;
}

/// A direction is given as the plane or the line that has it.
Operand MakeOperand(const Fragment& fragment, const SmartPtr<ZPxSelection>& pick) {
  // A pick that is no object selection gives null, which CreateConstraint reads as a missing
  // operand.
  const auto* const selection = SelectionCast<KQxObjectSelection>(pick);
  if (!selection) return nullptr;
  WNxOccurrencePath path;
  KQxPathUtil::PathToPath(selection->GetPath(), path);
  const auto* const onBody = SelectionCast<VYxBodyNodeSelection>(selection);
  if (onBody) return OnBody(fragment, path, *onBody);
  if (const auto* const inSketch = SelectionCast<KVxSketchGeomSelection>(selection)) {
    const WNxSketchOccGeom geometry = inSketch->GetSketchGeomOccGeom();
    // The point has to be tried first, since anything that does not convert to one is passed on as
    // a curve.
    if (WNxIPoint2(geometry)) return MakePoint(fragment, path, geometry);
    return MakeCurve(fragment, path, geometry);
  }
  const auto* const direction = SelectionCast<KQxWorkGeomVectorSelection>(selection);
  return OnObject(fragment, path,
                  direction ? ZObRef<WNxObject>(direction->GetGeometry()) : selection->GetSelectionObject());
}

// The type alone picks the unit: kAngle gets the angle unit, every other type the length unit. A
// non-empty equation wins over the number, so with the equation "d1" and the value 5 the 5 is
// ignored.
ZObRef<WNxReal> MakeValue(const ZObRef<WNxAssembly>& assembly,
                          const OZxAssemblyConstraintFactory::Definition& definition) {
  const WNxUnitContext units = ZPxSceneDoc::Of(assembly)->GetUnitMgr();
  const WNxUnitComplex unit = units.Instance(
      WNxUnitSimple(definition.type == WNxAssyConstraint::Type::kAngle ? WNxUnitIndex::kAngle : WNxUnitIndex::kLength));
  if (definition.equation.empty())
    return WNxUnitUtil::CreateReal(definition.value, units, assembly->GetFragment(), unit);
  return WNxUnitUtil::CreateRealAndEqn(definition.equation, units, assembly->GetFragment(), unit);
}

class ConstraintFactory : public ZObStaticInterface<OZxAssemblyConstraintFactory> {
 public:
  // The root of the first pick's path decides which assembly, and so which fragment, receives the
  // constraint. The result is null if that root leads to no assembly, if either of the first two
  // operands is missing, or if a needed value cannot be made.
  ZObRef<WNxAssyConstraint> CreateConstraint(const Definition& definition) const override {
    const auto* const first = SelectionCast<GJxSelection>(definition.first);
    const auto root = first ? ZObRef<KQxComponentNode>::DynamicCast(first->GetPath().Root()) : nullptr;
    const auto assembly = root ? ZObRef<WNxAssembly>::DynamicCast(root->GetLogicalComponent()) : nullptr;
    if (!assembly) return nullptr;

    const Fragment fragment = assembly->GetFragment();
    // All three operands are made before any is checked, so a failure can leave some of them in
    // the fragment with nothing using them.
    const std::array operands{MakeOperand(fragment, definition.first), MakeOperand(fragment, definition.second),
                              MakeOperand(fragment, definition.third)};
    // Symmetry is the one type without a value; for it a null value is no failure.
    const bool hasValue = definition.type != WNxAssyConstraint::Type::kSymmetry;
    const bool complete = operands[0] && operands[1];
    // The value waits until both main operands exist, so that a failed pick leaves no unused real
    // behind.
    const auto value = complete && hasValue ? MakeValue(assembly, definition) : nullptr;
    if (!complete || (hasValue && !value)) {
      for (const Operand& operand : operands) {
        // Takes out the operands that would now serve nothing. Those kept even when unused stay,
        // which matters because OnObject can return existing geometry.
        if (operand && !operand->IsKeptWhenUnused()) WNxFeatureUtil::DisconnectNodes({operand});
      }
      return nullptr;
    }
    const auto constraint = fragment->New<WNxAssyConstraint>(definition.type, operands[0], operands[1], value);
    // The third operand is optional and not an argument of the constructor, so it is joined as a
    // further input once the constraint exists.
    if (operands[2]) constraint->AddInput(operands[2]).Ignore();
    constraint->SetReversed(definition.reversed);
    return constraint;
  }
} factory;

}  // namespace
