#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Kernel/Underlays/WNxPlwnDrawing.h"

class WNxGeometry3;
class WNxNode;
class WNxPlwnUnderlayGenerator;
class WNxPlwnUnderlaySourceId;

inline constexpr HBxGUID HBxGuidForOZxPlwnUnderlay = HBxGUID::FromName("OZxPlwnUnderlay");

/// What the kernel and the scene need done for underlays. A missing argument makes an operation do nothing.
class OZxPlwnUnderlay : public OZxInterfaceFor<HBxGuidForOZxPlwnUnderlay> {
 public:
  using Generator = ZObRef<WNxPlwnUnderlayGenerator>;
  using Source = ZObRef<WNxPlwnUnderlaySourceId>;

  enum class EGeomType : int32_t {
    kNone,
    kPoint,
    kLine,
    kArc,
    kCircle,
    kEllipse,
    kSpline,
    kLightPolyline,
    kPolyline2d,
    kPolyline3d,
    kBlockReference,
    kCompound = 12,
  };
  /// Where geometry is wanted: in the component, or in the drawing, scaled to the model's units but not placed.
  enum class ESpace : bool { kPlaced, kDrawing };
  /// In place of the index of a geometry within its entity.
  static constexpr int32_t kWholeEntity = -1;

  virtual void CleanUpBeforeDeleteSourceId(const Source& source) = 0;
  virtual void CleanUpBeforeDeleteGenerator(const Generator& generator) = 0;

  virtual EGeomType GetPlwnGeomType(const ZObRef<WNxNode>& node, const WNxPlwnGeomPath& path) const = 0;
  /// Adds the geometry of an entity or, for a block reference, of all in it. An index above 0 takes only that geometry
  /// of an entity that has been cropped.
  virtual void GetPlwnGeom(const ZObRef<WNxNode>& node, const WNxPlwnGeomPath& path,
                           WNxPlwnHandleToOgmEntity3dMap& geometries, ESpace space, int32_t index) const = 0;

  virtual void SuppressLinkManagerMonitor(const Generator& generator, bool suppress) = 0;
  virtual void RemoveRefdFile(const Generator& generator) = 0;
  /// Where the file is now, as seen from the document's own.
  virtual std::optional<std::u16string> ResolveCachedPlwnFile(const Source& source,
                                                              std::u16string_view cachedPath) const = 0;
  /// Whether the link is broken now.
  virtual bool BreaklinkAssociation(const Generator& generator) = 0;
  virtual void RemoveCachedStreamInRefdFile(const Source& source) = 0;
  virtual void DirtyDatabase(const ZObRef<WNxNode>& node) = 0;

  virtual void UpdatePlwnUnderlayTransform(const Generator& generator) = 0;
  virtual bool IsSickCausedByMissingRefGeom(const Generator& generator) const = 0;

  /// Cuts what is shown to the crop; true when that changed anything.
  virtual bool ClipPlwnUnderlayDisplayItems(const Generator& generator) = 0;
  /// A line must lie inside whole; of a circle or an ellipse some will do.
  virtual bool IsGeometryInCropRegion(const ZObRef<WNxGeometry3>& geometry, const Generator& generator) const = 0;
  /// Whether the crop has cut the geometry or taken it away.
  virtual bool IsGeometryClipped(const Generator& generator, const WNxPlwnGeomPath& path, int32_t index) const = 0;
};
