#include "src/AnalysisTools/KQxATCommon.h"

#include "host/Foundation/OZxDocument.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Scene/Analysis/GJxAnalysisSetup.h"
#include "host/Scene/Analysis/GJxAnalysisStyle.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/GJxSceneTagMap.h"

namespace {

/// What every analysis of a document is made of and drawn through. A part is missing when a service finds it null.
struct AnalysisContext {
  ZObRef<VYxPartNode> partNode;
  SmartPtr<VYxPartDrawAttr> partDrawAttr;
  ZObRef<ZPxStylesCollection> styles;
  ZObRef<ZPxStylesCollection> setups;

  bool IsComplete() const { return partNode && partDrawAttr && styles && setups; }
};

// The scene of a lone part has its part node at the root; a part shown inside another has it below.
AnalysisContext GetAnalysisContext(const ZPxSceneDoc& doc) {
  AnalysisContext context;
  const auto root = doc.GetSceneRoot();
  context.partNode = ZObRef<VYxPartNode>::DynamicCast(root);
  if (!context.partNode && root) context.partNode = root->FindChildOfKind<VYxPartNode>();
  if (!context.partNode) return context;
  context.partDrawAttr = context.partNode->FindAttribute<VYxPartDrawAttr>();
  if (const auto* const styles = GetInterface<OZxStyles>(doc.GetZObDb())) {
    context.styles = styles->GetCollection(NZxStylesManager::c_AnalysisStyleCollection);
    context.setups = styles->GetCollection(NZxStylesManager::c_AnalysisSetupCollection);
  }
  return context;
}

}  // namespace

namespace KQxATCommon {

// TODO(GJxAnalysisStyleAttribute): the attribute that draws the analysis, and the body nodes that carry it, are
// found too when more than the names is asked for.
bool GetActiveAT(ZPxSceneDoc* doc, std::u16string& name, ZObRef<GJxAnalysisStyle>& style,
                 ZObRef<GJxAnalysisSetup>& setup) {
  name.clear();
  style = nullptr;
  setup = nullptr;
  if (!doc) return false;
  const AnalysisContext context = GetAnalysisContext(*doc);
  if (!context.IsComplete()) return false;
  for (const auto& member : context.setups->GetAllStyles(ZPxStyleFilter::kAll)) {
    const auto candidate = ZObRef<GJxAnalysisSetup>::DynamicCast(member);
    if (!candidate || !candidate->GetActive()) continue;
    setup = candidate;
    name = candidate->GetStyleName();
    style = ZObRef<GJxAnalysisStyle>::DynamicCast(context.styles->GetStyleByName(name, ZPxStyleFilter::kAll));
    break;
  }
  return setup && style;
}

bool IsATVisible(ZPxSceneDoc* doc) {
  if (!doc) return false;
  const AnalysisContext context = GetAnalysisContext(*doc);
  if (!context.IsComplete()) return false;
  for (const auto& member : context.setups->GetAllStyles(ZPxStyleFilter::kAll)) {
    if (const auto setup = ZObRef<GJxAnalysisSetup>::DynamicCast(member)) return setup->GetVisible();
  }
  return false;
}

// TODO(OZxPartDocUtil): a part document of a kind that the part-document service sets apart, and a flat pattern, are
// no places for analyses; this host has neither service, which counts as every part document being one.
bool IsATContext(ZPxSceneDoc*& doc) {
  doc = QHxDocUtil::GetActiveServerDocument();
  if (!doc) return false;
  const auto* const document = GetInterface<OZxDocument>(doc->GetZObDb());
  return document && document->GetDocumentType() == OZxDocument::kPart;
}

// TODO(WNxImportFileObjectCollector::GetBaseFeatures): in the surface repair environment the bodies are those of the
// base features of the imported objects that it repairs, whether shown or not.
void GetBodies(ZPxSceneDoc* doc, std::vector<OQxBODY>* first, std::vector<OQxBODY>* second, bool visibleFirstOnly,
               bool visibleSecondOnly) {
  if (first) first->clear();
  if (second) second->clear();
  const auto component = doc ? doc->GetComponent() : nullptr;
  const auto partNode = component ? GJxSceneTagMap::Get().GetScene<VYxPartNode>(component) : nullptr;
  if (!partNode) return;
  const KQxCommandCtx* const repair = doc->GetCommandCtx(ZPxSceneDoc::EEnvironment::kSurfaceRepair);
  if (repair && repair->IsEnabled()) return;
  for (const auto& node : partNode->GetBodyNodes()) {
    if (!node || node->GetSubType() == VYxBodyNode::SubType::kSimulation) continue;
    const bool constructionSurface =
        node->GetType() == WNxBody::Type::kSurface && node->GetUse() == WNxBody::Use::kConstruction;
    std::vector<OQxBODY>* const group = constructionSurface ? second : first;
    if (!group || ((constructionSurface ? visibleSecondOnly : visibleFirstOnly) && !node->IsVisible())) continue;
    if (const auto& body = node->GetBody()) std::ranges::copy(body->GetModelerBodies(), std::back_inserter(*group));
  }
}

}  // namespace KQxATCommon
