#pragma once

#include "host/Kernel/Graph/WNxFragment.h"

class OQxBODY;
class OQxEDGE;
class OQxFACE;
class WNxFeature;

/// Operations on features and the nodes around them.
class WNxFeatureUtil {
 public:
  /// Deletes `nodes`, except a state that something outside `nodes` and `keep` still uses, and then whatever existed
  /// only for them. What is in `keep` stays; where it was their output it becomes free.
  static void DisconnectNodes(const WNxNodeSet& nodes, const WNxNodeSet& keep = {});
  /// Deletes `nodes` and whatever existed only for them. What needs them is deleted too, or else left to turn sick.
  static void DeleteNodes(const WNxNodeSet& nodes, bool withDependents);

  /// An edge filter that leaves out the edges that only keep an order, such as from a feature to the next.
  static bool DependencyFilter(const WNxNode& dependency, const WNxNode& dependent) {
    return dependent.Needs(dependency);
  }

  /// Nests under `consumer` those of `nodes` that `BrowserConsumptionFilter` accepts.
  static void ConsumeFeaturesInBrowser(ZObRef<WNxNode> consumer, const WNxNodeSet& nodes);
  /// True for a node at the top of the browser that is not shared.
  static bool BrowserConsumptionFilter(ZObRef<WNxNode> node);
  static void SetUnconsumed(ZObRef<WNxNode> node);
  static bool IsBrowserChild(ZObRef<WNxNode> node, ZObRef<WNxNode> parent);
  static WNxNodes GetConsumedFeaturesRecursively(ZObRef<WNxNode> consumer);

  /// The feature of `fragment` that made a face; of several whose faces were merged, the first or the last.
  static ZObRef<WNxFeature> GetGenesisFeatureFromFace(const OQxFACE& face, ZObRef<WNxFragment> fragment);
  static ZObRef<WNxFeature> GetLatestFeatureFromFace(const OQxFACE& face, ZObRef<WNxFragment> fragment);
  /// What a feature made of `body`.
  static std::vector<OQxFACE> GetFeatureFaces(const OQxBODY& body, ZObRef<WNxFeature> feature);
  static std::vector<OQxEDGE> GetFeatureEdges(const OQxBODY& body, ZObRef<WNxFeature> feature);
};
