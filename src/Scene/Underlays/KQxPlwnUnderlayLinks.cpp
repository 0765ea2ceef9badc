/*
 * Cuts an underlay off from its linked file and answers questions about where an underlay sits and
 * what makes it fail. Breaking works in two stages: the generator loses its link at once, while
 * the link item and the source's file ID go only when the source as a whole counts as broken. The
 * functions are independent of each other and keep no state.
 */
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxOleClientItem.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "src/Scene/Underlays/KQxPlwnUnderlayUtil.h"

namespace KQxPlwnUnderlayUtil {

bool BreaklinkAssociation(const ZPxSceneDoc* doc, const Generator& generator) {
  if (!doc || !generator || doc->GetPJDxRep().IsNull()) return false;
  if (generator->IsBreakLink()) return true;
  const auto source = generator->GetSourceId();
  if (!source) return false;

  // Read before the generator's own ID becomes kNoFile, because the link manager needs the old
  // value further down to remove the item.
  const uint32_t item = generator->GetLinkFileItemID();
  generator->SetBreakLink(true);
  generator->SetLinkFileItemID(WNxPlwnUnderlaySourceId::kNoFile);
  generator->UnsetFlag(WNxPlwnUnderlayGenerator::kLinkedFlag);
  // The underlays of one file share its item, which the last of them takes along.
  if (!WNxPlwnUnderlayUtil::IsPlwnUnderlaySourceIdBroken(source)) return true;
  if (const auto links = doc->GetLinkManager()) links->RemoveItem(item);
  source->SetNonZObFileID(WNxPlwnUnderlaySourceId::kNoFile);
  source->SetCachedPlwnFile(source->GetPlwnFile());
  return true;
}

void DisconnectNodes(const ZObRef<WNxNode>& node) {
  if (node) WNxFeatureUtil::DisconnectNodes(WNxFragment::GetImmediateDependencies(node), {node});
}

bool IsSickCausedByMissingRefGeom(const Generator& generator) {
  if (!generator || generator->IsHealthy()) return false;
  const auto placement = WNxFragment::GetImmediateTypePredecessor<WNxPlwnUnderlayPlacement>(generator->GetTransform());
  return placement && !placement->IsHealthy();
}

bool IsAssemblyPlwnUnderlayScenePath(const GJxScenePath& path) {
  const auto node = ZObRef<KQxPlwnEntityNode>::DynamicCast(path.Top());
  if (!node || !QHxDocUtil::DocumentOf(node->GetGenerator())) return false;

  // Component instances count only below the assembly being edited, so the path is first made
  // relative to that document's scene root. Otherwise an assembly edited inside another would meet
  // the instances above itself and its underlay would be taken for a component's.
  GJxScenePath inner = path;
  const ZPxSceneDoc* const edited = QHxDocUtil::GetServerDocument(QHxDocUtil::DocumentOf(path.Root()));
  if (edited) inner.MakeRelativeTo(edited->GetSceneRoot());
  const auto holder = path.Trimmed(1).Top();
  return !inner.FindLast<ZJxComponentInstanceNode>() && (!holder || holder.IsKindOf<ZJxAssmNode>());
}

std::u16string GetBrowserEntryHelp() {
  const ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  return active && active->GetDocumentType() == OZxDocument::kDrawing ? u"DL_PlwnUnderlay" : u"CM_PlwnUnderlay";
}

}  // namespace KQxPlwnUnderlayUtil
