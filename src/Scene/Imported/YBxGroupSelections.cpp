/*
 * Implements the selections behind the browser's entries for imported geometry. Each holds a
 * browser path and an instance node, and `Covers` decides by collector which multi-body nodes of
 * that instance it stands for; `ShownNodes` applies this anew at each call, for boxes and drawing
 * alike. Sub-groups also keep lists of faces and edges, filled by `CollectEntities`, and draw from
 * those. The scene path is worked out from the browser path when first asked for.
 */
#include "src/Scene/Imported/YBxGroupSelections.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "src/Request/Imported/YBxRenameGroupRequest.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Imported/YBxEntitySelections.h"

namespace {

using Environment = ZPxSceneDoc::EEnvironment;

bool IsIn(const ZPxSceneDoc& doc, Environment environment) {
  const KQxCommandCtx* const context = doc.GetCommandCtx(environment);
  return context && context->IsEnabled();
}

enum class Fill { kNothing, kEdges, kFaces };

// Picks what a render pass should draw. In a pass with `kFaces` on, the shaded highlight gives
// faces and its absence gives edges. In a pass with only `kEdges` on, the shaded highlight gives
// nothing, so that highlight is drawn in the face pass alone.
Fill FillOf(const GJxGraphicsContext& context) {
  const bool shaded = context.IsRenderStyleOn(GJxRenderStyle::kShadedHighlight);
  if (context.IsRenderStyleOn(GJxRenderStyle::kFaces)) return shaded ? Fill::kFaces : Fill::kEdges;
  return context.IsRenderStyleOn(GJxRenderStyle::kEdges) && !shaded ? Fill::kEdges : Fill::kNothing;
}

}  // namespace

const GJxScenePath& YBxBrowserSelection::GetPath() const {
  // Runs until a valid path has been stored. If the browser path leads to no component, nothing is
  // stored and the next call tries again.
  if (!GJxSelection::GetPath().IsValid() && m_browserPath.IsValid()) {
    const GJxScenePath toComponent =
        GetStaticInterface<OZxAssemblyPathUtil>()->ToScenePath(m_browserPath).UpToLast<KQxComponentNode>();
    if (!toComponent.IsEmpty()) SetPath(toComponent + m_sceneNode);
  }
  return GJxSelection::GetPath();
}

const HBxHierPath* YBxBrowserSelection::GetHierPath(const std::type_info& type) const {
  if (type == typeid(QLxAbsPath)) return m_browserPath.IsValid() ? &m_browserPath : nullptr;
  return type == typeid(GJxScenePath) && GetPath().IsValid() ? &GetPath() : nullptr;
}

ZObRefVect<YBxMultiBodyNode> YBxBrowserSelection::ShownNodes() const {
  auto nodes = Instance() ? Instance()->GetMultiBodyNodes() : ZObRefVect<YBxMultiBodyNode>();
  std::erase_if(nodes, [this](const auto& node) { return !Covers(node->GetCollector()); });
  return nodes;
}

// Calls the virtual `Covers`, so it belongs in the constructor bodies of the derived classes: in
// the base constructor that function would still be pure, and `m_collector` not yet set. It
// extends the box and does not clear it first.
void YBxBrowserSelection::BoxShownNodes() {
  for (const auto& node : ShownNodes()) m_box.Extend(node->BoundingBox());
}

bool YBxBrowserSelection::IsEditable() const {
  using enum Environment;
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(m_sceneNode);
  // One enabled environment from the list is enough to forbid editing.
  return doc && doc == QHxDocUtil::GetActiveServerDocument() &&
         std::ranges::none_of(std::array{kSketch, kSketch3d, kSolidEdit, kSurfaceRepair, kTSpline},
                              [&](Environment environment) { return IsIn(*doc, environment); });
}

void YBxBrowserSelection::Draw(GJxGraphicsContext& context, bool) {
  const Fill fill = FillOf(context);
  if (fill == Fill::kNothing) return;
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  context.GetDrawTarget().SetLineStyle(KQxHighlightUtil::ThickLineStyle());
  for (const auto& node : ShownNodes()) {
    if (fill == Fill::kFaces) node->GetBodyDisplayList().DrawFaces(context);
    node->GetBodyDisplayList().DrawEdges(context);
  }
}

