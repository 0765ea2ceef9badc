#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Utility/HBxResult.h"

class ZPxInPlaceEditServer;
class ZPxSceneDoc;

/// What is being edited in the window of a document: the document itself, or one of its occurrences. This is the only
/// state of editing in place; all other answers follow from it, so they cannot disagree. It is neither saved nor
/// undone, and an occurrence that goes, is suppressed or becomes unresolved is no longer being edited.
class ZPxEditContext {
 public:
  explicit ZPxEditContext(ZPxSceneDoc& document) : m_document(document) {}

  /// Also activates the document. An empty path ends the edit.
  HBxResult EditInPlace(const WNxOccurrencePath& path);

  /// Empty when the document itself is being edited.
  WNxOccurrencePath GetOccurrencePath() const;
  ZObRef<WNxComponent> GetEditTarget() const;
  /// From the space of the edit target to that of the document.
  OgmMatrix3d GetEditTransform() const { return GetOccurrencePath().EffectiveTransform(); }

 private:
  ZPxSceneDoc& m_document;
  WNxOccurrence m_target;
};

/// A document's side of editing another in its window.
class ZPxInPlaceEditor {
 public:
  explicit ZPxInPlaceEditor(ZPxSceneDoc& document) : m_document(document) {}

  ZPxSceneDoc* GetDocument() const { return &m_document; }
  bool IsConnected() const { return GetServerDocument() != nullptr; }
  /// Null unless connected.
  ZPxSceneDoc* GetServerDocument() const;
  ZPxInPlaceEditServer* GetServer() const;

 private:
  ZPxSceneDoc& m_document;
};

/// A document's side of being edited in the window of another.
class ZPxInPlaceEditServer {
 public:
  explicit ZPxInPlaceEditServer(ZPxSceneDoc& document) : m_document(document) {}

  ZPxSceneDoc* GetDocument() const { return &m_document; }
  bool IsConnectedTo() const { return GetInPlaceEditor() != nullptr; }
  /// Null unless connected. Of several, that of the active document.
  ZPxInPlaceEditor* GetInPlaceEditor() const;

 private:
  ZPxSceneDoc& m_document;
};
