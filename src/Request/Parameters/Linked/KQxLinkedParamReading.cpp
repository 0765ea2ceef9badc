#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "host/Framework/QHxApp.h"
#include "host/Kernel/Parameters/WNxParamFolders.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "host/Utility/HBxScope.h"
#include "host/Utility/HBxUtil.h"
#include "host/Workbook/ExcelApplication.h"
#include "host/Workbook/TabuloApplication.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Request/Parameters/Linked/KQxLinkedParamMessages.h"
#include "src/Request/Parameters/Linked/KQxLinkedParamUtil.h"

namespace fs = std::filesystem;
using Records = KQxLinkedParamUtil::Records;

namespace {

/// The value of the cell that lies so many rows below and columns right of the start cell.
using CellReader = std::function<HBxCellValue(int32_t rows, int32_t columns)>;

/// Automation differs from the other engines in small ways, which tables may have come to rely on.
enum class Dialect { kDirect, kAutomation };

ParamData::Text TextOf(const HBxCellValue& cell) {
  const auto* const text = std::get_if<std::u16string>(&cell);
  return text ? ParamData::Text(*text) : std::nullopt;
}

/// Nothing when the cells do not fit.
std::optional<ParamData> RecordOf(const std::array<HBxCellValue, 4>& cells, Dialect dialect) {
  const auto& [name, value, unit, comment] = cells;
  const auto* const number = std::get_if<double>(&value);
  if (!TextOf(name) || !(number || TextOf(value)) || !(TextOf(unit) || std::holds_alternative<std::monostate>(unit))) {
    return std::nullopt;
  }
  const bool automation = dialect == Dialect::kAutomation;
  ParamData record(TextOf(name), TextOf(unit),
                   number ? HBxFormat(automation ? u"{:.15g}" : u"{:.10g}", *number) : TextOf(value), TextOf(comment));
  if (automation && !TextOf(unit)) {
    record.SetUnit(u"");
    record.SetComment(std::nullopt);
  }
  return record;
}

bool IsEmptyRecord(const ParamData& record) {
  const auto texts = {record.GetName(), record.GetUnit(), record.GetEquation(), record.GetComment()};
  return std::ranges::all_of(texts, [](const ParamData::Text& text) { return !text || text->empty(); });
}

Records ReadTable(const CellReader& cellAt, Dialect dialect) {
  const bool inColumns = std::holds_alternative<double>(cellAt(1, 0));
  Records records;
  for (int32_t index = 0;; ++index) {
    const auto cell = [&](int32_t field) { return inColumns ? cellAt(field, index) : cellAt(index, field); };
    const auto record = RecordOf({cell(0), cell(1), cell(2), cell(3)}, dialect);
    if (!record) return records;
    if (!IsEmptyRecord(*record)) records.push_back(*record);
  }
}

Records ReportInvalidStartCell() {
  if (auto* const client = KQxQHxClientContext::Get()) client->ReportInvalidStartCell();
  return {};
}

/// Nothing when the file library cannot load the file, and another engine should try.
std::optional<Records> ParseUsingLibXL(const fs::path& file, std::u16string_view startCell) {
  libxl::IBookT book;
  if (book.Load(file).Failed()) return std::nullopt;
  size_t index = 0;
  while (index + 1 < book.SheetCount() && book.Sheet(index)->hidden) ++index;
  const libxl::ISheetT* const sheet = book.Sheet(index);
  const auto start = HBxCellAddress::Parse(startCell);
  if (!sheet || !start) return Records();
  const auto cellAt = [&](int32_t rows, int32_t columns) {
    return sheet->Cell({start->row + rows, start->column + columns}).value;
  };
  return ReadTable(cellAt, Dialect::kDirect);
}

/// Hands the workbook in a file to `use`, through automation. It holds nothing when the file cannot be opened.
auto WithWorkbook(const fs::path& file, auto&& use) {
  ExcelApplication application;
  application.CreateDispatch(ExcelApplication::kProgramId);
  const HBxScopeExit quit([&] { application.Quit(); });
  return use(application.GetWorkbooks().Open(file));
}

Records ParseUsingExcel(const fs::path& file, std::u16string_view startCell) {
  return WithWorkbook(file, [&](const ExcelWorkbook& book) {
    const ExcelWorksheet sheet = book.GetWorksheets().GetItem(1);
    if (!sheet) return Records();
    const ExcelRange start = sheet.GetRange(startCell, startCell).GetResize(1, 1);
    if (!start) return ReportInvalidStartCell();
    const auto cellAt = [&](int32_t rows, int32_t columns) {
      const auto values = start.GetOffset(rows, columns).GetValue();
      return values.empty() ? HBxCellValue() : values.front();
    };
    return ReadTable(cellAt, Dialect::kAutomation);
  });
}

Records ParseUsingVomarel(const fs::path& file, std::u16string_view startCell) {
  TabuloApplication& application = *TabuloApplication::GetApp();
  const TabuloCleanupObj cleanup(application);
  TabuloWorkbook* const book = application.Workbooks().Open(file);
  const auto sheet = book ? book->SetActiveSheet(0) : std::nullopt;
  if (!sheet) return {};
  const auto start = sheet->GetRange(startCell, startCell);
  if (!start) return ReportInvalidStartCell();

  const auto cellAt = [&](int32_t rows, int32_t columns) -> HBxCellValue {
    const int32_t row = start->CurrentRow() + rows, column = start->CurrentCol() + columns;
    const HBxCellType type = sheet->GetCellType(row, column);
    if (TabuloUtil::IsNumberType(type)) return sheet->GetNum(row, column);
    if (TabuloUtil::IsStringType(type)) return sheet->GetStr(row, column);
    return TabuloUtil::IsEmptyType(type) ? HBxCellValue() : HBxCellError();
  };
  return ReadTable(cellAt, Dialect::kDirect);
}

/// The file of an item: the linked one, or a temporary copy of an embedded one.
class ItemFile {
 public:
  explicit ItemFile(const ZPxOleClientItem& item) {
    std::error_code unreadable;
    if (!item.IsEmbedded()) {
      if (fs::exists(item.GetPath(), unreadable)) m_path = item.GetPath();
    } else if (!item.IsItemDeleted()) {
      m_path = ZPxCntrItemUtil::SaveEmbeddedSpreadsheetToTemp(item, m_folder.emplace());
      constexpr uint32_t kWarningIcon = 48;
      auto* const client = KQxQHxClientContext::Get();
      if (!m_path && client)
        client->ShowMessage(kEmbeddedSpreadsheetNotSaved.Text(), kWarningIcon, client->kNoHelpTopic);
    }
  }

