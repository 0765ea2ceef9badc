/*
 * Makes selections of collector features (direct, partition and client features) from stored
 * targets or from picks, and shows them. GenerateFromTarget checks the kind of the target's
 * referent and cuts the scene path back to the part node. InterpretSelection finds the owner
 * behind a pick, then passes a target with the picked path and that owner to GenerateFromTarget
 * and restores the picked point. Direct and partition features look up their children's outlines
 * for each draw or box request, while a client feature collects child selections in its
 * constructor and afterwards only walks that list.
 */
#include "src/Scene/Selections/Features/VYxCollectorFeatureSelections.h"

#include "host/Browser/OZxClientFeature.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Kernel/Graph/WNxCollectorFeatures.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Scene/Components/KQxClientFeatureNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Scene/Outlines/VYxFeatureOutline.h"
#include "src/Scene/Selections/CustomGraphics/GJxCustomGraphicsSelections.h"
#include "src/Scene/Selections/Features/VYxFeatureSelection.h"
#include "src/Scene/Selections/Features/VYxFeatureSelectionUtil.h"
#include "src/Scene/Selections/KQxSelectionMessages.h"
#include "src/Scene/Selections/Sketches/K3xSketch3dSelection.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"

namespace {

// Nothing below uses these two objects by name; constructing them during static initialization is
// what ties an object type in part documents to its factory function.
const NZxSelectionGenerator directFeatures{
    OZxDocument::kPart, {0x5023E00}, VYxDirectFeatureSelection::GenerateFromTarget};
const NZxSelectionGenerator clientFeatures{
    OZxDocument::kPart, {0x5019100}, VYxClientFeatureSelection::GenerateFromTarget};

/// The outlines, in the scene of the collector's part, of the features that it collects.
ZObRefVect<VYxFeatureOutline> OutlinesOf(const ZObRef<WNxBrowserCollector>& collector) {
  ZObRefVect<VYxFeatureOutline> outlines;
  // A null collector leads to a null fragment, then to a null part and part node, so each step is
  // guarded by the one before it and the result is just an empty list.
  const auto* const fragment = collector ? collector->GetFragment().Get() : nullptr;
  const auto part = fragment ? ZObRef<WNxPart>::DynamicCast(fragment->GetContainer()) : nullptr;
  const auto partNode = part ? SceneOf<VYxPartNode>(part) : nullptr;
  if (!partNode) return outlines;
  for (const auto& child : collector->GetChildren()) {
    const auto feature = ZObRef<WNxFeature>::DynamicCast(child);
    // Children that are not features, and features without an outline in the scene, are skipped:
    // of three children with one such among them, two outlines come back.
    if (const auto outline = feature ? partNode->GetFeatureOutline(feature) : nullptr) outlines.push_back(outline);
  }
  return outlines;
}

void DrawOutlinesOf(const ZObRef<WNxBrowserCollector>& collector, GJxGraphicsContext& context,
                    const OgmMatrix3d& netXform) {
  HWxDrawTarget& target = context.GetDrawTarget();
  // The scope has to open before the style is set. It restores the draw state when the function
  // returns, so the outline style does not carry over into whatever is drawn next.
  const HWxStateScope state(target);
  VYxFeatureSelectionUtil::SetOutlineStyle(target, netXform);
  for (const auto& outline : OutlinesOf(collector)) outline->Draw(target);
}

BBox BoxOfOutlinesOf(const ZObRef<WNxBrowserCollector>& collector, const OgmMatrix3d& netXform) {
  BBox box;
  for (const auto& outline : OutlinesOf(collector)) box.Extend(outline->GetBox());
  // The boxes are joined in the part's own space and the transform is applied once to the union.
  // Without outlines it is the untouched box that gets transformed.
  return box.Transformed(netXform);
}

/// The path of a stored collector, cut back to the part node.
GJxScenePath UpToPartNode(const NZxPathedObject& target) {
  // This is a copy, so the target keeps its full path. A path of part node, body, face loses the
  // face and then the body; a path with no part node is popped until it is empty, and the
  // selection is then made with an empty path.
  GJxScenePath path(target.Path());
  while (!path.IsEmpty() && !ZObRef<VYxPartNode>::DynamicCast(path.Top())) path.Pop();
  return path;
}

/// A selection of the owner, rebuilt from a target on the picked path, at the picked point.
template <class Selection>
SmartPtr<HBxSelection> RebuiltFor(const SmartPtr<GJxSelection>& picked, const ZObRef<WNxBrowserCollector>& owner) {
  // The new target combines the path of the pick with the owner as its referent. If the pick has
  // no scene path, this path stays as it was constructed, with only the owner's database.
  NZxPath path(ZOb::DatabaseOf(owner));
  if (const auto* const scenePath = picked->HierPath<GJxScenePath>()) scenePath->ConvertTo(path);
  auto made = Selection::GenerateFromTarget(
      NZxPathedObject(std::move(path), MakeSmart<WNxNZxObject>(owner, owner->GetObjectType())));
  // GenerateFromTarget has no point to work from and fills in a default one, so the picked point
  // has to be written in afterwards.
  if (auto* const rebuilt = SelectionCast<Selection>(made.Get())) rebuilt->SetClosestPoint(picked->ClosestPoint());
  return made;
}

/// The collector of `Feature` behind a picked feature, by the attribute that its feature carries, or behind a picked
/// collector; rebuilt as above.
template <class Selection, class Feature, class ChildAttr>
SmartPtr<HBxSelection> Interpret(const SmartPtr<GJxSelection>& picked) {
  ZObRef<Feature> owner;
  if (const auto* const feature = SelectionCast<VYxFeatureSelection>(picked.Get())) {
    // The loop serves as a test for the first attribute: it breaks after one turn. If that
    // attribute's parent is not a `Feature`, the cast leaves `owner` null and no second attribute
    // is tried.
    for (WNxAttributeIterator<ChildAttr> attribute(feature->Feature()); attribute.Next();) {
      owner = ZObRef<Feature>::DynamicCast(attribute.Current()->GetParent());
      break;
    }
  } else if (const auto* const collector = SelectionCast<VYxBrowserCollectorSelection>(picked.Get())) {
    owner = ZObRef<Feature>::DynamicCast(collector->Collector());
  }
  return owner ? RebuiltFor<Selection>(picked, owner) : nullptr;
}

/// The client feature behind a pick in a sketch, or behind a picked entry by the entry that shows it; `whole` says
/// whether the add-in takes the pick for the client feature.
ZObRef<WNxClientFeature> ClientFeatureBehind(const GJxSelection& picked, bool& whole) {
  // A sketch pick falls through to the service query at the end of the function, while any other
  // pick is answered inside the last branch by way of its browser path.
  ZObRef<WNxSketch> sketch;
  if (const auto* const planar = SelectionCast<KVxSketchSelection>(&picked)) {
    sketch = planar->GetSketch();
  } else if (const auto* const spatial = SelectionCast<K3xSketch3dSelection>(&picked)) {
    sketch = spatial->GetSketch3d();
  } else {
    const auto* const browserPath = picked.HierPath<QLxAbsPath>();
    // The entry above the picked one is asked for the feature, so two entries are the minimum. For
    // entries A, B, C the service comes from B and is asked about C; with a single entry the index
    // would fall before the first one.
    if (!browserPath || browserPath->RelPath().size() < 2) return nullptr;
    const QLxEntries& entries = browserPath->RelPath();
    const ZObRef<QLxEntry>& parent = entries[entries.size() - 2];
    const auto* const service = GetInterface<OZxClientFeature>(parent);
    // An entry counts as the whole feature only if the service says so. In the sketch case the
    // caller's value is passed on instead, which is true when the call comes from
    // InterpretSelection.
    whole = false;
    return service ? service->GetClientFeatureOf(parent, entries.back(), whole) : nullptr;
  }
  const auto* const service = sketch ? GetInterface<OZxClientFeature>(sketch) : nullptr;
  return service ? service->GetOwningClientFeature(sketch, whole) : nullptr;
}

}  // namespace

