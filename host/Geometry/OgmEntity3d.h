#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/Geometry/OgmMatrix3d.h"

/// What an entity is. The numbers are stored in documents.
enum class OgmKind {
  kEntity2d = 0,
  kEntity3d = 1,
  kPointEnt3d = 3,
  kPosition3d = 5,
  kCircArc2d = 10,
  kCircArc3d = 11,
  kCurve2d = 14,
  kCurve3d = 15,
  kEllipArc2d = 16,
  kEllipArc3d = 17,
  kLine2d = 18,
  kLine3d = 19,
  kLinearEnt2d = 20,
  kLinearEnt3d = 21,
  kLineSeg2d = 22,
  kLineSeg3d = 23,
  kPlanarEnt = 24,
  kPlane = 25,
  kSurface = 28,
  kSphere = 29,
  kCylinder = 30,
  kTorus = 31,
  kCone = 32,
  kNurbCurve2d = 36,
  kPolyline3d = 40,
  kNurbCurve3d = 42,
  kSplineEnt3d = 54,
  kEllipCone = 73,
  kRay3d = 100,
  kNurbSurface = 101,
};

/// Whether `kind` is `base` or a special case of it.
bool OgmIsKindOf(OgmKind kind, OgmKind base);

class OgmNumbers;

/// A point, curve or surface in space. The concrete classes are ordinary values; behind a base they travel as
/// `std::unique_ptr`, with `OgmCopy` and `OgmCast`.
class OgmEntity3d {
 public:
  virtual ~OgmEntity3d() = default;

  virtual OgmKind type() const = 0;
  bool isKindOf(OgmKind kind) const { return OgmIsKindOf(type(), kind); }
  /// This entity as a `T`; null when it is none.
  template <class T>
  const T* as() const {
    return dynamic_cast<const T*>(this);
  }

  virtual std::unique_ptr<OgmEntity3d> copy() const = 0;
  /// Circles, spheres, cones and tori keep their kind, so for them the matrix must keep shapes.
  virtual void transformBy(const OgmMatrix3d& matrix) = 0;

  /// Whether both are of one kind and defined alike, parameterization included.
  bool isEqualTo(const OgmEntity3d& other, const OgmTol& tol = {}) const;
  bool operator==(const OgmEntity3d& other) const { return isEqualTo(other, {0, 0}); }

  /// The numbers that define the entity, for storing it.
  std::vector<double> definition() const;
  /// The entity with that definition; null when the numbers define none of that kind.
  static std::unique_ptr<OgmEntity3d> fromDefinition(OgmKind kind, std::span<const double> numbers);

  friend void ZObExchange(ZObStream& stream, OgmEntity3d& entity);

 protected:
  OgmEntity3d() = default;
  OgmEntity3d(const OgmEntity3d&) = default;
  OgmEntity3d& operator=(const OgmEntity3d&) = default;

  /// Writes or reads each member.
  virtual void exchange(OgmNumbers& numbers) = 0;
};

std::ostream& operator<<(std::ostream& out, const OgmEntity3d& entity);

/// Gives a concrete entity its kind and its `copy`.
template <class Derived, class Base, OgmKind kKind>
class OgmConcrete : public Base {
 public:
  static constexpr OgmKind kType = kKind;

  OgmKind type() const final { return kKind; }
  std::unique_ptr<OgmEntity3d> copy() const final {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  using Base::Base;
};

/// Hands the entity on as a `T`; when it is none, destroys it and gives null.
template <class T, class From>
std::unique_ptr<T> OgmCast(std::unique_ptr<From> entity) {
  return std::unique_ptr<T>(dynamic_cast<T*>(entity.get()) ? dynamic_cast<T*>(entity.release()) : nullptr);
}

template <class T>
std::unique_ptr<T> OgmCopy(const T& entity) {
  return OgmCast<T>(entity.copy());
}

/// A transformed copy: a value for a concrete class, a `std::unique_ptr` for an abstract one.
template <std::derived_from<OgmEntity3d> T>
auto OgmTransformed(const T& entity, const OgmMatrix3d& matrix) {
  if constexpr (std::is_abstract_v<T>) {
    auto result = OgmCopy(entity);
    result->transformBy(matrix);
    return result;
  } else {
    T result = entity;
    result.transformBy(matrix);
    return result;
  }
}

/// How a field holds an entity whose kind may change: shared, and never changed in place. It may be null.
template <class T>
using OgmShared = std::shared_ptr<const T>;

/// `isWanted` says which entities may be read.
void OgmExchangeShared(ZObStream& stream, OgmShared<OgmEntity3d>& entity, bool (*isWanted)(const OgmEntity3d&));

template <std::derived_from<OgmEntity3d> T>
void ZObExchange(ZObStream& stream, OgmShared<T>& entity) {
  OgmShared<OgmEntity3d> any = entity;
  OgmExchangeShared(stream, any, [](const OgmEntity3d& read) { return read.as<T>() != nullptr; });
  entity = std::static_pointer_cast<const T>(std::move(any));
}

/// An entity that is one point.
class OgmPointEnt3d : public OgmEntity3d {
 public:
  virtual OgmPoint3d point3d() const = 0;
};

class OgmPosition3d final : public OgmConcrete<OgmPosition3d, OgmPointEnt3d, OgmKind::kPosition3d> {
 public:
  OgmPosition3d() = default;
  explicit OgmPosition3d(const OgmPoint3d& point) : m_point(point) {}

  OgmPoint3d point3d() const override { return m_point; }
  void transformBy(const OgmMatrix3d& matrix) override { m_point.transformBy(matrix); }

 private:
  void exchange(OgmNumbers& numbers) override;

  OgmPoint3d m_point;
};
