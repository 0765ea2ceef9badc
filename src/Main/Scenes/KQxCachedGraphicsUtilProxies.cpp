#include <algorithm>

#include "host/Framework/Cached/KQxCachedGraphicsProxyNode.h"
#include "host/Framework/Documents/CView.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Representations/PJDxInterest.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Scene/ClientGraphics/GJxCustomGraphicsNodes.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/PointClouds/KQxPointCloudNodes.h"
#include "host/Utility/HBxString.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"

namespace KQxCachedGraphicsUtil {

namespace {

/// The extensions of the scan files that point-cloud engines read, in the order in which they are tried.
constexpr std::u16string_view kPointCloudExtensions[] = {u".yzm", u".yzn", u".pcg"};

/// The add-in that lays out factories, and the name of its interest in the templates of its layouts.
constexpr HBxGUID kFactoryLayoutClient("{031C8B05-13C0-4C6C-B8FD-5A19DACCB64F}");
constexpr std::u16string_view kFactoryLayoutTemplate = u"factory.filetype.factory_layout_template";

bool IsPointCloudFile(const std::filesystem::path& file) {
  const std::u16string extension = file.extension().u16string();
  return std::ranges::any_of(kPointCloudExtensions,
                             [&](std::u16string_view known) { return HBxString::EqualsNoCase(extension, known); });
}

/// Whether one of the scan files of the representation is a point cloud. Each is disabled while its location is read,
/// so that reading it loads nothing, and then left as it was.
bool HasPointCloudFile(PJDxRep& rep) {
  for (const uint32_t id : rep.GetRefdNonZObFileIDs(PJDxRep::kScanFile)) {
    const bool disabled = rep.IsRefdNonZObFileDisabled(id);
    rep.DisableRefdNonZObFile(id, true);
    const std::filesystem::path location = rep.GetRefdNonZObFileLocation(id);
    rep.DisableRefdNonZObFile(id, disabled);
    if (IsPointCloudFile(location)) return true;
  }
  return false;
}

/// The passive paths of the occurrences of `wanted` below `component`, each with `prefix` in front, depth first.
void CollectOccurrences(const ZObRef<WNxComponent>& component, const PJDxDocument* wanted,
                        const PJDxPassiveOccPath& prefix, std::vector<PJDxPassiveOccPath>& occurrences) {
  const auto assembly = ZObRef<WNxAssembly>::DynamicCast(component);
  if (!assembly) return;
  for (const auto& instance : assembly->GetInstances()) {
    // TODO(PJDxInstance::IsInstanceToFactory): instances of a family's factory, and local ones, are passed over.
    const auto rep = instance ? instance->RefdRep() : nullptr;
    const PJDxDocument* const document = rep ? rep->Document() : nullptr;
    if (!document) continue;
    PJDxPassiveOccPath path{instance->GetId()};
    path.PushFront(prefix);
    if (document == wanted)
      occurrences.push_back(std::move(path));
    else
      CollectOccurrences(rep->Component(), wanted, path, occurrences);
  }
}

/// The representations that `rep` places, and those that they place, each once.
ZObRefVect<PJDxRep> AllRefdReps(const PJDxRep& rep) {
  ZObRefVect<PJDxRep> all;
  const std::function<void(const PJDxRep&)> add = [&](const PJDxRep& placing) {
    for (const auto& placed : placing.RefdReps()) {
      if (!placed || std::ranges::count(all, placed) > 0) continue;
      all.push_back(placed);
      add(*placed);
    }
  };
  add(rep);
  return all;
}

}  // namespace

bool LoadFactoryData(const ZPxSceneDoc* doc) {
  const bool clouds = AddPointCloudsToCachedScene(doc);
  const auto host = doc ? doc->GetPJDxRep() : nullptr;
  const auto component = host ? host->Component() : nullptr;
  const bool layouts = component && PJDxInterest::Interested(*component, kFactoryLayoutClient) != 0 &&
                       AddClientFeaturesToCachedScene(doc, kFactoryLayoutClient, kFactoryLayoutTemplate);
  return clouds || layouts;
}

bool AddPointCloudsToCachedScene(const ZPxSceneDoc* doc) {
  if (!IsLWResolvedState(doc) || !GetSceneBuilder(doc->GetSceneRoot())) return false;
  const auto host = doc->GetPJDxRep();
  if (!host) return false;
  bool added = false;
  for (const auto& rep : AllRefdReps(*host)) {
    if (!rep->GetRefdNonZObFileIDs(PJDxRep::kScanFile).empty())
      added = AddPointCloudProxysToCachedScene(host, rep) || added;
  }
  return added;
}

bool AddPointCloudProxysToCachedScene(const ZObRef<PJDxRep>& host, const ZObRef<PJDxRep>& referenced) {
  if (!host || !referenced || !HasPointCloudFile(*referenced)) return false;
  const ZPxSceneDoc* const scene = host->SceneDoc();
  const auto assembly = scene ? ZObRef<ZJxAssmNode>::DynamicCast(scene->GetSceneRoot()) : nullptr;
  std::vector<PJDxPassiveOccPath> occurrences;
  CollectOccurrences(host->Component(), referenced->Document(), {}, occurrences);
  // The clouds are shown from the nodes of the referenced document, which must be open.
  const auto component = referenced->Component();
  if (!component) return false;
  bool built = false;
  for (const auto& scan : component->GetFragment()->GetNodes<WNxPointCloudHolder>()) {
    const auto node = KQxPointCloudUtil::GetPointCloudBaseNode(scan);
    if (!node) continue;
    for (const auto& occurrence : occurrences) {
      built = KQxCachedGraphicsProxyNode::BuildCachedGraphicsProxyNode(
                  node, assembly, occurrence, KQxCachedGraphicsProxyNode::kPointCloudProxy, false) ||
              built;
    }
  }
  return built;
}

namespace {

/// The documents that show the one of `rep`, in the light-weight state and in a window: those of the representations
/// that place it, at any depth. With none, the document of `rep` itself.
std::vector<const ZPxSceneDoc*> DocumentsShowing(const ZObRef<PJDxRep>& rep, const ZPxSceneDoc* own) {
  std::vector<const ZPxSceneDoc*> documents;
  ZObRefVect<PJDxRep> seen;
  const std::function<void(const PJDxRep&)> add = [&](const PJDxRep& placed) {
    for (const auto& placing : placed.GetDirectlyRefingReps()) {
      if (!placing || std::ranges::count(seen, placing) > 0) continue;
      seen.push_back(placing);
      const ZPxSceneDoc* const document = placing->SceneDoc();
      if (IsLWResolvedState(document) && !CView::ViewsOf(document).empty()) documents.push_back(document);
      add(*placing);
    }
  };
  if (rep) add(*rep);
  if (documents.empty()) documents.push_back(own);
  return documents;
}

}  // namespace

bool AddClientFeaturesToCachedScene(const ZPxSceneDoc* doc, const HBxGUID& client) {
  if (!doc) return false;
  const auto shown = doc->GetPJDxRep();
  for (const ZPxSceneDoc* const showing : DocumentsShowing(shown, doc)) {
    const auto host = IsLWResolvedState(showing) ? showing->GetPJDxRep() : nullptr;
    if (!host || !shown) continue;
    if (host == shown || std::ranges::count(AllRefdReps(*host), shown) > 0) {
      // One showing document holds the document once, however many ways it places it.
      [[maybe_unused]] const bool added = AddClientFeatureProxysToCachedScene(host, shown, client);
    }
  }
  return true;
}

bool AddClientFeaturesToCachedScene(const ZPxSceneDoc* doc, const HBxGUID& client, std::u16string_view name) {
  if (!IsLWResolvedState(doc) || !GetSceneBuilder(doc->GetSceneRoot())) return false;
  const auto host = doc->GetPJDxRep();
  if (!host) return false;
  bool added = false;
  for (const auto& rep : AllRefdReps(*host)) {
    const auto component = rep->Component();
    ZObRef<PJDxInterest> interest;
    if (!component || PJDxInterest::Interested(*component, client, &interest) != 1) continue;
    if (name.empty() || interest->Name() == name)
      added = AddClientFeatureProxysToCachedScene(host, rep, client) || added;
  }
  return added;
}

bool AddClientFeatureProxysToCachedScene(const ZObRef<PJDxRep>& host, const ZObRef<PJDxRep>& referenced,
                                         const HBxGUID&) {
  const ZPxSceneDoc* const source = referenced && referenced->Component() ? referenced->SceneDoc() : nullptr;
  const auto sourceRoot = source ? source->GetSceneRoot() : nullptr;
  const auto collections = sourceRoot ? sourceRoot->GetChildrenOfKind<GJxClientGraphicsCollectionNode>()
                                      : ZObRefVect<GJxClientGraphicsCollectionNode>();
  if (collections.empty() || !host) return false;
  const ZPxSceneDoc* const scene = host->SceneDoc();
  const auto assembly = scene ? ZObRef<ZJxAssmNode>::DynamicCast(scene->GetSceneRoot()) : nullptr;
  std::vector<PJDxPassiveOccPath> occurrences;
  CollectOccurrences(host->Component(), referenced->Document(), {}, occurrences);
  size_t counted = 0;
  for (const auto& collection : collections) {
    if (occurrences.empty()) {
      [[maybe_unused]] const auto top = KQxCachedGraphicsProxyNode::BuildCachedGraphicsProxyNode(
          collection, assembly, {}, KQxCachedGraphicsProxyNode::kClientFeatureProxy, false);
      continue;
    }
    for (const auto& occurrence : occurrences) {
      if (KQxCachedGraphicsProxyNode::BuildCachedGraphicsProxyNode(
              collection, assembly, occurrence, KQxCachedGraphicsProxyNode::kClientFeatureProxy, false))
        ++counted;
    }
  }
  return counted > 0;
}

}  // namespace KQxCachedGraphicsUtil
