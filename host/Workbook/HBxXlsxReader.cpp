// The XML format: an archive of XML files that name one another through relationship files.

#include <algorithm>
#include <span>

#include "host/Foundation/Xml/NZxXmlElement.h"
#include "host/Workbook/HBxZipArchive.h"

namespace HBxWorkbookFormats {
namespace {

/// What an element costs in memory beyond its text, at the least.
constexpr size_t kElementCost = 8;

/// Some writers prefix every name with its namespace.
std::u16string_view LocalName(std::u16string_view name) { return name.substr(name.find(u':') + 1); }

/// An element that may be missing, and then has no attributes, text or children.
class Node {
 public:
  Node(const NZxXmlElement* element) : m_element(element) {}
  explicit operator bool() const { return m_element != nullptr; }

  std::u16string_view Text() const { return m_element ? m_element->value() : std::u16string_view(); }

  std::vector<Node> All(std::u16string_view name) const {
    std::vector<Node> found;
    for (const auto& child : m_element ? m_element->children() : std::span<const NZxXmlElement>()) {
      if (LocalName(child.name()) == name) found.emplace_back(&child);
    }
    return found;
  }

  Node operator/(std::u16string_view name) const {
    const auto found = All(name);
    return found.empty() ? nullptr : found.front();
  }

  std::u16string_view operator[](std::u16string_view name) const {
    if (!m_element) return {};
    for (const auto& [key, value] : m_element->attributes()) {
      if (LocalName(key) == name) return value;
    }
    return {};
  }

  bool Flag(std::u16string_view name) const { return (*this)[name] == u"1" || (*this)[name] == u"true"; }
  int64_t Integer(std::u16string_view name, int64_t otherwise = 0) const {
    return HBxString::ToInt64((*this)[name]).value_or(otherwise);
  }

 private:
  const NZxXmlElement* m_element;
};

/// Characters that XML cannot hold are written as _x001F_.
std::u16string Unescape(std::u16string_view text) {
  std::u16string plain;
  while (!text.empty()) {
    const auto code = LeadingEscape(text);
    plain += code.value_or(text[0]);
    text.remove_prefix(code ? kEscapeLength : 1);
  }
  return plain;
}

/// A string is one piece of text, or runs of it.
std::u16string StringOf(Node item) {
  std::u16string text((item / u"t").Text());
  for (const Node run : item.All(u"r")) text += (run / u"t").Text();
  return Unescape(text);
}

template <class Enum>
Enum EnumOf(std::span<const std::u16string_view> names, std::u16string_view name) {
  const auto found = std::ranges::find(names, name);
  return static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
}

Node NodeAt(const std::vector<Node>& nodes, uint64_t index) { return index < nodes.size() ? nodes[index] : nullptr; }

bool IsSwitchedOn(Node property) {
  const auto value = property[u"val"];
  return property && value != u"0" && value != u"false" && value != u"none";
}

class XlsxReader {
 public:
  XlsxReader(std::string_view bytes, Budget& budget, HBxWorkbook& book)
      : m_archive(bytes, budget), m_budget(budget), m_book(book) {}

  void Read() {
    const auto path = TargetOfType(RelationshipsOf(u""), u"/officeDocument");
    if (!path) Damaged(u"the archive holds no workbook");
    const auto related = RelationshipsOf(*path);
    if (const auto strings = TargetOfType(related, u"/sharedStrings")) ReadStrings(Parse(*strings));
    if (const auto styles = TargetOfType(related, u"/styles")) ReadStyles(Parse(*styles));

    const NZxXmlElement workbook = Parse(*path);
    if (LocalName(workbook.name()) != u"workbook") throw Failure{kWorkbookUnsupported};
    const Node root(&workbook);
    m_book.datesFrom1904 = (root / u"workbookPr").Flag(u"date1904");
    m_book.windowVisible = (root / u"bookViews" / u"workbookView")[u"visibility"] != u"hidden";
    for (const Node entry : (root / u"sheets").All(u"sheet")) {
      const auto found = related.find(std::u16string(entry[u"id"]));
      if (found == related.end()) Damaged(u"a sheet is missing");
      if (!found->second.type.ends_with(u"/worksheet")) continue;
      HBxWorksheet& sheet = AddSheetOfFile(m_book, Unescape(entry[u"name"]), m_budget);
      sheet.hidden = !entry[u"state"].empty() && entry[u"state"] != u"visible";
      ReadSheet(Parse(found->second.target), sheet);
    }
    for (const Node name : (root / u"definedNames").All(u"definedName")) ReadName(name);
  }

