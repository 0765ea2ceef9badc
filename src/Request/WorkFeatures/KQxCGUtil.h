#pragma once

#include <map>
#include <optional>

#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Kernel/Graph/WNxNode.h"

class CRuntimeClass;
class GJxGroupNode;
class GJxSceneNode;
class KQxWorkaxisSelection;
class KQxWorkplaneSelection;
class KQxWorkpointSelection;
class OQxEDGE;
class WNxBaseSolidCollector;
class WNxComponent;
class WNxFeature;
class WNxGeometry3;
class WNxLine3;
class WNxPart;
class WNxPlane;
class WNxSketch3d;
class ZPxSceneDoc;
class ZPxSelectionSet;

/// What the work-feature commands share: the registry of their builders and tools, the boxes that size planes and
/// axes, and services of the scene and the browser.
class KQxCGUtil {
 public:
  using Classes = std::vector<const CRuntimeClass*>;

  /// By how much of its size a work feature reaches beyond what it is sized to.
  static constexpr double kMargin = 0.1;

  static KQxCGUtil* Get();

  void AddCGRequestBuilderClass(const CRuntimeClass* command, const CRuntimeClass* builder);
  /// In the order of their adding.
  Classes GetCGRequestBuilderClasses(const CRuntimeClass* command) const;
  /// Only the low 16 bits of an identifier count.
  void AddToolClass(uint32_t toolId, const CRuntimeClass* tool) { m_tools[static_cast<uint16_t>(toolId)] = tool; }
  /// Null for an unknown tool.
  const CRuntimeClass* GetToolClass(uint32_t toolId) const;

  // Boxes. An empty one counts as the origin where its corners are needed.

  /// For a part without volume, it takes in the origin planes.
  static BBox GetPartBoundingBox(const ZObRef<WNxPart>& part);
  /// The same for a part; the plain bounds of any other component.
  static BBox GetComponentBoundingBox(const ZObRef<WNxComponent>& component);
  static void IncludeBBoxesOfPartWorkplanes(const ZPxSceneDoc* doc, BBox& box);
  /// Larger by `factor` of its size, about its centre.
  [[nodiscard]] static BBox RescaleBoundingBox(const BBox& box, double factor = kMargin);
  /// The shadow of a box on a plane, in the plane's coordinates, rescaled by `factor`.
  static BBox BBoxToWorkPlane(const BBox& box, const OgmPlane& plane, double factor = kMargin);
  /// From what the feature is constrained to in its assembly. The box is in the plane's coordinates, and its corners
  /// are equal when that gives no size.
  static BBox CalcAssemblyWorkPlaneBoundingBox(const ZObRef<WNxPlane>& plane);
  static std::optional<OgmLineSeg3d> CalcAssemblyWorkAxisBoundary(const ZObRef<WNxLine3>& axis);

  // The scene.

  /// Of a work feature or a coordinate system; null for anything else.
  static ZObRef<GJxSceneNode> GetSceneNode(const ZObRef<WNxNode>& node);
  /// A picture of the planes, lines and points that a work feature is defined by. The caller destroys it.
  static ZObRef<GJxGroupNode> MakeCGShowDefNode(const ZObRef<WNxGeometry3>& feature);
  /// These hide the work features from `node` on. The second gives the first that it hid, or null.
  static void MakeBaseSolidSceneNodesBelowNodeLegallyInvisible(const ZObRef<WNxBaseSolidCollector>& collector,
                                                               const ZObRef<WNxNode>& node);
  static ZObRef<WNxNode> MakeSketch3dSceneNodesBelowNodeLegallyInvisible(const ZObRef<WNxSketch3d>& sketch,
                                                                         const ZObRef<WNxNode>& node);

  // The one selection of a set, which keeps it. Null when that is of another kind, or is not the only one.

  static KQxWorkaxisSelection* GetSelectedWorkaxis(const ZPxSelectionSet& set);
  static KQxWorkplaneSelection* GetSelectedWorkplane(const ZPxSelectionSet& set);
  static KQxWorkpointSelection* GetSelectedWorkpoint(const ZPxSelectionSet& set);

  // The browser and the model.

  static WNxNodes GetBrowserNodesBelowNode(const ZObRef<WNxNode>& node);
  /// The geometry of the origin, and what is shared or nested already, stays where it is.
  static void MakeBrowserChildren(const ZObRef<WNxGeometry3>& feature, const WNxNodeSet& nodes);
  static ZObRef<WNxBaseSolidCollector> GetBaseCollector(const ZObRef<WNxFeature>& feature);
  /// Whether the edge runs against the loop of its first face.
  static bool IsFlipNeededByCoedge(const OQxEDGE& edge);

 private:
  KQxCGUtil() = default;

  std::map<uint16_t, const CRuntimeClass*> m_tools;
  std::map<const CRuntimeClass*, Classes> m_builders;
};
