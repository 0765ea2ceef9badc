/*
 * Represents a picked interface glyph, whether it comes from the scene, a browser, a constraint or
 * a stored target. Construction settles on a glyph node and a path; a complete scene path ends at
 * the glyph, so trimming one step gives the component above. Scene and browser paths are derived
 * from each other on demand and kept. Permission checks ask the query interface of the node's
 * logical object. A selected glyph also draws the geometry it refers to, and a selected composite
 * draws its members' glyphs; both are built during drawing and reused.
 */
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"

#include <ranges>

#include "host/Browser/QLxEntry.h"
#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxCompInterfaceConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Scene/Components/VYxPartNodeUtil.h"
#include "src/Scene/Components/ZJxSceneUtil.h"
#include "src/Scene/Interfaces/KQxGlyphIndex.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

/// The object types of stored targets, by kind of constraint; composites and kind 6 have no generator.
constexpr NZx::ObjectTypeEnum kTargetTypes[]{0x500F100, 0x500EF00, 0x500EE00, 0x500F400,
                                             0x500F000, 0x500F200, 0x500ED00, 0x500F300};
// Written by OnTarget for kind 6 and for kinds outside the table, but left out of the generator's
// types, so such targets are not turned back into selections.
constexpr NZx::ObjectTypeEnum kUnrebuiltType = 0x500ED00;

std::vector<NZx::ObjectTypeEnum> GeneratedTypes() {
  std::vector<NZx::ObjectTypeEnum> types;
  for (const NZx::ObjectTypeEnum type : kTargetTypes) {
    if (type != kUnrebuiltType) types.push_back(type);
  }
  return types;
}

// Registered during static initialization. GeneratedTypes can run that early because the table it
// reads is a compile-time constant.
const NZxSelectionGenerator generator{OZxDocument::kAssembly | OZxDocument::kPart, GeneratedTypes(),
                                      KQxCompInterfaceSelection::GenerateFromTarget};

ZObRef<KQxCompInterfaceNode> NodeOf(const ZObRefBase& object) {
  return ZObRef<KQxCompInterfaceNode>::DynamicCast(SceneOf<KQxGlyphNode>(object));
}

/// The glyph node of the interface of `id` in the component at the top of `path`; null without.
ZObRef<KQxCompInterfaceNode> FindNode(const WNxInterfaceId& id, const GJxScenePath& path) {
  // The empty path is tested first because Top is read only when there is a node to ask.
  const auto* const query = path.IsEmpty() ? nullptr : GetInterface<OZxQueryCompInterface>(path.Top()->Logical());
  return query ? NodeOf(query->GetInterfaceObject(id)) : nullptr;
}

ZObRef<WNxCompInterfaceDef> DefinitionOf(const ZObRef<KQxCompInterfaceNode>& node) {
  return node ? node->GetDefinition() : nullptr;
}

/// What the browser shows of an interface: the entry of the constraint that stands for it.
ZObRef<QLxEntry> EntryOf(const ZObRef<WNxCompInterfaceDef>& definition) {
  const ZPxSceneDoc* const doc = definition ? ZPxSceneDoc::Of(definition) : nullptr;
  if (!doc) return nullptr;
  // Several constraints may depend on the definition; the first one that has a browser entry wins,
  // and those without an entry are passed over.
  for (const auto& dependent : WNxFragment::GetImmediateDependents(definition)) {
    if (!dependent.IsKindOf<WNxCompInterfaceConstraint>()) continue;
    if (const auto entry = doc->GetEntryOf(dependent)) return entry;
  }
  return nullptr;
}

/// Pushes onto `path` the entries from `entry` up to, not including, `stop`, deepest first, through the first line of
/// parents that reaches it. False, with `path` as it was, when none does.
bool ReversePathToParent(std::vector<ZObRef<QLxEntry>>& path, const ZObRef<QLxEntry>& entry,
                         const ZObRef<QLxEntry>& stop) {
  // An entry already on the path means that the parents loop back, so this branch is given up
  // instead of recursing for ever.
  if (!entry || std::ranges::count(path, entry)) return false;
  path.push_back(entry);
  for (const auto& parent : entry->Parents()) {
    if (parent == stop || ReversePathToParent(path, parent, stop)) return true;
  }
  // No parent led to the stop, so the entry is taken off again before the caller tries its next
  // parent.
  path.pop_back();
  return false;
}

