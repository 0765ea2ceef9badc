#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class ZPxDesignView;

/// Gives a design view of the document a new name, which must be free and not reserved. Blanks around the name are
/// dropped.
class KQxRenameDesignViewRequest : public ZPxChangeRequest {
 public:
  explicit KQxRenameDesignViewRequest(std::u16string oldName = {}, std::u16string newName = {});
  KQxRenameDesignViewRequest(const ZObRef<ZPxDesignView>& view, std::u16string newName);

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
  /// Renames the member-table column of the view, in a family, once a view was renamed.
  HBxResult _PostMemberExecute(ZPxSceneDoc* doc) override;

 private:
  std::u16string m_oldName;
  std::u16string m_newName;
  /// Whether `_Execute` renamed a view; a name that changed nothing leaves the member table alone.
  bool m_renamed = false;
};
