/*
 * Answers questions about the analyses and the modelling environments of a scene document.
 * GetActiveAT and IsATVisible collect the part node, its draw attribute and the style and setup
 * collections through GetAnalysisContext, and give up when one is missing. The environment checks
 * look for an enabled command context, and GetCEAllFaces and GetBodies rely on them before taking
 * geometry from it; outside surface repair, GetBodies reads the body nodes of the part instead.
 */
#include "src/AnalysisTools/KQxATCommon.h"

#include "host/Foundation/OZxDocument.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Imported/JQxCollector.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Analysis/GJxAnalysisSetup.h"
#include "host/Scene/Analysis/GJxAnalysisStyle.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Foreign/YBxNodes.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/GJxSceneTagMap.h"

namespace {

bool IsIn(const ZPxSceneDoc* doc, ZPxSceneDoc::EEnvironment environment) {
  // A context that exists but is disabled counts as not being in that environment, and so does a
  // null document.
  const KQxCommandCtx* const context = doc ? doc->GetCommandCtx(environment) : nullptr;
  return context && context->IsEnabled();
}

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
  // Without a part node the other members stay null, and IsComplete then gives false.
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
  // Cleared before the first return, so that no value from an earlier call remains when nothing is
  // found.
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
    // The active setup is tied to its style by name: the setup's own name is looked up among the
    // styles. If that gives no analysis style, the result is false although setup and name are
    // filled.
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
    // The first member that is an analysis setup answers for the document; later ones are not
    // asked.
    if (const auto setup = ZObRef<GJxAnalysisSetup>::DynamicCast(member)) return setup->GetVisible();
  }
  return false;
}

// TODO(OZxPartDocUtil): a part document of a kind that the part-document service sets apart, and a flat pattern, are
// no places for analyses; this host has neither service, which counts as every part document being one.
bool IsATContext(ZPxSceneDoc*& doc) {
  // Whatever the caller passed in is replaced, and the active document stays in doc even when it
  // turns out not to be a part.
  doc = QHxDocUtil::GetActiveServerDocument();
  if (!doc) return false;
  const auto* const document = GetInterface<OZxDocument>(doc->GetZObDb());
  return document && document->GetDocumentType() == OZxDocument::kPart;
}

bool IsInCE(const ZPxSceneDoc* doc) { return IsIn(doc, ZPxSceneDoc::EEnvironment::kConstruction); }

bool IsInCRE(const ZPxSceneDoc* doc) { return IsIn(doc, ZPxSceneDoc::EEnvironment::kSurfaceRepair); }

bool IsInTSpline(const ZPxSceneDoc* doc) { return IsIn(doc, ZPxSceneDoc::EEnvironment::kTSpline); }

std::vector<OQxFACE> GetCEAllFaces(const ZPxSceneDoc* doc) {
  std::vector<OQxFACE> faces;
  // IsInCE has also ruled out a null document, so doc is dereferenced only after it.
  const KQxCommandCtx* const construction =
      IsInCE(doc) ? doc->GetCommandCtx(ZPxSceneDoc::EEnvironment::kConstruction) : nullptr;
  const auto instance = construction ? construction->GetInstanceNode() : nullptr;
  if (!instance) return faces;
  for (const auto& node : instance->GetMultiBodyNodes()) {
    const auto collector = node ? node->GetCollector() : nullptr;
    if (!collector) continue;
    for (const OQxBODY& body : collector->GetAllGeometries())
      std::ranges::copy(oqx::get_all_faces(body), std::back_inserter(faces));
  }
  return faces;
}

void GetBodies(ZPxSceneDoc* doc, std::vector<OQxBODY>* first, std::vector<OQxBODY>* second, bool visibleFirstOnly,
               bool visibleSecondOnly) {
  if (first) first->clear();
  if (second) second->clear();
  const auto component = doc ? doc->GetComponent() : nullptr;
  const auto partNode = component ? GJxSceneTagMap::Get().GetScene<VYxPartNode>(component) : nullptr;
  if (!partNode) return;
  // Sorts bodies into the two lists: a surface meant for construction belongs to second, and a
  // body that fails either test belongs to first.
  const auto isSecond = [](WNxBody::Type type, WNxBody::Use use) {
    return type == WNxBody::Type::kSurface && use == WNxBody::Use::kConstruction;
  };
  if (IsInCRE(doc)) {
    // IsInCRE has already found this context non-null. In surface repair only the output bodies of
    // the base features are gathered, without regard to the visibility flags, and the body nodes
    // of the part are not read.
    const auto repaired = doc->GetCommandCtx(ZPxSceneDoc::EEnvironment::kSurfaceRepair)->GetIFOCollector();
    if (!repaired) return;
    for (const auto& feature : repaired->GetBaseFeatures()) {
      // The body that the feature makes, not those that it builds on.
      const auto body = feature->GetOutputBody();
      // A null group means that the feature has no body or that the caller did not ask for that
      // list.
      std::vector<OQxBODY>* const group = !body ? nullptr : isSecond(body->GetType(), body->GetUse()) ? second : first;
      if (group) std::ranges::copy(body->GetModelerBodies(), std::back_inserter(*group));
    }
    return;
  }
  for (const auto& node : partNode->GetBodyNodes()) {
    if (!node || node->GetSubType() == VYxBodyNode::SubType::kSimulation) continue;
    const bool constructionSurface = isSecond(node->GetType(), node->GetUse());
    std::vector<OQxBODY>* const group = constructionSurface ? second : first;
    // Each flag governs its own list: a hidden construction surface is skipped when
    // visibleSecondOnly is set, but kept when only visibleFirstOnly is.
    if (!group || ((constructionSurface ? visibleSecondOnly : visibleFirstOnly) && !node->IsVisible())) continue;
    if (const auto& body = node->GetBody()) std::ranges::copy(body->GetModelerBodies(), std::back_inserter(*group));
  }
}

}  // namespace KQxATCommon
