// The exceptions that single occurrences make to a design view's rules for whole kinds of work geometry, and the
// visibility of the origin's work geometry.
#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/WorkFeatures/KQxKindVisAttribute.h"
#include "src/DesignViews/KQxDVGlobalWorkGeomVisModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

namespace KQxDesignViewUtil {

namespace {

/// The exception holders of the view's rules for a category, in the order of the rules.
std::vector<SmartPtr<KQxKindVisAttribute>> HoldersOf(uint32_t category, const ZObRef<ZPxDesignView>& view) {
  std::vector<SmartPtr<KQxKindVisAttribute>> holders;
  if (!view) return holders;
  const KQxDVWorkGeomVisFilter filter(category);
  ZPxDesignViewModifierIterator rules(view, &filter);
  while (const auto rule = rules.GetNext()) {
    const auto global = ZObRef<KQxDVGlobalWorkGeomVisModifier>::DynamicCast(rule);
    // A rule without a cached attribute gives no holder, so the list can be shorter than the
    // view's rules, or empty.
    if (global && global->GetCachedAttribute()) holders.push_back(global->GetCachedAttribute());
  }
  return holders;
}

/// The children of a group node of one node type.
ZObRefVect<GJxSceneNode> ChildrenOfType(const GJxSceneNode& node, GJxSceneNode::ENodeType type) {
  ZObRefVect<GJxSceneNode> children;
  // Only direct children are looked at, and a node that is not a group gives an empty list.
  if (const auto* const group = ZObDynamicCast<GJxGroupNode>(&node)) {
    for (const auto& child : group->GetChildren()) {
      if (child && child->NodeType() == type) children.push_back(child);
    }
  }
  return children;
}

}  // namespace

bool AddWorkGeomVisExceptionPath(uint32_t category, const ZObRef<ZPxDesignView>& view, const GJxScenePath& path,
                                 bool /*unused*/) {
  const auto holders = HoldersOf(category, view);
  for (const auto& holder : holders) holder->AddExceptionPath(path);
  // True means that at least one holder was given the path; without a view, or without rules that
  // have a cached attribute, nothing is stored and the answer is false.
  return !holders.empty();
}

void SetWorkGeomVisExceptionPath(uint32_t category, const ZObRef<ZPxDesignView>& view, const GJxScenePath& path) {
  (void)AddWorkGeomVisExceptionPath(category, view, path, false);
}

void ClearWorkGeomVisExceptionPathWithRootPath(uint32_t category, const ZObRef<ZPxDesignView>& view,
                                               const GJxScenePath* root) {
  // Without a root nothing is copied into the kept list, so each holder loses all its exceptions.
  // With paths A/B, A/C and D/E and a root path that starts at A, only D/E is kept.
  for (const auto& holder : HoldersOf(category, view)) {
    std::vector<GJxScenePath> kept;
    // With a root, only the exceptions that start where it starts go.
    if (root)
      std::ranges::copy_if(holder->GetExceptionPaths(), std::back_inserter(kept),
                           [&](const GJxScenePath& path) { return !path.HasSameRootPath(*root); });
    holder->SetExceptionPaths(std::move(kept));
  }
}

void ClearWorkGeomVisExceptionPath(uint32_t category, const ZObRef<ZPxDesignView>& view) {
  ClearWorkGeomVisExceptionPathWithRootPath(category, view, nullptr);
}

void SetWorkGeomVisExceptionPathWithChildren(uint32_t category, const ZObRef<ZPxDesignView>& view,
                                             const GJxScenePath& path, GJxSceneNode::ENodeType type) {
  // An empty path has no top node, and the code below reads Top() without asking again.
  if (path.IsEmpty()) return;
  for (const auto& holder : HoldersOf(category, view)) {
    // Only an assembly that is the whole path comes in here; one reached through a longer path is
    // taken as an occurrence further down, where the path itself becomes an exception.
    if (path.Size() == 1 && path.Top().IsKindOf<ZJxAssmNode>()) {
      // Below an assembly only the components marked as new are spared, once.
      for (const auto& child : ChildrenOfType(*path.Top(), type)) {
        if (!child->IsAccessFlagOn(GJxSceneNode::kSparedWorkGeometry)) continue;
        holder->AddExceptionPath(path + child);
        child->SetAccessFlag(GJxSceneNode::kSparedWorkGeometry, false);
        MarkSceneNodeDirty(child);
      }
      continue;
    }
    // A path of one node is not stored itself, only its children can be. For a part at the end of
    // a path of three nodes, with two children of the type, each holder is given three exceptions:
    // the path and two paths of four nodes.
    if (path.Size() > 1) holder->AddExceptionPath(path);
    if (!path.Top().IsKindOf<VYxPartNode>()) continue;
    for (const auto& child : ChildrenOfType(*path.Top(), type)) {
      holder->AddExceptionPath(path + child);
      MarkSceneNodeDirty(child);
    }
  }
}

bool ChangeOriginWorkGeometryGlobalObjectVisibility(ZPxSceneDoc* doc, bool visible) {
  const auto root = doc ? doc->GetSceneRoot() : nullptr;
  const auto& stack = root ? root->GetAttributeStack() : nullptr;
  if (!stack || stack->IsEmpty()) return false;
  bool changed = false;
  for (const SmartPtr<KQxKindVisAttribute>& origin :
       {SmartPtr<KQxKindVisAttribute>(stack->Find<KQxOriginWorkPlaneAttribute>()),
        SmartPtr<KQxKindVisAttribute>(stack->Find<KQxOriginWorkAxisAttribute>()),
        SmartPtr<KQxKindVisAttribute>(stack->Find<KQxOriginWorkPointAttribute>())}) {
    // A kind that the stack lacks is passed over, and so is one already in the wanted state, so
    // the result is true only when some visibility had to change.
    if (!origin || origin->IsVisible() == visible) continue;
    origin->SetVisibility(visible);
    changed = true;
  }
  return changed;
}

bool RemoveOriginWorkGeometryGlobalVisibilityOverride(ZPxSceneDoc* doc) {
  return ChangeOriginWorkGeometryGlobalObjectVisibility(doc, true);
}

// No earlier state is recalled: the origin attribute found for each kind is hidden, even if it was
// visible before the matching removal.
bool RestoreOriginWorkGeometryGlobalVisibilityOverride(ZPxSceneDoc* doc) {
  return ChangeOriginWorkGeometryGlobalObjectVisibility(doc, false);
}

}  // namespace KQxDesignViewUtil
