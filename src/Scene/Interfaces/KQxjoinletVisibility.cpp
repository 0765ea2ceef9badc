/*
 * Hides the glyphs that a match has used by keeping attributes on the scene node of the component
 * that owns the match's constraint. From an arbitrator, SetPathFromKey makes a glyph path of each
 * key, GetArbitratorConstraint and OwnerNode find the holding node, and AddAttributes or
 * RemoveAttributes change its attribute stack. Attributes store their paths relative to the
 * holder, so a path goes through BelowHolder before it is compared with them. While a guard lives,
 * the functions that take an arbitrator return before they touch a node.
 */
#include "src/Scene/Interfaces/KQxjoinletVisibility.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"
#include "src/Scene/Components/ZJxSceneUtil.h"

namespace {

/// The guards alive. A count rather than a flag, so that a guard that ends leaves the others in force, in whatever
/// order they end.
int g_guards = 0;

bool Disabled() { return DisableInterfaceGlyphAttrModifications::DisableGlyphModifications(); }

/// What a used glyph is hidden with, above what the user shows and below what the user hides.
constexpr GJxAttributePriority kNeverVisiblePriority = 5;

/// The constraint that carries out a match, and the component that owns it.
struct Owner {
  ZObRef<WNxComponent> component;
  ZObRef<WNxNode> constraint;
};

/// The assembly constraint of an atomic match, the composite constraint of a composite one.
Owner GetArbitratorConstraint(const ZObRef<WNxInterfaceArbitrator>& arbitrator) {
  ZObRef<WNxNode> constraint;
  if (const auto atomic = ZObRef<WNxAtomicInterfaceArbitrator>::DynamicCast(arbitrator)) {
    constraint = atomic->GetAssyConstraint();
  } else if (const auto composite = ZObRef<WNxCompositeInterfaceArbitrator>::DynamicCast(arbitrator)) {
    constraint = composite->GetCompositeConstraint();
  }
  // An arbitrator of neither kind, or one without a constraint yet, yields an empty owner. A
  // constraint whose owner is no component keeps a null component, and OwnerNode then finds no
  // node.
  if (!constraint) return {};
  return {ZObRef<WNxComponent>::DynamicCast(constraint->GetOwner()), constraint};
}

/// The path as the attributes of `node` keep it: below the node.
GJxScenePath BelowHolder(const GJxScenePath& path, const KQxComponentNode& node) {
  // With holder N, the path N, C, G becomes C, G; a path with another root comes back whole.
  return !path.IsEmpty() && path.Root() == &node ? path.WithoutRoot() : path;
}

bool EndsWith(const GJxScenePath& path, const GJxScenePath& tail) {
  // The size is tested first, as the subtraction would otherwise reach before the start of a
  // shorter path. An empty tail matches any path.
  return tail.Size() <= path.Size() && std::equal(tail.begin(), tail.end(), path.end() - tail.Size());
}

/// Whether the user edits, in the active assembly, the component that the glyph at `path` lies in.
bool IsInEditedComponent(const GJxScenePath& path) {
  const GJxScenePath target = ZJxSceneUtil::GetEditTargetScenePath();
  // A target of one node has nothing left below its root, and an empty tail would match every
  // glyph.
  if (target.Size() < 2 || path.Size() < 2) return false;
  // The glyph itself is trimmed off, and the target loses its root, so the two are compared from
  // the component upwards, whatever each path starts with.
  return EndsWith(path.Trimmed(1), target.WithoutRoot());
}

std::vector<SmartPtr<KQxInterfaceNeverVisibleAttr>> FindNeverVisibleAttrs(const KQxComponentNode& node,
                                                                          const ZObRefBase& constraint) {
  auto found = node.FindAttributes<KQxInterfaceNeverVisibleAttr>();
  // Attributes of other matches stay out, since one node can hold those of several constraints.
  std::erase_if(found, [&](const auto& attribute) { return attribute->GetConstraint() != constraint; });
  return found;
}

ZObRef<KQxComponentNode> OwnerNode(const Owner& owner) {
  return owner.component ? SceneOf<KQxComponentNode>(owner.component) : nullptr;
}

ZPxSceneDoc* ServerDocument(ZPxSceneDoc* doc) {
  const ZPxInPlaceEditor* const editor = doc ? doc->GetInPlaceEditor() : nullptr;
  // An editor that is not connected leaves the document itself in charge, and a null document
  // stays null.
  return editor && editor->IsConnected() ? editor->GetServerDocument() : doc;
}

}  // namespace

