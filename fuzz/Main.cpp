// The entry points of one fuzzer. KQ_FUZZ_NAME names its target.
#include <cstddef>
#include <cstdint>

#include "fuzz/Targets/FuzzTarget.h"

namespace {

KQxFuzz::Target target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  target = KQxFuzz::Find(KQ_FUZZ_NAME);
  if (!target) KQxFuzz::Fail("no target named " KQ_FUZZ_NAME, __FILE__, __LINE__);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  target({reinterpret_cast<const char*>(data), size});
  return 0;
}
