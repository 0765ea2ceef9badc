/*
 * Turns picks of assembly features, pattern occurrences and client features into selections that
 * can be drawn, measured, renamed, deleted and turned back into targets. A table maps the kernel's
 * feature number or a target's object type to the class to make, and generators registered at
 * start-up lead targets into it. A selection starts with a browser path or a scene path, and
 * GetHierPath derives the other on demand and keeps it. Outlines are fetched at construction and
 * drawn through the scene path, cut back to the assembly that owns the feature. A client feature
 * holds selections of its elements and passes drawing and measuring on to them.
 */
#include "src/Scene/Selections/Assemblies/KQxAssemblyFeatureSelection.h"

#include "host/Browser/OZxBrowserUtil.h"
#include "host/Browser/OZxClientFeature.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Browser/QLxEntry.h"
#include "host/Browser/QLxFixedEntry.h"
#include "host/Foundation/OZxDocument.h"
#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeaturePattern.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Parts/WNxPattern.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Scene/Components/KQxClientFeatureNode.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/Outlines/ZJxAssemblyFeatureOutline.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Highlights/KQxConfigureHighlightOption.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Selections/CustomGraphics/GJxCustomGraphicsSelections.h"

namespace {

using Selection = KQxAssemblyFeatureSelection;
using Made = SmartPtr<Selection>;

/// The class of each kind of feature, by the kernel's number of the kind and by the object type of its targets.
struct Kind {
  uint32_t featureType;
  NZx::ObjectTypeEnum objectType;
  // Null for a kind that is not made from a browser path; test it before the call.
  Made (*fromBrowser)(const ZObRef<WNxAssemblyFeature>&, const QLxAbsPath&);
  Made (*fromScene)(const ZObRef<WNxAssemblyFeature>&, const GJxScenePath&);
};

// T needs both constructors even when fromBrowser is false, because both lambda bodies are
// compiled. The unary plus turns each lambda into a plain function pointer, which a constexpr row
// can hold and which can share a conditional with nullptr.
template <class T>
constexpr Kind KindOf(uint32_t featureType, NZx::ObjectTypeEnum objectType, bool fromBrowser = true) {
  return {featureType, objectType,
          fromBrowser ? +[](const ZObRef<WNxAssemblyFeature>& feature,
                            const QLxAbsPath& path) -> Made { return MakeSmart<T>(feature, path); }
                      : nullptr,
          +[](const ZObRef<WNxAssemblyFeature>& feature, const GJxScenePath& path) -> Made {
            return MakeSmart<T>(feature, path);
          }};
}

// Kinds 10 and 12 are both weld beads, and 16, 17, 18 and 22 patterns; a target names only the first of each. Patterns
// stand under three object types.
constexpr NZx::ObjectTypeEnum kNoType = NZx::kNoObjectType;
// Must stay above the generator that calls TargetTypes, since objects in one source file are
// initialised in the order of their definitions. A new kind of feature needs a row here, or both
// Construct functions return null for it.
const Kind kKinds[]{
    KindOf<KQxAssemblyFeatureHoleSelection>(3, 0x5006600),
    KindOf<KQxAssemblyFeatureExtrusionSelection>(4, 0x5006000),
    KindOf<KQxAssemblyFeatureChamferSelection>(5, 0x5005A00),
    KindOf<KQxAssemblyFeatureFilletSelection>(6, 0x5006400),
    KindOf<KQxAssemblyFeatureSweepSelection>(7, 0x5007600),
    KindOf<KQxAssemblyFeatureRevolutionSelection>(8, 0x5006E00),
    KindOf<KQxAssemblyFeaturePushFaceSelection>(9, 0x5013F00),
    KindOf<KQxAssemblyFeatureWeldBeadSelection>(10, 0x6002500),
    KindOf<KQxAssemblyFeatureWeldBeadSelection>(12, kNoType),
    KindOf<KQxAssemblyFeatureCosmeticWeldSelection>(11, 0x6002600),
    KindOf<KQxAssemblyFeaturePatternSelection>(16, 0x5005C00),
    KindOf<KQxAssemblyFeaturePatternSelection>(17, 0x5006A00),
    KindOf<KQxAssemblyFeaturePatternSelection>(18, 0x5006C00),
    KindOf<KQxAssemblyFeaturePatternSelection>(22, kNoType),
    KindOf<KQxAssemblyFeatureMidSurfaceSelection>(20, 0x501FC00, false),
    KindOf<KQxAssemblyFeatureFaceOffsetSelection>(21, 0x5017700, false),
    KindOf<KQxAssemblyFeatureThreadSelection>(23, 0x5007800),
};

// Searches the column that `member` names, so one function serves both numbers: 12 in featureType
// gives the second weld bead row, while 0x6002500 in objectType gives the first. Zero is refused
// before the search, and a number without a row gives null.
const Kind* FindKind(auto Kind::*member, uint32_t value) {
  if (value == 0) return nullptr;
  const auto* const kind = std::ranges::find(kKinds, value, member);
  return kind == std::end(kKinds) ? nullptr : kind;
}

// Rows without an object type are left out, as no target can name them: of the 17 rows, those for
// kinds 12 and 22 drop out and 15 types are registered.
std::vector<NZx::ObjectTypeEnum> TargetTypes() {
  std::vector<NZx::ObjectTypeEnum> types;
  for (const Kind& kind : kKinds) {
    if (kind.objectType != kNoType) types.push_back(kind.objectType);
  }
  return types;
}

const NZxSelectionGenerator generator{OZxDocument::kAssembly, TargetTypes(), Selection::GenerateFromTarget};

// The same object type is written by the occurrence's OnTarget; change both together, or its
// targets no longer come back here.
const NZxSelectionGenerator occurrenceGenerator{
    OZxDocument::kAssembly, {0x5009400}, KQxAssemblyFeaturePatternOccurrenceSelection::GenerateFromTarget};

const NZxSelectionGenerator clientFeatureGenerator{
    OZxDocument::kAssembly, {0x5019100}, KQxAssemblyClientFeatureSelection::GenerateFromTarget};

/// Deeper than any nesting of entries in one document.
constexpr size_t kDeepestNesting = 64;

/// The outline that the assembly's scene keeps of the feature. Asking for the scene root makes the scene, and with it
/// the outlines, when the document has none yet.
ZObRef<ZJxAssemblyFeatureOutline> OutlineOf(const ZObRef<WNxAssembly>& assembly,
                                            const ZObRef<WNxAssemblyFeature>& feature) {
  // Null is an ordinary answer, for a missing assembly, a scene without a component node or a
  // feature without such an outline. Draw and BoundingBox therefore test each outline before they
  // use it.
  if (!assembly || !feature) return nullptr;
  if (const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(assembly)) static_cast<void>(doc->GetSceneRoot());
  const auto node = SceneOf<KQxComponentNode>(assembly);
  return node ? ZObRef<ZJxAssemblyFeatureOutline>::DynamicCast(node->GetFeatureOutline(feature)) : nullptr;
}

// Goes through the fragment that holds the feature, where DesignUnitOf goes through the document.
// Null when the container is not an assembly.
ZObRef<WNxAssembly> ContainerOf(const ZObRef<WNxAssemblyFeature>& feature) {
  const auto fragment = feature ? feature->GetFragment() : nullptr;
  return ZObRef<WNxAssembly>::DynamicCast(fragment ? fragment->GetContainer() : nullptr);
}

ZObRef<WNxDesignUnit> DesignUnitOf(const ZObRefBase& object) {
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(object);
  return doc ? doc->GetDesignUnit() : nullptr;
}

/// The scene path of a feature picked in the browser: through the first occurrence that it cuts, where its outline
/// is seen. Empty when it cuts none.
GJxScenePath ScenePathThroughParticipant(const QLxAbsPath& browserPath, const ZObRef<WNxAssemblyFeature>& feature) {
  // A feature that does not modify bodies fails the cast to WNxBodyModifyingFeature and ends up
  // with no participants, so it takes the same way out as one that cuts nothing.
  const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(feature);
  const auto cut = ZObRef<WNxBodyModifyingFeature>::DynamicCast(feature);
  const auto participants = cut ? cut->GetParticipants() : ZObRefVect<WNxParticipant>();
  if (!paths || !doc || participants.empty()) return {};
  // Entries of the feature's own document are dropped until the path ends at the occurrence of
  // that document. With entries O, G, F, where G and F belong to the document and O to the one
  // above, F and G go and O stays. If all three belong to it, the size test still keeps the first.
  QLxAbsPath above = browserPath;
  while (above.RelPath().size() >= 2 && ZPxSceneDoc::Of(above.Entry()) == doc) above.Pop();
  GJxScenePath path = paths->ToScenePath(above);
  const GJxScenePath inner = paths->ToScenePath(participants.front()->GetOccurrence().GetPath());
  // Starts at 1 because the first node of the inner path is the one the outer path has already
  // reached. An outer path A, B and an inner path B, C, D give A, B, C, D.
  for (size_t i = 1; i < inner.Size(); ++i) path.Push(inner[i]);
  return path;
}

/// The scene path up to the component node of the feature's assembly, where its outline is drawn, when it leads on
/// into a part.
GJxScenePath PathToAssembly(GJxScenePath path, const ZObRef<WNxAssemblyFeature>& feature) {
  // A path that does not end at a part node is handed back unchanged, so a path already at an
  // assembly stays whole.
  if (path.IsEmpty() || !ZObRef<VYxPartNode>::DynamicCast(path.Top())) return path;
  // When this node is null or not on the path, the loop below pops everything and the result is
  // empty.
  const auto assembly = SceneOf<KQxComponentNode>(ContainerOf(feature));
  while (!path.IsEmpty() && path.Top() != assembly) path.Pop();
  return path;
}

/// The entry of the object below that of the occurrence of its document that `docPath` ends at, or below that
/// document's root, through the entries that it is nested in there; empty when it is not shown there.
QLxAbsPath EntryBelow(const GJxScenePath& docPath, const ZObRefBase& object) {
  // Climbs from the object's entry towards the end of `docPath` and then pushes the entries it
  // passed in reverse. For a feature F in a folder G below the root R, `nested` becomes F, G; G
  // has R as a parent, so G and then F are pushed on R.
  const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(object);
  if (!paths || !doc || docPath.IsEmpty()) return {};
  QLxAbsPath path = paths->ToBrowserPath(docPath);
  if (path.IsEmpty()) return {};
  QLxEntries nested;
  // The size limit ends the climb after 64 entries, so parents that form a loop cannot hang it;
  // the result is then empty.
  for (auto entry = doc->GetEntryOf(object); entry && nested.size() < kDeepestNesting;) {
    nested.push_back(entry);
    const QLxEntries parents = entry->Parents();
    // Tested before the step up, because the entry that the path ends at can belong to the
    // document above, and the search below accepts only entries of the object's own document.
    if (std::ranges::count(parents, path.Entry())) {
      for (auto inner = nested.rbegin(); inner != nested.rend(); ++inner) path.Push(*inner);
      return path;
    }
    // Just the first parent in the same document is followed. An entry with several such parents
    // is not tried through the others.
    const auto up = std::ranges::find_if(parents, [doc](const auto& parent) { return ZPxSceneDoc::Of(parent) == doc; });
    entry = up == parents.end() ? nullptr : *up;
  }
  return {};
}

/// Whether the document is the one that the user works on now.
bool IsActiveServerDocument(const ZObRefBase& object) {
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(object);
  return doc && doc == QHxDocUtil::GetActiveServerDocument();
}

}  // namespace

