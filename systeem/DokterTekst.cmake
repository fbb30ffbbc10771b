#The doctor's findings in words, for the command line and the ports window alike. Apart from
#the checks themselves, since the radio's own check reads through the transfer engine, which
#stands on the port inventory.
add_library(korvain_dokter_tekst STATIC ${CMAKE_CURRENT_LIST_DIR} /
            DokterTekst.cpp ${CMAKE_CURRENT_LIST_DIR} / DokterTekst.h)
    target_include_directories(korvain_dokter_tekst PUBLIC ${CMAKE_CURRENT_LIST_DIR})
        target_link_libraries(
            korvain_dokter_tekst PUBLIC korvain_poorten korvain_overdracht korvain_eeprom)
