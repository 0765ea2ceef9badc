/*
 * Works out an entry's text, font and icons from its node whenever they are asked for, so a change
 * to the node needs no more than Touch to mark the entry modified. It also holds the table through
 * which VYxEntryFactory turns nodes into entries. Factory objects fill the table during static
 * initialisation, and CreateEntry searches it from the node's own class towards its bases, where
 * the factory for WNxNode is the fallback.
 */
#include "host/Browser/Model/VYxEntryBase.h"

#include <ranges>

#include "host/Browser/KQxBrowserHelper.h"
#include "host/Browser/QLxMessages.h"
#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"

ZOB_DEFINE(VYxEntryBase);
ZOB_DEFINE(VYxFeatureEntry);
ZOB_DEFINE(VYxEndOfPartEntry);

namespace {

// A local static, because factories in other files may register before the objects of this one are
// initialised.
std::map<const ZObMetaType*, VYxEntryFactory::Function>& Factories() {
  static std::map<const ZObMetaType*, VYxEntryFactory::Function> factories;
  return factories;
}

const QLxFixedEntryType featureType(u"Feature", {.kind = QLxEntryKind::kFeature, .renameable = true});
const QLxFixedEntryType endOfPartType(u"EndOfPart", {.kind = QLxEntryKind::kEndOfPart});

const VYxEntryFactory nodeFactory(WNxNode::_GetMeta(), VYxEntryFactory::Make<VYxFeatureEntry>);
const VYxEntryFactory stopNodeFactory(WNxStopNode::_GetMeta(), VYxEntryFactory::Make<VYxEndOfPartEntry>);

}  // namespace

VYxEntryBase::VYxEntryBase(const QLxFixedEntryType& type, const ZObRefBase& subject, const ZObRef<QLxEntry>& parent,
                           const ZObRef<QLxEntry>& sibling, QLxPlacement placement)
    : QLxFixedEntry(type, {}, parent, subject, sibling, placement) {
  if (subject) StartObservingSubject();
}

ZObRef<WNxNode> VYxEntryBase::Node() const { return ZObRef<WNxNode>::DynamicCast(Subject()); }

// kAll | kChildren is 5. A hint of kName | kState is 10, shares no bit with it and marks this
// entry alone; a hint with kAll or kChildren marks the descendants too.
void VYxEntryBase::Touch(uint32_t hint) { hint&(kAll | kChildren) ? SetDescendentsModified() : SetModified(); }

bool VYxEntryBase::FunctionalInCurrentContext(const QLxContext& context) const {
  // The helper judges the entry at the end of a path, so this entry is first appended to the
  // context's path.
  return KQxBrowserHelper::FunctionalInCurrentContext(context.Path().Child(this));
}

bool VYxEntryBase::CanRename(const QLxContext& context) const {
  return QLxFixedEntry::CanRename(context) && FunctionalInCurrentContext(context);
}

std::u16string VYxEntryBase::EditableText(const QLxContext&) const {
  const auto object = ZObRef<WNxObject>::DynamicCast(Subject());
  return Name().empty() && object ? object->GetBrowserLabel() : Name();
}

std::u16string VYxEntryBase::Text(const QLxContext& context) const {
  const auto node = Node();
  // Only direct suppression adds to the text, while FontStyle strikes out every node that is not
  // unsuppressed, so an entry can be struck out without the addition.
  return EditableText(context) + (node && node->IsDirectlySuppressed() ? kSuppressedNameAddition.Text() : u"");
}

QLxEntry::EFontStyle VYxEntryBase::FontStyle(const QLxContext&) const {
  const auto node = Node();
  return node && !node->IsUnsuppressed() ? EFontStyle::kStruckOut : EFontStyle::kRegular;
}

QLxIcon VYxEntryBase::StateIcon(const QLxContext&) const {
  const auto node = Node();
  if (!node || node->IsHealthy()) return QLxIcon::kNone;
  return node->GetDiagnosis().IsWarning() ? QLxIcon::kWarning : QLxIcon::kError;
}

std::u16string VYxEntryBase::StateIconTooltip(const QLxContext&) const {
  const auto node = Node();
  return node ? HBxFormat(node->GetDiagnosis().Code().Text()) : u"";
}

bool VYxEntryBase::AllowInFolder() const {
  const auto node = Node();
  return node && FollowsHistory() && !node.IsKindOf<WNxStopNode>() && !WNxBrowserUtil::GetBrowserParent(node);
}

VYxFeatureEntry::VYxFeatureEntry(const ZObRef<WNxNode>& node) : VYxEntryBase(featureType, node) {}

VYxEndOfPartEntry::VYxEndOfPartEntry(const ZObRef<WNxNode>& stopNode) : VYxEntryBase(endOfPartType, stopNode) {}

VYxEntryFactory::VYxEntryFactory(const ZObMetaType& nodeClass, Function function) {
  // A second factory for the same class replaces the first.
  Factories()[&nodeClass] = function;
}

ZObRef<VYxEntryBase> VYxEntryFactory::CreateEntry(ZObSegment& segment, const ZObRef<WNxNode>& node) {
  // The node must not be null. The nearest class with a factory decides, even if its function
  // answers null.
  for (const ZObMetaType* const level : node->GetMeta().Lineage() | std::views::reverse) {
    if (const auto found = Factories().find(level); found != Factories().end()) return found->second(segment, node);
  }
  return {};
}
