/*
 * Turns a view's node overrides on mesh features and mesh folders into overrides on the mesh
 * bodies behind those nodes. A cheap test by node id picks the candidates, then the node's own
 * type decides, and a candidate that proves to be no mesh node keeps its old override. The new
 * overrides are built first and swapped into the view at the end, each with the occurrence path
 * and the state of the one it replaces. Colours are migrated for mesh features, visibility for
 * mesh folders as well.
 */
#include "src/DesignViews/KQxMeshDesignViewMigrator.h"

#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "src/DesignViews/KQxDVNodeColorModifier.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/Main/KQxMeshUtil.h"

namespace {

/// The body manager of the part that the modifier's occurrence shows, or of the part document itself.
std::optional<QFxBodyManager> BodyManagerOf(const KQxDesignViewOccModifier& modifier) {
  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(&modifier);
  if (!doc) return std::nullopt;
  switch (doc->GetDocumentType()) {
    case OZxDocument::kAssembly: {
      WNxOccurrencePath path;
      if (!modifier.GetOccPath(*doc, path) || path.empty() || !path.back()) return std::nullopt;
      // An occurrence whose component is not a part fails this cast and yields no manager. For a
      // part, the manager comes from the part's own database, not from that of the assembly that
      // holds the view.
      const auto part = ZObRef<WNxPart>::DynamicCast(path.back()->GetComponent());
      return part ? QFxPartResultUtil::GetBodyManager(ZOb::DatabaseOf(part)) : std::nullopt;
    }
    case OZxDocument::kPart:
      return QFxPartResultUtil::GetBodyManager(doc->GetZObDb());
    default:
      return std::nullopt;
  }
}

/// The occurrence of a modifier in the document of its view; empty for the document itself.
WNxOccurrencePath OccurrenceOf(const ZObRef<ZPxDesignView>& view, const KQxDesignViewOccModifier& modifier) {
  WNxOccurrencePath path;
  if (ZPxSceneDoc* const doc = ZPxSceneDoc::Of(view)) (void)modifier.GetOccPath(*doc, path);
  return path;
}

}  // namespace

bool KQxMeshDesignViewMigrator::IfNeedMigrateDVNodeModifierForMesh(const ZObRef<ZPxDesignViewModifier>& modifier) {
  uint32_t nodeId = 0;
  const KQxDesignViewOccModifier* occurrence = nullptr;
  if (const auto visibility = ZObRef<KQxDVNodeVisibilityModifier>::DynamicCast(modifier)) {
    nodeId = visibility->GetNodeId();
    occurrence = visibility.Get();
  } else if (const auto color = ZObRef<KQxDVNodeColorModifier>::DynamicCast(modifier)) {
    nodeId = color->GetNodeId();
    occurrence = color.Get();
  } else {
    return false;
  }
  const auto bodies = BodyManagerOf(*occurrence);
  if (!bodies) return false;
  // Mesh features came late in a part's life: a node made after the last of them cannot be one.
  const std::set<uint32_t> meshes = bodies->GetCurrentMeshFeatures();
  // The set is sorted, so its last entry is the highest id. With mesh features 4 and 9, node 7
  // passes although it is neither of them, and node 10 is turned down; the casts in the two
  // single-modifier methods settle the rest.
  return !meshes.empty() && nodeId <= *meshes.rbegin();
}

void KQxMeshDesignViewMigrator::MigrateDVNodeModifierForMesh(const ZObRef<ZPxDesignView>& view) {
  if (!view) return;
  // Changes are gathered first, so that the view's modifiers are not altered while the loop walks
  // over them; the two lists match entry by entry.
  ZObRefVect<ZPxDesignViewModifier> replaced, replacements;
  for (const auto& modifier : view->GetModifiers()) {
    if (!modifier || !IfNeedMigrateDVNodeModifierForMesh(modifier)) continue;
    ZObRef<ZPxDesignViewModifier> replacement;
    if (const auto visibility = ZObRef<KQxDVNodeVisibilityModifier>::DynamicCast(modifier)) {
      ZObRef<KQxDVBodiesVisibilityModifier> bodies;
      MigrateDVNodeVisibilityModifier(view, visibility, bodies);
      replacement = bodies;
    } else if (const auto color = ZObRef<KQxDVNodeColorModifier>::DynamicCast(modifier)) {
      ZObRef<KQxDVBodiesColorModifier> bodies;
      MigrateDVNodeColorModifier(view, color, bodies);
      replacement = bodies;
    }
    if (!replacement) continue;
    replaced.push_back(modifier);
    replacements.push_back(replacement);
  }
  // All the old overrides are taken out before the first new one goes in, so none stands beside
  // its own replacement.
  for (const auto& modifier : replaced) (void)view->RemoveModifier(modifier);
  for (const auto& modifier : replacements) (void)view->AddModifier(modifier);
}

void KQxMeshDesignViewMigrator::MigrateDVNodeVisibilityModifier(const ZObRef<ZPxDesignView>& view,
                                                                const ZObRef<KQxDVNodeVisibilityModifier>& modifier,
                                                                ZObRef<KQxDVBodiesVisibilityModifier>& bodies) {
  if (!modifier || !view) return;
  // Without a modifier or a view the caller's reference is left as it was; from here on it is null
  // unless a mesh node is found.
  bodies = nullptr;
  const auto node = modifier->GetNode();
  const auto feature = ZObRef<WNxMeshFeature>::DynamicCast(node);
  const auto folder = ZObRef<WNxMeshFolder>::DynamicCast(node);
  if (!feature && !folder) return;
  std::vector<uint32_t> ids;
  if (feature) {
    KQxMeshUtil::GetMeshBodyIdsForMeshFeature(feature, ids);
  } else {
    KQxMeshUtil::GetMeshBodyIdsForMeshFolder(folder, ids);
  }
  // The new override is made in the view's segment but is not added to the view here; the caller
  // does that.
  bodies = ZObNew<KQxDVBodiesVisibilityModifier>(view->Segment(), node, std::move(ids), OccurrenceOf(view, *modifier));
  (void)bodies->SetVisible(view, modifier->IsVisible());
}

void KQxMeshDesignViewMigrator::MigrateDVNodeColorModifier(const ZObRef<ZPxDesignView>& view,
                                                           const ZObRef<KQxDVNodeColorModifier>& modifier,
                                                           ZObRef<KQxDVBodiesColorModifier>& bodies) {
  if (!modifier || !view) return;
  bodies = nullptr;
  // A folder is not taken here, so a colour override on a mesh folder stays on the view as it is.
  const auto feature = ZObRef<WNxMeshFeature>::DynamicCast(modifier->GetNode());
  if (!feature) return;
  std::vector<uint32_t> ids;
  KQxMeshUtil::GetMeshBodyIdsForMeshFeature(feature, ids);
  bodies = ZObNew<KQxDVBodiesColorModifier>(view->Segment(), feature, std::move(ids), OccurrenceOf(view, *modifier));
  bodies->SetColor(modifier->GetColor());
  // How the colour was chosen goes with it, not only its name.
  for (const auto flag : {KQxDVOccColorModifier::kFollows, KQxDVOccColorModifier::kExplicitAssmOverride,
                          KQxDVOccColorModifier::kAsMeshFeature})
    bodies->SetFlag(flag, modifier->IsFlagOn(flag));
}
