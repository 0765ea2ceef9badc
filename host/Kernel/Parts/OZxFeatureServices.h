#pragma once

#include "host/Database/ZObInterface.h"

class WNxFeature;

inline constexpr HBxGUID HBxGuidForOZxFeatExtLibUtil = HBxGUID::FromName("OZxFeatExtLibUtil");
inline constexpr HBxGUID HBxGuidForOZxDerivedPartUtil = HBxGUID::FromName("OZxDerivedPartUtil");

/// What the library of feature extensions says about one of its features, for deciding whether the user may delete it.
class OZxFeatExtLibUtil : public OZxInterfaceFor<HBxGuidForOZxFeatExtLibUtil> {
 public:
  /// Whether the feature was brought in from a file that the library reads.
  virtual bool IsImported(const WNxFeature& feature) const = 0;
  /// The two ways in which the library lets the user delete a feature whatever else holds.
  virtual bool IsReleased(const WNxFeature& feature) const = 0;
  virtual bool IsReleasedForEdit(const WNxFeature& feature) const = 0;
  /// Whether the library forbids deleting the feature.
  virtual bool IsBlocked(const WNxFeature& feature) const = 0;
};

/// What the derived parts say about the features that they hold.
class OZxDerivedPartUtil : public OZxInterfaceFor<HBxGuidForOZxDerivedPartUtil> {
 public:
  /// Whether a feature inside a collector may be deleted by itself.
  virtual bool IsReleased(const WNxFeature& feature) const = 0;
};
