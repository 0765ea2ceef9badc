/*
 * Writes the persistable objects of the stored segments as text, by running the same save and
 * field operations against a stream in dumping mode. `DumpObject` calls the operations of each
 * class level, and these come back through the two `Exchange` overrides for references and counted
 * objects.
 */
#include <algorithm>

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObHandles.h"
#include "host/Database/ZObStream.h"
#include "host/Utility/HBxString.h"

namespace {

class DumpStream : public ZObStream {
 public:
  explicit DumpStream(const ZObDatabase& database) : ZObStream(Mode::kDumping), m_database(database) {}

  void DumpSegment(const ZObSegment& segment) {
    bool named = false;
    for (const ZObRefBase& ref : segment.Objects()) {
      if (!ZOb::CanPersist(ref)) continue;
      // The heading waits for the first object that can persist, so a segment without one leaves
      // no trace in the text.
      if (!std::exchange(named, true)) m_output += "segment " + ToUtf8(segment.Name()) + '\n';
      m_output += "  " + NameOf(ref) + ' ';
      DumpObject(*ref.GetTarget());
      m_output += '\n';
    }
  }

 private:
  void DumpObject(ZObVMeta& object) {
    DumpItem(std::string(object.GetMeta().GetName()) + ' ');
    BeginGroup('{');
    for (const ZObMetaType* const level : object.GetMeta().Lineage()) {
      // What a fixed layout leaves out does not survive saving, so it is the layout that counts.
      if (level->Ops().save) {
        level->Ops().save(object, *this);
      } else if (level->Ops().exchangeFields) {
        level->Ops().exchangeFields(object, *this);
      }
    }
    EndGroup('}');
  }

  // Object 5 of segment 2 becomes `#2.5`; one in another database also gets ` in ` and that
  // database's identity.
  std::string NameOf(const ZObRefBase& ref) const {
    const auto identity = ZObHandles::IdentityOf(ref);
    if (!identity) return "null";
    const std::string name = ToUtf8(HBxFormat(u"#{}.{}", identity->segment, identity->id));
    return identity->database == m_database.Guid() ? name : name + " in " + ToUtf8(identity->database.ToString());
  }

  void ExchangeRef(ZObRefBase& ref, const ZObMetaType&) override { DumpItem(NameOf(ref)); }

  void ExchangeCounted(SmartPtr<ZObCountedObj>& object, const ZObMetaType&) override {
    if (!object || object->IsTransient()) return DumpItem("null");
    // Holds only the objects being written around this one. A cycle therefore ends here, while an
    // object shared by two siblings is written out in full both times.
    if (std::ranges::count(m_enclosing, object.Get())) return DumpItem("<enclosing>");
    m_enclosing.push_back(object.Get());
    DumpObject(*object);
    m_enclosing.pop_back();
  }

  const ZObDatabase& m_database;
  std::vector<const ZObCountedObj*> m_enclosing;
};

}  // namespace

std::string ZObDatabase::Dump() const {
  DumpStream stream(*this);
  for (const auto& segment : m_stored) stream.DumpSegment(*segment);
  return stream.Bytes();
}
