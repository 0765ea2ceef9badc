/*
 * Ties an override to one occurrence by a stored passive path, which it turns into an occurrence
 * path or a scene path of a given document and compares with other places. Validity checks ask
 * Resolve for the state of the path, and may then re-aim the pushed attribute through
 * RefreshAttributePath. Transfer takes the override off its old target, changes the path and
 * applies it again. A path of revision 1 is loaded in two steps: LoadMigrate parks a reference,
 * and PostRestoreMigrate reads the path out of the object behind it.
 */
#include "src/DesignViews/KQxDesignViewOccModifier.h"

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/ZObOccurrenceChangeEvent.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Scene/Components/ZJxSceneUtil.h"

ZOB_DEFINE(KQxDesignViewOccModifier, .revision = 2, .guid = "2EC17B71-11D2-A987-A000-2EA976D456C9");

namespace {

/// The types of override that mean nothing for an assembly as a whole.
constexpr uint32_t kOccurrenceOnlyTypes[] = {
    ZPxDesignViewModifier::kOccurrenceVisibilityType, ZPxDesignViewModifier::kOccurrenceColorType,
    ZPxDesignViewModifier::kBackgroundType, ZPxDesignViewModifier::kSelectabilityType,
    ZPxDesignViewModifier::kTransparencyType};

/// What a modifier of revision 1 keeps until the file is loaded: the object that holds its path.
struct SimpleZObRefMigrationPacket {
  ZObRefBase holder;
};

/// The path that an object of an older file holds as its first member; none when that member is something else.
std::optional<WNxPassiveOccPath> PathHeldBy(ZObVMeta& holder) {
  for (const ZObMetaType* const level : holder.GetMeta().Lineage()) {
    // Levels that exchange no fields are skipped. The first that does settles the answer, whether
    // or not its fields begin with a path.
    if (!level->Ops().exchangeFields) continue;
    // Writing the fields to a temporary stream and reading a path back from its start gets at the
    // member without knowing the class of the holder.
    ZObStream written;
    level->Ops().exchangeFields(holder, written);
    try {
      ZObStream read(written.Bytes());
      return read.Read<WNxPassiveOccPath>();
    } catch (const ZObStreamError&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

/// Whether the first instance node of the document on the path shows an instance that is left out.
bool LeadsThroughExcluded(const ZPxSceneDoc& doc, const GJxScenePath& path) {
  for (size_t i = 0; i < path.Size(); ++i) {
    const auto node = ZObRef<ZJxComponentInstanceNode>::DynamicCast(path[i]);
    // Nodes of other documents on the path are passed over. Only the first match decides;
    // instances further down are not looked at.
    if (!node || ZPxSceneDoc::Of(node) != &doc) continue;
    const auto instance = node->ComponentInstance();
    return instance && instance->IsExcluded();
  }
  return false;
}

}  // namespace

KQxDesignViewOccModifier::KQxDesignViewOccModifier(const WNxPassiveOccPath& path) : m_path(path) {
  // Compare relies on this mark when it casts another modifier to this class without a check.
  SetDynCast(kOccurrence);
}

void KQxDesignViewOccModifier::LoadMigrate(ZObStream& stream, uint32_t revision) {
  if (revision != 1) {
    m_path = stream.Read<WNxPassiveOccPath>();
    return;
  }
  ZObRef<ZObIDed> holder;
  stream.Read(holder);
  // An empty path stands for the document itself. It stays so after a null reference, or until
  // PostRestoreMigrate finds the real path.
  m_path = WNxPassiveOccPath();
  if (holder) stream.RestoreContext().Park(*this, SimpleZObRefMigrationPacket{holder});
}

void KQxDesignViewOccModifier::PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision) {
  const auto* const packet = revision == 1 ? context.Parked<SimpleZObRefMigrationPacket>(*this) : nullptr;
  if (!packet || !packet->holder.IsLoaded()) return;
  if (const auto path = PathHeldBy(*packet->holder.GetTarget())) m_path = *path;
  // The holder is queued even when no path could be read from it. The name has to match the one
  // that the deleting migrator passes to its base class.
  context.Queue(u"KQxDeleteAllZObIDedMigrator", packet->holder);
}

bool KQxDesignViewOccModifier::GetOccPath(ZPxSceneDoc& doc, WNxOccurrencePath& path) const {
  const auto root = doc.GetComponent();
  // A document without a component gives true as well, so true alone does not tell a caller that
  // the path was filled in.
  if (m_path->empty() || !root) return true;
  path = m_path->ActiveOccPath(root);
  return !path.empty();
}

bool KQxDesignViewOccModifier::IsExcluded(ZPxSceneDoc& doc) const {
  const auto root = doc.GetComponent();
  if (!root) return false;
  const WNxOccurrencePath path = m_path->ActiveOccPath(root);
  return std::ranges::any_of(path, [](const auto& instance) { return instance && instance->IsExcluded(); });
}

bool KQxDesignViewOccModifier::GetScenePath(ZPxSceneDoc& doc, GJxScenePath& path) const {
  // The document itself needs no lookup among the cached nodes. For an occurrence the real path is
  // found first, in a variable of its own, and then translated; when there is no real path, the
  // caller's path stays as it was.
  if (m_path->empty() || !KQxCachedGraphicsUtil::IsLWResolvedState(&doc)) return GetScenePathForReal(doc, path);
  GJxScenePath real;
  return GetScenePathForReal(doc, real) &&
         KQxCachedGraphicsUtil::GetCachedGraphicsScenePath(doc.GetSceneRoot(), real, path);
}

bool KQxDesignViewOccModifier::GetScenePathForReal(ZPxSceneDoc& doc, GJxScenePath& path) const {
  if (m_path->empty()) {
    // Only a part document adds its component node. Without such a node the answer is still true
    // and nothing is pushed.
    if (doc.GetDocumentType() != OZxDocument::kPart) return true;
    if (const auto component = KQxSceneNodeUtil::GetCompNodeOf(&doc)) path.Push(component);
    return true;
  }
  const auto root = ZObRef<ZJxAssmNode>::DynamicCast(doc.GetSceneRoot());
  if (!root) return false;
  // Only the visibility of a whole occurrence is held on its instance node; the rest reach down to the component.
  path = root->GetInstanceScenePath(m_path, Type() != kOccurrenceVisibilityType);
  if (path.Root() != root) return false;
  // Each instance of the stored path needs an instancing node in the scene. If the path names
  // three instances and only two such nodes are found, the scene does not reach the target and the
  // path is refused.
  const auto instancing = std::ranges::count_if(path, [](const auto& node) { return node->IsPJDxInstancing(); });
  if (static_cast<size_t>(instancing) < m_path->size()) return false;
  // The path is made relative to the root before the last two tests, which therefore see it
  // without the part above the root.
  if (!path.MakeRelativeTo(root) || ZJxSceneUtil::IsLastNodeUnresolved(path)) return false;
  return !LeadsThroughExcluded(doc, path);
}

KQxDesignViewOccModifier::EQualificationMethod KQxDesignViewOccModifier::GetQualificationMethod(
    bool flag, const GJxScenePath&, const PJDxPassiveOccPath&) const {
  // The flag wins over everything else. Otherwise an active modifier, which has an attribute, is
  // tested in the scene, and a passive one by its occurrence.
  if (flag) return kByFlag;
  return GetAttribute() ? kByScenePath : kByOccurrencePath;
}

bool KQxDesignViewOccModifier::QualifyByPassivePath(ZPxSceneDoc&, const PJDxPassiveOccPath& path, uint32_t) const {
  // An empty stored path applies to every place in the document.
  return m_path->empty() || path.HasAsStart(m_path);
}

bool KQxDesignViewOccModifier::QualifyByOccPath(ZPxSceneDoc&, const WNxOccurrencePath& path, uint32_t) const {
  const PJDxPassiveOccPath passive = path.MakePassiveOccPath();
  // The stored path must be a beginning of the given one: A/B applies to A/B and A/B/C, but not to
  // A, which is shorter.
  return m_path->size() <= passive.size() && passive.HasAsStart(m_path);
}

bool KQxDesignViewOccModifier::QualifyByScenePath(ZPxSceneDoc& doc, const GJxScenePath& path, uint32_t,
                                                  ZPxSceneDoc* second) const {
  // A document shown from its light-weight scene holds its overrides on the cached nodes, unless it is being edited
  // in place.
  const ZPxSceneDoc& shown = second ? *second : doc;
  const ZPxInPlaceEditor* const editor = shown.GetInPlaceEditor();
  GJxScenePath target = path;
  // Without translation the given path is compared as it stands. A place that has no counterpart
  // among the cached nodes does not qualify.
  if (shown.IsLWResolvedState() && !(editor && editor->IsConnected()) &&
      !KQxCachedGraphicsUtil::GetCachedGraphicsScenePath(shown.GetSceneRoot(), path, target))
    return false;
  GJxScenePath own;
  // The attribute already knows where it was pushed, so the scene is searched only for a passive
  // modifier, and then in the modifier's own document.
  if (const auto attribute = GetAttribute()) {
    own = attribute->GetOccurrencePath();
  } else if (!GetScenePath(doc, own)) {
    return false;
  }
  return own.IsValid() && target.StartsWith(own);
}

int KQxDesignViewOccModifier::Compare(const ZPxDesignViewModifier& other) const {
  if (other.IsDynCast(kOccurrence)) {
    // The path decides before the base's order, which counts only between equal paths or against a
    // modifier that is not marked as an occurrence one.
    const auto order = *m_path <=> *static_cast<const KQxDesignViewOccModifier&>(other).m_path;
    if (order != 0) return order < 0 ? -1 : 1;
  }
  return ZPxDesignViewModifier::Compare(other);
}

bool KQxDesignViewOccModifier::Transfer(ZPxSceneDoc* doc, const WNxOccurrencePath& path, uint32_t, GJxAttributeStack*) {
  if (!doc) return false;
  // This has to happen while the old path is still stored, since that is where the override was
  // applied. When it fails, the modifier keeps its old target, and the result is still true.
  if (Passivate(*doc).IsError()) return true;
  SetOccurrencePath(path);
  const auto manager = doc->GetDesignViewMgr();
  const auto view = manager ? manager->GetActiveDesignView() : nullptr;
  // Without an active view the new path is stored, but nothing is applied or announced.
  if (!view) return true;
  // Activation follows only a successful initialisation in a view that is active.
  if (Initialize(view).IsOk() && view->IsActive()) (void)Activate(*doc);
  if (IsDynCast(kOccurrenceVisibility)) {
    view->RevGuid(ZPxDesignViewRevision::kNodeVisibility);
  } else if (IsDynCast(kOccurrenceColor)) {
    view->RevGuid(ZPxDesignViewRevision::kColor);
  }
  ZObNotifier::NotifyOf(ZPxDesignViewEvent(view, ZPxDesignViewEvent::kModifierChanged, this));
  return true;
}

EPJDxTargetStatus KQxDesignViewOccModifier::Resolve(ZPxSceneDoc& doc, bool*) {
  // The kernel finds an occurrence by the identifiers of its instances alone, so a path is never re-mapped here.
  return m_path->TargetStatus(doc.GetComponent());
}

bool KQxDesignViewOccModifier::IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped) {
  if (!ZPxDesignViewModifier::IsValid(doc, view)) return false;
  if (!m_path->empty()) {
    const EPJDxTargetStatus status = Resolve(doc, remapped);
    // An occurrence that is merely unresolved or suppressed keeps its modifier valid; only a
    // missing or deleted one makes it fail.
    return status != EPJDxTargetStatus::kNone && status != EPJDxTargetStatus::kDeleted;
  }
  // With an empty path, an assembly refuses the types listed above, while other kinds of document
  // accept any type.
  return doc.GetDocumentType() != OZxDocument::kAssembly ||
         std::ranges::find(kOccurrenceOnlyTypes, Type()) == std::end(kOccurrenceOnlyTypes);
}

bool KQxDesignViewOccModifier::IsValidRetargeting(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped,
                                                  std::initializer_list<GJxOccSpecAttribute*> attributes) {
  bool moved = false;
  // The class is named so that a derived IsValid which calls this method is not entered again
  // without end.
  const bool valid = KQxDesignViewOccModifier::IsValid(doc, view, &moved);
  if (remapped) *remapped = moved;
  if (!valid) return false;
  GJxScenePath path;
  if (moved && GetAttribute() && GetScenePath(doc, path)) {
    for (GJxOccSpecAttribute* const attribute : attributes) {
      if (attribute) attribute->SetPendingPath(path);
    }
  }
  return true;
}

bool KQxDesignViewOccModifier::IsSceneNodeValid(ZPxSceneDoc& doc, bool* remapped) {
  if (m_path->empty()) return RefreshAttributePath(doc);
  switch (Resolve(doc, remapped)) {
    case EPJDxTargetStatus::kSelf:
    case EPJDxTargetStatus::kLoaded:
      return RefreshAttributePath(doc);
    case EPJDxTargetStatus::kUnresolved:
    case EPJDxTargetStatus::kSuppressed:
      // Such a target is accepted without asking for a scene path, and the attribute is left as it
      // is.
      return true;
    default:
      return false;
  }
}

bool KQxDesignViewOccModifier::RefreshAttributePath(ZPxSceneDoc& doc) {
  GJxScenePath path;
  if (!GetScenePath(doc, path)) return false;
  const auto attribute = GetAttribute();
  // An attribute whose own path is empty is left alone, and one that already has the right path is
  // not given it again.
  if (attribute && !attribute->GetOccurrencePath().IsEmpty() && !(attribute->GetOccurrencePath() == path))
    attribute->SetPendingPath(path);
  return true;
}

void KQxDesignViewOccModifier::TellOwnerDatabase(const ZObRef<ZPxDesignView>& view, uint32_t event, bool on) const {
  const ZObDatabase* const database = KQxDesignViewUtil::GetOwnerDatabase(view);
  if (!database) return;
  ZObOccurrenceChangeEvent change(*database, GetPassivePath(), event);
  // The value must be in the event before it is sent, as the listeners are called with it on the
  // next line.
  change.SetNewValue(on);
  ZObNotifier::NotifyOf(change, kBeforeEvents);
}
