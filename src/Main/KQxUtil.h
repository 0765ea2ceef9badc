#pragma once

#include <map>
#include <optional>
#include <string>

#include "host/Database/ZObDirtyKind.h"
#include "host/Foundation/OZxDocument.h"
#include "host/Utility/HBxMessageId.h"
#include "host/Utility/HBxString.h"

class GJxDisplayList;
class GJxDisplayListItem;
class GJxDisplayListMesh;
class GJxGraphicsContext;
class GJxGroupNode;
class GJxPrimAttrCtx;
class GJxSceneNode;
class GJxSelection;
class OQxBODY;
class OZxPlwnBridgeUtil;
class WNxAssyConstraint;
class WNxBody;
class WNxComponent;
class WNxComputeContext;
class WNxConstraint2;
class WNxConstraint3;
class WNxControlPolygon2;
class WNxControlPolygon3;
class WNxCurve2;
class WNxCurve3;
class WNxGeometry2;
class WNxGeometry3;
class WNxGeometry;
class WNxNode;
class WNxObject;
class WNxOccurrencePath;
class WNxPart;
class WNxPlanarSketch;
class WNxPlane;
class WNxPoint2;
class WNxPoint3;
class WNxSketch3d;
class ZObCloneCommander;
class ZObSegment;
class ZPxRenderingStyle;
class ZPxSceneDoc;
class ZPxSelection;
class ZPxStyle;
struct KQxConstraintListing;
struct KQxSketchCopy;
struct OgmPoint2d;
struct OgmPoint3d;
template <class Constraint>
struct KQxConstraintEntry;
template <class Sketch, class Constraint, class Geometry>
class KQxGlyphModelProxy;
struct HWxColor;

/// For each node that was copied, its copy.
using WNxClonedSketchNodeMap = std::map<ZObRef<WNxNode>, ZObRef<WNxNode>>;

/// Small questions about documents and their objects. None raises an error: what does not apply gives false, null or
/// an empty value. The sources are named by subject.
class KQxUtil {
 public:
  // Documents: KQxUtilDocuments.cpp.

  /// The type of what is no document.
  static constexpr auto kNoDocType = static_cast<OZxDocument::EType>(0x8000);
  static OZxDocument::EType GetDocType(const ZPxSceneDoc* doc);

  /// The user's preference that an update which nobody asked for should not make a document want saving.
  static bool TreatImplicitUpdateAsSmudge();
  /// Marks a document as changed, by default as an implicit update does. The application hears of it first.
  static void DirtyDatabase(ZPxSceneDoc* doc, std::optional<ZObDirtyKind> kind = {});

  /// Loads the library that translates 2-D drawings if need be; null when the installation has none.
  static OZxPlwnBridgeUtil* GetOZxPlwnBridgeUtil();
  // TODO(KQxMassPropsRequest): `UpdateMassProps` runs it on a document, and then refreshes the views of another.

  /// Exports the visible bodies and sketches of each part into a file of STEP, named "0.sat" and so on, and lists the
  /// occurrences in a manifest beside them. Files that were written before a failure stay. See Export/.
  static bool CreateTandrelManifest(const ZPxSceneDoc* doc, std::u16string& manifestPath);

  // Assemblies: KQxUtilAssemblies.cpp.

  static bool IsInNonSeedConfiguration(const ZPxSceneDoc* doc);
  /// Whether a document would come to contain itself if `placed` were placed in `target`; also when either is missing.
  static bool HasCyclicDependency(const ZPxSceneDoc* target, const ZPxSceneDoc* placed);
  /// These two tell the solver, through the context, of the constraint that a command works on.
  static void SetConstraintSolvingAttrib(WNxComputeContext& context, const ZPxSceneDoc* doc,
                                         const ZObRef<WNxAssyConstraint>& constraint, bool isNew, bool isPreview);
  static void SetDrivingConstraintAttrib(WNxComputeContext* context, const ZObRef<WNxAssyConstraint>& constraint);
  // TODO(WNxPositionOverrideUtil::GetPositionOverrideInfo): `GetPositionOverrideState` gives the state of an instance
  // in the positional representation that overrides it.

  // The scene: KQxUtilScene.cpp.

  /// The shapes that the scene shows for a body, which are earlier ones while its part is rolled back.
  static std::vector<OQxBODY> GetBodies(const ZObRef<WNxComponent>& component, const ZObRef<WNxBody>& body);
  static OQxBODY GetBody(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body);
  static OQxBODY GetBody(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body, size_t index);
  /// The instances from `component` down to what was picked; none when the pick does not lie within the component.
  static std::optional<WNxOccurrencePath> GetOccurrence(const ZObRef<WNxComponent>& component,
                                                        const GJxSelection* selection);

  struct DisplayNode {
    ZObRef<GJxSceneNode> node;
    /// What that node stands for: the body of a face, the sketch of a curve, or a work feature itself.
    ZObRefBase object;
  };
  static DisplayNode GetDisplayNodeOfObject(const ZObRefBase& object);

