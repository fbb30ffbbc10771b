# Unity builds: a target's sources are compiled a batch at a time, as one translation unit that
# includes them all. Most of a translation unit's time goes into parsing the same Qt and
# GoogleTest headers again; a batch parses them once.
#
# What this asks of the sources: names at file scope (also in an anonymous namespace, also
# static functions) are unique within a target, and a source leaves no macro defined behind it.
# A source that cannot be batched gets SKIP_UNITY_BUILD_INCLUSION in its own folder's build file.
option(KORVAIN_UNITY "Compile each target's sources in batches (unity build)" ON)
set(CMAKE_UNITY_BUILD ${KORVAIN_UNITY})
# A batch's sources compile on one core: with two cores and many targets, the batches of other
# targets keep the second core busy.
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

# Sources that are compiled on their own wherever they are, by path relative to the source
# folder (regular expressions). The first group was being reworked when batching came in and is
# not yet checked for helpers whose names clash with a neighbour's; the second group has such
# clashes.
set(KORVAIN_BUITEN_UNITY
  "^cli/Vloot"
  "^cli/RadioOpdrachten\\.cpp$"
  "^cli/OverdrachtLus"
  "^cli/RadioVerbinding"
  "^dialogs/Programmeer"
  "^dialogs/Vloot"
  "^link/Overdracht"
  "^logboek/NaOverdracht"
  "^programmeren/"
  "^tests/cli/Vloot"
  "^tests/cli/RadioOpdrachten"
  "^tests/cli/OverdrachtLus"
  "^tests/cli/RadioVerbinding"
  "^tests/dialogs/Programmeer"
  "^tests/dialogs/Vloot"
  "^tests/link/Overdracht"
  "^tests/logboek/NaOverdracht"
  "^tests/programmeren/"
  # Helpers at file scope that share their name with a helper of a source in the same batch.
  "^eeprom/ChirpCsv\\.cpp$"
  "^eeprom/InstellingVelden\\.cpp$"
  "^cli/LogboekOpdracht\\.cpp$"
  "^cli/TarGz\\.cpp$"
  "^dialogs/OntvangerInstellingen\\.cpp$"
  "^dialogs/Verschillen\\.cpp$"
  "^dialogs/LogboekModel\\.cpp$"
  "^dialogs/LogboekRijVenster\\.cpp$"
  "^tests/eeprom/ImageFileTargetsTest\\.cpp$"
  "^tests/eeprom/ChirpCsvTest\\.cpp$"
  "^tests/eeprom/RecordBewerkingTest\\.cpp$"
  "^tests/cli/JsonUitvoerTest\\.cpp$"
  "^tests/logboek/LogboekSchrijverTest\\.cpp$"
  "^tests/logboek/LogboekWachtMapTest\\.cpp$"
  "^tests/systeem/PoortInventarisTest\\.cpp$"
)

# Folders whose targets are compiled without batches: the benchmarks share sources with the
# tests, and their figures are measured as the sources are compiled one by one.
set(KORVAIN_MAPPEN_ZONDER_UNITY "^bench$")

# Marks the sources above in every target of the folder and the folders below it. Called once,
# at the end of the top folder's build file, when every target exists.
function(korvain_unity_uitzonderingen map)
  get_property(doelen DIRECTORY ${map} PROPERTY BUILDSYSTEM_TARGETS)
  cmake_path(RELATIVE_PATH map BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relatieve_map)
  foreach(patroon ${KORVAIN_MAPPEN_ZONDER_UNITY})
    if(relatieve_map MATCHES "${patroon}" AND doelen)
      set_target_properties(${doelen} PROPERTIES UNITY_BUILD OFF)
      set(doelen)
      break()
    endif()
  endforeach()
  foreach(doel ${doelen})
    get_target_property(bronnen ${doel} SOURCES)
    if(NOT bronnen)
      continue()
    endif()
    foreach(bron ${bronnen})
      cmake_path(ABSOLUTE_PATH bron BASE_DIRECTORY ${map} OUTPUT_VARIABLE pad)
      cmake_path(RELATIVE_PATH pad BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relatief)
      foreach(patroon ${KORVAIN_BUITEN_UNITY})
        if(relatief MATCHES "${patroon}")
          set_source_files_properties(${pad} DIRECTORY ${map}
            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
  get_property(submappen DIRECTORY ${map} PROPERTY SUBDIRECTORIES)
  foreach(submap ${submappen})
    korvain_unity_uitzonderingen(${submap})
  endforeach()
endfunction()
