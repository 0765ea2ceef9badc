#pragma once

#include "host/Database/ZObInterface.h"

class ZPxSceneDoc;

inline constexpr HBxGUID HBxGuidForOZxDocument = HBxGUID::FromName("OZxDocument");

/// Tells, of a database, what document it belongs to.
class OZxDocument : public OZxInterfaceFor<HBxGuidForOZxDocument> {
 public:
  /// Bits, so that several kinds can be named at once.
  enum EType : uint32_t { kUnknown = 0, kPart = 1, kAssembly = 2, kDrawing = 4, kPresentation = 8 };

  virtual EType GetDocumentType() const = 0;
  virtual ZPxSceneDoc* GetSceneDoc() const = 0;
};
