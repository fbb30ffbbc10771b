# The hardening Debian builds its programs with (dpkg-buildflags, hardening=+all): stack
# protection, checked string and memory functions, and a read-only relocation table bound at
# start-up. Not with the sanitizers, which bring checks of their own; no _FORTIFY_SOURCE
# without optimisation, where the compiler warns about it.
#
# The compile options are for the programs' folders: korvain_zonder_hardening() takes them off
# again before the tests and benchmarks, whose deliberate unchecked calls (write(2) to a
# pseudo-terminal, system(3)) the checked headers would warn about.
get_directory_property(KORVAIN_OPTIES_VOOR_HARDENING COMPILE_OPTIONS)
if(NOT KORVAIN_SANITIZE)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

macro(korvain_zonder_hardening)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${KORVAIN_OPTIES_VOOR_HARDENING}")
endmacro()
