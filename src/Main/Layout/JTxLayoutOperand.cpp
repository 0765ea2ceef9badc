#include "src/Main/Layout/JTxLayoutOperand.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Geometry/WNxTransform.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Parts/WNxDerivedPartCopier.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Request/WorkFeatures/Definitions/JTxWorkAxisRequests.h"
#include "src/Request/WorkFeatures/Definitions/JTxWorkPlaneRequests.h"

using namespace JTxTranslate2dConstraintUtil;

namespace {

using Form = JTxLayoutOperand::Form;

template <class Constraint>
ZObRef<Constraint> DefinitionOf(const ZObRef<WNxNode>& geometry) {
  return WNxFragment::GetImmediateKindOfPredecessor<Constraint>(geometry);
}

ZObRef<WNxPart> PartOf(const ZObRef<WNxNode>& node) { return ZObRef<WNxPart>::DynamicCast(node->GetOwner()); }

/// How many of the outer blocks are assemblies in the occurrence, and so not in the part.
size_t OuterBlockCount(size_t blocks, size_t instances, Form form) {
  if (form == Form::kSketchGeometry) return instances > 1 ? 1 : 0;
  return std::min(blocks, instances) - 1;
}

bool IsPlaneOfSketch(const ZObRef<WNxPlane>& plane, const WNxSketchOccGeom& geometry) {
  const auto definition = DefinitionOf<WNxTransformPlane>(plane);
  return definition && definition->GetRefTransform() == geometry.GetPlanarSketch()->GetTransform();
}

/// The first work feature that a `Definition` stands on the sketch at a `Copy` of the geometry.
template <class Feature, class Copy, class Definition>
ZObRef<Feature> FindUpright(const WNxSketchOccGeom& geometry) {
  for (const auto& copy : WNxFragment::GetImmediateKindOfSuccessors<Copy>(geometry.GetGeometry())) {
    if (copy->GetSketchGeometry() != geometry) continue;
    const auto inSpace = WNxFragment::GetImmediateKindOfSuccessor<WNxGeometry3>(copy);
    for (const auto& definition : WNxFragment::GetImmediateKindOfSuccessors<Definition>(inSpace)) {
      if constexpr (requires { definition->GetAngle(); }) {
        if (std::abs(definition->GetAngle()->GetValue() - kHalfPi) > OgmContext::gTol.equalVector()) continue;
      }
      if (!IsPlaneOfSketch(definition->GetRefPlane(), geometry)) continue;
      return WNxFragment::GetImmediateKindOfSuccessor<Feature>(definition);
    }
  }
  return nullptr;
}

bool Run(ZPxChangeRequest& request, const WNxSketchOccGeom& geometry) {
  const ZPxSuspendTranscriptWrites unrecorded;
  return !request.Execute(ZPxSceneDoc::Of(geometry.GetGeometry())).Failed();
}

template <class Feature>
ZObRef<Feature> Hidden(const ZObRef<Feature>& feature, GJxSceneNode::ENodeType type) {
  SetSceneNodeVisibilityAttr(SceneOf(feature, type), feature, false);
  return feature;
}

ZObRef<WNxPlane> UprightPlane(const WNxSketchOccGeom& line) {
  if (const auto existing = FindUpright<WNxPlane, WNxSketchCurve, WNxLinePlaneAnglePlane>(line)) return existing;
  JTxPlaneFromLinePlaneAngleReq request(PartOf(line.GetGeometry()), u"90 deg");
  request.SetInputLine(line);
  request.SetInputPlane(line.GetPlanarSketch());
  return Run(request, line) ? Hidden(request.GetPlane(), GJxSceneNode::kWorkplaneNode) : nullptr;
}

ZObRef<WNxLine3> UprightAxis(const WNxSketchOccGeom& point) {
  if (const auto existing = FindUpright<WNxLine3, WNxSketchPoint, WNxPointPlaneNormalLine>(point)) return existing;
  JTxAxisFromNormalToSurface request(PartOf(point.GetGeometry()));
  request.SetInputPoint(point);
  request.SetInputSurface(point.GetPlanarSketch());
  return Run(request, point) ? Hidden(request.GetAxis(), GJxSceneNode::kWorkaxisNode) : nullptr;
}

/// The copy in space of the sketch geometry that an operand stands on.
ZObRef<WNxGeometry3> FootOf(const ZObRef<WNxGeometry3>& operand) {
  const auto feature = WNxGeomUtil::FindReferenceGeometryForCopy(operand);
  if (const auto plane = DefinitionOf<WNxLinePlaneAnglePlane>(feature)) return plane->GetRefLine();
  if (const auto axis = DefinitionOf<WNxPointPlaneNormalLine>(feature)) return axis->GetRefPoint();
  return operand;
}

}  // namespace