// The feature is read from the outline, so a null outline leaves both null, and the methods below
// must cope with that.
KQxAssemblyFeatureSelection::KQxAssemblyFeatureSelection(const ZObRef<ZJxAssemblyFeatureOutline>& outline,
                                                         const GJxScenePath& path, const OgmPoint3d& point)
    : GJxSelection(path, point), m_feature(outline ? outline->GetAssemblyFeature() : nullptr), m_outline(outline) {}

// Leaves the scene path unset; GetHierPath works it out from the browser path when it is first
// asked for. The outline is looked up in the design unit of the feature's document, and is null
// when that is not an assembly.
KQxAssemblyFeatureSelection::KQxAssemblyFeatureSelection(const ZObRef<WNxAssemblyFeature>& feature,
                                                         const QLxAbsPath& browserPath)
    : m_browserPath(browserPath),
      m_feature(feature),
      m_outline(OutlineOf(ZObRef<WNxAssembly>::DynamicCast(DesignUnitOf(feature)), feature)) {}

// Here the browser path is the one left unset, and the assembly comes from the feature's fragment.
KQxAssemblyFeatureSelection::KQxAssemblyFeatureSelection(const ZObRef<WNxAssemblyFeature>& feature,
                                                         const GJxScenePath& path)
    : GJxSelection(path), m_feature(feature), m_outline(OutlineOf(ContainerOf(feature), feature)) {}

