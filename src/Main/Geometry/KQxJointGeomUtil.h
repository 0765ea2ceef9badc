#pragma once

#include <string>

#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Utility/CObject.h"

class GJxScenePath;
class GJxSelection;
class KQxJointSelectionInterface;
class NZxPathedObject;
class VYxPartNode;
class WNxComponent;
class WNxCurve2;
class WNxPlwnUnderlayGenerator;
class ZPxSceneDoc;
using WNxPlwnGeomPath = std::vector<std::u16string>;

/// Between the picks of a joint and its origin: the geometry of a new joint origin, and the picks of one that exists
/// rebuilt as joint selections. What cannot be done gives false or null, without a message; outputs that a step did
/// not reach keep what they held.
class KQxJointGeomUtil {
 public:
  using Selection = SmartPtr<GJxSelection>;
  using Composer = ZObRef<WNxJointOriginComposer>;

  // What a joint origin was made on: KQxJointGeomUtilComposer.cpp. Without a composer they answer false.

  /// The entity of an underlay that the origin lies on.
  static bool GetJointGeometryFromComposer(Composer composer, ZObRef<WNxPlwnUnderlayGenerator>& generator,
                                           WNxPlwnGeomPath& path);
  /// The face, edge or sketch curve that gives the origin its z axis; a sphere's own face for an origin at its centre.
  /// A mesh gives its geometry in `meshGeometry`, and false.
  static bool GetJointGeometryFromComposer(Composer composer, OQxENTITY& entity, ZObRef<WNxCurve2>& sketchCurve,
                                           ZObRef<WNxGeometry3>& meshGeometry);
  /// The z axis of a joint selection, in the selection's own space if `local`, else in that of the top document and of
  /// unit length.
  static bool GetSelectionDirectionData(Selection selection, OgmVector3d& direction, bool local);

  // A new joint origin: KQxJointGeomUtilMake.cpp.

  /// In the component's fragment, from the pick of the origin, that of its x axis (may be null) and, for offset and
  /// mid-plane origins, the two reference picks. `path` leads from the component to the occurrence of the picks.
  static ZObRef<WNxGeometry3> MakeGeometry(const ZObRef<WNxComponent>& component,
                                           WNxJointOriginComposer::EOriginType type, Selection first, Selection second,
                                           Selection third, Selection fourth, const ZObRef<WNxReal>& xOffset,
                                           const ZObRef<WNxReal>& yOffset, const WNxOccurrencePath& path);

  /// The definition flags of a joint origin: what kind of pick it came from, and how its x axis was found.
  enum EDefinitionFlag : uint32_t {
    kOnFace = 0x00100000,
    kOnEdge = 0x00200000,
    kOnSketch = 0x00400000,
    kDefaultXAxis = 0x00800000,
    kSphereAtPickPoint = 0x01000000,
    kSketchXAxis = 0x02000000,
    kOnUnderlay = 0x08000000,
    kAssemblyUnderlayXAxis = 0x10000000,
  };

  // The picks of a joint origin that exists: KQxJointGeomUtilRebuild.cpp. `path` leads from the top of the scene to
  // the component.

  /// The four picks, the kind of origin and, for an offset origin, the display texts of its offsets. The first shows
  /// the origin as the joint has it.
  static bool MakeOriginSelections(const ZObRef<VYxPartNode>& partNode, const ZObRef<WNxComponent>& component,
                                   const GJxScenePath& path, const Composer& composer,
                                   WNxJointOriginComposer::EOriginType& type, Selection& first, Selection& second,
                                   Selection& third, Selection& fourth, std::u16string& xOffset,
                                   std::u16string& yOffset);
  /// Gives the joint the geometry that an offset along x, or else y, is measured to. A null pick clears it.
  static void SetOffsetRefGeomToOriginSelection(Selection reference, bool isX, KQxJointSelectionInterface* joint,
                                                bool compute);
  /// The stored target of the pick that stands for one operand of the joint origin.
  static bool MakeJointSelection(const ZObRef<WNxGeometry3>& geometry, WNxAssyTypes::ZJxJointOriginOperandType operand,
                                 ZPxSceneDoc* active, ZPxSceneDoc* owner, NZxPathedObject& target);

  /// Gives the joint pick `first` what its origin type needs of the others: the x axis, the faces of a mid plane or
  /// the offsets and what they are measured to.
  static void ConfigureOriginSelection(const Composer& composer, Selection first, Selection second, Selection third,
                                       Selection fourth);

 private:
  static bool GetRebuildGeometry(const Composer& composer, bool forOrigin, ZObRef<WNxGeometry3>& geometry);
  static bool MakeOriginGeometrySelection(const Composer& composer, const ZObRef<WNxComponent>& component,
                                          const ZObRef<VYxPartNode>& partNode, const GJxScenePath& path, bool forOrigin,
                                          Selection& selection);
  static bool MakeReferenceGeometrySelection(const Composer& composer, const ZObRef<WNxGeometry3>& reference,
                                             const ZObRef<WNxComponent>& component, const ZObRef<VYxPartNode>& partNode,
                                             const GJxScenePath& path, Selection& selection);
  static bool RebuildOriginSelectionSet(const Composer& composer, const ZObRef<WNxComponent>& component,
                                        const ZObRef<VYxPartNode>& partNode, const GJxScenePath& path, Selection& first,
                                        Selection& second, Selection& third, Selection& fourth);
};