  // Styles: KQxUtilStyles.cpp.

  /// The one colour that best stands for the style.
  static HWxColor GetColorFromRenderingStyle(const ZObRef<ZPxRenderingStyle>& style);
  /// By its own name, or by the name that the library has for it in any language.
  static ZObRef<ZPxStyle> GetStyleByAnyName(const ZPxSceneDoc* doc, std::string_view collection,
                                            std::u16string_view name);
  /// Has the scenes of the documents that have a rendering style of this name drawn anew.
  static void NotifyStyleChangeToAllDocuments(std::u16string_view styleName);

  // Names and texts: KQxUtilNames.cpp.

  /// What the browser calls an object; for a parameter, its name.
  static std::u16string GetBrowserName(const WNxObject* object);

  enum class AssemblyFeatureType : uint32_t {
    kExtrude = 3,
    kRevolve,
    kHole,
    kFilletWeld,
    kCosmeticWeld,
    kChamfer,
    kFillet,
    kSweep,
    kMoveFace,
    kRectangularPattern,
    kCircularPattern,
    kMirror,
    kGrooveWeld,
    kThread,
    kEndFill,
    kCut,
    kPreparation,
    kMachining,
    kSketchDrivenPattern,
  };
  /// "Hole 3". A type without a label gives only the blank and the number.
  static std::u16string GetAssemblyFeatureLocalLabel(AssemblyFeatureType type, uint32_t number);

  /// A number with the decimal separator of the process's locale, unless it has that already.
  static CString Localize(const CString& number);
  static bool IsMatchedSelectionType(const ZPxSelection* selection, HBxResTypeBase typeName);
  /// False when either name is one that the groups of the parameter dialog keep for themselves.
  static bool CheckParametersGroupReservedNames(std::u16string_view name, std::u16string_view otherName);

  // The constraints of planar sketches: Sketch/KQxUtilConstraints2.cpp.

  using ConstraintPairs2 = std::vector<KQxConstraintEntry<WNxConstraint2>>;
  /// In the sketch's order. The entry of a reference comes last.
  static ConstraintPairs2 GetDisplayConstraints(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxGeometry2> geometry,
                                                const KQxConstraintListing& listing);
  /// Where the glyph stands, for a constraint that is shown where its two curves meet.
  static std::optional<OgmPoint2d> IsIntersectedConstraint(ZObRef<WNxConstraint2> constraint);
  /// Whether the constraint is drawn as a dot on its point.
  static bool IsShowCoincident(ZObRef<WNxConstraint2> constraint);
  /// Whether it only ties a handle to its spline.
  static bool IsSplineHandleConstraint(ZObRef<WNxConstraint2> constraint);
  /// Leaves those whose glyphs are switched on.
  static void FilterOutInvisibleConstraint(ConstraintPairs2& pairs, ZObRef<WNxGeometry2> geometry);
  /// For each end of a curve, the reference curves that use it and then, if there are any, the end itself.
  static ZObRefVect<WNxGeometry> GetReferenceGeometries(ZObRef<WNxGeometry2> geometry);
  /// Whether a hidden polygon must be drawn, because glyphs hang on it.
  static bool ForceControlPolygonVisible(ZObRef<WNxControlPolygon2> polygon);

  // The same for 3-D sketches: Sketch/KQxUtilConstraints3.cpp.

  using ConstraintPairs3 = std::vector<KQxConstraintEntry<WNxConstraint3>>;
  static ConstraintPairs3 GetDisplayConstraints(ZObRef<WNxSketch3d> sketch, ZObRef<WNxGeometry3> geometry,
                                                const KQxConstraintListing& listing);
  /// Whether the constraint is of a kind, and in a state, to be listed for the geometry.
  static bool ShowCon(ZObRef<WNxConstraint3> constraint, ZObRef<WNxGeometry3> geometry,
                      const KQxConstraintListing& listing);
  static std::optional<OgmPoint3d> IsIntersectedConstraint(ZObRef<WNxConstraint3> constraint);
  /// The geometry that gets the constraint's dot; null when it has none.
  static ZObRef<WNxGeometry3> IsShowCoincident(ZObRef<WNxConstraint3> constraint);
  static bool IsCoincidentBetweenCurveAndDefiningPoint(ZObRef<WNxConstraint3> constraint);
  static bool IsCurveDefiningPoint(ZObRef<WNxPoint3> point, ZObRef<WNxCurve3> curve);
  static int GetNumberOfCurvesUsingPointForShape(ZObRef<WNxPoint3> point);
  static void FilterOutInvisibleConstraint(ConstraintPairs3& pairs, ZObRef<WNxGeometry3> geometry);
  static ZObRefVect<WNxGeometry> GetReferenceGeometries(ZObRef<WNxGeometry3> geometry);
  /// Whether the curve has points off the plane, and a symmetry about the plane holds each of them.
  static bool IsCurveMirroredAgainstPlane(ZObRef<WNxCurve3> curve, ZObRef<WNxPlane> plane);
  static bool IsDeletableConstraint3(ZObRef<WNxSketch3d> sketch, ZObRef<WNxConstraint3> constraint);
  static bool ForceControlPolygon3Visible(ZObRef<WNxControlPolygon3> polygon);

