#pragma once

#include <list>

#include "host/Browser/QLxAbsPath.h"
#include "host/Scene/GJxSelection.h"
#include "src/Scene/Selections/Assemblies/KQxAssemblyFeatureMessages.h"

class NZxPathedObject;
class WNxAssembly;
class WNxAssemblyFeature;
class WNxClientFeature;
class WNxClientObject;
class WNxDesignUnit;
class ZJxAssemblyFeatureOutline;

/// A feature made at the level of an assembly, picked in the scene or in the browser, and drawn by its outline. Each
/// kind of feature has a class of its own below this one; `ConstructAssemblyFeatureSelection` makes the right one.
class KQxAssemblyFeatureSelection : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 540, kAssemblyFeatureSelectionName);

 public:
  /// The feature is that of the outline.
  KQxAssemblyFeatureSelection(const ZObRef<ZJxAssemblyFeatureOutline>& outline, const GJxScenePath& path,
                              const OgmPoint3d& point);
  KQxAssemblyFeatureSelection(const ZObRef<WNxAssemblyFeature>& feature, const QLxAbsPath& browserPath);
  KQxAssemblyFeatureSelection(const ZObRef<WNxAssemblyFeature>& feature, const GJxScenePath& path);

  /// A selection of the class of the feature's kind; null for a kind that has none. From a browser path, mid-surfaces
  /// (kind 20) and face offsets (21) have none either.
  static SmartPtr<KQxAssemblyFeatureSelection> ConstructAssemblyFeatureSelection(
      const ZObRef<WNxAssemblyFeature>& feature, const QLxAbsPath& browserPath);
  static SmartPtr<KQxAssemblyFeatureSelection> ConstructAssemblyFeatureSelection(
      const ZObRef<WNxAssemblyFeature>& feature, const GJxScenePath& path);
  /// By the object type of the target; null for another type or an object that is no assembly feature.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<WNxAssemblyFeature>& Feature() const { return m_feature; }
  /// Null when the assembly's scene has no outline for the feature.
  const ZObRef<ZJxAssemblyFeatureOutline>& GetOutline() const { return m_outline; }
  /// That of the document that holds the feature.
  ZObRef<WNxDesignUnit> GetAssembly() const;
  bool RolledOut() const;
  bool AfterStopNode() const { return false; }
  /// Whether occurrences may be added to those that the feature cuts.
  virtual bool SupportsAddParticipant() const { return false; }

  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;

  bool CanDelete() const override { return CanDelete(true); }
  /// `checkElement`: an element of a client feature may not be deleted by itself.
  bool CanDelete(bool checkElement) const;
  bool CanRename() const override;
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around the outline, in the space of the top document; empty without one.
  BBox BoundingBox() const override;

 protected:
  /// As it was given, or as `GetHierPath` has worked it out.
  const QLxAbsPath& StoredBrowserPath() const { return m_browserPath; }

 private:
  /// The scene path up to the scene root of the feature's document.
  GJxScenePath PathToFeatureDocument() const;
  /// The selected path up to where the outline is drawn: in a light-weight scene the cached component node that shows
  /// the feature's document, else the scene root of that document.
  GJxScenePath PathToDraw() const;

  mutable QLxAbsPath m_browserPath;
  ZObRef<WNxAssemblyFeature> m_feature;
  ZObRef<ZJxAssemblyFeatureOutline> m_outline;
};

/// One kind of assembly feature: it has its own identifier and name, and its kind test also accepts that of all of
/// them.
template <uint32_t Id, bool AddsParticipants, const HBxMessageId& Name>
class KQxAssemblyFeatureKindSelection : public KQxAssemblyFeatureSelection {
  ZPX_SELECTION(KQxAssemblyFeatureSelection, Id, Name);

 public:
  using KQxAssemblyFeatureSelection::KQxAssemblyFeatureSelection;

  bool SupportsAddParticipant() const override { return AddsParticipants; }
};

