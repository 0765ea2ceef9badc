#pragma once

#include "host/Database/ZObRef.h"

class WNxScalar;
class ZPxSceneDoc;

/// Publishes the exported parameters of a document as its custom properties, under their own names.
namespace KQxDTParamUtil {

/// Publishes now; nothing for a parameter that is not exported.
void SyncExportedParam(const ZObRef<WNxScalar>& parameter);
void SyncDesignParamsToProperties(ZPxSceneDoc* doc);

/// From here on, what a transaction changes in the document's exported parameters is published as it commits.
void CreateDocObservers(ZPxSceneDoc* doc);
void RemoveDocObservers(ZPxSceneDoc* doc);

/// For a parameter that has just been marked as exported.
void CreateParamObserverAndSync(const ZObRef<WNxScalar>& parameter);
/// For one that has just lost the mark: its property is deleted.
void RemoveParamAndItsObserver(const ZObRef<WNxScalar>& parameter);

}  // namespace KQxDTParamUtil
