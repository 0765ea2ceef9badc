#pragma once

#include <memory>

#include "host/Kernel/Representations/PJDxRep.h"
#include "src/Main/Scenes/KQxSceneDoc.h"

class KQxComponentInterfaceObserver;

/// What part and assembly documents have in common: representations, each with a component, its origin and its browser.
class KestraleModelDoc : public KQxSceneDoc, public PJDxDocument {
 public:
  KestraleModelDoc();
  ~KestraleModelDoc() override;

  ZObRefVect<PJDxRep> Reps() const override;
  const std::filesystem::path& PathLocation() const override { return GetPathName(); }
  ZObRef<PJDxRep> AddModelState(std::u16string name) override;

  void HandleStaleLinks(const ZObRefVect<ZPxOleClientItem>& items) override;

 protected:
  /// Adds a representation with an empty model.
  ZObRef<PJDxRep> AddRep(std::u16string name);
  virtual ZObRef<WNxComponent> MakeComponent(ZObSegment& segment) const = 0;

  HBxResult OnNewDocument() override;
  HBxResult OnDocumentReady() override;
  /// Saves the extent of the primary component with the header, where it can be read without loading the file.
  void WriteHeader(const std::filesystem::path& path, ZObFile::Header& header) const override;

 private:
  /// Opens the files that parameters are derived from, and reads the linked spreadsheets that have changed.
  void FollowParameterSources();

  /// Keeps the glyphs of the component's interfaces in its scene.
  std::unique_ptr<KQxComponentInterfaceObserver> m_interfaceObserver;
};
