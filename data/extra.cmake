# Word lists that the defaults name, copied next to brantel like the globbed lists.
foreach(n words.not changes.cha)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/${n} ${SL_RUNTIME_DIR}/${n} COPYONLY)
endforeach()
