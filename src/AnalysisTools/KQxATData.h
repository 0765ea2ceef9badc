#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/Kernel/Units/WNxUnit.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Scene/GJxScenePath.h"

class VYxPartNode;
class WNxComponent;
class WNxFeature;
class WNxFragment;
class WNxUnitManager;
class ZPxSceneDoc;

/// The values of one surface analysis as its dialog edits them, carried into the requests that make or change it: the
/// faces or whole part that it analyses, its name, and what it is bound to in its document. Each kind of analysis
/// derives its own, made with its document.
class KQxATData {
 public:
  /// The kinds of analysis, as the data numbers them.
  enum ATTYPE : int32_t { Zebra = 1, Draft = 2, Curvature = 3, Gaussian = 4, CrossSection = 5 };

  KQxATData() = default;
  KQxATData(const KQxATData&) = delete;
  KQxATData& operator=(const KQxATData&) = delete;
  virtual ~KQxATData() = default;

  virtual ATTYPE GetATType() const = 0;
  /// Decides, for a new analysis, between the whole part and faces, and collects the faces it starts with. It never
  /// fails.
  virtual bool DefaultSetting(ZPxSceneDoc* doc);
  /// Binds the data to the document: its component, units, part node and edit path. False at the first that it cannot
  /// find; what was bound before stays.
  virtual bool Initialize(ZPxSceneDoc* doc);

  /// All faces of each body, in the order of the bodies.
  void AddFaces(const std::vector<OQxBODY>& bodies);
  void AddFaces(const std::vector<OQxFACE>& faces);
  void AddFeature(const ZObRef<WNxFeature>& feature);
  /// For each body, the first surface feature of the document's part whose surface body it is.
  void AddFeatures(ZPxSceneDoc* doc, const std::vector<OQxBODY>& bodies);
  void ClearFaces() { m_faces.clear(); }
  void ClearFeatures() { m_features.clear(); }

  const std::vector<OQxFACE>& GetFaces() const { return m_faces; }
  ZObRefVect<WNxFeature> GetFeatures() const { return m_features; }
  /// Whether the whole part is analysed rather than the faces and features.
  bool IsPart() const { return m_part; }
  void SetPart(bool part) { m_part = part; }
  const std::u16string& GetName() const { return m_name; }
  void SetName(std::u16string name) { m_name = std::move(name); }
  /// Empty for a new analysis; for one that is edited, the name it has in the document until the edit is made.
  const std::u16string& GetPreviewName() const { return m_previewName; }
  void SetPreviewName(std::u16string name) { m_previewName = std::move(name); }

  /// The surface quality, 0 to 100, as the finest facet that shows the analysis: 0 gives 1 and 100 gives 0.01. Read
  /// back, it is truncated, so that it may come back one lower than it was set.
  void SetMaxFacetLength(int quality);
  int GetFacetLength() const;
  double GetMaxFacetLength() const { return m_maxFacetLength; }

  /// Null until `Initialize` binds them; the document is not owned.
  ZPxSceneDoc* GetDocument() const { return m_document; }
  const ZObRef<WNxComponent>& GetComponent() const { return m_component; }
  const ZObRef<WNxFragment>& GetFragment() const { return m_fragment; }
  const ZObRef<WNxUnitManager>& GetUnitManager() const { return m_unitManager; }
  /// In the surface repair environment, the surrogate of the part node of the component's scene.
  const ZObRef<VYxPartNode>& GetPartNode() const { return m_partNode; }
  /// Of the edit context of the document that is edited.
  const GJxScenePath& GetEditPath() const { return m_editPath; }
  /// The angle and length units of the document's unit system, and the unitless unit.
  const std::optional<WNxUnitComplex>& GetAngleUnit() const { return m_angleUnit; }
  const std::optional<WNxUnitComplex>& GetLengthUnit() const { return m_lengthUnit; }
  const std::optional<WNxUnitComplex>& GetUnitlessUnit() const { return m_unitlessUnit; }
  /// Whether the T-spline environment was in use when the data was bound.
  bool IsTSpline() const { return m_tSpline; }

 private:
  bool m_part = false;
  std::vector<OQxFACE> m_faces;
  ZObRefVect<WNxFeature> m_features;
  std::u16string m_name;
  std::u16string m_previewName;
  ZObRef<WNxComponent> m_component;
  ZObRef<VYxPartNode> m_partNode;
  GJxScenePath m_editPath;
  ZPxSceneDoc* m_document = nullptr;
  ZObRef<WNxFragment> m_fragment;
  ZObRef<WNxUnitManager> m_unitManager;
  std::optional<WNxUnitComplex> m_angleUnit;
  std::optional<WNxUnitComplex> m_lengthUnit;
  std::optional<WNxUnitComplex> m_unitlessUnit;
  double m_maxFacetLength = 0;
  bool m_tSpline = false;
};
