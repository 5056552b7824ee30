#!/usr/bin/python3
"""Reads the sample window through the real accessibility bus and checks what a screen reader
is told: names, roles, states, the caption's link to its field, and the press actions."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import read_tree  # noqa: E402

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def main():
    app = read_tree.find_application("lavior-accessibility-sample", timeout=30)
    # The objects carry their object names only in Qt, never as what is read.
    for accessible, _ in read_tree.walk(app):
        check(accessible.name not in ("Panel5", "Edit5", "Button2", "Regim1", "Con_Lab"),
              f"{accessible.getRoleName()} {accessible.name!r} is not named by its object name")

    edit = read_tree.find_one(app, role="text")
    check(edit.name == "Толщина стены, мм", f"the field is named by its caption: {edit.name!r}")
    check(read_tree.relation_names(edit).get("labelled by") == [("label", "Толщина стены, мм")],
          f"the field is labelled by its caption: {read_tree.relation_names(edit)}")
    caption = read_tree.find_one(app, "Толщина стены, мм", "label")
    check(read_tree.relation_names(caption).get("label for") == [("text", "Толщина стены, мм")],
          f"the caption labels the field: {read_tree.relation_names(caption)}")

    button = read_tree.find_one(app, "Расчет толщины тепловой изоляции", "push button")
    check("focusable" in read_tree.state_names(button), "the push button is focusable")

    picture = read_tree.find_one(app, "Нормированная плотность теплового потока")
    info = read_tree.describe(picture)
    check(info["role"] == "push button", f"the mode picture is a push button: {info['role']}")
    check(info["description"] == "Выбор типа расчета", f"its hint is its description: {info['description']!r}")
    check("focusable" in info["states"], f"it is focusable: {info['states']}")
    check("press" in [a.lower() for a in info["actions"]], f"it has a press action: {info['actions']}")

    result = read_tree.find_one(app, role="label", name="")  # the empty result line
    check(read_tree.do_action(picture, "press"), "pressing the picture is accepted")
    check(read_tree.wait_for(lambda: result.name == "Толщина изоляции 45 мм"),
          f"pressing it clicks it, and the result line reads its new text: {result.name!r}")

    toggle = read_tree.find_one(app, "Объект")
    info = read_tree.describe(toggle)
    check(info["role"] == "push button", f"the toggle is a push button: {info['role']}")
    check(info["description"] == "труба", f"its answer is its description: {info['description']!r}")
    check("focusable" in info["states"] and "checked" not in info["states"],
          f"it is focusable, with no checked state to contradict the answer: {info['states']}")

    recorder = read_tree.StateChangeRecorder("object:property-change:accessible-description")
    try:
        check(read_tree.do_action(toggle, "press"), "pressing the toggle is accepted")
        check(read_tree.wait_for(lambda: toggle.description == "плоскость"),
              f"pressing it clicks it: now {toggle.name!r}, {toggle.description!r}")
        check(toggle.name == "Объект", f"the name stays the question: {toggle.name!r}")
        check(read_tree.wait_for(lambda: any(c[0] == "Объект" for c in recorder.changes)),
              f"the program said the answer changed: {recorder.changes}")
    finally:
        recorder.close()

    print(f"{len(failures)} failed" if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
