# End-to-end cases of the built brantel, one CTest test each: cases.json, and in
# lexicon_cases.json sentences through the shipped dictionaries.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(_file cases.json lexicon_cases.json)
  set(_cases ${CMAKE_CURRENT_SOURCE_DIR}/driver/${_file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_cases})
  file(READ ${_cases} _json)
  string(JSON _count LENGTH "${_json}")
  math(EXPR _last "${_count} - 1")
  foreach(i RANGE ${_last})
    string(JSON _name GET "${_json}" ${i} name)
    add_test(NAME brantel_${_name}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/driver/run_case.py ${_cases}
                     ${_name} $<TARGET_FILE:brantel> ${CMAKE_BINARY_DIR}/tools/mkdic
                     ${CMAKE_SOURCE_DIR})
  endforeach()
endforeach()

# The dictionary corruption test builds its dictionaries with the builder; the banner test runs
# the program.
add_dependencies(test_${name} mkdic brantel)