SmartPtr<KQxAssemblyFeatureSelection> KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(
    const ZObRef<WNxAssemblyFeature>& feature, const QLxAbsPath& browserPath) {
  const Kind* const kind = feature ? FindKind(&Kind::featureType, feature->GetFeatureType()) : nullptr;
  // Kinds 20 and 21 have no maker for browser paths and give null here, though the overload for
  // scene paths makes them.
  return kind && kind->fromBrowser ? kind->fromBrowser(feature, browserPath) : nullptr;
}

SmartPtr<KQxAssemblyFeatureSelection> KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(
    const ZObRef<WNxAssemblyFeature>& feature, const GJxScenePath& path) {
  // A null feature and a feature number without a row both end in null, so callers must test the
  // result.
  const Kind* const kind = feature ? FindKind(&Kind::featureType, feature->GetFeatureType()) : nullptr;
  return kind ? kind->fromScene(feature, path) : nullptr;
}

SmartPtr<HBxSelection> KQxAssemblyFeatureSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto feature = ZObRef<WNxAssemblyFeature>::DynamicCast(target.Referent());
  // The row is chosen by the target's type and not by the feature's own number. A target of type
  // 0x5006600 makes a hole selection, provided its referent is an assembly feature at all.
  const Kind* const kind = feature ? FindKind(&Kind::objectType, target.Type()) : nullptr;
  return kind ? kind->fromScene(feature, GJxScenePath(target.Path())) : nullptr;
}

ZObRef<WNxDesignUnit> KQxAssemblyFeatureSelection::GetAssembly() const { return DesignUnitOf(m_feature); }

bool KQxAssemblyFeatureSelection::RolledOut() const { return m_feature && m_feature->WasTruncated(); }