using KQxAssemblyFeatureChamferSelection = KQxAssemblyFeatureKindSelection<526, false, kAssemblyChamferSelectionName>;
using KQxAssemblyFeatureCosmeticWeldSelection =
    KQxAssemblyFeatureKindSelection<527, false, kAssemblyCosmeticWeldSelectionName>;
using KQxAssemblyFeatureExtrusionSelection =
    KQxAssemblyFeatureKindSelection<528, true, kAssemblyExtrusionSelectionName>;
using KQxAssemblyFeatureFaceOffsetSelection = KQxAssemblyFeatureKindSelection<529, true, kAssemblyFeatureSelectionName>;
using KQxAssemblyFeatureFilletSelection = KQxAssemblyFeatureKindSelection<530, false, kAssemblyFilletSelectionName>;
using KQxAssemblyFeatureHoleSelection = KQxAssemblyFeatureKindSelection<531, true, kAssemblyHoleSelectionName>;
using KQxAssemblyFeatureMidSurfaceSelection = KQxAssemblyFeatureKindSelection<532, true, kAssemblyFeatureSelectionName>;
using KQxAssemblyFeaturePatternSelection =
    KQxAssemblyFeatureKindSelection<535, true, kAssemblyFeaturePatternSelectionName>;
using KQxAssemblyFeatureProxyCosmeticWeldSelection =
    KQxAssemblyFeatureKindSelection<536, false, kAssemblyProxyCosmeticWeldSelectionName>;
using KQxAssemblyFeatureProxyWeldBeadSelection =
    KQxAssemblyFeatureKindSelection<537, false, kAssemblyProxyWeldBeadSelectionName>;
using KQxAssemblyFeaturePushFaceSelection = KQxAssemblyFeatureKindSelection<538, false, kAssemblyPushFaceSelectionName>;
using KQxAssemblyFeatureRevolutionSelection =
    KQxAssemblyFeatureKindSelection<539, true, kAssemblyRevolutionSelectionName>;
using KQxAssemblyFeatureSweepSelection = KQxAssemblyFeatureKindSelection<543, true, kAssemblySweepSelectionName>;
using KQxAssemblyFeatureWeldBeadSelection = KQxAssemblyFeatureKindSelection<544, false, kAssemblyWeldBeadSelectionName>;
using KQxAssemblyFeatureThreadSelection = KQxAssemblyFeatureKindSelection<661, false, kAssemblyThreadSelectionName>;
using KQxAssemblyFeatureSketchSelection =
    KQxAssemblyFeatureKindSelection<542, false, kAssemblyFeatureSketchSelectionName>;

/// The browser folder of an assembly's feature pattern. It is known only by its place in the browser.
class KQxAssemblyFeaturePatternFolderSelection : public ZPxSelection {
  ZPX_SELECTION(ZPxSelection, 533, kAssemblyFeaturePatternFolderSelectionName);

 public:
  explicit KQxAssemblyFeaturePatternFolderSelection(QLxAbsPath browserPath) : m_browserPath(std::move(browserPath)) {}

  /// The browser path; nothing for any other kind of path.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  /// Another folder of a feature pattern at the same place.
  bool IsEqual(const ZPxSelection& other) const override;
  bool IsComponentOf(const ZPxSelection&) const override { return false; }

 private:
  QLxAbsPath m_browserPath;
};

class WNxAssemblyFeaturePattern;

