/*
 * Keeps a document's class identifier in a root object of its primary database, where Set writes
 * it and both forms of Of find it.
 */
#include "host/Framework/Documents/ZPxDocSubType.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Representations/PJDxRep.h"

ZOB_DEFINE(ZPxDocSubType);

ZObRef<ZPxDocSubType> ZPxDocSubType::Of(const ZPxSceneDoc& document) {
  return document.GetZObDb()->Root<ZPxDocSubType>();
}

ZObRef<ZPxDocSubType> ZPxDocSubType::Of(const PJDxRep& rep) {
  const PJDxDocument* const document = rep.Document();
  // A representation other than the primary one may live in a database without this root, so the
  // search goes through the document first.
  const ZObRef<PJDxRep> primary = document ? document->PrimaryRep() : nullptr;
  const ZObDatabase* const database = primary ? primary->Database() : rep.Database();
  return database ? database->Root<ZPxDocSubType>() : nullptr;
}

void ZPxDocSubType::Set(ZPxSceneDoc& document, const HBxGUID& clsid) {
  ZObDatabase& database = *document.GetZObDb();
  const auto current = database.Root<ZPxDocSubType>();
  if (clsid.IsNull()) {
    // The root lets go before the object is deleted, so no lookup can reach it afterwards.
    database.SetRoot<ZPxDocSubType>(nullptr);
    ZOb::Delete(current);
  } else if (current) {
    current->m_clsid = clsid;
  } else {
    database.SetRoot(ZObNew<ZPxDocSubType>(database.MainSegment(), clsid));
  }
}
