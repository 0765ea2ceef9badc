#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "src/Scene/Selections/KQxGeometrySelection.h"

class VYxPartNode;
class WNxComponent;
class WNxPart;
class ZPxSceneDoc;

/// The base of every selection inside a part or an assembly, whether it was picked in the scene or in the browser.
class VYxPartSelectionBase : public KQxGeometrySelection {
  ZPX_SELECTION(KQxGeometrySelection, 382, kPartSelectionBaseName);

 public:
  /// The document that holds what is selected; null when it is not known.
  virtual ZPxSceneDoc* GetDocument() const { return m_document; }
  /// The model of that document.
  ZObRef<WNxComponent> GetComponent() const;
  /// The same when it is a part.
  ZObRef<WNxPart> GetPart() const;

  /// Neither rolled out nor after the stop node.
  bool Editable() const { return !m_rolledOut && !m_afterStopNode; }
  bool RolledOut() const { return m_rolledOut; }
  void RolledOut(bool rolledOut) { m_rolledOut = rolledOut; }
  bool AfterStopNode() const { return m_afterStopNode; }
  void AfterStopNode(bool after) { m_afterStopNode = after; }
  bool FeatureInvisible() const { return m_featureInvisible; }
  void FeatureInvisible(bool invisible) { m_featureInvisible = invisible; }

  /// The net transform of the innermost occurrence that the selection lies in.
  OgmMatrix3d GetOccNetXForm() const;

  /// Gives `browserPath` the place of `object`, whose node is the last of `scenePath`. On failure it is left as it is.
  static void BrowserPathFromScenePath(const GJxScenePath& scenePath, QLxAbsPath& browserPath,
                                       const ZObRefBase& object);

 protected:
  VYxPartSelectionBase(ZPxSceneDoc* document, const GJxScenePath& path, const OgmPoint3d& pickPoint = {})
      : KQxGeometrySelection(path, pickPoint), m_document(document) {}
  VYxPartSelectionBase(ZPxSceneDoc* document, const QLxAbsPath& browserPath)
      : KQxGeometrySelection({}, {}), m_document(document), m_browserPath(browserPath) {}

  void SetDocument(ZPxSceneDoc* document) const { m_document = document; }
  /// As it was given or has been made; `GetEitherPath` makes it.
  const QLxAbsPath& BrowserPath() const { return m_browserPath; }

  /// `GetHierPath` for a class that has both paths: the one that is missing is made from the other, and kept.
  const HBxHierPath* GetEitherPath(const std::type_info& type, const ZObRefBase& object) const;
  /// `IsComponentOf` for what lies in a part: whether `other` selects that whole part.
  bool IsInPart(const ZPxSelection& other) const;
  /// `OnTarget` for an object of the model. Without a type it is stored under its own.
  NZxPathedObject MakeObjectTarget(const ZObRef<WNxObject>& object, std::optional<NZx::ObjectTypeEnum> type = {}) const;

 private:
  const GJxScenePath* CompleteScenePath() const;

  mutable ZPxSceneDoc* m_document;
  mutable QLxAbsPath m_browserPath;
  bool m_rolledOut = false;
  bool m_afterStopNode = false;
  bool m_featureInvisible = false;
};
