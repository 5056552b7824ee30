#!/usr/bin/python3
"""Reads the running program's window through the real accessibility bus, screen by screen, and
checks what a screen reader is told: every control named as a person sees it (never by its
object name), units said in full, fields named by the caption linked to them and those with a
pick list told as combo boxes holding their items, toggles named by their question with the
answer as description (read only where the mode fixes it), five distinct mode pictures with the
current one pressed, the heading as a heading, no unnamed pictures or frames, and a result line
read as its text that follows a calculation and is announced."""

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
# Degrees are said as "°C" where the captions show "(0С)".
FIELDS = {
    1: ["Температура воздуха (°C)", "Температура теплоносителя (°C)", "Норма тепловых потерь (Вт/м)"],
    2: ["Температура воздуха (°C)", "Температура теплоносителя (°C)", "Относительная влажность воздуха (%)"],
    3: ["Температура воздуха (°C)", "Температура теплоносителя (°C)",
        "Заданная температура на поверхности (°C)"],
    4: ["Температура воздуха (°C)", "Диаметр трубопровода (мм)", "Толщина стенки трубопровода (мм)",
        "Начальная температура воды (°C)", "Время отсутствия движения (час)"],
    5: ["Температура грунта (°C)", "Коэффициент теплопроводности грунта (Вт/м °C)",
        "Глубина заложения канала (м)", "Высота канала (м)", "Ширина канала (м)",
        "Диаметры подающей и обратной трубы (мм)", "Температура в подающей трубе (°C)",
        "Температура в обратной трубе (°C)"],
}
# The fields filled from a pick list.
PICK_FIELDS = {"Диаметр трубопровода (мм)", "Диаметры подающей и обратной трубы (мм)",
               "Температура в подающей трубе (°C)"}

# Each toggle by its question, with the answers it may give; the toggles each screen shows.
TOGGLES = {"Объект": {"труба", "плоскость"}, "Расположение": {"в помещении", "на открытом воздухе"},
           "Покрытие": {"металл", "неметалл"},
           "Число часов работы в год": {"свыше 5000 в год", "не более 5000 в год"}}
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

    edits = [a for a in controls if a.getRoleName() in ("text", "combo box")]
    check([e.name for e in edits] == FIELDS[mode], f"the fields are named by their captions: {[e.name for e in edits]}")
    for edit in edits:
        role = "combo box" if edit.name in PICK_FIELDS else "text"
        check(edit.getRoleName() == role, f"field {edit.name!r} is told as a {role}: {edit.getRoleName()}")
    # The field lies inside its caption's panel, so Qt links them from the caption's side only.
    captions = {}
    for accessible in controls:
        if accessible.getRoleName() == "label":
            for role, name in read_tree.relation_names(accessible).get("label for", []):
                captions.setdefault(name, []).append((accessible.name, role))
    for edit in edits:
        check(captions.get(edit.name) == [(edit.name, edit.getRoleName())],
              f"field {edit.name!r} is labelled by the caption of that name: {captions.get(edit.name)}")

    check(not [a for a in controls if a.getRoleName() == "check box"], "no toggle told as a check box")
    toggles = [a for a in controls if a.getRoleName() == "push button" and a.name in TOGGLES]
    check(len(toggles) == TOGGLE_COUNT[mode], f"{len(toggles)} toggles named by their questions")
    for toggle in toggles:
        states = read_tree.state_names(toggle)
        check(toggle.description in TOGGLES[toggle.name] and "focusable" in states and "checked" not in states,
              f"toggle {toggle.name!r} answers {toggle.description!r}, focusable, not checked: {states}")
        fixed = mode == 2 and toggle.name == "Расположение"
        check(("read only" in states) == fixed and ("sensitive" in states) != fixed,
              f"toggle {toggle.name!r} is {'read only' if fixed else 'free'}: {states}")

    unnamed = [a.getRoleName() for a in controls if a.getRoleName() in ("image", "frame", "panel") and not a.name]
    check(not unnamed, f"no unnamed picture or frame is told: {unnamed}")

    buttons = [a for a in controls if a.getRoleName() == "push button"]
    names = [b.name for b in buttons]
    pictures = [b for b in buttons if b.name in HEADINGS.values()]
    check(len(pictures) == 5 and len({p.name for p in pictures}) == 5, f"five distinct mode pictures: {names}")
    check(len({p.description for p in pictures}) == 5, f"each picture its own description: {[p.description for p in pictures]}")
    pressed = [p.name for p in pictures if "checked" in read_tree.state_names(p)]
    check(pressed == [HEADINGS[mode]], f"the current mode's picture is pressed: {pressed}")
    check(CALCULATE in names and PRINT in names, f"the buttons are named by their texts: {names}")

    heading = [a for a in controls if a.getRoleName() == "heading" and a.name == HEADINGS[mode]]
    check(len(heading) == 1, f"the heading is a heading reading {HEADINGS[mode]!r}")
    result = result_line(app)
    check(result is not None, "the result line is read as its text")


