/*
 * Answers thread queries from the thread attribute of a face, and counts a face as threaded only
 * when it is conical and that attribute holds at least one entry.
 */
#include "host/Kernel/OZxThreadFactory.h"
#include "host/Modeler/oqxTopology.h"

namespace {

/// Reads the threads that faces carry with them.
class WNxThreadFactoryService final : public ZObStaticInterface<OZxThreadFactory> {
 public:
  bool IsThreaded(const OQxFACE& face) const override {
    return face && oqx::is_ConicalFace(face) && !GetThreads(face).empty();
  }

  std::vector<OQxThreadData> GetThreads(const OQxFACE& face) const override {
    return face ? OQxAttributes::kThreads.Get(face).value_or(std::vector<OQxThreadData>()) : std::vector<OQxThreadData>();
  }
};

const WNxThreadFactoryService theService;

}  // namespace
