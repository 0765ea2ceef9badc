#include "src/AnalysisTools/KQxATCommon.h"

#include "host/Foundation/OZxDocument.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Scene/Analysis/GJxAnalysisSetup.h"
#include "host/Scene/Analysis/GJxAnalysisStyle.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxGroupNode.h"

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

}  // namespace KQxATCommon