 private:
  struct Relationship {
    std::u16string type;
    std::u16string target;
  };
  using Relationships = std::map<std::u16string, Relationship>;

  struct SharedFormula {
    HBxCellAddress origin;
    std::u16string text;
  };

  NZxXmlElement Parse(std::u16string_view path) {
    const auto bytes = m_archive.Read(path);
    if (!bytes) Damaged(HBxFormat(u"\"{}\" is missing", path));
    m_budget.SpendBytes(std::ranges::count(*bytes, '<') * kElementCost);
    NZxXmlElement root;
    try {
      root.xml(ToUtf16(*bytes));
    } catch (const NZxXmlElement::exception& fault) {
      Damaged(HBxFormat(u"{}: {}", path, ToUtf16(fault.what())));
    }
    return root;
  }

  Relationships RelationshipsOf(std::u16string_view path) {
    const size_t nameStart = path.rfind(u'/') + 1;
    const auto folder = path.substr(0, nameStart);
    const NZxXmlElement file = Parse(HBxFormat(u"{}_rels/{}.rels", folder, path.substr(nameStart)));
    Relationships related;
    for (const Node entry : Node(&file).All(u"Relationship")) {
      const auto target = entry[u"Target"];
      related[std::u16string(entry[u"Id"])] = {
          std::u16string(entry[u"Type"]),
          target.starts_with(u'/') ? std::u16string(target.substr(1)) : HBxFormat(u"{}{}", folder, target)};
    }
    return related;
  }

  static std::optional<std::u16string> TargetOfType(const Relationships& related, std::u16string_view type) {
    for (const auto& [id, relationship] : related) {
      if (relationship.type.ends_with(type)) return relationship.target;
    }
    return std::nullopt;
  }

  void ReadStrings(const NZxXmlElement& file) {
    for (const Node item : Node(&file).All(u"si")) m_strings.push_back(StringOf(item));
  }

  void ReadStyles(const NZxXmlElement& file) {
    const Node root(&file);
    std::map<int64_t, std::u16string_view> customFormats;
    for (const Node format : (root / u"numFmts").All(u"numFmt")) {
      customFormats[format.Integer(u"numFmtId")] = format[u"formatCode"];
    }
    const auto fonts = (root / u"fonts").All(u"font");
    const auto borders = (root / u"borders").All(u"border");
    for (const Node entry : (root / u"cellXfs").All(u"xf")) {
      const int64_t id = entry.Integer(u"numFmtId");
      const Node font = NodeAt(fonts, entry.Integer(u"fontId"));
      const Node alignment = entry / u"alignment";
      HBxCellFormat format{.numberFormat = std::u16string(
                               customFormats.contains(id) ? customFormats[id] : HBxCellFormat::BuiltInNumberFormat(id)),
                           .bold = IsSwitchedOn(font / u"b"),
                           .italic = IsSwitchedOn(font / u"i"),
                           .underline = IsSwitchedOn(font / u"u"),
                           .wrapText = alignment.Flag(u"wrapText"),
                           .alignment = EnumOf<HBxCellFormat::Alignment>(kAlignmentNames, alignment[u"horizontal"])};
      for (int edge = 0; edge < HBxCellFormat::kEdgeCount; ++edge) {
        const Node line = NodeAt(borders, entry.Integer(u"borderId")) / kEdgeNames[edge];
        format.borders[edge] = EnumOf<HBxCellFormat::Border>(kBorderNames, line[u"style"]);
      }
      m_budget.SpendBytes(format.numberFormat.size());
      m_formats.push_back(m_formats.empty() ? nullptr : std::make_shared<HBxCellFormat>(std::move(format)));
    }
  }

  void ReadSheet(const NZxXmlElement& file, HBxWorksheet& sheet) {
    const Node root(&file);
    m_sharedFormulas.clear();
    for (const Node columns : (root / u"cols").All(u"col")) ReadColumns(columns, sheet);
    int64_t rowNumber = 0;
    for (const Node row : (root / u"sheetData").All(u"row")) {
      rowNumber = row.Integer(u"r", rowNumber + 1);
      if (rowNumber < 1 || rowNumber > HBxCellAddress::kRowCount) Damaged(u"a row lies outside its sheet");
      ReadRow(row, static_cast<int32_t>(rowNumber - 1), sheet);
    }
    for (const Node merged : (root / u"mergeCells").All(u"mergeCell")) {
      if (const auto range = HBxCellRange::Parse(merged[u"ref"])) sheet.mergedRanges.push_back(*range);
    }
  }

