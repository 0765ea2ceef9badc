/*
 * Lets a browser folder be selected as the sum of what it contains. The constructor asks each
 * child entry for its selection and keeps the results; drawing, the bounding box and the flattened
 * set all work from that list, so entries added to the folder later are not seen. A nested folder
 * selection holds children of its own, so these calls run down the whole tree. Comparison goes by
 * kind and browser path, not by the children.
 */
#include "src/Scene/Selections/Browser/KQxFolderSelections.h"

#include "host/Browser/KQxBrowserHelper.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "src/Main/Browser/KQxUserFolderFixedEntry.h"
#include "src/Request/Browser/KQxRenameRequests.h"

namespace {

const KQxBrowserSelectionHelper<KQxUserFolderFixedEntry, KQxUserBrowserFolderSelection> helper;
const NZxSelectionGenerator generator{OZxDocument::kAssembly | OZxDocument::kDrawing,
                                      {KQxUserFolderFixedEntry::kObjectType},
                                      KQxUserBrowserFolderSelection::GenerateFromTarget};

template <class Selection>
SmartPtr<HBxSelection> FolderAt(const NZxPathedObject& target) {
  const QLxNZxObject* const place = target.QLxObj();
  return place && place->AbsPath().IsValid() ? MakeSmart<Selection>(place->AbsPath()) : nullptr;
}

}  // namespace

KQxFolderSelectionBase::KQxFolderSelectionBase(QLxAbsPath folder) : m_folder(std::move(folder)) {
  if (!m_folder.Entry()) return;
  const QLxContext context(m_folder);
  for (const auto& child : m_folder.Entry()->Children(context)) {
    const SmartPtr<HBxSelection> selection = child->BuildSelection(context);
    // Children that give no selection, or one outside this family, are left out.
    if (auto* const typed = SelectionCast<ZPxSelection>(selection)) m_children.emplace_back(typed);
  }
}

const HBxHierPath* KQxFolderSelectionBase::GetHierPath(const std::type_info& type) const {
  return type == typeid(QLxAbsPath) ? &m_folder : nullptr;
}

NZxPathedObject KQxFolderSelectionBase::OnTarget() const {
  if (m_folder.IsEmpty()) return {};
  return NZxPathedObject(MakeSmart<QLxNZxObject>(m_folder, KQxUserFolderFixedEntry::kObjectType));
}

bool KQxFolderSelectionBase::IsEqual(const ZPxSelection& other) const {
  // The kind is tested before the path, so a selection of another kind at the same place is not
  // equal.
  const QLxAbsPath* const path = other.IsKindOf(GetSelectionType()) ? other.HierPath<QLxAbsPath>() : nullptr;
  return path && *path == m_folder;
}

bool KQxFolderSelectionBase::CanRename() const {
  return m_folder.Entry() && m_folder.Entry()->CanRename(QLxContext(m_folder.Parent()));
}

HBxResult KQxFolderSelectionBase::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  // Only makes the request; the entry keeps its name until the caller has the request carried out.
  request = MakeSmart<KQxRenameEntryRequest>(m_folder.Entry(), name);
  return {};
}

void KQxFolderSelectionBase::Draw(GJxGraphicsContext& context, bool highlight) {
  for (const auto& child : m_children) {
    // Children that cannot be drawn in the scene stay in the list but are passed over here and in
    // the bounding box.
    if (auto* const drawable = SelectionCast<GJxSelection>(child)) drawable->Draw(context, highlight);
  }
}

BBox KQxFolderSelectionBase::BoundingBox() const {
  BBox box;
  for (const auto& child : m_children) {
    if (const auto* const drawable = SelectionCast<GJxSelection>(child)) box.Extend(drawable->BoundingBox());
  }
  return box;
}

void KQxFolderSelectionBase::BuildNonFolderSelectionSetRecursively(ZPxSelectionSet& set) const {
  for (const auto& child : m_children) {
    // A nested folder is replaced by its contents: a folder with A and a subfolder of B and C adds
    // A, B and C, but not the subfolder.
    if (child->IsKindOf(GetSelectionType())) {
      dynamic_cast<const KQxFolderSelectionBase&>(*child).BuildNonFolderSelectionSetRecursively(set);
    } else {
      set.Add(child);
    }
  }
}

SmartPtr<HBxSelection> KQxUserBrowserFolderSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return FolderAt<KQxUserBrowserFolderSelection>(target);
}

bool KQxUserBrowserFolderSelection::CanDelete() const {
  const auto folder = ZObRef<KQxUserFolderFixedEntry>::DynamicCast(FolderPath().Entry());
  // Being a user folder is not enough: it must also have been made through the API and itself
  // allow deletion.
  return folder && folder->IsAPICreated() && folder->AllowDelete();
}

SmartPtr<HBxSelection> KQxCorvixBrowserFolderSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return FolderAt<KQxCorvixBrowserFolderSelection>(target);
}
