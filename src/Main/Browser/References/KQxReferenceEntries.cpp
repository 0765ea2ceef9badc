/*
 * Shows browser entries for objects that take geometry from other documents, with the names of
 * their sources in the text and tooltip. The sources come from the cross-reference attribute on
 * the entry's subject and are kept in m_cache. Touch and attribute events refresh that cache, and
 * text, icon and tooltip read it without going back to the attribute. Names are looked up in the
 * source document when it is open, otherwise the last known name is used, so the text can change
 * while the cache does not.
 */
#include "src/Main/Browser/References/KQxReferenceEntries.h"

#include <set>

#include "host/Browser/KQxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Utility/HBxString.h"
#include "src/Main/Browser/KQxBrowserMessages.h"

// Both revisions of the feature entry store what the base stores.
ZOB_DEFINE(KQxReferenceEntryBase, .guid = "3CC78993-49E3-F151-45C8-B7BC1901A446");
ZOB_DEFINE(KQxReferenceFeatureEntry, .revision = 1, .guid = "E079A121-4AB4-9B61-233C-28BA31F58582");

namespace {

using Cache = WNxCrossReference::Cache;
using Source = WNxCrossReference::SourceData;

/// What the kernel sends when the attributes of a node change.
constexpr uint32_t kAttributesChanged = 13;
/// By which each further name of a source's path stands in from the one before.
constexpr std::u16string_view kIndent = u"   ";

// Copies and projections are listed differently: repeated copies are merged, while projections are
// listed one by one.
bool IsCopy(uint32_t kind) { return kind == WNxCrossReference::kFaceCopy || kind == WNxCrossReference::kBodyCopy; }

// Kinds count from 1 and the table from 0, so kind 1 reads the first text and kind 10 the last.
// Kind 0 or 11 gives an empty text. The table must stay in the order of the kind numbers. Only the
// two copy kinds have a plural form.
std::u16string KindText(uint32_t kind, bool plural = false) {
  static constexpr HBxMessageId kinds[] = {kProjectedEdgeKind,       kProjectedFaceKind,
                                           kProjectedLoopKind,       kProjectedSketchGeometryKind,
                                           kProjectedDrawingGeometryKind, kProjectedCutEdgesKind,
                                           kProjectedSilhouetteKind, kProjectedPointKind,
                                           kFaceCopyKind,            kBodyCopyKind};
  if (kind == WNxCrossReference::kFaceCopy && plural) return kFaceCopiesKind.Text();
  if (kind == WNxCrossReference::kBodyCopy && plural) return kBodyCopiesKind.Text();
  return kind >= 1 && kind <= std::size(kinds) ? kinds[kind - 1].Text() : u"";
}

/// The design unit of the source's document, then each instance down to the source, while that document is open and
/// the path leads somewhere in it; or else the name the source was last seen by.
std::vector<std::u16string> NamesOf(const Cache& cache, const Source& source) {
  std::vector<std::u16string> names;
  const ZPxSceneDoc* const doc = QHxUtil::GetDocManager().FindDocumentByName(cache.DocumentName());
  const auto component = doc ? doc->GetComponent() : nullptr;
  // Without an open document or a component the status is kNone, which leads to the fallback name
  // below. A path that is neither the component itself nor loaded ends there too.
  const EPJDxTargetStatus status = component ? source.occPath.TargetStatus(component) : EPJDxTargetStatus::kNone;
  if (status == EPJDxTargetStatus::kSelf || status == EPJDxTargetStatus::kLoaded) {
    if (const auto unit = doc->GetDesignUnit()) names.push_back(unit->GetName());
    for (const auto& instance : source.occPath.ActiveOccPath(component)) names.push_back(instance->GetName());
  }
  // This keeps the result from being empty, which BuildReferenceText relies on when it takes the
  // last name. The fallback also serves an open document that yielded neither a design unit nor an
  // instance.
  if (names.empty()) names.push_back(source.fallbackName);
  return names;
}

// Names A and B give " (A, B)" with the leading space, ready to follow an entry's name. The text
// so far tells whether to open the bracket or write a comma. An empty list gives an empty text,
// without brackets.
std::u16string Listed(const std::vector<std::u16string>& names) {
  std::u16string text;
  for (const auto& name : names) text += HBxFormat(u"{}{}", text.empty() ? u" (" : u", ", name);
  return text.empty() ? text : text + u")";
}

/// Each name on a line of its own, indented one step further than the one before.
std::u16string Lines(const std::vector<std::u16string>& names) {
  // A line break comes before each name, so the result can be put straight behind a heading. Names
  // A and B give A indented by three spaces and B by six.
  std::u16string text, indent(kIndent);
  for (const auto& name : names) {
    text += HBxFormat(u"\n{}{}", indent, name);
    indent += kIndent;
  }
  return text;
}

}  // namespace