// Cuts the path back to the scene root of the document that owns the feature, dropping whatever
// lies below it, such as a part that the feature cuts. Empty when that root is not on the path.
GJxScenePath KQxAssemblyFeatureSelection::PathToFeatureDocument() const {
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(m_feature);
  const auto root = doc ? doc->GetSceneRoot() : nullptr;
  GJxScenePath path = GetPath();
  while (!path.IsEmpty() && path.Top() != root) path.Pop();
  return path;
}

GJxScenePath KQxAssemblyFeatureSelection::PathToDraw() const {
  GJxScenePath path = GetSelectedPath();
  const ZPxSceneDoc* const shown = path.IsEmpty() ? nullptr : ZPxSceneDoc::Of(path.Root());
  // A scene that is not light-weight holds the document's own root node, so the ordinary cut is
  // enough.
  if (!shown || !shown->IsLWResolvedState()) return PathToFeatureDocument();
  // A light-weight scene shows the feature's document by a cached component node of its representation.
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(m_feature);
  // Without a representation no node can match, and the loop below empties the path.
  const auto rep = doc ? doc->GetPJDxRep() : nullptr;
  const auto showsRep = [&rep](const auto& node) {
    const auto component = ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(node);
    return component && rep && component->GetRep() == rep;
  };
  while (!path.IsEmpty() && !showsRep(path.Top())) path.Pop();
  return path;
}

// Each path is derived from the other once and then kept. The tests read the stored paths directly
// instead of calling GetHierPath again, so the two derivations cannot call each other without end.
// The pointer leads into this selection and must not outlive it.
const HBxHierPath* KQxAssemblyFeatureSelection::GetHierPath(const std::type_info& type) const {
  if (type == typeid(QLxAbsPath)) {
    // The feature's entry stands below that of the occurrence of its document, or below the root.
    if (!m_browserPath.IsValid() && GetPath().IsValid()) m_browserPath = EntryBelow(PathToFeatureDocument(), m_feature);
    return m_browserPath.IsValid() ? &m_browserPath : nullptr;
  }
  if (type != typeid(GJxScenePath)) return nullptr;
  if (!GetPath().IsValid() && m_browserPath.IsValid()) {
    // An empty result is not stored, so a later call tries again, for instance after the feature
    // has gained a participant.
    if (GJxScenePath path = ScenePathThroughParticipant(m_browserPath, m_feature); !path.IsEmpty()) {
      SetPath(std::move(path));
    }
  }
  return GJxSelection::GetHierPath(type);
}

NZxPathedObject KQxAssemblyFeatureSelection::OnTarget() const {
  // A deleted feature gives an empty target, so nothing reads its object type after it is gone.
  if (!m_feature || m_feature.IsTargetDeleted()) return {};
  return MakeTarget(ZOb::DatabaseOf(m_feature), MakeSmart<WNxNZxObject>(m_feature, m_feature->GetObjectType()));
}

bool KQxAssemblyFeatureSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KQxAssemblyFeatureSelection>(&other);
  return same && same->m_feature == m_feature && GJxSelection::IsEqual(other);
}

// The client feature passes false for `checkElement` when it asks its own elements. With true each
// of them would refuse for being an element, and the whole could never be deleted through them.
bool KQxAssemblyFeatureSelection::CanDelete(bool checkElement) const {
  if (!m_feature || m_feature->WasTruncated()) return false;
  // An element of a client feature goes only with its feature.
  if (checkElement && KQxAssemblyClientFeatureSelection::IsClientFeatureElement(*this)) return false;
  return IsActiveServerDocument(m_feature);
}

// Unlike CanDelete this does not ask WasTruncated, so a feature that is rolled out can still be
// renamed.
bool KQxAssemblyFeatureSelection::CanRename() const {
  return m_feature && IsActiveServerDocument(m_feature) && !WNxClientFeature::IsNonEditableElement(m_feature);
}

// Only builds the request and hands it back; nothing is renamed until the caller carries it out.
// The feature is not tested here but in CanRename.
HBxResult KQxAssemblyFeatureSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameAssemblyFeatureRequest>(m_feature, name);
  return {};
}

void KQxAssemblyFeatureSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!m_outline) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  // The highlight is configured once the line style is set, and ends only after the draw state is restored.
  std::optional<KQxConfigureHighlightOption> option;
  // Locals are destroyed in reverse order, so this scope, declared after `option`, restores the
  // draw state before the highlight ends. Swapping the two declarations would break that order.
  const HWxStateScope state(target, PathToDraw().NetXform());
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle(HWxLineStyle::kCenterLine));
  option.emplace(context, *this, KQxConfigureHighlightOption::EHighlightType::kFeature);
  m_outline->Draw(target);
}

BBox KQxAssemblyFeatureSelection::BoundingBox() const {
  // The outline's box is in the coordinates of its assembly, and the path's transform carries it
  // to those of the scene shown. Without an outline the box is empty.
  return m_outline ? m_outline->GetBox().Transformed(PathToFeatureDocument().NetXform()) : BBox();
}

