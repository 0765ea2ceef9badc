/*
 * Follows a walk through the scene with a path and a stack of world matrices, which holds one
 * matrix more than the path has nodes. Pushing and popping change both together, while visibility,
 * material and slicing are resolved from the path whenever they are asked for. A drawing walk
 * stands on a node first and then passes the outcome to the draw target.
 */
#include "host/Scene/GJxSceneContext.h"

#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneAttributes.h"

namespace {

HWxSlicing SlicingOf(const GJxSceneSlicingAttr& attribute, const GJxScenePath& path) {
  GJxScenePath below = path;
  const bool hasReference = below.MakeRelativeTo(attribute.GetReferenceNode());
  // For a path A, B, C and reference node B, `below` keeps C, so the count is 1. With a reference
  // node that is not on the path, the planes stay as given.
  const OgmMatrix3d toWorld = hasReference ? GJxDataUtil::NetXformTrimN(path, below.Size()) : OgmMatrix3d();

  const GJxSceneSlicingAttr::ESlicingMode mode = attribute.GetSlicingMode();
  HWxSlicing slicing;
  // The mode's value serves as the number of planes, capped so that the loop stays within the
  // array.
  slicing.planeCount = std::min<size_t>(mode, slicing.planes.size());
  slicing.needsAllPlanes = mode == GJxSceneSlicingAttr::kThreeQuarterSection;
  for (size_t i = 0; i < slicing.planeCount; ++i) {
    slicing.planes[i] = {toWorld * attribute.GetPlane(i).point, toWorld.transformNormal(attribute.GetPlane(i).normal)};
  }
  if (const auto* capped = ZObDynamicCast<GJxSceneSliceCapAttr>(&attribute)) {
    slicing.capColor = capped->GetCapMaterial().GetColor();
  }
  return slicing;
}

}  // namespace

GJxSceneContext::Scope::Scope(GJxSceneContext& context, GJxSceneNode& node) : m_context(context) {
  context.Push(&node);
}

GJxSceneContext::GJxSceneContext(GJxGraphicsContext* graphics, const GJxScenePath& path) : m_graphics(graphics) {
  for (const auto& node : path) Push(node);
}

void GJxSceneContext::Push(const ZObRef<GJxSceneNode>& node) {
  m_path.Push(node);
  const auto* const moved = GJxResolveAtTop<GJxSceneTransformAttr>(m_path);
  // A transform attribute replaces the node's own matrix instead of adding to it, and a null node
  // moves nothing. The node is already on the path here, but `CurrentMatrix` is still its
  // parent's.
  const OgmMatrix3d own = moved ? moved->GetTransform() : node ? node->Matrix(this) : OgmMatrix3d();
  m_matrices.push_back(own == OgmMatrix3d::kIdentity ? CurrentMatrix() : CurrentMatrix() * own);
}

void GJxSceneContext::Pop() {
  // The first matrix belongs to no node and must stay, because `CurrentMatrix` reads the last one
  // without a check.
  if (m_path.IsEmpty()) return;
  m_path.Pop();
  m_matrices.pop_back();
}

GJxSceneNode& GJxSceneContext::ShownNode() const {
  const auto* const replaced = GJxResolveAtTop<GJxSceneOverrideAttr>(m_path);
  return replaced && replaced->GetOverrideNode() ? *replaced->GetOverrideNode() : *m_path.Top();
}

bool GJxSceneContext::IsVisible() const {
  const auto* const attribute = GJxResolve<GJxSceneVisibilityAttr>(m_path);
  return !attribute || attribute->IsVisibleIn(*this);
}

bool GJxSceneContext::IsSelectable() const {
  const auto* const attribute = GJxResolve<GJxSceneSelectabilityAttr>(m_path);
  return !attribute || attribute->IsSelectable();
}

std::optional<HWxMaterial> GJxSceneContext::GetMaterial() const {
  const auto* const attribute = GJxResolve<GJxSceneMaterialAttr>(m_path);
  return attribute ? attribute->GetMaterial() : std::nullopt;
}

// Sets what the path provides and resets nothing, so `GJxRenderVisitor` calls it inside a state
// scope for each node.
void GJxRenderContext::ApplyToDrawTarget() const {
  HWxDrawTarget& target = Graphics().GetDrawTarget();
  target.SetModelingMatrix(CurrentMatrix());
  const auto* const look = GJxResolve<GJxSceneMaterialAttr>(Path());
  if (look && !Graphics().IsRenderStyleOn(GJxRenderStyle::kIgnoreColors)) {
    if (const auto material = look->GetMaterial()) target.SetMaterial(*material);
    if (look->GetLineStyle()) target.SetLineStyle(*look->GetLineStyle());
  }
  if (const auto* const slicing = GJxResolve<GJxSceneSlicingAttr>(Path()); slicing && Graphics().DoSlicing()) {
    target.SetSlicing(SlicingOf(*slicing, Path()));
  }
}
