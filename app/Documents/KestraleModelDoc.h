#pragma once

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Representations/PJDxRep.h"

/// What part and assembly documents have in common: representations, each with a component, its origin and its browser.
// TODO(KQxSceneDoc): derive from the library's scene document.
class KestraleModelDoc : public ZPxSceneDoc, public PJDxDocument {
 public:
  ZObRefVect<PJDxRep> Reps() const override;
  const std::filesystem::path& PathLocation() const override { return GetPathName(); }

 protected:
  /// Adds a representation with an empty model.
  ZObRef<PJDxRep> AddRep(std::u16string name);
  virtual ZObRef<WNxComponent> MakeComponent(ZObSegment& segment) const = 0;

  HBxResult OnNewDocument() override;
  HBxResult OnDocumentReady() override;
};
