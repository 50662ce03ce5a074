# Word lists that the defaults name, copied next to brantel like the globbed lists.
foreach(n words.not changes.cha)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/${n} ${SL_RUNTIME_DIR}/${n} COPYONLY)
endforeach()

# The base dictionaries, built from their entry lines with mkdic: "basedeen.dic" is the class
# dictionary the finder searches (the hand-written entries, then the generated lexicon, whose
# generator leaves out every headword written by hand), "baseen.dig" the English dictionary of
# word forms.
function(sl_dictionary target)
  cmake_parse_arguments(D "" "" "SOURCES;FLAGS" ${ARGN})
  set(_paths)
  foreach(s ${D_SOURCES})
    list(APPEND _paths ${CMAKE_CURRENT_SOURCE_DIR}/${s})
  endforeach()
  add_custom_command(OUTPUT ${SL_RUNTIME_DIR}/${target}
                     COMMAND mkdic ${D_FLAGS} ${_paths} ${SL_RUNTIME_DIR}/${target}
                     DEPENDS mkdic ${_paths}
                     COMMENT "Building the dictionary ${target}")
endfunction()
sl_dictionary(basedeen.dic SOURCES basedeen.txt lexicon.txt FLAGS -l DEEN -k C -d 3)
sl_dictionary(baseen.dig SOURCES baseen.txt FLAGS -l EN -d 3)
add_custom_target(dictionaries ALL DEPENDS ${SL_RUNTIME_DIR}/basedeen.dic ${SL_RUNTIME_DIR}/baseen.dig)
