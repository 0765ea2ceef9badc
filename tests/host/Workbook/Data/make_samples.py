#!/usr/bin/python3
"""Writes the sample workbooks with programs that are not ours. Needs python3-openpyxl and python3-xlwt."""
import datetime
import pathlib

import openpyxl
import xlwt

HERE = pathlib.Path(__file__).parent
# Long enough to run over several records of the binary format.
LONG_TEXT = "Ω" * 5000 + "end"
ROWS = [
    ["a", 10, "mm", " Länge <&> "],
    ["b", "a*2", None, LONG_TEXT],
    [True, -0.25, 0.1 + 0.2, 1234.56],
]
DATE = datetime.date(2020, 1, 1)

book = openpyxl.Workbook()
book.active.title = "Secret"
book.active.sheet_state = "hidden"
sheet = book.create_sheet("My sheet")
book.active = 1
for row in ROWS:
    sheet.append(row)
sheet["A4"], sheet["B4"], sheet["C4"] = DATE, "=B1*2", "#DIV/0!"
sheet["D4"].font = openpyxl.styles.Font(bold=True)
sheet.merge_cells("A6:B7")
sheet.column_dimensions["B"].width = 20
sheet.row_dimensions[3].hidden = True
book.create_named_range("Table", sheet, "$A$1:$D$2")
book.save(HERE / "sample.xlsx")

book = xlwt.Workbook(encoding="utf-8")
book.add_sheet("Secret").visibility = 1
sheet = book.add_sheet("My sheet")
for r, row in enumerate(ROWS):
    for c, value in enumerate(row):
        if value is not None:
            sheet.write(r, c, value)
sheet.write(3, 0, DATE, xlwt.easyxf(num_format_str="yyyy-mm-dd"))
sheet.write(3, 1, xlwt.Formula("B1*2"))
sheet.row(3).set_cell_error(2, "#DIV/0!")
sheet.write(3, 3, None, xlwt.easyxf("font: bold on"))
sheet.merge(5, 6, 0, 1)
sheet.col(1).width = 20 * 256
sheet.row(2).hidden = True
book.save(str(HERE / "sample.xls"))
