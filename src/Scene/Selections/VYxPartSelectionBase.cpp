/*
 * Finds where a selection in a part or an assembly stands in the scene and in the browser, making
 * either path from the other when it is first needed and then keeping it. The way from scene to
 * browser converts the path of the owner, and then climbs from the object's entry through its
 * parents until it meets that owner. The document is kept in the same manner, and gives the
 * component and the part.
 */
#include "src/Scene/Selections/VYxPartSelectionBase.h"

#include "host/Browser/Model/VYxPartEntry.h"
#include "host/Browser/QLxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Utility/HBxScope.h"
#include "host/Utility/HBxUtil.h"
#include "src/Scene/Components/VYxPartNodeUtil.h"
#include "src/Scene/Selections/KQxSelInfoCollector.h"
#include "src/Scene/Selections/Parts/VYxPartSelection.h"

namespace {

/// An entry may stand in several places. This finds the one that is its own, and not a mere mention of it.
class HomeSearch {
 public:
  // What the object is gets settled once and holds for every level of the climb, while the sketch
  // rule in Extend looks at each entry anew.
  HomeSearch(const ZObRefBase& object, const ZObRef<QLxEntry>& entry)
      : m_isBody(ZObRef<WNxBody>::DynamicCast(object)),
        m_isListedUnderBody(
            ZObRef<WNxFeature>::DynamicCast(object) && entry.IsExactly<VYxFeatureEntry>() &&
            ZObRef<VYxEntryBase>::DynamicCast(entry)->StateFlagIsSet(VYxEntryBase::kListedUnderBodyFlag)) {}

  /// Leads `path` on from its last entry down to `entry`. False, with nothing changed, when there is no way.
  bool Extend(QLxAbsPath& path, const ZObRef<QLxEntry>& entry) const {
    if (entry == path.Entry()) return true;
    const QLxEntries parents = entry->Parents();
    // A sketch with a single parent is spared the stricter test; with several, only a part, an
    // occurrence or a user folder counts as its home.
    const bool isSharedSketch = entry->Kind() == QLxEntryKind::kSketch && parents.size() > 1;
    for (const auto& parent : parents) {
      if (OnlyMentions(parent) || (isSharedSketch && !HoldsSharedSketches(parent)) || !Extend(path, parent)) continue;
      // Pushed only on the way back, so the path grows from the top down and a dead end leaves no
      // trace: with A at its end, and C under B under A, B is pushed first and then C.
      path.Push(entry);
      return true;
    }
    return false;
  }

 private:
  bool OnlyMentions(const ZObRef<QLxEntry>& parent) const {
    using enum QLxEntryKind;
    const auto subject = ZObRef<QLxEntry>::DynamicCast(parent->Subject());
    switch (parent->Kind()) {
      case kBodiesFolder:
      case kPatternFeatures:
      case kPatternInputs:
        return !m_isBody;
      case kFeatureGroup:
        return !m_isBody && subject && subject->Kind() == kPattern;
      case kBody:
        // A feature flagged as listed under a body has its home elsewhere, so the climb must not
        // go through the body.
        return m_isListedUnderBody;
      default:
        return false;
    }
  }

  static bool HoldsSharedSketches(const ZObRef<QLxEntry>& parent) {
    return parent.IsKindOf<VYxPartEntry>() || parent->Kind() == QLxEntryKind::kOccurrence ||
           QLxBrowserUtil::IsUserFolder(parent);
  }

  bool m_isBody;
  bool m_isListedUnderBody;
};

/// A body that an assembly feature has made has no entry: the browser shows the part's own body for it.
ZObRefBase SubjectInBrowser(const ZObRefBase& object) {
  const auto body = ZObRef<WNxBody>::DynamicCast(object);
  if (const auto overrider = body ? AssemblyFeatureUtils::GetParticipantForResultBody(body) : nullptr) {
    for (const uint32_t id : overrider->GetBodyIds()) {
      // The same id leads to both bodies, so the id whose result is this body also gives the
      // part's own one.
      if (overrider->GetResultBody(id) == body) return overrider->GetLeafBody(id);
    }
  }
  return object;
}

}  // namespace

