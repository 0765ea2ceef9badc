#pragma once

#include <set>

#include "app/Documents/KestraleModelDoc.h"

/// The document of an assembly. Its file lists those of its components, relative to itself, so a folder can be moved
/// whole. Opening it opens them; one that cannot be opened leaves its instances unresolved, and stays listed.
///
/// Saving it saves the components that have changed, and puts those without a file into its own folder.
class ZJxAssmDoc : public KestraleModelDoc, private ZObObjectObserver {
 public:
  static constexpr const char16_t* kKind = u"Assembly";

  ZJxAssmDoc();

  OZxDocument::EType GetDocumentType() const override { return OZxDocument::kAssembly; }

 private:
  ZObRef<WNxComponent> MakeComponent(ZObSegment& segment) const override;
  HBxResult OnOpenDocument(const ZObFile::Header& header) override;
  /// Opens the files that the header lists. Gives the first component that is still being opened, or null.
  const ZPxSceneDoc* OpenComponents(const ZObFile::Header& header);
  HBxResult OnSaveDocument(const std::filesystem::path& path) override;
  void WriteHeader(const std::filesystem::path& path, ZObFile::Header& header) const override;
  bool OnEvent(const ZObEvent& event) override;

  std::vector<ZPxSceneDoc*> ComponentDocuments() const;
  bool HasUnresolvedInstances() const;

  /// The files of components that could not be opened, or have been closed.
  std::set<std::filesystem::path> m_absentFiles;
};
