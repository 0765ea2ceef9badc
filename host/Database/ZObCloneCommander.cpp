#include "host/Database/ZObCloneCommander.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObStream.h"

/// Takes the fields of a source and then gives them to its copy, with references redirected on the way.
class ZObCloneCommander::Stream : public ZObStream {
 public:
  Stream(ZObCloneCommander& commander, ZObSegment& segment) : m_commander(commander), m_segment(segment) {
    m_passed = &m_values;
  }

  void TurnAround() {
    m_mode = Mode::kReading;
    m_input = m_output;
  }

 private:
  void ExchangeRef(ZObRefBase& ref, const ZObMetaType& type) override {
    ZObStream::ExchangeRef(ref, type);
    if (!IsReading()) return;
    ref = m_commander.CloneRef(ref);
    if (ref && !type.IsMetaBaseOf(ref.GetTarget()->GetMeta())) ref = nullptr;
  }

  void ExchangeCounted(SmartPtr<ZObCountedObj>& object, const ZObMetaType&) override {
    PassThrough(object);
    if (IsReading() && object) object = m_commander.CloneCounted(*object, m_segment);
  }

  ZObCloneCommander& m_commander;
  ZObSegment& m_segment;
  std::deque<std::any> m_values;
};

void ZObCloneCommander::Add(const ZObRefBase& source) {
  if (source) m_added.Insert(source);
}

size_t ZObCloneCommander::CloneObjects() {
  const size_t first = m_clones.size();
  for (size_t i = 0; i < m_added.size(); ++i) {
    const ZObRefBase ref = m_added[i];
    if (!ref || m_map.contains(ref)) continue;
    ZObIDed& source = *ref.GetTarget();
    const auto create = source.GetMeta().Ops().create;
    if (!create) throw std::logic_error(std::string(source.GetMeta().GetName()) + " cannot be cloned");
    m_map[ref] = static_cast<ZObIDed*>(create(TargetSegmentOf(source)));
    m_clones.push_back({ref, m_map[ref]});
    for (const ZObRefBase& owned : ZOb::OwnedBy(source)) Add(owned);
  }
  m_added.clear();

  const std::vector<Pair> made(m_clones.begin() + first, m_clones.end());
  for (const auto& [source, clone] : made) {
    const ZObDatabase* const target = ZOb::DatabaseOf(clone);
    m_leaving = target && target != ZOb::DatabaseOf(source) ? ZOb::DatabaseOf(source) : nullptr;
    CopyMembers(*source.GetTarget(), *clone.GetTarget());
  }
  for (const auto& [source, clone] : std::exchange(m_countedClones, {})) clone->PostClone(*source, *this);
  for (const auto& [source, clone] : made) {
    if (source && clone) clone.GetTarget()->PostClone(*source.GetTarget(), *this);
  }
  return made.size();
}

ZObRefBase ZObCloneCommander::CloneOf(const ZObRefBase& source) const {
  const auto found = m_map.find(source);
  return found == m_map.end() ? ZObRefBase() : found->second;
}

ZObRefBase ZObCloneCommander::CloneRef(const ZObRefBase& ref) const {
  if (const auto found = m_map.find(ref); found != m_map.end()) return found->second;
  return m_leaving && ZOb::DatabaseOf(ref) == m_leaving ? ZObRefBase() : ref;
}

ZObSegment& ZObCloneCommander::TargetSegmentOf(const ZObVMeta& source) const {
  ZObSegment& segment = source.Segment();
  if (const auto found = m_segments.find(&segment); found != m_segments.end()) return *found->second;
  // When another segment of its database goes elsewhere, it follows, to the segment of the same name.
  for (const auto& [from, to] : m_segments) {
    if (!segment.Database() || from->Database() != segment.Database() || to->Database() == segment.Database()) continue;
    return to->Database() ? to->Database()->Segment(segment.Name(), segment.GetKind()) : *to;
  }
  return segment;
}

void ZObCloneCommander::CopyMembers(ZObVMeta& source, ZObVMeta& clone) {
  for (const ZObMetaType* const level : source.GetMeta().Lineage()) {
    const ZObMetaType::Operations& operations = level->Ops();
    if (operations.cloneFrom) {
      operations.cloneFrom(clone, source, *this);
    } else if (operations.exchangeFields) {
      Stream stream(*this, clone.Segment());
      operations.exchangeFields(source, stream);
      stream.TurnAround();
      operations.exchangeFields(clone, stream);
    }
  }
}

SmartPtr<ZObCountedObj> ZObCloneCommander::CloneCounted(ZObCountedObj& source, ZObSegment& segment) {
  const auto create = source.GetMeta().Ops().create;
  if (!create) return &source;
  if (const auto found = m_countedClones.Find(&source); found != m_countedClones.end()) return found->second;
  const SmartPtr<ZObCountedObj> clone = static_cast<ZObCountedObj*>(create(segment));
  m_countedClones[&source] = clone;
  CopyMembers(source, *clone);
  return clone;
}