// Direct features.

VYxDirectFeatureSelection::VYxDirectFeatureSelection(const ZObRef<WNxDirectFeature>& feature,
                                                     const QLxAbsPath& browserPath, const OgmPoint3d& point)
    : VYxBrowserCollectorSelection(feature, browserPath, point) {}

// The path is passed on as given. GenerateFromTarget cuts it back first, so a caller that comes
// here directly has to decide where its path ends.
VYxDirectFeatureSelection::VYxDirectFeatureSelection(const ZObRef<WNxDirectFeature>& feature, const GJxScenePath& path,
                                                     const OgmPoint3d& point)
    : VYxBrowserCollectorSelection(feature, path, point) {}

SmartPtr<HBxSelection> VYxDirectFeatureSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto feature = ZObRef<WNxDirectFeature>::DynamicCast(target.Referent());
  if (!feature) return nullptr;
  return MakeSmart<VYxDirectFeatureSelection>(feature, UpToPartNode(target), OgmPoint3d());
}

// A picked feature is traced to its owner through WNxDirectFeatureChildAttr; a picked collector
// only has to be a WNxDirectFeature itself.
SmartPtr<HBxSelection> VYxDirectFeatureSelection::InterpretSelection(const SmartPtr<GJxSelection>& selection) {
  return Interpret<VYxDirectFeatureSelection, WNxDirectFeature, WNxDirectFeatureChildAttr>(selection);
}

