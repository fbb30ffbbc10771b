#pragma once

// The language of the program's texts. Dutch always, unless the user asks for English:
// KORVAIN9_TAAL=en in the environment, or "taal = en" in korvain9.conf (the environment wins).
// The system's locale plays no part: a Dutch workshop's machines often run an English one.

#include <string>

#include <QString>

class QCoreApplication;

namespace taal {

struct TTaalKeuze {
    std::string code = "nl";  // "nl" or "en"
    std::string bron;         // KORVAIN9_TAAL, the configuration file's path, or empty
    std::string fout;         // a value that names no language of the program: Dutch then
};

// Where the catalogues are: <the program's folder>/../share/korvain9/translations, which is
// /usr/share/korvain9/translations for the installed program and build/share/... in a build.
QString VertalingenMap();

// KORVAIN9_TAAL, else "taal" in korvain9.conf, else Dutch. "nl", "en" and the locale forms
// "en_GB", "en-US.UTF-8" are taken, in any case; an empty value counts as not given.
TTaalKeuze KiesTaal();

// Loads the catalogue of `keuze` (none for Dutch) from `map` and sends every text made with the
// standard library through it. False, with the reason, when the catalogue cannot be loaded:
// Dutch then.
bool Laad(const TTaalKeuze& keuze, std::string& fout, const QString& map = VertalingenMap());

// KiesTaal and Laad, as every program of the project starts: the warnings it has (an unknown
// value, a missing catalogue), each a line for standard error; empty when all is well.
std::string Start();

// The language in use: "nl" or "en".
std::string Actief();

// Hands the loaded catalogue to the application, for the texts of Qt's tr(); nothing in Dutch.
void InstalleerIn(QCoreApplication& app);

}  // namespace taal
