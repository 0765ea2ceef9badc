#include "src/Request/Browser/KQxRenameRequests.h"

#include "host/Browser/IQLxFolderEntry.h"
#include "host/Browser/QLxBrowserUtil.h"
#include "host/Browser/QLxFixedEntry.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Graph/WNxEntityEvent.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/OZxExport.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Parts/WNxPattern.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"

namespace {

using Paths = KQxTranscriptUtil::ScriptAbsPath;

constexpr std::u16string_view kRenameNode = u"RenameDesignNode";
constexpr std::u16string_view kRenameAssemblyFeature = u"RenameAssemblyFeature";
constexpr std::u16string_view kRenameBlock = u"RenameSketchRigidSetDefNode";
constexpr std::u16string_view kRenameRoot = u"Rename Root Component";
constexpr std::u16string_view kRenameCustomNode = u"RenameCustomNode";
constexpr std::u16string_view kRenameEntry = u"KQxRenameEntryRequest";

const ZPxRequestRegistration<KQxRenameDesignNodeRequest> nodeRegistration{kRenameNode};
const ZPxRequestRegistration<XCxPunchRenameDesignNodeRequest> punchRegistration{u"PunchRenameDesignNodeRequest"};
const ZPxRequestRegistration<KQxRenameAssemblyFeatureRequest> assemblyFeatureRegistration{kRenameAssemblyFeature};
const ZPxRequestRegistration<KQxRenameSketchRigidSetDefRequest> blockRegistration{kRenameBlock};
const ZPxRequestRegistration<KQxRenameRootRequest> rootRegistration{kRenameRoot};
const ZPxRequestRegistration<KQxRenameCustomNodeRequest> customNodeRegistration{kRenameCustomNode};
const ZPxRequestRegistration<KQxRenameEntryRequest> entryRegistration{kRenameEntry};

/// The name appears in the documents that refer to this one.
constexpr auto kRootRenameClassification = ZPxChangeRequest::Classification{0x10000040};

HBxResult CheckLabelIsFree(const WNxNode& node, std::u16string_view name) {
  if (HBxString::EqualsNoCase(node.GetBrowserLabel(), name)) return {};
  return WNxBrowserUtil::DoesBrowserLabelExist(node.GetFragment(), name) ? HBxError(kLabelTaken, name) : HBxResult();
}

/// What other documents derive from, if anything, when they derive from the node.
ZObRef<WNxNode> ExportTarget(const ZObRef<WNxNode>& node) {
  const auto feature = ZObRef<WNxFeature>::DynamicCast(node);
  if (!feature) return node;
  return feature->IsSurfaceFeature() ? feature->GetOutputBody() : nullptr;
}

/// An export state is found by the name, so it has to be looked for before that changes.
void Relabel(const ZObRef<WNxNode>& node, std::u16string name) {
  OZxExport* const exports = GetStaticInterface<OZxExport>();
  const auto target = ExportTarget(node);
  const bool exported = exports && target && exports->HasExportStateByName(target);
  node->SetBrowserLabel(std::move(name));
  if (exported) exports->RenameExportState(target);
}

// TODO(WNxPattern::CreateNewSolids): the features that a pattern makes for new solids are named after the body again.
void TellPatternsOf(const WNxBody& body) {
  for (const auto& feature : body.GetFeatures()) {
    const auto pattern = ZObRef<WNxPattern>::DynamicCast(feature);
    if (pattern && pattern->IsPatternOfPart()) WNxNodeEvent::Post(pattern, WNxNodeEvent::kEdited);
  }
}

bool HasSiblingFolderNamed(const ZObRef<QLxEntry>& folder, std::u16string_view name) {
  const QLxAbsPaths paths = folder->BuildPaths();
  return !paths.empty() &&
         std::ranges::any_of(QLxBrowserUtil::GetSiblingEntries(paths.front()), [&](const auto& other) {
           return QLxBrowserUtil::IsUserFolder(other) && HBxString::EqualsNoCase(other->EditableText(), name);
         });
}

}  // namespace

HBxResult KQxRenameRequestBase::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, m_record.request).Append(GetCachedInputString()).Put(m_record.nameKey, m_name).Write();
}

template <class Target>
HBxResult KQxRenameRequestFor<Target>::CacheInputStrings(ZPxSceneDoc*) {
  return CacheInputs(ZPxRecordWriter().Put(m_record.targetKey, m_target));
}

template <class Target>
HBxResult KQxRenameRequestFor<Target>::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(m_record.targetKey, m_target).Get(m_record.nameKey, m_name).Result();
}

template class KQxRenameRequestFor<QLxExternalEntry>;
template class KQxRenameRequestFor<WNxAssemblyFeature>;
template class KQxRenameRequestFor<WNxDesignUnit>;
template class KQxRenameRequestFor<WNxNode>;
template class KQxRenameRequestFor<WNxSketchRigidSetDef>;

KQxRenameDesignNodeRequest::KQxRenameDesignNodeRequest(const ZObRef<WNxNode>& node, std::u16string name)
    : KQxRenameRequestFor(kRenameNodeIdentity, {kRenameNode, u"Node", u"Name"}, node, std::move(name)) {}

