/*
 * Keeps a process-wide list of open windows, from which a document's windows are found, and a list
 * of handlers told when one closes. DetachAll leaves windows listed but without a document, so
 * their later end calls no handler.
 */
#include "host/Framework/Documents/CView.h"

#include <algorithm>

namespace {

// A static inside the function is built at first use, so registration during loading does not
// depend on initialization order.
std::vector<CView*>& OpenViews() {
  static std::vector<CView*> views;
  return views;
}

std::vector<CView::ClosingHandler>& ClosingHandlers() {
  static std::vector<CView::ClosingHandler> handlers;
  return handlers;
}

}  // namespace

CView::CView(ZPxSceneDoc& document) : m_document(&document) { OpenViews().push_back(this); }

CView::~CView() {
  if (m_document) {
    for (const ClosingHandler handler : ClosingHandlers()) handler(m_document, *this);
  }
  std::erase(OpenViews(), this);
}

std::vector<const CView*> CView::ViewsOf(const ZPxSceneDoc* document) {
  std::vector<const CView*> views;
  // Detached windows hold null and would otherwise match a null document.
  if (!document) return views;
  for (const CView* view : OpenViews()) {
    if (view->m_document == document) views.push_back(view);
  }
  return views;
}

void CView::AddClosingHandler(ClosingHandler handler) {
  if (handler && std::ranges::count(ClosingHandlers(), handler) == 0) ClosingHandlers().push_back(handler);
}

void CView::DetachAll(const ZPxSceneDoc* document) {
  for (CView* view : OpenViews()) {
    if (view->m_document == document) view->m_document = nullptr;
  }
}
