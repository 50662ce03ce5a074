# Word lists that the defaults name, copied next to brantel like the globbed lists.
foreach(n words.not changes.cha)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/${n} ${SL_RUNTIME_DIR}/${n} COPYONLY)
endforeach()

# The sample base dictionaries, built from their entry lines with mkdic: "basedeen.dic" is the
# class dictionary the finder searches, "baseen.dig" the English dictionary of verb forms.
function(sl_dictionary source target)
  add_custom_command(OUTPUT ${SL_RUNTIME_DIR}/${target}
                     COMMAND mkdic ${ARGN} ${CMAKE_CURRENT_SOURCE_DIR}/${source}
                             ${SL_RUNTIME_DIR}/${target}
                     DEPENDS mkdic ${CMAKE_CURRENT_SOURCE_DIR}/${source}
                     COMMENT "Building the dictionary ${target}")
endfunction()
sl_dictionary(basedeen.txt basedeen.dic -l DEEN -k C)
sl_dictionary(baseen.txt baseen.dig -l EN)
add_custom_target(dictionaries ALL DEPENDS ${SL_RUNTIME_DIR}/basedeen.dic ${SL_RUNTIME_DIR}/baseen.dig)