std::optional<JTxLayoutOperand> JTxLayoutOperand::InComponent(const WNxSketchOccGeom& inLayout,
                                                              const WNxOccurrencePath& occurrence, Form form) {
  const auto& blocks = inLayout.GetSketchOccPath().Instances();
  const size_t outer = OuterBlockCount(blocks.size(), occurrence.size(), form);
  if (outer >= blocks.size()) return std::nullopt;

  // The layout may itself have derived the block, and the component derives from the first source.
  ZObRefVect<WNxDerivedPartCopier> upstream;
  const auto definition = GetTopmostSrcNode(blocks[outer]->GetDefinition(), upstream);
  const auto copier = GetDerivePartCopier(PartOf(definition), ZObRef<WNxPart>::DynamicCast(occurrence.GetComponent()));
  if (!copier) return std::nullopt;
  const auto carried = [&](ZObRef<WNxNode> node) {
    for (const auto& step : upstream) node = step->SourceOf(node);
    return copier->CopyOf(node);
  };

  const auto copiedDefinition = ZObRef<WNxSketchRigidSetDef>::DynamicCast(copier->CopyOf(definition));
  if (!copiedDefinition || copiedDefinition->GetInstances().empty()) return std::nullopt;
  WNxSketchOccPath path({copiedDefinition->GetInstances().front()});
  for (const auto& inner : std::span(blocks).subspan(outer + 1)) {
    path.Append(WNxSketchOccPath::Instance::DynamicCast(carried(inner)));
  }
  const WNxSketchOccGeom copy(path, ZObRef<WNxGeometry2>::DynamicCast(carried(inLayout.GetGeometry())));
  return copy ? std::optional(JTxLayoutOperand{copy, occurrence}) : std::nullopt;
}

std::optional<JTxLayoutOperand> JTxLayoutOperand::Behind(const ZObRef<WNxGeometry3>& operand) {
  if (!operand) return std::nullopt;
  JTxLayoutOperand found{.occurrence = operand->GetOccurrence().GetPath()};
  const auto foot = FootOf(operand);
  if (const auto point = DefinitionOf<WNxSketchPoint>(foot)) found.geometry = point->GetRefPoint2();
  if (const auto curve = DefinitionOf<WNxSketchCurve>(foot)) found.geometry = curve->GetRefCurve2();
  return found.geometry && !found.occurrence.empty() ? std::optional(found) : std::nullopt;
}

ZObRef<WNxGeometry3> JTxLayoutOperand::MakeGeometry(Form form) const {
  const auto fragment = occurrence.GetOwner()->GetFragment();
  const bool isPoint = geometry.GetGeometry().IsKindOf<WNxPoint2>();
  if (form == Form::kSketchGeometry) {
    if (isPoint) return WNxGeomUtil::MakePoint(fragment, occurrence, geometry);
    return WNxGeomUtil::MakeCurve(fragment, occurrence, geometry);
  }
  if (form != Form::kWorkFeatures) return nullptr;
  if (isPoint) return WNxGeomUtil::MakeLine(fragment, occurrence, UprightAxis(geometry));
  if (!geometry.GetGeometry().IsKindOf<WNxLine2>()) return nullptr;
  return WNxGeomUtil::MakePlane(fragment, occurrence, UprightPlane(geometry));
}