/// The glyph of the interface of `id` that the component of the entry at the end of `path` offers; null without.
ZObRef<KQxCompInterfaceNode> FindNode(const WNxInterfaceId& id, const QLxAbsPath& path) {
  const auto entry = path.Entry();
  const auto* const query = entry ? GetInterface<OZxQueryCompInterface>(entry->Subject()) : nullptr;
  return query ? NodeOf(query->GetInterfaceObject(id)) : nullptr;
}

}  // namespace

// The path given here ends at the component, not at the glyph. The node is looked up with it
// first, and only then is the node pushed to complete the path. When no glyph is found, the path
// stays as given and the node stays null.
KQxCompInterfaceSelection::KQxCompInterfaceSelection(const WNxInterfaceId& id, const GJxScenePath& path,
                                                     const OgmPoint3d& point)
    : GJxSelection(path, point), m_node(FindNode(id, path)) {
  if (!m_node) return;
  GJxScenePath full = path;
  full.Push(m_node);
  SetPath(std::move(full));
}

// Here the path must already end at the node, since nothing is pushed; the composite's Draw
// prepares its members' paths that way.
KQxCompInterfaceSelection::KQxCompInterfaceSelection(const ZObRef<KQxCompInterfaceNode>& node, const GJxScenePath& path,
                                                     const OgmPoint3d& point)
    : GJxSelection(path, point), m_node(node) {}

KQxCompInterfaceSelection::KQxCompInterfaceSelection(const WNxInterfaceId& id, const QLxAbsPath& path)
    : KQxCompInterfaceSelection(FindNode(id, path), path) {}

KQxCompInterfaceSelection::KQxCompInterfaceSelection(const ZObRef<KQxCompInterfaceNode>& node, const QLxAbsPath& path)
    : GJxSelection(GJxScenePath(), OgmPoint3d()), m_node(node), m_browserPath(path) {
  // Runs in the body because the conversion reads both the node and the browser path, which have
  // to be set by then. If no scene path can be made, the path stays empty.
  if (GJxScenePath scene = ScenePathFromBrowserPath(); !scene.IsEmpty()) SetPath(std::move(scene));
}

// Builds the path from what the active document shows: the edit target's path while an in-place
// edit is connected, else the component node of the given document. The glyph is pushed last. With
// no active document or no component node, the scene path stays empty although the node may be
// set.
KQxCompInterfaceSelection::KQxCompInterfaceSelection(const ZObRef<WNxCompInterfaceConstraint>& constraint,
                                                     ZPxSceneDoc* document)
    : GJxSelection(GJxScenePath(), OgmPoint3d()) {
  const auto* const query = constraint && document ? GetInterface<OZxQueryCompInterface>(constraint) : nullptr;
  if (query) m_node = NodeOf(query->GetInterfaceObject(constraint->GetInterfaceId()));
  ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  if (!m_node || !active) return;
  GJxScenePath path;
  if (active->GetInPlaceEditor()->IsConnected()) {
    path = ZJxSceneUtil::GetEditTargetScenePath(active);
  } else if (const auto component = SceneOf<KQxComponentNode>(document->GetComponent())) {
    path.Push(component);
  } else {
    return;
  }
  path.Push(m_node);
  SetPath(std::move(path));
}

SmartPtr<HBxSelection> KQxCompInterfaceSelection::GenerateFromTarget(const NZxPathedObject& target) {
  if (!std::ranges::count(GeneratedTypes(), target.Type())) return nullptr;
  const ZObRefBase object = target.Referent();
  const auto* const query = GetInterface<OZxQueryCompInterface>(object);
  WNxInterfaceId id;
  // The identifier is read from the stored object itself. The constructor then searches for the
  // glyph in the component at the end of the target's path, so the selection can come back without
  // a node.
  if (!query || !query->GetInterfaceId(object, id)) return nullptr;
  return MakeSmart<KQxCompInterfaceSelection>(id, GJxScenePath(target.Path()), OgmPoint3d());
}

// When there is a node, the query is handed out even if the identifier cannot be read, and may
// then be null. A result of true guarantees a non-null query, which callers rely on when they use
// it straight after the test.
bool KQxCompInterfaceSelection::GetInterfaceId(WNxInterfaceId& id, const OZxQueryCompInterface** query) const {
  if (!m_node) return false;
  const auto* const found = GetInterface<OZxQueryCompInterface>(m_node->GetLogicalObject());
  if (query) *query = found;
  return found && found->GetInterfaceId(m_node->GetLogicalObject(), id);
}

