#include "src/Scene/Selections/TSplines/PXxMiniDistanceSelection.h"

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/GJxTSBodyDLNode.h"
#include "host/Utility/HBxScope.h"
#include "host/Utility/HBxUtil.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Components/VYxPartNodeUtil.h"
#include "src/Scene/Selections/TSplines/KQxTSSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/TSplines/KQxTSMiniDistanceNodes.h"

namespace {

/// The render style in which the sides of a constraint are drawn: filled, in front of the model.
constexpr uint64_t kSidesRenderStyle = GJxRenderStyle::kShadedHighlight;

/// The selection of the T-spline entity of the constraint, at the origin with an empty box.
SmartPtr<GJxSelection> EntitySelection(const GJxTSBodyDLNode& node, const PXxENTITY& entity, const GJxScenePath& path) {
  const auto item = node.GetTSBodyDisplayList().GetEntityItem(entity);
  const ZObRef<GJxTSBodyDLNode> held(&node);
  switch (entity.GetEntityType()) {
    case PXxENTITY::kVertex:
      return MakeSmart<KQxTSVertexSelection>(held, item.Get(), path, OgmPoint3d(), BBox());
    case PXxENTITY::kEdge:
      return MakeSmart<KQxTSEdgeSelection>(held, item.Get(), path, OgmPoint3d(), BBox());
    case PXxENTITY::kFace:
      return MakeSmart<KQxTSFaceSelection>(held, item.Get(), path, OgmPoint3d(), BBox(), OgmPoint3d(),
                                           OgmVector3d(0, 0, -1));
    default:
      return nullptr;
  }
}

/// The entity of the body that the constraint names; null when the body has no such entity.
PXxENTITY EntityOf(const PXxBODY& body, WNxTSplineMiniDistanceConstraint::TSEntity named) {
  const auto pick = [&](const auto& entities) {
    return named.index < entities.size() ? PXxENTITY(entities[named.index]) : PXxENTITY();
  };
  switch (named.type) {
    case PXxENTITY::kVertex:
      return pick(body.GetVertices());
    case PXxENTITY::kEdge:
      return pick(body.GetEdges());
    case PXxENTITY::kFace:
      return pick(body.GetFaces());
    default:
      return {};
  }
}

}  // namespace

PXxMiniDistanceSelection::PXxMiniDistanceSelection(const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint,
                                                   const GJxScenePath& path, const OgmPoint3d& point)
    : VYxPartSelectionBase(constraint ? ZPxSceneDoc::Of(constraint) : nullptr, path, point), m_constraint(constraint) {}

PXxMiniDistanceSelection::PXxMiniDistanceSelection(const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint,
                                                   const QLxAbsPath& browserPath)
    : VYxPartSelectionBase(constraint ? ZPxSceneDoc::Of(constraint) : nullptr, browserPath), m_constraint(constraint) {}

bool PXxMiniDistanceSelection::CanDelete() const {
  ZPxSceneDoc* const document = GetDocument();
  if (!document || !m_constraint) return false;
  if (document != QHxDocUtil::GetActiveDocument() && document != QHxDocUtil::GetActiveServerDocument()) return false;
  const ZPxEditContext* const editing = document->GetEditContext();
  const ZObRef<WNxComponent> target = editing ? editing->GetEditTarget() : nullptr;
  const ZObRef<WNxFragment> fragment = m_constraint->GetFragment();
  return target && fragment && target->GetFragment() == fragment->GetRootFragment();
}

bool PXxMiniDistanceSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const distance = SelectionCast<PXxMiniDistanceSelection>(&other);
  return distance && distance->GetDocument() == GetDocument() && GJxSelection::IsEqual(other);
}

HBxResult PXxMiniDistanceSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameDesignNodeRequest>(m_constraint, name);
  return {};
}

void PXxMiniDistanceSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!m_constraint || GetPath().IsEmpty() || !GetPath().FindLast<VYxPartNode>()) return;
  const GJxSceneTagMap& tags = GJxSceneTagMap::Get();
  const auto bodyNode = tags.GetScene<GJxTSBodyDLNode>(m_constraint->GetOwner());
  const auto display = tags.GetScene<KQxTSMiniDistanceNodeBase>(m_constraint);
  if (!bodyNode || !display) return;

  // The two sides of the constraint, drawn together as one highlight.
  ZPxSelectionSet sides;
  if (const auto plane = m_constraint->GetPlane()) {
    const auto proxy = MakeSmart<KQxWorkplaneProxy>(GetComponent(), plane);
    sides.Add(MakeSmart<KQxWorkplaneSelection>(proxy, GetPath()));
  }
  const PXxENTITY entity = EntityOf(bodyNode->GetTSBodyDisplayList().GetBody(), m_constraint->GetTSEntity());
  if (entity) sides.Add(EntitySelection(*bodyNode, entity, GetPath() + bodyNode));

  HWxDrawTarget& target = context.GetDrawTarget();
  {
    // The sides are drawn in front of the model, and the view's own style and depth come back afterwards.
    const HWxStateScope state(target);
    const bool hadStyle = context.IsRenderStyleOn(kSidesRenderStyle);
    target.SetColor(CurrentColorScheme().GetPrimarySelectColor());
    context.SetRenderStyle(kSidesRenderStyle, true);
    target.SetDepthRange(0.0, 1.0);
    for (const auto& side : sides.GetSelections()) SelectionCast<GJxSelection>(side.Get())->Draw(context, true);
    context.SetRenderStyle(kSidesRenderStyle, hadStyle);
  }
  const HWxStateScope state(target, NetXform());
  display->GetDisplayList()->Draw(context);
}

PXxMiniDistanceFolderSelection::PXxMiniDistanceFolderSelection(const ZObRef<WNxTSplineMiniDistanceFolder>& folder,
                                                               const QLxAbsPath& browserPath)
    : GJxSelection(GJxScenePath(), OgmPoint3d()), m_folder(folder), m_browserPath(browserPath) {}

bool PXxMiniDistanceFolderSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const folder = SelectionCast<PXxMiniDistanceFolderSelection>(&other);
  return folder && folder->m_folder == m_folder;
}

const HBxHierPath* PXxMiniDistanceFolderSelection::GetHierPath(const std::type_info& type) const {
  if (type == typeid(QLxAbsPath)) return m_browserPath.IsValid() ? &m_browserPath : nullptr;
  if (type != typeid(GJxScenePath)) return nullptr;
  if (!GetPath().IsValid() && m_browserPath.IsValid()) {
    const HBxScopedValue asTheUser(HBxSettings::Get().inApiCall, false);
    const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
    GJxScenePath path = paths ? paths->ToScenePath(m_browserPath) : GJxScenePath();
    VYxPartNodeUtil::AddSceneSpecificPathElements(ZObRef<VYxPartNode>::DynamicCast(path.Top()), path);
    SetPath(std::move(path));
  }
  return GetPath().IsValid() ? &GetPath() : nullptr;
}

void PXxMiniDistanceFolderSelection::Draw(GJxGraphicsContext& context, bool) {
  // A folder picked in the browser finds its way in the scene first.
  GetHierPath(typeid(GJxScenePath));
  if (!m_folder || GetPath().IsEmpty()) return;
  for (const auto& child : m_folder->GetChildren()) {
    if (const auto constraint = ZObRef<WNxTSplineMiniDistanceConstraint>::DynamicCast(child)) {
      MakeSmart<PXxMiniDistanceSelection>(constraint, GetPath())->Draw(context, true);
    }
  }
}
