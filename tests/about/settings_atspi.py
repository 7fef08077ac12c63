#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# Drives the settings page of a running `tapsy /c` through the accessibility bus, as a screen
# reader would: every control is found by its role and accessible name in the page's language.
#   settings_atspi.py names LANG        checks that every control is found, prints "found N"
#   settings_atspi.py set LANG          sound off, the set Deutsch, 5 minutes, small letters, Save
#   settings_atspi.py folder LANG PATH  chooses PATH as own folder, prints the check's words
# LANG is "en" or "de": the names to look for. Keys that a combo box or the folder dialog needs
# are typed with xdotool after the control took the focus through the accessibility bus.
import subprocess
import sys
import time

import pyatspi

NAMES = {
    "en": {
        "settings": "Settings", "sound": "Play sounds", "volume": "Volume",
        "language": "Language of the pictures and words", "folder": "Folder of own pictures and sounds",
        "choose": "Choose a folder", "default": "Use the default pictures", "check": "Folder check",
        "limit": "Time limit", "auto": "Automatic letters", "capitals": "Letters as capitals",
        "small": "Letters as small letters", "save": "Save", "cancel": "Cancel",
    },
    "de": {
        "settings": "Einstellungen", "sound": "Töne abspielen", "volume": "Lautstärke",
        "language": "Sprache der Bilder und Wörter", "folder": "Ordner mit eigenen Bildern und Tönen",
        "choose": "Ordner wählen", "default": "Standardbilder verwenden", "check": "Prüfung des Ordners",
        "limit": "Zeitlimit", "auto": "Automatische Buchstaben", "capitals": "Buchstaben als Großbuchstaben",
        "small": "Buchstaben als Kleinbuchstaben", "save": "Speichern", "cancel": "Abbrechen",
    },
}
ROLES = {
    "settings": pyatspi.ROLE_PUSH_BUTTON, "sound": pyatspi.ROLE_CHECK_BOX, "volume": pyatspi.ROLE_SLIDER,
    "language": pyatspi.ROLE_COMBO_BOX, "folder": pyatspi.ROLE_TEXT, "choose": pyatspi.ROLE_PUSH_BUTTON,
    "default": pyatspi.ROLE_PUSH_BUTTON, "check": pyatspi.ROLE_LABEL, "limit": pyatspi.ROLE_COMBO_BOX,
    "auto": pyatspi.ROLE_CHECK_BOX, "capitals": pyatspi.ROLE_RADIO_BUTTON,
    "small": pyatspi.ROLE_RADIO_BUTTON, "save": pyatspi.ROLE_PUSH_BUTTON, "cancel": pyatspi.ROLE_PUSH_BUTTON,
}


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name in ("tapsy", "Tapsy"):
                return app
        time.sleep(0.2)
    sys.exit("tapsy is not on the accessibility bus")


def find(root, role, name, wait=10.0):
    deadline = time.time() + wait
    while True:
        found = pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == role and a.name == name)
        if found is not None or time.time() > deadline:
            return found
        time.sleep(0.2)


def control(app, names, key):
    found = find(app, ROLES[key], names[key])
    if found is None:
        sys.exit(f"no {pyatspi.Accessible.getRoleName(found) if found else ROLES[key]} named \"{names[key]}\"")
    return found


def press(accessible):
    action = accessible.queryAction()
    action.doAction(0)


def focus(accessible):
    accessible.queryComponent().grabFocus()
    time.sleep(0.3)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def open_page(app, names):
    press(control(app, names, "settings"))
    time.sleep(0.5)


def main():
    command, language = sys.argv[1], sys.argv[2]
    names = NAMES[language]
    app = application()
    open_page(app, names)
    if command == "names":
        for key in NAMES[language]:
            control(app, names, key)
        print(f"found {len(names)}")
        press(control(app, names, "cancel"))
    elif command == "set":
        press(control(app, names, "sound"))
        focus(control(app, names, "language"))
        keys("Down")  # As the desktop -> the first installed set, Deutsch
        focus(control(app, names, "limit"))
        keys("Down")  # Off -> 5 minutes
        press(control(app, names, "small"))
        press(control(app, names, "save"))
        print("saved")
    elif command == "folder":
        press(control(app, names, "choose"))
        time.sleep(1.5)
        # Qt's folder dialog opens with the focus on its name field.
        keys("ctrl+a")
        subprocess.run(["xdotool", "type", "--delay", "20", sys.argv[3]], check=True)
        keys("Return")
        time.sleep(1.0)
        check = control(app, names, "check")
        text = check.queryText()
        print(text.getText(0, -1))
        press(control(app, names, "cancel"))


main()