bool KQxCompInterfaceSelection::GetGeomEnum(WNxGeometry::GeomEnum* kind) const {
  WNxInterfaceId id;
  const OZxQueryCompInterface* query = nullptr;
  if (!kind || !GetInterfaceId(id, &query)) return false;
  *kind = query->GetGeometryEnum(id);
  return true;
}

bool KQxCompInterfaceSelection::IsCompositejoinletMember() const {
  const auto definition = DefinitionOf(m_node);
  return definition && definition->GetCompositeDef();
}

bool KQxCompInterfaceSelection::IsInActiveEditDoc() const {
  if (m_browserPath.IsValid()) {
    // Picked in a browser: the document of that browser must edit the very occurrence that the glyph is seen in.
    ZPxSceneDoc* const browsed = ZPxSceneDoc::Of(m_browserPath.Arrangement());
    const auto* const scene = HierPath<GJxScenePath>();
    const auto definition = DefinitionOf(m_node);
    if (!browsed || !scene || !definition) return false;
    const ZPxEditContext& edit = *browsed->GetEditContext();
    const GJxScenePath target =
        edit.GetOccurrencePath().empty() ? GJxScenePath() : ZJxSceneUtil::GetEditTargetScenePath(browsed);
    // Two conditions must hold: the definition belongs to the object being edited, and the scene
    // path without its glyph begins with the edited occurrence. The second tells apart two
    // occurrences of one component, which share the same definition.
    return edit.GetEditTarget() == definition->GetOwner() && scene->Trimmed(1).StartsWith(target);
  }
  if (!m_node) return false;
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(m_node->GetLogicalObject());
  ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  if (!doc || !active) return false;
  const ZPxInPlaceEditor* const editor = active->GetInPlaceEditor();
  // Without a browser path the document alone decides: it is the active one, or the one that the
  // active document edits in place.
  return doc == active || (editor && editor->IsConnected() && editor->GetServerDocument() == doc);
}

// Missing paths are made at the first request and stored, so later requests reuse them. A
// conversion that fails stores nothing usable and is tried again next time. Scene paths are
// answered by the base class once the path is in place.
const HBxHierPath* KQxCompInterfaceSelection::GetHierPath(const std::type_info& type) const {
  if (type == typeid(QLxAbsPath)) {
    if (!m_browserPath.IsValid()) m_browserPath = BrowserPathFromScenePath();
    return m_browserPath.IsValid() ? &m_browserPath : nullptr;
  }
  if (type == typeid(GJxScenePath) && !GetPath().IsValid()) {
    if (GJxScenePath path = ScenePathFromBrowserPath(); !path.IsEmpty()) SetPath(std::move(path));
  }
  return GJxSelection::GetHierPath(type);
}

// Converts the part above the glyph through the assembly utility, then walks from the interface's
// entry up to the component's entry and appends those steps. Any gap on the way gives an empty
// path and not a partial one.
QLxAbsPath KQxCompInterfaceSelection::BrowserPathFromScenePath() const {
  const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
  GJxScenePath above = GetPath().Trimmed(1);
  if (!paths || !m_node || above.IsEmpty() || !ZPxSceneDoc::Of(above.Root())) return {};
  // Steps that exist only in the scene have no counterpart in the browser, so they go before the
  // conversion; ScenePathFromBrowserPath adds them back for parts.
  VYxPartNodeUtil::RemoveSceneSpecificPathElements(above);
  QLxAbsPath path = paths->ToBrowserPath(above);
  const auto entry = EntryOf(DefinitionOf(m_node));
  std::vector<ZObRef<QLxEntry>> below;
  // Listing what stands below the component's entry lets an occurrence's entry take up those of its component.
  if (path.IsEmpty() || path.Entry()->Children(QLxContext(path)).empty() ||
      !ReversePathToParent(below, entry, path.Entry())) {
    return {};
  }
  // The steps were collected deepest first. For an entry E inside a folder F below the component,
  // the list is E, F, and reading it backwards pushes F and then E.
  for (const auto& step : std::views::reverse(below)) path.Push(step);
  return path;
}

