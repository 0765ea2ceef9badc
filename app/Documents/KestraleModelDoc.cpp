/*
 * Builds the representations of a document and keeps what depends on other files up to date. Each
 * representation has a database of its own; AddRep fills it with a component, a browser root and
 * an origin. A new document gets its primary representation that way, and AddModelState adds
 * further ones and announces them. A document being opened also follows the sources of its
 * parameters once it is ready.
 */
#include "app/Documents/KestraleModelDoc.h"

#include "host/Browser/Model/VYxModelEntries.h"
#include "host/Database/ZObRepresentationEvent.h"
#include "host/Browser/Model/VYxPartEntry.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Links/ZPxOleClientItem.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Kernel/Parameters/WNxDerivedParameterCopier.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Main/Browser/KQxOriginUtil.h"
#include "src/Main/Properties/KQxDTParamUtil.h"
#include "src/Request/Parameters/Linked/KQxLinkedParamUtil.h"
#include "src/Scene/Interfaces/KQxComponentInterfaceObserver.h"

KestraleModelDoc::KestraleModelDoc() = default;
// Defined here because the observer's class is only declared in the header, and the unique_ptr
// needs it complete to delete it.
KestraleModelDoc::~KestraleModelDoc() = default;

ZObRefVect<PJDxRep> KestraleModelDoc::Reps() const {
  ZObRefVect<PJDxRep> reps;
  for (const auto& database : Databases()) {
    // A database without a representation at its root is skipped.
    if (const auto rep = database->Root<PJDxRep>()) reps.push_back(rep);
  }
  return reps;
}

ZObRef<PJDxRep> KestraleModelDoc::AddRep(std::u16string name) {
  const ZObRefVect<PJDxRep> reps = Reps();
  // The first representation uses the database that the document already has; each later one gets
  // a new database.
  ZObDatabase& database = reps.empty() ? *GetZObDb() : AddDatabase();
  // Counts on from the last in the list: if that has id 3, the new one gets 4.
  const uint32_t id = reps.empty() ? PJDxRep::kPrimaryRepId : reps.back()->RepID() + 1;
  const ZObRef<PJDxRep> rep = PJDxRep::Install(database, id, std::move(name));
  // MakeComponent is pure virtual here, so AddRep must not run from this class's constructor.
  const ZObRef<WNxComponent> component = MakeComponent(database.MainSegment());
  const auto part = ZObRef<WNxPart>::DynamicCast(component);
  const auto root = VYxPartEntry::Create(component, part ? QLxEntryKind::kPart : QLxEntryKind::kAssembly);
  KQxOriginUtil::AddOriginNodes(*VYxCreateOriginFolder(root));
  if (part) ZObNew<VYxBodiesFolderEntry>(root->Segment(), part, root);
  return rep;
}

ZObRef<PJDxRep> KestraleModelDoc::AddModelState(std::u16string name) {
  const ZObRef<PJDxRep> rep = AddRep(std::move(name));
  // Sent last, so that listeners find the component and its browser entries in place.
  ZObNotifier::NotifyOf(ZObRepresentationEvent(GetDesignUnit(), ZObRepresentationEvent::kAdded,
                                               ZObRepresentationEvent::EKind::kModelState, rep));
  return rep;
}

HBxResult KestraleModelDoc::OnNewDocument() {
  HBX_TRY(ZPxSceneDoc::OnNewDocument());
  AddRep(PJDxRep::LocalizedPrimaryRepName());
  return {};
}

HBxResult KestraleModelDoc::OnDocumentReady() {
  KQxDTParamUtil::CreateDocObservers(this);
  m_interfaceObserver = std::make_unique<KQxComponentInterfaceObserver>(this);
  m_interfaceObserver->Observe(GetComponent());
  // Only a document read from a file can have sources to catch up with.
  if (IsOpening()) FollowParameterSources();
  return ZPxSceneDoc::OnDocumentReady();
}

void KestraleModelDoc::FollowParameterSources() {
  if (!GetDesignUnit()) return;
  // A source that is missing leaves its parameters as they were saved.
  const HBxResultSuspendUserMessages quiet;
  // Keeps what follows out of the transcript, where it would be replayed as if the user had done
  // it.
  const ZPxSuspendTranscriptWrites notAnEdit;
  for (const auto& copier : GetDesignUnit()->GetFragment()->GetNodes<WNxDerivedParameterCopier>()) {
    ZPxSceneDoc* base = nullptr;
    // A base that is already there is not opened again. A failure to open is ignored, and Follow
    // is called either way.
    if (!copier->GetBase()) QHxUtil::GetDocManager().OpenDocument(copier->GetBaseFileName(), base).Ignore();
    copier->Follow();
  }
  KQxLinkedParamUtil::FixBrokenEmbeddedEntry(*this);
}

void KestraleModelDoc::HandleStaleLinks(const ZObRefVect<ZPxOleClientItem>& items) {
  for (const auto& item : items) {
    // A link that fails to update does not keep the others from being tried.
    if (item->IsStale()) KQxLinkedParamUtil::Update(*this, item->GetItemNumber(), *GetDesignUnit()).Ignore();
  }
}

void KestraleModelDoc::WriteHeader(const std::filesystem::path& path, ZObFile::Header& header) const {
  KQxSceneDoc::WriteHeader(path, header);
  const auto primary = PrimaryRep();
  const auto component = primary ? primary->Component() : nullptr;
  const BBox extent = component ? component->GetBounds() : BBox();
  // Without a primary representation, a component or any geometry the box is empty, and the key is
  // left out.
  if (!extent.IsEmpty()) header[std::u16string(kExtentKey)] = FormatExtent(extent);
}