// An object that is not a node, or has lost its attribute, clears the cache, so old sources do not
// linger. An equal cache is not assigned again.
void KQxReferenceEntryBase::UpdateCacheFromAttribute(const ZObRefBase& object, Cache& cache) {
  const auto node = ZObRef<WNxNode>::DynamicCast(object);
  const auto attribute = node ? WNxCrossReferenceAttr::GetAttribute(node) : nullptr;
  if (!attribute) {
    cache.Clear();
  } else if (!cache.IsEqual(attribute->GetCache())) {
    cache = attribute->GetCache();
  }
}

std::u16string KQxReferenceEntryBase::BuildReferenceText(const Cache& cache) {
  const auto& sources = cache.Sources();
  if (sources.empty()) return {};
  std::vector<std::u16string> names;
  // The last name is that of the source itself; the document and instances leading to it are left
  // to the tooltip.
  for (const auto& source : sources) names.push_back(NamesOf(cache, source).back());
  // The kind of the first source decides for the whole list. Copies from B, A, B become " (A, B)",
  // since the set sorts and drops repeats, while projections from them stay " (B, A, B)".
  if (IsCopy(sources.front().kind)) {
    const std::set<std::u16string> once(names.begin(), names.end());
    names.assign(once.begin(), once.end());
  }
  return Listed(names);
}

// Builds a heading, then for each source its path and its kind in brackets. An empty text tells
// IconTooltip to use the base's tooltip. As in the entry's text, the first source decides whether
// copies are merged.
std::u16string KQxReferenceEntryBase::BuildReferenceTooltip(const Cache& cache) {
  const auto& sources = cache.Sources();
  if (sources.empty()) return {};
  std::u16string text = (sources.size() == 1 ? kReferenceSourceHeading : kReferenceSourcesHeading).Text();
  if (!IsCopy(sources.front().kind)) {
    for (const auto& source : sources) {
      text += Lines(NamesOf(cache, source)) + HBxFormat(u" ({})", KindText(source.kind));
    }
    return text;
  }
  // A source copied several times is listed once, with the number of copies.
  std::vector<std::pair<Source, uint32_t>> merged;
  for (const auto& source : sources) {
    // Whole sources are compared, not their displayed names, so two different sources that share a
    // name keep separate lines. Each new source is added at the end, which keeps the order of
    // first appearance.
    const auto same = std::ranges::find_if(merged, [&](const auto& seen) { return seen.first.IsEqual(source); });
    if (same == merged.end()) {
      merged.emplace_back(source, 1);
    } else {
      ++same->second;
    }
  }
  // The count stands directly in front of the kind text and is written even when it is 1. From 2
  // upwards the plural text is used.
  for (const auto& [source, count] : merged) {
    text += Lines(NamesOf(cache, source)) + HBxFormat(u" ({}{})", count, KindText(source.kind, count >= 2));
  }
  return text;
}

std::u16string KQxReferenceEntryBase::Text(const QLxContext& context) const {
  return VYxEntryBase::Text(context) + BuildReferenceText(m_cache);
}

// Leaves out the source names that Text appends, so that editing starts from the object's own name
// and the sources do not become part of it.
std::u16string KQxReferenceEntryBase::EditableText(const QLxContext& context) const {
  return VYxEntryBase::EditableText(context);
}

