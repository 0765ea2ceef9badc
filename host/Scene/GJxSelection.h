#pragma once

#include "host/Foundation/Selection/ZPxSelection.h"
#include "host/Geometry/BBox.h"
#include "host/Scene/GJxScenePath.h"

class GJxGraphicsContext;
class GJxManipulator;
class ZPxSelectionSet;

/// A selection of something in the scene: it has a path there, and draws its own highlight.
class GJxSelection : public ZPxSelection {
  ZPX_SELECTION(ZPxSelection, 2);

 public:
  /// What picking sorts by when several things lie under the cursor.
  enum class EClass : uint32_t { kOther = 0, kPoint = 1, kCurve = 2, kSurface = 4, kVector = 5 };

  enum EPrivateFlag : uint32_t {
    /// The last highlight went through a list that had been prepared, and was not drawn directly.
    kDrawnFromList = 0x1,
    kNeedsRedraw = 0x2,
    /// The highlight is drawn in the thing's own colours.
    kKeepColors = 0x4,
    kTwoPasses = 0x8,
    kDrawnRetained = 0x10,
  };

  ~GJxSelection() override;

  /// The path to what was picked.
  virtual const GJxScenePath& GetPath() const { return m_path; }
  /// The path that was under the cursor, which differs for a pick in a light-weight scene.
  virtual const GJxScenePath& GetSelectedPath() const { return m_path; }
  /// From the coordinates of what was picked to those of the top document.
  virtual OgmMatrix3d NetXform() const { return GetSelectedPath().NetXform(); }
  /// Answers with the scene path while that is valid.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;

  /// By default, whether both are selections in the scene with equal paths and manipulators. A class that tells things
  /// on one path apart compares those first.
  bool IsEqual(const ZPxSelection& other) const override;
  /// By default, whether the path leads on from that of `other`.
  bool IsComponentOf(const ZPxSelection& other) const override;
  virtual GJxManipulator* GetManipulator() const { return nullptr; }
  virtual bool ExcludeManipulatorFromIsEqual() const { return false; }

  virtual void Draw(GJxGraphicsContext& context, bool highlight) = 0;
  /// In model space.
  virtual BBox BoundingBox() const = 0;
  virtual EClass Classify() const { return EClass::kOther; }
  /// Where a tag that names the selection is anchored.
  virtual OgmPoint3d PositionForSelectionTag() const { return ClosestPoint(); }
  /// Names the only kind of view that the selection is drawn in; null for all.
  virtual HBxGUID SpecialDisplayFilter() const { return {}; }
  virtual bool PreventsSelectOther() const { return false; }
  virtual bool TriggersSelectOther() const { return false; }

  /// Before the model changes, a selection lets go of what will not last; afterwards it finds that again.
  virtual void Reset() {}
  virtual void Rebuild() {}

  bool IsPrivateFlagOn(EPrivateFlag flag) const { return (m_flags & flag) != 0; }
  void SetPrivateFlag(EPrivateFlag flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }
  /// Asks to be drawn once more, fainter, where the model hides it.
  void RenderUsingTwoPasses(bool twoPasses) { SetPrivateFlag(kTwoPasses, twoPasses); }

  /// The selections of what this one depends on, which are drawn with it.
  ZPxSelectionSet& GetDependenciesSelSet();

 protected:
  explicit GJxSelection(GJxScenePath path = {}, const OgmPoint3d& pickPoint = {});

  /// For a selection that was made without its scene path, and works it out on demand.
  void SetPath(GJxScenePath path) const { m_path = std::move(path); }
  /// The target of an object of `database` that is seen at this selection's place in the scene.
  NZxPathedObject MakeTarget(const ZObDatabase* database, SmartPtr<NZxObject> object) const;
  virtual void DrawDependencySelections(GJxGraphicsContext& context);

 private:
  mutable GJxScenePath m_path;
  uint32_t m_flags = 0;
  std::unique_ptr<ZPxSelectionSet> m_dependencies;
};
