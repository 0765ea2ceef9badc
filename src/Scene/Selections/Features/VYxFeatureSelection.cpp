/*
 * Implements the selection of a single feature and of one occurrence of a pattern. The
 * constructors resolve a part node from the scene path or the browser component and take the
 * outline from it; drawing and boxes then work from that stored outline. OnTarget turns a
 * selection into a target and GenerateFromTarget turns it back, with the occurrence number carried
 * as the client id. Whether a feature may be deleted is decided by a chain of checks on its
 * collector, its release state and the active editing environment.
 */
#include "src/Scene/Selections/Features/VYxFeatureSelection.h"

#include "src/Scene/Selections/Features/VYxFeatureSelectionUtil.h"

#include "host/Browser/Model/VYxEntryBase.h"
#include "host/Browser/OZxBrowserUtil.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxCollectorFeatures.h"
#include "host/Kernel/Parts/OZxFeatureServices.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Parts/WNxFeatureTemplates.h"
#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Parts/WNxPattern.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Outlines/VYxFeatureOutline.h"
#include "host/Scene/Outlines/VYxPatternOutline.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Selections/KQxSelectionMessages.h"

namespace {

using namespace VYxFeatureSelectionUtil;

// The object types of features, by the kinds of document whose targets name them.
const std::vector<NZx::ObjectTypeEnum> kPartFeatureTypes{
    0x5005A00, 0x5005C00, 0x5005E00, 0x5006000, 0x5006200, 0x5006400, 0x5006600, 0x5006800, 0x5006A00,
    0x5006C00, 0x5006E00, 0x5007000, 0x5007200, 0x5007400, 0x5007600, 0x5007800, 0x5008800, 0x5008900,
    0x5010400, 0x5010600, 0x5010800, 0x5010A00, 0x5010C00, 0x5010E00, 0x5013300, 0x5013F00, 0x5014700,
    0x5015900, 0x5016700, 0x5017700, 0x501C300, 0x501C500, 0x501C600, 0x501C800, 0x501CA00, 0x501CC00,
    0x501CE00, 0x501D000, 0x501E500, 0x501E900, 0x501FC00, 0x5028700, 0x502E700, 0x502F800, 0x9000800,
    0x9000A00, 0x9000C00, 0x9000E00, 0x9001100, 0x9001300, 0x9001500, 0x9006200, 0x9006500, 0x9006900};
// The values here also stand in the part list, but the two lists go to separate generators, so a
// type that both kinds of document should accept has to be entered in both.
const std::vector<NZx::ObjectTypeEnum> kAssemblyFeatureTypes{
    0x5005E00, 0x5006200, 0x5006800, 0x5007000, 0x5007200, 0x5007400, 0x5008900, 0x5010400,
    0x5010600, 0x501C600, 0x501C800, 0x501CA00, 0x501CC00, 0x501CE00, 0x501D000};

// The generators read the vectors above, and objects in one file are initialized in the order of
// their definition. Moving a generator above its list would hand it a vector that is not built
// yet.
const NZxSelectionGenerator partFeatures{OZxDocument::kPart, kPartFeatureTypes, VYxFeatureSelection::GenerateFromTarget};
const NZxSelectionGenerator assemblyFeatures{OZxDocument::kAssembly, kAssemblyFeatureTypes,
                                             VYxFeatureSelection::GenerateFromTarget};
const NZxSelectionGenerator patternOccurrences{OZxDocument::kPart, {VYxPatternOccuranceSelection::kObjectType},
                                               VYxPatternOccuranceSelection::GenerateFromTarget};

}  // namespace

VYxFeatureSelection::VYxFeatureSelection(uint32_t nodeId, const GJxScenePath& path, const OgmPoint3d& point)
    : VYxPartSelectionBase(nullptr, path, point) {
  // The base gets a null document because only the part node can tell it. Without a part node the
  // selection keeps its path and point but has no document, outline or feature.
  const auto partNode = PartNodeOf(path);
  if (!partNode) return;
  SetDocument(QHxDocUtil::DocumentOf(partNode));
  m_outline = partNode->GetFeatureOutline(nodeId);
  // The feature is reached through the outline, so an id without an outline leaves m_feature null
  // as well.
  if (m_outline) m_feature = ZObRef<WNxFeature>::DynamicCast(m_outline->GetNode());
}