// A folder answers with a browser path alone and returns it without testing that it is valid; a
// request for a scene path gives null.
const HBxHierPath* KQxAssemblyFeaturePatternFolderSelection::GetHierPath(const std::type_info& type) const {
  return type == typeid(QLxAbsPath) ? &m_browserPath : nullptr;
}

bool KQxAssemblyFeaturePatternFolderSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KQxAssemblyFeaturePatternFolderSelection>(&other);
  // Compares paths and not objects, so one folder reached through two occurrences of its assembly
  // counts as two selections.
  return same && same->m_browserPath == m_browserPath;
}

// `index` counts from 0, while a target carries it plus 1.
KQxAssemblyFeaturePatternOccurrenceSelection::KQxAssemblyFeaturePatternOccurrenceSelection(
    const ZObRef<WNxAssemblyFeaturePattern>& pattern, uint32_t index, const QLxAbsPath& browserPath)
    : m_browserPath(browserPath), m_pattern(pattern), m_index(index) {
  FindOutlines(ZObRef<WNxAssembly>::DynamicCast(DesignUnitOf(pattern)));
}

KQxAssemblyFeaturePatternOccurrenceSelection::KQxAssemblyFeaturePatternOccurrenceSelection(
    const ZObRef<WNxAssemblyFeaturePattern>& pattern, uint32_t index, const GJxScenePath& path)
    : GJxSelection(path), m_pattern(pattern), m_index(index) {
  FindOutlines(ContainerOf(pattern));
}

// Keeps one slot for each feature of the pattern that is not deleted, even when its outline is
// null, so readers of m_outlines must test each slot.
void KQxAssemblyFeaturePatternOccurrenceSelection::FindOutlines(const ZObRef<WNxAssembly>& assembly) {
  if (!m_pattern) return;
  for (const auto& feature : m_pattern->GetAssemblyFeatures()) {
    if (!feature.IsTargetDeleted()) m_outlines.push_back(OutlineOf(assembly, feature));
  }
}

SmartPtr<HBxSelection> KQxAssemblyFeaturePatternOccurrenceSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto definition = ZObRef<WNxPattern>::DynamicCast(target.Referent());
  // The target refers to the pattern's definition, so the assembly feature that owns the
  // definition has to be found first.
  const auto pattern = ZObRef<WNxAssemblyFeaturePattern>::DynamicCast(
      definition ? AssemblyFeatureUtils::GetOwningAssemblyFeature(definition) : nullptr);
  const auto* const object = target.WNxObj();
  // The client id is the occurrence's index plus 1, which leaves 0 to mean that no occurrence is
  // named. An id of 3 stands for index 2.
  if (!pattern || !object || object->GetClientID() == 0) return nullptr;
  // The path may lead on into a part that the pattern cuts. It is cut back to the assembly, as the
  // pattern's entry is looked up below that.
  const QLxAbsPath path = EntryBelow(PathToAssembly(GJxScenePath(target.Path()), pattern), pattern);
  if (OZxBrowserUtil::GetEntryType(path.Entry()) != QLxEntryKind::kAssemblyFeaturePattern) return nullptr;
  for (const auto& child : path.Entry()->Children(QLxContext(path))) {
    const auto occurrence = ZObRef<QLxFixedEntry>::DynamicCast(child);
    if (OZxBrowserUtil::GetEntryType(child) != QLxEntryKind::kAssemblyFeatureOccurrence || !occurrence) continue;
    // Adds 1 to the index instead of taking 1 from the id, to compare both as the target counts
    // them: the entry with index 2 matches id 3.
    if (occurrence->GetIndex() + 1 != object->GetClientID()) continue;
    // Made from the browser path found here; the target's scene path is not passed on, so
    // GetHierPath derives one through the first participant when asked.
    return MakeSmart<KQxAssemblyFeaturePatternOccurrenceSelection>(pattern, object->GetClientID() - 1,
                                                                   path.Child(child));
  }
  return nullptr;
}

ZObRef<WNxDesignUnit> KQxAssemblyFeaturePatternOccurrenceSelection::GetAssembly() const {
  return DesignUnitOf(m_pattern);
}

bool KQxAssemblyFeaturePatternOccurrenceSelection::RolledOut() const { return m_pattern && m_pattern->WasTruncated(); }

