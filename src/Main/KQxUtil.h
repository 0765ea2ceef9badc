#pragma once

#include <optional>
#include <string>

#include "host/Database/ZObDirtyKind.h"
#include "host/Foundation/OZxDocument.h"
#include "host/Utility/HBxMessageId.h"
#include "host/Utility/HBxString.h"

class GJxSceneNode;
class GJxSelection;
class OQxBODY;
class OZxPlwnBridgeUtil;
class WNxAssyConstraint;
class WNxBody;
class WNxComponent;
class WNxComputeContext;
class WNxObject;
class WNxOccurrencePath;
class WNxPart;
class ZPxRenderingStyle;
class ZPxSceneDoc;
class ZPxSelection;
class ZPxStyle;
struct HWxColor;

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
};
