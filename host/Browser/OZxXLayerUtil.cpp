/*
 * Deletes a browser entry together with the client entries that hang only from it, working from
 * the bottom up.
 */
#include "host/Browser/OZxXLayerUtil.h"

#include "host/Browser/QLxFixedEntry.h"

namespace {

struct XLayerUtil : ZObStaticInterface<OZxXLayerUtil> {
  void DeleteEntry(ZObRef<QLxEntry> entry) const override {
    for (const auto& child : entry->Children()) {
      // Children() can also list entries lent by another entry; those are not linked here and are
      // left alone.
      if (!child || !entry->AlreadyChild(child)) continue;
      if (child->ParentsFromSameDb().size() > 1) {
        entry->RemoveChild(child);
      } else if (child.IsKindOf<QLxExternalEntry>()) {
        DeleteEntry(child);
      }
    }
    entry->DissolveIntoParents();
    ZOb::Delete(entry);
  }
} service;

}  // namespace