// Pops entries while they belong to the glyph's own document, always leaving at least one step,
// then converts what is left. With entries A, B, C where B and C lie in the glyph's document and A
// does not, C and B are popped and A is converted.
GJxScenePath KQxCompInterfaceSelection::ScenePathFromBrowserPath() const {
  const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
  const ZPxSceneDoc* const doc = m_node ? ZPxSceneDoc::Of(m_node->GetLogicalObject()) : nullptr;
  if (!paths || !doc || !m_browserPath.IsValid()) return {};
  // Up to the entry of the component whose scene holds the glyph.
  QLxAbsPath above = m_browserPath;
  while (above.RelPath().size() >= 2 && ZPxSceneDoc::Of(above.Entry()) == doc) above.Pop();
  GJxScenePath path = paths->ToScenePath(above);
  if (path.IsEmpty()) return {};
  if (const auto part = ZObRef<VYxPartNode>::DynamicCast(path.Top())) {
    // These steps belong between the part node and the glyph, so they are added before the glyph
    // is pushed.
    VYxPartNodeUtil::AddSceneSpecificPathElements(part, path);
  }
  path.Push(m_node);
  return path;
}

bool KQxCompInterfaceSelection::CanDelete() const {
  if (!IsInActiveEditDoc()) return false;
  if (!m_node) return true;
  WNxInterfaceId id;
  const OZxQueryCompInterface* query = nullptr;
  // The query is safe to dereference here only because GetInterfaceId has succeeded; a vetoed
  // interface cannot be deleted.
  return GetInterfaceId(id, &query) && !query->IsVetoed(id);
}

bool KQxCompInterfaceSelection::CanToggleSuppression() const {
  const auto definition = DefinitionOf(m_node);
  const auto composite = definition ? definition->GetCompositeDef() : nullptr;
  // A member cannot be toggled on its own while the composite that holds it is suppressed.
  if (composite && !composite->IsUnsuppressed()) return false;
  return IsInActiveEditDoc();
}

// Stricter than CanDelete, which does not ask about membership: a member of a composite is never
// editable by itself.
bool KQxCompInterfaceSelection::CanEdit() const {
  if (IsCompositejoinletMember()) return false;
  WNxInterfaceId id;
  const OZxQueryCompInterface* query = nullptr;
  if (GetInterfaceId(id, &query) && query->IsVetoed(id)) return false;
  return IsInActiveEditDoc() && CanDelete();
}

// Turns the geometry behind the interface into a selection of its own, placed on the path of the
// glyph's component. Null when the interface has no healthy geometry or no selection can be made
// for it.
SmartPtr<GJxSelection> KQxCompInterfaceSelection::MakeGeometrySelection(ZPxSceneDoc* document) const {
  WNxInterfaceId id;
  const OZxQueryCompInterface* query = nullptr;
  if (!GetInterfaceId(id, &query)) return nullptr;
  const auto geometry = query->GetGeometry(id);
  if (!geometry || !geometry->IsHealthy()) return nullptr;
  GJxScenePath path = GetPath().Trimmed(1);
  // Geometry that lies in an occurrence of the glyph's component is seen through that occurrence.
  if (const WNxOccurrencePath& inner = geometry->GetOccurrence().GetPath(); !inner.empty()) {
    const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
    if (!paths || !(document ? document : QHxDocUtil::GetActiveDocument())) return nullptr;
    // A path of one node contributes no occurrence, so the result is the inner path alone. With a
    // longer path, the occurrence of the component comes first and the inner path follows it,
    // which gives the route from the top.
    WNxOccurrencePath occurrence = path.Size() > 1 ? paths->ToOccurrencePath(path) : WNxOccurrencePath();
    occurrence.Append(inner);
    path = paths->ToScenePath(occurrence);
  }
  KQxGeomUtil::Selection selection;
  if (!KQxGeomUtil::MakeSelection(geometry->GetFragment(), geometry, selection, path)) return nullptr;
  // A direction is taken the way the interface takes it.
  const bool flipped = query->IsFlipped(id);
  // The four families of vector selections are cast and flipped separately. A selection of another
  // kind, such as a face, passes through unflipped.
  if (auto* const part = SelectionCast<VYxVectorSelectionBase>(selection.Get())) {
    part->Flip(flipped);
  } else if (auto* const mesh = SelectionCast<KQxMeshVectorSelectionBase>(selection.Get())) {
    mesh->Flip(flipped);
  } else if (auto* const work = SelectionCast<KQxWorkGeomVectorSelection>(selection.Get())) {
    work->Flip(flipped);
  } else if (auto* const sketch = SelectionCast<KVxVectorSelection>(selection.Get())) {
    sketch->Flip(flipped);
  }
  return selection;
}

