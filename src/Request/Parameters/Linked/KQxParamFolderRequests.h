#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxCompositChangeRequest.h"

class WNxDerivedParameterCopier;
class WNxExternalParamFolder;

/// Removes the folders of one spreadsheet with their parameters. One that is in use stays, as a user parameter.
class KQxDeleteParamFolderReq : public ZPxCompositChangeRequest {
 public:
  static constexpr uint32_t kNoLink = 0xFFFFFFFF;

  /// `linkId` is the number of the spreadsheet's container item.
  explicit KQxDeleteParamFolderReq(uint32_t linkId = kNoLink);

  uint32_t GetLinkId() const { return m_linkId; }
  void SetLinkId(uint32_t linkId) { m_linkId = linkId; }

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  uint32_t m_linkId;
};

/// Removes what derives parameters from another file, with those parameters. One that is in use stays, as a user
/// parameter.
class KQxDeleteDerivedParamFolderReq : public ZPxChangeRequest {
 public:
  explicit KQxDeleteDerivedParamFolderReq(ZObRef<WNxDerivedParameterCopier> copier = {});

  static void DeleteDerivedParamCopier(const ZObRef<WNxDerivedParameterCopier>& copier);

  const ZObRef<WNxDerivedParameterCopier>& GetPDC() const { return m_copier; }
  void SetDPC(ZObRef<WNxDerivedParameterCopier> copier) { m_copier = copier; }

  HBxResult CacheInputStrings(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  ZObRef<WNxDerivedParameterCopier> m_copier;
};

/// Reads the spreadsheet of a folder again, from another cell or, without one, from the same.
class KQxEditStartCellReq : public ZPxCompositChangeRequest {
 public:
  explicit KQxEditStartCellReq(ZObRef<WNxExternalParamFolder> folder = {}, std::u16string startCell = {});

  /// A folder of the document is needed.
  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  std::u16string m_startCell;
  ZObRef<WNxExternalParamFolder> m_folder;
};
