#pragma once

#include "host/Database/ZObEvent.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Utility/HBxGUID.h"

/// The definition of a block: a sketch that lies nowhere, and that other sketches place.
class WNxSketchRigidSetDef : public WNxPlanarSketch {
  ZOB_CLASS(WNxSketchRigidSetDef, WNxPlanarSketch);

 public:
  /// Makes its insert point.
  explicit WNxSketchRigidSetDef(ZObRef<WNxFragment> fragment, const OgmPoint2d& insertPoint = {});

  const ZObRef<WNxPoint2>& GetInsertPoint() const { return m_insertPoint; }
  ZObRefVect<WNxRigidSetInstance2> GetInstances() const;
  /// Copies of a definition in other documents keep it.
  const HBxGUID& GetGuid() const { return m_guid; }

 private:
  WNxSketchRigidSetDef() = default;

  ZObField<ZObRef<WNxPoint2>> m_insertPoint;
  ZObField<HBxGUID> m_guid;
  ZOB_FIELDS(m_insertPoint, m_guid);
};

/// A block placed in a sketch. It depends on its definition, so a sketch refuses a block that contains the sketch.
class WNxRigidSetInstance2 : public WNxGeometry2 {
  ZOB_CLASS(WNxRigidSetInstance2, WNxGeometry2);

 public:
  static constexpr uint32_t kObjectType = 0x0501D800;

  WNxRigidSetInstance2(ZObRef<WNxFragment> fragment, ZObRef<WNxSketchRigidSetDef> definition,
                       const OgmMatrix2d& transform = {});

  const ZObRef<WNxSketchRigidSetDef>& GetDefinition() const { return m_definition; }
  /// From the definition's coordinates to those of the sketch.
  const OgmMatrix2d& GetInstanceTransform() const { return m_transform; }
  /// The label of the definition and the number of the instance: "Block1:2".
  std::u16string GetDefaultName() const;
  bool IsDefaultName() const { return GetBrowserLabel().empty() || GetBrowserLabel() == GetDefaultName(); }
  bool IsUnderConstrained() const;

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kRigidSetInstance2; }
  uint32_t GetObjectType() const override { return kObjectType; }
  void TransformBy(const OgmMatrix2d& matrix) override;

 private:
  WNxRigidSetInstance2() = default;

  ZObField<ZObRef<WNxSketchRigidSetDef>> m_definition;
  ZObField<OgmMatrix2d> m_transform;
  ZObField<uint32_t> m_number;
  ZOB_FIELDS(m_definition, m_transform, m_number);
};

/// On a placed block: the places that occurrences of the blocks nested in it take in place of their own. An
/// occurrence is named by its path from the instance's sketch, the instance first.
class WNxSketchFlexibleInstancesAttribute : public WNxAttribute {
  ZOB_CLASS(WNxSketchFlexibleInstancesAttribute, WNxAttribute);

 public:
  explicit WNxSketchFlexibleInstancesAttribute(ZObRef<WNxObject> owner = nullptr) : WNxAttribute(owner) {}

  /// In the order in which they were first given a place.
  std::vector<WNxSketchOccPath> GetOverriddenPaths() const;
  std::optional<OgmMatrix2d> GetPosition(const WNxSketchOccPath& path) const;
  /// The instance's observers hear after a place is set, and before one is taken away.
  void SetPosition(const WNxSketchOccPath& path, const OgmMatrix2d& position);
  void RemovePosition(const WNxSketchOccPath& path);

 private:
  struct Override {
    WNxSketchOccPath path;
    OgmMatrix2d position;
    friend bool operator==(const Override&, const Override&) = default;
    ZOB_FIELDS(path, position);
  };
  std::optional<size_t> Find(const WNxSketchOccPath& path) const;

  ZObVector<Override> m_overrides;
  ZOB_FIELDS(m_overrides);
};

/// News of a placed block: it moved, or the place of one of its occurrences inside other blocks was set or unset.
class WNxRigidSetInstance2Event : public ZObEvent {
 public:
  enum Code : uint32_t { kMoved = 0, kPositionOverridden = 1, kOverrideRemoved = 2 };

  WNxRigidSetInstance2Event(ZObRef<WNxRigidSetInstance2> instance, Code code, WNxSketchOccPath occurrence = {},
                            const OgmMatrix2d& position = {})
      : ZObEvent(instance, code), m_occurrence(std::move(occurrence)), m_position(position) {}

  /// The occurrence whose place changed; empty for a move of the instance.
  const WNxSketchOccPath& GetOccurrencePath() const { return m_occurrence; }
  const OgmMatrix2d& GetPosition() const { return m_position; }

 private:
  WNxSketchOccPath m_occurrence;
  OgmMatrix2d m_position;
};

/// Stands, in a sketch, for a point or a curve inside one of its blocks, so that constraints can act on it.
class WNxRigidSetInstanceGeom2 : public WNxGeometry2 {
  ZOB_CLASS(WNxRigidSetInstanceGeom2, WNxGeometry2);

 public:
  WNxRigidSetInstanceGeom2(ZObRef<WNxFragment> fragment, const WNxSketchOccGeom& occurrence);

  const WNxSketchOccGeom& GetSketchOccGeom() const { return m_occurrence; }

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kRigidSetInstanceGeom2; }
  bool CanDelete() const override { return false; }
  /// It moves with its instance only.
  void TransformBy(const OgmMatrix2d&) override { MarkMoved(); }

 private:
  WNxRigidSetInstanceGeom2() = default;

  ZObField<WNxSketchOccGeom> m_occurrence;
  ZOB_FIELDS(m_occurrence);
};