VYxFeatureSelection::VYxFeatureSelection(const ZObRef<WNxFeature>& feature, const QLxAbsPath& browserPath,
                                         const OgmPoint3d& point)
    : VYxPartSelectionBase(ZPxSceneDoc::Of(feature), browserPath), m_feature(feature) {
  // The base constructor for browser paths takes no point, so it is set separately.
  SetClosestPoint(point);
  const ZPxSceneDoc* const doc = GetDocument();
  if (!doc) return;
  // Asking for the scene root makes the scene, and with it the outlines, when the document has none yet.
  static_cast<void>(doc->GetSceneRoot());
  if (const auto partNode = SceneOf<VYxPartNode>(GetComponent())) m_outline = partNode->GetFeatureOutline(feature);
}

VYxFeatureSelection::VYxFeatureSelection(const ZObRef<WNxFeature>& feature, const GJxScenePath& path,
                                         const OgmPoint3d& point)
    : VYxPartSelectionBase(ZPxSceneDoc::Of(feature), path, point), m_feature(feature) {
  // The feature is given by the caller and stays set even when the path has no part node; only the
  // outline is missing then.
  if (const auto partNode = PartNodeOf(path)) m_outline = partNode->GetFeatureOutline(feature);
}

SmartPtr<HBxSelection> VYxFeatureSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto feature = ZObRef<WNxFeature>::DynamicCast(target.Referent());
  if (!feature) return nullptr;
  return MakeSmart<VYxFeatureSelection>(feature, GJxScenePath(target.Path()), OgmPoint3d());
}

NZxPathedObject VYxFeatureSelection::OnTarget() const {
  // The reference can still be set after its feature has been deleted, so both cases are tested,
  // and an empty target is returned for either.
  if (!m_feature || m_feature.IsTargetDeleted()) return {};
  return MakeObjectTarget(m_feature);
}

bool VYxFeatureSelection::ValidateFeature() {
  // True needs a live feature and an outline. For a missing or comatose feature the outline is
  // dropped too, so that Draw returns early and BoundingBox gives an empty box.
  if (m_feature && !m_feature->IsComatose()) return static_cast<bool>(m_outline);
  m_outline = nullptr;
  return false;
}

ZObRef<WNxObject> VYxFeatureSelection::GetSelectionObject() const { return m_feature; }

const HBxHierPath* VYxFeatureSelection::GetHierPath(const std::type_info& type) const {
  return GetEitherPath(type, m_feature);
}

bool VYxFeatureSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<VYxFeatureSelection>(&other);
  // The outline is not compared, so whether it was found makes no difference to equality.
  return same && same->GetDocument() == GetDocument() && same->m_feature == m_feature && GJxSelection::IsEqual(other);
}

bool VYxFeatureSelection::IsHealthy() const { return m_feature && m_feature->IsHealthy(); }

ZObVMeta* VYxFeatureSelection::GetPatient() const { return m_feature.Get(); }

// The order of the checks matters: a collector above the feature can refuse first, a released
// feature is then accepted at once, and only what remains has to pass the tests on position,
// blocking, document and environment.
bool VYxFeatureSelection::CanDelete() const {
  if (!m_feature) return false;
  const WNxFeature& feature = *m_feature;
  const auto* const extensions = GetStaticInterface<OZxFeatExtLibUtil>();
  const auto collector = WNxBrowserUtil::GetBrowserCollectorParent(m_feature);
  // An imported surface directly below the collector of its file is the user's, and so is a solid below a direct-edit
  // feature; anything else below a collector goes with it.
  const bool importedSurface = collector.IsKindOf<WNxImportFileObjectCollector>() && extensions &&
                               extensions->IsImported(feature) && feature.IsSurfaceFeature();
  if (collector) {
    const bool directSolid = collector.IsKindOf<WNxDirectFeature>() && !feature.IsSurfaceFeature();
    const auto* const derived = GetStaticInterface<OZxDerivedPartUtil>();
    // A solid below a partition is neither an imported surface nor a direct solid, so it is
    // refused unless the derived-part service has released it. Passing this test does not yet
    // allow the deletion; the checks below still apply.
    if (!importedSurface && !directSolid && (!derived || !derived->IsReleased(feature))) return false;
  }
  // Returning here skips the rest, so a released feature may be deleted even while one of the
  // environments below is active.
  if (extensions && (extensions->IsReleased(feature) || extensions->IsReleasedForEdit(feature))) return true;
  if (!WNxBrowserUtil::IsAnyNodeAboveStopNode(m_feature)) return false;
  if (extensions && extensions->IsBlocked(feature)) return false;

  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(m_feature);
  if (!doc || !IsWorkedOn(doc)) return false;
  using Environment = ZPxSceneDoc::EEnvironment;
  // Any one of these three environments refuses, even for an imported surface, which is why they
  // are tested before surface repair.
  for (const Environment environment : {Environment::kSketch, Environment::kSketch3d, Environment::kSolidEdit}) {
    if (ActiveContext(*doc, environment)) return false;
  }
  // Repairing surfaces, only the imported surfaces of the collector being repaired may go.
  if (const KQxCommandCtx* const repair = ActiveContext(*doc, Environment::kSurfaceRepair))
    return importedSurface && ZObRefBase(repair->GetIFOCollector()) == ZObRefBase(collector);
  // Surface repair has already returned either way. For example, while collector A is being
  // repaired, an imported surface below collector B is refused above and does not get this far.
  return !ActiveContext(*doc, Environment::kTSpline);
}