  void ReadColumns(Node columns, HBxWorksheet& sheet) {
    const int64_t last = std::min<int64_t>(columns.Integer(u"max"), HBxCellAddress::kColumnCount);
    for (int64_t number = std::max<int64_t>(columns.Integer(u"min"), 1); number <= last; ++number) {
      m_budget.SpendCells(1);
      sheet.columns[number - 1] = {HBxString::ToDouble(columns[u"width"]), columns.Flag(u"hidden")};
    }
  }

  void ReadRow(Node row, int32_t index, HBxWorksheet& sheet) {
    const HBxWorksheet::Extent extent{row.Flag(u"customHeight") ? HBxString::ToDouble(row[u"ht"]) : std::nullopt,
                                      row.Flag(u"hidden")};
    if (extent.size || extent.hidden) {
      m_budget.SpendCells(1);
      sheet.rows[index] = extent;
    }
    HBxCellAddress next{index, 0};
    for (const Node cell : row.All(u"c")) {
      const auto address = cell[u"r"].empty() ? next : HBxCellAddress::Parse(cell[u"r"]);
      if (!address) Damaged(u"a cell lies outside its sheet");
      const uint64_t style = cell.Integer(u"s");
      m_budget.Store(
          sheet, *address,
          {ValueOf(cell), FormulaOf(cell / u"f", *address), style < m_formats.size() ? m_formats[style] : nullptr});
      next.column = address->column + 1;
    }
  }

  HBxCellValue ValueOf(Node cell) const {
    const auto type = cell[u"t"];
    const auto text = (cell / u"v").Text();
    if (type == u"inlineStr") return StringOf(cell / u"is");
    if (type == u"str" || type == u"d") return Unescape(text);
    if (text.empty()) return {};
    if (type == u"b") return text == u"1" || text == u"true";
    if (type == u"e") return HBxCellError{std::u16string(text)};
    if (type == u"s") {
      const auto index = HBxString::ToUint64(text);
      if (!index || *index >= m_strings.size()) Damaged(u"a shared string is missing");
      return m_strings[*index];
    }
    const auto number = HBxString::ToDouble(HBxString::Trim(text));
    if (!number) Damaged(HBxFormat(u"cell {} holds no number", cell[u"r"]));
    return *number;
  }

  /// A formula filled over many cells is written out in the first only.
  std::optional<std::u16string> FormulaOf(Node formula, HBxCellAddress address) {
    if (!formula) return std::nullopt;
    const std::u16string text = Unescape(formula.Text());
    if (formula[u"t"] != u"shared") return text;
    SharedFormula& shared = m_sharedFormulas[formula.Integer(u"si")];
    if (!text.empty()) shared = {address, text};
    return HBxMoveFormula(shared.text, address.row - shared.origin.row, address.column - shared.origin.column);
  }

  /// Keeps the names that stand for one range, as in 'My sheet'!$A$1:$B$2.
  void ReadName(Node name) {
    const auto text = name.Text();
    const size_t mark = text.rfind(u'!');
    if (mark == text.npos || name[u"name"].starts_with(u"_xlnm.")) return;
    auto sheetName = text.substr(0, mark);
    if (sheetName.starts_with(u'\'')) sheetName = sheetName.substr(1, sheetName.size() - 2);
    m_budget.SpendCells(m_book.SheetCount());
    HBxWorksheet* sheet = m_book.FindSheet(HBxString::ReplaceAll(sheetName, u"''", u"'"));
    const auto range = HBxCellRange::Parse(text.substr(mark + 1));
    if (sheet && range) sheet->namedRanges[std::u16string(name[u"name"])] = *range;
  }

  ZipReader m_archive;
  Budget& m_budget;
  HBxWorkbook& m_book;
  std::vector<std::u16string> m_strings;
  std::vector<std::shared_ptr<const HBxCellFormat>> m_formats;
  std::map<int64_t, SharedFormula> m_sharedFormulas;
};

}  // namespace

std::optional<char16_t> LeadingEscape(std::u16string_view text) {
  if (text.size() < kEscapeLength || !text.starts_with(u"_x") || text[kEscapeLength - 1] != u'_') return std::nullopt;
  return HBxString::ToUint64(text.substr(2, 4), 16);
}

void ReadXlsx(std::string_view bytes, Budget& budget, HBxWorkbook& book) { XlsxReader(bytes, budget, book).Read(); }

}  // namespace HBxWorkbookFormats
