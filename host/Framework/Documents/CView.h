#pragma once

#include <vector>

class ZPxSceneDoc;

/// A window that shows a document. The windows on a document are listed in the order of opening; a window closes when
/// it ends, and those who asked are told first, while it is still listed, so that they can let go of what only
/// windows need. A document that closes takes its windows' document away.
class CView {
 public:
  using ClosingHandler = void (*)(ZPxSceneDoc* document, const CView& view);

  explicit CView(ZPxSceneDoc& document);
  CView(const CView&) = delete;
  CView& operator=(const CView&) = delete;
  ~CView();

  /// Null once the document has closed.
  ZPxSceneDoc* GetDocument() const { return m_document; }

  /// The windows open on a document; none for null.
  static std::vector<const CView*> ViewsOf(const ZPxSceneDoc* document);
  /// Called at each closing of a window on a document, in the order of adding. Made while the library loads.
  static void AddClosingHandler(ClosingHandler handler);
  /// For the document manager, as the document closes.
  static void DetachAll(const ZPxSceneDoc* document);

 private:
  ZPxSceneDoc* m_document;
};
