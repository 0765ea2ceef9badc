#pragma once

#include "host/Framework/Documents/ZPxSceneDoc.h"

class WNxOccurrencePath;

/// Finds documents. Each answer is null where there is no such document, or the one given is null.
namespace QHxDocUtil {

inline ZPxSceneDoc* DocumentOf(const ZObRefBase& object) { return ZPxSceneDoc::Of(object); }
ZPxSceneDoc* DocumentOf(const ZObDatabase* database);

/// The document that `doc` edits in place, or else `doc` itself.
ZPxSceneDoc* GetServerDocument(ZPxSceneDoc* doc);
/// The document in whose window `doc` is edited in place, or else `doc` itself.
ZPxSceneDoc* GetEditingDocument(ZPxSceneDoc* doc);
/// The document whose window shows `doc` at the end of a chain of in-place edits, or else `doc` itself.
ZPxSceneDoc* GetTopMostDocument(ZPxSceneDoc* doc);

/// The document of the active window.
ZPxSceneDoc* GetActiveDocument();
/// The document that the user's edits go to.
inline ZPxSceneDoc* GetActiveServerDocument() { return GetServerDocument(GetActiveDocument()); }
inline ZPxSceneDoc* GetActiveEditingDocument() { return GetEditingDocument(GetActiveDocument()); }
/// The occurrence that the active document edits in place; empty when there is none.
WNxOccurrencePath GetActiveCompPath();

/// Advances the identifier of the data of the component's document (`WNxModelingSettings::GetDocumentDataID`), in
/// the open transaction. Nothing happens without a component, or when its database has no settings.
void RevDocumentDataID(const ZObRef<WNxComponent>& component);

}  // namespace QHxDocUtil
