/*
 * Ties documents, representations and databases together. Install makes a representation a root of
 * its database, so the path from an object runs to its database, from there to the representation,
 * and through the database's owner to the document. Documents enter a process-wide list when
 * constructed and leave it when destroyed, and the search for placing representations walks that
 * list. The active representation is held as an id and looked up anew at each request.
 */
#include "host/Kernel/Representations/PJDxRep.h"

#include <charconv>
#include <cmath>

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObFile.h"
#include "host/Database/ZObRepresentationEvent.h"
#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Representations/PJDxMessages.h"
#include "host/Utility/HBxString.h"

ZOB_DEFINE(PJDxRep);

namespace {

// The vector is never deleted, so a document destroyed late in the program's shutdown can still
// take itself off the list.
std::vector<PJDxDocument*>& OpenDocuments() {
  static auto& documents = *new std::vector<PJDxDocument*>;
  return documents;
}

ZObRef<PJDxRep> FindRep(const ZObRefVect<PJDxRep>& reps, auto&& test) {
  const auto found = std::ranges::find_if(reps, test);
  return found == reps.end() ? nullptr : *found;
}

}  // namespace

ZObRef<PJDxRep> PJDxRep::Install(ZObDatabase& database, uint32_t id, std::u16string name) {
  const auto rep = ZObNew<PJDxRep>(database.MainSegment(), id, std::move(name));
  database.SetRoot(rep);
  return rep;
}

std::u16string PJDxRep::LocalizedPrimaryRepName() { return kPrimaryRepName.Text(); }

ZObRef<WNxComponent> PJDxRep::Component() const { return WNxComponent::Of(Database()); }

ZObRef<NZxPropertyManager> PJDxRep::GetNZxPropertyManager() const {
  return Database() ? Database()->Root<NZxPropertyManager>() : nullptr;
}

PJDxDocument* PJDxRep::Document() const {
  // An owner that is not a PJDxDocument gives null here, just as a missing database does.
  return Database() ? dynamic_cast<PJDxDocument*>(Database()->Owner()) : nullptr;
}

ZPxSceneDoc* PJDxRep::SceneDoc() const {
  const auto* const document = GetInterface<OZxDocument>(Database());
  return document ? document->GetSceneDoc() : nullptr;
}

OZxDocument::EType PJDxRep::DocumentType() const {
  const auto* const document = GetInterface<OZxDocument>(Database());
  return document ? document->GetDocumentType() : OZxDocument::kUnknown;
}

ZObRefVect<PJDxRep> PJDxRep::RefdReps() const {
  ZObRefVect<PJDxRep> reps;
  if (const auto assembly = WNxAssembly::Of(Database())) {
    for (const auto& component : assembly->GetComponents()) {
      // A component whose database has no representation as a root is left out, so the result can
      // be shorter than the list of components.
      if (const auto rep = PJDx::RepOf(component)) reps.push_back(rep);
    }
  }
  return reps;
}

namespace {

/// The point clouds of the model whose source file is known.
ZObRefVect<WNxPointCloudHolder> ScansWithFiles(const PJDxRep& rep) {
  const auto component = rep.Component();
  ZObRefVect<WNxPointCloudHolder> scans =
      component ? component->GetFragment()->GetNodes<WNxPointCloudHolder>() : ZObRefVect<WNxPointCloudHolder>();
  // Dropping these here keeps the id list and the location lookup in step: neither reports a scan
  // without a file id.
  std::erase_if(scans, [](const auto& scan) { return scan->GetRedFileID() == WNxPointCloudHolder::kNoFileId; });
  return scans;
}

}  // namespace

std::vector<uint32_t> PJDxRep::GetRefdNonZObFileIDs(uint32_t kind) const {
  std::vector<uint32_t> ids;
  if (kind != kScanFile) return ids;
  for (const auto& scan : ScansWithFiles(*this)) ids.push_back(scan->GetRedFileID());
  // Sorting has to come first because unique drops only adjacent repeats: 7, 3, 7 becomes 3, 7, 7
  // and then 3, 7.
  std::ranges::sort(ids);
  const auto [first, last] = std::ranges::unique(ids);
  ids.erase(first, last);
  return ids;
}

std::filesystem::path PJDxRep::GetRefdNonZObFileLocation(uint32_t id) const {
  for (const auto& scan : ScansWithFiles(*this)) {
    if (scan->GetRedFileID() == id) return std::filesystem::path(scan->GetBaseFileName());
  }
  return {};
}

