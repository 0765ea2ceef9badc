/*
 * Rests a scene selection's identity on its path: equality, containment and the target made for an
 * object are all worked out from there. Selections it depends on sit in a set of their own,
 * created on first request and drawn highlighted through `DrawDependencySelections`.
 */
#include "host/Scene/GJxSelection.h"

#include "host/Foundation/Selection/ZPxSelectionSet.h"

GJxSelection::GJxSelection(GJxScenePath path, const OgmPoint3d& pickPoint)
    : ZPxSelection(pickPoint), m_path(std::move(path)) {}

GJxSelection::~GJxSelection() = default;

// The pointer leads to the member itself, so it lasts no longer than the selection, and `SetPath`
// changes what it shows.
const HBxHierPath* GJxSelection::GetHierPath(const std::type_info& type) const {
  return type == typeid(GJxScenePath) && m_path.IsValid() ? &m_path : nullptr;
}

bool GJxSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = SelectionCast<GJxSelection>(&selection);
  if (!other || (!ExcludeManipulatorFromIsEqual() && GetManipulator() != other->GetManipulator())) return false;
  // One of them may have come from the browser, and not have worked out its scene path yet.
  const auto *const path = HierPath<GJxScenePath>(), *const otherPath = other->HierPath<GJxScenePath>();
  return path && otherPath ? *path == *otherPath : GetPath() == other->GetPath();
}

bool GJxSelection::IsComponentOf(const ZPxSelection& selection) const {
  const auto* const other = SelectionCast<GJxSelection>(&selection);
  // The strict comparison of sizes keeps a selection from being a component of itself, and an
  // empty path is ruled out because every path would start with it.
  return other && !other->GetPath().IsEmpty() && GetPath().Size() > other->GetPath().Size() &&
         GetPath().StartsWith(other->GetPath());
}

ZPxSelectionSet& GJxSelection::GetDependenciesSelSet() {
  if (!m_dependencies) m_dependencies = std::make_unique<ZPxSelectionSet>();
  return *m_dependencies;
}

NZxPathedObject GJxSelection::MakeTarget(const ZObDatabase* database, SmartPtr<NZxObject> object) const {
  NZxPath path(database);
  if (const auto* const scenePath = HierPath<GJxScenePath>()) scenePath->ConvertTo(path);
  return {std::move(path), std::move(object)};
}

void GJxSelection::DrawDependencySelections(GJxGraphicsContext& context) {
  if (!m_dependencies) return;
  for (const auto& dependency : m_dependencies->GetSelections()) {
    // Dependencies of other kinds have no highlight in the scene and are passed over.
    if (auto* const drawable = SelectionCast<GJxSelection>(dependency)) drawable->Draw(context, true);
  }
}
