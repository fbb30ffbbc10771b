#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class THelpViewer;

// The help file's name; it is looked for in the folder the program started in, then in the
// installed data folder, then next to the program.
inline const QString kHelpBestandNaam = QStringLiteral("EepromKorvain9.hlp");

// Records the folder the program started in (the current folder now) as the first place of the
// help file. Called once at start-up, before anything changes the current folder.
void InitHelpBestand();
// Uses exactly these folders, in this order, to look for the help file.
void InitHelpBestand(const QStringList& mappen);

// The folders looked in, in order.
[[nodiscard]] QStringList HelpMappen();
// The full name of the help file found, or empty when it is in none of the folders.
[[nodiscard]] QString HelpBestand();

// Opens the help viewer at the topic of this help context number (10, 20, 30, 40, 50, 60,
// 61 to 66). A number without a topic opens the contents with a short note; 0, the context
// before anything set one, opens the contents. A missing help file gives a message.
void ToonHelp(int context);
// Opens the help viewer at the contents.
void ToonHelpInhoud();
// Closes the help viewer, if it is open.
void SluitHelp();

// The open help viewer, or nullptr.
[[nodiscard]] THelpViewer* HuidigeHelpViewer();

// Replaces the message box that reports a missing or unreadable help file (tests use it so that
// no box waits for a click); an empty function restores the message box. Returns the previous.
using HelpMeldingFunctie = std::function<void(const QString& tekst)>;
HelpMeldingFunctie ZetHelpMeldingFunctie(HelpMeldingFunctie melding);