namespace KQxjoinletVisibility {

bool SetOccurrenceAttrsOnGlyphs(const ZObRef<WNxInterfaceArbitrator>& arbitrator, bool remove) {
  if (Disabled()) return true;
  if (!arbitrator) return false;
  GJxScenePath first, second;
  // Both paths start empty, and a key that cannot be resolved leaves its path so; the match is
  // then handled through the other key alone.
  SetPathFromKey(arbitrator->GetKey1(), first);
  SetPathFromKey(arbitrator->GetKey2(), second);
  const Owner owner = GetArbitratorConstraint(arbitrator);
  const auto node = OwnerNode(owner);
  if (!node) return false;
  if (first.IsEmpty()) std::swap(first, second);
  // Removal goes mainly by the constraint, so it runs even when neither key gives a path.
  if (remove) {
    RemoveAttributes(*node, owner.constraint, first, second);
    return true;
  }
  for (GJxScenePath* const path : {&first, &second}) {
    if (!path->IsEmpty() && !path->Top().IsKindOf<KQxGlyphNode>()) *path = {};
  }
  AddAttributes(*node, owner.constraint, arbitrator->GetKey1(), first, second);
  return true;
}

bool AddOccurrenceAttrsOnGlyphs(const ZObRef<WNxInterfaceArbitrator>& arbitrator) {
  if (Disabled()) return true;
  const Owner owner = arbitrator ? GetArbitratorConstraint(arbitrator) : Owner();
  const auto node = OwnerNode(owner);
  // One attribute of this constraint is enough to count the match as done. A null arbitrator has
  // no node, gets past this test and makes the call below return false.
  if (node && !FindNeverVisibleAttrs(*node, owner.constraint).empty()) return true;
  return SetOccurrenceAttrsOnGlyphs(arbitrator, false);
}

bool RemoveOccurrenceAttrsOnGlyphs(const ZObRef<WNxInterfaceArbitrator>& arbitrator) {
  if (Disabled()) return true;
  const Owner owner = arbitrator ? GetArbitratorConstraint(arbitrator) : Owner();
  if (const auto node = OwnerNode(owner)) {
    // Only the hiding attributes go; those of results stay, unlike in RemoveAttributes.
    for (const auto& attribute : FindNeverVisibleAttrs(*node, owner.constraint)) node->RemoveAttribute(attribute);
  }
  return true;
}

bool RemoveAllOccAttrsOnGlyphs(const ZObRef<WNxComponent>& component) {
  const auto node = component ? SceneOf<KQxComponentNode>(component) : nullptr;
  if (!node) return false;
  // Everything is picked before the first removal, and the smart pointers keep the picked
  // attributes alive while the stack changes.
  std::vector<SmartPtr<GJxAttribute>> gone;
  // An attribute whose path is empty, or whose last node is null or deleted, is left in place.
  const auto resolves = [](const GJxOccSpecAttribute& attribute) {
    const GJxScenePath& path = attribute.GetOccurrencePath();
    return !path.IsEmpty() && !path.Top().IsNull() && !path.Top().IsTargetDeleted();
  };
  for (const auto& attribute : node->FindAttributes<KQxInterfaceResultAttr>()) {
    if (resolves(*attribute)) gone.emplace_back(attribute.Get());
  }
  for (const auto& attribute : node->FindAttributes<KQxInterfaceNeverVisibleAttr>()) {
    if (resolves(*attribute)) gone.emplace_back(attribute.Get());
  }
  for (const auto& attribute : gone) node->RemoveAttribute(attribute);
  return true;
}

void ResetAllOccurrenceAttrsOnGlyphs(const ZObRef<WNxAssembly>& assembly) {
  if (!assembly) return;
  const auto arbitrators = WNxInterfaceArbitrator::AllOf(assembly);
  if (arbitrators.empty()) return;
  // The old attributes go first, because AddAttributes passes over a path that is hidden already
  // and would leave the former constraint on it.
  RemoveAllOccAttrsOnGlyphs(assembly);
  for (const auto& arbitrator : arbitrators) SetOccurrenceAttrsOnGlyphs(arbitrator, false);
}

void AddAttributes(KQxComponentNode& node, const ZObRefBase& constraint, const WNxInterfaceKey& key,
                   const GJxScenePath& first, const GJxScenePath& second) {
  // The composite match marks the glyphs of its members.
  if (key.GetCompositeDef() || WNxCompositeJoinletConstraint::Holding(ZObRef<WNxNode>::DynamicCast(constraint))) return;
  for (const GJxScenePath* const glyph : {&first, &second}) {
    if (glyph->IsEmpty()) continue;
    const GJxScenePath path = BelowHolder(*glyph, node);
    // Read anew for each glyph, so that the second round sees what the first has pushed.
    const auto hidden = node.FindAttributes<KQxInterfaceNeverVisibleAttr>();
    if (std::ranges::any_of(hidden, [&](const auto& attribute) { return attribute->GetOccurrencePath() == path; })) {
      continue;
    }
    const auto attribute =
        ZObNew<KQxInterfaceNeverVisibleAttr>(node.Segment(), constraint, true, kNeverVisiblePriority);
    attribute->SetPendingPath(path);
    // While the user edits the component that the glyph lies in, its interfaces are to be seen.
    if (IsInEditedComponent(*glyph)) attribute->SetUse(false);
    // An attribute out of use is pushed as well: AddOccurrenceAttrsOnGlyphs and
    // IsInterfaceDefConsumed go by its presence and do not ask whether it is in use.
    node.PushAttribute(attribute);
  }
}

void RemoveAttributes(KQxComponentNode& node, const ZObRefBase& constraint, const GJxScenePath& first,
                      const GJxScenePath& second) {
  if (!node.GetAttributeStack()) return;
  const GJxScenePath a = BelowHolder(first, node), b = BelowHolder(second, node);
  std::vector<SmartPtr<GJxAttribute>> gone;
  for (const auto& attribute : node.FindAttributes<KQxInterfaceResultAttr>()) {
    if (attribute->GetAssyConstraint() == constraint) gone.emplace_back(attribute.Get());
  }
  for (const auto& attribute : FindNeverVisibleAttrs(node, constraint)) gone.emplace_back(attribute.Get());
  // These are matched by path alone, not by constraint, which is why the paths are needed for a
  // removal.
  for (const auto& attribute : node.FindAttributes<KQxInterfaceResultVisibilityAttr>()) {
    const GJxScenePath& path = attribute->GetOccurrencePath();
    if (path == a || path == b) gone.emplace_back(attribute.Get());
  }
  for (const auto& attribute : gone) node.RemoveAttribute(attribute);
}

void SetPathFromKey(const WNxInterfaceKey& key, GJxScenePath& path) {
  const auto definition = key.GetInterfaceDef();
  const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
  // Each condition is tested before the first push, so a failure leaves the path as it was and
  // never half extended.
  if (!definition || key.id.IsEmpty() || !paths) return;
  const GJxScenePath occurrence = paths->ToScenePath(key.occurrence);
  const auto composite = definition->GetCompositeDef();
  // A member of a composite interface is shown by the composite's glyph, so the path ends there.
  const auto glyph = SceneOf<KQxGlyphNode>(composite ? composite : definition);
  if (occurrence.IsEmpty() || !glyph) return;
  // An occurrence A, B with glyph G extends an empty path to A, B, G.
  for (const auto& node : occurrence) path.Push(node);
  path.Push(glyph);
}

bool IsInterfaceDefConsumed(const GJxScenePath& path) {
  if (!path.Top().IsKindOf<KQxCompInterfaceNode>()) return true;
  const ZPxSceneDoc* const doc = ServerDocument(QHxDocUtil::GetActiveDocument());
  const auto component = doc ? doc->GetDesignUnit() : nullptr;
  // Collects the nodes after the first one that stands for the active design unit, which is the
  // form in which that unit's node stores its attribute paths. For R, U, C, G with unit U this
  // gives C, G.
  GJxScenePath below;
  bool met = false;
  for (const auto& node : path) {
    if (met) {
      below.Push(node);
    } else if (const auto owner = ZObRef<KQxComponentNode>::DynamicCast(node)) {
      met = owner->Logical() == ZObRefBase(component);
    }
  }
  const auto node = component ? SceneOf<KQxComponentNode>(component) : nullptr;
  // Without a node there is nothing to look up, and the interface counts as used.
  if (!node) return true;
  const auto aimsHere = [&](const auto& attribute) { return attribute->GetOccurrencePath() == below; };
  return std::ranges::any_of(node->FindAttributes<KQxInterfaceResultAttr>(), aimsHere) ||
         std::ranges::any_of(node->FindAttributes<KQxInterfaceNeverVisibleAttr>(), aimsHere);
}

void AreTargetResultsOn(const KQxComponentNode& node, bool& hasResult, bool& noResultVisibility) {
  // The two flags have opposite senses: a node with neither attribute gives false for the first
  // and true for the second.
  hasResult = !node.FindAttributes<KQxInterfaceResultAttr>().empty();
  noResultVisibility = node.FindAttributes<KQxInterfaceResultVisibilityAttr>().empty();
}

bool HasInterfaces(const ZObRef<WNxComponentInstance>& instance) {
  return instance && !WNxCompInterfaceDef::AllOf(instance->GetComponent()).empty();
}

ZObRef<KQxComponentNode> GetTargetComponentNode(const ZPxSceneDoc* document) {
  if (!document || document->GetDocumentType() != OZxDocument::kAssembly) return nullptr;
  // The cast only satisfies the parameter type of ServerDocument; the document is read and not
  // changed here.
  const ZPxSceneDoc* const server = ServerDocument(const_cast<ZPxSceneDoc*>(document));
  const auto component = server ? server->GetDesignUnit() : nullptr;
  return component ? SceneOf<KQxComponentNode>(component) : nullptr;
}

}  // namespace KQxjoinletVisibility

DisableInterfaceGlyphAttrModifications::DisableInterfaceGlyphAttrModifications() { ++g_guards; }

DisableInterfaceGlyphAttrModifications::~DisableInterfaceGlyphAttrModifications() { --g_guards; }

bool DisableInterfaceGlyphAttrModifications::DisableGlyphModifications() { return g_guards > 0; }
