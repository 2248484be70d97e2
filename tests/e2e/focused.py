"""Prints what holds the keyboard focus in the application with the given
process id, as its assistive technologies read it: one line per shown object
in the focused state, its role, its name and, where it holds text, that
text: "role<TAB>name<TAB>text".

Usage: focused.py <pid>
Exit codes: 0 listed (perhaps nothing), 2 the application is not on the
accessibility bus within 10 s.
"""

import sys

import pyatspi

from shown_labels import wait_for_application


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, text.characterCount)


def focused(node):
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    if states.contains(pyatspi.STATE_FOCUSED):
        yield node.getRoleName(), node.name, text_of(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from focused(child)


def main():
    app = wait_for_application(int(sys.argv[1]))
    if app is None:
        return 2
    for role, name, text in focused(app):
        print(f"{role}\t{name}\t{text}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
