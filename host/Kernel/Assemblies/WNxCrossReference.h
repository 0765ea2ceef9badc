#pragma once

#include <string>
#include <vector>

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Graph/WNxObject.h"

/// Where the geometry of a reference feature comes from: which document, and which occurrences in it.
class WNxCrossReference {
 public:
  /// What kind of geometry a source gives.
  enum ESourceKind : uint32_t {
    kProjectedEdge = 1,
    kProjectedFace = 2,
    kProjectedLoop = 3,
    kProjectedSketchGeometry = 4,
    kProjectedDrawingGeometry = 5,
    kFaceCopy = 9,
    kBodyCopy = 10,
  };

  struct SourceData {
    uint32_t kind = 0;
    /// Of the source, in the document that holds it.
    PJDxPassiveOccPath occPath;
    /// What the source is called while its document cannot be asked.
    std::u16string fallbackName;

    bool IsEqual(const SourceData& other) const { return *this == other; }
    friend bool operator==(const SourceData&, const SourceData&) = default;
    ZOB_FIELDS(kind, occPath, fallbackName);
  };

  /// What the browser needs to know of the sources, kept so that it can be shown while their document is closed.
  class Cache {
   public:
    Cache() = default;
    Cache(std::u16string documentName, std::vector<SourceData> sources)
        : m_documentName(std::move(documentName)), m_sources(std::move(sources)) {}

    /// The name of the open document that holds the sources, as the document manager finds it.
    const std::u16string& DocumentName() const { return m_documentName; }
    /// In the order the feature took them.
    const std::vector<SourceData>& Sources() const { return m_sources; }

    bool IsEmpty() const { return m_documentName.empty() && m_sources.empty(); }
    void Clear() { *this = {}; }
    bool IsEqual(const Cache& other) const { return *this == other; }

    friend bool operator==(const Cache&, const Cache&) = default;
    ZOB_FIELDS(m_documentName, m_sources);

   private:
    std::u16string m_documentName;
    std::vector<SourceData> m_sources;
  };
};

/// Records on a reference feature where its geometry comes from.
class WNxCrossReferenceAttr : public WNxAttribute {
  ZOB_CLASS(WNxCrossReferenceAttr, WNxAttribute);

 public:
  WNxCrossReferenceAttr(ZObRef<WNxObject> owner, WNxCrossReference::Cache cache)
      : WNxAttribute(std::move(owner)), m_cache(std::move(cache)) {}

  /// The object's first; null when it has none.
  static ZObRef<WNxCrossReferenceAttr> GetAttribute(const ZObRef<WNxObject>& object);

  const WNxCrossReference::Cache& GetCache() const { return m_cache; }
  void SetCache(WNxCrossReference::Cache cache) { m_cache = std::move(cache); }

 private:
  WNxCrossReferenceAttr() = default;

  ZObField<WNxCrossReference::Cache> m_cache;
  ZOB_FIELDS(m_cache);
};