  /// Nothing when there is no file to read.
  const std::optional<fs::path>& Path() const { return m_path; }

 private:
  std::optional<HBxTemporaryFolder> m_folder;
  std::optional<fs::path> m_path;
};

ExcelWorkbook::FileFormat FormatFor(const fs::path& file) {
  const std::u16string extension = HBxString::ToLower(file.extension().u16string());
  if (extension == u".xlsm") return ExcelWorkbook::kXmlWithMacros;
  return extension == u".xls" ? ExcelWorkbook::kLegacyBinary : ExcelWorkbook::kXml;
}

/// Empties the cache of tables when the last document closes, or the application asks for it.
class KQxLinkedParamCacheEventsObserver : public ZObOneObjectObserver {
 public:
  KQxLinkedParamCacheEventsObserver()
      : ZObOneObjectObserver(QHxApp::Get(), ZObEventSet::After(ZPxAppEvent::kDocumentClosed)) {}

  bool OnEvent(const ZObEvent& event) override {
    // The document that has closed still counts among them.
    const bool lastClosed = event.Event() == ZPxAppEvent::kDocumentClosed && PJDxDocument::GetAllDocuments().size() < 2;
    if (lastClosed || event.Event() == kDropCachesEvent) KQxLinkedParamUtil::ClearParseCache();
    return false;
  }

