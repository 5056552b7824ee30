#!/usr/bin/python3
"""Reads the running program's window through the real accessibility bus, screen by screen, and
checks what a screen reader is told: every control named as a person sees it (never by its
object name), fields named by the caption linked to them, toggles as check boxes whose checked
state matches their caption, five distinct mode pictures, and a result line read as its text
that follows a calculation."""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402
import read_tree  # noqa: E402

OBJECT_NAME = re.compile(
    r"^(Edit|Panel|Button|Regim|Label|Memo|Image)\d+$|^(Res_Pan|Head_Lab|RepButton|Con_Lab|Stat_Lab|"
    r"Type_Lab|TimeLab|Con_Panel|Stat_Pan|Type_Panel|TimePan|DiaList|TempList|Form1)$")

# The headings of the modes, as the mode pictures are named.
HEADINGS = {
    1: "Расчет толщины изоляции по нормам плотности теплового потока",
    2: "Расчет толщины изоляции с целью предотвращения конденсации влаги на поверхности изоляции",
    3: "Расчет толщины изоляции по заданной температуре на поверхности изоляции",
    4: "Расчет толщины изоляции с целью предотвращения замерзания воды в трубопроводе",
    5: "Расчет толщины изоляции трубопроводов тепловых сетей двухтрубной канальной прокладки",
}

# The fields each screen shows at start, by caption, top to bottom.
FIELDS = {
    1: ["Температура воздуха (0С)", "Температура теплоносителя (0С)", "Норма тепловых потерь (Вт/м)"],
    2: ["Температура воздуха (0С)", "Температура теплоносителя (0С)", "Относительная влажность воздуха (%)"],
    3: ["Температура воздуха (0С)", "Температура теплоносителя (0С)",
        "Заданная температура на поверхности (0С)"],
    4: ["Температура воздуха (0С)", "Диаметр трубопровода (мм)", "Толщина стенки трубопровода (мм)",
        "Начальная температура воды (0С)", "Время отсутствия движения (час)"],
    5: ["Температура грунта (0С)", "Коэффициент теплопроводности грунта (Вт/м 0С)",
        "Глубина заложения канала (м)", "Высота канала (м)", "Ширина канала (м)",
        "Диаметры подающей и обратной трубы (мм)", "Температура в подающей трубе (0С)",
        "Температура в обратной трубе (0С)"],
}

# The toggle captions that say the checked state, and the toggles each screen shows.
CHECKED_CAPTIONS = {"Объект труба", "Расположение в помещении", "Покрытие металл",
                    "Число часов работы свыше 5000 в год"}
TOGGLE_COUNT = {1: 4, 2: 3, 3: 3, 4: 0, 5: 1}

CALCULATE = "Расчет толщины тепловой изоляции"
PRINT = "Печать отчета"
RESULT_PREFIX = "Толщина тепловой изоляции = "

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def showing(app):
    return [a for a, _ in read_tree.walk(app) if a.getState().contains(pyatspi.STATE_SHOWING)]


def result_line(app):
    found = [a for a in showing(app) if a.getRoleName() == "label" and a.name.startswith(RESULT_PREFIX)]
    return found[0] if len(found) == 1 else None


def choose_by_keyboard(mode):
    window = subprocess.run(["xdotool", "search", "--sync", "--name", "Программа тепловых расчетов"],
                            capture_output=True, text=True, timeout=20).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], timeout=10, check=False)
    subprocess.run(["xdotool", "key", "--window", window, f"alt+{mode}"], timeout=10, check=True)