YBxCFSelection::YBxCFSelection(const QLxAbsPath& browserPath, const ZObRef<GJxSceneNode>& sceneNode)
    : YBxBrowserSelection(browserPath, sceneNode) {
  BoxShownNodes();
}

bool YBxCFSelection::CanDelete() const {
  // `IsEditable` has to be tested first: it is true only with a document, which makes the
  // dereference valid.
  return IsEditable() && !IsIn(*ZPxSceneDoc::Of(GetSceneNode()), Environment::kConstruction);
}

YBxQRSelection::YBxQRSelection(const QLxAbsPath& browserPath, const ZObRef<GJxSceneNode>& sceneNode)
    : YBxBrowserSelection(browserPath, sceneNode) {
  BoxShownNodes();
}

YBxBucketSelection::YBxBucketSelection(const QLxAbsPath& browserPath, const ZObRef<GJxSceneNode>& sceneNode,
                                       const ZObRef<JQxCollector>& collector)
    : YBxBrowserSelection(browserPath, sceneNode), m_collector(collector) {
  BoxShownNodes();
}

bool YBxBucketSelection::IsEqual(const ZPxSelection& other) const {
  // The first test succeeds only if `other` is a bucket selection, so the cast after it cannot
  // give null.
  return IsAtSameEntry<YBxBucketSelection>(other) &&
         SelectionCast<YBxBucketSelection>(&other)->m_collector == m_collector;
}

HBxResult YBxBucketSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  // Nothing is renamed here; the caller receives the request that will do it.
  request = new YBxRenameGroupRequest(m_collector, name);
  return {};
}

YBxSubGroupSelection::YBxSubGroupSelection(const QLxAbsPath& browserPath, const ZObRef<GJxSceneNode>& sceneNode,
                                           const ZObRef<JQxCollector>& collector, BodyQuery query)
    : YBxBrowserSelection(browserPath, sceneNode), m_collector(collector), m_query(query) {
  CollectEntities();
}

void YBxSubGroupSelection::CollectEntities() {
  // Clearing first keeps a repeated call from listing entities twice.
  m_faces.clear();
  m_edges.clear();
  BBox box;
  // A null collector or query gives no bodies, and so empty lists and an empty box. Two separate
  // cubes would give 12 faces and 24 edges.
  for (const OQxBODY& body : m_collector&& m_query ? (*m_collector.*m_query)() : std::vector<OQxBODY>()) {
    std::ranges::copy(oqx::get_all_faces(body), std::back_inserter(m_faces));
    std::ranges::copy(oqx::get_all_edges(body), std::back_inserter(m_edges));
    box.Extend(oqx::get_entity_box(body));
  }
  SetBoundingBox(box);
}

void YBxSubGroupSelection::Draw(GJxGraphicsContext& context, bool) {
  const Fill fill = FillOf(context);
  const auto nodes = ShownNodes();
  // The test for no nodes protects `front()` below, which is undefined on an empty vector.
  if (fill == Fill::kNothing || nodes.empty()) return;
  const GJxBodyDisplayList& graphics = nodes.front()->GetBodyDisplayList();
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  context.GetDrawTarget().SetLineStyle(
      {HWxLineStyle::kSolid, static_cast<float>(CurrentColorScheme().GetThinLineWidth())});
  // Bodies without faces, such as wires, fall back to their edges even in a face pass.
  if (fill == Fill::kFaces && !m_faces.empty()) {
    for (const OQxFACE& face : m_faces) graphics.DrawFace(face, context);
  } else {
    for (const OQxEDGE& edge : m_edges) graphics.DrawEdge(edge, context);
  }
}

// Edge selections do not count. The entry selections do, through their base
// `YBxSubGroupSelection`.
bool IsCollectorSelection(const ZPxSelection* selection) {
  return selection && (selection->IsKindOf(YBxFaceSelection::SelectionTypeID()) ||
                       selection->IsKindOf(YBxBucketSelection::SelectionTypeID()) ||
                       selection->IsKindOf(YBxSubGroupSelection::SelectionTypeID()));
}