 private:
  static constexpr uint32_t kDropCachesEvent = 0x609;
};

struct ParseCache {
  using Key = std::pair<std::u16string, std::u16string>;
  struct Entry {
    Records records;
    int64_t modified;
  };

  static ParseCache& Get() {
    static ParseCache cache;
    return cache;
  }

  // Unlike the names of cells, those of files here differ by case.
  static Key KeyOf(std::u16string_view fileName, std::u16string_view startCell) {
    return {std::u16string(fileName), HBxString::ToUpper(startCell)};
  }

  std::map<Key, Entry> entries;
  KQxLinkedParamCacheEventsObserver observer;
};

}  // namespace

bool KQxLinkedParamUtil::UseLibreCalc() { return HBxUtil::UseVomarel(); }

Records KQxLinkedParamUtil::Parse(const ZPxOleClientItem& item, std::u16string_view startCell) {
  const HBxResultSuspendUserMessages quiet;
  const ItemFile file(item);
  if (!file.Path()) return {};
  if (HBxUtil::UseLibXL()) {
    if (auto records = ParseUsingLibXL(*file.Path(), startCell)) return *std::move(records);
  }
  return UseLibreCalc() ? ParseUsingVomarel(*file.Path(), startCell) : ParseUsingExcel(*file.Path(), startCell);
}

bool KQxLinkedParamUtil::VerifyStartCell(std::u16string_view startCell) {
  constexpr size_t kMostLetters = 2, kMostDigits = 4;
  const size_t letters = std::ranges::find_if_not(startCell, HBxString::IsLetter) - startCell.begin();
  const std::u16string_view digits = startCell.substr(letters);
  if (letters > kMostLetters || digits.empty()) return letters <= kMostLetters;
  return letters > 0 && digits.front() != u'0' && digits.size() <= kMostDigits &&
         std::ranges::all_of(digits, HBxString::IsDigit);
}

bool KQxLinkedParamUtil::ExportParameterTable(const ZPxSceneDoc& doc, const WNxExternalParamFolder& folder,
                                              const fs::path& target) {
  const auto item = doc.GetCntrItem(folder.GetZPxContainerHandle());
  if (!item) return false;
  const ItemFile file(*item);
  if (!file.Path()) return false;
  if (HBxUtil::UseLibXL()) {
    libxl::IBookT book;
    return !book.Load(*file.Path()).Failed() && !book.Save(target).Failed();
  }
  return WithWorkbook(*file.Path(), [&](const ExcelWorkbook& book) {
    if (item->IsEmbedded()) book.GetWindow().SetVisible(true);
    return book && !book.SaveAs(target, FormatFor(target)).Failed();
  });
}

const Records* KQxLinkedParamUtil::LookupParseCache(const ZPxOleClientItem& item, std::u16string_view startCell) {
  const auto& entries = ParseCache::Get().entries;
  const auto found = entries.find(ParseCache::KeyOf(item.GetDisplayName(true), startCell));
  if (item.IsEmbedded() || found == entries.end()) return nullptr;
  return found->second.modified == ZPxLinkManager::GetLastModifiedTime(item.GetPath()) ? &found->second.records
                                                                                       : nullptr;
}

bool KQxLinkedParamUtil::StoreParseCache(const ZPxOleClientItem& item, std::u16string_view startCell, Records records) {
  if (item.IsEmbedded()) return false;
  RemoveParseCacheEntry(item.GetDisplayName(true), startCell);
  const auto modified = ZPxLinkManager::GetLastModifiedTime(item.GetPath());
  if (!modified) return false;
  ParseCache::Get().entries[ParseCache::KeyOf(item.GetDisplayName(true), startCell)] = {std::move(records), *modified};
  return true;
}

void KQxLinkedParamUtil::RemoveParseCacheEntry(std::u16string_view fileName, std::u16string_view startCell) {
  ParseCache::Get().entries.erase(ParseCache::KeyOf(fileName, startCell));
}

void KQxLinkedParamUtil::ClearParseCache() { ParseCache::Get().entries.clear(); }
