#pragma once

#include <unordered_map>

#include "host/Database/ZObInterface.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Kernel/Representations/PJDxRep.h"

inline constexpr HBxGUID HBxGuidForOZxPropertyUtil = HBxGUID::FromName("OZxPropertyUtil");

/// What the host asks of the command server about the properties of documents and files.
class OZxPropertyUtil : public OZxInterfaceFor<HBxGuidForOZxPropertyUtil> {
 public:
  using Manager = const ZObRef<NZxPropertyManager>&;
  /// By the identifier of a scope: the names of its properties with their values, in the order of the document.
  using ScopeValues = std::unordered_map<std::u16string, std::vector<std::pair<std::u16string, std::u16string>>>;

  /// The text preference that names the folder of the library of standard parts.
  static constexpr char16_t kLibraryFolderPreference[] = u"LibriumFolder";

  /// These two go to the client context.
  virtual OgmMatrix3d GetDisplayTransform(ZPxSceneDoc* doc, const ZObRefBase& object) = 0;
  virtual void OnPropertiesChanged(ZPxSceneDoc* doc) = 0;

  /// Publishes the exported parameters.
  virtual void SyncDesignParamsToProperties(ZPxSceneDoc* doc) = 0;

  /// The items of a file's list, each of which ends in a semicolon. None when the file has no list.
  virtual std::optional<std::vector<std::u16string>> ReadModelList(const std::filesystem::path& file) = 0;
  virtual bool HasContentPartProperties(const std::filesystem::path& file) = 0;

  // Whether a document is an unaltered member of the library of standard parts. Without a manager, the
  // representation's own is asked.

  virtual bool IsLibraryMember(const PJDxRep* rep, Manager manager) = 0;
  virtual bool IsLibraryPart(const PJDxRep* rep, Manager manager) = 0;
  virtual bool IsLibraryAssembly(const PJDxRep* rep, Manager manager) = 0;
  /// Once the document is known to come from the library, its properties are not read again.
  virtual EPJDxContentPartStatus GetContentPartStatus(const PJDxRep* rep, Manager manager) = 0;
  virtual bool IsStandardContent(const PJDxRep* rep, Manager manager) = 0;

  /// Gives the default material and appearance their names in the user's language. That is no change to the document.
  virtual void LocalizeDefaults(Manager manager) = 0;

  /// Adds what the embedded XML holds to `values`. It is removed, if asked, only once all of it has been read.
  virtual bool ReadScopeValues(Manager manager, ScopeValues& values, bool remove) = 0;
  virtual bool RemoveEmbeddedXml(Manager manager) = 0;
  /// Clears the properties that `values` names, in whichever set they lie.
  virtual bool ClearScopeValues(const ScopeValues& values, Manager manager) = 0;

  // TODO(KQxPartDeselUtil::FindAndImportDeselTable): an operation that imports the family table of a document.
};
