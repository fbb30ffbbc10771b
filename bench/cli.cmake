if(TARGET korvain9-cli)
  korvain_proces_bench(NAME bench_cli SOURCE CliBench.cpp LIBS korvain_eeprom)
endif()
# The radio commands against the radio simulator.
if(TARGET korvain9-cli AND TARGET korvain9-radiosim)
  korvain_proces_bench(NAME bench_cli_radio SOURCE CliRadioBench.cpp RADIOSIM)
endif()
