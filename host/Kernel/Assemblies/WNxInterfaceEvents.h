#pragma once

#include "host/Database/ZObEvent.h"
#include "host/Geometry/OgmPoint3d.h"
#include "host/Kernel/Graph/WNxInterfaceId.h"

class WNxAssyConstraint;
class WNxCompInterfaceDef;
class WNxInterfaceArbitrator;
class WNxNode;

/// The codes of the news that a component sends of its interfaces and of the matches made with them. Those from 30 on
/// share one slot of an event set.
namespace WNxInterfaceEventCode {
/// The interfaces that the component offers have been brought up to date with their geometry.
inline constexpr uint32_t kGeometryChanged = 0x0F;
/// A `WNxCompInterfaceEvent`.
inline constexpr uint32_t kInterfaceChanged = 0x11;
/// `WNxAssyConstraintEvent`s: a constraint has become the result of a match, has stopped being one, or has the
/// result of another match in place of its earlier one.
inline constexpr uint32_t kAtomicResultAdded = 0x21;
inline constexpr uint32_t kAtomicResultRemoved = 0x22;
inline constexpr uint32_t kAtomicResultReplaced = 0x23;
/// `WNxCompositeConstraintEvent`s.
inline constexpr uint32_t kCompositeResultAdded = 0x29;
inline constexpr uint32_t kCompositeResultRemoved = 0x2A;
/// A `WNxjoinletEvent`: the marks that matches left on glyphs may name interfaces that are gone.
inline constexpr uint32_t kInvalidConsumedJoinlets = 0x38;
/// The definition of an interface that a match uses has changed.
inline constexpr uint32_t kConsumedJoinletDefChanged = 0x39;
/// A constraint that carries out a match has been computed.
inline constexpr uint32_t kConstraintComputed = 0x46;
}  // namespace WNxInterfaceEventCode

/// News of one interface of a component, sent from the component.
class WNxCompInterfaceEvent : public ZObEvent {
 public:
  enum EType : int32_t {
    kAdded = 0,
    kRemoved = 1,
    /// Its glyph stands at another point.
    kMoved = 2,
    kHidden = 3,
    kShown = 4,
    /// It has left one composite interface, or the component itself, for another: a `WNxCompInterfaceMovedEvent`.
    kRegrouped = 5,
    kSuppressed = 8,
    kUnsuppressed = 9,
  };

  /// `source` is the composite interface that holds it, empty for none; `point` is where its glyph stands.
  WNxCompInterfaceEvent(ZObSubject component, const ZObRef<WNxCompInterfaceDef>& definition, EType type,
                        const WNxInterfaceId& source, const OgmPoint3d& point);
  ~WNxCompInterfaceEvent() override;

  /// Sends the event, as "after", from the definition's component.
  static void Post(const ZObRef<WNxCompInterfaceDef>& definition, EType type, const WNxInterfaceId& source = {});

  const ZObRef<WNxCompInterfaceDef>& GetInterface() const { return m_definition; }
  const WNxInterfaceId& GetInterfaceId() const { return m_id; }
  const WNxInterfaceId& GetSourceInterfaceId() const { return m_source; }
  EType GetEventType() const { return m_type; }
  /// The kind of constraint, 0 to 7, or 8 for a composite interface.
  int32_t GetConnectionType() const { return m_connectionType; }
  const OgmPoint3d& GetPoint() const { return m_point; }

 private:
  ZObRef<WNxCompInterfaceDef> m_definition;
  WNxInterfaceId m_id;
  WNxInterfaceId m_source;
  EType m_type;
  int32_t m_connectionType;
  OgmPoint3d m_point;
};

/// An interface has moved from the composite interface `source` to `destination`; an empty one is the component.
class WNxCompInterfaceMovedEvent : public WNxCompInterfaceEvent {
 public:
  WNxCompInterfaceMovedEvent(ZObSubject component, const ZObRef<WNxCompInterfaceDef>& definition,
                             const WNxInterfaceId& source, const WNxInterfaceId& destination);
  ~WNxCompInterfaceMovedEvent() override;

  const WNxInterfaceId& GetDestinationInterfaceId() const { return m_destination; }

 private:
  WNxInterfaceId m_destination;
};

/// News of an assembly constraint and the match whose result it is, sent from the assembly.
class WNxAssyConstraintEvent : public ZObEvent {
 public:
  /// `old` is the match that `arbitrator` replaced, for `kAtomicResultReplaced` only.
  WNxAssyConstraintEvent(ZObSubject assembly, uint32_t code, const ZObRef<WNxAssyConstraint>& constraint,
                         const ZObRef<WNxInterfaceArbitrator>& arbitrator,
                         const ZObRef<WNxInterfaceArbitrator>& old = {});
  ~WNxAssyConstraintEvent() override;

  const ZObRef<WNxAssyConstraint>& GetConstraint() const { return m_constraint; }
  /// Null when there is none.
  const ZObRef<WNxInterfaceArbitrator>& GetArbitrator() const { return m_arbitrator; }
  const ZObRef<WNxInterfaceArbitrator>& GetOldArbitrator() const { return m_old; }

 private:
  ZObRef<WNxAssyConstraint> m_constraint;
  ZObRef<WNxInterfaceArbitrator> m_arbitrator;
  ZObRef<WNxInterfaceArbitrator> m_old;
};

/// News of a constraint that joins several interfaces at once, and of the match whose result it is.
class WNxCompositeConstraintEvent : public ZObEvent {
 public:
  WNxCompositeConstraintEvent(ZObSubject assembly, uint32_t code, const ZObRef<WNxNode>& constraint,
                              const ZObRef<WNxInterfaceArbitrator>& arbitrator);
  ~WNxCompositeConstraintEvent() override;

  const ZObRef<WNxNode>& GetConstraint() const { return m_constraint; }
  const ZObRef<WNxInterfaceArbitrator>& GetArbitrator() const { return m_arbitrator; }
  /// Whether the constraint is a composite one that carries out a match of its assembly.
  bool IsInterfaceResult() const;

 private:
  ZObRef<WNxNode> m_constraint;
  ZObRef<WNxInterfaceArbitrator> m_arbitrator;
};

/// News of the matches of an assembly as a whole.
class WNxjoinletEvent : public ZObEvent {
 public:
  using ZObEvent::ZObEvent;
  ~WNxjoinletEvent() override;
};
