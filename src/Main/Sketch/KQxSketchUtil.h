#pragma once

#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

class GJxDisplayListMesh;
class KVxSketchSelection;
class WNxPicture;
class WNxPlane;
class ZObCloneCommander;
class ZPxSceneDoc;
class ZPxSelection;

/// Puts sketches into the scene, and answers questions about them. Nothing here raises an error: what is missing ends
/// a step quietly. The sources are named by subject.
class KQxSketchUtil {
 public:
  // Graphics: KQxSketchGraphics.cpp. A node is made under the parent unless the sketch has it already.

  using Parent = ZObRef<GJxGroupNode>;
  using Sketch = ZObRef<WNxPlanarSketch>;
  /// The nodes that a planar sketch may have beside its own.
  struct Extras {
    bool plane;
    bool indicator;
  };

  /// Also gives nodes to the definitions of the sketch's blocks, hidden but for their instances.
  static ZObRef<KVxSketchNode> AddSketchGraphics(Parent parent, Sketch sketch, Extras extras = {});
  static void AddSketchPlaneGraphics(Parent parent, Sketch sketch);
  static void AddSketchCSIndicatorGraphics(Parent parent, Sketch sketch);
  static void AddSketch3dGraphics(Parent parent, ZObRef<WNxSketch3d> sketch);
  /// Does nothing while the block's definition has no node.
  static void AddRigidSetInstanceGraphics(ZObRef<KVxSketchNode> parent, ZObRef<WNxRigidSetInstance2> instance);

  /// The extras go; the sketch's own node stays, hidden. With `removeViewModifier` the design views forget what they
  /// kept of the sketch's visibility.
  static void RemoveSketchGraphics(Sketch sketch, bool removeViewModifier = false);
  static void RemoveSketchPlaneGraphics(Sketch sketch);
  static void RemoveSketchCSIndicatorGraphics(Sketch sketch);
  static void RemoveSketch3dGraphics(ZObRef<WNxSketch3d> sketch);

  static void MakeSketchLegallyVisible(Sketch sketch);
  static void MakeSketchLegallyInvisible(Sketch sketch, Extras extras);

  /// These show the sketch in the one occurrence of the parent that `path` ends at.
  static void MakeSketchOccurenceVisible(Parent parent, const GJxScenePath& path, Sketch sketch, Extras extras);
  static void MakeSketchPlaneOccurenceVisible(Parent parent, const GJxScenePath& path, Sketch sketch);
  static void MakeSketch3dOccurenceVisible(Parent parent, const GJxScenePath& path, ZObRef<WNxSketch3d> sketch);
  static void UpdateSketchOccurenceInvisible(Sketch sketch, KQxSceneNodeUtil::RootRefresh refresh);
  static void MakeSketchOccurenceInvisible(Sketch sketch);
  static void MakeSketch3dOccurenceInvisible(ZObRef<WNxSketch3d> sketch);

  /// The document's container item of this number has been edited: the pictures of it in the sketches of the unit
  /// take its new shape, when it has one.
  static void MarkPictureAsEdited(const ZPxSceneDoc* doc, uint32_t item, ZObRef<WNxDesignUnit> unit);
  static void MarkThisPictureAsEdited(const ZPxSceneDoc* doc, uint32_t item, ZObRef<WNxPicture> picture);

  // Queries: KQxSketchQueries.cpp.

  static bool ShouldPointBeVisible(ZObRef<WNxPoint2> point);
  /// Whether the geometry came from a derived part, and keeps the look that it has there.
  static bool IsDerivedGeom(ZObRef<WNxGeometry> geometry);
  /// False for what is no selection of sketch geometry.
  static bool IsDerivedGeomSelection(const ZPxSelection* selection);
  /// What the sketch of a selection lies on; nothing without a selection or a sketch.
  static std::optional<OgmPlane> GetBasePlaneFromSketchSelection(const KVxSketchSelection* selection);
  static std::optional<WNxSketchUtil::Support> GetBaseFacePlaneFromSketchSelection(const KVxSketchSelection* selection);
  /// Whether one of the geometry's constraints is drawn as a dot.
  static bool IsToShowDot(ZObRef<WNxGeometry2> geometry);
  enum class Dots { kShown, kAll };
  /// The points of the curve that have a dot.
  static ZObRefVect<WNxPoint2> IsToShowCoincident(ZObRef<WNxGeometry2> curve, Dots dots = Dots::kShown);
  static bool IsValidBlockName(std::u16string_view name);

  /// The plane of the origin on which the user wants new sketches; null in a document without a component.
  static ZObRef<WNxPlane> GetDefaultOriginPlane(const ZPxSceneDoc* doc);
  static HWxColor GetDocSketchPreviewColor(const ZPxSceneDoc* doc);
  enum class Fragment { kOwn, kParent };
  /// That of the document's component, else `otherwise`; or its parent, if asked for and there is one.
  static ZObRef<WNxFragment> GetParameterFragmet(const ZPxSceneDoc* doc, ZObRef<WNxFragment> otherwise, Fragment which);

  /// To the part that is being edited in the document and, if one of its sketches is, on to that.
  static GJxScenePath GetEditTargetSketchPath(const ZPxSceneDoc* doc);
  enum class From { kSketch, kFirstInstance };
  /// The nodes down to that of the last instance.
  static GJxScenePath GetScenePathFromSketchInstaceOccPath(const WNxSketchOccPath& path, From from);
  static bool SketchIsNotActive(ZObRef<WNxSketch> sketch);

  /// Moves the help points of the copies of these constraints as their geometry was moved, and the text and the line of
  /// copied linear dimensions.
  static void UpdateCopiedConstrainsAndLineDim(const ZObCloneCommander& commander, const WNxConstraints& sources,
                                               const OgmMatrix2d& matrix);

  // Dependents: KQxSketchDependents.cpp.

  struct DependentSets {
    /// The sketches and features that the selection consumes, and that may go with it.
    WNxNodeSet consumed;
    /// Features and sketches that are built on the selection, and the work features nested in those.
    WNxNodeSet dependents;
    WNxNodeSet workGeometry;
    bool dependentsFound = false;
    /// Some of the work geometry is more than the end of a curve.
    bool looseWorkGeometry = false;
    /// The selection holds a sketch that belongs to something else and that features use. Then no dependents count
    /// as found.
    bool dependentSketchSelected = false;
  };
  /// What deleting the selection would touch. Inside a 3-D sketch that is being edited, nothing counts as consumed.
  static DependentSets GetDependentSets(const WNxNodeSet& selection, ZObRef<WNxSketch3d> editedSketch = nullptr);
};

/// Switches drawing on for every dimension item of the list itself; a null list does nothing.
void SetDrawDimensionForAllItems(const ZObRef<GJxDisplayList>& list);
/// The meshes, at any depth, that are glyphs of constraints.
ZObRefVect<GJxDisplayListMesh> CollectTexturePrimItems(ZObRef<GJxDisplayListItem> item);

/// The base through which another library offers its sketch functions. The newest object is the one in use.
class KQxSketchFunc {
 public:
  KQxSketchFunc(const KQxSketchFunc&) = delete;
  virtual ~KQxSketchFunc();

  /// Null while there is none.
  static KQxSketchFunc* SketchFuncObject() { return c_instance; }

 protected:
  KQxSketchFunc() { c_instance = this; }

 private:
  static KQxSketchFunc* c_instance;
};
