#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"

/// A request to the application, which needs no document.
class ZPxAppRequest : public ZPxNoTxnRequest {
 public:
  bool NeedsDocument() const override { return false; }

 protected:
  explicit ZPxAppRequest(HBxStringResource identity) : ZPxNoTxnRequest(identity, Classification::kFileOperation) {}
};

/// Makes a document of a kind, such as "Part", and activates it.
class ZPxNewDocumentRequest : public ZPxAppRequest {
 public:
  explicit ZPxNewDocumentRequest(std::u16string kind = {}, std::u16string name = {});

  ZPxSceneDoc* GetDocument() const { return m_document; }

  HBxResult Script(ZPxSceneDoc*) override;
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc*) override;

  std::u16string m_kind;
  std::u16string m_name;
  ZPxSceneDoc* m_document = nullptr;
};

/// Undoes the last step, and says so in the transcript.
class ZPxUndoRequest : public ZPxAppRequest {
 public:
  ZPxUndoRequest();

  HBxResult Script(ZPxSceneDoc*) override;

 private:
  HBxResult _Execute(ZPxSceneDoc*) override;
};

/// Redoes the last undone step, and says so in the transcript.
class ZPxRedoRequest : public ZPxAppRequest {
 public:
  ZPxRedoRequest();

  HBxResult Script(ZPxSceneDoc*) override;

 private:
  HBxResult _Execute(ZPxSceneDoc*) override;
};
