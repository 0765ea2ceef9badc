#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObFile.h"
#include "host/Foundation/OZxDocument.h"
#include "host/Framework/Documents/NZxViewOrientation.h"
#include "host/Utility/HBxResult.h"

class KQxCommandCtx;
class GJxGroupNode;
class GJxSceneNode;
class NZxLocalStylesManager;
class NZxPropertyManager;
class PJDxRep;
class QLxArrangement;
class QLxDocManager;
class QLxEntry;
class WNxComponent;
class WNxDesignUnit;
class WNxModelingSettings;
class WNxUnitManager;
class ZPxChangeRequest;
class ZPxDesignView;
class ZPxDesignViewManager;
class ZPxDocTemplate;
class ZPxEditContext;
class ZPxInPlaceEditServer;
class ZPxInPlaceEditor;
class ZPxLinkManager;
class ZPxOleClientItem;
class ZPxSelectionSet;
class ZPxSelectionSetMgr;

/// An open document: one database for each of its representations, and the file they are saved in. It is made, opened
/// and closed by `ZPxDocManager`.
class ZPxSceneDoc : public ZObDatabaseOwner, public ZObNotifier {
 public:
  ZPxSceneDoc();
  ~ZPxSceneDoc() override;

  /// The document that holds an object; null for one that belongs to none.
  static ZPxSceneDoc* Of(const ZObRefBase& object);

  const ZPxDocTemplate& GetDocTemplate() const { return *m_template; }
  /// What transcripts call the document. It is saved with it.
  const std::u16string& GetName() const { return m_name; }
  /// Empty until the document has a file.
  const std::filesystem::path& GetPathName() const { return m_path; }

  /// The database of the primary representation.
  ZObDatabase* GetZObDb() const { return m_databases.front().get(); }
  const std::vector<std::unique_ptr<ZObDatabase>>& Databases() const { return m_databases; }
  ZObDatabaseInterfaces& Interfaces() const { return GetZObDb()->Interfaces(); }

  virtual OZxDocument::EType GetDocumentType() const { return OZxDocument::kUnknown; }

  /// The model and the representation of `GetZObDb`; null for a document that has none.
  ZObRef<WNxDesignUnit> GetDesignUnit() const;
  ZObRef<WNxComponent> GetComponent() const;
  ZObRef<PJDxRep> GetPJDxRep() const;

  /// These three are never null.
  ZPxEditContext* GetEditContext() const;
  ZPxInPlaceEditor* GetInPlaceEditor() const;
  ZPxInPlaceEditServer* GetInPlaceEditServer() const;

  /// The editing environments that a document can be in.
  enum class EEnvironment { kSketch, kSketch3d, kSolidEdit, kConstruction, kFlatPattern, kSurfaceRepair, kTSpline };
  /// Null until the environment has given the document its context.
  KQxCommandCtx* GetCommandCtx(EEnvironment environment) const;
  void SetCommandCtx(EEnvironment environment, std::shared_ptr<KQxCommandCtx> context);
  KQxCommandCtx* GetSolidEditCtx() const { return GetCommandCtx(EEnvironment::kSolidEdit); }

  /// The node of the document's component, or a plain group in a document that has none. The scene is not saved.
  ZObRef<GJxGroupNode> GetSceneRoot() const;
  /// Where the nodes of the scene are made.
  ZObSegment& GetGraphicsSegment() const { return GetZObDb()->TransientSegment(); }
  /// For graphics that are put into the scene outside transactions. The framework itself keeps no account of them.
  virtual void RegisterNonTransactedGraphics(const ZObRef<GJxSceneNode>&, const ZObRef<GJxGroupNode>&) {}
  virtual void UnRegisterNonTransactedGraphics(const ZObRef<GJxSceneNode>&, const ZObRef<GJxGroupNode>&) {}
  virtual void RemoveAllNonTransactedGraphics() {}

  /// Bits that say which edits the document allows, and why not. They last for the session.
  uint32_t GetLockInfo() const { return m_lockInfo; }
  void SetLockInfo(uint32_t lockInfo) { m_lockInfo = lockInfo; }
  /// Whether the document is the mirror image of another, which it follows.
  bool IsAssociativelyMirrored() const { return m_mirrored; }
  void SetAssociativelyMirrored(bool mirrored) { m_mirrored = mirrored; }

  ZObRef<QLxDocManager> GetBrowserMgr() const;
  ZObSegment& GetBrowserSegment() const;
  /// The model's tree in the browser.
  ZObRef<QLxArrangement> GetDefaultArrangement() const;
  /// Null for an object that the browser does not show.
  ZObRef<QLxEntry> GetEntryOf(const ZObRefBase& object) const;

  ZObRef<NZxLocalStylesManager> GetLocalStylesManager() const;
  /// A document that has a type has an active view once it is made or opened.
  ZObRef<ZPxDesignViewManager> GetDesignViewMgr() const;
  /// Gives a view what every view of this kind of document has.
  virtual HBxResult AddDefaultModifiers(const ZObRef<ZPxDesignView>&) { return {}; }