/// One occurrence of an assembly's feature pattern: 0 for the features that it repeats. It is drawn by the outlines of
/// those features, moved to the occurrence.
class KQxAssemblyFeaturePatternOccurrenceSelection : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 534, kAssemblyFeaturePatternOccurrenceSelectionName);

 public:
  KQxAssemblyFeaturePatternOccurrenceSelection(const ZObRef<WNxAssemblyFeaturePattern>& pattern, uint32_t index,
                                               const QLxAbsPath& browserPath);
  KQxAssemblyFeaturePatternOccurrenceSelection(const ZObRef<WNxAssemblyFeaturePattern>& pattern, uint32_t index,
                                               const GJxScenePath& path);

  /// From the pattern's definition, whose client id is the occurrence's index + 1, by way of the occurrence's entry
  /// below that of the pattern; null when any of them is missing.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<WNxAssemblyFeaturePattern>& GetPattern() const { return m_pattern; }
  uint32_t GetOccurrenceIndex() const { return m_index; }
  /// Those of the repeated features that have a target, in order; null where the assembly's scene has none.
  const std::vector<ZObRef<ZJxAssemblyFeatureOutline>>& GetOutlines() const { return m_outlines; }
  /// That of the document that holds the pattern.
  ZObRef<WNxDesignUnit> GetAssembly() const;
  bool RolledOut() const;
  bool AfterStopNode() const { return false; }
  bool SupportsAddParticipant() const { return false; }

  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;

  /// The outlines at the occurrence.
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around the outlines at the features themselves, in the space of the top document.
  BBox BoundingBox() const override;

 private:
  void FindOutlines(const ZObRef<WNxAssembly>& assembly);
  /// The selected path up to the component node of the pattern's assembly, when it leads into a part.
  GJxScenePath PathToDraw() const;

  mutable QLxAbsPath m_browserPath;
  ZObRef<WNxAssemblyFeaturePattern> m_pattern;
  std::vector<ZObRef<ZJxAssemblyFeatureOutline>> m_outlines;
  uint32_t m_index = 0;
};

/// A feature that an add-in made in an assembly, shown by the selections of the elements that it highlights with it and
/// of its own graphics, which it collects once, when it is made.
class KQxAssemblyClientFeatureSelection : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 525, kAssemblyClientFeatureSelectionName);

 public:
  using Elements = std::list<SmartPtr<ZPxSelection>>;

  /// With the given elements, and the add-in's graphics.
  KQxAssemblyClientFeatureSelection(const ZObRef<WNxClientObject>& feature, const QLxAbsPath& browserPath,
                                    Elements elements, const OgmPoint3d& point);
  KQxAssemblyClientFeatureSelection(const ZObRef<WNxClientObject>& feature, const QLxAbsPath& browserPath,
                                    const OgmPoint3d& point);
  KQxAssemblyClientFeatureSelection(const ZObRef<WNxClientObject>& feature, const GJxScenePath& path,
                                    const OgmPoint3d& point);

  /// On the target's path up to the node of an assembly; the feature is null unless the target names a client
  /// object.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  /// The client feature that the picked element is highlighted with, at the picked point; null when there is none.
  static SmartPtr<HBxSelection> InterpretSelection(const SmartPtr<GJxSelection>& selection);
  /// Whether an entry on the selection's browser path shows a client feature, the first of which is `feature`.
  static bool IsClientFeatureElement(const ZPxSelection& selection, ZObRef<WNxClientFeature>* feature = nullptr);
  /// Whether the add-in says that the last entry of the selection's browser path belongs to a client feature,
  /// `feature`, and whether it is highlighted with it.
  static bool IsClientFeatureElementHighlight(const ZPxSelection& selection, ZObRef<WNxClientFeature>* feature,
                                              bool* highlight);

  const ZObRef<WNxClientObject>& Feature() const { return m_feature; }
  const Elements& GetElementSelections() const { return m_elements; }
  /// That of the document that holds the feature.
  ZObRef<WNxDesignUnit> GetAssembly() const;
  bool RolledOut() const;
  bool AfterStopNode() const { return false; }

  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;

  /// In the active document, when each of its elements may go.
  bool CanDelete() const override;
  bool CanRename() const override;
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

  /// Each of its elements draws itself.
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around its elements.
  BBox BoundingBox() const override;

 private:
  void PopulateSelections();
  /// Those of the graphics groups below the feature's node, when the add-in highlights them with it.
  void AddCustomGraphicsSelection();

  mutable QLxAbsPath m_browserPath;
  ZObRef<WNxClientObject> m_feature;
  Elements m_elements;
  uint64_t m_shared = 0;
};
