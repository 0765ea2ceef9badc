#include "app/Documents/KestraleModelDoc.h"

#include "host/Browser/Model/VYxModelEntries.h"
#include "host/Browser/Model/VYxPartEntry.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "src/Main/Browser/KQxOriginUtil.h"
#include "src/Main/Properties/KQxDTParamUtil.h"

ZObRefVect<PJDxRep> KestraleModelDoc::Reps() const {
  ZObRefVect<PJDxRep> reps;
  for (const auto& database : Databases()) {
    if (const auto rep = database->Root<PJDxRep>()) reps.push_back(rep);
  }
  return reps;
}

ZObRef<PJDxRep> KestraleModelDoc::AddRep(std::u16string name) {
  const ZObRefVect<PJDxRep> reps = Reps();
  ZObDatabase& database = reps.empty() ? *GetZObDb() : AddDatabase();
  const uint32_t id = reps.empty() ? PJDxRep::kPrimaryRepId : reps.back()->RepID() + 1;
  const ZObRef<PJDxRep> rep = PJDxRep::Install(database, id, std::move(name));
  const ZObRef<WNxComponent> component = MakeComponent(database.MainSegment());
  const auto part = ZObRef<WNxPart>::DynamicCast(component);
  const auto root = VYxPartEntry::Create(component, part ? QLxEntryKind::kPart : QLxEntryKind::kAssembly);
  KQxOriginUtil::AddOriginNodes(*VYxCreateOriginFolder(root));
  if (part) ZObNew<VYxBodiesFolderEntry>(root->Segment(), part, root);
  return rep;
}

HBxResult KestraleModelDoc::OnNewDocument() {
  HBX_TRY(ZPxSceneDoc::OnNewDocument());
  AddRep(PJDxRep::LocalizedPrimaryRepName());
  return {};
}

HBxResult KestraleModelDoc::OnDocumentReady() {
  KQxDTParamUtil::CreateDocObservers(this);
  return ZPxSceneDoc::OnDocumentReady();
}
