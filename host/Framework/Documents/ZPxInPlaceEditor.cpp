/*
 * Works out which document is edited in whose window from one stored fact, the target occurrence
 * in each document's edit context. EditInPlace sets it, and the editor follows it to the document
 * that holds the target component. The server side goes the other way, searching the open
 * documents for one whose target leads to it. The QHxDocUtil functions walk these links in both
 * directions.
 */
#include "host/Framework/Documents/ZPxInPlaceEditor.h"

#include "host/Browser/KQxBrowserHelper.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssemblyMessages.h"

namespace {

struct BrowserEditContext : ZObStaticInterface<OZxBrowserEditContext> {
  // A document whose component is edited in place in another's window is edited there, and the other one is not.
  bool IsEditedIn(const ZObDatabase& entries, const ZObDatabase& shown) const override {
    ZPxSceneDoc* const own = QHxDocUtil::DocumentOf(&entries);
    ZPxSceneDoc* const window = QHxDocUtil::DocumentOf(&shown);
    if (!own || !window) return &entries == &shown;
    // While assembly A edits part P in its window, P's entries are edited there and A's own are
    // not. In P's own window, with nothing edited in place, P's entries are.
    return own == QHxDocUtil::GetServerDocument(window);
  }
} browserEditContext;

}  // namespace

HBxResult ZPxEditContext::EditInPlace(const WNxOccurrencePath& path) {
  if (!std::ranges::all_of(path, &ZObRefBase::IsLoaded)) return HBxError(kOccurrenceNotEditable);
  const WNxOccurrence target(path);
  // An empty path makes no target, skips these checks and so ends the edit. Otherwise the
  // occurrence must start in this document's own design unit.
  if (target &&
      (target.GetOwner() != m_document.GetDesignUnit() || target.TargetStatus() != EPJDxTargetStatus::kLoaded)) {
    return HBxError(kOccurrenceNotEditable);
  }
  // Stored after the checks, so a refused request leaves the current edit and the active document
  // as they were.
  m_target = target;
  QHxUtil::GetDocManager().SetActiveDocument(&m_document);
  return {};
}

WNxOccurrencePath ZPxEditContext::GetOccurrencePath() const {
  // The status is asked at each call, so a target that is no longer loaded drops out without
  // anyone resetting m_target.
  return m_target.TargetStatus() == EPJDxTargetStatus::kLoaded ? m_target.GetPath() : WNxOccurrencePath();
}

ZObRef<WNxComponent> ZPxEditContext::GetEditTarget() const {
  const WNxOccurrencePath path = GetOccurrencePath();
  return path.empty() ? m_document.GetComponent() : path.GetComponent();
}

ZPxSceneDoc* ZPxInPlaceEditor::GetServerDocument() const {
  return ZPxSceneDoc::Of(m_document.GetEditContext()->GetOccurrencePath().GetComponent());
}

ZPxInPlaceEditServer* ZPxInPlaceEditor::GetServer() const {
  const ZPxSceneDoc* const server = GetServerDocument();
  return server ? server->GetInPlaceEditServer() : nullptr;
}

ZPxInPlaceEditor* ZPxInPlaceEditServer::GetInPlaceEditor() const {
  std::vector<ZPxSceneDoc*> candidates = QHxUtil::GetDocManager().Documents();
  // The active document goes first so that it wins when several edit this one. It then occurs
  // twice in the list, which does not matter as the first match returns.
  if (ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument()) candidates.insert(candidates.begin(), active);
  for (const ZPxSceneDoc* const candidate : candidates) {
    if (candidate->GetInPlaceEditor()->GetServerDocument() == &m_document) return candidate->GetInPlaceEditor();
  }
  return nullptr;
}

ZPxSceneDoc* QHxDocUtil::DocumentOf(const ZObDatabase* database) {
  return database ? dynamic_cast<ZPxSceneDoc*>(database->Owner()) : nullptr;
}

ZPxSceneDoc* QHxDocUtil::GetServerDocument(ZPxSceneDoc* doc) {
  ZPxSceneDoc* const server = doc ? doc->GetInPlaceEditor()->GetServerDocument() : nullptr;
  return server ? server : doc;
}

ZPxSceneDoc* QHxDocUtil::GetEditingDocument(ZPxSceneDoc* doc) {
  const ZPxInPlaceEditor* const editor = doc ? doc->GetInPlaceEditServer()->GetInPlaceEditor() : nullptr;
  return editor ? editor->GetDocument() : doc;
}

// With P edited in A and A in T, the walk goes from P to A to T and stops there, since T gives
// itself. Null gives null.
ZPxSceneDoc* QHxDocUtil::GetTopMostDocument(ZPxSceneDoc* doc) {
  // A document edited in place may itself be edited in place in another; a chain never loops back.
  for (ZPxSceneDoc* editing = GetEditingDocument(doc); editing != doc; editing = GetEditingDocument(doc)) doc = editing;
  return doc;
}

ZPxSceneDoc* QHxDocUtil::GetActiveDocument() { return QHxUtil::GetDocManager().GetActiveDocument(); }

WNxOccurrencePath QHxDocUtil::GetActiveCompPath() {
  const ZPxSceneDoc* const active = GetActiveDocument();
  return active ? active->GetEditContext()->GetOccurrencePath() : WNxOccurrencePath();
}