// TODO(KQxPartDeselUtil::RenameColumn): the node's columns in the member table, and the custom properties of a
// table-driven feature template, follow the name.
// TODO(WNxDerivedCollector::ClearCopyLabelFlag): a renamed node of a derived part stops copying its label from the
// source.
// TODO(WNxPlanarSketch::UpdateCheckSumValue): a renamed sketch, planar or 3-D, updates its check value.
HBxResult KQxRenameDesignNodeRequest::_Execute(ZPxSceneDoc*) {
  if (!m_target || !m_target->GetOwner()) return HBxError(kInvalidInput);
  if (m_name.empty()) {
    const auto instance = ZObRef<WNxRigidSetInstance2>::DynamicCast(m_target);
    if (!instance) return HBxError(kNameIsEmpty);
    instance->SetBrowserLabel(instance->GetDefaultName());
    return {};
  }
  if (m_target->GetBrowserLabel() == m_name) return {};
  HBX_TRY(CheckLabelIsFree(*m_target, m_name));
  if (m_target.IsKindOf<WNxBody>() && !PJDxDocument::IsSuitableUserName(m_name)) {
    return HBxError(kBodyNameUnsuitable, m_name);
  }

  Relabel(m_target, m_name);
  ZObNotifier::NotifyOf(WNxEntityEvent(m_target, WNxEntityEvent::Kind::kRenamed));
  if (const auto body = ZObRef<WNxBody>::DynamicCast(m_target)) TellPatternsOf(*body);
  ZObNotifier::NotifyOf(ZObEvent(m_target->GetOwner(), WNxDesignUnit::kNodeLookChangedEvent));
  return {};
}

XCxPunchRenameDesignNodeRequest::XCxPunchRenameDesignNodeRequest(const ZObRef<WNxFeature>& punch, std::u16string name)
    : KQxRenameDesignNodeRequest(punch, std::move(name)) {}

HBxResult XCxPunchRenameDesignNodeRequest::_Execute(ZPxSceneDoc* doc) {
  const std::u16string oldName = m_target ? m_target->GetBrowserLabel() : u"";
  HBX_TRY(KQxRenameDesignNodeRequest::_Execute(doc));
  for (const auto& parameter : WNxFragment::GetImmediateKindOfPredecessors<WNxReal>(m_target)) {
    const std::u16string name = parameter->GetName();
    if (oldName.empty() || oldName == m_name || !name.starts_with(oldName)) continue;
    if (parameter->SetName(m_name + name.substr(oldName.size())).Failed()) {
      return HBxError(kPunchParametersNotRenamed, m_name);
    }
  }
  return {};
}

KQxRenameAssemblyFeatureRequest::KQxRenameAssemblyFeatureRequest(const ZObRef<WNxAssemblyFeature>& feature,
                                                                 std::u16string name)
    : KQxRenameRequestFor(kRenameAssemblyFeatureIdentity, {kRenameAssemblyFeature, u"Feature", u"Name"}, feature,
                          std::move(name)) {}

HBxResult KQxRenameAssemblyFeatureRequest::ValidateInputs(ZPxSceneDoc*) {
  return m_target ? HBxResult() : HBxError(kInvalidInput);
}

// TODO(KQxPartDeselUtil::RenameColumn): the feature's columns in the member table follow the name.
// TODO(WNxAssemblySketch): so does the export state of an assembly sketch's sketch.
HBxResult KQxRenameAssemblyFeatureRequest::_Execute(ZPxSceneDoc*) {
  m_name = std::u16string(HBxString::Trim(m_name));
  if (m_name.empty()) return {};
  HBX_TRY(CheckLabelIsFree(*m_target, m_name));
  m_target->SetBrowserLabel(m_name);
  return {};
}

KQxRenameSketchRigidSetDefRequest::KQxRenameSketchRigidSetDefRequest(const ZObRef<WNxSketchRigidSetDef>& definition,
                                                                     std::u16string name)
    : KQxRenameRequestFor(kRenameNodeIdentity, {kRenameBlock, u"RSDefNode", u"RSDefName"}, definition,
                          std::move(name)) {}

HBxResult KQxRenameSketchRigidSetDefRequest::ValidateInputs(ZPxSceneDoc*) {
  if (!m_target) return HBxError(kInvalidInput);
  return KQxSketchUtil::IsValidBlockName(m_name) ? HBxResult() : HBxError(kBlockNameInvalid);
}

HBxResult KQxRenameSketchRigidSetDefRequest::_Execute(ZPxSceneDoc*) {
  if (m_target->GetBrowserLabel() == m_name) return {};
  HBX_TRY(CheckLabelIsFree(*m_target, m_name));

  ZObRefVect<WNxRigidSetInstance2> followers = m_target->GetInstances();
  std::erase_if(followers, [](const auto& instance) { return !instance->IsDefaultName(); });
  Relabel(m_target, m_name);
  for (const auto& instance : followers) Relabel(instance, instance->GetDefaultName());
  if (const auto component = PJDx::ComponentOf(m_target)) component->RevDesignIntent();
  return {};
}

