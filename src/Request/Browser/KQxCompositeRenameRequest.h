#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class WNxNode;

/// Runs a request and then renames some nodes, as one step under that request's name. Its transcript is their records.
class KQxCompositeRenameRequest : public ZPxChangeRequest {
 public:
  struct RenameEntry {
    ZObRef<WNxNode> node;
    std::u16string name;
    /// Made as the composite runs.
    SmartPtr<ZPxChangeRequest> request;
  };

  /// Without a parent it only renames.
  explicit KQxCompositeRenameRequest(SmartPtr<ZPxChangeRequest> parent = {}, std::vector<RenameEntry> entries = {});

  HBxStringResource GetRequestIdentity() const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  void OnPreAbortTxn() override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  /// The place to add entries for what the parent has just made.
  virtual HBxResult OnParentExecuted(ZPxSceneDoc*) { return {}; }
  virtual SmartPtr<ZPxChangeRequest> CreateRenameRequest(const RenameEntry& entry) const;

  SmartPtr<ZPxChangeRequest> m_parent;
  std::vector<RenameEntry> m_entries;

 private:
  /// The parent and the renames made so far, in order.
  std::vector<SmartPtr<ZPxChangeRequest>> InnerRequests() const;
};
