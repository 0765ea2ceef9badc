// The manifest of an export. What loads must save and load back as it was.
#include "fuzz/Targets/FuzzTarget.h"
#include "host/Utility/HBxFile.h"
#include "src/Main/Export/TandrelTransMgr.h"

KQ_FUZZ_TARGET(Manifest)(std::string_view input) {
  static const HBxTemporaryFolder folder;
  const auto path = folder / "fuzzed.TDL";
  KQ_FUZZ_CHECK(HBxFile::Write(path, input).IsOk());
  TandrelTransMgr manifest(path.u16string());
  if (manifest.GetEntries().empty()) return;
  const auto entries = manifest.GetEntries();
  KQ_FUZZ_CHECK(manifest.SaveManifest(entries));
  TandrelTransMgr again(path.u16string());
  KQ_FUZZ_CHECK(again.GetEntries() == entries);
}