def check_settings_dialog(app):
    """«Параметры»: every coefficient field and its check box has a name of its own, and the norm
    box is named for what it chooses, not by its value."""
    button = read_tree.find_one(app, "Параметры", "push button", showing_only=True)
    check(button is not None and read_tree.do_action(button, "press"), "pressing «Параметры»")
    dialogs = []
    read_tree.wait_for(lambda: dialogs.extend(read_tree.find(app, name="Параметры", role="dialog")) or dialogs,
                       timeout=10)
    check(len(dialogs) == 1, "the «Параметры» dialog opens")
    if not dialogs:
        return
    dialog = dialogs[0]
    fields = [a.name for a in read_tree.find(dialog, role="text")]
    for name in ("K опор", "α", "K рег", "K рег канала"):
        check(fields.count(name) == 1, f"one field named «{name}»: {fields}")
    boxes = [a.name for a in read_tree.find(dialog, role="check box")]
    for name in ("по умолчанию для K опор", "по умолчанию для α", "по умолчанию для K рег"):
        check(boxes.count(name) == 1, f"one check box named «{name}»: {boxes}")
    # The norm box is named for what it chooses, keeps its label, and drops its list on press.
    combos = [c.name for c in read_tree.find(dialog, role="combo box")]
    check(combos == ["Нормы"], f"the norm box is named «Нормы»: {combos}")
    norms = read_tree.find_one(dialog, "Нормы", "combo box")
    if norms is not None:
        labels = read_tree.relation_names(norms).get("labelled by", [])
        check(("label", "Нормы:") in labels, f"and labelled «Нормы:»: {labels}")
        states = read_tree.state_names(norms)
        check("expandable" in states and "expanded" not in states, f"the norm box is closed: {states}")
        check(read_tree.do_action(norms, "press"), "pressing the norm box")
        check(read_tree.wait_for(lambda: "expanded" in read_tree.state_names(norms)),
              f"its list drops down: {read_tree.state_names(norms)}")
        items = [a.name for a in read_tree.find(norms.getChildAtIndex(0))]
        check("СП 61.13330.2012" in items and "СНиП 2.04.14-88 (встроенные таблицы)" in items,
              f"the list holds both norm bases: {items}")
        subprocess.run(["xdotool", "key", "Escape"], timeout=10, check=False)
        check(read_tree.wait_for(lambda: "expanded" not in read_tree.state_names(norms)),
              f"Esc closes the list: {read_tree.state_names(norms)}")
    subprocess.run(["xdotool", "key", "Escape"], timeout=10, check=False)
    check(read_tree.wait_for(lambda: not read_tree.find(app, name="Параметры", role="dialog"), timeout=10),
          "Esc closes «Параметры»")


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
            check(read_tree.wait_for(lambda: any(a.name == HEADINGS[mode] and a.getRoleName() == "heading"
                                                 for a in showing(app))), f"mode {mode} is shown")
        check_screen(app, mode)

    # Mode 1 as a pipe of 108 mm at 350 °C in air of 20 °C: the help document's worked example.
    read_tree.do_action(read_tree.find_one(app, HEADINGS[1], "push button"), "press")
    check(read_tree.wait_for(lambda: read_tree.find(app, "Объект", "push button", showing_only=True)),
          "mode 1 shows its object toggle")
    toggle = read_tree.find_one(app, "Объект", "push button", showing_only=True)
    check(toggle.description == "плоскость", f"the object is a plane: {toggle.description!r}")
    recorder = read_tree.StateChangeRecorder("object:property-change:accessible-description")
    check(read_tree.do_action(toggle, "press"), "pressing the object toggle")
    check(read_tree.wait_for(lambda: toggle.name == "Объект" and toggle.description == "труба"),
          f"the toggle now answers {toggle.description!r} under the same name {toggle.name!r}")
    check(read_tree.wait_for(lambda: any(c[0] == "Объект" for c in recorder.changes)),
          f"the program said the answer changed: {recorder.changes}")
    recorder.close()

    diameter = read_tree.find_one(app, "Диаметр трубопровода (мм)", "combo box", showing_only=True)
    states = read_tree.state_names(diameter)
    check("expandable" in states and "expanded" not in states, f"the diameter field is a closed combo box: {states}")
    check(read_tree.do_action(diameter, "press"), "pressing the diameter field opens its list")
    check(read_tree.wait_for(lambda: "expanded" in read_tree.state_names(diameter)),
          f"it is expanded: {read_tree.state_names(diameter)}")
    items = diameter.getChildAtIndex(0)
    names = [items.getChildAtIndex(i).name for i in range(items.childCount)]
    check(names[:3] == ["18", "25", "32"] and len(names) == 23, f"it holds the pipe diameters: {names}")
    selected = [items.getChildAtIndex(i).name for i in range(items.childCount)
                if "selected" in read_tree.state_names(items.getChildAtIndex(i))]
    check(selected == ["108"], f"the field's value is the selected item: {selected}")
    subprocess.run(["xdotool", "key", "Escape"], timeout=10, check=False)
    check(read_tree.wait_for(lambda: "expanded" not in read_tree.state_names(diameter)),
          f"Esc closes it: {read_tree.state_names(diameter)}")

    announced = read_tree.StateChangeRecorder("object:state-changed:showing")
    check(read_tree.do_action(read_tree.find_one(app, CALCULATE, "push button", showing_only=True), "press"),
          "pressing the calculate button")
    expected = RESULT_PREFIX + "93,7 мм"
    check(read_tree.wait_for(lambda: result_line(app) is not None and result_line(app).name == expected),
          f"the result line reads {expected!r}: {result_line(app).name if result_line(app) else None!r}")
    notifications = lambda: [a for a in showing(app) if a.getRoleName() == "notification"]  # noqa: E731
    check(read_tree.wait_for(lambda: [n.name for n in notifications()] == [expected]),
          f"the result is announced: {[n.name for n in notifications()]}")
    check(read_tree.wait_for(lambda: (expected, "showing", 1) in announced.changes),
          f"the announcement showed as the result came: {announced.changes}")
    announced.close()

    check_settings_dialog(app)

    print(f"{len(failures)} failed" if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