// One icon stands for the entry, chosen by its first source. An entry without sources counts as
// kind 0 and gets the base icon, as do the kinds that have no case here, such as silhouettes and
// points.
QLxIcon KQxReferenceEntryBase::Icon(const QLxContext& context) const {
  const auto& sources = m_cache->Sources();
  switch (sources.empty() ? 0 : sources.front().kind) {
    case WNxCrossReference::kProjectedEdge:
      return KQxBrowserUtil::CrossReferenceProjectedEdgeIcon();
    case WNxCrossReference::kProjectedFace:
      return KQxBrowserUtil::CrossReferenceProjectedFaceIcon();
    case WNxCrossReference::kProjectedLoop:
      return KQxBrowserUtil::CrossReferenceProjectedLoopIcon();
    case WNxCrossReference::kProjectedSketchGeometry:
      return KQxBrowserUtil::CrossReferenceProjectedSketchGeomIcon();
    case WNxCrossReference::kProjectedDrawingGeometry:
      return KQxBrowserUtil::CrossReferenceProjectedPLWNGeomIcon();
    case WNxCrossReference::kFaceCopy:
      return KQxBrowserUtil::CrossReferenceFaceCopyIcon();
    case WNxCrossReference::kBodyCopy:
      return KQxBrowserUtil::CrossReferenceBodyCopyIcon();
    default:
      return VYxEntryBase::Icon(context);
  }
}

// The list of sources replaces the base tooltip and is not added to it.
std::u16string KQxReferenceEntryBase::IconTooltip(const QLxContext& context) const {
  std::u16string tooltip = BuildReferenceTooltip(m_cache);
  return tooltip.empty() ? VYxEntryBase::IconTooltip(context) : tooltip;
}

void KQxReferenceEntryBase::RefreshCache() {
  Cache cache = m_cache;
  UpdateCacheFromAttribute(Subject(), cache);
  // Only a change is written, so that looking at the entry leaves no step to undo.
  if (!cache.IsEqual(m_cache)) m_cache = std::move(cache);
}

// The cache is refreshed before the base handles the touch, so anything the base reads from the
// entry already shows the current sources.
void KQxReferenceEntryBase::Touch(uint32_t hint) {
  RefreshCache();
  VYxEntryBase::Touch(hint);
}

const QLxFixedEntryType& KQxReferenceFeatureEntry::GetReferenceFeatureEntryType() {
  static const QLxFixedEntryType type(u"ReferenceFeature", {.kind = QLxEntryKind::kFeature});
  return type;
}

KQxReferenceFeatureEntry::KQxReferenceFeatureEntry(const ZObRef<WNxFeature>& feature, const ZObRef<QLxEntry>& parent,
                                                   const ZObRef<QLxEntry>& sibling, QLxPlacement placement)
    : KQxReferenceEntryBase(GetReferenceFeatureEntryType(), feature, parent, sibling, placement) {}

// The constructor passes the feature as the entry's subject, and this casts it back. The result is
// null when the subject is not a feature, so callers that use its members test it.
ZObRef<WNxFeature> KQxReferenceFeatureEntry::Feature() const { return ZObRef<WNxFeature>::DynamicCast(Subject()); }

QLxIcon KQxReferenceFeatureEntry::SecondStateIcon(const QLxContext&) const {
  const auto feature = Feature();
  return feature && feature->IsSick() ? KQxBrowserUtil::WarningIcon() : QLxIcon::kNone;
}

// A feature without a cross-reference attribute is hidden only when an arrangement is present and
// filters out reference features. With no arrangement, or with the filter off, it stays visible.
// The base's refusal comes first and is final.
bool KQxReferenceFeatureEntry::ShouldDisplay(const QLxContext& context) const {
  if (!KQxReferenceEntryBase::ShouldDisplay(context)) return false;
  const auto& arrangement = context.Path().Arrangement();
  const bool lost = !WNxCrossReferenceAttr::GetAttribute(Feature());
  return !(lost && arrangement && arrangement->Filtered(kReferenceFeaturesFilter));
}

bool KQxReferenceFeatureEntry::OnEvent(const ZObEvent& event) {
  // Changes to other nodes are ignored, as this entry's sources depend on its own subject alone.
  // The event goes on to the base in either case, after the refresh, and the base decides the
  // result.
  if (event.Event() == kAttributesChanged && event.SubjectRef() == Subject()) RefreshCache();
  return KQxReferenceEntryBase::OnEvent(event);
}