const HBxHierPath* KQxAssemblyFeaturePatternOccurrenceSelection::GetHierPath(const std::type_info& type) const {
  if (type == typeid(QLxAbsPath)) {
    if (!m_browserPath.IsValid() && m_pattern && GetPath().IsValid()) {
      // The occurrence's entry stands below that of its pattern.
      const QLxAbsPath path = EntryBelow(PathToDraw(), m_pattern);
      const auto entry = path.Entry();
      for (const auto& child : entry ? entry->Children(QLxContext(path)) : QLxEntries()) {
        // The type is tested along with the index, since other children of the pattern's entry
        // could carry the same number.
        if (OZxBrowserUtil::GetEntryType(child) == QLxEntryKind::kAssemblyFeatureOccurrence &&
            child->GetIndex() == m_index) {
          m_browserPath = path.Child(child);
          break;
        }
      }
    }
    return m_browserPath.IsValid() ? &m_browserPath : nullptr;
  }
  if (type == typeid(GJxScenePath) && !GetPath().IsValid() && m_browserPath.IsValid()) {
    QLxAbsPath above = m_browserPath;
    // Takes off the occurrence's own entry, so that the path ends at the pattern. A path with a
    // single entry is kept as it is.
    if (above.RelPath().size() >= 2) above.Pop();
    if (GJxScenePath path = ScenePathThroughParticipant(above, m_pattern); !path.IsEmpty()) SetPath(std::move(path));
  }
  return GJxSelection::GetHierPath(type);
}

NZxPathedObject KQxAssemblyFeaturePatternOccurrenceSelection::OnTarget() const {
  // The definition is what the target will refer to, so a pattern without one has no target.
  const auto definition = m_pattern && !m_pattern.IsTargetDeleted() ? m_pattern->GetPatternDefinition() : nullptr;
  if (!definition) return {};
  // Called for its effect: it fills in the scene path from the browser path, if none is set,
  // before the target is made.
  static_cast<void>(GetHierPath(typeid(GJxScenePath)));
  auto object = MakeSmart<WNxNZxObject>(definition, 0x5009400);
  // The reverse of GenerateFromTarget: index 2 is written as client id 3, and the first occurrence
  // as 1, never 0.
  object->SetClientID(m_index + 1);
  return MakeTarget(ZOb::DatabaseOf(definition), object);
}

bool KQxAssemblyFeaturePatternOccurrenceSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KQxAssemblyFeaturePatternOccurrenceSelection>(&other);
  // The index is compared as well, because all occurrences of one pattern share m_pattern.
  return same && same->m_pattern == m_pattern && same->m_index == m_index && GJxSelection::IsEqual(other);
}

GJxScenePath KQxAssemblyFeaturePatternOccurrenceSelection::PathToDraw() const {
  return PathToAssembly(GetPath(), m_pattern);
}

void KQxAssemblyFeaturePatternOccurrenceSelection::Draw(GJxGraphicsContext& context, bool) {
  if (m_outlines.empty() || !m_pattern || !m_pattern->GetPatternDefinition()) return;
  OgmMatrix3d matrix = PathToDraw().NetXform();
  // Occurrence 0 is drawn where the patterned features themselves stand and needs no transform of
  // its own. The others reuse the same outlines, moved by the occurrence's transform.
  if (m_index != 0) matrix = matrix * m_pattern->GetOccurrenceTransform(m_index);
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, matrix);
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle(HWxLineStyle::kCenterLine));
  for (const auto& outline : m_outlines) {
    if (outline) outline->Draw(target);
  }
}

BBox KQxAssemblyFeaturePatternOccurrenceSelection::BoundingBox() const {
  BBox box;
  for (const auto& outline : m_outlines) {
    if (outline) box.Extend(outline->GetBox());
  }
  return box.IsEmpty() ? box : box.Transformed(PathToDraw().NetXform());
}

// Client features.

KQxAssemblyClientFeatureSelection::KQxAssemblyClientFeatureSelection(const ZObRef<WNxClientObject>& feature,
                                                                     const QLxAbsPath& browserPath, Elements elements,
                                                                     const OgmPoint3d& point)
    : GJxSelection({}, point), m_browserPath(browserPath), m_feature(feature), m_elements(std::move(elements)) {
  // The caller has supplied the elements, so they are kept as given and only the custom graphics
  // are added. PopulateSelections would gather the features a second time.
  AddCustomGraphicsSelection();
}

KQxAssemblyClientFeatureSelection::KQxAssemblyClientFeatureSelection(const ZObRef<WNxClientObject>& feature,
                                                                     const QLxAbsPath& browserPath,
                                                                     const OgmPoint3d& point)
    : GJxSelection({}, point), m_browserPath(browserPath), m_feature(feature) {
  PopulateSelections();
}

KQxAssemblyClientFeatureSelection::KQxAssemblyClientFeatureSelection(const ZObRef<WNxClientObject>& feature,
                                                                     const GJxScenePath& path, const OgmPoint3d& point)
    : GJxSelection(path, point), m_feature(feature) {
  PopulateSelections();
}