// The set is not among the ZOB_FIELDS of the class, unlike the id and the name. The id is not
// checked against the files that the model refers to.
void PJDxRep::DisableRefdNonZObFile(uint32_t id, bool disabled) {
  if (disabled)
    m_disabledFiles.insert(id);
  else
    m_disabledFiles.erase(id);
}

// Recomputes RefdReps for the representations of all open documents, so the cost grows with
// everything that is open. One that places this representation several times is still listed once,
// since only a count above 0 matters.
ZObRefVect<PJDxRep> PJDxRep::GetDirectlyRefingReps() const {
  ZObRefVect<PJDxRep> reps;
  for (const PJDxDocument* const document : OpenDocuments()) {
    for (const auto& rep : document->Reps()) {
      if (std::ranges::count(rep->RefdReps(), ZObRefBase(this)) > 0) reps.push_back(rep);
    }
  }
  return reps;
}

// The document is listed before its derived class is constructed. Reps() is pure virtual, so
// nothing may walk the list and call it until that construction has finished.
PJDxDocument::PJDxDocument() { OpenDocuments().push_back(this); }

PJDxDocument::~PJDxDocument() { std::erase(OpenDocuments(), this); }

const std::vector<PJDxDocument*>& PJDxDocument::GetAllDocuments() { return OpenDocuments(); }

std::u16string PJDxDocument::FormatExtent(const BBox& box) {
  return HBxFormat(u"{} {} {} {} {} {}", box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z);
}

// Reads six numbers separated by spaces: "0 0 0 10 20 5" gives the corners (0, 0, 0) and (10, 20,
// 5). A fifth number with nothing after it, a seventh number or a trailing space makes the result
// empty.
BBox PJDxDocument::ParseExtent(std::u16string_view text) {
  const std::string bytes = ToUtf8(text);
  double values[6];
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  for (double& value : values) {
    while (at < end && *at == ' ') ++at;
    // from_chars skips no leading blanks, which is why the loop above does.
    const auto [next, error] = std::from_chars(at, end, value);
    // from_chars accepts "inf" and "nan" as numbers, so the finite test is what rejects them.
    if (error != std::errc() || !std::isfinite(value)) return {};
    at = next;
  }
  if (at != end) return {};
  const BBox box{{values[0], values[1], values[2]}, {values[3], values[4], values[5]}};
  return box.IsEmpty() ? BBox() : box;
}

BBox PJDxDocument::LastSavedBBox() const {
  // Reads the header of the file itself, so changes not yet saved do not show in the result.
  if (!IsOnDisk()) return {};
  ZObFile file;
  if (file.Open(PathLocation()).IsError()) return {};
  const auto found = file.GetHeader().find(std::u16string(kExtentKey));
  return found == file.GetHeader().end() ? BBox() : ParseExtent(found->second);
}

ZObRef<PJDxRep> PJDxDocument::RepByID(uint32_t id) const {
  return FindRep(Reps(), [&](const auto& rep) { return rep->RepID() == id; });
}

ZObRef<PJDxRep> PJDxDocument::RepByName(std::u16string_view name) const {
  // Case is ignored, and the first match in the order of Reps() wins.
  return FindRep(Reps(), [&](const auto& rep) { return HBxString::EqualsNoCase(rep->Name(), name); });
}

ZObRef<PJDxRep> PJDxDocument::GetActiveRep() const {
  const auto active = RepByID(m_activeRepId);
  // The stored id may no longer match any representation; the primary one then stands in.
  return active ? active : PrimaryRep();
}

void PJDxDocument::ActivateRep(const ZObRef<PJDxRep>& rep) {
  // Ids repeat between documents, the primary one being 1 in each, so the owner is checked before
  // an id is stored.
  if (!rep || rep->Document() != this) return;
  const auto primary = PrimaryRep();
  const auto unit = primary ? WNxDesignUnit::Of(primary->Database()) : nullptr;
  const ZObRepresentationEvent news(unit, ZObRepresentationEvent::kActivated,
                                    ZObRepresentationEvent::EKind::kModelState, rep);
  // The assignment below must stay within the lifetime of `telling`, which brackets the change so
  // that observers hear before and after it.
  const ZObNotifyOf telling(news);
  m_activeRepId = rep->RepID();
}

ZObRef<PJDxRep> PJDx::RepOf(const ZObRefBase& object) {
  const ZObDatabase* const database = ZOb::DatabaseOf(object);
  return database ? database->Root<PJDxRep>() : nullptr;
}

ZObRef<WNxComponent> PJDx::ComponentOf(const ZObRefBase& object) { return WNxComponent::Of(ZOb::DatabaseOf(object)); }
