#!/usr/bin/env python3
"""The editor as a screen reader sees it, over AT-SPI.

Run inside a private D-Bus session (dbus-run-session) on an X display: starts the
accessibility bus and its registry, starts the editor with Qt's accessibility on, opens each
window through the accessible actions a screen reader offers, and walks each window's
accessible tree. Every interactive control that shows must have a name, and the names must be
those of the window's table. Prints what it found and exits 0 when everything matched, 1 when
something did not, 2 when the setting-up failed.

    SchermlezerBoom.py <editor> <working folder>
"""

import os
import subprocess
import sys
import time

# Roles a user acts on: each of them needs a name a screen reader can say.
INTERACTIEF = {
    "push button",
    "check box",
    "radio button",
    "text",
    "password text",
    "combo box",
    "table",
    "tree table",
    "tree",
    "list",
    "spin button",
    "progress bar",
    "slider",
    "page tab",
    "link",
}

HOOFDVENSTER = "Korvain 9 EEPROM software"

# Per window: how it is opened (a path of accessible names from the main window, the last one
# pressed), its title, and the names of its interactive controls that show (sorted when
# compared: the tree's order is the order the controls were made in, which Tab need not keep).
VENSTERS = [
    {
        "titel": HOOFDVENSTER,
        # "&Bestand" > "&Leeg" > "8K": an image, so that the buttons are on.
        "open": ["8K"],
        "namen": [
            "Batch", "Algemeen", "Zender", "Ontvanger", "Kieslijst", "Kanalen",
        ],
    },
    {
        "titel": "Batch programmeren",
        "open": ["Batch"],
        "namen": [
            "Eerste kanaalnummer", "Laatste kanaalnummer", "Startpositie", "TX-frequentie",
            "RX-frequentie", "Squelch", "HF power", "Raster", "CTCSS TX aan", "CTCSS RX aan",
            "Tooncode standaard", "Tooncode herhaal", "CTCSS-toon TX", "CTCSS-toon RX",
            "Scantoon", "Scanoptie", "Ok", "Terug",
        ],
    },
    {
        "titel": "Zender instellingen",
        "open": ["Zender"],
        "namen": [
            "Draaggolf blokking 1", "Draaggolf blokking 2", "Zender voorloop",
            "Verwacht quitering", "Identificatie bij PTT", "Identificatie voor tweede oproep",
            "Identificatie na tweede oproep", "Voorloop duur", "Voorloop toon", "Wachttijd",
            "Aantal herhalingen", "Zoektoon tijd", "Ok", "Terug",
        ],
    },
    {
        "titel": "Verkort kieslijst",
        "open": ["Kieslijst"],
        "namen": ["Tooncode %d" % i for i in range(10)]
        + ["Enkeltoon %d" % i for i in range(10)]
        + ["Ok", "Terug"],
    },
    {
        "titel": "Programmeer of lees de Korvain 9",
        "open": ["Korvain 9"],
        "namen": [
            "Poort:", "Lezen", "Programmeren", "8k Eeprom", "2k Eeprom", "Systeempaswoord",
            "Voortgang", "Eerst een reservekopie van de radio lezen",
            "Controleer na programmeren", "Terug",
        ],
    },
    {
        "titel": "Algemene instellingen",
        "open": ["Algemeen"],
        "namen": [
            "Software versie", "Fabrieks code", "Jaartal", "Toongever", "Quiteringsontvanger",
            "Oproepcode", "Groepsoproep", "Quiteringsgever", "Identificatiegever",
            "Tweede toonsoort:", "Tweede toonsoortcode", "Zendtijdbegrenzing",
            "Aantal kanaal digits:", "Aanzet kanaal", "Aanzet volume", "Zender PLL",
            "Aanzet kanaal = uitzet kanaal", "Aanzet volume = uitzet volume", "Kanaal paswoord",
            "Algemeen paswoord", "Programmeerbaar via front", "Follow me", "Bewaar oproepen",
            "Volgtelegram", "Identificatie ontvanger 1", "Identificatie ontvanger 2",
            "Toets piepje", "Auto uitschakeling", "Max. aantal kanalen:", "Aantal lusfilters",
            "Soort lusfilter", "Luidspreker open", "Ok", "Terug",
        ],
    },
    {
        "titel": "Ontvanger instellingen",
        "open": ["Ontvanger"],
        "namen": [
            "Scannen", "Selectief oproepen", "Groepsoproep", "Verzameloproep (enkeltoon)",
            "Quitering zenden", "Oproeptoon", "Luidspreker aan",
            "Groep / verzamel-oproep signaleren", "Rusttijd", "Verzameloproep toon",
            "Verzameloproep duur", "Aantal oproeptonen", "Duur van oproeptonen",
            "Luidspreker opentijd", "Vertraging", "Wachttijd", "Ok", "Terug",
        ],
    },
    {
        "titel": "Poorten en diagnose",
        "open": ["Poorten en diagnose..."],
        "namen": [
            "Seriële poorten", "Systeempaswoord", "Radio testen", "Vernieuwen", "Sluiten",
        ],
    },
    {
        "titel": "Logboek",
        "open": ["Logboek..."],
        "namen": [
            "Zoek op radio", "Zoek op poort", "Alleen mislukt", "Vanaf datum",
            "Tot en met datum", "Overdrachten, nieuwste eerst", "Details...", "Exporteren...",
            "Nu verzenden", "Sluiten",
        ],
    },
    {
        "titel": "Vloot programmeren",
        "open": ["Vloot programmeren..."],
        "namen": [
            "Huidig image", "Bestand:", "Planbestand", "Kiezen...", "Poorten", "radios.csv",
            "Kiezen...", "Behouden velden", "Alleen proef (niets programmeren)",
            "Controleer na programmeren", "Radio's van de run", "Starten", "Stoppen",
            "Rapport opslaan...", "Logboekregel...", "Sluiten",
        ],
    },
]