void KQxCompInterfaceSelection::RefreshGeomSel() {
  // Replaces whatever geometry was kept before. The result may be null, in which case Draw asks
  // again at its next selected draw.
  m_geometry = MakeGeometrySelection(nullptr);
  if (auto* const face = SelectionCast<VYxFaceSelection>(m_geometry.Get())) face->SetDrawMatchedFaces(true);
}

NZxPathedObject KQxCompInterfaceSelection::OnTarget() const {
  const auto definition = DefinitionOf(m_node);
  if (!definition) return {};
  const int32_t type = definition->GetConstraintType();
  // The range test guards the table index: kind 2 gives 0x500EE00, while kind 8 or a negative kind
  // falls back to the unrebuilt type.
  const NZx::ObjectTypeEnum code = type >= 0 && type < 8 ? kTargetTypes[type] : kUnrebuiltType;
  return MakeTarget(ZOb::DatabaseOf(definition), MakeSmart<WNxNZxObject>(definition, code));
}

bool KQxCompInterfaceSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KQxCompInterfaceSelection>(&other);
  return same && GJxSelection::IsEqual(other) && same->m_node == m_node;
}

// Reads the node without a test, so callers must have made sure that there is one, as both Draw
// methods do.
void KQxCompInterfaceSelection::DrawGlyph(GJxGraphicsContext& context, int32_t index) const {
  KQxGlyphNode::DrawGlyph(context.GetDrawTarget(), m_node->GetLocation(), NetXform(), index, true);
}

void KQxCompInterfaceSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  if (!m_node) return;
  const int32_t type = m_node->GetConstraintType();
  if (GetIsSelected()) {
    if (!m_geometry) RefreshGeomSel();
    if (m_geometry) {
      // The geometry is a separate selection with its own flag, which has to be set for it to draw
      // as selected too. It is drawn before the glyph.
      m_geometry->SetIsSelected(true);
      m_geometry->Draw(context, highlight);
    }
    DrawGlyph(context, KQxInterfaceGlyphIndex(KQxGlyphBlock::kSelected, type));
  } else {
    DrawGlyph(context, KQxInterfaceGlyphIndex(KQxGlyphBlock::kPreHighlighted, type));
  }
}

BBox KQxCompInterfaceSelection::BoundingBox() const {
  // The node's box is moved by the selection's transform, the same one that DrawGlyph uses, so box
  // and glyph agree.
  return m_node ? m_node->BoundingBox().Transformed(NetXform()) : BBox();
}

bool KQxCompositeCompInterfaceSelection::IsEqual(const ZPxSelection& other) const {
  return SelectionCast<KQxCompositeCompInterfaceSelection>(&other) && KQxCompInterfaceSelection::IsEqual(other);
}

void KQxCompositeCompInterfaceSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  const auto& node = GetInterfaceNode();
  if (!node) return;
  if (GetIsSelected()) {
    // The members are built once and then reused. If none has a glyph node, the list stays empty
    // and the search is repeated at the next selected draw.
    if (m_members.empty()) {
      const auto definition = node->GetDefinition();
      for (const auto& member : definition ? definition->GetMembers() : ZObRefVect<WNxCompInterfaceDef>()) {
        const auto memberNode = ZObRef<KQxCompInterfaceNode>::DynamicCast(SceneOf<KQxGlyphNode>(member));
        if (!memberNode) continue;
        // A member's glyph sits beside the composite's under the same component, so only the last
        // step of the path is exchanged.
        GJxScenePath path = GetPath().Trimmed(1);
        path.Push(memberNode);
        // A member can be a composite itself and then needs the composite class for its own
        // drawing.
        if (member->GetConstraintType() == WNxCompInterfaceDef::kComposite) {
          m_members.push_back(MakeSmart<KQxCompositeCompInterfaceSelection>(memberNode, path, ClosestPoint()));
        } else {
          m_members.push_back(MakeSmart<KQxCompInterfaceSelection>(memberNode, path, ClosestPoint()));
        }
      }
    }
    for (const auto& member : m_members) {
      // Unselected members draw only their pre-highlight glyph: no geometry is fetched, and a
      // nested composite does not go on to expand its own members.
      member->SetIsSelected(false);
      member->Draw(context, highlight);
    }
    DrawGlyph(context, KQxInterfaceGlyphIndex(KQxGlyphBlock::kSelected, WNxCompInterfaceDef::kComposite));
  } else {
    DrawGlyph(context, KQxInterfaceGlyphIndex(KQxGlyphBlock::kPreHighlighted, WNxCompInterfaceDef::kComposite));
  }
}