KQxRenameRootRequest::KQxRenameRootRequest(const ZObRef<WNxDesignUnit>& unit, std::u16string name)
    : KQxRenameRequestFor(kRenameRootIdentity, {kRenameRoot, u"Component", u"NewName"}, unit, std::move(name),
                          kRootRenameClassification) {}

bool KQxRenameRootRequest::IsSameName(const ZObRef<WNxDesignUnit>& unit, std::u16string_view name) {
  return unit && unit->GetName() == HBxString::Trim(name);
}

HBxResult KQxRenameRootRequest::ValidateInputs(ZPxSceneDoc*) {
  return m_target ? HBxResult() : HBxError(kInvalidInput);
}

HBxResult KQxRenameRootRequest::_Execute(ZPxSceneDoc*) {
  m_name = std::u16string(HBxString::Trim(m_name));
  if (IsSameName(m_target, m_name)) return {};
  m_target->SetName(m_name);
  ZObNotifier::NotifyOf(ZObEvent(m_target, WNxDesignUnit::kRenamedEvent));
  return {};
}

KQxRenameCustomNodeRequest::KQxRenameCustomNodeRequest(const ZObRef<QLxExternalEntry>& entry, std::u16string name)
    : KQxRenameRequestFor(kRenameCustomNodeIdentity, {kRenameCustomNode, u"Entry", u"Name"}, entry, std::move(name)) {}

HBxResult KQxRenameCustomNodeRequest::_Execute(ZPxSceneDoc*) {
  if (m_name.empty()) return HBxError(kNameIsEmpty);
  if (!m_target) return HBxError(kInvalidInput);
  m_target->Rename(m_name);
  return {};
}

KQxRenameEntryRequest::KQxRenameEntryRequest(const ZObRef<QLxEntry>& entry, std::u16string name)
    : KQxRenameRequestBase(kRenameEntryIdentity, {kRenameEntry, u"RenameEntry", u"NewName"}, std::move(name)),
      m_entry(entry) {}

HBxResult KQxRenameEntryRequest::ValidateInputs(ZPxSceneDoc*) {
  const bool valid = QLxEntryCast<IQLxRenameableEntry>(m_entry) && !m_entry->BuildPaths().empty();
  return valid ? HBxResult() : HBxError(kInvalidInput);
}

HBxResult KQxRenameEntryRequest::_Execute(ZPxSceneDoc*) {
  m_name = std::u16string(HBxString::Trim(m_name));
  if (QLxBrowserUtil::IsUserFolder(m_entry) && HasSiblingFolderNamed(m_entry, m_name)) {
    return HBxError(kLabelTaken, m_name);
  }
  QLxEntryCast<IQLxRenameableEntry>(m_entry)->RenameEntry(m_name);
  return {};
}

HBxResult KQxRenameEntryRequest::CacheInputStrings(ZPxSceneDoc*) {
  const QLxAbsPaths paths = m_entry ? m_entry->BuildPaths() : QLxAbsPaths();
  if (paths.empty()) return HBxError(kInvalidInput);
  return CacheInputs(ZPxRecordWriter().With(Paths::Writing(m_record.targetKey, paths.front())));
}

HBxResult KQxRenameEntryRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  QLxAbsPath path;
  HBX_TRY(ZPxRecordReader(line).With(Paths::Reading(m_record.targetKey, path)).Get(m_record.nameKey, m_name).Result());
  m_entry = path.Entry();
  return {};
}

std::u16string KQxRenameNodeRequestUtil::GetValidName(const ZObRef<WNxNode>& node, const std::u16string& wanted,
                                                      ZObRef<WNxFragment> fragment) {
  constexpr int kLastNumber = 999;
  if (!fragment && node) fragment = node->GetFragment();
  const auto* const document = GetInterface<OZxDocument>(fragment);
  if (!document || document->GetDocumentType() != OZxDocument::kPart) return wanted;

  for (int number = 0; number <= kLastNumber + 1; ++number) {
    const std::u16string candidate = number == 0 ? wanted : HBxFormat(u"{}{}", wanted, number);
    if (node && HBxString::EqualsNoCase(node->GetBrowserLabel(), candidate)) return candidate;
    if (number <= kLastNumber && !WNxBrowserUtil::DoesBrowserLabelExist(fragment, candidate)) return candidate;
  }
  return {};
}

SmartPtr<ZPxChangeRequest> KQxRenameNodeRequestUtil::CreateFeatureRenameRequest(const ZObRef<WNxNode>& node,
                                                                                std::u16string name) {
  if (const auto feature = ZObRef<WNxAssemblyFeature>::DynamicCast(node)) {
    return MakeSmart<KQxRenameAssemblyFeatureRequest>(feature, std::move(name));
  }
  return node ? MakeSmart<KQxRenameDesignNodeRequest>(node, std::move(name)) : nullptr;
}
