#pragma once

#include "host/Database/ZObMap.h"
#include "host/Kernel/Geometry/WNxGeometry.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Graph/WNxFragment.h"

using WNxGeometries = ZObRefVect<WNxGeometry>;
using WNxConstraints = ZObRefVect<WNxConstraint>;

class WNxGeometrySolver {
 public:
  /// How far its constraints determine a piece of geometry, or how a constraint fares among the others.
  enum class SolutionStatus : int32_t {
    kUnderConstrained = 0,
    kFullyConstrained = 1,
    kOverConstrained = 2,
    kInconsistent = 3,
    kUnknown = 4,
    kFixed = 5,
  };
};

/// What planar and 3-D sketches share: geometry and constraints, each in the order in which it was added.
///
/// In the graph a curve depends on the points it uses, a constraint on its operands, and the sketch on all of them. So
/// whatever is built from a sketch depends on the sketch, and follows each edit in it. The sketch does not `Need` its
/// members: they come, go and turn sick without it. They are cloned and deleted with it.
class WNxSketch : public WNxState {
  ZOB_CLASS(WNxSketch, WNxState);

 public:
  using SolutionStatus = WNxGeometrySolver::SolutionStatus;

  /// Sent by the sketch when what it shows has changed, or when editing starts or ends.
  static constexpr uint32_t kChangedEvent = 0;

  static constexpr uint32_t kDimensionsHiddenFlag = 0x800000;
  /// Shows the dimensions for a while, although they are hidden.
  static constexpr uint32_t kDimensionsForcedFlag = 0x1000000;
  /// The sketch belongs to something else, such as a derived part, and does not go with its features.
  static constexpr uint32_t kDependentSketchFlag = 0x8000000;

  /// The sketch that holds a constraint or a piece of geometry; null when there is none.
  static ZObRef<WNxSketch> Of(ZObRef<WNxNode> member);

  /// Makes a `T` from the sketch's fragment and `args`, and adds it.
  template <class T, class... Args>
  ZObRef<T> Add(Args&&... args) {
    const ZObRef<T> member = GetFragment()->New<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<WNxGeometry, T>) {
      AddGeometry(member).Ignore();
    } else {
      AddConstraint(member).Ignore();
    }
    return member;
  }
  /// These do nothing for a member, and refuse what is itself built from the sketch.
  HBxResult AddGeometry(ZObRef<WNxGeometry> geometry);
  HBxResult AddConstraint(ZObRef<WNxConstraint> constraint);
  /// Deletes the constraint, and a parameter that only it used.
  void RemoveConstraint(ZObRef<WNxConstraint> constraint);

  template <class T = WNxGeometry>
  ZObRefVect<T> GetGeometries() const {
    return ZObOfKind<T>(m_geometries);
  }
  /// With the dimensions.
  template <class T = WNxConstraint>
  ZObRefVect<T> GetConstraints() const {
    return ZObOfKind<T>(m_constraints);
  }
  /// The constraints of this sketch that have the geometry as an operand, oldest first.
  template <class T = WNxConstraint>
  ZObRefVect<T> GetRelatedConstraints(ZObRef<WNxGeometry> geometry) const {
    return ZObOfKind<T>(ConstraintsOn(geometry));
  }
  static WNxGeometries GetRelatedGeometries(ZObRef<WNxConstraint> constraint);

  /// Cuts those of the geometries that are references from their sources, so that the user can move them.
  static void ConvertRefGeomToSketchGeom(const WNxGeometries& geometries);

  /// What the solver last found. Before that, geometry that is fixed or a reference is `kFixed`.
  SolutionStatus GetGeometryStatus(ZObRef<WNxGeometry> geometry) const;
  SolutionStatus GetConstraintStatus(ZObRef<WNxConstraint> constraint) const { return m_statuses.ValueOf(constraint); }
  void SetStatus(ZObRef<WNxNode> member, SolutionStatus status) { m_statuses.Set(member, status); }

  /// Whether the user is editing the sketch. It is not saved.
  bool IsActive() const { return m_active; }
  void SetActive(bool active);
  /// While updates are deferred, edits do not solve the sketch.
  bool IsDeferUpdate() const { return m_deferUpdate; }
  void EnableDeferUpdate(bool defer) { m_deferUpdate = defer; }
  /// An assembly may change the sketch to fit its constraints.
  bool IsAdaptive() const { return m_adaptive; }
  void SetAdaptive(bool adaptive) { m_adaptive = adaptive; }
  /// An inner sketch of something else, that the user never sees.
  bool IsConcealed() const { return m_concealed; }
  void SetConcealed(bool concealed) { m_concealed = concealed; }

  /// The features that are made from the sketch's profiles and paths.
  WNxNodes GetFeatures() const;
  /// Whether the browser shows the sketch under something that is made from it.
  bool IsConsumed() const;

  HBxResult Compute(WNxComputeContext& context) override;
  bool Needs(const WNxNode& dependency) const override;
  bool IsKeptWhenUnused() const override { return true; }

 protected:
  WNxSketch() = default;
  explicit WNxSketch(ZObRef<WNxFragment> fragment) : WNxState(fragment) {}

  /// Enters a member into one of the sketch's lists.
  template <class T>
  HBxResult Enlist(ZObVector<ZObOwnedRef<T>>& list, ZObRef<T> member) {
    // Only a member, or a fresh clone of one, has its edge already: all others are spared the search.
    if (!member || (FollowsOn(*member) && list.Contains(member))) return {};
    HBX_TRY(AddDependency(member));
    list.push_back(member);
    member->SetFlag(kDisplayStaleFlag);
    MarkEdited();
    return {};
  }

  /// Adds a text or a picture.
  HBxResult AddOrnament(ZObRef<WNxState> ornament) { return Enlist(m_ornaments, ornament); }
  template <class T>
  ZObRefVect<T> GetOrnaments() const {
    return ZObOfKind<T>(m_ornaments);
  }

  void OnUnlinked(const WNxNode& other) override;
  void OnDelete() override;

 private:
  bool FollowsOn(const WNxNode& node) const;
  WNxConstraints ConstraintsOn(ZObRef<WNxGeometry> geometry) const;

  ZObVector<ZObOwnedRef<WNxGeometry>> m_geometries;
  ZObVector<ZObOwnedRef<WNxConstraint>> m_constraints;
  ZObVector<ZObOwnedRef<WNxState>> m_ornaments;
  ZObMap<ZObRef<WNxNode>, SolutionStatus> m_statuses;
  ZObField<bool> m_deferUpdate;
  ZObField<bool> m_adaptive;
  ZObField<bool> m_concealed;
  ZOB_FIELDS(m_geometries, m_constraints, m_ornaments, m_statuses, m_deferUpdate, m_adaptive, m_concealed);

  ZObField<bool> m_active;
};
