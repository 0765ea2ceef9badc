#pragma once

#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"

class WNxPattern;

/// Repeats the tools of earlier assembly features by a pattern, and cuts the occurrences that take part in it with all
/// the copies but the first. Its occurrences count from 0, the features themselves, where those of its pattern count
/// from 1.
class WNxAssemblyFeaturePattern : public WNxBodyModifyingFeature {
  ZOB_CLASS(WNxAssemblyFeaturePattern, WNxBodyModifyingFeature);

 public:
  /// `pattern` is of the same fragment, and repeats primitive features of assembly features.
  WNxAssemblyFeaturePattern(ZObRef<WNxFragment> fragment, ZObRef<WNxPattern> pattern);

  /// Where the occurrences lie; null when it has gone.
  ZObRef<WNxPattern> GetPatternDefinition() const;
  /// The features whose primitive features the pattern repeats, in its order.
  ZObRefVect<WNxAssemblyFeature> GetAssemblyFeatures() const;
  /// With the seed; none without a definition.
  uint32_t GetOccurrenceCount() const;
  /// Takes the seed to the occurrence; the identity for the seed, and without a definition.
  OgmMatrix3d GetOccurrenceTransform(uint32_t index) const;

  /// By the layout: 16 rectangular, 17 polar, 18 mirror, 22 the other kinds.
  uint32_t GetFeatureType() const override;
  uint32_t GetObjectType() const override;

  /// Also tells those that watch it when the number of occurrences has changed.
  HBxResult Compute(WNxComputeContext& context) override;

 private:
  WNxAssemblyFeaturePattern() = default;

  /// As the last update found it.
  ZObField<uint32_t> m_occurrenceCount;
  ZOB_FIELDS(m_occurrenceCount);
};
