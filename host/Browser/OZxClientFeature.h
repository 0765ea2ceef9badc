#pragma once

#include "host/Browser/QLxEntry.h"
#include "host/Database/ZObInterface.h"
#include "host/Kernel/Graph/WNxClientFeature.h"

class WNxSketch;

inline constexpr HBxGUID HBxGuidForOZxClientFeature = HBxGUID::FromName("OZxClientFeature");

/// What an add-in tells of the client features that it makes: which of them owns a sketch or a browser entry, and
/// what each stands for. The add-in adds it to the services of each database in which it makes client features; a
/// database without it has no client features that anyone can ask about.
class OZxClientFeature : public OZxInterfaceFor<HBxGuidForOZxClientFeature> {
 public:
  /// The relation of a client feature to the object that a pick of it is taken for.
  static constexpr uint32_t kPickedObjectRelation = 8;

  /// The client feature that owns the sketch, or null. `whole` says whether a pick in the sketch stands for the client
  /// feature; it is left alone without one.
  virtual ZObRef<WNxClientFeature> GetOwningClientFeature(const ZObRef<WNxSketch>& sketch, bool& whole) const = 0;
  /// The client feature that the entry `child`, shown under `parent`, belongs to, or null; `whole` as above.
  virtual ZObRef<WNxClientFeature> GetClientFeatureOf(const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& child,
                                                      bool& whole) const = 0;
  /// The object that stands in the given relation to the client feature, or null.
  virtual ZObRef<WNxObject> GetRelatedObject(const ZObRef<WNxClientFeature>& feature, uint32_t relation) const = 0;
  /// The add-in's own object behind a collector that it made, or null for one that it did not make.
  virtual ZObRef<WNxObject> GetClientObject(const ZObRef<WNxBrowserCollector>& collector) const = 0;
  /// The nodes that the client feature is made of; unless the add-in says otherwise, those nested under it.
  virtual WNxNodes GetElements(const ZObRef<WNxClientFeature>& feature) const {
    return feature ? feature->GetChildren() : WNxNodes();
  }
  /// Whether the entry shows a client feature; unless the add-in says otherwise, whether it shows one of its kind.
  virtual bool IsClientFeature(const ZObRef<QLxEntry>& entry) const {
    return entry && ZObRef<WNxClientFeature>::DynamicCast(entry->Subject());
  }
};
