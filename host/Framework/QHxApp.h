#pragma once

#include "host/Database/ZObDirtyKind.h"
#include "host/Database/ZObEvent.h"

class ZPxSceneDoc;

/// The application: the subject of the events that concern no single object.
class QHxApp : public ZObNotifier {
 public:
  static QHxApp* Get();

  /// Whether a transcript is being recorded or replayed, so that requests must register what they make.
  static bool TranscriptingOn();
};

/// An event of the application, about one of its documents or none.
class ZPxAppEvent : public ZObEvent {
 public:
  static constexpr uint32_t kDocumentOpened = 0x602;
  /// Told before and after. Afterwards the document is no longer among the open ones, but still whole.
  static constexpr uint32_t kDocumentClosed = 0x604;

  ZPxAppEvent(uint32_t code, ZPxSceneDoc* document) : ZObEvent(QHxApp::Get(), code), m_document(document) {}

  ZPxSceneDoc* GetDocument() const { return m_document; }

 private:
  ZPxSceneDoc* m_document;
};

/// A document that was as its file has it is about to want saving. This only informs: it cannot be vetoed.
class ZPxFileDirtyEvent : public ZPxAppEvent {
 public:
  static constexpr uint32_t kCode = 0x610;

  ZPxFileDirtyEvent(ZPxSceneDoc* document, ZObDirtyKind kind) : ZPxAppEvent(kCode, document), m_kind(kind) {}

  ZObDirtyKind GetKind() const { return m_kind; }

 private:
  ZObDirtyKind m_kind;
};
