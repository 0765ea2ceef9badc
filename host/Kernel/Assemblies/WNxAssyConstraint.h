#pragma once

#include <vector>

#include "host/Kernel/Graph/WNxConstraint.h"

class WNxAssembly;
class WNxComponentInstance;
class WNxGeometry3;
class WNxReal;

namespace WNxAssyTypes {

enum class WNxAssyConstrType : int32_t {
  kUnknown = 0,
  kMate = 1,
  kFlush = 2,
  kAngle = 3,
  kTangent = 4,
  kInsert = 5,
  kRotationRotation = 6,
  kRotationTranslation = 7,
  kTranslationTranslation = 8,
  kSymmetry = 20,
};

/// What a stored geometry stands for: the entity itself, a point, an axis or a direction of it.
enum class WNxAssyGeomTypeHint : int32_t { kEntity = 0, kPoint = 1, kAxis = 2, kDirection = 3 };

/// The picks that a joint origin was made from, in the order they were made.
enum class ZJxJointOriginOperandType : int32_t { kOrigin = 0, kXAxis = 1, kRefGeom1 = 2, kRefGeom2 = 3 };

/// How a joint lets the second side move against the first: not at all, about the z axis of the first side's origin,
/// along it, both, in the origin's x-y plane and about z, or about the origin.
enum class WNxJointType : int32_t {
  kRigid = 0,
  kRotational = 1,
  kSlider = 2,
  kCylindrical = 3,
  kPlanar = 4,
  kBall = 5,
};

}  // namespace WNxAssyTypes

/// One side of an assembly constraint.
class WNxAssyConstraintOperand {
 public:
  explicit WNxAssyConstraintOperand(ZObRef<WNxGeometry3> geometry) : m_geometry(geometry) {}

  const ZObRef<WNxGeometry3>& GetGeom() const { return m_geometry; }
  /// The top-level instance that the geometry lies on; null for geometry of the assembly's own.
  ZObRef<WNxComponentInstance> GetInst() const;

 private:
  ZObRef<WNxGeometry3> m_geometry;
};

/// Relates two pieces of geometry of an assembly, usually picked on its occurrences.
///
/// A mate or a flush of two planes places an instance: it moves that of the first operand, or else that of the second,
/// by the least that puts the first plane at the offset along the second's normal. Other constraints are only kept.
///
/// One that was made with a work feature, which is its first operand, moves no instance. If it mates like with like it
/// moves the feature instead: the assembly's own, or the adaptive one of a part.
class WNxAssyConstraint : public WNxUndirectedConstraint {
  ZOB_CLASS(WNxAssyConstraint, WNxUndirectedConstraint);

 public:
  using Type = WNxAssyTypes::WNxAssyConstrType;
  using JointType = WNxAssyTypes::WNxJointType;

  /// Marks for the solver, one bit each.
  enum EConstrFlag : uint32_t {
    /// The joint is to be solved to its rotation position.
    kDriveRotationPosition = 0x8,
    /// The joint is to be solved to its linear position.
    kDriveLinearPosition = 0x40,
  };

  /// The shape of an operand, one bit each.
  enum EGeomType : uint32_t {
    kNoGeom = 0,
    kPointGeom = 0x1,
    kLineGeom = 0x2,
    kCircleGeom = 0x4,
    kPlaneGeom = 0x8,
    kCylinderGeom = 0x10000,
    kConeGeom = 0x20000,
    kSphereGeom = 0x40000,
    kTorusGeom = 0x80000,
    kSplineSurfaceGeom = 0x100000,
    /// A component interface, which brings its own geometry and so goes with anything.
    kInterfaceGeom = 0x200000,
    /// Not known yet; it goes with anything.
    kAnyGeom = 0xFFFFFFFF,
  };

  /// Whether a constraint of this type can relate operands of these shapes, in order. It takes two, and a third only
  /// for an angle (its reference direction) and a symmetry (its plane). A type that relates no geometry accepts none.
  static bool AreGeomTypesValid(Type type, const std::vector<EGeomType>& types);

  /// Enters the browser. Without an offset it is zero.
  WNxAssyConstraint(ZObRef<WNxFragment> fragment, Type type, ZObRef<WNxGeometry3> first, ZObRef<WNxGeometry3> second,
                    ZObRef<WNxReal> offset = nullptr);

  Type GetType() const { return m_type; }
  /// A third one is an input that is added afterwards: the direction that an angle is measured about.
  size_t NumOperands() const { return GetOperand(2).GetGeom() ? 3 : 2; }
  /// One that it lacks has no geometry.
  WNxAssyConstraintOperand GetOperand(size_t index) const;
  ZObRef<WNxReal> GetOffset() const;
  /// Whether a tangency is from the inside, or an angle counts the other way.
  bool IsReversed() const { return m_reversed; }
  void SetReversed(bool reversed) { m_reversed = reversed; }
  /// Made to hold a work feature of the assembly, and not by the user.
  bool IsInternallyCreated() const { return m_internallyCreated; }
  void SetInternallyCreated(bool internal) { m_internallyCreated = internal; }
  /// Whether it carries out a match of two component interfaces, which then owns it.
  bool IsInterfaceResult() const;
  /// Whether it is a joint: one that relates two joint origins, as its first two operands.
  bool IsJoint() const;
  /// What a joint lets move; rigid for one that was never given a kind.
  JointType GetJointType() const { return m_jointType; }
  void SetJointType(JointType type) { m_jointType = type; }
  /// Whether it is a joint that turns about an axis, and so can be given an angle to stand at.
  bool IsSupportRotationPosition() const;
  /// Whether it is a joint that slides, and so can be given a distance to stand at.
  bool IsSupportLinearPosition() const;
  /// Whether any of the bits of `flag` is set.
  bool GetConstraintFlag(uint32_t flag) const { return (m_flags & flag) != 0; }
  void SetConstrFlag(uint32_t flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }

  /// Solves it, then tells the assembly of each match whose result it is.
  HBxResult Compute(WNxComputeContext& context) override;

  /// The first revision had no joint kind and no constraint flags.
  void LoadMigrate(ZObStream& stream, uint32_t revision);

 protected:
  WNxAssyConstraint() = default;

  void OnDelete() override;

 private:
  void MoveWorkFeature();
  HBxResult Solve();

  ZObField<Type> m_type;
  ZObField<bool> m_reversed;
  ZObField<bool> m_internallyCreated;
  ZObField<JointType> m_jointType{JointType::kRigid};
  ZObField<uint32_t> m_flags{0};
  ZOB_FIELDS(m_type, m_reversed, m_internallyCreated, m_jointType, m_flags);
};