pyatspi_ = None  # imported once the bus is there


class Fout(Exception):
    pass


def wacht(voorwaarde, seconden, wat):
    """Polls the condition until it answers something true, at most `seconden`."""
    eind = time.monotonic() + seconden
    while True:
        try:
            antwoord = voorwaarde()
        except Exception:  # the bus or the tree is still coming up
            antwoord = None
        if antwoord:
            return antwoord
        if time.monotonic() > eind:
            raise Fout("waited %d s for %s" % (seconden, wat))
        time.sleep(0.1)


def bus_is_er():
    r = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"],
        capture_output=True, text=True, timeout=10)
    return r.returncode == 0 and "unix:" in r.stdout


def kinderen(acc):
    for i in range(acc.childCount):
        kind = acc.getChildAtIndex(i)
        if kind is not None:
            yield kind


def zoek(acc, past, diepte=0):
    """The first accessible below acc (acc included) for which past() holds."""
    if past(acc):
        return acc
    if diepte > 30:
        return None
    for kind in kinderen(acc):
        gevonden = zoek(kind, past, diepte + 1)
        if gevonden is not None:
            return gevonden
    return None


def interactieve(acc, pyatspi, diepte=0):
    """The interactive controls that show below acc, without descending into them (a table's
    cells are the table's, a combo box's list is the combo box's)."""
    gevonden = []
    for kind in kinderen(acc):
        staat = kind.getState()
        if not staat.contains(pyatspi.STATE_SHOWING):
            continue
        if kind.getRoleName() in INTERACTIEF:
            gevonden.append(kind)
        elif diepte < 30:
            gevonden.extend(interactieve(kind, pyatspi, diepte + 1))
    return gevonden


def naam_van(acc):
    """What a screen reader names the control by. A list (combo box) reports its current value
    as its name: the reader names it by the caption it is labelled by, or else by its
    description."""
    if acc.getRoleName() != "combo box":
        return acc.name
    for relatie in acc.getRelationSet():
        if relatie.getRelationType() == pyatspi_.RELATION_LABELLED_BY and relatie.getNTargets():
            return relatie.getTarget(0).name
    return acc.description


def druk(acc):
    actie = acc.queryAction()
    for i in range(actie.nActions):
        if actie.getName(i) in ("Press", "press", "click", "Toggle", "SetFocus"):
            actie.doAction(i)
            return
    if actie.nActions > 0:
        actie.doAction(0)
        return
    raise Fout("%s has no action" % acc.name)


def stop(processen):
    """Ends what was started, the last first; the bus launcher takes its bus with it when it
    is asked to end (a kill would leave the bus running)."""
    for p in reversed(processen):
        p.terminate()
        try:
            p.wait(timeout=10)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def main():
    editor, map_ = sys.argv[1], sys.argv[2]
    processen = []
    try:
        processen.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"]))
        wacht(bus_is_er, 30, "the accessibility bus")
        processen.append(subprocess.Popen(["/usr/libexec/at-spi2-registryd"]))
        import pyatspi  # connects to the bus started above

        global pyatspi_
        pyatspi_ = pyatspi

        bureau = wacht(lambda: pyatspi.Registry.getDesktop(0), 30, "the registry's desktop")

        omgeving = dict(os.environ)
        omgeving["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        programma = subprocess.Popen([editor], cwd=map_, env=omgeving)
        processen.append(programma)

        def toepassing():
            for app in kinderen(bureau):
                if app.get_process_id() == programma.pid:
                    return app
            return None

        app = wacht(toepassing, 60, "the editor on the accessibility bus")

        def venster(titel):
            return wacht(
                lambda: zoek(app, lambda a: a.getRoleName() in ("frame", "dialog", "window")
                             and a.name.startswith(titel)
                             and a.getState().contains(pyatspi.STATE_SHOWING)),
                60, "the window " + titel)

        hoofd = venster(HOOFDVENSTER)
    except Fout as f:
        print("SETUP: %s" % f)
        stop(processen)
        return 2

    fouten = []
    try:
        for v in VENSTERS:
            if v["open"] is not None:
                *menu, laatste = v["open"]
                for naam in menu + [laatste]:
                    knop = wacht(lambda: zoek(hoofd, lambda a: a.name == naam
                                              and a.getRoleName() in ("push button", "menu item",
                                                                      "menu")),
                                 30, "the control " + naam)
                    druk(knop)
            acc = venster(v["titel"])
            # The window's controls, once they are all there (a window fills on showing).
            def namen():
                gevonden = interactieve(acc, pyatspi)
                return gevonden if len(gevonden) >= len(v["namen"]) else None

            try:
                gevonden = wacht(namen, 30, "the controls of " + v["titel"])
            except Fout:
                gevonden = interactieve(acc, pyatspi)
            zonder = [k.getRoleName() for k in gevonden if not naam_van(k).strip()]
            if zonder:
                fouten.append("%s: controls without a name: %s" % (v["titel"], zonder))
            kregen = sorted(naam_van(k) for k in gevonden)
            verwacht = sorted(v["namen"])
            if kregen != verwacht:
                fouten.append("%s: names %s, expected %s (missing %s, extra %s)" % (
                    v["titel"], kregen, verwacht,
                    sorted(set(verwacht) - set(kregen)), sorted(set(kregen) - set(verwacht))))
            print("%s: %d controls checked" % (v["titel"], len(gevonden)))
    except Fout as f:
        fouten.append(str(f))
    finally:
        stop(processen)

    for f in fouten:
        print("FOUT: " + f)
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