  // Editing constraints: Sketch/KQxUtilConstraintEditing.cpp.

  /// Whether a curve is also to count the point among those it uses.
  enum class PointUse { kLeave, kLink };
  /// Null when the two are coincident already.
  static ZObRef<WNxConstraint2> CreateCoincident2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxPoint2> point,
                                                  ZObRef<WNxGeometry2> geometry, PointUse use);
  /// These remove the first such constraint between the two; false when there is none.
  static bool RemoveCoincident2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxPoint2> point, ZObRef<WNxCurve2> curve);
  static bool RemoveConcentric2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxPoint2> point, ZObRef<WNxCurve2> curve);
  static bool RemoveDependent2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxPoint2> point, ZObRef<WNxCurve2> curve);
  static bool RemoveMidPoint2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxPoint2> point, ZObRef<WNxCurve2> curve);
  /// Moves the handles that a spline has at one point, or its control polygon, to another.
  static void ReplaceHandleAndControlPoint(ZObRef<WNxCurve2> curve, ZObRef<WNxPoint2> old, ZObRef<WNxPoint2> point);
  /// The lines and circular arcs that end at the point.
  static ZObRefVect<WNxCurve2> GetEndCurves(ZObRef<WNxPoint2> point);
  static bool IsDeletableConstraint2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxConstraint2> constraint);
  /// Makes the reals of a finished copy plain parameters, each with an equation of its own where its source has one.
  static HBxResult CreateEquationsAndClearFlagsForReals(const ZObCloneCommander& commander);

  // Highlighting constraints: Sketch/KQxUtilConstraintHighlights.cpp. The lists are new, and the caller's.

  /// What the constraint binds; without one, the geometry and the references that it is joined to.
  static ZObRef<GJxDisplayList> GetConstraintDispList(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxGeometry2> geometry,
                                                      ZObRef<WNxConstraint2> constraint, ZObSegment& segment);
  static ZObRef<GJxDisplayList> GetConstraintDispList(ZObRef<WNxGeometry3> geometry, ZObRef<WNxConstraint3> constraint,
                                                      ZObSegment& segment);
  /// The geometry and what it was projected from, in the coordinates of its sketch.
  static ZObRef<GJxDisplayList> GetRefConsDispList(ZObRef<WNxGeometry2> geometry, ZObSegment& segment);
  static ZObRef<GJxDisplayList> GetRefConstraintDispList(ZObRef<WNxGeometry3> geometry, ZObSegment& segment);
  /// The glyphs of the same constraint in the bars of its other operands.
  static ZObRefVect<GJxDisplayListMesh> GetAssociatedMesh(
      const KQxGlyphModelProxy<WNxPlanarSketch, WNxConstraint2, WNxGeometry2>* proxy);
  static ZObRefVect<GJxDisplayListMesh> GetAssociatedMesh(
      const KQxGlyphModelProxy<WNxSketch3d, WNxConstraint3, WNxGeometry3>* proxy);
  static OgmPoint2d CalculateConstraintBarPos(ZObRef<WNxGeometry2> geometry);
  /// Draws a glyph in its highlighted form, in front of everything. It draws no other mesh.
  static void HighlightConstraintBar(GJxGraphicsContext& graphics, const GJxDisplayListMesh& glyph);
  /// Between these two, the draw target has the transforms and attributes of the item and of the lists above it.
  static void PreDrawInContext(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes,
                               const GJxDisplayListItem& item);
  static void PostDrawInContext(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes,
                                const GJxDisplayListItem& item);
  /// Tints the geometry that constraints are inferred from; takes the tint off; puts it back.
  static void HighlightInferScopeGeoms(ZObRef<WNxPlanarSketch> sketch);
  static void UnHighlightInferScopeGeoms(ZObRef<WNxPlanarSketch> sketch);
  static void RestoreHighlightInferScopeGeoms(ZObRef<WNxPlanarSketch> sketch);

  // 3-D sketches: Sketch/KQxUtilSketch3d.cpp.

  /// An empty sketch, shown under `parent` or else under the node of the part.
  static ZObRef<WNxSketch3d> Create3DSketch(ZObRef<WNxPart> part, ZObRef<GJxGroupNode> parent = nullptr);
  /// Copies geometry with the constraints that hold within it, and adds to `copies` what became what.
  static HBxResult CopySketch(const KQxSketchCopy& copy, WNxClonedSketchNodeMap& copies);
};
