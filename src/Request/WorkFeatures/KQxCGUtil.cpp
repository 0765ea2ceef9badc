/*
 * Provides the shared services of the work-feature commands: a registry of classes, the boxes that
 * give planes and axes their drawn size, and helpers for scene nodes, browser nodes and
 * selections. The registry lives in the one instance that `Get` returns; the other services are
 * static and keep no state. Sizing starts from the bounds of a part or component, or from what an
 * assembly feature is constrained to. Those bounds are then thickened, projected or enlarged as
 * the kind of feature needs.
 */
#include "src/Request/WorkFeatures/KQxCGUtil.h"

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssyConstrGroupForWorkFeature.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxUCS.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxBaseSolidCollector.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

namespace {

// Compared with the product of the three extents, so one flat direction is enough to fall below
// it: 10 by 10 by 0 gives 0. A very small solid does so too: a cube of side 0.04 gives 0.000064.
constexpr double kLeastVolume = 1e-4;
constexpr double kLeastThickness = 1e-6;
constexpr size_t kOriginPlanes = 3;

// Gives the box arithmetic real corners to work with when there are no bounds.
BBox OrOrigin(const BBox& box) { return box.IsEmpty() ? BBox(OgmPoint3d::kOrigin) : box; }

/// Gives a flat box the first of its extents as its thickness.
BBox Thickened(BBox box) {
  const OgmVector3d size = box.Diagonal();
  double thickness = 0;
  // The last extent above the threshold wins, so x goes before y and y before z. A size of (4, 0,
  // 2) first gives 2 and then 4.
  for (const double extent : {size.z, size.y, size.x}) {
    if (extent > kLeastThickness) thickness = extent;
  }
  for (int axis = 0; axis < 3; ++axis) {
    // Only the upper corner moves, so the box grows to one side. In the example, y gains 4. A box
    // that is flat in all directions keeps a thickness of 0.
    if (size[axis] <= kLeastThickness) box.max[axis] += thickness;
  }
  return box;
}

/// Around what a work feature of an assembly is constrained to.
struct Surroundings {
  explicit Surroundings(const ZObRef<WNxGeometry3>& feature) {
    // Each constraint has two operands, one of which can be the feature itself.
    for (const auto& constraint : WNxGeomUtil::GetImplicitAssyConstraintsForWorkGeom(feature)) {
      const std::array operands{constraint->GetOperand(0), constraint->GetOperand(1)};
      const bool onInstance = operands[0].GetInst() || operands[1].GetInst();
      // Once set, it stays set: a single constraint to an instance is enough to bring in the
      // margin.
      hasInstance |= onInstance;
      for (const WNxAssyConstraintOperand& operand : operands) {
        if (operand.GetInst()) box.Extend(operand.GetInst()->GetBounds());
        // When an instance takes part, its bounds count and the geometry on it does not. Otherwise
        // the drawn box of the other work geometry is used; the feature itself is left out, or its
        // present size would feed into the new one.
        if (onInstance || WNxGeomUtil::FindReferenceGeometryForCopy(operand.GetGeom()) == feature) continue;
        if (const auto node = SceneOf<KQxWorkGeometryNode>(operand.GetGeom())) box.Extend(node->BoxInComponent());
      }
    }
  }

  bool HasSize() const { return !box.Diagonal().isZeroLength(); }

  BBox box;
  bool hasInstance = false;
};

/// Null for what is no plane, line or point.
ZObRef<GJxDisplayListNode> MakePicture(ZObSegment& segment, const ZObRef<WNxNode>& input) {
  const auto component = ZObRef<WNxComponent>::DynamicCast(input->GetOwner());
  if (const auto plane = ZObRef<WNxPlane>::DynamicCast(input)) {
    // The picture is sized anew from the bounds of the component, not copied from the size at
    // which the plane is drawn now.
    const BBox corners = KQxCGUtil::BBoxToWorkPlane(KQxCGUtil::GetComponentBoundingBox(component), plane->GetPlane());
    return ZObNew<KQxWorkplaneNode>(segment, component, plane, corners.min, corners.max);
  }
  if (const auto line = ZObRef<WNxLine3>::DynamicCast(input)) {
    const auto node = ZObNew<KQxWorkaxisNode>(segment, component, line);
    node->UpdateDisplay();
    return node;
  }
  const auto point = ZObRef<WNxPoint3>::DynamicCast(input);
  return point ? ZObNew<KQxWorkpointNode>(segment, component, point) : nullptr;
}

ZObRef<WNxNode> HideFrom(const ZObRef<WNxNode>& start, const WNxNodes& nodes) {
  ZObRef<WNxNode> first;
  // If `start` is not in the list, the search gives its end, nothing is hidden and the result is
  // null.
  for (auto node = std::ranges::find(nodes, start); node != nodes.end(); ++node) {
    const auto scene = KQxCGUtil::GetSceneNode(*node);
    KQxSceneNodeUtil::MakeNodeLegallyInvisible(scene);
    // Nodes without a scene node are passed over, so the result can be a later one than `start`.
    if (scene && !first) first = *node;
  }
  return first;
}

template <class T>
T* OnlySelection(const ZPxSelectionSet& set) {
  return set.Count() == 1 ? SelectionCast<T>(set.GetSelections()[0]) : nullptr;
}

}  // namespace

