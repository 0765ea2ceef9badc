#pragma once

#include "host/Database/ZObMap.h"
#include "host/Kernel/Graph/WNxNode.h"
#include "host/Modeler/oqxAttributes.h"

class JQxCollector;
class ZObShapeEntityWrapper;

/// One body of a collector.
class JQxRef : public ZObIDed {
  ZOB_CLASS(JQxRef, ZObIDed);

 public:
  enum class EGeometryType : int32_t { kSolid, kSurface, kWire, kPoint };

  JQxRef(ZObRef<JQxCollector> collector, const OQxBODY& body);

  const ZObRef<JQxCollector>& GetCollector() const { return m_collector; }
  OQxBODY GetBody() const;
  EGeometryType GetGeometryType() const;
  /// Whether the body came with faults.
  bool IsSick() const { return m_sick; }

 private:
  friend JQxCollector;

  JQxRef() = default;

  ZObField<ZObRef<JQxCollector>> m_collector;
  ZObField<ZObOwnedRef<ZObShapeEntityWrapper>> m_body;
  ZObField<bool> m_sick;
  ZOB_FIELDS(m_collector, m_body, m_sick);
};

/// A group of bodies that were imported from another system, and are no part of the model's features. The first of a
/// component stands for all its imported geometry, and the others are groups within it.
class JQxCollector : public WNxState {
  ZOB_CLASS(JQxCollector, WNxState);

 public:
  enum EFlag : uint32_t {
    kSolidsShown = 0x1,
    kSurfacesShown = 0x2,
    kWiresShown = 0x4,
    /// With each of these four, `GetColor` gives the name of an appearance.
    kSolidsColored = 0x100,
    kSurfacesColored = 0x200,
    kWiresColored = 0x400,
    kGroupColored = 0x1000,
    /// The group is one of those that are being repaired.
    kUnderRepair = 0x4000,
  };
  /// The events of a collector, each told before and after. All but the last two are a `JQxCollectorChangeEvent`.
  enum EEvent : uint32_t {
    kAdded = 0,
    kRemoved = 1,
    kCleared = 2,
    /// The bodies stay in the collector, but are not to be shown until they are `kReturned`.
    kCheckedOut = 3,
    /// The bodies leave the collector, and what shows them stays.
    kReleased = 4,
    kTurnedSick = 5,
    kReturned = 13,
    kLookChanged = 7,
    kRenamed = 8,
  };

  /// `parent` is null for the first.
  JQxCollector(ZObRef<WNxFragment> fragment, std::u16string name, ZObRef<JQxCollector> parent = {});

  ZObRef<JQxCollector> GetParent() const;

  ZObRefVect<JQxRef> GetRefs() const { return {m_refs.begin(), m_refs.end()}; }
  bool IsCollectorEmpty() const { return m_refs.empty(); }
  std::vector<OQxBODY> GetAllSolidGeometries() const { return BodiesOf(JQxRef::EGeometryType::kSolid); }
  std::vector<OQxBODY> GetAllSurfGeometries() const { return BodiesOf(JQxRef::EGeometryType::kSurface); }
  std::vector<OQxBODY> GetAllWireGeometries() const { return BodiesOf(JQxRef::EGeometryType::kWire); }
  std::vector<OQxBODY> GetAllSickGeometries() const;
  /// Of every kind, in the order they were added.
  std::vector<OQxBODY> GetAllGeometries() const;

  ZObRef<JQxRef> AddBody(const OQxBODY& body);
  void RemoveBody(ZObRef<JQxRef> ref);
  void MarkSick(ZObRef<JQxRef> ref);

  bool IsCollectorFlagOn(EFlag flag) const { return m_collectorFlags & flag; }
  void SetCollectorFlag(EFlag flag, bool on);
  std::u16string GetColor(EFlag flag) const { return m_colors.ValueOf(flag); }
  /// Also sets the flag.
  void SetColor(EFlag flag, std::u16string appearance);

 private:
  JQxCollector() = default;

  std::vector<OQxBODY> BodiesOf(JQxRef::EGeometryType type) const;

  ZObVector<ZObOwnedRef<JQxRef>> m_refs;
  ZObField<uint32_t> m_collectorFlags{kSolidsShown | kSurfacesShown | kWiresShown};
  ZObMap<uint32_t, std::u16string> m_colors;
  ZOB_FIELDS(m_refs, m_collectorFlags, m_colors);
};

class JQxCollectorChangeEvent : public ZObEvent {
 public:
  JQxCollectorChangeEvent(ZObRef<JQxCollector> collector, JQxCollector::EEvent code, ZObRefVect<JQxRef> refs)
      : ZObEvent(collector, code), m_refs(std::move(refs)) {}

  const ZObRefVect<JQxRef>& GetRefs() const { return m_refs; }

 private:
  ZObRefVect<JQxRef> m_refs;
};

/// The colours that faces, edges and bodies had in the format they came from.
namespace QFxFFColorUtil {

/// In place of the name of an appearance: that of the body, of the bodies of its kind, or of the whole group.
inline constexpr std::u16string_view kAsBody = u"As Body";
inline constexpr std::u16string_view kAsSubGroup = u"As SubGroup";
inline constexpr std::u16string_view kAsGroup = u"As Group";

std::optional<std::u16string> GetFFColorData(const OQxENTITY& entity);
void SetFFColorData(const OQxENTITY& entity, std::u16string_view appearance);

}  // namespace QFxFFColorUtil
