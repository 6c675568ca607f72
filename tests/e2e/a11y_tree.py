# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running brelox through the accessibility tree (AT-SPI), as a screen reader does.

Checks that the main window is a frame, that the picture "Dibujo diédrico" is a focusable image
whose description follows the line after an example button is pressed, that the trace captions
are said in words, and that the help panel is not editable. Exits 1 with a message on the first
failure.
"""

import sys
import time

import pyatspi

OBLIQUE = ("Recta OBLICUA. Traza horizontal en (80, 50); traza vertical en (-120, 100). "
           "Atraviesa los cuadrantes II, I y IV.")


def fail(message):
    print(f"a11y: FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def poll(read, want, seconds=10.0):
    """The value of read() once it equals want, or the last value read after `seconds`."""
    deadline = time.monotonic() + seconds
    value = read()
    while value != want and time.monotonic() < deadline:
        time.sleep(0.1)
        value = read()
    return value


def find_application(name, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, True)


def named(name, role=None):
    return lambda node: (node is not None and node.name == name and
                         (role is None or node.getRole() == role))


def has_state(node, state):
    return node.getState().contains(state)


def main():
    app = find_application("brelox")
    if app is None:
        fail("no application 'brelox' on the accessibility bus")

    windows = [child for child in app if child is not None]
    frames = [w for w in windows if w.getRole() == pyatspi.ROLE_FRAME]
    if not frames or frames[0].name != "Brelox de la recta":
        fail("the main window is not a frame named 'Brelox de la recta': " +
             ", ".join(f"{w.getRoleName()} '{w.name}'" for w in windows))
    frame = frames[0]
    print(f"a11y: main window: {frame.getRoleName()} '{frame.name}'")

    picture = find(frame, named("Dibujo diédrico"))
    if picture is None:
        fail("no 'Dibujo diédrico' in the window")
    if picture.getRole() != pyatspi.ROLE_IMAGE:
        fail(f"the picture is a {picture.getRoleName()}, not an image")
    if not has_state(picture, pyatspi.STATE_FOCUSABLE):
        fail("the picture cannot take the focus")

    oblique = find(frame, named("Ejemplo: recta oblicua", pyatspi.ROLE_PUSH_BUTTON))
    if oblique is None:
        fail("no button 'Ejemplo: recta oblicua'")
    oblique.queryAction().doAction(0)
    description = poll(lambda: picture.description, OBLIQUE)
    if description != OBLIQUE:
        fail(f"after the oblique example the picture reads: {description!r}")
    print(f"a11y: picture: {description}")

    # The picture takes the focus through the accessibility interface, as by Tab or a click.
    picture.queryComponent().grabFocus()
    if not poll(lambda: has_state(picture, pyatspi.STATE_FOCUSED), True):
        fail("the picture did not take the focus")
    print("a11y: picture focused")

    for words in ("Traza horizontal: abscisa 80, alejamiento 50",
                  "Traza vertical: abscisa -120, cota 100"):
        label = find(frame, named(words, pyatspi.ROLE_LABEL))
        if label is None:
            traces = [node.name for node in pyatspi.findAllDescendants(
                frame, lambda n: n is not None and n.name.startswith("Traza"))]
            fail(f"no label reads {words!r}; the traces read {traces}")
        print(f"a11y: {words}")

    help_panel = find(frame, named("Ayuda del programa"))
    if help_panel is None:
        fail("no help panel 'Ayuda del programa'")
    if has_state(help_panel, pyatspi.STATE_EDITABLE):
        fail("the help panel is editable")
    print("a11y: PASS")


if __name__ == "__main__":
    main()