// Nothing is renamed here: the change is handed back as a request for the caller to carry out, and
// neither the name nor the feature is checked.
HBxResult VYxFeatureSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameDesignNodeRequest>(m_feature, name);
  return {};
}

void VYxFeatureSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!m_drawing || !m_outline) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  // The highlight is configured once the line style is set, and ends only after the draw state is restored.
  std::optional<KQxConfigureHighlightOption> option;
  // Locals are destroyed in reverse order, which is why the empty optional is declared before this
  // scope and filled after it.
  const HWxStateScope state(target);
  SetOutlineStyle(target, NetXform());
  option.emplace(context, *this, KQxHighlightType::kFeature);
  m_outline->Draw(target);
}

BBox VYxFeatureSelection::BoundingBox() const {
  return m_outline ? m_outline->GetBox().Transformed(NetXform()) : BBox();
}

// Pattern occurrences.

VYxPatternOccuranceSelection::VYxPatternOccuranceSelection(const ZObRef<WNxPattern>& pattern, uint32_t occurrence,
                                                           const QLxAbsPath& browserPath)
    : VYxPartSelectionBase(ZPxSceneDoc::Of(pattern), browserPath), m_pattern(pattern), m_occurrence(occurrence) {
  const ZPxSceneDoc* const doc = GetDocument();
  if (!doc) return;
  // As for a single feature, the scene has to exist before the outline is looked up.
  static_cast<void>(doc->GetSceneRoot());
  if (const auto partNode = SceneOf<VYxPartNode>(GetComponent())) {
    m_outline = ZObRef<VYxPatternOutline>::DynamicCast(partNode->GetFeatureOutline(pattern));
  }
}

VYxPatternOccuranceSelection::VYxPatternOccuranceSelection(const ZObRef<WNxPattern>& pattern, uint32_t occurrence,
                                                           const GJxScenePath& path, const OgmPoint3d& point)
    : VYxPartSelectionBase(nullptr, path, point), m_pattern(pattern), m_occurrence(occurrence) {
  const auto partNode = RealPartNode(PartNodeBelowOccurrence(path));
  if (!partNode) return;
  SetDocument(QHxDocUtil::DocumentOf(partNode));
  // The document is set before the pattern is tested, so a null pattern still leaves a selection
  // with a document and a path, just without an outline.
  if (pattern) m_outline = ZObRef<VYxPatternOutline>::DynamicCast(partNode->GetFeatureOutline(pattern->GetNodeId()));
}

VYxPatternOccuranceSelection::VYxPatternOccuranceSelection(uint32_t patternId, uint32_t occurrence,
                                                           const GJxScenePath& path, const OgmPoint3d& point)
    : VYxPartSelectionBase(nullptr, path, point), m_occurrence(occurrence) {
  const auto partNode = PartNodeBelowOccurrence(path);
  const auto part = partNode ? partNode->GetPart() : nullptr;
  // The pattern is known only by its id here, so the part's fragment is needed to find it; without
  // one both the pattern and the outline stay null.
  if (!part || !part->GetFragment()) return;
  m_pattern = ZObRef<WNxPattern>::DynamicCast(part->GetFragment()->GetNode(patternId));
  // The same id serves both lookups, so the node and the outline belong to one pattern. Each cast
  // fails on its own, and either member may be null while the other is set.
  m_outline = ZObRef<VYxPatternOutline>::DynamicCast(partNode->GetFeatureOutline(patternId));
}