  /// Sent by the document when its scene has changed in a way that its windows should draw again.
  static constexpr uint32_t kViewsToUpdate = 0x301;
  /// Asks the windows on the document to draw it again: they hear `kViewsToUpdate` from it.
  void UpdateAllViews();

  ZPxSelectionSetMgr& GetSelectionSetMgr() const { return *m_selectionSets; }
  ZPxSelectionSet& GetPreSelectionSet() const;
  ZPxSelectionSet& GetPreviewSelectionSet() const;
  /// Every database of a document has both from the start; these are the primary one's.
  ZObRef<WNxUnitManager> GetUnitMgr() const;
  ZObRef<NZxPropertyManager> GetNZxPropertyManager() const;
  ZObRef<WNxModelingSettings> GetModelingSettings() const;

  /// Null until a file has been linked to the document or embedded in it.
  ZObRef<ZPxLinkManager> GetLinkManager() const;
  ZObRef<ZPxOleClientItem> GetCntrItem(uint32_t number) const;
  /// Brings up to date what the document takes from those of the items whose files have changed.
  virtual void HandleStaleLinks(const ZObRefVect<ZPxOleClientItem>&) {}

  /// Runs a request as one undoable step, and records it.
  HBxResult ProcessChangeRequest(ZPxChangeRequest& request);
  HBxResult ProcessChangeRequest(ZPxChangeRequest&& request) { return ProcessChangeRequest(request); }

  bool IsOpening() const { return m_opening; }
  /// Whether the document shows its components from their light-weight scene rather than from their own. It lasts
  /// for the session.
  bool IsLWResolvedState() const { return m_lightWeight; }
  void SetLWResolvedState(bool lightWeight) { m_lightWeight = lightWeight; }
  /// How the document is first looked at. It lasts for the session.
  void GetHomeView(NZxViewOrientation& view) const { view = m_homeView; }
  void SetHomeView(const NZxViewOrientation& view) { m_homeView = view; }
  bool IsDirty() const;
  /// How often the document has been saved.
  uint32_t CurrentVersionNum() const { return m_version; }
  /// Saves what has changed. The document must have a file.
  HBxResult Save();
  /// Saves, and makes `path` the document's file.
  HBxResult SaveAs(const std::filesystem::path& path);
  HBxResult SaveCopyAs(const std::filesystem::path& path) const;
  /// All that saving would keep, as text.
  std::string Dump() const;

 protected:
  /// Adds a database, for another representation. It has millimetres for its units, and empty properties.
  ZObDatabase& AddDatabase();

  /// Gives a new or just loaded database its services, before any object is restored or made.
  virtual void InstallInterfaces(ZObDatabase&) {}
  /// Makes the stored objects that every document of the kind starts with. This is not undoable.
  virtual HBxResult OnNewDocument() { return {}; }
  /// The objects of the file are loaded but not yet restored: the place to open the documents they refer to.
  virtual HBxResult OnOpenDocument(const ZObFile::Header&) { return {}; }
  /// Before the document itself, but not a copy, is saved: the place to save the documents that it refers to.
  virtual HBxResult OnSaveDocument(const std::filesystem::path&) { return {}; }
  /// Adds to the header of the file that is being written.
  virtual void WriteHeader(const std::filesystem::path&, ZObFile::Header&) const {}
  /// After the document is made or opened: the place to build what is not saved.
  virtual HBxResult OnDocumentReady() { return {}; }
  /// The document is still whole.
  virtual void OnCloseDocument() {}

 private:
  friend class ZPxDocManager;

  struct InPlaceEdit;

  ZObDatabase& Adopt(std::unique_ptr<ZObDatabase> database);
  void InstallCommonInterfaces(ZObDatabase& database);
  static void CreateCommonManagers(ZObDatabase& database);
  void BuildScenes();
  HBxResult StartDesignViews();

  const ZPxDocTemplate* m_template = nullptr;
  std::u16string m_name;
  std::filesystem::path m_path;
  std::vector<std::unique_ptr<ZObDatabase>> m_databases;
  std::unique_ptr<ZPxSelectionSetMgr> m_selectionSets;
  std::unique_ptr<InPlaceEdit> m_inPlaceEdit;
  std::map<EEnvironment, std::shared_ptr<KQxCommandCtx>> m_commandContexts;
  uint32_t m_version = 0;
  ZObRefBase m_plainSceneRoot;
  uint32_t m_lockInfo = 0;
  bool m_mirrored = false;
  bool m_opening = false;
  bool m_lightWeight = false;
  NZxViewOrientation m_homeView;
};

namespace ZPx {

/// Null without a document.
inline OZxInterfaceSet* InterfaceSet(const ZPxSceneDoc* document) {
  return document ? &document->Interfaces() : nullptr;
}

}  // namespace ZPx

/// A service of a document; null when there is no document or it has no such service.
template <class Interface>
Interface* GetDocInterface(const ZPxSceneDoc* document) {
  return document ? document->Interfaces().Find<Interface>() : nullptr;
}
