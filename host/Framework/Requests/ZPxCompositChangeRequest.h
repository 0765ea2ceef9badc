#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"

/// Runs inner requests in order, as one step. Its transcript is the records of those that succeeded.
class ZPxCompositChangeRequest : public ZPxChangeRequest {
 public:
  using Requests = std::vector<SmartPtr<ZPxChangeRequest>>;

  /// False for a null request or one that it does not take.
  virtual bool AddRequest(SmartPtr<ZPxChangeRequest> request);
  virtual bool RemoveRequest(const ZPxChangeRequest* request);
  const Requests& GetRequests() const { return m_requests; }

  HBxResult Script(ZPxSceneDoc* doc) override;
  void OnPreAbortTxn() override;
  void GetOtherChangedDocuments(ZPxSceneDoc* doc, std::vector<ZPxSceneDoc*>& documents) override;

 protected:
  using ZPxChangeRequest::ZPxChangeRequest;

  HBxResult _PreExecute(ZPxSceneDoc* doc) override;
  /// Up to the first failure. The first warning is the result if there is none.
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  /// Runs one inner request and keeps its records for `Script`. A failure takes back what that request changed.
  HBxResult ExecuteInner(ZPxChangeRequest& request, ZPxSceneDoc* doc);

 private:
  Requests m_requests;
  std::vector<std::u16string> m_records;
};

/// A composite whose inner requests each bring their own transaction, or need none.
class ZPxCompositNoTxnRequest : public ZPxCompositChangeRequest {
 public:
  bool NeedsTransaction() const override { return false; }

 protected:
  using ZPxCompositChangeRequest::ZPxCompositChangeRequest;
};

/// A composite that differs from others only in its name.
class ZPxGenericCompositeRequest : public ZPxCompositChangeRequest {
 public:
  explicit ZPxGenericCompositeRequest(HBxStringResource identity,
                                      Classification classification = Classification::kShapeEdit)
      : ZPxCompositChangeRequest(identity, classification) {}
};

class ZPxGenericCompositeNoTxnRequest : public ZPxCompositNoTxnRequest {
 public:
  ZPxGenericCompositeNoTxnRequest(HBxStringResource identity, Classification classification)
      : ZPxCompositNoTxnRequest(identity, classification) {}
};
