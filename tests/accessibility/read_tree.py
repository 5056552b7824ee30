#!/usr/bin/python3
"""Reads a running program's accessibility tree from the AT-SPI bus, as a screen reader sees it.

Run with the system Python, which has pyatspi, on a session that has the accessibility bus
(with_accessibility_bus.sh makes one):

    read_tree.py [--app NAME] [--timeout S] --dump
    read_tree.py --find NAME [--role ROLE]        # the objects of that name, described
    read_tree.py --press NAME [--role ROLE]       # performs the press action of the object

As a library: find_application(), walk(), describe(), find(), find_one(), do_action(),
wait_for() and StateChangeRecorder.
"""

import argparse
import json
import sys
import time

import pyatspi

DEFAULT_APPLICATION = "Лавиор"


def find_application(name, timeout=20.0):
    """The application of that name on the bus, waiting for it to appear with a window."""
    deadline = time.monotonic() + timeout
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        if time.monotonic() >= deadline:
            raise LookupError(f"no application named {name!r} on the accessibility bus")
        time.sleep(0.2)


def walk(accessible, depth=0):
    """Every object under accessible, itself first, with its depth."""
    yield accessible, depth
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def state_names(accessible):
    return sorted(pyatspi.stateToString(state) for state in accessible.getState().getStates())


def relation_names(accessible):
    """{relation name: [(role, name) of each target]}, e.g. {"labelled by": [("label", "Ширина")]}."""
    relations = {}
    for relation in accessible.getRelationSet():
        kind = pyatspi.relationToString(relation.getRelationType())
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        relations.setdefault(kind, []).extend((t.getRoleName(), t.name) for t in targets)
    return relations


def action_names(accessible):
    try:
        actions = accessible.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def describe(accessible):
    """What a screen reader can tell of the object."""
    return {
        "role": accessible.getRoleName(),
        "name": accessible.name,
        "description": accessible.description,
        "states": state_names(accessible),
        "relations": relation_names(accessible),
        "actions": action_names(accessible),
    }


def find(root, name=None, role=None, showing_only=False):
    """The objects under root with that name and role (either may be None for any)."""
    found = []
    for accessible, _ in walk(root):
        if name is not None and accessible.name != name:
            continue
        if role is not None and accessible.getRoleName() != role:
            continue
        if showing_only and not accessible.getState().contains(pyatspi.STATE_SHOWING):
            continue
        found.append(accessible)
    return found


def find_one(root, name=None, role=None, showing_only=False):
    found = find(root, name, role, showing_only)
    if len(found) != 1:
        raise LookupError(f"{len(found)} objects named {name!r} with role {role!r}, expected one")
    return found[0]


def do_action(accessible, action="press"):
    """Performs the named action (case ignored); False when the object has no such action."""
    names = [n.lower() for n in action_names(accessible)]
    if action.lower() not in names:
        return False
    return bool(accessible.queryAction().doAction(names.index(action.lower())))


def wait_for(condition, timeout=5.0, step=0.1):
    """Polls condition() until it is true, letting bus events through meanwhile."""
    deadline = time.monotonic() + timeout
    while True:
        if condition():
            return True
        if time.monotonic() >= deadline:
            return False
        pump_events(step)


def pump_events(seconds):
    """Lets the events queued on the bus reach the listeners for a while."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.02)


class StateChangeRecorder:
    """Records the state changes the program sends: (object name, state, new value), and the
    objects that sent them (a cell's editor is reached only so: it is not among the table's
    children, and a screen reader finds it by its focus)."""

    def __init__(self, kind="object:state-changed"):
        self.changes = []
        self.sources = []
        self._kind = kind
        pyatspi.Registry.registerEventListener(self._record, kind)

    def _record(self, event):
        self.changes.append((event.source.name, event.type.minor, event.detail1))
        self.sources.append(event.source)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, self._kind)


def dump(root, out):
    for accessible, depth in walk(root):
        info = describe(accessible)
        line = f"{'  ' * depth}{info['role']} {info['name']!r}"
        if info["description"]:
            line += f" ({info['description']!r})"
        line += f" [{', '.join(info['states'])}]"
        for kind, targets in info["relations"].items():
            line += f" {kind}: " + ", ".join(f"{r} {n!r}" for r, n in targets)
        if info["actions"]:
            line += f" actions: {', '.join(info['actions'])}"
        print(line, file=out)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default=DEFAULT_APPLICATION, help="application name on the bus")
    parser.add_argument("--timeout", type=float, default=20.0, help="seconds to wait for it")
    what = parser.add_mutually_exclusive_group(required=True)
    what.add_argument("--dump", action="store_true", help="print the whole tree")
    what.add_argument("--find", metavar="NAME", help="describe the objects of that name (JSON)")
    what.add_argument("--press", metavar="NAME", help="press the one object of that name")
    parser.add_argument("--role", help="only objects of this role, e.g. 'push button'")
    args = parser.parse_args(argv)

    try:
        app = find_application(args.app, args.timeout)
        if args.dump:
            dump(app, sys.stdout)
        elif args.find is not None:
            found = [describe(a) for a in find(app, args.find, args.role)]
            json.dump(found, sys.stdout, ensure_ascii=False, indent=2)
            print()
            return 0 if found else 1
        else:
            target = find_one(app, args.press, args.role)
            if not do_action(target, "press"):
                print(f"{args.press!r} has no press action", file=sys.stderr)
                return 1
    except LookupError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