ZObRef<WNxComponent> VYxPartSelectionBase::GetComponent() const {
  // Kept once found; while it is null, each call asks the virtual GetDocument again.
  if (!m_document) m_document = GetDocument();
  return m_document ? m_document->GetComponent() : nullptr;
}

ZObRef<WNxPart> VYxPartSelectionBase::GetPart() const { return ZObRef<WNxPart>::DynamicCast(GetComponent()); }

OgmMatrix3d VYxPartSelectionBase::GetOccNetXForm() const {
  return KQxSelOccNetXFormCollector::Create(*this)->GetNetXForm();
}

void VYxPartSelectionBase::BrowserPathFromScenePath(const GJxScenePath& scenePath, QLxAbsPath& browserPath,
                                                    const ZObRefBase& object) {
  const ZObRefBase subject = SubjectInBrowser(object);
  const ZPxSceneDoc* const holder = ZPxSceneDoc::Of(subject);
  const auto entry = holder ? holder->GetEntryOf(subject) : nullptr;
  if (!entry) return;

  // A component has no line below that of its occurrence: it is that line.
  const bool isComponent = static_cast<bool>(ZObRef<WNxComponent>::DynamicCast(object));
  GJxScenePath above = isComponent ? scenePath : scenePath.Trimmed(1);
  VYxPartNodeUtil::RemoveSceneSpecificPathElements(above);
  QLxAbsPath path = GetStaticInterface<OZxAssemblyPathUtil>()->ToBrowserPath(above);
  if (path.IsEmpty()) return;
  // An entry without children ends the attempt before any climb. A component needs no climb, as
  // its path is already whole.
  if (isComponent ||
      (!path.Entry()->Children(QLxContext(path)).empty() && HomeSearch(object, entry).Extend(path, entry))) {
    browserPath = path;
  }
}

const HBxHierPath* VYxPartSelectionBase::GetEitherPath(const std::type_info& type, const ZObRefBase& object) const {
  if (type == typeid(GJxScenePath)) return CompleteScenePath();
  if (type != typeid(QLxAbsPath)) return nullptr;
  // A failed attempt leaves the kept path invalid, so the next call tries again.
  if (!m_browserPath.IsValid()) BrowserPathFromScenePath(GetPath(), m_browserPath, object);
  return m_browserPath.IsValid() ? &m_browserPath : nullptr;
}

const GJxScenePath* VYxPartSelectionBase::CompleteScenePath() const {
  if (GetPath().IsValid()) return &GetPath();
  if (!m_browserPath.IsValid()) return nullptr;

  const HBxScopedValue asTheUser(HBxSettings::Get().inApiCall, false);
  GJxScenePath path = GetStaticInterface<OZxAssemblyPathUtil>()->ToScenePath(m_browserPath);
  VYxPartNodeUtil::AddSceneSpecificPathElements(ZObRef<VYxPartNode>::DynamicCast(path.Top()), path);
  SetPath(std::move(path));
  return &GetPath();
}

bool VYxPartSelectionBase::IsInPart(const ZPxSelection& other) const {
  const auto* const part = SelectionCast<VYxPartSelection>(&other);
  return part && part->GetComponent() == GetComponent();
}

NZxPathedObject VYxPartSelectionBase::MakeObjectTarget(const ZObRef<WNxObject>& object,
                                                       std::optional<NZx::ObjectTypeEnum> type) const {
  // Tested first because the object is read below even when a type is given: value_or evaluates
  // its argument in any case.
  if (!object) return {};
  return MakeTarget(ZOb::DatabaseOf(object), MakeSmart<WNxNZxObject>(object, type.value_or(object->GetObjectType())));
}
