/*
 * Replaces folders in a selection by their contents, going down recursively until only selections
 * that are not folders are left. With a selection of a and a folder that holds b and a folder with
 * c, the result is a, b, c. An empty folder adds nothing.
 */
#include "src/Main/Browser/KQxFolderCmdUtil.h"

#include "src/Scene/Selections/Browser/KQxFolderSelections.h"

namespace {

const KQxFolderSelectionBase* AsFolder(const SmartPtr<ZPxSelection>& selection) {
  if (const auto* const user = SelectionCast<KQxUserBrowserFolderSelection>(selection)) return user;
  return SelectionCast<KQxCorvixBrowserFolderSelection>(selection);
}

}  // namespace

void KQxFolderCmdUtil::ConvertFolderSelectionsToChildSelections(const ZPxSelectionSet::Selections& in,
                                                                ZPxSelectionSet::Selections& out) {
  for (const auto& selection : in) {
    if (const auto* const folder = AsFolder(selection)) {
      ConvertFolderSelectionsToChildSelections(folder->GetChildSelections(), out);
    } else {
      out.push_back(selection);
    }
  }
}

void KQxFolderCmdUtil::ConvertFolderSelectionsToChildSelections(const SmartPtr<ZPxSelectionSet>& in,
                                                                const SmartPtr<ZPxSelectionSet>& out) {
  if (!in || !out) return;
  // The children are gathered in a separate list, so `out` is changed only after the walk over the
  // selections of `in` has ended.
  ZPxSelectionSet::Selections children;
  ConvertFolderSelectionsToChildSelections(in->GetSelections(), children);
  for (auto& child : children) out->Add(std::move(child));
}
