// A spreadsheet that parameters are linked to. An input that starts with a comma is read as comma-separated text,
// any other as the bytes of an .xlsx or .xls file; what loads with a sheet is saved and loaded again.
#include "fuzz/Targets/FuzzTarget.h"
#include "host/Utility/HBxFile.h"
#include "host/Workbook/HBxWorkbook.h"

KQ_FUZZ_TARGET(Workbook)(std::string_view input) {
  static const HBxTemporaryFolder folder;
  HBxWorkbookLimits limits;
  HBxWorkbook book;
  if (input.starts_with(',')) {
    const auto path = folder / "fuzzed.csv";
    KQ_FUZZ_CHECK(HBxFile::Write(path, input.substr(1)).IsOk());
    if (book.Load(path, limits).Failed()) return;
    book.RecognizeCsvNumbers();
  } else if (book.LoadBytes(input, limits).Failed()) {
    return;
  }
  // A workbook of chart sheets alone loads with no sheet, and there is nothing to save.
  if (book.SheetCount() == 0) return;
  std::string saved;
  KQ_FUZZ_CHECK(book.SaveBytes(saved).IsOk());
  HBxWorkbook again;
  KQ_FUZZ_CHECK(again.LoadBytes(saved, limits).IsOk());
  KQ_FUZZ_CHECK(again.SheetCount() == book.SheetCount());
}
