#pragma once

#include "host/Database/ZObIDed.h"

class PJDxRep;
class ZPxSceneDoc;

/// What kind of part or assembly a document is, beyond its type: a class identifier that the file keeps with its
/// primary representation. A document without one is a plain part or assembly.
class ZPxDocSubType : public ZObIDed {
  ZOB_CLASS(ZPxDocSubType, ZObIDed);

 public:
  explicit ZPxDocSubType(const HBxGUID& clsid) : m_clsid(clsid) {}

  /// Null for a document that has none.
  static ZObRef<ZPxDocSubType> Of(const ZPxSceneDoc& document);
  /// That of the document that holds the representation, or of the representation's own database when no document
  /// holds it.
  static ZObRef<ZPxDocSubType> Of(const PJDxRep& rep);
  /// Makes the document of the kind that `clsid` names; the nil identifier makes it plain again. Undoable inside a
  /// transaction.
  static void Set(ZPxSceneDoc& document, const HBxGUID& clsid);

  const HBxGUID& GetCLSID() const { return m_clsid; }

 private:
  ZPxDocSubType() = default;

  ZObField<HBxGUID> m_clsid;
  ZOB_FIELDS(m_clsid);
};