// Runs inside constructors, where virtual calls reach this class's own versions and not those of a
// derived class. The feature and the path it was given must be set before, since the elements are
// placed by them.
void KQxAssemblyClientFeatureSelection::PopulateSelections() {
  const auto feature = ZObRef<WNxClientFeature>::DynamicCast(m_feature);
  const auto* const service = feature ? GetInterface<OZxClientFeature>(feature) : nullptr;
  if (service) {
    const auto* const scenePath = HierPath<GJxScenePath>();
    for (const auto& element : service->GetElements(feature)) {
      // TODO(WNxAssemblySketch::GetSketch): an assembly sketch is picked through the node of its sketch, pushed on
      // the path.
      const auto assemblyFeature = ZObRef<WNxAssemblyFeature>::DynamicCast(element);
      if (!assemblyFeature) continue;
      // Every element gets the scene path of the client feature, or an empty one when none can be
      // derived. The result is null for a kind of feature without a row in the table.
      auto made = KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(
          assemblyFeature, scenePath ? *scenePath : GJxScenePath());
      bool highlight = false;
      // The call returns true for any element of a client feature, so the flag is tested too: only
      // elements that light up with the whole are kept. One whose browser path cannot be found
      // fails here as well.
      if (made && IsClientFeatureElementHighlight(*made, nullptr, &highlight) && highlight) {
        m_elements.emplace_back(std::move(made));
      }
    }
  }
  // Also reached when there is no service, so the feature's own graphics can still be shown
  // without any elements.
  AddCustomGraphicsSelection();
}

void KQxAssemblyClientFeatureSelection::AddCustomGraphicsSelection() {
  const auto feature = ZObRef<WNxClientFeature>::DynamicCast(m_feature);
  // The node is looked up only when the feature asks for its graphics to be highlighted with it;
  // otherwise it stays null and nothing is added.
  const auto node =
      feature && feature->IsHighlightClientGraphicsWithFeature() ? SceneOf<KQxClientFeatureNode>(feature) : nullptr;
  if (!node) return;
  const auto* const scenePath = HierPath<GJxScenePath>();
  for (auto& shown : GJxCustomGraphicsSelection::GroupsBelow(scenePath ? *scenePath : GJxScenePath(), node)) {
    m_elements.emplace_back(std::move(shown));
  }
}

SmartPtr<HBxSelection> KQxAssemblyClientFeatureSelection::GenerateFromTarget(const NZxPathedObject& target) {
  // The path may end below the assembly, so it is cut back to the nearest assembly node: assembly,
  // subassembly, part becomes assembly, subassembly.
  GJxScenePath path(target.Path());
  while (!path.IsEmpty() && !ZObRef<ZJxAssmNode>::DynamicCast(path.Top())) path.Pop();
  return MakeSmart<KQxAssemblyClientFeatureSelection>(ZObRef<WNxClientObject>::DynamicCast(target.Referent()), path,
                                                      OgmPoint3d());
}

// Replaces the pick of an element by a selection of the client feature that owns it, when the two
// are highlighted as one. Null means that the pick stands as it is.
SmartPtr<HBxSelection> KQxAssemblyClientFeatureSelection::InterpretSelection(const SmartPtr<GJxSelection>& selection) {
  ZObRef<WNxClientFeature> feature;
  bool highlight = false;
  if (!selection || !IsClientFeatureElementHighlight(*selection, &feature, &highlight) || !highlight) return nullptr;
  // The call above has filled in `feature`, as it returned true. The new selection is made through
  // a target, so that GenerateFromTarget cuts the path to the assembly as it does for other
  // targets.
  NZxPath path(ZOb::DatabaseOf(feature));
  if (const auto* const scenePath = selection->HierPath<GJxScenePath>()) scenePath->ConvertTo(path);
  auto made =
      GenerateFromTarget(NZxPathedObject(std::move(path), MakeSmart<WNxNZxObject>(feature, feature->GetObjectType())));
  // GenerateFromTarget sets a default point, so the point of the original pick has to be carried
  // over.
  if (auto* const rebuilt = SelectionCast<ZPxSelection>(made.Get()))
    rebuilt->SetClosestPoint(selection->ClosestPoint());
  return made;
}

// Walks the browser path from its top downwards and stops at the first client feature, so with
// nested ones the outermost is reported. The client feature's own entry counts too. `feature` is
// written only when the result is true.
bool KQxAssemblyClientFeatureSelection::IsClientFeatureElement(const ZPxSelection& selection,
                                                               ZObRef<WNxClientFeature>* feature) {
  const auto* const path = selection.HierPath<QLxAbsPath>();
  if (!path) return false;
  for (const auto& entry : path->RelPath()) {
    const auto* const service = GetInterface<OZxClientFeature>(entry);
    if (!service) return false;
    if (!service->IsClientFeature(entry)) continue;
    if (feature) *feature = ZObRef<WNxClientFeature>::DynamicCast(entry->Subject());
    return true;
  }
  return false;
}