def check_screen(app, mode):
    controls = showing(app)
    print(f"--- mode {mode}: {len(controls)} showing objects")
    for accessible in controls:
        check(not OBJECT_NAME.match(accessible.name),
              f"{accessible.getRoleName()} {accessible.name!r} is not named by an object name")

    edits = [a for a in controls if a.getRoleName() == "text"]
    check([e.name for e in edits] == FIELDS[mode], f"the fields are named by their captions: {[e.name for e in edits]}")
    # The field lies inside its caption's panel, so Qt links them from the caption's side only.
    captions = {}
    for accessible in controls:
        if accessible.getRoleName() == "label":
            for role, name in read_tree.relation_names(accessible).get("label for", []):
                captions.setdefault(name, []).append((accessible.name, role))
    for edit in edits:
        check(captions.get(edit.name) == [(edit.name, "text")],
              f"field {edit.name!r} is labelled by the caption of that name: {captions.get(edit.name)}")

    toggles = [a for a in controls if a.getRoleName() == "check box"]
    check(len(toggles) == TOGGLE_COUNT[mode], f"{len(toggles)} toggles read as check boxes")
    for toggle in toggles:
        states = read_tree.state_names(toggle)
        check(("checked" in states) == (toggle.name in CHECKED_CAPTIONS) and "focusable" in states,
              f"toggle {toggle.name!r} is focusable and checked as its caption says: {states}")

    buttons = [a for a in controls if a.getRoleName() == "push button"]
    names = [b.name for b in buttons]
    pictures = [b for b in buttons if b.name in HEADINGS.values()]
    check(len(pictures) == 5 and len({p.name for p in pictures}) == 5, f"five distinct mode pictures: {names}")
    check(len({p.description for p in pictures}) == 5, f"each picture its own description: {[p.description for p in pictures]}")
    check(CALCULATE in names and PRINT in names, f"the buttons are named by their texts: {names}")

    heading = [a for a in controls if a.getRoleName() == "label" and a.name == HEADINGS[mode]]
    check(len(heading) == 1, f"the heading reads {HEADINGS[mode]!r}")
    result = result_line(app)
    check(result is not None, "the result line is read as its text")


def main():
    app = read_tree.find_application(read_tree.DEFAULT_APPLICATION, timeout=30)
    # The pictures appear when the title screen has gone, 8 s after the window first shows.
    check(read_tree.wait_for(lambda: sum(1 for a in showing(app) if a.name in HEADINGS.values()) == 5,
                             timeout=20), "the mode pictures show after the title")
    choose_by_keyboard(1)
    check(read_tree.wait_for(lambda: result_line(app) is not None, timeout=10), "Alt+1 shows the mode 1 screen")
    for mode in range(1, 6):
        if mode > 1:
            picture = read_tree.find_one(app, HEADINGS[mode], "push button")
            check(read_tree.do_action(picture, "press"), f"pressing the picture of mode {mode}")
            check(read_tree.wait_for(lambda: any(a.name == HEADINGS[mode] and a.getRoleName() == "label"
                                                 for a in showing(app))), f"mode {mode} is shown")
        check_screen(app, mode)

    # Mode 1 as a pipe of 108 mm at 350 °C in air of 20 °C: the help document's worked example.
    read_tree.do_action(read_tree.find_one(app, HEADINGS[1], "push button"), "press")
    check(read_tree.wait_for(lambda: read_tree.find(app, "Объект плоскость", "check box", showing_only=True)),
          "mode 1 shows its flat object toggle")
    toggle = read_tree.find_one(app, "Объект плоскость", "check box", showing_only=True)
    check(read_tree.do_action(toggle, "press"), "pressing the object toggle")
    check(read_tree.wait_for(lambda: toggle.name == "Объект труба" and "checked" in read_tree.state_names(toggle)),
          f"the toggle now reads {toggle.name!r} and is checked")
    edits = [a.name for a in showing(app) if a.getRoleName() == "text"]
    check("Диаметр трубопровода (мм)" in edits, f"the diameter field shows for a pipe: {edits}")
    check(read_tree.do_action(read_tree.find_one(app, CALCULATE, "push button", showing_only=True), "press"),
          "pressing the calculate button")
    expected = RESULT_PREFIX + "93,7 мм"
    check(read_tree.wait_for(lambda: result_line(app) is not None and result_line(app).name == expected),
          f"the result line reads {expected!r}: {result_line(app).name if result_line(app) else None!r}")

    print(f"{len(failures)} failed" if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