NZxPathedObject VYxDirectFeatureSelection::OnTarget() const { return MakeObjectTarget(Collector()); }

// The base holds the collector under its general type, so the cast is repeated at each call.
ZObRef<WNxDirectFeature> VYxDirectFeatureSelection::Feature() const {
  return ZObRef<WNxDirectFeature>::DynamicCast(Collector());
}

bool VYxDirectFeatureSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<VYxDirectFeatureSelection>(&other);
  // Naming GJxSelection::IsEqual bypasses the direct base's own comparison, so document and
  // feature have to be compared here.
  return same && same->GetDocument() == GetDocument() && same->Feature() == Feature() && GJxSelection::IsEqual(other);
}

// The unnamed flag has no effect: the outlines look the same with or without a highlight. They are
// gathered at each call, so a child added to the collector in the meantime is drawn too.
void VYxDirectFeatureSelection::Draw(GJxGraphicsContext& context, bool) {
  DrawOutlinesOf(Collector(), context, NetXform());
}

BBox VYxDirectFeatureSelection::BoundingBox() const { return BoxOfOutlinesOf(Collector(), NetXform()); }

// Partitions.

VYxPartitionFeatureSelection::VYxPartitionFeatureSelection(const ZObRef<WNxPartitionFeature>& feature,
                                                           const QLxAbsPath& browserPath, const OgmPoint3d& point)
    : VYxBrowserCollectorSelection(feature, browserPath, point) {}

VYxPartitionFeatureSelection::VYxPartitionFeatureSelection(const ZObRef<WNxPartitionFeature>& feature,
                                                           const GJxScenePath& path, const OgmPoint3d& point)
    : VYxBrowserCollectorSelection(feature, path, point) {}

SmartPtr<HBxSelection> VYxPartitionFeatureSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto feature = ZObRef<WNxPartitionFeature>::DynamicCast(target.Referent());
  if (!feature) return nullptr;
  return MakeSmart<VYxPartitionFeatureSelection>(feature, UpToPartNode(target), OgmPoint3d());
}

// This works as for direct features, but the owner is found through WNxPartitionFeatureChildAttr,
// so a feature without that attribute gives null.
SmartPtr<HBxSelection> VYxPartitionFeatureSelection::InterpretSelection(const SmartPtr<GJxSelection>& selection) {
  return Interpret<VYxPartitionFeatureSelection, WNxPartitionFeature, WNxPartitionFeatureChildAttr>(selection);
}

NZxPathedObject VYxPartitionFeatureSelection::OnTarget() const { return MakeObjectTarget(Collector()); }

ZObRef<WNxPartitionFeature> VYxPartitionFeatureSelection::Feature() const {
  return ZObRef<WNxPartitionFeature>::DynamicCast(Collector());
}

bool VYxPartitionFeatureSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<VYxPartitionFeatureSelection>(&other);
  // The cast to this class comes first, so a direct or client feature selection does not match
  // even if the rest would agree.
  return same && same->GetDocument() == GetDocument() && same->Feature() == Feature() && GJxSelection::IsEqual(other);
}

void VYxPartitionFeatureSelection::Draw(GJxGraphicsContext& context, bool) {
  DrawOutlinesOf(Collector(), context, NetXform());
}

BBox VYxPartitionFeatureSelection::BoundingBox() const { return BoxOfOutlinesOf(Collector(), NetXform()); }

// Client features.

VYxClientFeatureSelection::VYxClientFeatureSelection(const ZObRef<WNxClientFeature>& feature,
                                                     const QLxAbsPath& browserPath, const OgmPoint3d& point, bool mesh)
    : VYxBrowserCollectorSelection(feature, browserPath, point), m_mesh(mesh) {
  // This has to run in the body: the base must already hold the collector and the path, and m_mesh
  // must be set, because the collecting step reads them. What is found now stays for the life of
  // the selection; later changes to the feature do not reach it.
  CollectChildSelections();
}

VYxClientFeatureSelection::VYxClientFeatureSelection(const ZObRef<WNxClientFeature>& feature, const GJxScenePath& path,
                                                     const OgmPoint3d& point, bool mesh)
    : VYxBrowserCollectorSelection(feature, path, point), m_mesh(mesh) {
  CollectChildSelections();
}

