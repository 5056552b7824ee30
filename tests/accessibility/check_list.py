#!/usr/bin/python3
"""Reads a pipe-list window through the real accessibility bus and checks what a screen reader
is told of its table: a table named «Ведомость» with a column header for every column (the
list's own names, then the results) and a row header for every row, cells read as their text,
and every cell of a refused row described with the reason it was refused."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402
import read_tree  # noqa: E402

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


app = read_tree.find_application("Лавиор")
tables = []
read_tree.wait_for(lambda: tables.extend(read_tree.find(app, name="Ведомость", role="table")) or tables,
                   timeout=20.0)
check(len(tables) == 1, "one table named «Ведомость»")
if tables:
    table = tables[0].queryTable()
    headers = [table.getColumnHeader(i).name if table.getColumnHeader(i) else ""
               for i in range(table.nColumns)]
    # The list's own column under its own name, the inputs and results under their Russian captions.
    check(headers[:3] == ["Section", "Режим", "Труба"], f"the first column headers: {headers[:3]}")
    check("δ расч., мм" in headers and "Не рассчитана" in headers, f"the result columns have captions: {headers}")
    check(table.nRows == 3, f"three rows ({table.nRows})")
    row_header = table.getRowHeader(2)
    check(row_header is not None and row_header.name == "3", "rows are headed by their numbers")
    first = table.getAccessibleAt(0, headers.index("δ расч., мм"))
    check(first.name == "93,7", f"a result cell is read as its text ({first.name!r})")
    refused = table.getAccessibleAt(2, headers.index("Section"))
    check("не рассчитана" in refused.description and "не режим 1–5" in refused.description,
          f"a refused row's cell is described with the reason ({refused.description!r})")
    pipe = table.getAccessibleAt(0, headers.index("Труба"))
    check(pipe.name == "труба", f"an option cell is read as its words ({pipe.name!r})")
    mode = table.getAccessibleAt(0, headers.index("Режим"))
    check(mode.name == "1 — по нормам теплового потока", f"the mode is read as its name ({mode.name!r})")
    fine = table.getAccessibleAt(0, headers.index("Section"))
    check("не рассчитана" not in fine.description, "a computed row's cell carries no refusal")

    # A cell of named choices is edited in a combo box named by its column, not by its value.
    # A screen reader meets the editor as the object that takes the focus.
    focus = read_tree.StateChangeRecorder("object:state-changed:focused")
    subprocess.run(["xdotool", "key", "ctrl+Home", "Right", "F2"], timeout=10, check=False)
    editors = lambda: [s for s, c in zip(focus.sources, focus.changes)  # noqa: E731
                       if c[2] == 1 and s.getRoleName() == "combo box"]
    read_tree.wait_for(lambda: editors(), timeout=10)
    names = [e.name for e in editors()]
    check(names[-1:] == ["Режим"], f"the mode cell's editor is a combo box named «Режим»: {names}")
    if editors():
        editor = editors()[-1]
        items = [a.name for a in read_tree.find(editor.getChildAtIndex(0))]
        check("1 — по нормам теплового потока" in items, f"its list holds the modes by name: {items}")
        check("mode" in editor.description, f"its description tells the file's column ({editor.description!r})")
    focus.close()
    subprocess.run(["xdotool", "key", "Escape"], timeout=10, check=False)
    check(read_tree.wait_for(lambda: table.getAccessibleAt(0, headers.index("Режим")).name
                             == "1 — по нормам теплового потока", timeout=10),
          "Esc leaves the cell as it was")

# The totals are text a screen reader reads: a text object named «Итоги» whose text holds them.
totals = read_tree.find(app, name="Итоги")
check(len(totals) == 1, f"one object named «Итоги» ({len(totals)})")
if totals:
    try:
        text = totals[0].queryText()
        said = text.getText(0, text.characterCount)
    except NotImplementedError:
        said = ""
    check(totals[0].getRoleName() in ("text", "paragraph"), f"the totals are text ({totals[0].getRoleName()!r})")
    check("Материал" in said or "м³" in said, f"the totals' text is read ({said[:80]!r})")

print(f"{len(failures)} failure(s)")
sys.exit(1 if failures else 0)