bool KQxAssemblyClientFeatureSelection::IsClientFeatureElementHighlight(const ZPxSelection& selection,
                                                                        ZObRef<WNxClientFeature>* feature,
                                                                        bool* highlight) {
  const auto* const path = selection.HierPath<QLxAbsPath>();
  // The question is put to the parent about its last entry, so a path with fewer than two entries
  // has nothing to ask.
  if (!path || path->RelPath().size() < 2) return false;
  const QLxEntries& entries = path->RelPath();
  const ZObRef<QLxEntry>& parent = entries[entries.size() - 2];
  const auto* const service = GetInterface<OZxClientFeature>(parent);
  bool whole = false;
  const auto owner = service ? service->GetClientFeatureOf(parent, entries.back(), whole) : nullptr;
  if (!owner) return false;
  if (feature) *feature = owner;
  // True can be returned with `highlight` false, so callers must test both. When the result is
  // false neither output is written, and callers should set them beforehand.
  if (highlight) *highlight = whole;
  return true;
}

ZObRef<WNxDesignUnit> KQxAssemblyClientFeatureSelection::GetAssembly() const { return DesignUnitOf(m_feature); }

bool KQxAssemblyClientFeatureSelection::RolledOut() const { return m_feature && m_feature->IsAfterStopNode(); }

const HBxHierPath* KQxAssemblyClientFeatureSelection::GetHierPath(const std::type_info& type) const {
  if (type == typeid(QLxAbsPath)) {
    if (!m_browserPath.IsValid() && GetPath().IsValid()) {
      const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(m_feature);
      const auto root = doc ? doc->GetSceneRoot() : nullptr;
      // The scene path is cut back to the root of the client feature's document, as EntryBelow
      // searches for the entry from there.
      GJxScenePath above = GetPath();
      while (!above.IsEmpty() && above.Top() != root) above.Pop();
      m_browserPath = EntryBelow(above, m_feature);
    }
    return m_browserPath.IsValid() ? &m_browserPath : nullptr;
  }
  if (type != typeid(GJxScenePath)) return nullptr;
  const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(m_feature);
  if (!GetPath().IsValid() && m_browserPath.IsValid() && paths && doc) {
    // Entries of the client feature's own document are taken off until the one for the document's
    // occurrence is left, and that one is turned into the scene path. No participant is involved,
    // so the path ends at the assembly and not at something that is cut.
    QLxAbsPath above = m_browserPath;
    while (above.RelPath().size() >= 2 && ZPxSceneDoc::Of(above.Entry()) == doc) above.Pop();
    if (GJxScenePath path = paths->ToScenePath(above); !path.IsEmpty()) SetPath(std::move(path));
  }
  return GJxSelection::GetHierPath(type);
}

NZxPathedObject KQxAssemblyClientFeatureSelection::OnTarget() const {
  if (!m_feature || m_feature.IsTargetDeleted()) return {};
  // The scene path is derived here if it is not yet set, so that a pick from the browser has one
  // when its target is made.
  static_cast<void>(GetHierPath(typeid(GJxScenePath)));
  return MakeTarget(ZOb::DatabaseOf(m_feature), MakeSmart<WNxNZxObject>(m_feature, m_feature->GetObjectType()));
}

bool KQxAssemblyClientFeatureSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KQxAssemblyClientFeatureSelection>(&other);
  return same && same->m_shared == m_shared && same->m_feature == m_feature && GJxSelection::IsEqual(other);
}

bool KQxAssemblyClientFeatureSelection::CanDelete() const {
  if (m_feature && !IsActiveServerDocument(m_feature)) return false;
  // The whole can be deleted only if every element can. With no elements the answer is true once
  // the document test has passed.
  return std::ranges::all_of(m_elements, [](const SmartPtr<ZPxSelection>& element) {
    // Custom graphics are drawn for the feature and are no objects to delete one by one, so they
    // do not stand in the way.
    if (SelectionCast<GJxCustomGraphicsSelection>(element.Get())) return true;
    if (const auto* const feature = SelectionCast<KQxAssemblyFeatureSelection>(element.Get())) {
      // False skips the test for being an element of a client feature, which would hold for these
      // elements and block the deletion.
      return feature->CanDelete(false);
    }
    return element->CanDelete();
  });
}

bool KQxAssemblyClientFeatureSelection::CanRename() const {
  return m_feature && IsActiveServerDocument(m_feature) && !WNxClientFeature::IsNonEditableElement(m_feature);
}

HBxResult KQxAssemblyClientFeatureSelection::Rename(const std::u16string& name,
                                                    SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameDesignNodeRequest>(m_feature, name);
  return {};
}

// Has no outline of its own: what is seen is what the elements draw, each with its own path and
// style. An element that is not a GJxSelection is passed over.
void KQxAssemblyClientFeatureSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  for (const auto& element : m_elements) {
    if (auto* const shown = SelectionCast<GJxSelection>(element.Get())) shown->Draw(context, highlight);
  }
}

// Joins the boxes of the same elements that Draw shows; without such elements the box stays empty.
BBox KQxAssemblyClientFeatureSelection::BoundingBox() const {
  BBox box;
  for (const auto& element : m_elements) {
    if (const auto* const shown = SelectionCast<GJxSelection>(element.Get())) box.Extend(shown->BoundingBox());
  }
  return box;
}