SmartPtr<HBxSelection> VYxPatternOccuranceSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto pattern = ZObRef<WNxPattern>::DynamicCast(target.Referent());
  // Only a WNxNZxObject carries the client id that tells which occurrence is meant, so a target
  // without one cannot be resolved.
  const auto* const object = dynamic_cast<const WNxNZxObject*>(target.WNxObj());
  if (!pattern || !object) return nullptr;
  // A picked occurrence has a node of its own below the part node, which the browser path leaves out; one made from
  // the browser ends at the part node, which stands in for it.
  GJxScenePath path(target.Path());
  // A path that ends in part node P becomes one that ends in P, P. It then has the depth of a
  // picked path, and leaving out its last node still keeps the part node.
  if (ZObRef<VYxPartNode>::DynamicCast(path.Top())) path.Push(path.Top());
  QLxAbsPath browserPath;
  BrowserPathFromScenePath(path, browserPath, pattern);
  // The converted path must arrive at the pattern's own entry, since the occurrences are searched
  // among that entry's children.
  if (!browserPath.IsValid() || OZxBrowserUtil::GetEntryType(browserPath.Entry()) != QLxEntryKind::kPattern) {
    return nullptr;
  }
  for (const auto& child : browserPath.Entry()->Children(QLxContext(browserPath))) {
    const auto entry = ZObRef<VYxEntryBase>::DynamicCast(child);
    // Occurrences are matched by index, not by position in the list: for client id 3 the child
    // whose GetIndex() is 3 is taken, wherever it stands. Entries without a subject are passed
    // over.
    if (entry && entry->Kind() == QLxEntryKind::kPatternOccurrence && entry->Subject() &&
        entry->GetIndex() == object->GetClientID()) {
      // Pushing the entry makes the path end at the occurrence instead of at the pattern.
      browserPath.Push(entry);
      return MakeSmart<VYxPatternOccuranceSelection>(pattern, object->GetClientID(), browserPath);
    }
  }
  // No entry has the index, as when a target names occurrence 5 and the pattern now shows only
  // three.
  return nullptr;
}

NZxPathedObject VYxPatternOccuranceSelection::OnTarget() const {
  if (!m_pattern || !GetHierPath(typeid(GJxScenePath))) return {};
  const auto object = MakeSmart<WNxNZxObject>(m_pattern, kObjectType);
  // The type matches the one registered for patternOccurrences, and the client id is what
  // GenerateFromTarget reads back, so the two have to change together.
  object->SetClientID(m_occurrence);
  return MakeTarget(ZOb::DatabaseOf(m_pattern), object);
}

ZObRef<WNxObject> VYxPatternOccuranceSelection::GetSelectionObject() const { return m_pattern; }

const HBxHierPath* VYxPatternOccuranceSelection::GetHierPath(const std::type_info& type) const {
  // The stored browser path alone answers this request. The pattern does not say which occurrence
  // is meant, so an invalid path gives null and is not replaced by one worked out from the
  // pattern.
  if (type == typeid(QLxAbsPath)) return BrowserPath().IsValid() ? &BrowserPath() : nullptr;
  return GetEitherPath(type, m_pattern);
}

bool VYxPatternOccuranceSelection::IsEqual(const ZPxSelection& other) const {
  // Two patterns without outlines are still two patterns.
  const auto* const same = SelectionCast<VYxPatternOccuranceSelection>(&other);
  return same && same->GetDocument() == GetDocument() && same->m_pattern == m_pattern &&
         same->m_outline == m_outline && same->m_occurrence == m_occurrence && GJxSelection::IsEqual(other);
}

// An occurrence cannot be deleted by itself: the result is a default one and the request is left
// untouched, whereas Rename clears it.
HBxResult VYxPatternOccuranceSelection::Delete(SmartPtr<ZPxChangeRequest>&) const { return {}; }

HBxResult VYxPatternOccuranceSelection::Rename(const std::u16string&, SmartPtr<ZPxChangeRequest>& request) const {
  request = nullptr;
  return {};
}

void VYxPatternOccuranceSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!m_outline) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  std::optional<KQxConfigureHighlightOption> option;
  const HWxStateScope state(target);
  SetOutlineStyle(target, NetXform());
  option.emplace(context, *this, KQxConfigureHighlightOption::EHighlightType::kCommon);
  // The outline covers the whole pattern, so the index picks out the one occurrence to draw;
  // BoundingBox uses the same index and therefore encloses just what is drawn here.
  m_outline->DrawOccurence(target, m_occurrence);
}

BBox VYxPatternOccuranceSelection::BoundingBox() const {
  return m_outline ? m_outline->GetOccurenceBox(m_occurrence).Transformed(NetXform()) : BBox();
}
