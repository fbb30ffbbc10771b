#pragma once

#include <QString>

// The program's four-part version text ("1.6.0.11"), as its file's version information holds
// it. Empty when the program carries no version information.
[[nodiscard]] QString VersieTekstVanProgramma();