KQxCGUtil* KQxCGUtil::Get() {
  // Built at the first call, so it is ready even for a caller that runs during static
  // initialization.
  static KQxCGUtil instance;
  return &instance;
}

void KQxCGUtil::AddCGRequestBuilderClass(const CRuntimeClass* command, const CRuntimeClass* builder) {
  // The first builder of a command creates its list. A builder that is added twice is listed
  // twice.
  m_builders[command].push_back(builder);
}

KQxCGUtil::Classes KQxCGUtil::GetCGRequestBuilderClasses(const CRuntimeClass* command) const {
  const auto found = m_builders.find(command);
  return found == m_builders.end() ? Classes() : found->second;
}

const CRuntimeClass* KQxCGUtil::GetToolClass(uint32_t toolId) const {
  // The identifier is cut to 16 bits just as `AddToolClass` does, or the keys would not match:
  // 0x00018005 is looked up as 0x8005.
  const auto found = m_tools.find(static_cast<uint16_t>(toolId));
  return found == m_tools.end() ? nullptr : found->second;
}

BBox KQxCGUtil::GetPartBoundingBox(const ZObRef<WNxPart>& part) {
  if (!part) return {};
  BBox box = part->GetBounds();
  const OgmVector3d size = box.Diagonal();
  if (std::abs(size.x * size.y * size.z) >= kLeastVolume) return box;

  size_t found = 0;
  for (const auto& plane : part->GetFragment()->GetNodes<WNxPlane>()) {
    if (!plane->IsWorkPlane() || !plane->IsBaseGeometry()) continue;
    if (const auto node = SceneOf<KQxWorkplaneNode>(plane)) box.Extend(node->BoxInComponent());
    // Counts the origin planes that are found, even those without a scene node, and spares a walk
    // through the remaining planes after the third.
    if (++found == kOriginPlanes) break;
  }
  return box;
}

BBox KQxCGUtil::GetComponentBoundingBox(const ZObRef<WNxComponent>& component) {
  // Parts are handled first, because the plain bounds below would lack the origin planes of a part
  // without volume.
  if (const auto part = ZObRef<WNxPart>::DynamicCast(component)) return GetPartBoundingBox(part);
  return component ? component->GetBounds() : BBox();
}

void KQxCGUtil::IncludeBBoxesOfPartWorkplanes(const ZPxSceneDoc* doc, BBox& box) {
  const auto component = KQxSceneNodeUtil::GetCompNodeOf(doc);
  if (!component) return;
  // Takes every work plane node directly under the component, not just the origin planes.
  for (const auto& plane : component->GetChildrenOfKind<KQxWorkplaneNode>()) box.Extend(plane->BoxInComponent());
}

BBox KQxCGUtil::RescaleBoundingBox(const BBox& box, double factor) {
  // Half of the growth goes to each side. With a factor of 0.1, a range from 0 to 10 becomes -0.5
  // to 10.5, which is 11 long.
  const OgmVector3d growth = box.Diagonal() * (factor / 2);
  BBox rescaled(OrOrigin(box).min - growth, OrOrigin(box).max + growth);
  rescaled.Normalize();
  return rescaled;
}

BBox KQxCGUtil::BBoxToWorkPlane(const BBox& box, const OgmPlane& plane, double factor) {
  BBox shadow = OrOrigin(box).Transformed(OgmMatrix3d::worldToPlane(plane));
  // The depth can be dropped only once the box is in the plane's coordinates. A cube from 0 to 2,
  // seen from a plane at z = 5 with the world's axes, lies at depths -5 to -3; flattened and
  // enlarged by 0.1, it runs from -0.1 to 2.1 in x and y.
  shadow.min.z = shadow.max.z = 0;
  return RescaleBoundingBox(shadow, factor);
}

BBox KQxCGUtil::CalcAssemblyWorkPlaneBoundingBox(const ZObRef<WNxPlane>& plane) {
  const Surroundings around(plane);
  if (!around.HasSize()) return around.box;
  // Thickening comes before the projection, since a flat box that stands upright on the plane
  // would cast only a line. A size of (4, 0, 2) on the XY plane gives 4 by 4 instead of 4 by 0.
  return BBoxToWorkPlane(Thickened(around.box), plane->GetPlane(), around.hasInstance ? kMargin : 0);
}

std::optional<OgmLineSeg3d> KQxCGUtil::CalcAssemblyWorkAxisBoundary(const ZObRef<WNxLine3>& axis) {
  const Surroundings around(axis);
  if (!around.HasSize()) return {};
  // Here the margin comes first, so the thickness includes it: (4, 0, 2) grows to (4.4, 0, 2.2),
  // and y is then given 4.4.
  const BBox box = RescaleBoundingBox(around.box, around.hasInstance ? kMargin : 0);
  return WNxGeomUtil::Projection(axis->GetLine3(), Thickened(box));
}

