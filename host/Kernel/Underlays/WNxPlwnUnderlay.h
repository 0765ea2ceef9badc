#pragma once

#include "host/Kernel/Geometry/WNxTransform.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Underlays/WNxPlwnDrawing.h"

class OgmCurve3d;
class WNxPlane;
class WNxPlwnUnderlayCrop;

/// A drawing file, with what was last read from it. Several underlays may show one.
class WNxPlwnUnderlaySourceId : public WNxState {
  ZOB_CLASS(WNxPlwnUnderlaySourceId, WNxState);

 public:
  static constexpr uint32_t kNoFile = 0xFFFFFFFF;

  /// `fileId` is the number of the document's container item for the file.
  WNxPlwnUnderlaySourceId(ZObRef<WNxFragment> fragment, std::u16string file, WNxPlwnDrawing drawing,
                          uint32_t fileId = kNoFile);

  const WNxPlwnDrawing& GetDrawing() const { return m_drawing; }
  const std::u16string& GetPlwnFile() const { return m_file; }
  uint32_t GetNonZObFileID() const { return m_fileId; }
  void SetNonZObFileID(uint32_t id) { m_fileId = id; }
  /// Where the file was when the last link to it was broken.
  const std::u16string& GetCachedPlwnFile() const { return m_cachedFile; }
  void SetCachedPlwnFile(std::u16string file) { m_cachedFile = std::move(file); }

 private:
  WNxPlwnUnderlaySourceId() = default;
  void OnDelete() override;

  ZObField<WNxPlwnDrawing> m_drawing;
  ZObField<std::u16string> m_file;
  ZObField<uint32_t> m_fileId{kNoFile};
  ZObField<std::u16string> m_cachedFile;
  ZOB_FIELDS(m_drawing, m_file, m_fileId, m_cachedFile);
};

/// An underlay: a 2-D drawing that is shown at a place in a part or an assembly. It tells its observers of each
/// compute.
class WNxPlwnUnderlayGenerator : public WNxState {
  ZOB_CLASS(WNxPlwnUnderlayGenerator, WNxState);

 public:
  /// The object flag of an underlay that follows its file.
  static constexpr uint32_t kLinkedFlag = 0x2;

  /// `unitFactor` is the length of the drawing's unit.
  WNxPlwnUnderlayGenerator(ZObRef<WNxFragment> fragment, ZObRef<WNxPlwnUnderlaySourceId> source,
                           ZObRef<WNxTransform> transform, double unitFactor = 1);

  ZObRef<WNxPlwnUnderlaySourceId> GetSourceId() const;
  ZObRef<WNxTransform> GetTransform() const;
  double GetUnitConversionFactor() const { return m_unitFactor; }
  /// From the coordinates of the drawing to those of the component.
  OgmMatrix3d DrawingToOwner() const;

  /// Null unless the underlay is cropped.
  ZObRef<WNxPlwnUnderlayCrop> GetCrop() const;
  bool IsCropped() const { return GetCrop().IsLoaded(); }

  bool IsBreakLink() const { return m_linkBroken; }
  void SetBreakLink(bool broken) { m_linkBroken = broken; }
  uint32_t GetLinkFileItemID() const { return m_linkItem; }
  void SetLinkFileItemID(uint32_t id) { m_linkItem = id; }

  HBxResult Compute(WNxComputeContext& context) override;

 private:
  WNxPlwnUnderlayGenerator() = default;
  void OnDelete() override;

  ZObField<double> m_unitFactor{1.0};
  ZObField<bool> m_linkBroken;
  ZObField<uint32_t> m_linkItem{WNxPlwnUnderlaySourceId::kNoFile};
  ZOB_FIELDS(m_unitFactor, m_linkBroken, m_linkItem);
};

/// Lays an underlay on a plane.
class WNxPlwnUnderlayPlacement : public WNxDirectedConstraint {
  ZOB_CLASS(WNxPlwnUnderlayPlacement, WNxDirectedConstraint);

 public:
  /// `offset` moves and turns the underlay in the coordinates of the plane.
  WNxPlwnUnderlayPlacement(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> plane, ZObRef<WNxTransform> transform,
                           const OgmMatrix3d& offset = {});

  HBxResult Compute(WNxComputeContext& context) override;

 private:
  WNxPlwnUnderlayPlacement() = default;

  ZObField<OgmMatrix3d> m_offset;
  ZOB_FIELDS(m_offset);
};

/// Limits an underlay to a rectangle, which moves with it.
class WNxPlwnUnderlayCrop : public WNxDirectedConstraint {
  ZOB_CLASS(WNxPlwnUnderlayCrop, WNxDirectedConstraint);

 public:
  using Corners = std::array<OgmPoint3d, 2>;

  /// The corners are opposite ones, in the coordinates of the underlay's transform.
  WNxPlwnUnderlayCrop(ZObRef<WNxFragment> fragment, ZObRef<WNxPlwnUnderlayGenerator> generator, const Corners& corners);

  ZObRef<WNxTransform> GetTransform() const { return Input<WNxTransform>(0); }
  /// In the coordinates of the component.
  Corners GetCorpRegionCorner() const;

 private:
  WNxPlwnUnderlayCrop() = default;

  ZObField<Corners> m_corners;
  ZOB_FIELDS(m_corners);
};

namespace WNxPlwnUnderlayUtil {

ZObRefVect<WNxPlwnUnderlayGenerator> GetPlwnUnderlayGenerators(const ZObRef<WNxPlwnUnderlaySourceId>& source);
/// Whether no underlay is linked to the file any more.
bool IsPlwnUnderlaySourceIdBroken(const ZObRef<WNxPlwnUnderlaySourceId>& source);
bool IsDegenerateCurve(const OgmCurve3d& curve);
/// The direction that an entity of an underlay gives, in the coordinates of the underlay's owner: along a line, the
/// normal of an arc or an ellipse, else the normal of the plane the underlay lies on, which `useBasePlaneNormal` asks
/// for whatever the entity. False, with nothing changed, without a generator.
bool GetPlwnEntityDirection(const ZObRef<WNxPlwnUnderlayGenerator>& generator, const OgmEntity3d& entity,
                            bool useBasePlaneNormal, OgmVector3d& direction);

}  // namespace WNxPlwnUnderlayUtil
