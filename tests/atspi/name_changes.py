"""Listens on the accessibility bus, as a screen reader does, for the
name-changed events of the application with the given process id, and prints
one line per event: "<source><TAB><name>", where <source> is a number that
stands for one accessible object for as long as this runs, and <name> the
name the object gives when asked (the event need not carry it). "listening"
comes first, once the listener is registered.

Usage: name_changes.py <pid>
Runs till it is ended; exit code 2 when pyatspi cannot be loaded.
"""

import sys

try:
    import pyatspi
except ImportError:
    print("pyatspi (python3-pyatspi) is not installed", file=sys.stderr)
    sys.exit(2)

pid = int(sys.argv[1])
# One number per object: libatspi hands out one proxy per object, so the
# proxy itself is the key.
sources = []


def on_name_change(event):
    try:
        if event.host_application.get_process_id() != pid:
            return
    except Exception as error:
        print(f"an event whose application cannot be told: {error}", file=sys.stderr, flush=True)
        return
    source = event.source
    if source not in sources:
        sources.append(source)
    try:
        name = source.name
    except Exception as error:
        name = f"<no name: {error}>"
    print(f"{sources.index(source)}\t{name}", flush=True)


pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
print("listening", flush=True)
pyatspi.Registry.start()
