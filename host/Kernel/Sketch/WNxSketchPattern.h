#pragma once

#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Kernel/Sketch/WNxProfile.h"

class WNx2dSketchPattern;

/// One direction of a pattern, as an operand of the constraints that tie the copies together.
class WNxPattern2 : public WNxGeometry2 {
  ZOB_CLASS(WNxPattern2, WNxGeometry2);

 public:
  /// `reference` is the line that the copies follow, or the point that they turn about.
  WNxPattern2(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry2> reference);

  const ZObRef<WNxGeometry2>& GetRefGeom() const { return m_reference; }
  /// Null for a direction of a pattern that the user cannot edit as a whole.
  ZObRef<WNx2dSketchPattern> GetSketchPattern() const;

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kPattern2; }
  void TransformBy(const OgmMatrix2d&) override { MarkMoved(); }

 private:
  WNxPattern2() = default;

  ZObField<ZObRef<WNxGeometry2>> m_reference;
  ZOB_FIELDS(m_reference);
};

/// Makes one geometry the next copy of another. Its operands are the two, the direction and that one's reference.
class WNxPatternDim2 : public WNxConstraint2 {
  ZOB_CLASS(WNxPatternDim2, WNxConstraint2);

 public:
  WNxPatternDim2(ZObRef<WNxFragment> fragment, Operand original, Operand copy, ZObRef<WNxPattern2> direction)
      : WNxConstraint2(fragment, {original, copy, direction, direction->GetRefGeom()}) {}

  ZObRef<WNxPattern2> GetPatternObject() const { return Input<WNxPattern2>(2); }
  ZObRef<WNx2dSketchPattern> GetPattern() const;
  Type GetConstraintEnum() const override { return Type::kPattern; }

 private:
  WNxPatternDim2() = default;
};

/// A pattern as the user edits it. Its inputs are its directions, each followed by its count and its dimension.
class WNx2dSketchPattern : public WNxConstraint {
  ZOB_CLASS(WNx2dSketchPattern, WNxConstraint);

 public:
  struct Direction {
    ZObRef<WNxPattern2> object;
    ZObRef<WNxScalar> count;
    ZObRef<WNxDimension2> dimension;
  };

  ZObRef<WNxPlanarSketch> GetSketch() const;
  /// The originals and their copies.
  ZObRefVect<WNxGeometry2> GetGeometries() const;
  /// Copies outside it are suppressed. Null when there is none.
  const ZObRef<WNxProfile>& GetBoundaryProfile() const { return m_boundary; }
  void SetBoundaryProfile(ZObRef<WNxProfile> boundary) { m_boundary = boundary; }

 protected:
  WNx2dSketchPattern() = default;
  WNx2dSketchPattern(ZObRef<WNxFragment> fragment, std::initializer_list<Direction> directions);

  Direction GetDirection(size_t index) const;

 private:
  ZObField<ZObRef<WNxProfile>> m_boundary;
  ZOB_FIELDS(m_boundary);
};

class WNx2dRectPattern : public WNx2dSketchPattern {
  ZOB_CLASS(WNx2dRectPattern, WNx2dSketchPattern);

 public:
  static constexpr uint32_t kObjectType = 0x05030D00;

  WNx2dRectPattern(ZObRef<WNxFragment> fragment, const Direction& first, const Direction& second)
      : WNx2dSketchPattern(fragment, {first, second}) {}

  ZObRef<WNxPattern2> GetPattern1() const { return GetDirection(0).object; }
  ZObRef<WNxPattern2> GetPattern2() const { return GetDirection(1).object; }
  ZObRef<WNxScalar> GetCount1() const { return GetDirection(0).count; }
  ZObRef<WNxScalar> GetCount2() const { return GetDirection(1).count; }
  ZObRef<WNxDimension2> GetDim1() const { return GetDirection(0).dimension; }
  ZObRef<WNxDimension2> GetDim2() const { return GetDirection(1).dimension; }
  uint32_t GetObjectType() const override { return kObjectType; }

 private:
  WNx2dRectPattern() = default;
};

class WNx2dCircularPattern : public WNx2dSketchPattern {
  ZOB_CLASS(WNx2dCircularPattern, WNx2dSketchPattern);

 public:
  static constexpr uint32_t kObjectType = 0x05031200;

  WNx2dCircularPattern(ZObRef<WNxFragment> fragment, const Direction& about) : WNx2dSketchPattern(fragment, {about}) {}

  ZObRef<WNxPattern2> GetPatternObject() const { return GetDirection(0).object; }
  ZObRef<WNxScalar> GetCount() const { return GetDirection(0).count; }
  ZObRef<WNxDimension2> GetDim() const { return GetDirection(0).dimension; }
  uint32_t GetObjectType() const override { return kObjectType; }

 private:
  WNx2dCircularPattern() = default;
};