void VYxClientFeatureSelection::CollectChildSelections() {
  const auto feature = ZObRef<WNxClientFeature>::DynamicCast(Collector());
  if (!feature) return;
  NZxPath path(ZOb::DatabaseOf(feature));
  // The children are generated from targets, which take an NZxPath, so the selection's scene path
  // is converted once here and shared by them.
  if (const auto* const scenePath = HierPath<GJxScenePath>()) scenePath->ConvertTo(path);
  for (const auto& child : feature->GetChildren()) {
    const auto attribute = child->FindAttribute<WNxBrowserClientFeatureChildAttribute>();
    // A child needs the attribute and its highlight flag; one that lacks either is still part of
    // the feature but is neither drawn nor counted in the box.
    if (!attribute || !attribute->IsHighlightWithFeature()) continue;
    // The general generator is used because a child may be of various kinds. `path` is copied, not
    // moved, since the next turn of the loop needs it again.
    const auto made =
        HBxSelection::Generate(NZxPathedObject(path, MakeSmart<WNxNZxObject>(child, child->GetObjectType())));
    if (auto* const shown = SelectionCast<GJxSelection>(made.Get())) m_children.emplace_back(shown);
  }
  // The graphics are appended after the child elements, so Draw reaches them last.
  if (feature->IsHighlightClientGraphicsWithFeature()) CollectClientGraphicsSelections(feature);
}

void VYxClientFeatureSelection::CollectClientGraphicsSelections(const ZObRef<WNxClientFeature>& feature) {
  const auto node = SceneOf<KQxClientFeatureNode>(feature);
  // Without a scene node there are no graphics to add. The visibility test applies to mesh
  // selections alone; for others a hidden node still contributes its groups.
  if (!node || (m_mesh && !KQxUserVisibilityAttr::IsNodeUserVisible(node))) return;
  const GJxScenePath* const scenePath = HierPath<GJxScenePath>();
  // An empty path stands in when the selection has no scene path. The loop variable is a non-const
  // reference so that each pointer can be moved into the list.
  for (auto& shown : GJxCustomGraphicsSelection::GroupsBelow(scenePath ? *scenePath : GJxScenePath(), node)) {
    m_children.push_back(std::move(shown));
  }
}

SmartPtr<HBxSelection> VYxClientFeatureSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto feature = ZObRef<WNxClientFeature>::DynamicCast(target.Referent());
  if (!feature) return nullptr;
  // One that is also a mesh feature comes back as a mesh.
  return MakeSmart<VYxClientFeatureSelection>(feature, UpToPartNode(target), OgmPoint3d(),
                                              feature.IsKindOf<WNxMeshFeature>());
}

SmartPtr<HBxSelection> VYxClientFeatureSelection::InterpretSelection(const SmartPtr<GJxSelection>& selection) {
  bool whole = true;
  ZObRef<WNxClientFeature> feature = selection ? ClientFeatureBehind(*selection, whole) : nullptr;
  // A null pick, a pick without a client feature and a pick that the service does not take for the
  // whole feature all end here.
  if (!feature || !whole) return nullptr;
  const auto* const service = GetInterface<OZxClientFeature>(feature);
  if (!service) return nullptr;
  // The add-in may name another object to be picked in place of the feature found. If that object
  // is not a client feature the result is null; there is no fallback to the first feature.
  if (const auto related = service->GetRelatedObject(feature, OZxClientFeature::kPickedObjectRelation)) {
    feature = ZObRef<WNxClientFeature>::DynamicCast(related);
    if (!feature) return nullptr;
  }
  return RebuiltFor<VYxClientFeatureSelection>(selection, feature);
}

NZxPathedObject VYxClientFeatureSelection::OnTarget() const { return MakeObjectTarget(Collector()); }

bool VYxClientFeatureSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<VYxClientFeatureSelection>(&other);
  // Neither m_mesh nor the child list is compared, so two selections of one feature can be equal
  // although they collected different children.
  return same && same->GetDocument() == GetDocument() && same->Collector() == Collector() &&
         GJxSelection::IsEqual(other);
}

bool VYxClientFeatureSelection::CanDelete() const {
  const auto feature = ZObRef<WNxClientFeature>::DynamicCast(Collector());
  if (!feature) return true;
  // TODO(ZPxSceneDoc::Is3DPrintDoc): in a document for 3-D printing, only what the add-in does not protect.
  return VYxFeatureSelectionUtil::IsWorkedOn(QHxDocUtil::DocumentOf(feature));
}

// Unlike the direct and partition selections, this one passes the flag on and leaves the drawing
// style to the children. With an empty list nothing is drawn.
void VYxClientFeatureSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  for (const auto& child : m_children) child->Draw(context, highlight);
}

// No NetXform is applied here, because the children's boxes are joined as they come. A child such
// as a feature selection has already transformed its own box, and doing it again would displace
// it.
BBox VYxClientFeatureSelection::BoundingBox() const {
  BBox box;
  for (const auto& child : m_children) box.Extend(child->BoundingBox());
  return box;
}
