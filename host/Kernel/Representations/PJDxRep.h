#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "host/Database/ZObIDed.h"
#include "host/Foundation/OZxDocument.h"
#include "host/Geometry/BBox.h"

class NZxPropertyManager;
class PJDxDocument;
class WNxComponent;

/// Where a document stands to the library of standard parts.
enum class EPJDxContentPartStatus { kUnknown, kNotContent, kStandard, kCustomized };

/// One version of a document's model, with a database of its own. Every document has the primary one; a family or a
/// set of model states adds more to the same file.
class PJDxRep : public ZObIDed {
  ZOB_CLASS(PJDxRep, ZObIDed);

 public:
  static constexpr uint32_t kPrimaryRepId = 1;

  /// Gives a new database its representation.
  static ZObRef<PJDxRep> Install(ZObDatabase& database, uint32_t id, std::u16string name);
  static std::u16string LocalizedPrimaryRepName();

  PJDxRep(uint32_t id, std::u16string name) : m_id(id), m_name(std::move(name)) {}

  uint32_t RepID() const { return m_id; }
  bool IsPrimary() const { return m_id == kPrimaryRepId; }
  const std::u16string& Name() const { return m_name; }
  void SetName(std::u16string name) { m_name = std::move(name); }

  ZObDatabase* Database() const { return ZOb::DatabaseOf(this); }
  ZObRef<WNxComponent> Component() const;
  ZObRef<NZxPropertyManager> GetNZxPropertyManager() const;
  /// These are null or unknown for a database that no document holds.
  PJDxDocument* Document() const;
  ZPxSceneDoc* SceneDoc() const;
  OZxDocument::EType DocumentType() const;

  /// The representations that this one places itself, and those of the open documents that place this one.
  ZObRefVect<PJDxRep> RefdReps() const;
  ZObRefVect<PJDxRep> GetDirectlyRefingReps() const;

  /// The kinds of the files outside any database that a representation refers to.
  enum ERefdFileKind : uint32_t { kScanFile = 2 };
  /// The ids of the files of `kind` that the model refers to, in increasing order: for scans, those of the point
  /// clouds whose source file is known.
  std::vector<uint32_t> GetRefdNonZObFileIDs(uint32_t kind) const;
  /// Where the file of the id is, as the model names it; empty for an id that it does not refer to.
  std::filesystem::path GetRefdNonZObFileLocation(uint32_t id) const;
  /// A disabled file is not to be read. The choice lasts for the session.
  bool IsRefdNonZObFileDisabled(uint32_t id) const { return m_disabledFiles.contains(id); }
  void DisableRefdNonZObFile(uint32_t id, bool disabled);

 private:
  PJDxRep() = default;

  ZObField<uint32_t> m_id;
  ZObField<std::u16string> m_name;
  std::set<uint32_t> m_disabledFiles;
  ZOB_FIELDS(m_id, m_name);
};

/// What a representation was when it was looked at: enough to tell it again, and whether it has been renamed since.
struct PJDxRepInfo {
  static PJDxRepInfo Of(const PJDxRep& rep) { return {rep.RepID(), rep.Name()}; }

  uint32_t RepID() const { return id; }
  bool IsPrimary() const { return id == PJDxRep::kPrimaryRepId; }
  bool NameMatches(std::u16string_view other) const { return name == other; }

  uint32_t id = 0;
  std::u16string name;
};

/// A document as the kernel sees it: a file of representations. The owner of their databases derives from it.
class PJDxDocument {
 public:
  /// The key of a file's header under which the extent of its primary component is saved.
  static constexpr std::u16string_view kExtentKey = u"Extent";
  /// How an extent is written there: the least and then the greatest corner, six numbers.
  static std::u16string FormatExtent(const BBox& box);
  /// Empty for a text that is not six numbers.
  static BBox ParseExtent(std::u16string_view text);

  PJDxDocument(const PJDxDocument&) = delete;

  /// In the order of opening.
  static const std::vector<PJDxDocument*>& GetAllDocuments();

  /// Whether a name that the user gives could also be that of a file.
  static bool IsSuitableUserName(std::u16string_view name) {
    const auto isReserved = [](char16_t c) {
      return c < u' ' || std::u16string_view(u"\\/:*?\"<>|").find(c) != std::u16string_view::npos;
    };
    return !name.empty() && std::ranges::none_of(name, isReserved);
  }

  /// The primary one first.
  virtual ZObRefVect<PJDxRep> Reps() const = 0;
  /// Empty until the document has a file.
  virtual const std::filesystem::path& PathLocation() const = 0;

  bool IsOnDisk() const { return !PathLocation().empty(); }
  /// The extent of the primary component, in its own space, as the file has it; empty for a document that was never
  /// saved, and for a file that cannot be read or was saved without one.
  BBox LastSavedBBox() const;
  /// Whether there is a model state besides the primary one.
  bool HasAltRep() const { return Reps().size() > 1; }
  /// Adds a model state with an empty model, and tells the observers of the primary design unit.
  virtual ZObRef<PJDxRep> AddModelState(std::u16string name) = 0;
  /// The model state being worked on: the primary one until another is activated. It is not saved.
  ZObRef<PJDxRep> GetActiveRep() const;
  /// Tells the observers of the primary design unit before and after. A representation of another document, or none,
  /// changes nothing.
  void ActivateRep(const ZObRef<PJDxRep>& rep);
  ZObRef<PJDxRep> PrimaryRep() const { return RepByID(PJDxRep::kPrimaryRepId); }
  /// Null when there is none.
  ZObRef<PJDxRep> RepByID(uint32_t id) const;
  ZObRef<PJDxRep> RepByName(std::u16string_view name) const;

  /// As last worked out; it is not saved.
  EPJDxContentPartStatus ContentPartStatus() const { return m_contentPartStatus; }
  void SetContentPartStatus(EPJDxContentPartStatus status) { m_contentPartStatus = status; }

 protected:
  PJDxDocument();
  ~PJDxDocument();

 private:
  EPJDxContentPartStatus m_contentPartStatus = EPJDxContentPartStatus::kUnknown;
  uint32_t m_activeRepId = PJDxRep::kPrimaryRepId;
};

namespace PJDx {

/// The representation that holds an object; null for one that belongs to none.
ZObRef<PJDxRep> RepOf(const ZObRefBase& object);
ZObRef<WNxComponent> ComponentOf(const ZObRefBase& object);

}  // namespace PJDx
