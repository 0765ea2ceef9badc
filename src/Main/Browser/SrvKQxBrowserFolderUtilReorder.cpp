/*
 * Decides whether browser entries may be dropped into or beside folders and builds the change
 * requests for it. ReorderToFolderHelper is the centre: it refuses sources that may not go there,
 * has StepBeside move what the entries stand for next to a neighbour of the drop position, and
 * joins that step with the move of the entries themselves. Questions and requests take the same
 * path; a null `info` marks a question. With a data object, StepBeside goes through ReorderItem to
 * the client context instead of a handler. CanAllowAddRemove is a separate test that the helper
 * does not make.
 */
#include "host/Browser/IQLxFolderEntry.h"
#include "host/Browser/QLxBrowserUtil.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Requests/ZPxCompositChangeRequest.h"
#include "src/Main/Browser/KQxBrowserMessages.h"
#include "src/Main/Browser/KQxReorderHandlers.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Request/Browser/KQxReorderEntryRequest.h"

namespace SrvKQxBrowserFolderUtil {
namespace {

using namespace QLxBrowserUtil;

/// An entry that is no folder, just before or just after a drop position.
struct Neighbour {
  QLxAbsPath path;
  bool isNext;
};

bool IsLockedFolder(const QLxAbsPath& path) {
  const auto* const folder = QLxEntryCast<IQLxFolderEntry>(path);
  return folder && !folder->AllowAddRemove();
}

// The destination must not be the source or lie below it, or a folder would end up inside itself.
// IsInSubtree comes last, since it walks the whole subtree of the source.
bool MayEnterFolder(const QLxAbsPath& source, const QLxAbsPath& destination) {
  const auto* const entry = QLxEntryCast<IQLxCanBeInFolderEntry>(source);
  return entry && entry->AllowInFolder() && source.Entry() != destination.Entry() && !IsInSubtree(destination, source);
}

ZPxDropType DropTypeOf(DropZone zone) {
  return zone == DropZone::kOnto    ? ZPxDropType::kOnto
         : zone == DropZone::kAfter ? ZPxDropType::kAfter
                                    : ZPxDropType::kBefore;
}

/// The neighbours that the sources have to be brought next to, the previous one first. A neighbour that is itself
/// dragged holds no place to go to, but the other one still does: the history has to follow the entries wherever they
/// go. There are none when the sources, folders aside, are at the drop position already.
std::vector<Neighbour> NeighboursToReach(const QLxAbsPath& destination, const QLxAbsPaths& sources, DropZone zone) {
  if (zone < DropZone::kBefore || zone > DropZone::kAfter) return {};
  const EFolderEnd end = zone == DropZone::kAfter ? EFolderEnd::kBottom : EFolderEnd::kTop;
  constexpr auto kTraversal = QLxTraversal::kFlattenAndKeepFolders;
  // The helper tries these in order, so the next one serves only when the previous one is missing,
  // is dragged itself or refuses.
  std::vector<Neighbour> neighbours{{GetPrevSiblingEntryPath(destination, kTraversal, end), false},
                                    {GetNextSiblingEntryPath(destination, kTraversal, end), true}};
  std::erase_if(neighbours, [](const Neighbour& neighbour) { return neighbour.path.IsEmpty(); });

  const QLxAbsPaths moved = KQxReorderUtil::ExpandFolders(sources);
  const auto isMoved = [&](const Neighbour& neighbour) { return std::ranges::count(moved, neighbour.path) > 0; };
  std::erase_if(neighbours, isMoved);
  return neighbours;
}

/// Nothing when the sources cannot go beside the neighbour. The request is made only if it is `wanted`.
std::optional<ZPxProcessChangeRequestInfo> StepBeside(ZPxSceneDoc* doc, const IKQxReorderHandler* handler,
                                                      ZPxDataObject* dataObject, const QLxAbsPaths& sources,
                                                      const Neighbour& neighbour, bool wanted) {
  // The drop position lies between the neighbours: with A before it and B behind it, the sources
  // go after A or before B.
  const DropZone zone = neighbour.isNext ? DropZone::kBefore : DropZone::kAfter;
  ZPxProcessChangeRequestInfo step;
  bool possible = false;
  // The data object wins over a handler. With a handler, `wanted` decides between building the
  // request, whose absence means a refusal, and merely asking; with neither, the step is
  // impossible.
  if (dataObject) {
    possible = ReorderItem(doc, *dataObject, neighbour.path, DropTypeOf(zone), step);
  } else if (handler && wanted) {
    step = handler->GetReorderRequestInfo(doc, sources, neighbour.path, zone);
    possible = static_cast<bool>(step.GetRequest());
  } else if (handler) {
    possible = handler->CanReorderToDest(doc, sources, neighbour.path, zone);
  }
  return possible ? std::optional(step) : std::nullopt;
}

// The move beside the neighbour goes in first, the move of the entries second. `first` has to hold
// a request, which the helper checks beforehand.
ZPxProcessChangeRequestInfo InTwoSteps(ZPxSceneDoc* doc, const ZPxProcessChangeRequestInfo& first,
                                       SmartPtr<ZPxChangeRequest> second) {
  const auto composite = MakeSmart<ZPxGenericCompositeRequest>(kReorderIntoFolderIdentity);
  composite->AddRequest(first.GetRequest());
  composite->AddRequest(std::move(second));
  ZPxProcessChangeRequestInfo info(composite, doc);
  info.AlsoAllowAs(first);
  return info;
}

// The selections of the dragged entries hold paths that are about to change.
void DropSelections() {
  if (const ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument()) {
    active->GetPreSelectionSet().RemoveAll();
    active->GetSelectionSetMgr().GetDrawSelectionSet()->RemoveAll();
  }
}

}  // namespace

WNxBrowserUtil::EInsertionLocationType ConvertDropZoneToInsertType(DropZone zone) {
  using Location = WNxBrowserUtil::EInsertionLocationType;
  return zone == DropZone::kOnto ? Location::kUnder : zone == DropZone::kAfter ? Location::kAfter : Location::kBefore;
}

bool IsInSubtree(const QLxAbsPath& path, const QLxAbsPath& root) {
  // By the last entry alone, because it may also be reached by another way.
  const auto endsAlike = [&](const QLxAbsPath& below) { return below.Entry() == path.Entry(); };
  return path == root || std::ranges::any_of(GetBrowserChildrenPathsRecursively(root), endsAlike);
}

bool CanAllowAddRemove(const QLxAbsPaths& sources, const QLxAbsPath& destination, DropZone zone) {
  const QLxAbsPath parent = destination.Parent();
  if (!DraggingFolderContext::GetCheckFolderRestriction() || parent.IsEmpty()) return true;
  const bool onto = zone == DropZone::kOnto;
  if (onto && IsLockedFolder(destination)) return false;

  // Each source must be free to leave its folder and, for a drop beside the destination, to enter
  // the destination's parent. Reordering within one folder does neither, so it passes even when
  // that folder is locked; a drop onto a sibling takes the source out of it, so there the lock
  // counts. A source without a parent raises no objection.
  return std::ranges::none_of(sources, [&](const QLxAbsPath& source) {
    const QLxAbsPath from = source.Parent();
    if (from.IsEmpty()) return false;
    if (from == parent) return onto && IsLockedFolder(from);
    return IsLockedFolder(from) || (!onto && IsLockedFolder(parent));
  });
}

bool CanReorderToFolder(ZPxSceneDoc* doc, const IKQxReorderHandler& handler, const QLxAbsPath& destination,
                        const QLxAbsPaths& sources, DropZone zone) {
  return ReorderToFolderHelper(doc, &handler, nullptr, destination, sources, zone, nullptr);
}

ZPxProcessChangeRequestInfo GetReorderToFolderRequestInfo(ZPxSceneDoc* doc, const IKQxReorderHandler& handler,
                                                          const QLxAbsPath& destination, const QLxAbsPaths& sources,
                                                          DropZone zone) {
  ZPxProcessChangeRequestInfo info;
  // The result can be ignored, because `info` is written only on success and otherwise stays
  // without a request.
  ReorderToFolderHelper(doc, &handler, nullptr, destination, sources, zone, &info);
  return info;
}

bool ReorderToFolderHelper(ZPxSceneDoc* doc, const IKQxReorderHandler* handler, ZPxDataObject* dataObject,
                           const QLxAbsPath& destination, const QLxAbsPaths& sources, DropZone zone,
                           ZPxProcessChangeRequestInfo* info) {
  if (!std::ranges::all_of(sources, [&](const auto& source) { return MayEnterFolder(source, destination); })) {
    return false;
  }

  const std::vector<Neighbour> neighbours = NeighboursToReach(destination, sources, zone);
  std::optional<ZPxProcessChangeRequestInfo> step;
  // `step` keeps the outcome of the last attempt: after a hit it belongs to `reached`, and when
  // all fail it is empty.
  const auto reached = std::ranges::find_if(neighbours, [&](const Neighbour& neighbour) {
    return (step = StepBeside(doc, handler, dataObject, sources, neighbour, info != nullptr)).has_value();
  });
  // Without neighbours no first step is needed. With them one must have worked, and when a request
  // is wanted the step must carry one, because InTwoSteps puts it into the composite.
  if (!neighbours.empty() && (!step || (info && !step->GetRequest()))) return false;

  if (dataObject) {
    dataObject->accepted = true;
    dataObject->dropEffect = ZPxDataObject::kMoveEffect;
    // ReorderItem has left the drop type of its last attempt here. For a drop after the
    // destination that was tried before the next neighbour this is kBefore, and kAfter has to come
    // back.
    dataObject->dropType = DropTypeOf(zone);
  }
  if (!info) return true;

  // TODO(KQxReorderEntryRequest::ValidateMemberOutOfDate): refuse, with message 0x604B3214, to move the entries of a
  // level-of-detail member that is out of date.
  const auto location = ConvertDropZoneToInsertType(zone);
  if (step) {
    *info = InTwoSteps(
        doc, *step,
        MakeSmart<KQxReorderEntryRequestWithPathFixup>(sources, destination, location, reached->isNext, reached->path));
  } else {
    *info = {MakeSmart<KQxReorderEntryRequest>(sources, destination, location), doc};
  }
  // A question has returned before this and leaves the selections alone.
  DropSelections();
  return true;
}

bool ReorderItem(ZPxSceneDoc* doc, ZPxDataObject& dataObject, const QLxAbsPath& target, ZPxDropType type,
                 ZPxProcessChangeRequestInfo& info) {
  if (!target.Entry()) return false;
  const SmartPtr<HBxSelection> selection = target.Entry()->BuildSelection(QLxContext(target.Parent()));
  return ReorderItem(doc, dataObject, SmartPtr(SelectionCast<ZPxSelection>(selection)), type, info);
}

bool ReorderItem(ZPxSceneDoc* doc, ZPxDataObject& dataObject, const SmartPtr<ZPxSelection>& target, ZPxDropType type,
                 ZPxProcessChangeRequestInfo& info) {
  KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  if (!target || !client) return false;
  dataObject.selection = target;
  dataObject.dropType = type;

  // The client gets a copy, so the flags it sets do not reach the caller's object, which keeps
  // only the selection and drop type from above. `accepted` is cleared so that a value from an
  // earlier attempt cannot pass for an answer.
  ZPxDataObject trial = dataObject;
  trial.accepted = false;
  if (type == ZPxDropType::kBefore || type == ZPxDropType::kAfter) trial.dropPosition = type;
  client->ProcessDrop(doc, trial);
  if (!trial.accepted) return false;
  if (!trial.accept) return trial.dropType == type;
  // Filled before the last check, so `info` may hold a request even when the answer is false;
  // StepBeside then discards it.
  info = trial.requestInfo;
  return !info.GetRequest() || trial.dropType == type;
}

}  // namespace SrvKQxBrowserFolderUtil