ZObRef<GJxSceneNode> KQxCGUtil::GetSceneNode(const ZObRef<WNxNode>& node) {
  const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(node);
  // Geometry that is no work geometry falls through to the next test and ends as null, which
  // `HideFrom` counts as nothing hidden.
  if (geometry && geometry->IsWorkGeometry()) return SceneOf<KQxWorkGeometryNode>(geometry);
  return node.IsKindOf<WNxUCS>() ? SceneOf<GJxSceneNode>(node) : nullptr;
}

ZObRef<GJxGroupNode> KQxCGUtil::MakeCGShowDefNode(const ZObRef<WNxGeometry3>& feature) {
  ZObSegment& segment = ZOb::TransientSegment();
  const auto group = ZObNew<GJxGroupNode>(segment);
  const auto definition = feature ? feature->GetDefiningConstraint() : nullptr;
  for (const auto& input : WNxFragment::GetImmediateDependencies(definition)) {
    const auto picture = MakePicture(segment, input);
    if (!picture) continue;
    // It shows an input whether or not that is seen itself.
    KQxSceneNodeUtil::MakeNodeUserVisible(picture, nullptr);
    group->AddChild(picture);

    const ZPxColorScheme& scheme = CurrentColorScheme();
    GJxPrimAttrStack& look = picture->GetDisplayList()->Attributes();
    // The colour tells a sound input from one that is not healthy.
    look.PushNew<GJxColorMaterialPrimAttr>(
        input->IsHealthy() ? scheme.GetPrimarySelectColor() : scheme.GetHighlightColor(),
        GJxPrimitiveAttr::kHighlightPriority);
    look.PushNew<GJxDepthRangePrimAttr>(kOverlayDepthRange);
  }
  return group;
}

void KQxCGUtil::MakeBaseSolidSceneNodesBelowNodeLegallyInvisible(const ZObRef<WNxBaseSolidCollector>& collector,
                                                                 const ZObRef<WNxNode>& node) {
  if (collector) HideFrom(node, collector->GetChildren());
}

ZObRef<WNxNode> KQxCGUtil::MakeSketch3dSceneNodesBelowNodeLegallyInvisible(const ZObRef<WNxSketch3d>& sketch,
                                                                           const ZObRef<WNxNode>& node) {
  return sketch ? HideFrom(node, ZObOfKind<WNxNode>(sketch->GetNestedWorkFeatures())) : nullptr;
}

WNxNodes KQxCGUtil::GetBrowserNodesBelowNode(const ZObRef<WNxNode>& node) {
  if (!node || node->GetChronoId() == 0) return {};
  const WNxNodes& history = WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(node->GetFragment());
  // The identifier serves as an index into the ordered list, so it must not exceed the length of
  // that list. With an identifier of 3, the first three entries are skipped.
  return {history.begin() + node->GetChronoId(), history.end()};
}

void KQxCGUtil::MakeBrowserChildren(const ZObRef<WNxGeometry3>& feature, const WNxNodeSet& nodes) {
  // Under a feature that the browser does not show, they would vanish from it.
  if (!feature || !feature->IsBrowserVisible()) return;
  WNxNodeSet movable;
  for (const auto& node : nodes) {
    const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(node);
    // Nodes that are no geometry at all are moved as well; only base geometry is held back.
    if (!geometry || !geometry->IsBaseGeometry()) movable.Insert(node);
  }
  WNxFeatureUtil::ConsumeFeaturesInBrowser(feature, movable);
}

ZObRef<WNxBaseSolidCollector> KQxCGUtil::GetBaseCollector(const ZObRef<WNxFeature>& feature) {
  return WNxFragment::GetFirstTypeSuccessor<WNxBaseSolidCollector>(feature);
}

bool KQxCGUtil::IsFlipNeededByCoedge(const OQxEDGE& edge) {
  const std::vector<OQxFACE> faces = oqx::get_ordered_faces_on_edge(edge);
  for (const OQxCOEDGE& coedge : oqx::get_all_coedges(edge)) {
    // The first coedge on the first face decides, even if the edge borders that face twice.
    // Without faces or a match, the answer is no flip.
    if (!faces.empty() && oqx::get_face(coedge) == faces.front()) return oqx::is_ReverseCoedge(coedge);
  }
  return false;
}

KQxWorkaxisSelection* KQxCGUtil::GetSelectedWorkaxis(const ZPxSelectionSet& set) {
  return OnlySelection<KQxWorkaxisSelection>(set);
}

KQxWorkplaneSelection* KQxCGUtil::GetSelectedWorkplane(const ZPxSelectionSet& set) {
  return OnlySelection<KQxWorkplaneSelection>(set);
}

KQxWorkpointSelection* KQxCGUtil::GetSelectedWorkpoint(const ZPxSelectionSet& set) {
  return OnlySelection<KQxWorkpointSelection>(set);
}
