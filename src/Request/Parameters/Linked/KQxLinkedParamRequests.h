#pragma once

#include "host/Framework/Requests/ZPxCompositChangeRequest.h"
#include "src/Request/Parameters/KQxCreateParamEqnReq.h"
#include "src/Request/Parameters/KQxEditParamEqnReq.h"

class ZPxOleClientItem;

/// Runs one request for each row of a spreadsheet. A row that fails does not hold up the others: the result is then the
/// warning `kLinkedRowsSkipped`, with the failures under it.
class KQxLinkedRowsRequest : public ZPxCompositChangeRequest {
 public:
  /// Success when no row failed.
  HBxResult GetLastFailure() const { return m_lastFailure; }

 protected:
  using ZPxCompositChangeRequest::ZPxCompositChangeRequest;

  HBxResult RunRows(const Requests& rows, ZPxSceneDoc* doc);

 private:
  HBxResult m_lastFailure;
};

/// Attaches a spreadsheet to the document, and files one linked parameter for each of its rows in a folder. A user
/// parameter that has the name of a row is taken over.
class KQxLinkedParamCreateRequest : public KQxLinkedRowsRequest {
 public:
  KQxLinkedParamCreateRequest();
  KQxLinkedParamCreateRequest(std::u16string fileName, bool link, std::u16string startCell);
  /// For a spreadsheet that is attached already. The caller supplies the rows, through `AddParamReq`.
  KQxLinkedParamCreateRequest(uint32_t linkedFileId, std::u16string startCell);

  /// Has a request create a visible, linked user parameter.
  static void MakeLinked(KQxCreateParamEqnReq& request);

  void AddParamReq(SmartPtr<KQxCreateParamEqnReq> request);
  void AddParamReq(SmartPtr<KQxEditParamEqnReq> request) { m_edits.push_back(std::move(request)); }
  const ZObRef<WNxExternalParamFolder>& GetParamFolder() const { return m_folder; }

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
  HBxResult AttachAndRead(ZPxSceneDoc& doc);
  HBxResult QueueRows(const std::vector<ParamData>& records, ZPxSceneDoc& doc);
  Requests RowsInOrder() const;
  void FileParameters(ZPxSceneDoc& doc);

  std::vector<SmartPtr<KQxCreateParamEqnReq>> m_creations;
  std::vector<SmartPtr<KQxEditParamEqnReq>> m_edits;
  WNxScalars m_created;
  ZObRef<WNxExternalParamFolder> m_folder;
  uint32_t m_linkedFileId = 0;
  std::u16string m_fileName;
  bool m_link = false;
  std::u16string m_startCell;
};

/// The requests that bring the parameters of a spreadsheet in step with it. It is recorded as those requests.
class KQxLinkedParamUpdateRequest : public KQxLinkedRowsRequest {
 public:
  explicit KQxLinkedParamUpdateRequest(ZObRef<ZPxOleClientItem> item);

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  ZObRef<ZPxOleClientItem> m_item;
};
