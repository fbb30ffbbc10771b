// Where the version text comes from. Systems with version-information resources read it from
// the program's own file; this build has none, so the build system hands the project's version
// to this one file (KORVAIN_VERSIE_TEKST), and TVersieInfo reads it from here as if from the file.
#include "VersieBron.h"

#ifndef KORVAIN_VERSIE_TEKST
#error "KORVAIN_VERSIE_TEKST must be set by the build (the project version)"
#endif

QString VersieTekstVanProgramma() {
    return QStringLiteral(KORVAIN_VERSIE_TEKST);
}
