/*
 * Turns a workbook into the bytes of an XLSX package: XML parts are built as element trees, turned
 * into text and zipped. WriteXlsx hands the book to a short-lived XlsxWriter, whose Write builds
 * the sheets first, because building cells collects the distinct formats that the style part lists
 * afterwards. Parts pass through AddRelated, AddTyped or Add, which record a relationship, a
 * content type and the file text in shared members, so the lists of relationships and types are
 * written only after the parts they name.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "host/Foundation/Xml/NZxXmlElement.h"
#include "host/Workbook/HBxZipArchive.h"

namespace HBxWorkbookFormats {
namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr char16_t kMainNamespace[] = u"http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr char16_t kRelationshipTypes[] = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr char16_t kPackageNamespaces[] = u"http://schemas.openxmlformats.org/package/2006";
constexpr char16_t kContentTypes[] = u"application/vnd.openxmlformats-officedocument.spreadsheetml";
// Number format ids below 164 are reserved for built-in formats, so ids for a workbook's own
// format codes start here.
constexpr size_t kFirstCustomNumberFormat = 164;

struct Attribute {
  // Formatting here lets one braced list mix text and numbers. The name is only a view and must
  // outlive the attribute. Flags are passed as int, so that they come out as 0 or 1.
  Attribute(std::u16string_view name, const auto& value) : name(name), value(HBxFormat(u"{}", value)) {}
  std::u16string_view name;
  std::u16string value;
};

NZxXmlElement Element(std::u16string_view name, std::initializer_list<Attribute> attributes = {},
                      std::initializer_list<NZxXmlElement> children = {}) {
  NZxXmlElement element(name);
  for (const auto& attribute : attributes) element.setAttribute(attribute.name, attribute.value);
  for (const auto& child : children) element.addChild(child);
  return element;
}

/// The format allows no empty lists.
void AddList(NZxXmlElement& parent, NZxXmlElement list) {
  if (!list.children().empty()) parent.addChild(std::move(list));
}

std::u16string Escape(std::u16string_view text) {
  std::u16string escaped;
  for (; !text.empty(); text.remove_prefix(1)) {
    const char16_t c = text[0];
    // Tab, newline and units from space up to U+FFFD stay as they are, surrogates included, so
    // pairs survive being walked one unit at a time. Others become four hex digits: U+0001 gives
    // _x0001_. Where LeadingEscape finds a match the unit is escaped too, so that literal text
    // resembling an escape is not decoded by readers: an underscore becomes _x005F_.
    const bool isPlain = (c >= u' ' || c == u'\n' || c == u'\t') && c < u'\uFFFE' && !LeadingEscape(text);
    escaped += isPlain ? std::u16string(1, c) : HBxFormat(u"_x{:04X}_", uint32_t{c});
  }
  return escaped;
}

std::u16string AbsoluteText(HBxCellAddress address) {
  // Rows count from 0 here and from 1 in references: column name B with row 2 gives $B$3.
  return HBxFormat(u"${}${}", HBxCellAddress::ColumnName(address.column), address.row + 1);
}

std::u16string ContentTypeOf(XmlKind kind) {
  if (kind == XmlKind::kWorkbook) return HBxFormat(u"{}.sheet.main+xml", kContentTypes);
  return HBxFormat(u"application/vnd.ms-excel.{}.macroEnabled.main+xml",
                   kind == XmlKind::kMacroTemplate ? u"template" : u"sheet");
}

NZxXmlElement Relationships() {
  return Element(u"Relationships", {{u"xmlns", HBxFormat(u"{}/relationships", kPackageNamespaces)}});
}

/// Returns the identifier of the new relationship.
std::u16string Relate(NZxXmlElement& relationships, std::u16string_view type, std::u16string_view target) {
  const std::u16string id = HBxFormat(u"rId{}", relationships.children().size() + 1);
  relationships.addChild(Element(
      u"Relationship", {{u"Id", id}, {u"Type", HBxFormat(u"{}/{}", kRelationshipTypes, type)}, {u"Target", target}}));
  return id;
}

NZxXmlElement FontOf(const HBxCellFormat& format) {
  NZxXmlElement font(u"font");
  if (format.bold) font.addChild(Element(u"b"));
  if (format.italic) font.addChild(Element(u"i"));
  if (format.underline) font.addChild(Element(u"u"));
  font.addChild(Element(u"sz", {{u"val", 10}}));
  font.addChild(Element(u"name", {{u"val", u"Arial"}}));
  return font;
}

NZxXmlElement BorderOf(const HBxCellFormat& format) {
  NZxXmlElement border(u"border");
  for (int edge = 0; edge < HBxCellFormat::kEdgeCount; ++edge) {
    // The same edge number indexes kEdgeNames and format.borders, and the border's enum value
    // indexes kBorderNames, so these tables must keep the order of the enums.
    border.addChild(Element(kEdgeNames[edge], {{u"style", kBorderNames[static_cast<int>(format.borders[edge])]}}));
  }
  return border;
}

NZxXmlElement Fill(std::u16string_view pattern) {
  return Element(u"fill", {}, {Element(u"patternFill", {{u"patternType", pattern}})});
}

// Good for one Write: the members gather entries, relationships and types and are not reset, so a
// second call would add them again. The book is held by reference and must outlive the writer.
class XlsxWriter {
 public:
  explicit XlsxWriter(const HBxWorkbook& book) : m_book(book) {}

  std::string Write(XmlKind kind) {
    NZxXmlElement sheets(u"sheets");
    for (size_t index = 0; index < m_book.SheetCount(); ++index) {
      const HBxWorksheet& sheet = *m_book.Sheet(index);
      const auto id = AddRelated(u"worksheet", HBxFormat(u"worksheets/sheet{}.xml", index + 1), SheetFile(sheet));
      sheets.addChild(Element(u"sheet", {{u"name", Escape(sheet.Name())},
                                         {u"sheetId", index + 1},
                                         {u"state", sheet.hidden ? u"hidden" : u"visible"},
                                         {u"r:id", id}}));
    }
    AddRelated(u"styles", u"styles.xml", StylesFile());
    AddTyped(u"xl/workbook.xml", ContentTypeOf(kind), WorkbookFile(sheets));
    Add(u"xl/_rels/workbook.xml.rels", m_related);

    NZxXmlElement package = Relationships();
    Relate(package, u"officeDocument", u"xl/workbook.xml");
    Add(u"_rels/.rels", package);
    Add(u"[Content_Types].xml", m_types);
    return Zip(m_entries);
  }

 private:
  void Add(std::u16string_view path, const NZxXmlElement& file) {
    m_entries.emplace_back(ToUtf8(path), std::string(kDeclaration) + ToUtf8(file.xml()));
  }

  void AddTyped(std::u16string_view path, std::u16string_view contentType, const NZxXmlElement& file) {
    m_types.addChild(Element(u"Override", {{u"PartName", HBxFormat(u"/{}", path)}, {u"ContentType", contentType}}));
    Add(path, file);
  }

  // The path is relative to xl/, where the workbook lies: the part is stored and typed with that
  // prefix, while the relationship target goes without it.
  std::u16string AddRelated(std::u16string_view type, std::u16string_view path, const NZxXmlElement& file) {
    AddTyped(HBxFormat(u"xl/{}", path), HBxFormat(u"{}.{}+xml", kContentTypes, type), file);
    return Relate(m_related, type, path);
  }

  NZxXmlElement WorkbookFile(const NZxXmlElement& sheets) const {
    // Finds the first visible sheet. The bound stops at the last sheet when all are hidden, and
    // leaves 0 when there are none.
    size_t active = 0;
    while (active + 1 < m_book.SheetCount() && m_book.Sheet(active)->hidden) ++active;
    const auto view = Element(u"workbookView",
                              {{u"visibility", m_book.windowVisible ? u"visible" : u"hidden"}, {u"activeTab", active}});
    // The schema fixes the order of these children: definedNames must follow sheets, and calcPr
    // must follow both.
    auto file = Element(u"workbook", {{u"xmlns", kMainNamespace}, {u"xmlns:r", kRelationshipTypes}},
                        {Element(u"workbookPr", {{u"date1904", int{m_book.datesFrom1904}}}),
                         Element(u"bookViews", {}, {view}), sheets});
    AddList(file, Names());
    // Cells may have changed under the results that their formulas still hold.
    file.addChild(Element(u"calcPr", {{u"fullCalcOnLoad", 1}}));
    return file;
  }

  /// A name belongs to the workbook, unless an earlier sheet has taken it.
  NZxXmlElement Names() const {
    NZxXmlElement names(u"definedNames");
    std::set<std::u16string> taken;
    for (size_t index = 0; index < m_book.SheetCount(); ++index) {
      const HBxWorksheet& sheet = *m_book.Sheet(index);
      for (const auto& [name, range] : sheet.namedRanges) {
        auto& entry = names.addChild(Element(u"definedName", {{u"name", name}}));
        // Names are compared in lower case: if sheet 0 has Rate and sheet 2 has RATE, the second
        // is limited to its sheet with localSheetId 2. That attribute counts from 0, unlike
        // sheetId.
        if (!taken.insert(HBxString::ToLower(name)).second)
          entry.setAttribute(u"localSheetId", HBxFormat(u"{}", index));
        // A quote in a sheet name is doubled inside the quoted reference: Year's gives
        // 'Year''s'!$A$1:$B$2.
        entry.value() = HBxFormat(u"'{}'!{}:{}", HBxString::ReplaceAll(sheet.Name(), u"'", u"''"),
                                  AbsoluteText(range.first), AbsoluteText(range.last));
      }
    }
    return names;
  }

  NZxXmlElement SheetFile(const HBxWorksheet& sheet) {
    NZxXmlElement columns(u"cols");
    for (const auto& [index, extent] : sheet.columns) {
      SetExtent(columns.addChild(Element(u"col", {{u"min", index + 1}, {u"max", index + 1}})), extent, u"width",
                u"customWidth");
    }
    NZxXmlElement merged(u"mergeCells");
    for (const auto& range : sheet.mergedRanges) merged.addChild(Element(u"mergeCell", {{u"ref", range.Text()}}));

    // The schema wants cols before sheetData and mergeCells after it. The sheetData element stays
    // even when it has no rows, whereas the other two are dropped when empty.
    auto file = Element(u"worksheet", {{u"xmlns", kMainNamespace}});
    AddList(file, std::move(columns));
    file.addChild(Rows(sheet));
    AddList(file, std::move(merged));
    return file;
  }

  static void SetExtent(NZxXmlElement& element, const HBxWorksheet::Extent& extent, std::u16string_view sizeName,
                        std::u16string_view customName) {
    if (extent.size) element.setAttribute(sizeName, HBxFormat(u"{}", *extent.size)).setAttribute(customName, u"1");
    if (extent.hidden) element.setAttribute(u"hidden", u"1");
  }

  NZxXmlElement Rows(const HBxWorksheet& sheet) {
    // Rows come from two sources, row extents and cells, which share one element per index. The
    // ordered map puts them in ascending order: an extent for row 4 and cells in rows 0 and 4 give
    // r=1 and r=5. Within a row, cells keep the order of Cells().
    std::map<int32_t, NZxXmlElement> rows;
    const auto rowAt = [&](int32_t index) -> NZxXmlElement& {
      if (!rows.contains(index)) rows[index] = Element(u"row", {{u"r", index + 1}});
      return rows[index];
    };
    for (const auto& [index, extent] : sheet.rows) SetExtent(rowAt(index), extent, u"ht", u"customHeight");
    for (const auto& [address, cell] : sheet.Cells()) rowAt(address.row).addChild(CellOf(address, cell));
    NZxXmlElement data(u"sheetData");
    for (auto& [index, row] : rows) data.addChild(std::move(row));
    return data;
  }

  NZxXmlElement CellOf(HBxCellAddress address, const HBxCell& cell) {
    auto element = Element(u"c", {{u"r", address.Text()}});
    // Without this attribute a cell takes style 0, the default-constructed first entry of
    // m_formats.
    if (cell.format) element.setAttribute(u"s", HBxFormat(u"{}", IndexOf(*cell.format)));
    const bool hasFormula = cell.formula && !cell.formula->empty();
    if (hasFormula) element.addChild(NZxXmlElement(u"f", Escape(*cell.formula)));

    const auto put = [&](std::u16string_view type, std::u16string_view value) {
      element.setAttribute(u"t", type).addChild(NZxXmlElement(u"v", value));
    };
    if (const auto* number = std::get_if<double>(&cell.value)) {
      // XLSX numbers have no form for infinity or NaN, so these become an error value.
      std::isfinite(*number) ? put(u"n", HBxFormat(u"{}", *number)) : put(u"e", u"#NUM!");
    } else if (const auto* flag = std::get_if<bool>(&cell.value)) {
      put(u"b", *flag ? u"1" : u"0");
    } else if (const auto* error = std::get_if<HBxCellError>(&cell.value)) {
      put(u"e", error->text);
    } else if (cell.Type() == HBxCellType::kText && hasFormula) {
      put(u"str", Escape(cell.Text()));
    } else if (cell.Type() == HBxCellType::kText) {
      // Plain text is stored in the cell itself, so the package needs no shared string table.
      // Without preserve, a reader may drop the spaces at its ends.
      NZxXmlElement text(u"t", Escape(cell.Text()));
      text.setAttribute(u"xml:space", u"preserve");
      element.setAttribute(u"t", u"inlineStr").addChild(Element(u"is", {}, {text}));
    }
    return element;
  }

  size_t IndexOf(const HBxCellFormat& format) {
    // The list starts with one entry that the map does not know, so the first distinct format gets
    // 1 and the next 2, while an equal format gets the earlier index back.
    const auto [entry, isNew] = m_formatIndices.try_emplace(format, m_formats.size());
    if (isNew) m_formats.push_back(format);
    return entry->second;
  }

  /// Each format has a font, a border and a number format of its own.
  NZxXmlElement StylesFile() const {
    NZxXmlElement numberFormats(u"numFmts"), fonts(u"fonts"), borders(u"borders"), formats(u"cellXfs");
    for (size_t index = 0; index < m_formats.size(); ++index) {
      const HBxCellFormat& format = m_formats[index];
      // Custom ids count only the formats that have a code, not the index: codes on formats 1 and
      // 3 of four give the ids 0, 164, 0 and 165. Id 0 is the built-in General format.
      const size_t id = format.numberFormat.empty() ? 0 : kFirstCustomNumberFormat + numberFormats.children().size();
      if (id != 0)
        numberFormats.addChild(Element(u"numFmt", {{u"numFmtId", id}, {u"formatCode", format.numberFormat}}));
      // One font and one border are added per format, even when equal to earlier ones, so that
      // index serves as both fontId and borderId. Leaving one out would shift the ids after it.
      fonts.addChild(FontOf(format));
      borders.addChild(BorderOf(format));
      const auto alignment = Element(
          u"alignment",
          {{u"horizontal", kAlignmentNames[static_cast<int>(format.alignment)]}, {u"wrapText", int{format.wrapText}}});
      formats.addChild(Element(u"xf",
                               {{u"numFmtId", id},
                                {u"fontId", index},
                                {u"fillId", 0},
                                {u"borderId", index},
                                {u"applyNumberFormat", 1},
                                {u"applyFont", 1},
                                {u"applyBorder", 1},
                                {u"applyAlignment", 1}},
                               {alignment}));
    }
    auto file = Element(u"styleSheet", {{u"xmlns", kMainNamespace}});
    AddList(file, std::move(numberFormats));
    file.addChild(std::move(fonts));
    file.addChild(Element(u"fills", {}, {Fill(u"none"), Fill(u"gray125")}));  // Readers expect these two.
    file.addChild(std::move(borders));
    file.addChild(Element(u"cellStyleXfs", {}, {Element(u"xf")}));
    file.addChild(std::move(formats));
    file.addChild(
        Element(u"cellStyles", {}, {Element(u"cellStyle", {{u"name", u"Normal"}, {u"xfId", 0}, {u"builtinId", 0}})}));
    return file;
  }

  const HBxWorkbook& m_book;
  std::vector<std::pair<std::string, std::string>> m_entries;
  NZxXmlElement m_related = Relationships();
  NZxXmlElement m_types =
      Element(u"Types", {{u"xmlns", HBxFormat(u"{}/content-types", kPackageNamespaces)}},
              {Element(u"Default", {{u"Extension", u"rels"},
                                    {u"ContentType", u"application/vnd.openxmlformats-package.relationships+xml"}})});
  /// The first is for the cells that have no format.
  std::vector<HBxCellFormat> m_formats{1};
  // Formats that compare as equivalent share one style, so a field that changes the look must take
  // part in the ordering of HBxCellFormat.
  std::map<HBxCellFormat, size_t> m_formatIndices;
};

}  // namespace

std::string WriteXlsx(const HBxWorkbook& book, XmlKind kind) { return XlsxWriter(book).Write(kind); }

}  // namespace HBxWorkbookFormats
