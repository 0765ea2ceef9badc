#pragma once

#include "host/Kernel/Parts/WNxDerivedCopier.h"

class WNxPart;

/// On the collector of a derived part: which of its nodes is the copy of which node of the source part.
class WNxDerivedPartCopier : public WNxDerivedCopier {
  ZOB_CLASS(WNxDerivedPartCopier, WNxDerivedCopier);

 public:
  WNxDerivedPartCopier(ZObRef<WNxObject> collector, ZObRef<WNxPart> source);

  /// Those of the collectors at the top of the browser, in its order.
  static ZObRefVect<WNxDerivedPartCopier> AllOf(ZObRef<WNxFragment> fragment);

  /// Null while the source is not open.
  ZObRef<WNxPart> GetSource() const;

 private:
  WNxDerivedPartCopier() = default;
};
